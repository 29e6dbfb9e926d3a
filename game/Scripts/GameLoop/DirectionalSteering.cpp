/*
 * Turns held keys, the directional pad and the left stick into one heading, and tracks whether
 * they or the pointer steered last. Update needs to run once a frame; it reads Direction and
 * changes the stored heading only when something was asked.
 */
#include "game/Scripts/GameLoop/DirectionalSteering.h"

#include "engine/core/Input.h"

#include <glm/geometric.hpp>

namespace Zelmora::Game {

using Engine::GamepadAxis;
using Engine::GamepadButton;
using Engine::Input;
using Engine::Key;

glm::vec2 DirectionalSteering::Direction() {
    // The stick's vertical axis is negated so that up is positive, as it is for the keys below.
    const glm::vec2 stick(Input::GetGamepadAxis(GamepadAxis::LeftX), -Input::GetGamepadAxis(GamepadAxis::LeftY));
    // Past the dead zone the stick wins over the keys, and how far it is tilted no longer matters.
    if (glm::length(stick) > kStickDeadZone) return glm::normalize(stick);
    auto held = [](Key a, Key b) { return Input::GetKey(a) || Input::GetKey(b); };
    glm::vec2 keys(0.0f);
    if (held(Key::Right, Key::D) || Input::GetGamepadButton(GamepadButton::DpadRight)) keys.x += 1.0f;
    if (held(Key::Left, Key::A) || Input::GetGamepadButton(GamepadButton::DpadLeft)) keys.x -= 1.0f;
    if (held(Key::Up, Key::W) || Input::GetGamepadButton(GamepadButton::DpadUp)) keys.y += 1.0f;
    if (held(Key::Down, Key::S) || Input::GetGamepadButton(GamepadButton::DpadDown)) keys.y -= 1.0f;
    // Opposite keys cancel to zero, which is returned as it is because normalising it would divide
    // by zero. Up and right together give about (0.71, 0.71).
    return keys == glm::vec2(0.0f) ? keys : glm::normalize(keys);
}

bool DirectionalSteering::BoostHeld() {
    return Input::GetKey(Key::LeftShift) || Input::GetKey(Key::RightShift) ||
           Input::GetGamepadButton(GamepadButton::A) || Input::GetGamepadAxis(GamepadAxis::TriggerRight) > kTriggerPull;
}

void DirectionalSteering::Update() {
    const glm::vec2 asked = Direction();
    if (asked != glm::vec2(0.0f)) {
        steering = true;
        last = asked;
    } else if (Input::mouseDelta() != glm::vec2(0.0f) || Input::touchCount() > 0) {
        steering = false;
    }
}

}  // namespace Zelmora::Game
