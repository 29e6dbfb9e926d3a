// Where the match's interface sits on screens of every shape, at every interface size and with
// either boost side and joystick: on the screen, apart from each other, larger at a larger size,
// and at 16:9 where it was designed.
#include "game/Scripts/GameLoop/MatchLayout.h"
#include "tests/support/LayoutCanvas.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Zelmora::Game {
namespace {

using Box = MatchLayout::Box;

class MatchLayoutTest : public LayoutCanvas {
protected:
    MatchLayoutTest() : LayoutCanvas(MatchLayout::kMinimumCanvas) {}
};

std::vector<std::pair<std::string, Box>> Shown(const MatchLayout::Placement& p) {
    std::vector<std::pair<std::string, Box>> boxes = {
        {"pause", p.pause},     {"timer", p.timer},   {"best", p.best},       {"score", p.score},
        {"goal", p.goal},       {"ranking", p.backdrop}, {"boost", p.boost}, {"minimap", p.minimap},
        {"boosters", p.boosters}, {"banner", p.banner},
    };
    if (p.joystick.scale > 0.0f) boxes.emplace_back("joystick", p.joystick);
    return boxes;
}

void ExpectAt(glm::vec2 seen, glm::vec2 designed) {
    EXPECT_NEAR(seen.x, designed.x, 0.05f);
    EXPECT_NEAR(seen.y, designed.y, 0.05f);
}

TEST_F(MatchLayoutTest, NothingCoversAnythingOrLeavesTheScreenOnAnyShapeSizeOrHand) {
    const glm::ivec2 screens[] = {{1280, 720}, {1920, 1080}, {1024, 768}, {1680, 720}, {2560, 1080}, {540, 720},
                                  {720, 1280}, {1080, 2400}, {800, 800}, {3840, 1080}, {2048, 1536}};
    const float sizes[] = {0.8f, 1.0f, 1.25f, 1.5f};
    const float joysticks[] = {156.0f, 260.0f, 416.0f};  // the option's 60 to 160 %
    for (const glm::ivec2 screen : screens)
        for (const float size : sizes)
            for (const bool left : {false, true})
                for (const bool fixed : {false, true})
                    for (const float joystick : joysticks) {
                        if (!fixed && joystick != 260.0f) continue;
                        const MatchLayout::Shape shape{CanvasOn(screen, size), left, fixed, joystick};
                        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y << " at " << size * 100.0f << " %"
                                                        << (left ? ", boost on the left" : "")
                                                        << (fixed ? ", fixed joystick " + std::to_string(joystick) : ""));
                        const MatchLayout::Placement p = MatchLayout::Arrange(shape);
                        const auto boxes = Shown(p);
                        for (size_t i = 0; i < boxes.size(); ++i) {
                            const auto& [name, box] = boxes[i];
                            // (the elimination banner, shown for a moment, may be drawn smaller still)
                            EXPECT_GT(box.scale, name == "banner" ? 0.3f : 0.4f) << name;
                            EXPECT_TRUE(box.Inside(shape.canvas, 0.05f))
                                << name << " leaves the " << shape.canvas.x << " x " << shape.canvas.y << " canvas";
                            for (size_t j = 0; j < i; ++j) EXPECT_FALSE(box.Overlaps(boxes[j].second, 0.05f)) << name << " over " << boxes[j].first;
                        }
                        // The rows of the ranking lie on their backdrop.
                        EXPECT_TRUE(p.leaderboard.Min().x >= p.backdrop.Min().x && p.leaderboard.Max().x <= p.backdrop.Max().x &&
                                    p.leaderboard.Min().y >= p.backdrop.Min().y && p.leaderboard.Max().y <= p.backdrop.Max().y);
                    }
}

TEST_F(MatchLayoutTest, AtSixteenByNineAndTheDesignedSizeEverythingSitsWhereItWasDesigned) {
    const MatchLayout::Placement p = MatchLayout::Arrange({CanvasOn({1280, 720}, 1.0f)});
    ExpectAt(p.boosters.centre, glm::vec2(960.0f, 100.0f));
    EXPECT_EQ(p.boosters.scale, 1.0f);
    ExpectAt(p.minimap.Min(), glm::vec2(40.0f, 40.0f));
    ExpectAt(p.boost.Max(), glm::vec2(1920.0f - 60.0f, 280.0f));
    EXPECT_FALSE(p.scoreOnTheLeft);
    ExpectAt(p.score.centre, glm::vec2(960.0f, 1080.0f - 60.0f));
    ExpectAt(p.backdrop.Max(), glm::vec2(1920.0f - 14.0f, 1080.0f - 16.0f));
    EXPECT_EQ(p.backdrop.scale, 1.0f);
    ExpectAt(p.goal.Min(), glm::vec2(40.0f, 1080.0f - 232.0f));
    ExpectAt(p.banner.centre, glm::vec2(960.0f, 1080.0f - 250.0f));
}

TEST_F(MatchLayoutTest, PortraitRaisesTheBoosterBarOverTheCornersAndMovesTheScoreUnderTheTimer) {
    // 720 x 1280 at 150 %: the bar does not fit between the minimap and the boost button.
    const MatchLayout::Placement p = MatchLayout::Arrange({CanvasOn({720, 1280}, 1.5f)});
    EXPECT_GE(p.boosters.Min().y, p.minimap.Max().y);
    EXPECT_GE(p.boosters.Min().y, p.boost.Max().y);
    EXPECT_TRUE(p.scoreOnTheLeft);
    // Left-handed, the boost button takes the bottom-left corner and the minimap the other.
    const MatchLayout::Placement left = MatchLayout::Arrange({CanvasOn({720, 1280}, 1.5f), true});
    EXPECT_LT(left.boost.centre.x, left.minimap.centre.x);
}

TEST_F(MatchLayoutTest, ALargerInterfaceDrawsTheBoostButtonLargerAndTheBarNoSmallerOnEveryShape) {
    for (const glm::ivec2 screen : {glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(1680, 720), glm::ivec2(540, 720),
                                    glm::ivec2(720, 1280)}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        const auto pixels = [&](float size) {
            const MatchLayout::Placement p = MatchLayout::Arrange({CanvasOn(screen, size)});
            const float perUnit = canvas->scaleFactor();
            return std::pair(p.boost.size.x * p.boost.scale * perUnit, p.boosters.size.y * p.boosters.scale * perUnit);
        };
        const auto [boost100, bar100] = pixels(1.0f);
        const auto [boost150, bar150] = pixels(1.5f);
        EXPECT_GT(boost150, boost100 * 1.4f);
        // The bar may have to fit between the corners, but it is never drawn smaller than at 100 %.
        EXPECT_GT(bar150, bar100 * 0.95f);
    }
}

}  // namespace
}  // namespace Zelmora::Game
