// Feeds the steering finger to the match's joystick and keeps the direction the player's worm
// steers by: the joystick's current value while it says something, otherwise the last direction
// it said, so a lifted finger or a tap leaves the worm going the way it went. TouchInputManager
// calls StartJoystick, UpdateJoystick and StopJoystick; PlayerController reads GetDirection every
// frame. The object itself rides ahead of the player's head along the current direction.
#pragma once

#include "engine/scene/Component.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Zelmora::Game {

class IngameVirtualJoystick;

class JoystickPositionController : public Engine::Component {
public:
    static inline JoystickPositionController* Instance = nullptr;

    // Below this in both components the remembered direction is used.
    float joystickDeadZone = 0.03f;
    // Distance of this object from the player's head along the current direction.
    float offset = 3.0f;
    glm::vec2 joystickHelperPosInScene{0.0f};
    glm::vec3 lastJoystickPos{1.0f, 0.0f, 0.0f};
    IngameVirtualJoystick* ingameVirtualJoystick = nullptr;

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void StartJoystick(glm::vec2 screenPos);
    void UpdateJoystick(glm::vec2 screenPos);
    void StopJoystick();
    // A unit vector, or zero when neither the joystick nor the memory has a direction.
    glm::vec2 GetDirection() const;
};

}  // namespace Zelmora::Game
