// Where the skins screen's parts sit on a screen of any shape and interface size. Centred as
// designed where the height allows: the stage (the demo worm with the skin's name and rarity over
// it) over the middle, the buy button under it and the list of skins along the bottom. On a
// screen too short for that (a short wide screen at a larger interface size) the stage stands
// beside the back button and the title, drawn smaller to the room over the list, with the buy
// button under it where the height allows, else under the title. At 16:9 and the designed size
// everything sits where it was designed.
#pragma once

#include "engine/ui/LayoutBox.h"
#include "game/Scripts/Panels/TopBar.h"
#include "game/Scripts/Scenes/ScreenLayout.h"

#include <glm/vec2.hpp>

namespace Zelmora::Engine {
class RectTransform;
}

namespace Zelmora::Game {

class SkinsLayout : public ScreenLayout {
public:
    using Box = Engine::LayoutBox;
    struct Arrangement {
        Box back, title, stage, buy, list;
        bool side = false;
    };
    static constexpr glm::vec2 kStageSize{1400.0f, 420.0f};
    static constexpr glm::vec2 kBuyButton{460.0f, 112.0f};
    static constexpr float kListHeight = 336.0f;
    static constexpr float kListBottom = 14.0f;
    // The smallest canvases the rules hold on: centred, where the previewed name stays under the
    // header row (at the designed size it stands level with the title, far enough to its right on
    // a wide screen only); and side by side, the stage drawn at two thirds.
    static constexpr glm::vec2 kMinimumCanvas{1200.0f, 1320.0f};
    static constexpr glm::vec2 kSideMinimumCanvas{1500.0f, 830.0f};

    static Arrangement Arrange(glm::vec2 canvas, float bar = TopBar::kDesignedHeight);

    // Anchored at the screen's middle: only moved (and the stage scaled).
    Engine::RectTransform* stage = nullptr;
    Engine::RectTransform* buy = nullptr;

    void Apply(glm::vec2 canvas, float bar) override;
};

}  // namespace Zelmora::Game
