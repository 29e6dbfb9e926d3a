/*
 * Turns keys, controller input and application events into going back, pausing, saving and moving
 * the interface's focus. Each frame Update handles at most one of back and pause and then runs the
 * focus step, which stands aside while the directions steer a worm. Back and pause both consult
 * TopWindow first, so an open window takes precedence over the match or screen beneath it. The
 * focus step remembers the last kind of input, last frame's steering and the held direction
 * between frames.
 */
#include "game/Scripts/Managers/NavigationManager.h"

#include "engine/app/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Gamepads.h"
#include "engine/core/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/FocusNavigator.h"
#include "framework/Scripts/Audio/AudioManager.h"
#include "framework/Scripts/ContentManager.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Managers/SceneController.h"
#include "game/Scripts/GameLoop/GameScene.h"
#include "game/Scripts/Managers/MenuScene.h"
#include "game/Scripts/Modals/PauseModal.h"
#include "game/Scripts/Panels/ModeSelectionPanel.h"

#include <algorithm>
#include <cmath>

namespace Zelmora::Game {

using Engine::FocusNavigator;
using Engine::GamepadAxis;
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

// Back wins when both are pressed in one frame. Navigate runs in either case, because its record
// of last frame's steering must stay current.
void NavigationManager::Update() {
    if (Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::AppBack) || Input::GetGamepadButtonDown(GamepadButton::B))
        Back();
    else if (Input::GetKeyDown(Key::P) || Input::GetGamepadButtonDown(GamepadButton::Start))
        TogglePause();
    Navigate();
}

// A match that cannot be paused counts as not steering, so the directions fall to the focus.
bool NavigationManager::DirectionsSteer() {
    const GameScene* match = GameScene::Ref;
    return match && match->CanPause() && !match->isReviveOffered;
}

// Pointer input is tested first and wins over keys in the same frame; a frame with no input leaves
// the last answer standing.
void NavigationManager::Navigate() {
    // A pointer player never sees the ring; the directions' own player gets it back at once.
    if (Input::mouseDelta() != glm::vec2(0.0f) || Input::touchCount() > 0 ||
        Input::GetMouseButtonDown(Engine::MouseButton::Left)) {
        FocusNavigator::Hide();
        pointerLast = true;
    } else if (Input::anyKeyDown() || Input::AnyGamepadInput()) {
        pointerLast = false;
    }
    const bool steering = DirectionsSteer();
    // True for the single frame in which steering ends. It must be worked out before
    // steeredLastFrame is overwritten.
    const bool stoppedSteering = steeredLastFrame && !steering;
    steeredLastFrame = steering;
    if (steering) {
        FocusNavigator::Hide();
        // Forgets the held direction, so one still held when steering ends counts as a new press
        // and moves the focus at once.
        heldDirection = glm::vec2(0.0f);
        return;
    }
    // A zero direction asks for the focus to appear without a step to either side; a pointer
    // player is spared it.
    if (stoppedSteering && !pointerLast) FocusNavigator::Move(glm::vec2(0.0f));
    if (const glm::vec2 direction = AskedDirection(); direction != glm::vec2(0.0f)) FocusNavigator::Move(direction);
    if (Input::GetGamepadButtonDown(GamepadButton::A) || Input::GetKeyDown(Key::Return)) FocusNavigator::Press();
    FocusNavigator::Refresh();
}

// Returns a step on the frame of a press and zero until the repeat is due. Holding Right steps at
// 0 s, then at about 0.45, 0.60 and 0.75 s.
glm::vec2 NavigationManager::AskedDirection() {
    // Screen directions, y down.
    struct Way {
        GamepadButton pad;
        Key key;
        glm::vec2 direction;
    };
    static constexpr Way kWays[] = {
        {GamepadButton::DpadUp, Key::Up, {0.0f, -1.0f}},
        {GamepadButton::DpadDown, Key::Down, {0.0f, 1.0f}},
        {GamepadButton::DpadLeft, Key::Left, {-1.0f, 0.0f}},
        {GamepadButton::DpadRight, Key::Right, {1.0f, 0.0f}},
    };
    glm::vec2 held(0.0f);
    for (const Way& way : kWays) {
        // A fresh press restarts the timer and returns at once; of two pressed in the same frame,
        // the earlier in the table wins.
        if (Input::GetGamepadButtonDown(way.pad) || Input::GetKeyDown(way.key)) {
            heldDirection = way.direction;
            heldSeconds = 0.0f;
            nextRepeat = kRepeatDelay;
            return way.direction;
        }
        if (Input::GetGamepadButton(way.pad) || Input::GetKey(way.key)) held = way.direction;
    }
    // The stick counts along its stronger axis once it leans far enough.
    const glm::vec2 stick(Input::GetGamepadAxis(GamepadAxis::LeftX), Input::GetGamepadAxis(GamepadAxis::LeftY));
    // The stick is read only when no key or pad direction is held, and a tie between the axes goes
    // to the horizontal. A lean of (0.6, -0.3) gives right; (0.3, 0.4) stays under 0.5 and gives
    // nothing.
    if (held == glm::vec2(0.0f) && std::max(std::abs(stick.x), std::abs(stick.y)) >= kStickThreshold)
        held = std::abs(stick.x) >= std::abs(stick.y) ? glm::vec2(stick.x > 0.0f ? 1.0f : -1.0f, 0.0f)
                                                      : glm::vec2(0.0f, stick.y > 0.0f ? 1.0f : -1.0f);
    if (held != heldDirection) {
        // A new lean of the stick is a press; letting go ends the repeat.
        heldDirection = held;
        heldSeconds = 0.0f;
        nextRepeat = kRepeatDelay;
        return held;
    }
    if (held == glm::vec2(0.0f)) return held;
    // Unscaled time keeps the repeat going in a paused match, where game time may stand still.
    heldSeconds += Engine::Clock::unscaledDeltaTime;
    if (heldSeconds < nextRepeat) return glm::vec2(0.0f);
    // Counts from the mark just passed, not from now: a step that comes at 0.47 s still makes the
    // next one due at 0.60 s, so late frames do not slow the pace.
    nextRepeat += kRepeatInterval;
    return held;
}

// Walks the canvas's children from last to first, since a later child lies on top. Inactive
// objects, those that are not windows and windows already closing are passed over.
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

// The first case that applies ends the call. A window uses up the request even when it may not be
// closed, and so does a match that cannot be paused, so neither lets Back reach the scene change
// below.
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
    // Back is ignored during start-up, before there is a menu to return to.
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
        // When another window covers the pause window the cast gives null and nothing resumes; the
        // same holds when no window is open.
        if (auto* pause = dynamic_cast<PauseModal*>(TopWindow())) pause->Resume();
    } else if (!TopWindow()) {
        match->PauseGame();
    }
}

// The save happens with or without a match; only the pause depends on one.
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
