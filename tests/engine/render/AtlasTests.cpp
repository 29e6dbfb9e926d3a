/*
 * Checks how sprite sources are packed into atlas pages and what the library then reports about
 * them. A source registers with a size, a scale, a pivot and a draw function; Build places the
 * sources on pages, after which Find gives the sprite's data while PlacementOf and PageImage give
 * its rectangle and pixels. Many tests hold those two views against each other. Two parameterized
 * suites compare the solid and clear parts of a picture with the alpha on the page. Tests that
 * look up sprites or pages build first.
 */
#include "engine/core/Log.h"
#include "engine/render/RectPacker.h"
#include "engine/render/SpriteLibrary.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace Zelmora::Engine {
namespace {

// Tells whether two rectangles come closer than gap on both axes. Edges are half-open: with gap 4,
// one that starts at x 2 and is 10 wide leaves room for the next at x 16, while x 15 counts as
// overlap. With gap 0 they may touch.
bool Overlap(const SDL_Rect& a, const SDL_Rect& b, int gap) {
    return a.x < b.x + b.w + gap && b.x < a.x + a.w + gap && a.y < b.y + b.h + gap && b.y < a.y + a.h + gap;
}

// Registers `count` sources of sizes spread by a simple sequence, each filled with its own
// colour so a test can also tell from the page pixels that nothing was drawn over.
void RegisterMany(SpriteLibrary& library, int count, int largest) {
    for (int i = 0; i < count; ++i) {
        // Sides run from 4 to largest + 3, so none is empty. With largest 60, item 1 is 4 + 37 =
        // 41 by 4 + 53 = 57 pixels.
        const glm::ivec2 size(4 + (i * 37) % largest, 4 + (i * 53) % largest);
        // Red carries the index cut to a byte, and the pixel check makes the same cast: item 256
        // is registered and compared as 0.
        const Color color = Color::Bytes(static_cast<uint8_t>(i), static_cast<uint8_t>(i * 7), 200);
        library.Register({"item" + std::to_string(i), size, 32.0f, glm::vec2(0.5f),
                          [color](Painter& p) { p.Clear(color); }});
    }
}

TEST(RectPacker, PlacesWithinThePageAndRefusesWhatDoesNotFit) {
    RectPacker packer(64, 64, 2);
    EXPECT_FALSE(packer.Insert({61, 10}));  // 61 + 2 * 2 padding is wider than the page
    EXPECT_FALSE(packer.Insert({0, 5}));
    const auto a = packer.Insert({60, 20});
    ASSERT_TRUE(a);
    // 60 + 2 * 2 is exactly the page's 64, which still fits. The returned position is that of the
    // content, inside its padding.
    EXPECT_EQ(*a, glm::ivec2(2, 2));
    const auto b = packer.Insert({60, 36});
    ASSERT_TRUE(b);
    // The first block ends at 2 + 20 + 2 = 24, and the second adds its own padding of 2. It then
    // reaches 26 + 36 + 2 = 64, the bottom of the page.
    EXPECT_EQ(b->y, 2 + 20 + 2 + 2);
    EXPECT_FALSE(packer.Insert({10, 10}));  // the page is full now
}

// One set of sources for the packing test: how many, the modulus for their sides, and the page
// size and padding given to Build.
struct PackCase {
    int count;
    int largest;
    int pageSize;
    int padding;
};

class AtlasPacking : public ::testing::TestWithParam<PackCase> {};

TEST_P(AtlasPacking, EverySourceIsPlacedInsideAPageWithoutOverlap) {
    const PackCase c = GetParam();
    SpriteLibrary library;
    RegisterMany(library, c.count, c.largest);
    ASSERT_TRUE(library.Build(nullptr, c.pageSize, c.padding));

    std::vector<std::pair<int, SDL_Rect>> placed;
    for (int i = 0; i < c.count; ++i) {
        const auto placement = library.PlacementOf("item" + std::to_string(i));
        ASSERT_TRUE(placement) << i;
        const SDL_Rect r = placement->rect;
        const Image* pixels = library.PageImage(placement->page);
        ASSERT_NE(pixels, nullptr);
        EXPECT_LE(pixels->width(), c.pageSize);
        EXPECT_LE(pixels->height(), c.pageSize);
        // The padding must fit between the content and the page border too, not just between
        // neighbours.
        EXPECT_GE(r.x, c.padding);
        EXPECT_GE(r.y, c.padding);
        EXPECT_LE(r.x + r.w + c.padding, pixels->width());
        EXPECT_LE(r.y + r.h + c.padding, pixels->height());
        for (const auto& [page, other] : placed) {
            // Rectangles on different pages may share coordinates, so just those on the same page
            // are compared. Both neighbours bring their own padding, which makes the gap twice its
            // size.
            if (page == placement->page) {
                EXPECT_FALSE(Overlap(r, other, 2 * c.padding)) << i;
            }
        }
        placed.emplace_back(placement->page, r);

        // The page holds this source's colour all over its rectangle.
        for (glm::ivec2 p : {glm::ivec2(r.x, r.y), glm::ivec2(r.x + r.w - 1, r.y + r.h - 1)})
            EXPECT_EQ(pixels->GetPixel(p.x, p.y).r, static_cast<uint8_t>(i)) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, AtlasPacking,
                         ::testing::Values(PackCase{40, 60, 512, 2},     // one page
                                           PackCase{200, 120, 512, 2},   // several pages
                                           PackCase{300, 16, 256, 0},    // tight, no padding
                                           PackCase{12, 240, 256, 3}));  // a page each, nearly

TEST(SpriteLibrary, SpritesKnowTheirSizeUvAndPivot) {
    SpriteLibrary library;
    library.Register({"segment", {128, 64}, 64.0f, {0.25f, 0.0f}, [](Painter& p) { p.FillCircle(p.Center(), 30, Color::White()); }});
    ASSERT_TRUE(library.Build(nullptr, 512, 2));
    const Sprite* sprite = library.Find("segment");
    const auto placement = library.PlacementOf("segment");
    ASSERT_TRUE(sprite && placement);
    const Image& page = *library.PageImage(placement->page);
    EXPECT_EQ(sprite->pixelSize, glm::ivec2(128, 64));
    // Pixel size divided by the 64 pixels per unit it was registered with: 128 / 64 = 2 and 64 /
    // 64 = 1.
    EXPECT_EQ(sprite->WorldSize(), glm::vec2(2.0f, 1.0f));
    EXPECT_EQ(sprite->pivot, glm::vec2(0.25f, 0.0f));
    const SDL_Rect r = placement->rect;
    // Scaled back to pixels, the UVs give the placed rectangle itself, so the padding is not part
    // of what is drawn.
    EXPECT_FLOAT_EQ(sprite->uvMin.x * page.width(), static_cast<float>(r.x));
    EXPECT_FLOAT_EQ(sprite->uvMax.y * page.height(), static_cast<float>(r.y + r.h));
}

TEST(SpriteLibrary, OpaqueSourcesGetTheirOwnPagesCutToTheirContents) {
    SpriteLibrary library;
    // The trailing true marks the source as opaque; food leaves it out, which is why the two must
    // not share a page.
    library.Register({"floor", {100, 100}, 10.0f, glm::vec2(0.5f), [](Painter& p) { p.Clear(Color::Hex(0x2E7D32)); }, true});
    library.Register({"food", {20, 20}, 10.0f, glm::vec2(0.5f), [](Painter& p) { p.FillCircle(p.Center(), 9, Color::White()); }});
    ASSERT_TRUE(library.Build(nullptr, 2048, 2));
    const int floorPage = library.PlacementOf("floor")->page;
    EXPECT_NE(floorPage, library.PlacementOf("food")->page);
    // With two pages in total, floor has whichever index food does not; the test does not depend
    // on their order.
    EXPECT_EQ(floorPage, library.PlacementOf("food")->page == 0 ? 1 : 0);
    EXPECT_EQ(library.pageCount(), 2);
    // 100 pixels and twice the padding fit 128, not the 2048 a page may grow to.
    EXPECT_EQ(library.PageImage(floorPage)->width(), 128);
    EXPECT_EQ(library.PageImage(floorPage)->height(), 128);
}

TEST(SpriteLibrary, EdgesAreRepeatedIntoThePadding) {
    // An opaque tile sampled with filtering at its border must not fade into its neighbour.
    SpriteLibrary library;
    library.Register({"tile", {16, 16}, 16.0f, glm::vec2(0.5f), [](Painter& p) { p.Clear(Color(0, 1, 0, 1)); }});
    ASSERT_TRUE(library.Build(nullptr, 64, 2));
    const SDL_Rect r = library.PlacementOf("tile")->rect;
    const Image& page = *library.PageImage(library.PlacementOf("tile")->page);
    // Beside the left edge, diagonally past the lower right corner, and the outermost corner of
    // the 2 pixel padding: corners have to be filled as well as sides.
    for (glm::ivec2 p : {glm::ivec2(r.x - 1, r.y), glm::ivec2(r.x + r.w, r.y + r.h), glm::ivec2(r.x - 2, r.y - 2)}) {
        EXPECT_EQ(page.GetPixel(p.x, p.y).g, 255);
        EXPECT_EQ(page.GetPixel(p.x, p.y).a, 255);
    }
}

// The solid part of a picture: every pixel a filtered read there can blend in is fully opaque.
struct SolidCase {
    const char* name;
    SpriteLibrary::DrawFunction draw;  // on 60 x 40 pixels
    // The solid part is expected to cover the picture from edge to edge.
    bool whole;
    // No solid part is expected, which the sprite shows by a minimum that is not below its maximum
    // on at least one axis.
    bool empty;
};

class SolidPart : public ::testing::TestWithParam<SolidCase> {};

TEST_P(SolidPart, HoldsOnlyOpaquePixelsWithAFilterMarginAndIsNotNeedlesslySmall) {
    const SolidCase& c = GetParam();
    SpriteLibrary library;
    library.Register({"art", {60, 40}, 10.0f, glm::vec2(0.5f), c.draw});
    ASSERT_TRUE(library.Build(nullptr, 128, 2));
    const Sprite& sprite = *library.Find("art");
    // The part is stored as fractions of the picture, so the picture's size turns it back into
    // pixels.
    const glm::vec2 min = sprite.solidMin * glm::vec2(60, 40), max = sprite.solidMax * glm::vec2(60, 40);
    if (c.empty) {
        EXPECT_FALSE(min.x < max.x && min.y < max.y) << c.name;
        return;
    }
    // A fully opaque picture needs no margin: its edges are repeated into the padding, so a
    // filtered read at the border still finds opaque pixels.
    if (c.whole) {
        EXPECT_EQ(min, glm::vec2(0.0f)) << c.name;
        EXPECT_EQ(max, glm::vec2(60.0f, 40.0f)) << c.name;
        return;
    }
    const SDL_Rect r = library.PlacementOf("art")->rect;
    const Image& page = *library.PageImage(library.PlacementOf("art")->page);
    // The loop goes one pixel beyond the part on each side, as filtering blends in neighbours. A
    // part from x 12 to 48 is checked from 11 to 48 inclusive.
    for (int y = static_cast<int>(min.y) - 1; y < static_cast<int>(max.y) + 1; ++y)
        for (int x = static_cast<int>(min.x) - 1; x < static_cast<int>(max.x) + 1; ++x)
            ASSERT_EQ(page.GetPixel(r.x + x, r.y + y).a, 255) << c.name << " at " << x << "," << y;
    // A corner of radius 12 keeps the solid part no more than that radius in from the edges.
    EXPECT_LE(min.x, 12.0f) << c.name;
    // The same bound from the other side: 40 - 12 = 28.
    EXPECT_GE(max.y, 28.0f) << c.name;
}

// The rounded panel is the case that goes through the pixel loop. An alpha of 0.9 is not solid at
// all, and the ring has a transparent middle.
INSTANTIATE_TEST_SUITE_P(
    Pictures, SolidPart,
    ::testing::Values(SolidCase{"opaque", [](Painter& p) { p.Clear(Color::Hex(0x2E7D32)); }, true, false},
                      SolidCase{"rounded panel",
                                [](Painter& p) { p.FillRoundedRect({0, 0}, {60, 40}, 12.0f, Color::Hex(0x3949AB)); },
                                false, false},
                      SolidCase{"translucent", [](Painter& p) { p.Clear(Color(1, 1, 1, 0.9f)); }, false, true},
                      SolidCase{"ring", [](Painter& p) { p.StrokeCircle(p.Center(), 15.0f, 4.0f, Color::White()); },
                                false, true}),
    [](const auto& info) {
        // GoogleTest does not allow spaces in parameter names, so "rounded panel" becomes
        // "rounded_panel".
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

// The clear middle of a picture: every pixel a filtered read there can blend in is fully
// transparent, so drawing it changes nothing.
struct ClearCase {
    const char* name;
    SpriteLibrary::DrawFunction draw;  // on 60 x 40 pixels
    float leastSide;                   // 0 when there is no clear middle
};

class ClearPart : public ::testing::TestWithParam<ClearCase> {};

TEST_P(ClearPart, HoldsOnlyTransparentPixelsWithAFilterMargin) {
    const ClearCase& c = GetParam();
    SpriteLibrary library;
    library.Register({"art", {60, 40}, 10.0f, glm::vec2(0.5f), c.draw});
    ASSERT_TRUE(library.Build(nullptr, 128, 2));
    const Sprite& sprite = *library.Find("art");
    const glm::vec2 min = sprite.clearMin * glm::vec2(60, 40), max = sprite.clearMax * glm::vec2(60, 40);
    // A part that is empty on one axis is empty altogether, so it is enough that one of the two
    // comparisons fails.
    if (c.leastSide == 0.0f) {
        EXPECT_FALSE(min.x < max.x && min.y < max.y) << c.name;
        return;
    }
    // Without a least size, a part that is too small or empty would pass the pixel loop below
    // without proving anything.
    ASSERT_GE(max.x - min.x, c.leastSide) << c.name;
    ASSERT_GE(max.y - min.y, c.leastSide) << c.name;
    const SDL_Rect r = library.PlacementOf("art")->rect;
    const Image& page = *library.PageImage(library.PlacementOf("art")->page);
    // Rounding outward makes a boundary between two pixels widen the checked area instead of
    // narrowing it; the extra pixel on each side is the filter margin.
    for (int y = static_cast<int>(std::floor(min.y)) - 1; y < static_cast<int>(std::ceil(max.y)) + 1; ++y)
        for (int x = static_cast<int>(std::floor(min.x)) - 1; x < static_cast<int>(std::ceil(max.x)) + 1; ++x)
            ASSERT_EQ(page.GetPixel(r.x + x, r.y + y).a, 0) << c.name << " at " << x << "," << y;
}

// A centred square of side 12 has its corners about 8.5 pixels from the centre, well inside a ring
// of radius 15 and width 4. The disc expects no clear part although the picture is transparent
// around it: the area outside does not count. An alpha of 0.02 is faint but not transparent.
INSTANTIATE_TEST_SUITE_P(
    Pictures, ClearPart,
    ::testing::Values(ClearCase{"ring", [](Painter& p) { p.StrokeCircle(p.Center(), 15.0f, 4.0f, Color::White()); }, 12.0f},
                      // Clear only off the middle: a dot to one side of a hole still bounds it.
                      ClearCase{"ring with a dot inside",
                                [](Painter& p) {
                                    p.StrokeCircle(p.Center(), 15.0f, 4.0f, Color::White());
                                    // The dot covers x 34 to 36 at the height of the centre,
                                    // inside the square the plain ring leaves clear, so the side
                                    // asked for here is 2 instead of 12.
                                    p.FillCircle(p.Center() + glm::vec2(5.0f, 0.0f), 1.0f, Color::White());
                                },
                                2.0f},
                      ClearCase{"disc", [](Painter& p) { p.FillCircle(p.Center(), 15.0f, Color::White()); }, 0.0f},
                      ClearCase{"faint everywhere", [](Painter& p) { p.Clear(Color(1, 1, 1, 0.02f)); }, 0.0f}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

TEST(SpriteLibrary, MissingSpriteLogsOneLineAndAnswersNothing) {
    SpriteLibrary library;
    ASSERT_TRUE(library.Build(nullptr, 256, 2));
    // Capturing starts after Build, so the single line counted below comes from Find.
    LogCapture log;
    EXPECT_EQ(library.Find("no such skin"), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("no such skin"));

    // The placeholder is there to draw instead, and it is loud magenta.
    const Sprite& fallback = library.FindOrPlaceholder("no such skin");
    EXPECT_EQ(&fallback, &library.Placeholder());
    // Nothing was registered in this test, so the placeholder is a sprite that Build adds to the
    // pages by itself.
    const auto placement = library.PlacementOf(SpriteLibrary::kPlaceholderName);
    ASSERT_TRUE(placement);
    const SDL_Color c = library.PageImage(placement->page)->GetPixel(placement->rect.x + 4, placement->rect.y + 4);
    EXPECT_EQ(c.r, 255);
    EXPECT_EQ(c.g, 0);
    EXPECT_EQ(c.b, 255);
}

TEST(SpriteLibrary, LaterRegistrationReplacesAndOversizedSourceIsLeftOut) {
    SpriteLibrary library;
    library.Register({"food", {8, 8}, 8.0f, glm::vec2(0.5f), [](Painter& p) { p.Clear(Color(1, 0, 0)); }});
    library.Register({"food", {12, 12}, 8.0f, glm::vec2(0.5f), [](Painter& p) { p.Clear(Color(0, 0, 1)); }});
    library.Register({"floor", {300, 300}, 8.0f, glm::vec2(0.5f), [](Painter& p) { p.Clear(Color::White()); }});
    LogCapture log;
    // The 300 pixel floor cannot fit a 256 page, so Build reports failure. It still places the
    // rest, so false does not mean that the library is empty.
    EXPECT_FALSE(library.Build(nullptr, 256, 2));
    EXPECT_TRUE(log.Contains("floor"));
    // The size of the second registration shows that it replaced the first under the same name.
    EXPECT_EQ(library.Find("food")->pixelSize, glm::ivec2(12, 12));
    EXPECT_EQ(library.Find("floor"), nullptr);
    EXPECT_NE(library.Find(SpriteLibrary::kWhiteName), nullptr);
}

TEST(SpriteLibrary, UnreadablePngLogsAndRegistersNothing) {
    SpriteLibrary library;
    LogCapture log;
    // The failure shows at registration, before any Build, and leaves no entry under the name.
    EXPECT_FALSE(library.RegisterPng("ghost", "/nonexistent/ghost.png", 32.0f));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_FALSE(library.IsRegistered("ghost"));
}

}  // namespace
}  // namespace Zelmora::Engine
