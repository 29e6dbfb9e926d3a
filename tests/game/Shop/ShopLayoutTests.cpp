// Where the shop's and the collection screens' parts sit on screens of every shape and at every
// interface size: the header and the tabs on the screen, clear of the currency bar and of each
// other; every section's cards across the list, apart, inside their section, with a line of cards
// whole in the list; the skins' and customise screens' previews, buy buttons and lists apart;
// larger at a larger size where the screen has room; and at 16:9 where they were designed.
#include "engine/ui/ScaleToFit.h"
#include "game/Scripts/Cells/OfferSectionCell.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/Managers/CustomizeLayout.h"
#include "game/Scripts/Managers/CustomizeScene.h"
#include "game/Scripts/Managers/SkinsLayout.h"
#include "game/Scripts/Panels/TopBar.h"
#include "game/Scripts/Scenes/ShopLayout.h"
#include "game/Scripts/Scenes/ShopLook.h"
#include "tests/support/LayoutCanvas.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Zelmora::Game {
namespace {

using Box = ShopLayout::Box;
using Boxes = std::vector<std::pair<std::string, Box>>;

Box CurrencyBar(glm::vec2 c) { return {{c.x * 0.5f, c.y - ShopLook::kTopBarHeight * 0.5f}, {c.x, ShopLook::kTopBarHeight}}; }

// Each on the screen and none over another.
void ExpectOnTheScreenAndApart(glm::vec2 c, const Boxes& boxes) {
    for (size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_TRUE(boxes[i].second.Inside(c, 0.05f)) << boxes[i].first << " leaves the screen";
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(boxes[i].second.Overlaps(boxes[j].second, 0.05f)) << boxes[i].first << " over " << boxes[j].first;
    }
}


constexpr int kSectionCards[] = {OfferSectionCell::kOfferSlots, GameConfig::kShopBoosterSlots, GameConfig::kShopCoinSlots,
                                 GameConfig::kShopGemSlots};

class ShopLayoutTest : public LayoutCanvas {
protected:
    ShopLayoutTest() : LayoutCanvas(ShopLayout::kMinimumCanvas, ShopLayout::kColumnMinimumCanvas) {}
};

TEST_F(ShopLayoutTest, NothingCoversAnythingOrLeavesTheScreenOnAnyShapeOrSize) {
    for (const glm::ivec2 screen : kScreens)
        for (const float size : {0.8f, 1.0f, 1.25f, 1.5f}) {
            const glm::vec2 c = ScreenCanvasOn(screen, size);
            SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y << " at " << size * 100.0f << " %, canvas " << c.x << " x " << c.y);
            const ShopLayout::Header h = ShopLayout::ArrangeHeader(c);
            const float listTop = c.y - h.listTop;
            const float listRight = c.x - ShopLayout::kListInset;
            const Box list{{(h.listLeft + listRight) * 0.5f, (listTop + ShopLayout::kListInset) * 0.5f},
                           {listRight - h.listLeft, listTop - ShopLayout::kListInset}};
            ExpectOnTheScreenAndApart(
                c, {{"currency bar", CurrencyBar(c)}, {"back", h.back}, {"title", h.title}, {"tabs", h.tabs}, {"list", list}});
            EXPECT_GT(h.tabs.scale, 0.9f) << "tabs drawn too small to read";
            // The focus marker under the lowest tab stays on the screen too.
            EXPECT_GE(h.tabs.Min().y - 22.0f * h.tabs.scale, 0.0f);
            // The first line of a section and its header show whole in the list.
            EXPECT_GE(list.size.y, ShopLayout::kHeaderAndLine);

            for (const int count : kSectionCards) {
                const ShopLayout::Grid g = ShopLayout::ArrangeCards(count, list.size.x);
                ASSERT_EQ(g.cards.size(), static_cast<size_t>(count));
                // Cards about the row, whose middle hangs from the section's top as designed.
                const float rowFromTop = ShopLook::kSectionHeight * 0.5f + 36.0f;
                for (size_t i = 0; i < g.cards.size(); ++i) {
                    const Box card{{list.size.x * 0.5f + g.cards[i].x, g.height - rowFromTop + g.cards[i].y}, ShopLook::kSlotSize};
                    EXPECT_TRUE(card.Inside({list.size.x, g.height}, 0.05f)) << count << " cards: card " << i << " leaves its section";
                    for (size_t j = 0; j < i; ++j) {
                        const Box other{{list.size.x * 0.5f + g.cards[j].x, g.height - rowFromTop + g.cards[j].y}, ShopLook::kSlotSize};
                        EXPECT_FALSE(card.Overlaps(other, 0.05f)) << count << " cards: " << i << " over " << j;
                    }
                }
            }
        }
}

