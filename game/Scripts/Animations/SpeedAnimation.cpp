/*
 * Loops a two-step alpha fade on one graphic, started by OnEnable and killed by OnDisable; without
 * a graphic nothing starts.
 */
#include "game/Scripts/Animations/SpeedAnimation.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

namespace Zelmora::Game {

void SpeedAnimation::OnEnable() {
    if (!spriteRenderer) return;
    Engine::Graphic* picture = spriteRenderer;
    picture->color.a = 1.0f;
    auto fade = [picture](float to) {
        return Engine::Tween::To([picture] { return picture->color.a; }, [picture](float a) { picture->color.a = a; }, to, 0.35f);
    };
    fadeTween = Engine::Sequence::Create();
    // Each cycle ends at the full alpha OnEnable set, so restarting shows no jump.
    fadeTween.Append(fade(0.3f)).Append(fade(1.0f)).SetLoops(-1, Engine::LoopType::Restart);
    fadeTween.SetTarget(*this);
}

void SpeedAnimation::OnDisable() { fadeTween.Kill(); }

}  // namespace Zelmora::Game
