// Where the shop's parts sit on a screen of any shape and interface size. The back button and the
// title ribbon keep their corner under the currency bar; the section tabs stand beside the title
// where the width allows (as designed), else on a row of their own under it, drawn smaller only
// as far as the width asks (the customise screen's tabs follow the same header rule), and where
// neither leaves the list the height of a line of cards (a short wide screen at a larger size) in
// a column under the title, the list beside them; the list of sections fills the rest. A section's cards stand in one
// line where they fit across the list, else in as few balanced lines as the width allows, and the
// section grows taller by the lines it adds. At 16:9 and the designed size everything sits where
// it was designed.
//
// The rules are plain values in canvas units (origin bottom-left, or a section's row for the
// cards, the currency bar's height over the screen given), so a test can sweep screen shapes
// without a scene; the component applies them to the shop (ScreenLayout).
#pragma once

#include "engine/ui/LayoutBox.h"
#include "game/Scripts/Panels/TopBar.h"
#include "game/Scripts/Scenes/ScreenLayout.h"

#include <glm/vec2.hpp>

#include <vector>

namespace Zelmora::Engine {
class RectTransform;
}

namespace Zelmora::Game {

class ShopScene;

class ShopLayout : public ScreenLayout {
public:
    using Box = Engine::LayoutBox;
    struct Header {
        Box back, title, tabs;
        bool tabsUnderTitle = false;
        bool tabsInColumn = false;
        // From the canvas's top edge down to the top of the list of sections, and from its left
        // edge to the list's left.
        float listTop = 0.0f;
        float listLeft = kListInset;
    };
    struct Grid {
        int lines = 1;
        // The section cell's height along the list.
        float height = 0.0f;
        // Each card's centre about the section's row (the first line's designed middle).
        std::vector<glm::vec2> cards;
    };

    // The list of sections keeps this far from the screen's sides and bottom.
    static constexpr float kListInset = 20.0f;
    // A section's header and its first line of cards, from its top (the room under the line apart).
    static constexpr float kHeaderAndLine = 696.0f;
    // The smallest shop canvases the rules hold on: the tabs all but at full size on their own
    // row with a section's first line of cards whole in the list under them; and, for short wide
    // screens, the tabs in a column with three cards across the list beside them.
    static constexpr glm::vec2 kMinimumCanvas{1280.0f, 1180.0f};
    static constexpr glm::vec2 kColumnMinimumCanvas{1460.0f, 900.0f};
    // The navigation row of four tabs.
    static constexpr float kTabWidth = 300.0f;
    static constexpr float kTabGap = 22.0f;
    static constexpr glm::vec2 kTabRow{4.0f * kTabWidth + 3.0f * kTabGap, 110.0f};

    // The header of a screen framed like the shop under a bar this high, with a tab row of this
    // size designed with its middle this far right of the screen's. The header keeps its designed
    // place under a bar of the designed height or less, and moves down under a taller one.
    static Header ArrangeHeader(glm::vec2 canvas, float bar, glm::vec2 tabRow, float tabsRightOfMiddle);
    // The shop's own: its four tabs, and a column of them where a row leaves the list too short.
    static Header ArrangeHeader(glm::vec2 canvas, float bar = TopBar::kDesignedHeight);
    // The same header with its tabs in a column this large under the back button and the title,
    // the list (or a screen's main area) beside the column from the header's top.
    static Header InColumn(glm::vec2 canvas, Header row, glm::vec2 column);
    // Where tab i stands in the navigation element, in a row or in a column.
    static glm::vec2 TabOffset(int i, bool column);
    // count cards across a row rowWidth wide.
    static Grid ArrangeCards(int count, float rowWidth);
    // Where in the view a section is shown when its tab is chosen (0 from the view's top, 0.5 in its
    // middle): in the middle where that cuts at most the margin over its header, else from the
    // top, its header and first line in view.
    static float SectionAlignment(float sectionHeight, float view);
    // Moves a section cell's cards (its row's children, in order) to the grid's places.
    static void PlaceCards(Engine::RectTransform& section, const Grid& grid);

    ShopScene* shop = nullptr;
    void Apply(glm::vec2 canvas, float bar) override;
};

}  // namespace Zelmora::Game