TEST_F(ShopLayoutTest, ALargerInterfaceDrawsTheCardsAndTabsLargerWhereTheScreenHasRoom) {
    for (const glm::ivec2 screen : {glm::ivec2(1280, 720), glm::ivec2(1680, 720), glm::ivec2(1024, 768), glm::ivec2(540, 720),
                                    glm::ivec2(720, 1280)}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        const auto pixels = [&](float size) {
            const ShopLayout::Header h = ShopLayout::ArrangeHeader(ScreenCanvasOn(screen, size));
            return std::pair(ShopLook::kSlotSize.x * canvas->scaleFactor(), ShopLayout::kTabWidth * h.tabs.scale * canvas->scaleFactor());
        };
        const auto [card100, tabs100] = pixels(1.0f);
        const auto [card150, tabs150] = pixels(1.5f);
        EXPECT_GT(card150, card100 * 1.15f);
        EXPECT_GT(tabs150, tabs100 * 1.15f);
    }
    // In portrait the whole step.
    for (const glm::ivec2 screen : {glm::ivec2(540, 720), glm::ivec2(720, 1280)}) {
        ScreenCanvasOn(screen, 1.0f);
        const float designed = canvas->scaleFactor();
        ScreenCanvasOn(screen, 1.5f);
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), designed * 1.5f) << screen.x << "x" << screen.y;
    }
}

