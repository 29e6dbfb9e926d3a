/*
 * Draws each food skin's pictures and enters them in the sprite library. Register wraps each
 * picture in a closure that holds its own copy of the art, so painting needs no config later, and
 * it records the name of every sprite it adds. A closure calls PaintFood, which lays a glow and
 * then has PaintShape pick the drawing function for the shape. The shape functions share one
 * convention: a centre, a radius r in pixels, offsets as fractions of r and y pointing down, so
 * one drawing serves every resolution. Several of them build on Blob for the rimmed body and add
 * facets, gleams or grains on top.
 */
#include "game/Scripts/Art/FoodPainter.h"

#include "engine/core/Log.h"
#include "game/Scripts/Art/ArtKit.h"
#include "game/Scripts/Art/ArtNames.h"

#include <algorithm>
#include <cmath>

namespace Zelmora::Game {

using Engine::Color;
using Engine::Paint;
using Engine::Painter;
using Engine::SpriteLibrary;

namespace {

// Halving, rounding up and doubling gives an even side that is never too small: 1.5 units at 25
// pixels per unit is 37.5, halved 18.75, rounded up 19, so 38 pixels. With an even side the centre
// falls between two pixels, and symmetric shapes stay symmetric.
int Pixels(float units, float pixelsPerUnit) { return static_cast<int>(std::ceil(units * pixelsPerUnit / 2.0f)) * 2; }

glm::vec2 Scaled(glm::vec2 c, float r, glm::vec2 v) { return c + v * r; }

// A filled outline with rounded corners and a darker rim: the rim is a wide stroke of the
// outline under the fill, the rounding a narrower stroke in the fill's own paint.
void Blob(Painter& p, const std::vector<glm::vec2>& points, const Paint& fill, Color rim, float round, float rimWidth) {
    // Half of each stroke's width falls outside the points, so the shape grows beyond its outline
    // by round / 2 + rimWidth, and rimWidth of that stays visible as rim. With round 0.2r and
    // rimWidth 0.07r the dark stroke reaches 0.17r out and the fill 0.1r. The order matters: the
    // dark pair has to lie under the fill pair.
    p.StrokePolyline(points, round + rimWidth * 2.0f, true, rim);
    p.FillPolygon(points, rim);
    p.StrokePolyline(points, round, true, fill);
    p.FillPolygon(points, fill);
}

// The gradient spans the full height 2r and reaches the plain colour at 0.55, which is 0.1r below
// the centre, so the lit part is slightly larger than the shaded one.
Paint TopLit(glm::vec2 c, float r, Color color) {
    return Paint::Linear(c - glm::vec2(0, r), c + glm::vec2(0, r),
                         {{0.0f, ArtKit::Lighten(color, 0.3f)}, {0.55f, color}, {1.0f, ArtKit::Darken(color, 0.22f)}});
}

// A glossy pearl: a dark rim, a body lit from the top left and deepening towards the rim, a ring
// of light caught inside its lower edge, a bold gleam and a sparkle. The orb is painted in light
// colours that its food object multiplies by a tint, so the gleam can be no brighter than the
// tint itself: the body is kept well below it, or the orb reads as a flat dot a dozen pixels
// across in the arena.
void Orb(Painter& p, const FoodSpriteArt& a, glm::vec2 c, float r) {
    p.FillCircle(c, r, ArtKit::Darken(a.color, 0.65f));
    const float body = r * 0.86f;
    // The gradient's centre sits about 0.32r up and left of the orb's, and it ends 1.075r away.
    // The body's far edge at the lower right is 1.18r away, so the deepest shade is reached just
    // inside it.
    p.FillCircle(c, body, Paint::Radial(c + glm::vec2(-0.2f, -0.25f) * r, body * 1.25f,
                                        {{0.0f, ArtKit::Darken(a.color, 0.08f)},
                                         {0.55f, ArtKit::Darken(a.color, 0.22f)},
                                         {1.0f, ArtKit::Darken(a.color, 0.45f)}}));
    const auto rimLight = ArtKit::Arc(c, glm::vec2(body * 0.8f), 30.0f, 150.0f, 24);
    p.StrokePolyline(rimLight, r * 0.12f, false, ArtKit::Darken(a.color, 0.1f).WithAlpha(0.8f));
    p.FillEllipse(c + glm::vec2(-0.28f, -0.4f) * r, glm::vec2(0.32f, 0.19f) * r, a.shineColor);
    p.FillCircle(c + glm::vec2(0.14f, -0.56f) * r, r * 0.09f, a.shineColor);
    p.FillPolygon(ArtKit::Star(c + glm::vec2(0.42f, -0.28f) * r, r * 0.22f, r * 0.05f, 4), a.shineColor.WithAlpha(0.9f));
}

void StarShape(Painter& p, const FoodSpriteArt& a, glm::vec2 c, float r) {
    const auto star = ArtKit::Star(c + glm::vec2(0, 0.06f) * r, r * 0.9f, r * 0.42f, 5);
    Blob(p, star, TopLit(c, r, a.color), ArtKit::Darken(a.color, 0.4f), r * 0.2f, r * 0.07f);
    ArtKit::Shine(p, c + glm::vec2(-0.16f, -0.24f) * r, glm::vec2(0.18f, 0.12f) * r, 0.8f, a.shineColor);
}

void HeartShape(Painter& p, const FoodSpriteArt& a, glm::vec2 c, float r) {
    const auto heart = ArtKit::Heart(c + glm::vec2(0, 0.04f) * r, r * 0.92f);
    Blob(p, heart, ArtKit::Dome(c, r, a.color, 0.35f, 0.25f), ArtKit::Darken(a.color, 0.4f), r * 0.05f, r * 0.07f);
    ArtKit::Shine(p, c + glm::vec2(-0.42f, -0.38f) * r, glm::vec2(0.2f, 0.13f) * r, 0.85f, a.shineColor);
}

void DiamondShape(Painter& p, const FoodSpriteArt& a, glm::vec2 c, float r) {
    // The facets meet at mid, 0.1r above the true centre, which makes the lower pair taller than
    // the upper pair.
    const glm::vec2 top = Scaled(c, r, {0, -1}), right = Scaled(c, r, {0.72f, 0}), bottom = Scaled(c, r, {0, 1}),
                    left = Scaled(c, r, {-0.72f, 0}), mid = Scaled(c, r, {0, -0.1f});
    const std::vector<glm::vec2> outline = {top, right, bottom, left};
    Blob(p, outline, a.color, ArtKit::Darken(a.color, 0.45f), r * 0.06f, r * 0.06f);
    // Facets and shades pair up by index: upper left, upper right, lower left, lower right, from
    // lightest to darkest. A positive shade lightens and a negative one darkens by its size. The
    // facets cover the outline but not Blob's rounding stroke, which stays visible around them in
    // the plain colour.
    const std::vector<glm::vec2> facets[] = {{top, mid, left}, {top, right, mid}, {left, mid, bottom}, {mid, right, bottom}};
    const float shades[] = {0.35f, 0.12f, -0.08f, -0.25f};
    for (int i = 0; i < 4; ++i)
        p.FillPolygon(facets[i], shades[i] > 0 ? ArtKit::Lighten(a.color, shades[i]) : ArtKit::Darken(a.color, -shades[i]));
    const auto sparkle = ArtKit::Star(Scaled(c, r, {-0.24f, -0.42f}), r * 0.24f, r * 0.06f, 4);
    p.FillPolygon(sparkle, a.shineColor.WithAlpha(0.95f));
}

void DonutShape(Painter& p, const FoodSpriteArt& a, glm::vec2 c, float r) {
    const Color rim = ArtKit::Darken(a.color, 0.4f);
    // The dark ring runs from 0.3r to 1.02r and the dough over it from 0.36r to 0.96r, which
    // leaves a rim of 0.06r along both the outer edge and the hole.
    p.StrokeCircle(c, r * 0.66f, r * 0.72f, rim);
    p.StrokeCircle(c, r * 0.66f, r * 0.6f, ArtKit::Dome(c, r, a.color, 0.3f, 0.3f));
    // The icing: a wavy ring in the shine colour over the dough, with a hole cut in it.
    std::vector<glm::vec2> icing;
    for (int i = 0; i < 72; ++i) {
        const float t = 6.2831853f * i / 72.0f;
        // The icing's edge swings between 0.79r and 0.89r, inside the dough's 0.96r. The wave
        // count must be a whole number, here 7, or the outline would jump where the last point
        // meets the first.
        const float rr = r * (0.84f + 0.05f * std::sin(t * 7.0f));
        icing.push_back(c + glm::vec2(std::cos(t), std::sin(t)) * rr);
    }
    // The first function draws the mask, the second the paint that shows through it. The hole is
    // drawn on an image of its own, the same size as the mask, and then taken out of the mask's
    // alpha. Its radius of 0.44r is wider than the dough's hole, so a band of dough shows inside
    // the icing.
    ArtKit::Clipped(
        p,
        [&](Painter& m) {
            m.FillPolygon(icing, Color::White());
            Engine::Image hole(m.width(), m.height());
            Painter h(hole);
            h.FillCircle(c, r * 0.44f, Color::White());
            for (int y = 0; y < hole.height(); ++y)
                for (int x = 0; x < hole.width(); ++x) {
                    uint8_t& alpha = m.target().Row(y)[x * 4 + 3];
                    // Multiplying by the hole's inverse keeps its edge smooth: a mask alpha of 255
                    // becomes 0 under a full 255, 127 under an edge pixel of 128, and stays 255
                    // outside. The product is computed as int, so it can't overflow the byte.
                    alpha = static_cast<uint8_t>(alpha * (255 - hole.Row(y)[x * 4 + 3]) / 255);
                }
        },
        [&](Painter& q) { q.FillCircle(c, r, ArtKit::Dome(c, r, a.shineColor, 0.4f, 0.15f)); });
    const Color sprinkles[] = {Color::White(), Color::Hex(0xFFE066), Color::Hex(0x7FDBFF), Color::Hex(0xB388FF)};
    for (int i = 0; i < 9; ++i) {
        const float t = 6.2831853f * (i + 0.3f) / 9.0f;
        // Alternating radii stagger the sprinkles in two rows, and the 2.7 factor below turns each
        // one to a different angle.
        const glm::vec2 at = c + glm::vec2(std::cos(t), std::sin(t)) * r * (i % 2 ? 0.58f : 0.72f);
        const glm::vec2 d = glm::vec2(std::cos(t * 2.7f), std::sin(t * 2.7f)) * r * 0.07f;
        const glm::vec2 bit[] = {at - d, at + d};
        p.StrokePolyline(bit, r * 0.07f, false, sprinkles[i % 4]);
    }
    ArtKit::Shine(p, c + glm::vec2(-0.45f, -0.5f) * r, glm::vec2(0.2f, 0.1f) * r, 0.7f);
}

void BerryShape(Painter& p, const FoodSpriteArt& a, glm::vec2 c, float r) {
    const Color rim = ArtKit::Darken(a.color, 0.45f);
    // One drupelet in the middle and seven around it, all moved down by 0.12r to leave room for
    // the leaves. The lowest possible reach is 0.12 + 0.5 + 0.3 + 0.07 = 0.99r, rim included.
    std::vector<glm::vec2> drupes = {{0, 0.12f}};
    for (int i = 0; i < 7; ++i) {
        const float t = 6.2831853f * i / 7.0f + 0.4f;
        drupes.push_back(glm::vec2(std::cos(t) * 0.5f, std::sin(t) * 0.5f + 0.12f));
    }
    const float dr = 0.3f * r;
    // All rims go down before any body. Drawn together with its body, a rim would cut a dark line
    // across the drupelets already painted; this way it shows only around the cluster and in its
    // gaps.
    for (glm::vec2 d : drupes) p.FillCircle(Scaled(c, r, d), dr + r * 0.07f, rim);
    // Back to front: the lower drupelets first, so the top ones overlap them.
    std::sort(drupes.begin(), drupes.end(), [](glm::vec2 x, glm::vec2 y) { return x.y > y.y; });
    for (glm::vec2 d : drupes) {
        const glm::vec2 at = Scaled(c, r, d);
        p.FillCircle(at, dr, ArtKit::Dome(at, dr, a.color, 0.35f, 0.35f));
        p.FillCircle(at + glm::vec2(-0.3f, -0.35f) * dr, dr * 0.22f, a.shineColor.WithAlpha(0.85f));
    }
    const Color leaf = Color::Hex(0x43A047), leafDark = Color::Hex(0x1B5E20);
    // The side's sign mirrors the x offsets, so both leaves come from one set of points.
    for (int side : {-1, 1}) {
        const std::vector<glm::vec2> blade = {Scaled(c, r, {0, -0.52f}), Scaled(c, r, {0.3f * side, -0.86f}),
                                              Scaled(c, r, {0.62f * side, -0.72f}), Scaled(c, r, {0.3f * side, -0.56f})};
        Blob(p, blade, leaf, leafDark, r * 0.06f, r * 0.05f);
    }
    const glm::vec2 stem[] = {Scaled(c, r, {0, -0.55f}), Scaled(c, r, {0.06f, -0.95f})};
    p.StrokePolyline(stem, r * 0.14f, false, leafDark);
    p.StrokePolyline(stem, r * 0.07f, false, leaf);
}

void CubeShape(Painter& p, const FoodSpriteArt& a, glm::vec2 c, float r) {
    // 0.866 is the cosine of 30 degrees, which puts all six hull corners at distance s from c: for
    // r = 100, s is 95 and upRight is (82.3, -47.5), again 95 away. That is a cube seen corner-on,
    // with its nearest corner at c, where the three faces meet.
    const float s = r * 0.95f, h = s * 0.866f;
    const glm::vec2 top = c + glm::vec2(0, -s), upRight = c + glm::vec2(h, -s * 0.5f), downRight = c + glm::vec2(h, s * 0.5f),
                    bottom = c + glm::vec2(0, s), downLeft = c + glm::vec2(-h, s * 0.5f), upLeft = c + glm::vec2(-h, -s * 0.5f);
    const std::vector<glm::vec2> hull = {top, upRight, downRight, bottom, downLeft, upLeft};
    const Color rim = ArtKit::Darken(a.color, 0.38f);
    Blob(p, hull, a.color, rim, r * 0.12f, r * 0.06f);
    const std::vector<glm::vec2> faceTop = {top, upRight, c, upLeft};
    const std::vector<glm::vec2> faceLeft = {upLeft, c, bottom, downLeft};
    const std::vector<glm::vec2> faceRight = {c, upRight, downRight, bottom};
    p.FillPolygon(faceTop, ArtKit::Lighten(a.color, 0.2f));
    // Both side faces are mixed halfway to the shine colour and differ only in how far they are
    // darkened, so the light seems to come from the left.
    p.FillPolygon(faceLeft, ArtKit::Darken(ArtKit::Mix(a.color, a.shineColor, 0.5f), 0.06f));
    p.FillPolygon(faceRight, ArtKit::Darken(ArtKit::Mix(a.color, a.shineColor, 0.5f), 0.2f));
    const glm::vec2 edges[] = {upLeft, c, upRight};
    p.StrokePolyline(edges, r * 0.04f, false, ArtKit::Lighten(a.color, 0.5f).WithAlpha(0.8f));
    const glm::vec2 spine[] = {c, bottom};
    p.StrokePolyline(spine, r * 0.04f, false, ArtKit::Darken(a.color, 0.1f).WithAlpha(0.6f));
    // Sugar grains catch the light.
    for (int i = 0; i < 10; ++i) {
        // The sines scatter the grains without a random source, so the picture is the same each
        // time it is painted. They stay within 0.6h sideways and from 0.5h above to 0.7h below the
        // centre.
        const glm::vec2 at = c + glm::vec2(std::sin(i * 2.4f) * 0.6f, std::cos(i * 1.7f) * 0.6f + 0.1f) * h;
        p.FillCircle(at, r * 0.035f, (i % 2 ? Color::White() : rim).WithAlpha(0.5f));
    }
}

void HexagonShape(Painter& p, const FoodSpriteArt& a, glm::vec2 c, float r) {
    const auto hex = ArtKit::RegularPolygon(c, r * 0.92f, 6, 30.0f);
    Blob(p, hex, TopLit(c, r, a.color), ArtKit::Darken(a.color, 0.45f), r * 0.12f, r * 0.06f);
    const auto cell = ArtKit::RegularPolygon(c, r * 0.58f, 6, 30.0f);
    // The fill that follows covers the inner half of this stroke, so a groove of 0.05r remains
    // around the cell.
    p.StrokePolyline(cell, r * 0.1f, true, ArtKit::Darken(a.color, 0.25f));
    // Dark at the top and light at the bottom, the reverse of the body's TopLit gradient, which
    // makes the cell look sunken.
    p.FillPolygon(cell, Paint::Linear(c - glm::vec2(0, r * 0.6f), c + glm::vec2(0, r * 0.6f),
                                      {{0.0f, ArtKit::Darken(a.color, 0.18f)}, {1.0f, ArtKit::Lighten(a.color, 0.1f)}}));
    ArtKit::Shine(p, c + glm::vec2(-0.18f, -0.2f) * r, glm::vec2(0.22f, 0.12f) * r, 0.85f, a.shineColor);
}

}  // namespace

// There is no default case, so an unknown shape value paints nothing. Register tests for such
// values beforehand and gives them a placeholder.
void FoodPainter::PaintShape(Painter& p, const FoodSpriteArt& art, glm::vec2 c, float r) {
    switch (art.shape) {
    case FoodShape::Orb: Orb(p, art, c, r); break;
    case FoodShape::Star: StarShape(p, art, c, r); break;
    case FoodShape::Heart: HeartShape(p, art, c, r); break;
    case FoodShape::Diamond: DiamondShape(p, art, c, r); break;
    case FoodShape::Donut: DonutShape(p, art, c, r); break;
    case FoodShape::Berry: BerryShape(p, art, c, r); break;
    case FoodShape::Cube: CubeShape(p, art, c, r); break;
    case FoodShape::Hexagon: HexagonShape(p, art, c, r); break;
    }
}

// Here r is the radius of the body, not of the picture: the glow reaches 1.55r, or 1.6r for a
// ghost, so the image needs that much room around its centre or the glow is cut off.
void FoodPainter::PaintFood(Painter& p, const FoodSpriteArt& art, float r, bool ghost) {
    const glm::vec2 c = p.Center();
    const Color glow = ArtKit::Saturate(art.color, 0.4f);
    if (!ghost) {
        p.Glow(c, r * 0.7f, r * 1.55f, glow.WithAlpha(0.4f));
        PaintShape(p, art, c, r);
        return;
    }
    // Ghost food: what is left of a worm, so it reads as light rather than matter.
    FoodSpriteArt light = art;
    light.color = ArtKit::Lighten(art.color, 0.4f);
    light.shineColor = ArtKit::Lighten(art.shineColor, 0.5f);
    p.Glow(c, r * 0.8f, r * 1.6f, ArtKit::Lighten(glow, 0.2f).WithAlpha(0.7f));
    PaintShape(p, light, c, r);
    // This glow goes over the shape, not under it, and washes out its middle.
    p.Glow(c, 0.0f, r * 0.7f, Color::White().WithAlpha(0.28f));
    // This acts on the whole image, glows included, so it must come last and the painter should
    // hold nothing but this food.
    ArtKit::ScaleAlpha(p.target(), 0.8f);
}

void FoodPainter::PaintGlow(Painter& p, Color color) {
    const glm::vec2 c = p.Center();
    // Half the shorter side, so the glow ends at the image's edge and isn't cut off.
    const float r = std::min(p.width(), p.height()) * 0.5f;
    p.Glow(c, r * 0.15f, r, ArtKit::Saturate(color, 0.4f).WithAlpha(0.6f));
}

void FoodPainter::Register(SpriteLibrary& library, const FoodConfig& food, std::vector<std::string>& names) {
    const std::string& id = food.pseudoID;
    // True means the placeholder is to be painted. It may log, so it is called once per picture
    // here and its answer is stored in the closure, not asked for again at each painting.
    auto broken = [&](const FoodSpriteArt& art, std::string_view which) {
        // Left out of the catalogue: the loader has said so already.
        if (art.missing) return true;
        if (!ToString(art.shape).empty()) return false;
        Engine::Log::Warning("Food {} {} has an unknown shape ({}); it is painted as a placeholder", id, which,
                             static_cast<int>(art.shape));
        return true;
    };
    auto add = [&](std::string name, float units, float ppu, SpriteLibrary::DrawFunction draw) {
        const int side = Pixels(units, ppu);
        // The name is copied here and moved only on the next line; the other way round, the
        // library would get a moved-from string.
        library.Register({name, {side, side}, ppu, glm::vec2(0.5f), std::move(draw)});
        names.push_back(std::move(name));
    };

    for (size_t j = 0; j < food.foodSprites.size(); ++j) {
        const FoodSpriteArt art = food.foodSprites[j];
        const bool isBroken = broken(art, fmt::format("picture {}", j));
        const int index = static_cast<int>(j);
        // Makes the draw function for one size. Callers pass half their pixels per unit as the
        // radius, so the body is one world unit across at every resolution: at 40 pixels per unit
        // the radius is 20 and the body 40 pixels wide.
        auto painted = [art, isBroken](float radius, bool ghost) {
            return [art, isBroken, radius, ghost](Painter& p) {
                if (isBroken) ArtKit::Broken(p);
                else PaintFood(p, art, radius, ghost);
            };
        };
        add(ArtNames::Food(id, index), kSpriteUnits, kPixelsPerUnit, painted(kPixelsPerUnit * 0.5f, false));
        add(ArtNames::Food(id, index, ArtDetail::Screen), kSpriteUnits, kScreenPixelsPerUnit,
            painted(kScreenPixelsPerUnit * 0.5f, false));
        add(ArtNames::GhostFood(id, index), kSpriteUnits, kGhostPixelsPerUnit, painted(kGhostPixelsPerUnit * 0.5f, true));
        add(ArtNames::FoodGlow(id, index), kGlowUnits, kGlowPixelsPerUnit,
            [color = art.color](Painter& p) { PaintGlow(p, color); });
    }

    const FoodSpriteArt preview = food.previewSprite;
    const bool previewBroken = broken(preview, "preview");
    // Nothing tints a preview, so a skin whose colours come from tints shows them side by side.
    std::vector<Color> trio;
    // Only a nearly white preview counts as coloured by tints. The trio takes the first three
    // colours at most; with no colours it stays empty and the preview is painted as a single food.
    if (food.multiColor && ArtKit::Luma(preview.color) > 0.85f)
        for (size_t i = 0; i < food.availableColors.size() && trio.size() < 3; ++i) trio.push_back(food.availableColors[i]);
    const float radius = kScreenPixelsPerUnit * 0.5f;
    add(ArtNames::FoodPreview(id), kSpriteUnits, kScreenPixelsPerUnit, [preview, previewBroken, trio, radius](Painter& p) {
        if (previewBroken) return ArtKit::Broken(p);
        if (trio.empty()) return PaintFood(p, preview, radius, false);
        const glm::vec2 c = p.Center();
        // Two foods below and one above, painted in that order, so the upper one overlaps the
        // others. Their centres are at most 0.9 of the radius apart while each is 1.1 across, and
        // with fewer colours the later spots stay empty.
        const glm::vec2 spots[] = {{-0.45f, 0.32f}, {0.45f, 0.32f}, {0.0f, -0.4f}};
        for (size_t i = 0; i < trio.size(); ++i) {
            FoodSpriteArt tinted = preview;
            // Multiplying channel by channel imitates the tint: a channel of 0.9 under a tint of
            // 0.5 gives 0.45. The shine is then derived from the result, so each food's gleam
            // takes on its own colour.
            tinted.color = preview.color * trio[i];
            tinted.shineColor = ArtKit::Lighten(tinted.color, 0.7f);
            const glm::vec2 at = c + spots[i] * radius;
            p.Glow(at, radius * 0.3f, radius * 0.85f, ArtKit::Saturate(tinted.color, 0.4f).WithAlpha(0.4f));
            PaintShape(p, tinted, at, radius * 0.55f);
        }
    });
}

}  // namespace Zelmora::Game
