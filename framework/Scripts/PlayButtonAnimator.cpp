/*
 * Keeps an endless yoyo scale tween on the button; Start and later rest-scale changes both go
 * through Beat, which replaces the running tween.
 */
#include "framework/Scripts/PlayButtonAnimator.h"

#include "engine/tween/Ease.h"
#include "framework/Scripts/PlayerOptions.h"

namespace Zelmora::Game {

void PlayButtonAnimator::Start() {
    started = true;
    Beat();
}

void PlayButtonAnimator::SetRestScale(float rest) {
    if (rest == restScale) return;
    // Before Start the value is only stored, and Start's own Beat picks it up.
    restScale = rest;
    if (started) Beat();
}

void PlayButtonAnimator::Beat() {
    scale.Kill();
    transform().SetLocalScale({restScale, restScale, 1.0f});
    // With reduced motion the button breathes instead of beating.
    const float small = PlayerOptions::ReducedMotion() ? kCalmSmallScale : kSmallScale;
    // The target follows the rest scale: at rest 1.5 the normal beat shrinks to 0.88 * 1.5 = 1.32.
    scale = Engine::Tween::Scale(transform(), small * restScale, kHalfBeatSeconds)
                .SetEase(Engine::Ease::InOutSine)
                .SetLoops(-1, Engine::LoopType::Yoyo);
}

void PlayButtonAnimator::OnDestroy() { scale.Kill(); }

}  // namespace Zelmora::Game
