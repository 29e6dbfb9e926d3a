// Where the customise screen's parts sit on a screen of any shape and interface size. Centred as
// designed where the height allows: its tabs follow the shop's header rule (beside the title where
// the width allows, else under it), and the preview stands at its designed place over the middle,
// drawn smaller where the width asks and lowered under the tabs where they stand under the title;
// the buy button under it and the list of items along the bottom. On a screen too short for that
// (a short wide screen at a larger interface size) the screen stands side by side: the tabs in a
// column under the back button and the title, and beside the column, from the header's top, the
// preview drawn smaller over the buy button and the list. At 16:9 and the designed size
// everything sits where it was designed.
#pragma once

#include "engine/ui/LayoutBox.h"
#include "game/Scripts/Scenes/ScreenLayout.h"
#include "game/Scripts/Scenes/ShopLayout.h"

#include <array>

#include <glm/vec2.hpp>

namespace Zelmora::Engine {
class RectTransform;
}

namespace Zelmora::Game {

class CustomizeLayout : public ScreenLayout {
public:
    using Box = Engine::LayoutBox;
    struct Arrangement {
        ShopLayout::Header header;
        // The tabs' places in their row or column, about its middle.
        std::array<glm::vec2, 2> tabs{};
        Box panel, buy, items;
        bool side = false;
    };
    // The smallest canvas the side by side arrangement holds on.
    static constexpr glm::vec2 kSideMinimumCanvas{1460.0f, 830.0f};

    static Arrangement Arrange(glm::vec2 canvas, float bar = TopBar::kDesignedHeight);

    Engine::RectTransform* tabs = nullptr;
    std::array<Engine::RectTransform*, 2> tabButtons{};
    // Anchored at the screen's middle (its height opens from there): only moved and scaled.
    Engine::RectTransform* panel = nullptr;
    Engine::RectTransform* buy = nullptr;
    // Stretched along the screen's bottom: only its sides and height change.
    Engine::RectTransform* items = nullptr;

    void Apply(glm::vec2 canvas, float bar) override;
};

}  // namespace Zelmora::Game
