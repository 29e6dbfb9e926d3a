// Makes a logo bob: down 40 units and back, a second each way, for as long as it is enabled. The
// loading screen's and the menu's titles carry one.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

namespace Zelmora::Engine {
class Transform;
}

namespace Zelmora::Game {

class LogoAnimation : public Engine::Component {
public:
    static constexpr float kDrop = 40.0f;
    static constexpr float kHalfCycleSeconds = 1.0f;

    // The logo; its own object when unset.
    Engine::Transform* logo = nullptr;
    float yPosStart = 0.0f;
    Engine::Sequence sequence;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Zelmora::Game
