// The pulse of the boost button under the boost finger: while its object is shown the picture
// fades to 0.3 and back to full over 0.35 s each way, again and again; hidden, it stops.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

namespace Zelmora::Engine {
class Graphic;
}

namespace Zelmora::Game {

class SpeedAnimation : public Engine::Component {
public:
    Engine::Graphic* spriteRenderer = nullptr;
    Engine::Sequence fadeTween;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Zelmora::Game
