#include "game/Scripts/Scenes/ScreenLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/Scripts/Panels/TopBar.h"

#include <cmath>

namespace Zelmora::Game {

void ScreenLayout::LateUpdate() {
    const Engine::Canvas* canvas = gameObject().GetComponent<Engine::Canvas>();
    if (!canvas) return;
    const glm::vec2 size = canvas->size();
    // The currency bar lives on a canvas of its own.
    const float bar = TopBar::HeightIn(*canvas);
    if (size == applied && std::abs(bar - appliedBar) < 0.5f) return;
    Apply(size, bar);
    applied = size;
    appliedBar = bar;
}

}  // namespace Zelmora::Game
