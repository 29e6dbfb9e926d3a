/*
 * Paints small shapes into in-memory images and reads single pixels back to check coverage,
 * blending, gradients, glow and clipping. A Painter is bound to its Image when built and its
 * results are read from that image directly, with no finishing step between. The plain shapes
 * share one parameterised body; the other tests set up their own scenes. Expected values rest on
 * pixel (x, y) having its centre at (x + 0.5, y + 0.5).
 */
#include "engine/render/Painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Zelmora::Engine {
namespace {

int Alpha(const Image& image, int x, int y) { return image.GetPixel(x, y).a; }

// Each shape is drawn onto a 64 x 64 transparent image; then one pixel deep inside, one far
// outside and one on the edge are read. The edge pixel proves the antialiasing: partly covered.
struct ShapeCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table must capture nothing.
    void (*draw)(Painter&);
    glm::ivec2 inside;
    glm::ivec2 outside;
    glm::ivec2 edge;
};

class PainterShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(PainterShapes, CoverInsideNotOutsideAndBlendTheEdge) {
    Image image(64, 64);
    Painter painter(image);
    GetParam().draw(painter);
    EXPECT_EQ(Alpha(image, GetParam().inside.x, GetParam().inside.y), 255);
    EXPECT_EQ(Alpha(image, GetParam().outside.x, GetParam().outside.y), 0);
    const int edge = Alpha(image, GetParam().edge.x, GetParam().edge.y);
    // An edge through the pixel's centre covers about half of it, near 128. The wide range leaves
    // room for different ways of estimating coverage but still rejects a hard edge of 0 or 255.
    EXPECT_GT(edge, 20);
    EXPECT_LT(edge, 235);
}

