#include "game/Scripts/Managers/NavigationManager.h"

#include "engine/app/Application.h"
#include "engine/core/Gamepads.h"
#include "engine/core/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "framework/Scripts/Audio/AudioManager.h"
#include "framework/Scripts/ContentManager.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Managers/SceneController.h"
#include "game/Scripts/GameLoop/GameScene.h"
#include "game/Scripts/Managers/MenuScene.h"
#include "game/Scripts/Modals/PauseModal.h"
#include "game/Scripts/Panels/ModeSelectionPanel.h"

namespace Zelmora::Game {

using Engine::GamepadButton;
using Engine::Input;
using Engine::Key;

void NavigationManager::Awake() {
    Listen(Engine::Application::Interrupted, [this] { OnInterrupted(); });
    Listen(Engine::Application::Quitting, [] { SaveProfile(); });
    // A controller pulled out mid-match leaves the player without steering: wait for them.
    Listen(Engine::Gamepads::Disconnected, [] {
        if (GameScene::Ref && GameScene::Ref->CanPause()) GameScene::Ref->PauseGame();
    });
}

void NavigationManager::Update() {
    if (Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::AppBack) || Input::GetGamepadButtonDown(GamepadButton::B))
        Back();
    else if (Input::GetKeyDown(Key::P) || Input::GetGamepadButtonDown(GamepadButton::Start))
        TogglePause();
}

BaseModal* NavigationManager::TopWindow() {
    ContentManager* content = ContentManager::Current();
    Engine::Transform* canvas = content ? content->canvasTransform() : nullptr;
    if (!canvas) return nullptr;
    const auto& children = canvas->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        Engine::GameObject& object = (*it)->gameObject();
        if (!object.activeInHierarchy()) continue;
        auto* window = object.GetComponent<BaseModal>();
        if (window && !window->IsClosing()) return window;
    }
    return nullptr;
}

void NavigationManager::Back() {
    if (BaseModal* window = TopWindow()) {
        // A window the player must answer (consent, a lost connection) keeps its own buttons.
        if (window->interactableBg) window->CloseModal();
        return;
    }
    ZelmoraManager* hub = ZelmoraManager::Ref;
    if (GameScene* match = GameScene::Ref) {
        if (match->CanPause()) match->PauseGame();
        return;
    }
    const Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    const std::string name = scene ? scene->name : std::string();
    if (name == ToString(SceneType::ZE_Preloader) || name.empty()) return;
    if (name != ToString(SceneType::ZE_Menu)) {
        if (hub && hub->Audio) hub->Audio->PlaySound(SoundType::ButtonUI);
        if (hub && hub->Scene) hub->Scene->LoadScene(SceneType::ZE_Menu);
        return;
    }
    if (MenuScene* menu = MenuScene::Ref; menu && menu->modeSelectionPanel &&
                                          menu->modeSelectionPanel->gameObject().activeInHierarchy()) {
        menu->modeSelectionPanel->ClosePanel();
        return;
    }
    if (hub && hub->Content) hub->Content->ShowQuitModal();
}

void NavigationManager::TogglePause() {
    GameScene* match = GameScene::Ref;
    if (!match) return;
    if (GameScene::isGamePaused) {
        if (auto* pause = dynamic_cast<PauseModal*>(TopWindow())) pause->Resume();
    } else if (!TopWindow()) {
        match->PauseGame();
    }
}

void NavigationManager::OnInterrupted() {
    if (GameScene::Ref && GameScene::Ref->CanPause()) GameScene::Ref->PauseGame();
    SaveProfile();
}

void NavigationManager::SaveProfile() {
    ZelmoraManager* hub = ZelmoraManager::Ref;
    // Before the start-up has loaded the profile there is nothing of the player's to keep, and a
    // save would overwrite the stored profile with a new player's.
    if (!hub || !hub->Data || !hub->Data->initializationCompleted) return;
    hub->SaveGame(false);
}

}  // namespace Zelmora::Game
