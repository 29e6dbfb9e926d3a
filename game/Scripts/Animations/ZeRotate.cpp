#include "game/Scripts/Animations/ZeRotate.h"

#include "engine/tween/Ease.h"

namespace Zelmora::Game {

void ZeRotate::Start() {
    // Each turn carries on from where the last one ended, so the spin never jumps back.
    rotation = Engine::Tween::LocalRotateZ(transform(), -360.0f, duration)
                   .SetRelative()
                   .SetEase(Engine::Ease::Linear)
                   .SetLoops(-1, Engine::LoopType::Incremental);
}

void ZeRotate::OnDestroy() { rotation.Kill(); }

}  // namespace Zelmora::Game
