// The marker left on the spot where the player's worm was eliminated, taken from the pool by
// ContentManager::CreateEliminationIndicator; it goes back to the pool after four seconds.
#pragma once

#include "engine/pool/Poolable.h"
#include "engine/scene/Component.h"

namespace Zelmora::Engine {
class GameObject;
class Transform;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class WorldEliminationIndicator : public Engine::Component, public Engine::Poolable {
public:
    static constexpr float kLifetimeSeconds = 4.0f;

    // The pooled template, registered by ArenaIndicators under the catalogue's name.
    static Engine::GameObject* Build(Engine::Transform* parent);

    void Initialize();
};

}  // namespace Zelmora::Game
