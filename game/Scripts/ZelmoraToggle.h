// One switch of the settings window bound to one of the audio service's three settings (sounds,
// music, vibrations). When it is enabled it shows the stored setting without writing it back; a
// change of the switch stores the new state through the service's setter. The two status objects
// are what the player sees: the first while on, the second while off.
//
// The settings window builds three of them with Create; the toggle listens to its switch itself.
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <glm/vec2.hpp>

#include <array>

namespace Zelmora::Engine {
class GameObject;
class Toggle;
class Transform;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class ZelmoraToggle : public Engine::Component {
public:
    enum class ToggleType { Sounds = 0, Music = 1, Vibration = 2 };

    Engine::Handle<Engine::Toggle> toggle;
    // [0] shown while on, [1] while off.
    std::array<Engine::Handle<Engine::GameObject>, 2> toggleStatuses;
    ToggleType type = ToggleType::Sounds;

    // Makes row (an interface element with a picture that takes taps) a switch for type: the
    // whole row flips it, and a bright pill at switchPosition in the row shows it, green with the
    // knob on the right when on, grey with the knob on the left when off.
    static ZelmoraToggle* Create(Engine::Transform& row, ToggleType type, glm::vec2 switchPosition);

    // The switch changed: store its state, then show it.
    void Toggle();
    void UpdateToggleVisual();

    void OnEnable() override;

    // The audio setting of type as stored now (false without a hub).
    static bool StoredSetting(ToggleType type);
};

}  // namespace Zelmora::Game
