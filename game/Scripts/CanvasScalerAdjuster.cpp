/*
 * Sets once, from the screen's aspect, whether the parent canvas matches width or height.
 */
#include "game/Scripts/CanvasScalerAdjuster.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Zelmora::Game {

void CanvasScalerAdjuster::Start() {
    Engine::Canvas* canvas = gameObject().GetComponentInParent<Engine::Canvas>();
    const glm::ivec2 screen = Engine::Input::ScreenSize();
    if (!canvas || screen.y <= 0) {
        Engine::Log::Warning("Canvas scaler on {} has no canvas or screen to fit", gameObject().name);
        return;
    }
    const float aspect = static_cast<float>(screen.x) / static_cast<float>(screen.y);
    // 1920 by 1080 gives 1.78, above 1.6, so wideMatch applies; 2048 by 1536 gives 1.33, so
    // tallMatch does.
    canvas->matchWidthOrHeight = aspect >= threshold ? wideMatch : tallMatch;
}

}  // namespace Zelmora::Game
