// Removes its own object a short while after it starts: for one-off effects (a burst, a flash)
// that need no one to clean up after them. Put on an object or template by the scene.
#pragma once

#include "engine/scene/Component.h"

namespace Zelmora::Game {

class FastDestroy : public Engine::Component {
public:
    // Seconds of game time between start and removal.
    float delay = 0.5f;

    FastDestroy() = default;
    explicit FastDestroy(float delay) : delay(delay) {}

    void Start() override;
};

}  // namespace Zelmora::Game