// Six cards stand in one line where they fit, else in balanced lines (three over three, three over
// two), and the section grows by the lines it adds.
TEST_F(ShopLayoutTest, CardsWrapIntoBalancedLinesOnlyWhereOneLineDoesNotFit) {
    const struct {
        int count;
        float width;
        int lines;
        std::vector<int> perLine;
    } cases[] = {{6, 1880.0f, 1, {6}}, {5, 1880.0f, 1, {5}}, {6, 1240.0f, 2, {3, 3}}, {5, 1240.0f, 2, {3, 2}},
                 {6, 1534.0f, 2, {3, 3}}, {5, 1534.0f, 1, {5}},  {6, 600.0f, 3, {2, 2, 2}}, {5, 280.0f, 5, {1, 1, 1, 1, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " cards across " << c.width);
        const ShopLayout::Grid g = ShopLayout::ArrangeCards(c.count, c.width);
        EXPECT_EQ(g.lines, c.lines);
        EXPECT_FLOAT_EQ(g.height, ShopLook::kSectionHeight + static_cast<float>(c.lines - 1) * (ShopLook::kSlotSize.y + 30.0f));
        std::vector<int> perLine;
        float lineY = 1e9f;
        for (const glm::vec2 card : g.cards) {
            if (card.y < lineY - 1.0f) {
                perLine.push_back(0);
                lineY = card.y;
            }
            ++perLine.back();
        }
        EXPECT_EQ(perLine, c.perLine);
    }
}

TEST_F(ShopLayoutTest, AtSixteenByNineAndTheDesignedSizeEverythingSitsWhereItWasDesigned) {
    const glm::vec2 c = ScreenCanvasOn({1280, 720}, 1.0f);
    ASSERT_EQ(c, glm::vec2(1920.0f, 1080.0f));
    const ShopLayout::Header h = ShopLayout::ArrangeHeader(c);
    EXPECT_FALSE(h.tabsUnderTitle);
    EXPECT_EQ(h.tabs.centre, glm::vec2(960.0f + 200.0f, 1080.0f - 235.0f));
    EXPECT_EQ(h.tabs.scale, 1.0f);
    EXPECT_EQ(h.listTop, 310.0f);
    EXPECT_EQ(h.back.centre, glm::vec2(110.0f, 1080.0f - 235.0f));
    EXPECT_EQ(h.title.centre, glm::vec2(360.0f, 1080.0f - 235.0f));
    for (const int count : kSectionCards) {
        const ShopLayout::Grid g = ShopLayout::ArrangeCards(count, c.x - 40.0f);
        EXPECT_EQ(g.height, 760.0f);
        for (int i = 0; i < count; ++i) EXPECT_EQ(g.cards[static_cast<size_t>(i)], glm::vec2(ShopLook::SlotX(i, count), -20.0f));
    }
    // Under a taller bar the header moves down with it.
    const ShopLayout::Header under = ShopLayout::ArrangeHeader(c, 200.0f);
    EXPECT_LE(under.back.Max().y, 1080.0f - 200.0f);
    EXPECT_LE(under.tabs.Max().y, 1080.0f - 200.0f);
    EXPECT_EQ(under.listTop, 310.0f + 50.0f);
    // Its sections are centred in the list, a little taller than it, as designed.
    EXPECT_EQ(ShopLayout::SectionAlignment(760.0f, 1080.0f - 310.0f - 20.0f), 0.5f);
    // Larger on 16:9 a row of tabs would leave the list too short for a line of cards: they stand
    // in a column under the title, the list beside them.
    const glm::vec2 larger = ScreenCanvasOn({1280, 720}, 1.5f);
    EXPECT_NEAR(larger.x, 1600.0f, 0.1f);
    EXPECT_NEAR(larger.y, 900.0f, 0.1f);
    const ShopLayout::Header column = ShopLayout::ArrangeHeader(larger);
    EXPECT_TRUE(column.tabsInColumn);
    EXPECT_GE(column.listLeft, column.tabs.Max().x);
}

// The customise screen shares the shop's header rule: its tabs beside the title or under it, the
// preview under them, drawn smaller to the width, over its buy button and the list of items; on a
// short wide screen the tabs in a column beside them. The skins screen's stage, buy button and
// list stand centred, or on a short wide screen the stage beside the header.
class CollectionLayoutTest : public LayoutCanvas {
protected:
    CollectionLayoutTest(glm::vec2 minimum, glm::vec2 side) : LayoutCanvas(minimum, side) {}
};
class CustomizeLayoutTest : public CollectionLayoutTest {
protected:
    CustomizeLayoutTest() : CollectionLayoutTest(CustomizeScene::kMinimumCanvas, CustomizeLayout::kSideMinimumCanvas) {}
};
class SkinsLayoutTest : public CollectionLayoutTest {
protected:
    SkinsLayoutTest() : CollectionLayoutTest(SkinsLayout::kMinimumCanvas, SkinsLayout::kSideMinimumCanvas) {}
};

// Desktop shapes where a larger interface used to leave these screens at their designed size.
constexpr glm::ivec2 kLandscapes[] = {{1280, 720}, {1920, 1080}, {1680, 720}, {2560, 1080}, {1024, 768}};

TEST_F(CustomizeLayoutTest, NothingCoversAnythingOrLeavesTheScreenOnAnyShapeOrSize) {
    for (const glm::ivec2 screen : kScreens)
        for (const float size : {0.8f, 1.0f, 1.25f, 1.5f}) {
            const glm::vec2 c = ScreenCanvasOn(screen, size);
            SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y << " at " << size * 100.0f << " %, canvas " << c.x << " x " << c.y);
            const CustomizeLayout::Arrangement a = CustomizeLayout::Arrange(c);
            const ShopLayout::Header& h = a.header;
            // As designed the buy button tucks under the preview's frame.
            const Box buy{a.buy.centre + glm::vec2(0.0f, 16.0f), a.buy.size - glm::vec2(0.0f, 32.0f)};
            Boxes boxes = {{"currency bar", CurrencyBar(c)}, {"back", h.back}, {"title", h.title}, {"panel", a.panel},
                           {"buy", buy},                     {"items", a.items}};
            for (size_t i = 0; i < a.tabs.size(); ++i)
                boxes.emplace_back("tab " + std::to_string(i), Box{h.tabs.centre + a.tabs[i] * h.tabs.scale, glm::vec2(360.0f, 100.0f), h.tabs.scale});
            ExpectOnTheScreenAndApart(c, boxes);
            // The focus marker under the lower tab stays on the screen and off the list.
            const float marker = boxes.back().second.Min().y - 22.0f * h.tabs.scale;
            EXPECT_GE(marker, a.side ? 0.0f : a.items.Max().y);
            EXPECT_EQ(a.side, h.tabsInColumn);
            EXPECT_GT(a.panel.scale, a.side ? 0.55f : 0.8f);
        }
}

