// Where the missions screen's parts sit on screens of every shape and at every interface size: on
// the screen, clear of the currency bar and of each other, side by side where the screen is wide
// and stacked where it is tall, drawn larger at 150 % on a portrait screen, and at 16:9 where
// they were designed.
#include "game/Scripts/Scenes/MissionLayout.h"
#include "tests/support/LayoutCanvas.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Zelmora::Game {
namespace {

using Box = MissionLayout::Box;

class MissionLayoutTest : public LayoutCanvas {
protected:
    MissionLayoutTest() : LayoutCanvas(MissionLayout::kCompactMinimum, MissionLayout::kStackedMinimum) {}
};

TEST_F(MissionLayoutTest, NothingCoversAnythingOrLeavesTheScreenOnAnyShapeOrSize) {
    const glm::ivec2 screens[] = {{1280, 720}, {1920, 1080}, {1024, 768}, {1680, 720}, {2560, 1080}, {540, 720}, {720, 1280},
                                  {1080, 2400}, {800, 800},  {3840, 1080}, {2048, 1536}, {1280, 800}, {600, 1000}};
    for (const glm::ivec2 screen : screens)
        for (const float size : {0.8f, 1.0f, 1.25f, 1.5f}) {
            const float growth = Growth(screen, size);
            const glm::vec2 c = ScreenCanvasOn(screen, size);
            // The currency bar drawn at its own size, or grown with the screen.
            for (const float bar : {TopBar::kDesignedHeight / growth, TopBar::kDesignedHeight})
                for (const bool achievements : {false, true}) {
                    SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y << " at " << size * 100.0f << " %, canvas " << c.x
                                                    << " x " << c.y << ", bar " << bar << (achievements ? ", achievements" : ""));
                    const MissionLayout::Placement p = MissionLayout::Arrange(c, bar, achievements);
                    const std::vector<std::pair<std::string, Box>> boxes = {
                        {"currency bar", {{c.x * 0.5f, c.y - bar * 0.5f}, {c.x, bar}}},
                        {"missions tab", p.tabs[0]},
                        {"achievements tab", p.tabs[1]},
                        {"marker", p.marker},
                        {"list", p.content},
                        {"reward", p.reward},
                        {"back", p.back}};
                    for (size_t i = 0; i < boxes.size(); ++i) {
                        const auto& [name, box] = boxes[i];
                        EXPECT_TRUE(box.Inside(c, 0.05f)) << name << " leaves the screen";
                        for (size_t j = 0; j < i; ++j)
                            EXPECT_FALSE(box.Overlaps(boxes[j].second, 0.05f)) << name << " over " << boxes[j].first;
                    }
                    // The marker sits under its tab, over the list.
                    EXPECT_LT(p.marker.Max().y, p.tabs[0].Min().y + 1.0f);
                    EXPECT_GT(p.marker.Min().y, p.content.Max().y);
                    // Never drawn much smaller than designed at the designed size or larger.
                    if (size >= 1.0f) {
                        EXPECT_GT(p.content.scale * growth, 0.9f);
                    }
                }
        }
}

// Stacked, the tabs stand under the currency bar and the achievements' list takes the height the
// screen leaves over the reward panel (a tall phone shows more of them at once); the day's three
// rows keep their height, the reward panel right under them, and the tabs stay where they are.
TEST_F(MissionLayoutTest, TallScreensStackTheRewardUnderTheListAndWideOnesKeepItBeside) {
    enum Kind { Beside, Compact, Stacked };
    const struct {
        glm::ivec2 screen;
        float size;
        Kind kind;
        bool tallerList;
    } cases[] = {{{1280, 720}, 1.0f, Beside, false},   {{1280, 720}, 1.5f, Compact, false}, {{1280, 720}, 1.25f, Compact, false},
                 {{1680, 720}, 1.5f, Compact, false},  {{1680, 720}, 1.0f, Beside, false},  {{1024, 768}, 1.5f, Compact, false},
                 {{1024, 768}, 1.0f, Beside, false},   {{540, 720}, 1.0f, Stacked, true},   {{540, 720}, 1.5f, Stacked, true},
                 {{720, 1280}, 1.5f, Stacked, true},   {{720, 1280}, 0.8f, Stacked, true},  {{1080, 2400}, 1.0f, Stacked, true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.screen.x << "x" << k.screen.y << " at " << k.size * 100.0f << " %");
        const glm::vec2 c = ScreenCanvasOn(k.screen, k.size);
        const MissionLayout::Placement p = MissionLayout::Arrange(c);
        const MissionLayout::Placement a = MissionLayout::Arrange(c, TopBar::kDesignedHeight, true);
        EXPECT_EQ(p.stacked, k.kind == Stacked);
        EXPECT_EQ(p.compact, k.kind == Compact);
        EXPECT_EQ(p.content.size, MissionLayout::kListSize);
        EXPECT_EQ(a.content.size.y > MissionLayout::kListSize.y + 1.0f, k.tallerList) << a.content.size.y;
        EXPECT_EQ(a.tabs[0].centre, p.tabs[0].centre);
        if (k.kind == Stacked) {
            for (const MissionLayout::Placement& tab : {p, a}) EXPECT_LT(tab.reward.Max().y, tab.content.Min().y);
            EXPECT_NEAR(p.reward.Max().y, p.content.Min().y - 24.0f * p.reward.scale, 1.0f);
            // No spare height idles between the bar and the tabs.
            EXPECT_NEAR(p.tabs[0].Max().y, c.y - TopBar::kDesignedHeight - 16.0f * p.tabs[0].scale, 1.0f);
        } else if (k.kind == Compact) {
            // The list at its designed size right, and the reward panel over the back button, left
            // of it, drawn no narrower than that button.
            EXPECT_NEAR(p.content.scale, 1.0f, 1e-3f);
            EXPECT_LT(p.reward.Max().x, p.content.Min().x);
            EXPECT_GT(p.reward.Min().y, p.back.Max().y);
            EXPECT_GE(p.reward.Max().x - p.reward.Min().x, p.back.Max().x - p.back.Min().x - 1.0f);
        } else {
            EXPECT_GT(p.reward.Min().x, p.content.Max().x);
        }
    }
}

