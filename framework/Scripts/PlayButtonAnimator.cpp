#include "framework/Scripts/PlayButtonAnimator.h"

#include "engine/tween/Ease.h"

namespace Zelmora::Game {

void PlayButtonAnimator::Start() {
    scale = Engine::Tween::Scale(transform(), kSmallScale, kHalfBeatSeconds)
                .SetEase(Engine::Ease::InOutSine)
                .SetLoops(-1, Engine::LoopType::Yoyo);
}

void PlayButtonAnimator::OnDestroy() { scale.Kill(); }

}  // namespace Zelmora::Game
