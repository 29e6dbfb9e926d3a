// Keeps the minimap's point of view on the player: after each frame's updates the object moves to
// its target's x and y and keeps its own z. The minimap (MinimapView) shows the arena around it.
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace Zelmora::Engine {
class GameObject;
}

namespace Zelmora::Game {

class MinimapFollow : public Engine::Component {
public:
    Engine::Handle<Engine::GameObject> target;

    void LateUpdate() override;
};

}  // namespace Zelmora::Game
