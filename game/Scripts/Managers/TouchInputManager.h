// Reads the touches of every frame and gives two of them their roles: the first finger that
// touches down outside the interface steers (JoystickPositionController shows the floating
// joystick under it), a second one boosts while it is down (the boost button graphic follows it).
// A finger that starts on an interface element, a third finger and fingers beyond identifier 10
// get no role. One per match scene, reached through `Instance`; it writes
// GameScene::speedBoostButtonIsPressed, which the player's worm reads.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Input.h"
#include "engine/scene/Component.h"

#include <glm/vec2.hpp>

namespace Zelmora::Engine {
class GameObject;
class RectTransform;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class JoystickPositionController;

class TouchInputManager : public Engine::Component {
public:
    static inline TouchInputManager* Instance = nullptr;
    static constexpr int kNoFinger = -1;
    // Finger identifiers above this are ignored.
    static constexpr int kHighestFingerId = 10;

    // The boost button graphic shown under the boost finger: its object and its rectangle.
    struct SpeedUpButtonUI {
        Engine::Handle<Engine::GameObject> buttonGO;
        Engine::Handle<Engine::RectTransform> buttonRect;
    };

    int movementFingerId = kNoFinger;
    int boostFingerId = kNoFinger;
    SpeedUpButtonUI speedUpButtonUI;
    // The joystick feeder; JoystickPositionController::Instance when left unset.
    JoystickPositionController* joystick = nullptr;

    bool IsMovementActive() const { return movementFingerId != kNoFinger; }
    bool IsBoostActive() const { return boostFingerId != kNoFinger; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The touch step over an explicit list, in the order the platform reports the touches.
    void ProcessTouches(std::span<const Engine::Touch> touches);
    void OnApplicationPause(bool pause);
    // False without an interface event system.
    bool IsTouchOverUI(const Engine::Touch& touch) const;
    void UpdateBoostButtonPosition(glm::vec2 screenPosition);

private:
    JoystickPositionController* Joystick() const;
    void ReleaseMovement();
    void ReleaseBoost();
    void SetBoostButtonShown(bool value);
};

}  // namespace Zelmora::Game
