// Where the menu's parts sit on screens of every shape and at every interface size: on the screen,
// clear of the currency bar and of each other, larger at a larger size, and at 16:9 where they
// were designed.
#include "engine/ui/ScaleToFit.h"
#include "game/Scripts/Managers/MenuLayout.h"
#include "game/Scripts/Panels/ModeSelectionPanel.h"
#include "tests/support/LayoutCanvas.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <utility>
#include <vector>

namespace Zelmora::Game {
namespace {

using Box = MenuLayout::Box;

// Checks two layout functions, MenuLayout::Arrange and ModeSelectionPanel::Arrange, without
// building a menu. ScreenCanvasOn turns a screen in pixels and an interface size into the canvas
// area, the function places its boxes in that area, and the tests compare the boxes. Positions are
// box centres in canvas units with y growing upwards; a box's size is given before its scale is
// applied. Pixel sizes come from the fixture's canvas, whose scale factor belongs to the latest
// ScreenCanvasOn call.
class MenuLayoutTest : public LayoutCanvas {
protected:
    MenuLayoutTest() : LayoutCanvas(MenuLayout::kMinimumCanvas) {}
};

TEST_F(MenuLayoutTest, NothingCoversAnythingOrLeavesTheScreenOnAnyShapeOrSize) {
    for (const glm::ivec2 screen : kScreens)
        for (const float size : {0.8f, 1.0f, 1.25f, 1.5f}) {
            const glm::vec2 c = ScreenCanvasOn(screen, size);
            SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y << " at " << size * 100.0f << " %, canvas " << c.x << " x " << c.y);
            const MenuLayout::Placement p = MenuLayout::Arrange(c);
            // The currency bar is modelled here: 150 units high across the top, so its centre lies
            // 75 below the edge.
            const Box bar{{c.x * 0.5f, c.y - 75.0f}, {c.x, 150.0f}};
            std::vector<std::pair<std::string, Box>> boxes = {
                {"currency bar", bar}, {"card", p.card}, {"title", p.title}, {"worm", p.worm}, {"play", p.play}};
            for (size_t i = 0; i < p.sideButtons.size(); ++i) boxes.emplace_back("side " + std::to_string(i), p.sideButtons[i]);
            for (size_t i = 0; i < p.tiles.size(); ++i) boxes.emplace_back("tile " + std::to_string(i), p.tiles[i]);
            for (size_t i = 0; i < boxes.size(); ++i) {
                const auto& [name, box] = boxes[i];
                EXPECT_TRUE(box.Inside(c, 0.05f))
                    << name << " leaves the screen";
                // Each box is compared with those listed before it, so a pair is met once. The
                // exemption below depends on that order: title has to stay ahead of worm in the
                // list, or the pair arrives the other way round and is not skipped.
                for (size_t j = 0; j < i; ++j) {
                    // The worm swims just under the title's letters, as designed.
                    if (name == "worm" && boxes[j].first == "title") continue;
                    EXPECT_FALSE(box.Overlaps(boxes[j].second, 0.05f)) << name << " over " << boxes[j].first;
                }
            }
            // Shrinking everything to nothing would satisfy the checks above; this keeps the play
            // button from getting there.
            EXPECT_GT(p.play.scale, 0.3f);
        }
}

TEST_F(MenuLayoutTest, AtSixteenByNineAndTheDesignedSizeEverythingSitsWhereItWasDesigned) {
    const glm::vec2 c = ScreenCanvasOn({1280, 720}, 1.0f);
    const MenuLayout::Placement p = MenuLayout::Arrange(c);
    const auto near = [](glm::vec2 seen, glm::vec2 designed) {
        EXPECT_NEAR(seen.x, designed.x, 0.05f);
        EXPECT_NEAR(seen.y, designed.y, 0.05f);
    };
    // The canvas is 1920 x 1080 here, so these offsets count from its centre, (960, 540).
    near(p.play.centre, {960.0f, 540.0f - 305.0f});
    near(p.title.centre, {960.0f, 540.0f + 138.0f});  // its letters
    near(p.worm.centre, {960.0f, 540.0f - 55.0f});
    EXPECT_EQ(p.play.scale, 1.0f);
    EXPECT_EQ(p.sideColumns, 1);
    near(p.sideButtons[0].centre, {36.0f + 110.0f, 1080.0f - 356.0f - 75.0f});
    near(p.sideButtons[3].centre, {36.0f + 110.0f, 1080.0f - 356.0f - 3.0f * 164.0f - 75.0f});
    for (int i = 0; i < 3; ++i) near(p.tiles[static_cast<size_t>(i)].centre, {1740.0f, 540.0f + 150.0f - 200.0f * static_cast<float>(i)});
}

TEST_F(MenuLayoutTest, ALargerInterfaceDrawsThePlayButtonAndTheTilesLarger) {
    for (const glm::ivec2 screen : {glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(1680, 720), glm::ivec2(540, 720),
                                    glm::ivec2(720, 1280)}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        const auto pixels = [&](float size) {
            const MenuLayout::Placement p = MenuLayout::Arrange(ScreenCanvasOn(screen, size));
            // Pixels per canvas unit, read after ScreenCanvasOn has set the canvas for this size.
            // Comparing in pixels matters because a box may lose canvas units at a larger size and
            // still be drawn larger.
            const float perUnit = canvas->scaleFactor();
            return std::pair(p.play.size.x * p.play.scale * perUnit, p.sideButtons[0].size.x * p.sideButtons[0].scale * perUnit);
        };
        const auto [play100, side100] = pixels(1.0f);
        const auto [play150, side150] = pixels(1.5f);
        // Growth by the full half is not demanded, since a layout may have to shrink parts to fit:
        // 10 % more for play and 20 % for the side button is enough.
        EXPECT_GT(play150, play100 * 1.1f);
        EXPECT_GT(side150, side100 * 1.2f);
    }
}

// The mode cards: one row where the screen is wide (at 16:9 where designed), two in portrait,
// where they are then drawn larger than one shrunken row; never over each other or off the body.
TEST_F(MenuLayoutTest, ModeCardsWrapIntoTwoLargerRowsOnlyWhereOneRowWouldBeSmall) {
    const struct {
        glm::ivec2 screen;
        float size;
        int rows;
    } cases[] = {{{1920, 1080}, 1.0f, 1}, {{1280, 720}, 1.5f, 1}, {{2560, 1080}, 1.0f, 1}, {{1024, 768}, 1.0f, 1},
                 {{540, 720}, 1.0f, 2},   {{540, 720}, 1.5f, 2},  {{720, 1280}, 1.0f, 2},  {{720, 1280}, 0.8f, 2}};
    const glm::vec2 card{320.0f, 580.0f};
    for (const auto& c : cases) {
        const glm::vec2 area = ScreenCanvasOn(c.screen, c.size);
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " at " << c.size * 100.0f << " %");
        const ModeSelectionPanel::Arrangement a = ModeSelectionPanel::Arrange(area);
        EXPECT_EQ(a.rows, c.rows);
        for (size_t i = 0; i < a.cards.size(); ++i) {
            const Box box{a.cards[i], card, a.cardScale};
            // Card positions count from the body's centre, so the outer edge is that distance plus
            // half the drawn card: in the designed row 680 + 160 = 840, within 890.
            EXPECT_LE(std::abs(a.cards[i].x) + card.x * a.cardScale * 0.5f, a.bodySize.x * 0.5f) << "card " << i;
            EXPECT_LE(std::abs(a.cards[i].y) + card.y * a.cardScale * 0.5f, a.bodySize.y * 0.5f) << "card " << i;
            for (size_t j = i + 1; j < a.cards.size(); ++j)
                EXPECT_FALSE(box.Overlaps({a.cards[j], card, a.cardScale})) << "cards " << i << " and " << j;
        }
        if (c.rows == 2) {
            const ModeSelectionPanel::Arrangement wide = ModeSelectionPanel::Arrange({1920.0f, 1080.0f});
            const auto drawn = [&](const ModeSelectionPanel::Arrangement& x) {
                // A card's scale on the screen: its own scale in the body times the scale that
                // fits the body into this area. The wide arrangement is fitted into the same area,
                // so the comparison is with one row shrunk to this screen.
                return x.cardScale * Engine::ScaleToFit::FitScale(area, x.bodySize, {0.0f, -50.0f}, {48.0f, 76.0f});
            };
            EXPECT_GT(drawn(a), drawn(wide) * 1.1f);
        }
    }
    const ModeSelectionPanel::Arrangement designed = ModeSelectionPanel::Arrange({1920.0f, 1080.0f});
    EXPECT_EQ(designed.cardScale, 1.0f);
    EXPECT_EQ(designed.bodySize, glm::vec2(1780.0f, 700.0f));
    // Cards 320 wide and 340 apart leave gaps of 20; the third one, i = 2, sits at x = 0.
    for (size_t i = 0; i < designed.cards.size(); ++i)
        EXPECT_EQ(designed.cards[i], glm::vec2(340.0f * (static_cast<float>(i) - 2.0f), -14.0f));
}

}  // namespace
}  // namespace Zelmora::Game
