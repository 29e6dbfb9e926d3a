// The trigger volume of the magnet circle around the player worm's head, switched on with the
// circle while the Magnet booster runs. Food that enters it is eaten as if the head had touched
// it; coins, gems and arena boosters are left alone (the volume listens only to the food layer,
// and anything else that reached it is ignored).
#pragma once

#include "engine/scene/Component.h"

namespace Zelmora::Engine {
class Collider;
class GameObject;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class MagnetPickupDetector : public Engine::Component {
public:
    // The circle's radius in units at the head's starting scale.
    static constexpr float kRadius = 4.5f;

    // The object that owns the circle: the worm's head.
    Engine::GameObject* magnetOwner = nullptr;

    void OnTriggerEnter(Engine::Collider& other) override;
};

}  // namespace Zelmora::Game
