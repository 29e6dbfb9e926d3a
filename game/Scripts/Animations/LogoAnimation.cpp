/*
 * Runs one endless tween sequence between OnEnable, which measures the rest height and builds it,
 * and OnDisable, which kills it.
 */
#include "game/Scripts/Animations/LogoAnimation.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace Zelmora::Game {

void LogoAnimation::OnEnable() {
    Engine::Transform& target = logo ? *logo : transform();
    yPosStart = target.GetLocalPosition().y;
    sequence.Kill();
    sequence = Engine::Sequence::Create();
    // From 100 this goes to 60 and back to 100, so Restart loops without a jump.
    sequence.Append(Engine::Tween::LocalMoveY(target, yPosStart - kDrop, kHalfCycleSeconds))
        .Append(Engine::Tween::LocalMoveY(target, yPosStart, kHalfCycleSeconds));
    sequence.SetLoops(-1, Engine::LoopType::Restart).SetEase(Engine::Ease::InSine);
}

void LogoAnimation::OnDisable() { sequence.Kill(); }

}  // namespace Zelmora::Game