// Edge pixels are picked by their centres. The ellipse's (32, 21) lies 10.5 above the middle, its
// vertical radius. The rounded rect's corner arc is centred on (20, 20), so (11, 11) is 8.5 *
// 1.414 = 12.02 away, close to the radius 12. The ring spans radii 16.5 to 23.5, and pixel 55 lies
// 23.5 out.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PainterShapes,
    ::testing::Values(
        // Radius 20.5 about the image centre: pixel 52's centre lies exactly on the edge.
        ShapeCase{"circle", [](Painter& p) { p.FillCircle({32, 32}, 20.5f, Color::White()); }, {32, 32}, {60, 32}, {52, 32}},
        ShapeCase{"ellipse", [](Painter& p) { p.FillEllipse({32, 32}, {28.5f, 10.5f}, Color::White()); }, {55, 32}, {32, 50}, {32, 21}},
        ShapeCase{"rounded rect",
                  [](Painter& p) { p.FillRoundedRect({8, 8}, {56, 56}, 12, Color::White()); },
                  {10, 32}, {9, 9}, {11, 11}},
        ShapeCase{"triangle",
                  [](Painter& p) {
                      // At y = 32.5 the left side is at x = 4 + 27.5 / 2 = 17.75, which cuts
                      // through pixel 17.
                      const glm::vec2 pts[] = {{4, 60}, {60, 60}, {32, 4}};
                      p.FillPolygon(pts, Color::White());
                  },
                  {32, 50}, {5, 5}, {17, 32}},
        ShapeCase{"ring", [](Painter& p) { p.StrokeCircle({32, 32}, 20, 7, Color::White()); }, {52, 32}, {32, 32}, {55, 32}},
        ShapeCase{"stroke",
                  [](Painter& p) {
                      // A width of 10 about y = 32.5 ends at 37.5, the centre of row 37.
                      const glm::vec2 pts[] = {{8, 32.5f}, {56, 32.5f}};
                      p.StrokePolyline(pts, 10, false, Color::White());
                  },
                  {32, 32}, {32, 10}, {32, 37}}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "rounded
        // rect" becomes "rounded_rect".
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(Painter, PolygonFillsByEvenOdd) {
    // A frame: an outer square with the inner square traced inside it in the same outline.
    Image image(64, 64);
    Painter painter(image);
    // The link from (4, 4) to (20, 20) is walked out and back, so it cancels. A ray to the right
    // from (10, 32) crosses three sides, odd and filled; from (32, 32) it crosses two, even and
    // empty.
    const std::vector<glm::vec2> outline = {{4, 4}, {60, 4}, {60, 60}, {4, 60}, {4, 4},
                                            {20, 20}, {20, 44}, {44, 44}, {44, 20}, {20, 20}};
    painter.FillPolygon(outline, Color::White());
    EXPECT_EQ(Alpha(image, 10, 32), 255);
    EXPECT_EQ(Alpha(image, 32, 32), 0);
}

TEST(Painter, SourceOverBlendsStraightAlpha) {
    Image image(4, 4, Color(0, 0, 1, 1));
    Painter painter(image);
    // Half red over opaque blue gives 127.5 in both channels, hence the tolerance of 1, and alpha
    // 0.5 + 1 * 0.5 = 1.
    painter.FillRect({0, 0}, {4, 4}, Color(1, 0, 0, 0.5f));
    const SDL_Color c = image.GetPixel(1, 1);
    EXPECT_NEAR(c.r, 128, 1);
    EXPECT_EQ(c.g, 0);
    EXPECT_NEAR(c.b, 127, 1);
    EXPECT_EQ(c.a, 255);

    // Over transparent, a half-covered pixel keeps the paint's own colour: no dark fringe.
    Image clear(8, 8);
    Painter(clear).FillCircle({4, 4}, 3.5f, Color(1, 0.5f, 0, 1));
    const SDL_Color edge = clear.GetPixel(7, 4);
    ASSERT_GT(edge.a, 0);
    ASSERT_LT(edge.a, 255);
    EXPECT_EQ(edge.r, 255);
    EXPECT_NEAR(edge.g, 128, 1);
}

TEST(Painter, GradientsRunThroughTheirStops) {
    Image image(101, 101);
    Painter painter(image);
    // The ends sit on the centres of columns 0 and 100, so column 50 is exactly at the middle stop
    // and column 25 halfway between red and green, 127.5 each.
    painter.FillRect({0, 0}, {101, 101},
                     Paint::Linear({0.5f, 0}, {100.5f, 0}, {{0.0f, Color(1, 0, 0)}, {0.5f, Color(0, 1, 0)}, {1.0f, Color(0, 0, 1)}}));
    EXPECT_EQ(image.GetPixel(0, 50).r, 255);
    EXPECT_EQ(image.GetPixel(50, 50).g, 255);
    EXPECT_EQ(image.GetPixel(100, 50).b, 255);
    EXPECT_NEAR(image.GetPixel(25, 50).r, 128, 2);
    EXPECT_NEAR(image.GetPixel(25, 50).g, 128, 2);

    Image radial(64, 64);
    // The disc is wider than the gradient's radius 30, so pixel 61 is fully painted; at 29.5 / 30
    // of the way it is about 4, almost black.
    Painter(radial).FillCircle({32, 32}, 32, Paint::Radial({32, 32}, 30, {{0.0f, Color::White()}, {1.0f, Color::Black()}}));
    EXPECT_GT(radial.GetPixel(32, 32).r, 245);
    EXPECT_LT(radial.GetPixel(61, 32).r, 10);
    EXPECT_GT(radial.GetPixel(40, 32).r, radial.GetPixel(50, 32).r);
}

TEST(Painter, GlowFadesOutwardsToNothing) {
    Image image(64, 64);
    Painter(image).Glow({32, 32}, 4, 28, Color(1, 1, 0, 1));
    EXPECT_EQ(Alpha(image, 32, 32), 255);
    EXPECT_GT(Alpha(image, 40, 32), Alpha(image, 48, 32));
    EXPECT_GT(Alpha(image, 48, 32), 0);
    EXPECT_EQ(Alpha(image, 62, 32), 0);
}

TEST(Painter, ShapesReachingPastTheImageAreClipped) {
    Image image(16, 16);
    Painter painter(image);
    // The farthest pixel centre is about 163 from the circle's centre, well within 400, so the
    // whole image is covered. The next circle misses the image entirely.
    painter.FillCircle({-100, -100}, 400, Color::White());
    painter.FillCircle({1000, 1000}, 3, Color::Black());
    EXPECT_EQ(Alpha(image, 0, 0), 255);
    EXPECT_EQ(Alpha(image, 15, 15), 255);
}

}  // namespace
}  // namespace Zelmora::Engine
