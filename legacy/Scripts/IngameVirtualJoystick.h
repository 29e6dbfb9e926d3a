// The match's floating joystick: a VirtualJoystick whose background appears where the steering
// finger touches down and hides when it lifts. JoystickPositionController drives it through the
// screen-position forms; the event-driven forms are there for a joystick that takes its pointers
// from the interface. With the Desktop control scheme the whole joystick is switched off.
#pragma once

#include "legacy/Scripts/VirtualJoystick.h"

namespace Zelmora::Game {

class IngameVirtualJoystick : public VirtualJoystick {
public:
    // A fixed joystick (the player's option) waits this far from the bottom-left corner.
    static constexpr float kFixedMargin = 90.0f;

    // Stays in its corner and always shows, instead of coming under the finger.
    bool fixedPosition = false;

    void Start() override;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    // The forms the steering finger uses. They do nothing without an interface event system, as
    // pointer events do not exist then.
    void OnPointerDown(glm::vec2 screenPos);
    void OnDrag(glm::vec2 screenPos);
    void OnPointerUp();

    using VirtualJoystick::OnDrag;

    // Builds the joystick under an interface parent that covers the screen: a base rectangle
    // stretched over the parent, the round background and the handle, none of which take
    // pointers, so fingers on the arena never count as over the interface.
    static IngameVirtualJoystick* Create(Engine::Transform& parent, float backgroundSize = 260.0f,
                                         float handleSize = 110.0f);

private:
    static Engine::PointerEventData PointerAt(glm::vec2 screenPos);
    void ShowBackground(bool value);
};

}  // namespace Zelmora::Game
