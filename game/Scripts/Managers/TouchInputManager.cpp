/*
 * Turns the frame's touch list into two roles, each held as a finger identifier. Only a touch that
 * begins can take a role; later phases are matched by identifier to move the joystick or the boost
 * graphic, and an ending phase or an application pause gives the role back. Touches are handled in
 * list order, so of two fingers landing in the same frame the first listed gets the first free
 * role.
 */
#include "game/Scripts/Managers/TouchInputManager.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/Scripts/GameLoop/GameScene.h"
#include "legacy/Scripts/JoystickPositionController.h"

#include <algorithm>

namespace Zelmora::Game {

using namespace Engine;

void TouchInputManager::Awake() { Instance = this; }

void TouchInputManager::OnDestroy() {
    // Another instance may have taken over since Awake, and its pointer must stay.
    if (Instance == this) Instance = nullptr;
}

void TouchInputManager::Update() { ProcessTouches(Input::Touches()); }

JoystickPositionController* TouchInputManager::Joystick() const {
    return joystick ? joystick : JoystickPositionController::Instance;
}

void TouchInputManager::ProcessTouches(std::span<const Touch> touches) {
    if (touches.empty()) return;

    // A finger the platform no longer lists (lost without an end phase) gives its role back.
    auto listed = [&](int id) {
        return std::any_of(touches.begin(), touches.end(), [id](const Touch& t) { return t.fingerId == id; });
    };
    // Done before the loop, so a finger that begins in this same frame can take the freed role.
    if (movementFingerId != kNoFinger && !listed(movementFingerId)) ReleaseMovement();
    if (boostFingerId != kNoFinger && !listed(boostFingerId)) ReleaseBoost();

    for (const Touch& touch : touches) {
        // A negative identifier could equal kNoFinger and so match a role that nobody holds.
        if (touch.fingerId < 0 || touch.fingerId > kHighestFingerId) continue;
        const glm::vec2 p = touch.position;
        switch (touch.phase) {
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (touch.fingerId == movementFingerId) {
                    if (auto* j = Joystick()) j->UpdateJoystick(p);
                } else if (touch.fingerId == boostFingerId && speedUpButtonUI.buttonRect) {
                    UpdateBoostButtonPosition(p);
                }
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                if (touch.fingerId == movementFingerId) ReleaseMovement();
                else if (touch.fingerId == boostFingerId) ReleaseBoost();
                break;
            case TouchPhase::Began: {
                const bool over = IsTouchOverUI(touch);
                // The finger stays without a role even if it slides off the interface, since roles
                // are given only on Began.
                if (over) break;
                // Steering is filled first. If finger 0 steers, finger 1 boosts and finger 0
                // lifts, finger 1 goes on boosting and the next new finger steers.
                if (movementFingerId == kNoFinger) {
                    movementFingerId = touch.fingerId;
                    if (auto* j = Joystick()) j->StartJoystick(p);
                } else if (boostFingerId == kNoFinger) {
                    boostFingerId = touch.fingerId;
                    GameScene::speedBoostButtonIsPressed = true;
                    SetBoostButtonShown(true);
                    UpdateBoostButtonPosition(p);
                }
                break;
            }
        }
    }
}

void TouchInputManager::ReleaseMovement() {
    movementFingerId = kNoFinger;
    if (auto* j = Joystick()) j->StopJoystick();
}

void TouchInputManager::ReleaseBoost() {
    boostFingerId = kNoFinger;
    // The flag lives in GameScene, outside this component, so it has to be cleared along with the
    // identifier or the boost would stay on.
    GameScene::speedBoostButtonIsPressed = false;
    SetBoostButtonShown(false);
}

void TouchInputManager::OnApplicationPause(bool pause) {
    if (!pause) return;
    // A finger held through the pause has lost its role and must touch down again to get one.
    movementFingerId = kNoFinger;
    boostFingerId = kNoFinger;
    if (auto* j = Joystick()) j->StopJoystick();
    GameScene::speedBoostButtonIsPressed = false;
    SetBoostButtonShown(false);
}

bool TouchInputManager::IsTouchOverUI(const Touch& touch) const {
    return EventSystem::IsPointerOverInterface(touch.position);
}

void TouchInputManager::UpdateBoostButtonPosition(glm::vec2 screenPosition) {
    RectTransform* rect = speedUpButtonUI.buttonRect.Get();
    if (!rect) return;
    RectTransform* parent = rect->parentRect();
    if (!parent) return;
    glm::vec2 local;
    // Anchored positions are in the parent's space, so the screen point is converted first; if
    // that fails, the graphic stays where it was.
    if (!parent->ScreenPointToLocalPoint(screenPosition, local)) return;
    // The button is anchored at its parent's pivot, so the local point is its anchored position.
    rect->SetAnchoredPosition(local);
}

void TouchInputManager::SetBoostButtonShown(bool value) {
    if (GameObject* button = speedUpButtonUI.buttonGO.Get()) button->SetActive(value);
}

}  // namespace Zelmora::Game
