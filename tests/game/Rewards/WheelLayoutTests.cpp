// Where the lucky wheel's panel puts its parts on screens of every shape and at every interface
// size: the side panel beside the wheel on wide screens (where designed at 16:9), under it on
// tall ones where that draws the panel larger, and nothing over anything or off the screen.
#include "engine/ui/ScaleToFit.h"
#include "game/Scripts/LuckyWheel/WheelLayout.h"
#include "game/Scripts/Managers/MenuLayout.h"
#include "tests/support/LayoutCanvas.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vector_relational.hpp>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Zelmora::Game {
namespace {

using Box = Engine::LayoutBox;

class WheelLayoutTest : public LayoutCanvas {
protected:
    // The panel lies on the menu's canvas.
    WheelLayoutTest() : LayoutCanvas(MenuLayout::kMinimumCanvas) {}
};

TEST_F(WheelLayoutTest, TheSidePanelStandsUnderTheWheelOnTallScreensAndNothingCoversAnything) {
    for (const glm::ivec2 screen : kScreens)
        for (const float size : {0.8f, 1.0f, 1.5f}) {
            const glm::vec2 c = ScreenCanvasOn(screen, size);
            SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y << " at " << size * 100.0f << " %, canvas " << c.x << " x " << c.y);
            const WheelLayout::Placement p = WheelLayout::Arrange(c);
            EXPECT_EQ(p.stacked, c.y > c.x * 1.2f);
            // In the panel's own units, about its middle, over the whole screen.
            const float scale = Engine::ScaleToFit::FitScale(c, p.area, glm::vec2(0.0f), glm::vec2(0.0f));
            const glm::vec2 extent = c / scale;
            const glm::vec2 wheel = WheelLayout::kWheelAt + p.wheelShift;
            const std::vector<std::pair<std::string, Box>> boxes = {
                {"pointer", {wheel + glm::vec2(0.0f, 390.0f), {130.0f, 130.0f}}},
                {"title", {{wheel.x, WheelLayout::kTitleY + p.wheelShift.y}, {900.0f, 110.0f}}},
                {"side", {p.side, WheelLayout::kSideSize}},
                {"back", {-extent * 0.5f + glm::vec2(40.0f + 180.0f, 34.0f + 55.0f), {360.0f, 110.0f}}}};
            for (size_t i = 0; i < boxes.size(); ++i) {
                const auto& [name, box] = boxes[i];
                EXPECT_TRUE((Box{box.centre + extent * 0.5f, box.size}.Inside(extent, 0.05f))) << name << " leaves the screen";
                for (size_t j = 0; j < i; ++j) {
                    // The title stands over the pointer's tip, as designed.
                    if (name == "title" && boxes[j].first == "pointer") continue;
                    EXPECT_FALSE(box.Overlaps(boxes[j].second, 0.05f)) << name << " over " << boxes[j].first;
                }
            }
            // The wheel's rim with its shadow, a disc: on the screen and clear of all but its pointer.
            const glm::vec2 rim = wheel + glm::vec2(0.0f, -7.0f);
            const float radius = 432.0f;
            EXPECT_TRUE(glm::all(glm::greaterThanEqual(rim - radius, -extent * 0.5f)) && glm::all(glm::lessThanEqual(rim + radius, extent * 0.5f)))
                << "the wheel leaves the screen";
            for (const auto& [name, box] : boxes) {
                if (name == "pointer") continue;
                const glm::vec2 nearest = glm::clamp(rim, box.Min(), box.Max());
                EXPECT_GE(glm::length(nearest - rim), radius - 0.05f) << "the wheel under " << name;
            }
        }
}

TEST_F(WheelLayoutTest, StackedOnAPortraitScreenThePanelIsDrawnLargerThanSideBySide) {
    for (const glm::ivec2 screen : {glm::ivec2(540, 720), glm::ivec2(720, 1280), glm::ivec2(1080, 2400)}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        const glm::vec2 c = ScreenCanvasOn(screen, 1.5f);
        const auto drawn = [&](glm::vec2 area) { return Engine::ScaleToFit::FitScale(c, area, glm::vec2(0.0f), glm::vec2(0.0f)); };
        ASSERT_TRUE(WheelLayout::Arrange(c).stacked);
        EXPECT_GT(drawn(WheelLayout::kStackedArea), drawn(WheelLayout::kWideArea) * 1.15f);
    }
    const WheelLayout::Placement designed = WheelLayout::Arrange(ScreenCanvasOn({1280, 720}, 1.0f));
    EXPECT_FALSE(designed.stacked);
    EXPECT_EQ(designed.area, WheelLayout::kWideArea);
    EXPECT_EQ(designed.wheelShift, glm::vec2(0.0f));
    EXPECT_EQ(designed.side, WheelLayout::kSideAt);
}

}  // namespace
}  // namespace Zelmora::Game