TEST_F(SkinsLayoutTest, NothingCoversAnythingOrLeavesTheScreenOnAnyShapeOrSize) {
    for (const glm::ivec2 screen : kScreens)
        for (const float size : {0.8f, 1.0f, 1.25f, 1.5f}) {
            const glm::vec2 c = ScreenCanvasOn(screen, size);
            SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y << " at " << size * 100.0f << " %, canvas " << c.x << " x " << c.y);
            const SkinsLayout::Arrangement a = SkinsLayout::Arrange(c);
            // What the stage draws: a long skin's name over the rarity plate over the demo worm,
            // from its tail to its head (the glow behind it may spill).
            const auto part = [&](glm::vec2 at, glm::vec2 size) { return Box{a.stage.centre + at * a.stage.scale, size, a.stage.scale}; };
            ExpectOnTheScreenAndApart(c, {{"currency bar", CurrencyBar(c)},
                                          {"back", a.back},
                                          {"title", a.title},
                                          {"name", part({0.0f, 170.0f}, {640.0f, 70.0f})},
                                          {"rarity", part({0.0f, 105.0f}, {220.0f, 56.0f})},
                                          {"worm", part({23.0f, -40.0f}, {946.0f, 200.0f})},
                                          {"buy", a.buy},
                                          {"list", a.list}});
            EXPECT_GT(a.stage.scale, 0.6f);
        }
}

// A larger interface draws both screens larger on every desktop shape, most of the way to 150 %
// (they were left at their designed size on 16:9 and 21:9), and the whole step in portrait.
TEST_F(CustomizeLayoutTest, ALargerInterfaceGrowsTheScreenOnEveryShape) {
    for (const glm::ivec2 screen : kLandscapes) EXPECT_GE(Growth(screen), 1.25f) << screen.x << "x" << screen.y;
    for (const glm::ivec2 screen : {glm::ivec2(540, 720), glm::ivec2(720, 1280)}) {
        ScreenCanvasOn(screen, 1.0f);
        const float designed = canvas->scaleFactor();
        ScreenCanvasOn(screen, 1.5f);
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), designed * 1.5f) << screen.x << "x" << screen.y;
    }
}

TEST_F(SkinsLayoutTest, ALargerInterfaceGrowsTheScreenOnEveryShape) {
    for (const glm::ivec2 screen : kLandscapes) {
        EXPECT_GE(Growth(screen), 1.25f) << screen.x << "x" << screen.y;
        // The demo worm and its name, drawn smaller beside the header, are no smaller on the screen.
        const auto stage = [&](float size) {
            const float scale = SkinsLayout::Arrange(ScreenCanvasOn(screen, size)).stage.scale;
            return scale * canvas->scaleFactor();
        };
        EXPECT_GE(stage(1.5f), stage(1.0f)) << screen.x << "x" << screen.y;
    }
    for (const glm::ivec2 screen : {glm::ivec2(540, 720), glm::ivec2(720, 1280)}) {
        ScreenCanvasOn(screen, 1.0f);
        const float designed = canvas->scaleFactor();
        ScreenCanvasOn(screen, 1.5f);
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), designed * 1.5f) << screen.x << "x" << screen.y;
    }
}

