// Where the ranking's parts sit on screens of every height: the list takes what the screen leaves
// between the tabs under the currency bar and the player's row over the corner buttons, so a
// portrait screen shows many more rows; nothing covers anything; at 16:9 everything sits where it
// was designed.
#include "game/Scripts/Cells/RankZelmoraCell.h"
#include "game/Scripts/Scenes/RankLayout.h"
#include "game/Scripts/Scenes/RankScene.h"
#include "tests/support/LayoutCanvas.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Zelmora::Game {
namespace {

using Box = RankLayout::Box;

class RankLayoutTest : public LayoutCanvas {
protected:
    // Canvas sizes in these tests are worked out from the scene's own minimum canvas, so a change
    // to that constant changes what they check.
    RankLayoutTest() : LayoutCanvas(RankScene::kMinimumCanvas) {}
};

TEST_F(RankLayoutTest, TheListTakesTheHeightAndNothingCoversAnythingOrLeavesTheScreen) {
    // Each case is a screen in pixels with an interface size, where 1.0 is 100 %. A larger size
    // leaves room for fewer rows: 540 x 720 must show 14 at 1.0 but only 8 at 1.5.
    const struct {
        glm::ivec2 screen;
        float size;
        int rowsAtLeast;  // rows the list shows whole
    } cases[] = {{{1280, 720}, 1.0f, 4},  {{1280, 720}, 1.5f, 4},  {{1024, 768}, 1.0f, 7},   {{1024, 768}, 1.5f, 4},
                 {{1680, 720}, 1.5f, 4},  {{540, 720}, 1.0f, 14},  {{540, 720}, 1.5f, 8},    {{720, 1280}, 1.0f, 23},
                 {{720, 1280}, 1.5f, 16}, {{720, 1280}, 0.8f, 23}, {{1080, 2400}, 1.5f, 16}, {{3840, 1080}, 1.5f, 4}};
    for (const auto& k : cases) {
        const glm::vec2 c = ScreenCanvasOn(k.screen, k.size);
        SCOPED_TRACE(testing::Message() << k.screen.x << "x" << k.screen.y << " at " << k.size * 100.0f << " %, canvas " << c.x << " x " << c.y);
        const RankLayout::Placement p = RankLayout::Arrange(c);
        // Boxes are a centre and a size, with y growing upwards. The bar, back button and
        // countdown are written out here by hand, so they have to follow the scene if it moves
        // them. Back ends at x = 400 and the countdown starts at c.x - 600, so they stay apart
        // only on a canvas wider than 1000.
        std::vector<std::pair<std::string, Box>> boxes = {
            {"currency bar", {{c.x * 0.5f, c.y - 75.0f}, {c.x, 150.0f}}},
            {"well", p.well},
            {"player", p.player},
            {"back", {{220.0f, 89.0f}, {360.0f, 110.0f}}},
            {"countdown", {{c.x - 320.0f, 89.0f}, {560.0f, 84.0f}}}};
        for (size_t i = 0; i < p.tabs.size(); ++i) boxes.emplace_back("tab " + std::to_string(i), p.tabs[i]);
        for (size_t i = 0; i < boxes.size(); ++i) {
            const auto& [name, box] = boxes[i];
            EXPECT_TRUE(box.Inside(c, 0.05f)) << name << " leaves the screen";
            // Starting j below i compares each pair once and no box with itself.
            for (size_t j = 0; j < i; ++j) EXPECT_FALSE(box.Overlaps(boxes[j].second, 0.05f)) << name << " over " << boxes[j].first;
        }
        // The marker is not among the boxes above, so its clearance from the well is checked
        // separately.
        EXPECT_GT(p.marker.Min().y, p.well.Max().y);
        // At 16:9 the list is 490 high and must hold four rows, so a row can be at most 122.5
        // high.
        EXPECT_GE(p.list.size.y, static_cast<float>(k.rowsAtLeast) * RankZelmoraCell::kHeight);
    }
}

TEST_F(RankLayoutTest, AtSixteenByNineEverythingSitsWhereItWasDesigned) {
    const RankLayout::Placement p = RankLayout::Arrange(ScreenCanvasOn({1280, 720}, 1.0f));
    // Compares each axis on its own, within 0.05 of a canvas unit.
    const auto near = [](glm::vec2 seen, glm::vec2 designed) {
        EXPECT_NEAR(seen.x, designed.x, 0.05f);
        EXPECT_NEAR(seen.y, designed.y, 0.05f);
    };
    // The expected positions are offsets from the canvas centre, 960 x 540. With i - 1 running
    // from -1 to 1 the tabs stand at x = 520, 960 and 1400, all at y = 880.
    for (int i = 0; i < 3; ++i) near(p.tabs[static_cast<size_t>(i)].centre, {960.0f + 440.0f * static_cast<float>(i - 1), 540.0f + 340.0f});
    // The marker shares the first tab's x, 520, and sits 54 below that tab's centre.
    near(p.marker.centre, {960.0f - 440.0f, 540.0f + 286.0f});
    near(p.list.centre, {960.0f, 540.0f});
    near(p.list.size, {1320.0f, 490.0f});
    // The well is 36 larger than the list in both directions.
    near(p.well.size, {1356.0f, 526.0f});
    near(p.player.centre, {960.0f, 540.0f - 325.0f});
}

}  // namespace
}  // namespace Zelmora::Game
