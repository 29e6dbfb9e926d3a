#include "framework/Scripts/PlayButtonAnimator.h"

#include "engine/tween/Ease.h"
#include "framework/Scripts/PlayerOptions.h"

namespace Zelmora::Game {

void PlayButtonAnimator::Start() {
    // With reduced motion the button breathes instead of beating.
    const float small = PlayerOptions::ReducedMotion() ? kCalmSmallScale : kSmallScale;
    scale = Engine::Tween::Scale(transform(), small, kHalfBeatSeconds)
                .SetEase(Engine::Ease::InOutSine)
                .SetLoops(-1, Engine::LoopType::Yoyo);
}

void PlayButtonAnimator::OnDestroy() { scale.Kill(); }

}  // namespace Zelmora::Game