TEST_F(CustomizeLayoutTest, AtSixteenByNineAndTheDesignedSizeEverythingSitsWhereItWasDesigned) {
    const glm::vec2 designed = ScreenCanvasOn({1280, 720}, 1.0f);
    ASSERT_EQ(designed, glm::vec2(1920.0f, 1080.0f));
    const CustomizeLayout::Arrangement a = CustomizeLayout::Arrange(designed);
    EXPECT_FALSE(a.side);
    EXPECT_EQ(a.header.tabs.centre, glm::vec2(960.0f + 120.0f, 1080.0f - 235.0f));
    EXPECT_EQ(a.tabs[0], glm::vec2(-190.0f, 0.0f));
    EXPECT_EQ(a.tabs[1], glm::vec2(190.0f, 0.0f));
    EXPECT_EQ(a.panel.centre, glm::vec2(960.0f, 540.0f + 75.0f));
    EXPECT_EQ(a.panel.scale, 1.0f);
    EXPECT_EQ(a.buy.centre, glm::vec2(960.0f, 540.0f - 160.0f));
    EXPECT_EQ(a.items.centre, glm::vec2(960.0f, 10.0f + 150.0f));
    EXPECT_EQ(a.items.size, glm::vec2(1880.0f, 300.0f));
}

TEST_F(SkinsLayoutTest, AtSixteenByNineAndTheDesignedSizeEverythingSitsWhereItWasDesigned) {
    const glm::vec2 designed = ScreenCanvasOn({1280, 720}, 1.0f);
    const SkinsLayout::Arrangement a = SkinsLayout::Arrange(designed);
    EXPECT_FALSE(a.side);
    EXPECT_EQ(a.stage.centre, glm::vec2(960.0f, 540.0f + 150.0f));
    EXPECT_EQ(a.stage.scale, 1.0f);
    EXPECT_EQ(a.buy.centre, glm::vec2(960.0f, 540.0f - 118.0f));
    EXPECT_EQ(a.list.centre, glm::vec2(960.0f, 14.0f + 168.0f));
    // Larger on 16:9 the stage stands beside the header, the buy button under the title.
    const SkinsLayout::Arrangement larger = SkinsLayout::Arrange(ScreenCanvasOn({1280, 720}, 1.5f));
    EXPECT_TRUE(larger.side);
    EXPECT_LE(larger.buy.Max().y, larger.title.Min().y);
}

// The currency bar's counters keep clear of the settings button on the narrowest screen under
// them (the menu's, with the key counter of the mode choice), and as designed where there is room.
TEST(TopBarLayout, TheCountersKeepClearOfTheSettingsButtonAndAreDrawnSmallerOnlyWhereNeeded) {
    const float settingsRight = 40.0f + 100.0f - 30.0f + 55.0f;
    for (const float width : {1100.0f, 1280.0f, 1400.0f, 1920.0f, 2520.0f})
        for (const bool keys : {false, true}) {
            const float scale = TopBar::CountersScale(width, keys);
            const float leftmost = width - 30.0f - (600.0f + (keys ? 420.0f : 0.0f) + 165.0f + 48.0f) * scale;
            EXPECT_GE(leftmost, settingsRight + 20.0f) << width << (keys ? " with keys" : "");
            if (width >= 1920.0f || (!keys && width >= 1100.0f)) {
                EXPECT_EQ(scale, 1.0f) << width;
            }
        }
}

}  // namespace
}  // namespace Zelmora::Game
