// Steering by direction, for the keyboard and a game controller, beside the mouse and the touch
// joystick: the arrow keys or WASD, or the left stick past its dead zone, name the way the worm
// should head (up is up the screen). While they were the last thing the player steered with, the
// worm keeps the last direction they gave, so letting go of the keys neither stops it nor hands it
// back to where the mouse pointer happens to rest; moving the mouse or touching the screen does.
// Boosting: Shift beside the space key, a controller's A or its right trigger.
#pragma once

#include <glm/vec2.hpp>

namespace Zelmora::Game {

class DirectionalSteering {
public:
    // The stick reads as centred inside this radius (sticks rarely rest at exactly zero).
    static constexpr float kStickDeadZone = 0.25f;
    // The right trigger boosts once pulled past this.
    static constexpr float kTriggerPull = 0.5f;

    // This frame's asked direction (unit length), or zero when no key is held and the stick rests.
    static glm::vec2 Direction();
    static bool BoostHeld();

    // Once a frame: takes the keys and the stick, or gives steering back to the pointer.
    void Update();
    bool active() const { return steering; }
    // The direction to head in while active.
    glm::vec2 direction() const { return last; }

private:
    bool steering = false;
    glm::vec2 last{1.0f, 0.0f};
};

}  // namespace Zelmora::Game
