// The marker on the player's own worm, for players who lose it among the others (and for those
// who cannot tell the skins' colours apart): a bright ring round its head, or a pin that hovers
// above the head, upright whichever way the worm turns. Which one, if any, is the player's option.
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace Zelmora::Engine {
class GameObject;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class PlayerMarkerView : public Engine::Component {
public:
    // How far above the head's centre the pin hovers, in head radii.
    static constexpr float kPinHeight = 1.9f;

    // Adds the marker the options ask for under the player's head (nothing when they ask none).
    static void Attach(Engine::GameObject& head);

    void LateUpdate() override;

    Engine::Handle<Engine::GameObject> pin;
};

}  // namespace Zelmora::Game
