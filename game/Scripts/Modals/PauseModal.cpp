/*
 * Builds the pause window with its three buttons and carries out what each one does. Build binds
 * the buttons to methods of the same window; Resume goes through the overridden CloseModal, which
 * is where the match is told to run again. Back to menu takes ForceCloseModal instead and then
 * hands over to GameScene's own BackToMenu. Settings opens another window through ContentManager
 * and does not close this one itself.
 */
#include "game/Scripts/Modals/PauseModal.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/Scripts/Modals/ModalTexts.h"
#include "framework/Scripts/Modals/WindowLook.h"
#include "framework/Scripts/Audio/AudioManager.h"
#include "framework/Scripts/ContentManager.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Managers/SceneController.h"
#include "game/Scripts/GameLoop/GameScene.h"

namespace Zelmora::Game {

namespace {
void PlayButtonSound() {
    if (ZelmoraManager* hub = ZelmoraManager::Ref; hub && hub->Audio) hub->Audio->PlaySound(SoundType::ButtonUI);
}
}  // namespace

Engine::GameObject* PauseModal::Build(Engine::Transform* parent) {
    Engine::RectTransform* body = nullptr;
    auto* window = WindowLook::Window<PauseModal>("PauseModal", parent, {760.0f, 720.0f}, ModalTexts::Get("Paused"), body);
    Engine::Transform& b = body->transform();
    WindowLook::CloseButton(*body, *window);
    Engine::Button* resume = WindowLook::MakeButton(b, "ResumeButton", ModalTexts::Get("Resume"),
                                                    WindowLook::ButtonStyle::Green, {0.0f, 115.0f}, {460.0f, 130.0f});
    // Resume carries focusFirst, so the window starts on the choice that returns to the match.
    resume->focusFirst = true;
    resume->Listen(resume->onClick, [window] { window->Resume(); });
    Engine::Button* settings = WindowLook::MakeButton(b, "SettingsButton", ModalTexts::Get("Settings"),
                                                      WindowLook::ButtonStyle::Blue, {0.0f, -40.0f}, {460.0f, 130.0f});
    settings->Listen(settings->onClick, [window] { window->OpenSettings(); });
    Engine::Button* menu = WindowLook::MakeButton(b, "MenuButton", ModalTexts::Get("BackToMenu"),
                                                  WindowLook::ButtonStyle::Red, {0.0f, -195.0f}, {460.0f, 130.0f});
    menu->Listen(menu->onClick, [window] { window->BackToMenu(); });
    return &window->gameObject();
}

void PauseModal::Resume() {
    PlayButtonSound();
    CloseModal();
}

void PauseModal::OpenSettings() {
    PlayButtonSound();
    if (ZelmoraManager* hub = ZelmoraManager::Ref; hub && hub->Content) hub->Content->ShowSettingsModal();
}

void PauseModal::BackToMenu() {
    PlayButtonSound();
    // GameScene is asked only after this window has been told to close; without a GameScene
    // nothing more happens than the close.
    ForceCloseModal();
    if (GameScene::Ref) GameScene::Ref->BackToMenu();
}

void PauseModal::CloseModal() {
    // A repeated close request while the window is already closing stops here, so ResumeGame is
    // not called a second time for one close.
    if (IsClosing()) return;
    BaseModal::CloseModal();
    if (GameScene::Ref) GameScene::Ref->ResumeGame();
}

}  // namespace Zelmora::Game
