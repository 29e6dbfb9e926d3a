// Keeps its object turning clockwise on the screen, one whole turn every `duration` seconds, for
// as long as it lives: spinners, the rays behind a reward, a waiting wheel.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Zelmora::Game {

class ZeRotate : public Engine::Component {
public:
    Engine::Tween rotation;
    float duration = 1.0f;

    void Start() override;
    void OnDestroy() override;
};

}  // namespace Zelmora::Game