// In portrait the screen takes the larger interface (before, it stayed at the designed 16:9 area
// and so at its designed size); on landscape screens it grows by a fifth, the list at its designed
// size (side by side as designed it would grow by only 3 % on 16:9 and not at all on 4:3).
TEST_F(MissionLayoutTest, ALargerInterfaceDrawsThePortraitScreenHalfAsLargeAgain) {
    for (const glm::ivec2 screen : {glm::ivec2(540, 720), glm::ivec2(720, 1280), glm::ivec2(1080, 2400)}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        EXPECT_GT(Growth(screen, 1.5f), 1.45f);
        const MissionLayout::Placement p = MissionLayout::Arrange(ScreenCanvasOn(screen, 1.5f));
        EXPECT_EQ(p.content.scale, 1.0f);
        EXPECT_EQ(p.reward.scale, 1.0f);
    }
    const struct {
        glm::ivec2 screen;
        float size;
        float least;
    } landscape[] = {{{1280, 720}, 1.5f, 1.19f},  {{1920, 1080}, 1.5f, 1.19f}, {{1680, 720}, 1.5f, 1.19f},
                     {{2560, 1080}, 1.5f, 1.19f}, {{1024, 768}, 1.5f, 1.19f},  {{2048, 1536}, 1.5f, 1.19f},
                     {{1280, 720}, 1.1f, 1.1f},   {{1280, 720}, 1.25f, 1.19f}, {{1280, 800}, 1.5f, 1.09f}};
    for (const auto& k : landscape) {
        SCOPED_TRACE(testing::Message() << k.screen.x << "x" << k.screen.y << " at " << k.size * 100.0f << " %");
        EXPECT_GE(Growth(k.screen, k.size), k.least - 0.005f);
        const MissionLayout::Placement p = MissionLayout::Arrange(ScreenCanvasOn(k.screen, k.size));
        EXPECT_NEAR(p.content.scale, 1.0f, 1e-3f);
    }
}

TEST_F(MissionLayoutTest, AtSixteenByNineAndTheDesignedSizeEverythingSitsWhereItWasDesigned) {
    const MissionLayout::Placement p = MissionLayout::Arrange(ScreenCanvasOn({1280, 720}, 1.0f));
    const auto near = [](const Box& seen, glm::vec2 centre, glm::vec2 size) {
        EXPECT_NEAR(seen.centre.x, centre.x, 0.05f);
        EXPECT_NEAR(seen.centre.y, centre.y, 0.05f);
        EXPECT_EQ(seen.size, size);
        EXPECT_EQ(seen.scale, 1.0f);
    };
    near(p.tabs[0], {960.0f - 570.0f, 540.0f + 298.0f}, {440.0f, 90.0f});
    near(p.tabs[1], {960.0f - 90.0f, 540.0f + 298.0f}, {440.0f, 90.0f});
    near(p.marker, {960.0f - 570.0f, 540.0f + 244.0f}, {380.0f, 12.0f});
    near(p.content, {960.0f - 330.0f, 540.0f - 70.0f}, {1100.0f, 600.0f});
    near(p.reward, {960.0f + 600.0f, 540.0f - 95.0f}, {620.0f, 790.0f});
    near(p.back, {40.0f + 180.0f, 34.0f + 55.0f}, {360.0f, 110.0f});
    EXPECT_FALSE(p.stacked);
}

}  // namespace
}  // namespace Zelmora::Game
