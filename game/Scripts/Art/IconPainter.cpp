/*
 * Draws the game's icons, flags and rarity plates from vector shapes and hands them to a sprite
 * library as drawing callbacks. Register wraps one description in a callback to Paint, which picks
 * the drawing function by kind; RegisterBuiltIns adds pictures with fixed colours that need no
 * description. Most drawings give their points as multiples of a radius r around a centre c, with
 * y growing downwards, so they scale with the image; plates and flags measure from the image's
 * edges. Layers go on back to front, so the order of calls decides what stays visible.
 */
#include "game/Scripts/Art/IconPainter.h"

#include "engine/core/Log.h"
#include "game/Scripts/Art/ArtKit.h"
#include "game/Scripts/Art/ArtNames.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Zelmora::Game {

using Engine::Color;
using Engine::Painter;
using Fill = Engine::Paint;
using Points = std::vector<glm::vec2>;

namespace {

// A description may list fewer colours than its drawing uses; an index past the end gives the
// fallback instead of reading outside the list.
Color Pick(const IconArt& art, size_t i, Color fallback) { return i < art.colors.size() ? art.colors[i] : fallback; }

// A body with a dark rim a fixed width around it, the frame the menu's tile icons share.
void RimmedBox(Painter& p, glm::vec2 min, glm::vec2 max, float rimWidth, float rimRadius, Color rim, float radius,
               const Fill& body) {
    // The rim is a full box under the body, larger by rimWidth on each side, so it must be drawn
    // first. Its corner radius is passed separately because an outer corner needs a larger one:
    // the callers here add 0.04 r, such as 0.16 r around a body of 0.12 r.
    p.FillRoundedRect(min - glm::vec2(rimWidth), max + glm::vec2(rimWidth), rimRadius, rim);
    p.FillRoundedRect(min, max, radius, body);
}

// The icon's first colour, and its second or a darker shade of the first.
struct Pair {
    Color main;
    Color detail;
};
// With no colours given, both results come from the drawing's default. With one, the detail is
// that colour darkened by detailShade, so a single-colour description still gets contrast. A
// second colour is used as it is and detailShade has no effect.
Pair Colors(const IconArt& art, Color main, float detailShade = 0.35f) {
    const Color m = Pick(art, 0, main);
    return {m, Pick(art, 1, ArtKit::Darken(m, detailShade))};
}

// Turns points in icon units into pixels. With c at (64, 64) and r at 50, the point (0.5, -0.5)
// lands on (89, 39), right of the centre and above it.
Points Place(glm::vec2 c, float r, Points points) {
    for (glm::vec2& v : points) v = c + v * r;
    return points;
}

// A shape with a dark rim drawn under it, the way every icon here is outlined.
void Outlined(Painter& p, const Points& shape, const Fill& fill, Color rim, float rimWidth) {
    // The stroke lies half inside the outline and half outside, so it is made twice as wide as the
    // rim: a rim of 4 pixels needs a stroke of 8, and the fill drawn last covers the inner 4.
    p.StrokePolyline(shape, rimWidth * 2.0f, true, rim);
    p.FillPolygon(shape, rim);
    p.FillPolygon(shape, fill);
}

void StrokeOutlined(Painter& p, const Points& line, float width, Color color, Color rim, float rimWidth) {
    p.StrokePolyline(line, width + rimWidth * 2.0f, false, rim);
    p.StrokePolyline(line, width, false, color);
}

// The gradient runs from r above c to r below it, lighter at the top. Parts that pass the same c
// and r share one continuous shading, while a small part passes its own middle and half height to
// get the full range of light and shade.
Fill Vertical(glm::vec2 c, float r, Color color, float light = 0.3f, float shade = 0.2f) {
    return Fill::Linear(c - glm::vec2(0, r), c + glm::vec2(0, r),
                        {{0.0f, ArtKit::Lighten(color, light)}, {1.0f, ArtKit::Darken(color, shade)}});
}

void Coin(Painter& p, const IconArt& a, glm::vec2 c, float r) {
    const auto [face, rim] = Colors(a, Color::Hex(0xFFC107));
    const Color edge = ArtKit::Darken(rim, 0.45f);
    ArtKit::Shadow(p, c, r, glm::vec2(0, 0.1f) * r, 0.3f);
    // Two discs shifted down by 0.08 r and 0.06 r give the coin its thickness. The front disc
    // drawn next hides them except for a crescent along the bottom.
    p.FillCircle(c + glm::vec2(0, 0.08f) * r, r, edge);
    p.FillCircle(c + glm::vec2(0, 0.06f) * r, r * 0.97f, ArtKit::Darken(rim, 0.2f));
    p.FillCircle(c, r, edge);
    p.FillCircle(c, r * 0.93f, ArtKit::Dome(c, r, rim, 0.35f, 0.2f));
    // A dark disc of 0.74 r under the face of 0.7 r leaves a thin groove between the raised border
    // and the face.
    p.FillCircle(c, r * 0.74f, ArtKit::Darken(rim, 0.25f));
    p.FillCircle(c, r * 0.7f, ArtKit::Dome(c, r * 0.7f, face, 0.4f, 0.1f));
    // An embossed star: a light copy below and right of a darker one reads as pressed in.
    p.FillPolygon(ArtKit::Star(c + glm::vec2(1.2f, 1.6f), r * 0.42f, r * 0.19f, 5), ArtKit::Lighten(face, 0.5f));
    // The darker star goes on second, leaving only a sliver of the light copy. That copy is
    // shifted by 1.2 and 1.6 pixels rather than by a share of r, so the sliver does not grow with
    // the icon.
    p.FillPolygon(ArtKit::Star(c, r * 0.42f, r * 0.19f, 5), ArtKit::Darken(face, 0.18f));
    ArtKit::Clipped(
        p, [&](Painter& m) { m.FillCircle(c, r * 0.93f, Color::White()); },
        [&](Painter& q) {
            // A slanting streak of light over the upper left. Its farthest corners lie about 0.92
            // r from the centre, just within the 0.93 r disc of the mask.
            q.FillPolygon(Place(c, r, {{-0.9f, -0.2f}, {-0.2f, -0.9f}, {0.05f, -0.75f}, {-0.75f, 0.05f}}),
                          Color::White().WithAlpha(0.35f));
        });
    ArtKit::Shine(p, c + glm::vec2(-0.45f, -0.5f) * r, glm::vec2(0.18f, 0.1f) * r, 0.8f);
}

void Gem(Painter& p, const IconArt& a, glm::vec2 c, float r) {
    const auto [main, dark] = Colors(a, Color::Hex(0xE040FB));
    const Color rim = ArtKit::Darken(dark, 0.4f);
    // Five corners, clockwise from the top left: a flat top, two shoulders at y -0.18 and the
    // point at the bottom. The facets below reuse these same numbers, so a change to the outline
    // has to be made there too.
    const Points outline = Place(c, r, {{-0.48f, -0.62f}, {0.48f, -0.62f}, {0.92f, -0.18f}, {0.0f, 0.9f}, {-0.92f, -0.18f}});
    ArtKit::Shadow(p, c, r * 0.9f, glm::vec2(0, 0.12f) * r, 0.3f);
    p.StrokePolyline(outline, r * 0.12f, true, rim);
    // A plain fill goes under the facets so that a hairline gap between two neighbours shows the
    // gem's own colour and not the dark rim stroke.
    p.FillPolygon(outline, main);
    // Three facets above the shoulder line, from left to right, then three below it that meet at
    // the bottom point. The two inner corners at x -0.22 and 0.22 are shared by both rows, which
    // makes the pieces fit without overlapping.
    const Points facets[] = {
        Place(c, r, {{-0.92f, -0.18f}, {-0.48f, -0.62f}, {-0.22f, -0.18f}}),
        Place(c, r, {{-0.48f, -0.62f}, {0.48f, -0.62f}, {0.22f, -0.18f}, {-0.22f, -0.18f}}),
        Place(c, r, {{0.48f, -0.62f}, {0.92f, -0.18f}, {0.22f, -0.18f}}),
        Place(c, r, {{-0.92f, -0.18f}, {-0.22f, -0.18f}, {0.0f, 0.9f}}),
        Place(c, r, {{-0.22f, -0.18f}, {0.22f, -0.18f}, {0.0f, 0.9f}}),
        Place(c, r, {{0.22f, -0.18f}, {0.92f, -0.18f}, {0.0f, 0.9f}}),
    };
    // One shade per facet in the same order as the list above, so the two arrays must change
    // together, along with the count of 6 in the loop. The top middle facet is lightest and the
    // lower right one darkest, as if lit from the upper left.
    const Color shades[] = {ArtKit::Lighten(main, 0.25f), ArtKit::Lighten(main, 0.5f), ArtKit::Lighten(main, 0.1f),
                            main, ArtKit::Mix(main, dark, 0.35f), dark};
    for (int i = 0; i < 6; ++i) p.FillPolygon(facets[i], shades[i]);
    // The seam width never falls below one pixel; without that floor it would become thinner than
    // a pixel once r drops under about 33.
    for (const Points& f : facets) p.StrokePolyline(f, std::max(1.0f, r * 0.03f), true, ArtKit::Lighten(main, 0.6f).WithAlpha(0.5f));
    p.FillPolygon(ArtKit::Star(c + glm::vec2(-0.42f, -0.36f) * r, r * 0.3f, r * 0.07f, 4), Color::White());
}

void Key(Painter& p, const IconArt& a, glm::vec2 c, float r) {
    const auto [metal, detail] = Colors(a, Color::Hex(0xFFD54F));
    const Color rim = ArtKit::Darken(metal, 0.55f);
    // The key is laid out along its own axis and then turned by -0.7 radians, about 40 degrees. As
    // y grows downwards, the negative angle lifts the far end of the shaft towards the upper
    // right.
    const float angle = -0.7f;
    const glm::vec2 along(std::cos(angle), std::sin(angle)), across(-along.y, along.x);
    // Maps key coordinates to pixels, x along the shaft and y across it. Here along is about
    // (0.76, -0.64), so at(0.9, 0) lies 0.69 r right of the centre and 0.58 r above it. Positive y
    // leads to the lower right, the side the teeth are on.
    auto at = [&](float x, float y) { return c + (along * x + across * y) * r; };
    const float w = 0.2f * r, outline = 0.07f * r;
    const glm::vec2 bow = at(-0.5f, 0.0f);
    // The shaft starts at x -0.2, which is where the bow's ring passes: its centre is at -0.5 and
    // its radius is 0.3. The two strokes therefore join without a gap.
    const Points shaft = {at(-0.2f, 0), at(0.9f, 0)};
    const Points teeth[] = {{at(0.55f, 0), at(0.55f, 0.3f)}, {at(0.8f, 0), at(0.8f, 0.24f)}};
    ArtKit::Shadow(p, c, r * 0.8f, glm::vec2(0, 0.1f) * r, 0.25f);
    // The rims of bow, shaft and teeth are all drawn before any metal. Finishing one part at a
    // time would leave dark lines across the joints.
    p.StrokeCircle(bow, 0.3f * r, w + outline * 2.0f, rim);
    // Given the rim colour twice, StrokeOutlined only lays down a dark line of the full outlined
    // width; the metal follows below.
    StrokeOutlined(p, shaft, w, rim, rim, outline);
    for (const Points& t : teeth) StrokeOutlined(p, t, w, rim, rim, outline);
    p.StrokeCircle(bow, 0.3f * r, w, Vertical(c, r, metal));
    p.StrokePolyline(shaft, w, false, Vertical(c, r, metal));
    for (const Points& t : teeth) p.StrokePolyline(t, w, false, Vertical(c, r, metal));
    // The dark ring's inner edge is at 0.13 r (0.3 minus half of 0.34), so this disc of 0.12 r
    // fills the hole almost completely.
    p.FillCircle(bow, 0.12f * r, ArtKit::Mix(detail, rim, 0.2f));
    const Points glint = {at(-0.05f, -0.05f), at(0.7f, -0.05f)};
    p.StrokePolyline(glint, w * 0.25f, false, ArtKit::Lighten(metal, 0.7f).WithAlpha(0.9f));
}

void Magnet(Painter& p, const IconArt& a, glm::vec2 c, float r) {
    // A shade of 0 means that a description with one colour uses the body's colour for the tips
    // too; only the extra lightening below then sets them apart.
    const auto [body, tips] = Colors(a, Color::Hex(0xE53935), 0.0f);
    const Color rim = ArtKit::Darken(body, 0.55f);
    const float w = 0.36f * r, outline = 0.07f * r;
    // Angles run clockwise on the screen, so 180 to 360 goes from the left over the top to the
    // right. Putting the left foot before the arc and the right foot after it makes one unbroken
    // line; with the feet exchanged, it would cross itself.
    Points u = ArtKit::Arc(c + glm::vec2(0, -0.08f) * r, glm::vec2(0.5f * r), 180.0f, 360.0f, 24);
    u.insert(u.begin(), c + glm::vec2(-0.5f, 0.62f) * r);
    u.push_back(c + glm::vec2(0.5f, 0.62f) * r);
    ArtKit::Shadow(p, c, r * 0.85f, glm::vec2(0, 0.1f) * r, 0.25f);
    // StrokeOutlined takes a single colour, so the gradient is sampled at the centre for this
    // pass. The next stroke covers that colour with the real gradient and leaves just the rim
    // showing.
    StrokeOutlined(p, u, w, Vertical(c, r, body, 0.35f, 0.15f).At(c), rim, outline);
    p.StrokePolyline(u, w, false, Vertical(c, r, body, 0.35f, 0.15f));
    for (int side : {-1, 1}) {
        const Points leg = {c + glm::vec2(0.5f * side, 0.34f) * r, c + glm::vec2(0.5f * side, 0.62f) * r};
        p.StrokePolyline(leg, w, false, Vertical(c + glm::vec2(0, 0.48f) * r, 0.2f * r, ArtKit::Lighten(tips, 0.2f)));
        // The 0.18 on each side is half of the 0.36 r bar, so the band reaches exactly across the
        // leg. It sits at y 0.3, just above the start of the tip at 0.34.
        const Points band = {c + glm::vec2(0.5f * side - 0.18f, 0.3f) * r, c + glm::vec2(0.5f * side + 0.18f, 0.3f) * r};
        p.StrokePolyline(band, std::max(1.5f, 0.04f * r), false, rim);
    }
    p.StrokePolyline(ArtKit::Arc(c + glm::vec2(0, -0.08f) * r, glm::vec2(0.5f * r), 200.0f, 250.0f, 8), w * 0.22f, false,
                     Color::White().WithAlpha(0.6f));
}

void Zoom(Painter& p, const IconArt& a, glm::vec2 c, float r) {
    const auto [frame, lens] = Colors(a, Color::Hex(0x29B6F6));
    const Color rim = ArtKit::Darken(frame, 0.55f);
    // The lens is moved up and to the left to leave room for the handle at the lower right.
    const glm::vec2 lc = c + glm::vec2(-0.14f, -0.14f) * r;
    const float lr = 0.52f * r;
    // 0.7071 is the sine and cosine of 45 degrees, so the handle leaves the lens along the
    // diagonal. It starts 0.546 r from the lens centre, inside the 0.72 r disc of the frame; the
    // frame is drawn afterwards and hides that end.
    const Points handle = {lc + glm::vec2(0.7071f) * lr * 1.05f, c + glm::vec2(0.78f) * r};
    ArtKit::Shadow(p, c, r * 0.85f, glm::vec2(0, 0.1f) * r, 0.25f);
    StrokeOutlined(p, handle, 0.26f * r, ArtKit::Darken(frame, 0.3f), rim, 0.07f * r);
    // Frame and glass are stacked discs of 0.72 r, 0.65 r and 0.52 r. Each smaller one leaves a
    // ring of the one beneath it, so their order cannot change.
    p.FillCircle(lc, lr + 0.2f * r, rim);
    p.FillCircle(lc, lr + 0.13f * r, ArtKit::Dome(lc, lr, frame, 0.3f, 0.2f));
    // The bright spot is off centre, and the far side of the lens is about 1.42 times lr away from
    // it. A gradient radius of 1.5 times lr still reaches past that, so the shading does not go
    // flat before the edge.
    p.FillCircle(lc, lr, Fill::Radial(lc + glm::vec2(-0.3f, -0.3f) * lr, lr * 1.5f,
                                      {{0.0f, Color::White()}, {1.0f, ArtKit::Mix(lens, frame, 0.25f)}}));
    p.StrokePolyline(ArtKit::Arc(lc, glm::vec2(lr * 0.7f), 195.0f, 255.0f, 10), 0.08f * r, false,
                     Color::White().WithAlpha(0.9f));
}

void Speed(Painter& p, const IconArt& a, glm::vec2 c, float r) {
    const auto [bolt, rim] = Colors(a, Color::Hex(0xFFEB3B));
    // The six corners follow the outline in order. The shape is concave at (-0.06, 0.12) and
    // (0.06, -0.18), the two notches that give the bolt its zigzag.
    const Points shape = Place(c, r, {{0.18f, -0.95f}, {-0.58f, 0.12f}, {-0.06f, 0.12f}, {-0.24f, 0.95f},
                                      {0.58f, -0.18f}, {0.06f, -0.18f}});
    ArtKit::Shadow(p, c, r * 0.8f, glm::vec2(0, 0.1f) * r, 0.25f);
    Outlined(p, shape, Vertical(c, r, bolt, 0.5f, 0.05f), ArtKit::Darken(rim, 0.1f), 0.08f * r);
    p.StrokePolyline(Place(c, r, {{0.08f, -0.7f}, {-0.35f, 0.0f}}), 0.07f * r, false, Color::White().WithAlpha(0.75f));
}

void ScoreStar(Painter& p, const IconArt& a, glm::vec2 c, float r) {
    const auto [star, label] = Colors(a, Color::Hex(0x66BB6A));
    const Color rim = ArtKit::Darken(star, 0.5f);
    const auto shape = ArtKit::Star(c + glm::vec2(0, 0.06f) * r, r * 0.98f, r * 0.5f, 5);
    ArtKit::Shadow(p, c, r * 0.85f, glm::vec2(0, 0.1f) * r, 0.25f);
    // Outlined is not used because the star itself is fattened by a stroke in its own paint. The
    // rim's stroke of 0.3 r against the star's 0.16 r leaves 0.07 r of rim visible outside.
    p.StrokePolyline(shape, 0.3f * r, true, rim);
    p.FillPolygon(shape, rim);
    p.StrokePolyline(shape, 0.16f * r, true, Vertical(c, r, star, 0.35f, 0.15f));
    p.FillPolygon(shape, Vertical(c, r, star, 0.35f, 0.15f));
    ArtKit::Shine(p, c + glm::vec2(-0.2f, -0.32f) * r, glm::vec2(0.22f, 0.12f) * r, 0.6f);
    // The label goes on after the shine, so the highlight cannot wash out the text.
    ArtKit::Label(p, a.label, c + glm::vec2(0, 0.12f) * r, 0.42f * r, label, rim);
}

void Radar(Painter& p, const IconArt& a, glm::vec2 c, float r) {
    const auto [screen, sweep] = Colors(a, Color::Hex(0x26A69A));
    const Color rim = ArtKit::Darken(screen, 0.6f);
    ArtKit::Shadow(p, c, r, glm::vec2(0, 0.1f) * r, 0.3f);
    p.FillCircle(c, r, rim);
    p.FillCircle(c, r * 0.92f, ArtKit::Dome(c, r, ArtKit::Lighten(screen, 0.2f), 0.3f, 0.2f));
    p.FillCircle(c, r * 0.8f, Fill::Radial(c, r * 0.8f, {{0.0f, ArtKit::Darken(screen, 0.2f)}, {1.0f, ArtKit::Darken(screen, 0.55f)}}));
    // The rings stand at about one and two thirds of the 0.8 r screen, whose edge serves as the
    // third.
    for (float ring : {0.27f, 0.54f}) p.StrokeCircle(c, ring * r, std::max(1.0f, 0.03f * r), sweep.WithAlpha(0.45f));
    const Points cross[] = {{c - glm::vec2(0.8f * r, 0), c + glm::vec2(0.8f * r, 0)}, {c - glm::vec2(0, 0.8f * r), c + glm::vec2(0, 0.8f * r)}};
    for (const Points& l : cross) p.StrokePolyline(l, std::max(1.0f, 0.025f * r), false, sweep.WithAlpha(0.35f));
    // The sweep covers 70 degrees, from straight up (-90) clockwise to 20 degrees above the
    // right-hand side. The arc holds only points on the curve, so the centre is put in front to
    // close it into a sector.
    Points wedge = ArtKit::Arc(c, glm::vec2(0.8f * r), -90.0f, -20.0f, 16);
    wedge.insert(wedge.begin(), c);
    // The gradient follows the direction of the sweep: almost clear near the upright side and
    // strongest at (0.75, -0.27), which is the point at -20 degrees on the screen's edge.
    p.FillPolygon(wedge, Fill::Linear(c + glm::vec2(-0.2f, -0.8f) * r, c + glm::vec2(0.75f, -0.27f) * r,
                                      {{0.0f, sweep.WithAlpha(0.05f)}, {1.0f, sweep.WithAlpha(0.6f)}}));
    // -0.349 radians is the same -20 degrees at which the wedge ends. Changing one without the
    // other would detach the bright line from the sweep.
    const Points edge = {c, c + glm::vec2(std::cos(-0.349f), std::sin(-0.349f)) * 0.8f * r};
    p.StrokePolyline(edge, 0.05f * r, false, sweep);
    // Both blips are about 0.52 r from the centre, well inside the screen; the first one also lies
    // within the sweep.
    for (glm::vec2 blip : {glm::vec2(0.42f, -0.3f), glm::vec2(-0.35f, 0.38f)}) {
        p.Glow(c + blip * r, 0.04f * r, 0.16f * r, sweep.WithAlpha(0.8f));
        p.FillCircle(c + blip * r, 0.06f * r, ArtKit::Lighten(sweep, 0.5f));
    }
}

void Trophy(Painter& p, const IconArt& a, glm::vec2 c, float r) {
    const auto [gold, shine] = Colors(a, Color::Hex(0xFFC107));
    const Color rim = ArtKit::Darken(gold, 0.55f);
    const float w = 0.06f * r;
    ArtKit::Shadow(p, c, r * 0.85f, glm::vec2(0, 0.1f) * r, 0.25f);
    for (int side : {-1, 1}) {
        // Each handle is the outward half of an ellipse: 90 to 270 degrees passes through the left
        // side, -90 to 90 through the right. They are drawn before the cup, which covers their
        // inner ends.
        const auto handle = ArtKit::Arc(c + glm::vec2(0.55f * side, -0.5f) * r, glm::vec2(0.26f * r, 0.24f * r),
                                        side < 0 ? 90.0f : -90.0f, side < 0 ? 270.0f : 90.0f, 14);
        StrokeOutlined(p, handle, 0.11f * r, ArtKit::Darken(gold, 0.1f), rim, w);
    }
    // With y growing downwards, 0 to 180 degrees is the lower half of the ellipse. Closing the
    // shape adds the straight top edge, and the bottom comes to y 0.17 (-0.78 plus 0.95).
    Points cup = ArtKit::Arc(c + glm::vec2(0, -0.78f) * r, glm::vec2(0.6f * r, 0.95f * r), 0.0f, 180.0f, 24);
    // The gradient runs across the full width of the cup and is shared by stem, base and cup, so
    // the light falls on them from the same side.
    const Fill metal = Fill::Linear(c + glm::vec2(-0.6f, 0) * r, c + glm::vec2(0.6f, 0) * r,
                                    {{0.0f, ArtKit::Lighten(gold, 0.25f)}, {0.45f, gold}, {1.0f, ArtKit::Darken(gold, 0.25f)}});
    // The stem begins at y 0.1, above the bottom of the cup. Base and cup are drawn after it and
    // cover both of its ends.
    Outlined(p, Place(c, r, {{-0.12f, 0.1f}, {0.12f, 0.1f}, {0.16f, 0.5f}, {-0.16f, 0.5f}}), metal, rim, w);
    Outlined(p, Place(c, r, {{-0.46f, 0.5f}, {0.46f, 0.5f}, {0.46f, 0.86f}, {-0.46f, 0.86f}}), metal, rim, w);
    Outlined(p, cup, metal, rim, w);
    p.FillRect(c + glm::vec2(-0.3f, 0.62f) * r, c + glm::vec2(0.3f, 0.74f) * r, ArtKit::Darken(gold, 0.3f));
    p.FillPolygon(ArtKit::Star(c + glm::vec2(0, -0.4f) * r, 0.24f * r, 0.1f * r, 5), ArtKit::Darken(gold, 0.2f));
    ArtKit::Shine(p, c + glm::vec2(-0.35f, -0.45f) * r, glm::vec2(0.08f, 0.22f) * r, 0.85f, shine);
}

void Skull(Painter& p, const IconArt& a, glm::vec2 c, float r) {
    const auto [bone, dark] = Colors(a, Color::Hex(0xECEFF1), 0.75f);
    const Color rim = ArtKit::Darken(dark, 0.2f);
    const glm::vec2 head = c + glm::vec2(0, -0.15f) * r;
    ArtKit::Shadow(p, c, r * 0.85f, glm::vec2(0, 0.1f) * r, 0.25f);
    // Head and jaw get their rims first and their bone afterwards, so that no dark line crosses
    // the place where they overlap. Both rims are 0.08 r wide, such as 0.74 r around 0.66 r.
    p.FillCircle(head, 0.74f * r, rim);
    p.FillRoundedRect(c + glm::vec2(-0.46f, 0.1f) * r, c + glm::vec2(0.46f, 0.84f) * r, 0.2f * r, rim);
    p.FillCircle(head, 0.66f * r, ArtKit::Dome(head, 0.66f * r, bone, 0.3f, 0.15f));
    // The jaw's gradient starts with no lightening, since its upper part lies over the lower half
    // of the head and a bright band there would show up as a separate piece.
    p.FillRoundedRect(c + glm::vec2(-0.38f, 0.15f) * r, c + glm::vec2(0.38f, 0.76f) * r, 0.14f * r,
                      Vertical(c + glm::vec2(0, 0.45f) * r, 0.3f * r, bone, 0.0f, 0.15f));
    for (int side : {-1, 1}) p.FillEllipse(c + glm::vec2(0.3f * side, -0.1f) * r, glm::vec2(0.2f, 0.23f) * r, dark);
    p.FillPolygon(Place(c, r, {{0.0f, 0.15f}, {0.1f, 0.34f}, {-0.1f, 0.34f}}), dark);
    // These are the gaps between the teeth: three short lines divide the jaw into four.
    for (float x : {-0.2f, 0.0f, 0.2f}) {
        const Points tooth = {c + glm::vec2(x, 0.55f) * r, c + glm::vec2(x, 0.74f) * r};
        p.StrokePolyline(tooth, std::max(1.0f, 0.05f * r), false, dark);
    }
    ArtKit::Shine(p, c + glm::vec2(-0.3f, -0.55f) * r, glm::vec2(0.16f, 0.08f) * r, 0.7f);
}

void FoodIcon(Painter& p, const IconArt& a, glm::vec2 c, float r) {
    // The leaf has its own default instead of a darker shade of the fruit, so a description with
    // one colour still gets a green leaf.
    const Color fruit = Pick(a, 0, Color::Hex(0xFF5252)), leaf = Pick(a, 1, Color::Hex(0x69F0AE));
    const glm::vec2 body = c + glm::vec2(0, 0.12f) * r;
    ArtKit::Shadow(p, body, r * 0.72f, glm::vec2(0, 0.1f) * r, 0.3f);
    p.FillCircle(body, 0.76f * r, ArtKit::Darken(fruit, 0.5f));
    p.FillCircle(body, 0.7f * r, ArtKit::Dome(body, 0.7f * r, fruit, 0.4f, 0.3f));
    // The fruit's top edge is at y -0.58 and the stem starts at -0.48. Drawn after the fruit, its
    // foot therefore overlaps the body and leaves no gap.
    const Points stem = {c + glm::vec2(0, -0.48f) * r, c + glm::vec2(0.06f, -0.82f) * r};
    StrokeOutlined(p, stem, 0.1f * r, Color::Hex(0x8D6E63), Color::Hex(0x3E2723), 0.04f * r);
    const Points blade = Place(c, r, {{0.06f, -0.7f}, {0.3f, -0.95f}, {0.68f, -0.88f}, {0.42f, -0.66f}});
    // The gradient's middle and half height span y -0.95 to -0.65, nearly the same as the blade
    // itself, so even this small shape gets both the light and the dark end.
    Outlined(p, blade, Vertical(c + glm::vec2(0.35f, -0.8f) * r, 0.15f * r, leaf, 0.2f, 0.2f), ArtKit::Darken(leaf, 0.55f), 0.04f * r);
    ArtKit::Shine(p, body + glm::vec2(-0.28f, -0.3f) * r, glm::vec2(0.2f, 0.12f) * r, 0.85f);
}

void Medal(Painter& p, const IconArt& a, glm::vec2 c, float r) {
    const auto [metal, ribbon] = Colors(a, Color::Hex(0xFFD700));
    const Color rim = ArtKit::Darken(metal, 0.55f);
    for (int side : {-1, 1}) {
        // Multiplying x by side mirrors the strap. Each one runs from its own upper corner down
        // past the middle, so the two cross; the right one is drawn second and darker, which makes
        // it look folded over the left.
        const Points strap = Place(c, r, {{0.52f * side, -0.98f}, {0.16f * side, -0.98f}, {-0.14f * side, -0.1f},
                                          {0.24f * side, -0.1f}});
        Outlined(p, strap, side < 0 ? ribbon : ArtKit::Darken(ribbon, 0.2f), ArtKit::Darken(ribbon, 0.5f), 0.04f * r);
    }
    // The disc with its rim reaches up to y -0.38 (0.28 minus 0.66), so it hides the ends of the
    // straps at -0.1. It has to be drawn after them.
    const glm::vec2 disc = c + glm::vec2(0, 0.28f) * r;
    ArtKit::Shadow(p, disc, 0.64f * r, glm::vec2(0, 0.08f) * r, 0.3f);
    p.FillCircle(disc, 0.66f * r, rim);
    p.FillCircle(disc, 0.6f * r, ArtKit::Dome(disc, 0.6f * r, metal, 0.4f, 0.2f));
    p.StrokeCircle(disc, 0.47f * r, std::max(1.0f, 0.04f * r), ArtKit::Darken(metal, 0.25f));
    ArtKit::Label(p, a.label, disc, 0.5f * r, Color::White(), rim);
    ArtKit::Shine(p, disc + glm::vec2(-0.3f, -0.32f) * r, glm::vec2(0.14f, 0.08f) * r, 0.8f);
}

void Plate(Painter& p, const IconArt& a) {
    const Color base = Pick(a, 0, Color::Hex(0x78909C));
    // The plate fills its image apart from a margin of 3 pixels, which also leaves room for the
    // shadow 2 pixels lower. At 192 by 64 the box is 58 high, and the corner radius of 29 rounds
    // its ends into half circles.
    const glm::vec2 min(3.0f), max = p.Size() - glm::vec2(3.0f);
    const float corner = (max.y - min.y) * 0.5f;
    p.FillRoundedRect(min + glm::vec2(0, 2), max + glm::vec2(0, 2), corner, Color(0, 0, 0, 0.25f));
    p.FillRoundedRect(min, max, corner, ArtKit::Darken(base, 0.4f));
    // The corner radius shrinks by the same 2.5 pixels as the box, from 29 to 26.5, which keeps
    // the border equally wide around the rounded ends.
    p.FillRoundedRect(min + glm::vec2(2.5f), max - glm::vec2(2.5f), corner - 2.5f,
                      Fill::Linear(glm::vec2(0, min.y), glm::vec2(0, max.y),
                                   {{0.0f, ArtKit::Lighten(base, 0.25f)}, {1.0f, ArtKit::Darken(base, 0.12f)}}));
    const float mid = (min.y + max.y) * 0.5f;
    p.FillRoundedRect(min + glm::vec2(corner * 0.6f, 5.0f), glm::vec2(max.x - corner * 0.6f, mid - 2.0f), corner * 0.5f,
                      Color::White().WithAlpha(0.22f));
    ArtKit::Label(p, a.label, p.Center(), (max.y - min.y) * 0.42f, Color::White(), ArtKit::Darken(base, 0.5f));
}

// White over blue over red is the tricolour of more than one country; the one among our languages
// is told apart by its arms, so a description with those stripes gets them on the hoist side.
bool CarriesDoubleCrossArms(const IconArt& a) {
    // The count is checked before the three colours are read, so shorter lists never get that far.
    if (a.kind != IconKind::FlagHorizontal || a.colors.size() != 3) return false;
    const Color top = a.colors[0], middle = a.colors[1], bottom = a.colors[2];
    const bool white = std::min({top.r, top.g, top.b}) > 0.85f;
    // Blue and red are recognised by how far one channel leads the others, not by exact values, so
    // different shades pass. Blue of (0.05, 0.3, 0.65), for example, leads red by 0.6 and green by
    // 0.35 and is accepted.
    const bool blue = middle.b > 0.4f && middle.b > middle.r + 0.25f && middle.b > middle.g + 0.15f;
    const bool red = bottom.r > 0.6f && bottom.r > bottom.g + 0.35f && bottom.r > bottom.b + 0.35f;
    return white && blue && red;
}

// The arms on a field from min to max, in the stripes' own colours: a red shield outlined white,
// three blue hills across its foot and a white double cross standing on the middle one. The
// shield is a little taller than on the cloth so the cross still reads at icon size.
void DoubleCrossArms(Painter& p, glm::vec2 min, glm::vec2 max, Color white, Color blue, Color red) {
    const glm::vec2 size = max - min;
    const float h = size.y * 0.64f, w = h * 0.82f;
    // This is the middle of the shield's top edge, and the rest of the arms is measured from it.
    // On a field of 120 by 88 pixels the shield is about 56 high and 46 wide, its middle 38 pixels
    // from the left edge.
    const glm::vec2 top(min.x + size.x * 0.32f, min.y + (size.y - h) * 0.5f);
    // Straight sides down to a little below the middle, then curving in to the point at the foot.
    Points shield = {top + glm::vec2(-w * 0.5f, 0.0f), top + glm::vec2(w * 0.5f, 0.0f)};
    constexpr int kSteps = 10;
    // The outline has to stay in order all the way round. The right side is therefore walked
    // downwards with t from 0 to 1 and the left side upwards with t from 1 to 0; both include the
    // foot, so that point appears twice in a row.
    for (int side : {1, -1}) {
        for (int i = 0; i <= kSteps; ++i) {
            const float t = static_cast<float>(side > 0 ? i : kSteps - i) / kSteps;
            // Three control points of a quadratic curve. The bend lies straight below the start,
            // so the curve leaves the vertical side without a corner, and it ends in the point at
            // the foot.
            const glm::vec2 from(side * w * 0.5f, h * 0.42f), bend(side * w * 0.5f, h * 0.84f), to(0.0f, h);
            shield.push_back(top + (1 - t) * (1 - t) * from + 2 * (1 - t) * t * bend + t * t * to);
        }
    }
    Outlined(p, shield, red, white, h * 0.045f);
    // The hills and their base are wider than the shield near its point, so the shield itself
    // serves as the mask; without it they would spill over the curved sides.
    ArtKit::Clipped(
        p, [&](Painter& m) { m.FillPolygon(shield, Color::White()); },
        [&](Painter& q) {
            // Three humps, the middle one highest, on a base that fills the point of the shield.
            q.FillCircle(top + glm::vec2(-w * 0.31f, h * 0.93f), h * 0.19f, blue);
            q.FillCircle(top + glm::vec2(w * 0.31f, h * 0.93f), h * 0.19f, blue);
            q.FillCircle(top + glm::vec2(0.0f, h * 0.87f), h * 0.2f, blue);
            q.FillRect(top + glm::vec2(-w * 0.5f, h * 0.92f), top + glm::vec2(w * 0.5f, h), blue);
        });
    const float stem = w * 0.13f, bar = h * 0.095f;
    // The stem ends at 0.69 h and the middle hill begins at 0.67 h, so the two overlap slightly
    // and the cross stands on the hill. It must be drawn after the hills for its foot to show.
    p.FillRect(top + glm::vec2(-stem * 0.5f, h * 0.1f), top + glm::vec2(stem * 0.5f, h * 0.69f), white);
    p.FillRect(top + glm::vec2(-w * 0.23f, h * 0.25f - bar * 0.5f), top + glm::vec2(w * 0.23f, h * 0.25f + bar * 0.5f),
               white);
    // The lower bar is the wider of the two, 0.66 of the shield's width against 0.46 for the upper
    // one.
    p.FillRect(top + glm::vec2(-w * 0.33f, h * 0.45f - bar * 0.5f), top + glm::vec2(w * 0.33f, h * 0.45f + bar * 0.5f),
               white);
}

void Flag(Painter& p, const IconArt& a) {
    std::vector<Color> colors = a.colors;
    // Later code reads colors[0] and divides by the number of colours, so an empty list is
    // replaced with a single grey.
    if (colors.empty()) colors = {Color::Hex(0xB0BEC5)};
    const glm::vec2 min(4.0f), max = p.Size() - glm::vec2(4.0f);
    const float corner = 7.0f;
    p.FillRoundedRect(min + glm::vec2(0, 3), max + glm::vec2(0, 3), corner, Color(0, 0, 0, 0.25f));
    // Stripes and crosses are plain rectangles; the rounded mask is what gives the cloth its
    // corners.
    ArtKit::Clipped(
        p, [&](Painter& m) { m.FillRoundedRect(min, max, corner, Color::White()); },
        [&](Painter& q) {
            const glm::vec2 size = max - min;
            const float n = static_cast<float>(colors.size());
            switch (a.kind) {
            case IconKind::FlagHorizontal:
                // A stripe's end is worked out by the same formula as the start of the next one,
                // so they meet without gaps. Three stripes on a height of 88 have their edges at
                // 0, 29.3, 58.7 and 88.
                for (size_t i = 0; i < colors.size(); ++i)
                    q.FillRect(min + glm::vec2(0, size.y * i / n), glm::vec2(max.x, min.y + size.y * (i + 1) / n), colors[i]);
                // The arms are drawn with q, inside the flag's own clip and before the folds and
                // the gloss, so the cloth shading falls on them as well. The test has already made
                // sure there are three colours.
                if (CarriesDoubleCrossArms(a)) DoubleCrossArms(q, min, max, colors[0], colors[1], colors[2]);
                break;
            case IconKind::FlagVertical:
                for (size_t i = 0; i < colors.size(); ++i)
                    q.FillRect(min + glm::vec2(size.x * i / n, 0), glm::vec2(min.x + size.x * (i + 1) / n, max.y), colors[i]);
                break;
            // The flag with a cross: the first colour is the field and the second the cross, or a
            // darker field colour if there is no second. Further colours are not used.
            default: {
                q.FillRect(min, max, colors[0]);
                const Color cross = colors.size() > 1 ? colors[1] : ArtKit::Darken(colors[0], 0.5f);
                // This is half the thickness of a bar, since it is applied on both sides of the
                // middle: 9.7 pixels on a height of 88 makes a bar about 19 wide.
                const float arm = size.y * 0.11f;
                const glm::vec2 mid = (min + max) * 0.5f;
                q.FillRect({min.x, mid.y - arm}, {max.x, mid.y + arm}, cross);
                q.FillRect({mid.x - arm, min.y}, {mid.x + arm, max.y}, cross);
                break;
            }
            }
            // Cloth: soft folds across and a gloss on top.
            for (int i = 0; i < 3; ++i) {
                const float x0 = min.x + size.x * (i / 3.0f), x1 = x0 + size.x / 3.0f;
                // Each fold goes from light through dark and back to the same light, so
                // neighbouring folds meet in the same tint and the joins do not show as lines.
                q.FillRect({x0, min.y}, {x1, max.y},
                           Fill::Linear({x0, 0}, {x1, 0}, {{0.0f, Color(1, 1, 1, 0.1f)}, {0.5f, Color(0, 0, 0, 0.1f)},
                                                           {1.0f, Color(1, 1, 1, 0.1f)}}));
            }
            q.FillRect(min, {max.x, min.y + size.y * 0.45f},
                       Fill::Linear(min, {min.x, min.y + size.y * 0.45f}, {{0.0f, Color(1, 1, 1, 0.28f)}, {1.0f, Color(1, 1, 1, 0)}}));
        });
    // Drawn after the clip has ended, because the mask would cut away the half of this stroke that
    // lies outside the edge.
    p.StrokeRoundedRect(min, max, corner, 2.0f, Color(0.1f, 0.12f, 0.18f, 0.55f));
}

}  // namespace

// Gives plates a 3 to 1 image, flags 4 to 3 and the rest a square. The drawing functions read the
// size back from the painter, so this is where an icon's proportions are set.
glm::ivec2 IconPainter::PixelSize(IconKind kind) {
    switch (kind) {
    case IconKind::Plate: return {192, 64};
    case IconKind::FlagHorizontal:
    case IconKind::FlagVertical:
    case IconKind::FlagCross: return {128, 96};
    default: return {kIconPixels, kIconPixels};
    }
}

// A new kind needs a case here, and one in PixelSize if its image is not square. There is no
// default case, so an unknown kind would paint nothing; Register catches those beforehand and
// paints the placeholder.
void IconPainter::Paint(Painter& p, const IconArt& art) {
    const glm::vec2 c = p.Center();
    // With r at 0.42 of the shorter side, the image's edge is about 1.19 r from the centre. Points
    // beyond 1 still fit, and the rest is room for rims and shadows.
    const float r = std::min(p.width(), p.height()) * 0.42f;
    switch (art.kind) {
    case IconKind::Coin: Coin(p, art, c, r); break;
    case IconKind::Gem: Gem(p, art, c, r); break;
    case IconKind::Key: Key(p, art, c, r); break;
    case IconKind::Magnet: Magnet(p, art, c, r); break;
    case IconKind::Zoom: Zoom(p, art, c, r); break;
    case IconKind::Speed: Speed(p, art, c, r); break;
    case IconKind::Score: ScoreStar(p, art, c, r); break;
    case IconKind::Radar: Radar(p, art, c, r); break;
    case IconKind::Trophy: Trophy(p, art, c, r); break;
    case IconKind::Skull: Skull(p, art, c, r); break;
    case IconKind::Food: FoodIcon(p, art, c, r); break;
    case IconKind::Medal: Medal(p, art, c, r); break;
    case IconKind::Plate: Plate(p, art); break;
    case IconKind::FlagHorizontal:
    case IconKind::FlagVertical:
    case IconKind::FlagCross: Flag(p, art); break;
    }
}

void IconPainter::PaintAdvertisement(Painter& p) {
    const glm::vec2 c = p.Center();
    const float r = std::min(p.width(), p.height()) * 0.42f;
    const Color body = Color::Hex(0x7E57C2), rim = Color::Hex(0x311B92);
    for (int side : {-1, 1}) {
        // The feet at y -0.5 lie just below the top of the case at -0.55. The case is drawn later
        // and covers them.
        const Points antenna = {c + glm::vec2(0, -0.5f) * r, c + glm::vec2(0.42f * side, -0.95f) * r};
        StrokeOutlined(p, antenna, 0.08f * r, Color::Hex(0xB39DDB), rim, 0.05f * r);
        p.FillCircle(antenna[1], 0.1f * r, rim);
        p.FillCircle(antenna[1], 0.06f * r, Color::Hex(0xFFD54F));
    }
    const glm::vec2 min = c + glm::vec2(-0.92f, -0.55f) * r, max = c + glm::vec2(0.92f, 0.72f) * r;
    p.FillRoundedRect(min + glm::vec2(0, 0.08f * r), max + glm::vec2(0, 0.08f * r), 0.28f * r, Color(0, 0, 0, 0.3f));
    p.FillRoundedRect(min, max, 0.28f * r, rim);
    p.FillRoundedRect(min + glm::vec2(0.07f * r), max - glm::vec2(0.07f * r), 0.22f * r, Vertical(c, r, body, 0.3f, 0.15f));
    const glm::vec2 smin = c + glm::vec2(-0.7f, -0.36f) * r, smax = c + glm::vec2(0.7f, 0.52f) * r;
    p.FillRoundedRect(smin, smax, 0.14f * r, Fill::Linear(smin, smax, {{0.0f, Color::Hex(0x3949AB)}, {1.0f, Color::Hex(0x1A237E)}}));
    // The triangle is moved down by 0.08 r because the screen's middle is there, halfway between
    // -0.36 and 0.52.
    const Points play = Place(c + glm::vec2(0.05f, 0.08f) * r, r, {{-0.2f, -0.28f}, {0.3f, 0.0f}, {-0.2f, 0.28f}});
    // Stroke and fill share one colour, so the stroke simply makes the triangle larger by 0.05 r
    // all round.
    p.StrokePolyline(play, 0.1f * r, true, Color::White());
    p.FillPolygon(play, Color::White());
    p.FillRoundedRect(smin + glm::vec2(0.06f * r), glm::vec2(smax.x - 0.06f * r, smin.y + 0.2f * r), 0.08f * r,
                      Color::White().WithAlpha(0.18f));
}

void IconPainter::PaintMysteryBox(Painter& p) {
    const glm::vec2 c = p.Center();
    const float r = std::min(p.width(), p.height()) * 0.42f;
    const Color box = Color::Hex(0x8E24AA), rim = Color::Hex(0x38006B), ribbon = Color::Hex(0xFFD54F);
    ArtKit::Shadow(p, c, r * 0.9f, glm::vec2(0, 0.1f) * r, 0.3f);
    const glm::vec2 min = c + glm::vec2(-0.78f, -0.3f) * r, max = c + glm::vec2(0.78f, 0.88f) * r;
    RimmedBox(p, min, max, 0.07f * r, 0.16f * r, rim, 0.12f * r, Vertical(c, r, box, 0.25f, 0.2f));
    // The lid is wider than the box and ends at y -0.24, below the box's top edge at -0.3. Drawn
    // second, it overlaps the box and looks closed.
    const glm::vec2 lmin = c + glm::vec2(-0.92f, -0.62f) * r, lmax = c + glm::vec2(0.92f, -0.24f) * r;
    RimmedBox(p, lmin, lmax, 0.07f * r, 0.14f * r, rim, 0.1f * r, Vertical(c + glm::vec2(0, -0.43f) * r, 0.2f * r, ArtKit::Lighten(box, 0.15f)));
    // One strip runs from the top of the lid to the bottom of the box, so it has to come after
    // both.
    p.FillRect(c + glm::vec2(-0.13f, -0.62f) * r, c + glm::vec2(0.13f, 0.88f) * r, ribbon);
    for (int side : {-1, 1}) {
        // The two loops are centred 0.28 r from the middle with a half width of 0.26 r, so they
        // nearly meet above the ribbon and form the bow.
        const auto loop = ArtKit::Arc(c + glm::vec2(0.28f * side, -0.78f) * r, glm::vec2(0.26f, 0.16f) * r, 0.0f, 360.0f, 20);
        p.StrokePolyline(loop, 0.12f * r, true, ArtKit::Darken(ribbon, 0.35f));
        p.StrokePolyline(loop, 0.07f * r, true, ribbon);
    }
    ArtKit::Label(p, "?", c + glm::vec2(0, 0.3f) * r, 0.62f * r, Color::White(), rim);
    p.FillPolygon(ArtKit::Star(c + glm::vec2(0.72f, -0.86f) * r, 0.2f * r, 0.05f * r, 4), Color::White());
}

void IconPainter::PaintMissions(Painter& p) {
    const glm::vec2 c = p.Center();
    const float r = std::min(p.width(), p.height()) * 0.42f;
    const Color board = Color::Hex(0x8D5A2B), rim = Color::Hex(0x3E2410), paper = Color::Hex(0xFFF8E1);
    ArtKit::Shadow(p, c, r * 0.9f, glm::vec2(0, 0.1f) * r, 0.3f);
    const glm::vec2 min = c + glm::vec2(-0.72f, -0.78f) * r, max = c + glm::vec2(0.72f, 0.95f) * r;
    RimmedBox(p, min, max, 0.07f * r, 0.2f * r, rim, 0.16f * r, Vertical(c, r, board, 0.25f, 0.2f));
    p.FillRoundedRect(c + glm::vec2(-0.56f, -0.6f) * r, c + glm::vec2(0.56f, 0.8f) * r, 0.08f * r, paper);
    // The clip on top.
    p.FillRoundedRect(c + glm::vec2(-0.32f, -0.98f) * r, c + glm::vec2(0.32f, -0.58f) * r, 0.1f * r, rim);
    p.FillRoundedRect(c + glm::vec2(-0.26f, -0.92f) * r, c + glm::vec2(0.26f, -0.64f) * r, 0.08f * r, Color::Hex(0xB0BEC5));
    const Color tick = Color::Hex(0x2E7D32), line = Color::Hex(0x90A4AE);
    for (int row = 0; row < 3; ++row) {
        // The rows stand at y -0.28, 0.12 and 0.52.
        const float y = -0.28f + 0.4f * static_cast<float>(row);
        const Points mark = Place(c, r, {{-0.44f, y}, {-0.32f, y + 0.12f}, {-0.1f, y - 0.14f}});
        // The first two rows have a green tick and the last a grey one, so the list looks partly
        // done.
        p.StrokePolyline(mark, 0.1f * r, false, row < 2 ? tick : line);
        p.FillRoundedRect(c + glm::vec2(0.02f, y - 0.05f) * r, c + glm::vec2(0.44f, y + 0.05f) * r, 0.04f * r, line);
    }
}

void IconPainter::PaintCalendar(Painter& p) {
    const glm::vec2 c = p.Center();
    const float r = std::min(p.width(), p.height()) * 0.42f;
    const Color rim = Color::Hex(0x7F1D1D), top = Color::Hex(0xE53935), page = Color::Hex(0xFFFFFF);
    ArtKit::Shadow(p, c, r * 0.9f, glm::vec2(0, 0.1f) * r, 0.3f);
    const glm::vec2 min = c + glm::vec2(-0.88f, -0.7f) * r, max = c + glm::vec2(0.88f, 0.9f) * r;
    RimmedBox(p, min, max, 0.07f * r, 0.22f * r, rim, 0.18f * r, page);
    p.FillRoundedRect(min, glm::vec2(max.x, c.y - 0.25f * r), 0.18f * r, Vertical(c + glm::vec2(0, -0.5f) * r, 0.3f * r, top));
    // The header's rounded box also has round corners at its lower end. This plain strip fills
    // them in, so that the header meets the page in a straight line.
    p.FillRect(glm::vec2(min.x, c.y - 0.42f * r), glm::vec2(max.x, c.y - 0.25f * r), top);
    for (int side : {-1, 1}) {
        // The rings are centred at y -0.72, almost on the page's top edge at -0.7, so they stick
        // out above and below it as a binding would.
        const glm::vec2 ring = c + glm::vec2(0.45f * side, -0.72f) * r;
        p.FillRoundedRect(ring - glm::vec2(0.09f, 0.2f) * r, ring + glm::vec2(0.09f, 0.2f) * r, 0.08f * r, rim);
        p.FillRoundedRect(ring - glm::vec2(0.05f, 0.16f) * r, ring + glm::vec2(0.05f, 0.16f) * r, 0.05f * r, Color::Hex(0xCFD8DC));
    }
    ArtKit::Label(p, "7", c + glm::vec2(0, 0.33f) * r, 0.78f * r, Color::Hex(0x263238), Color::Hex(0xFFFFFF));
}

void IconPainter::PaintWheel(Painter& p) {
    const glm::vec2 c = p.Center();
    // The radius is a little larger than in the other icons. The pointer with its rim rises to
    // 1.07 r, which is 0.47 of the image's side and still inside it.
    const float r = std::min(p.width(), p.height()) * 0.44f;
    const Color rim = Color::Hex(0x4A148C);
    const Color sectors[] = {Color::Hex(0xFFB74D), Color::Hex(0xE57373), Color::Hex(0xBA68C8), Color::Hex(0xFFF176),
                             Color::Hex(0x81C784), Color::Hex(0x4FC3F7), Color::Hex(0xFFD54F), Color::Hex(0xF06292)};
    ArtKit::Shadow(p, c, r * 0.95f, glm::vec2(0, 0.1f) * r, 0.3f);
    p.FillCircle(c, r, rim);
    for (int i = 0; i < 8; ++i) {
        // Each slice covers 45 degrees, the first starting at the right and the rest following
        // clockwise. The centre goes in front of the arc's points to turn the arc into a slice.
        Points slice = ArtKit::Arc(c, glm::vec2(r * 0.86f), 45.0f * static_cast<float>(i), 45.0f * static_cast<float>(i + 1), 8);
        slice.insert(slice.begin(), c);
        p.FillPolygon(slice, sectors[i]);
    }
    for (int i = 0; i < 8; ++i) {
        // The extra 22.5 degrees puts each stud at the middle of its slice. At 0.93 r it sits
        // halfway across the rim, which runs from 0.86 r to r.
        const float a = glm::radians(45.0f * static_cast<float>(i) + 22.5f);
        p.FillCircle(c + glm::vec2(std::cos(a), std::sin(a)) * r * 0.93f, r * 0.05f, Color::Hex(0xFFF59D));
    }
    // The hub covers the place where the eight points of the slices meet.
    p.FillCircle(c, r * 0.2f, rim);
    p.FillCircle(c, r * 0.14f, Color::Hex(0xFFD54F));
    // The pointer at the top.
    const Points pointer = Place(c, r, {{-0.2f, -1.02f}, {0.2f, -1.02f}, {0.0f, -0.7f}});
    Outlined(p, pointer, Color::Hex(0xFF1744), rim, 0.05f * r);
}

void IconPainter::PaintLock(Painter& p) {
    const glm::vec2 c = p.Center();
    const float r = std::min(p.width(), p.height()) * 0.42f;
    const Color rim = Color::Hex(0x37474F), body = Color::Hex(0xFFCA28);
    ArtKit::Shadow(p, c, r * 0.85f, glm::vec2(0, 0.1f) * r, 0.3f);
    // The shackle's ends are at y -0.2, while the body's rim begins at -0.25. The body is drawn
    // afterwards and hides them, so the shackle seems to go into it.
    p.StrokePolyline(ArtKit::Arc(c + glm::vec2(0, -0.2f) * r, glm::vec2(0.42f * r), 180.0f, 360.0f, 16), 0.3f * r, false, rim);
    p.StrokePolyline(ArtKit::Arc(c + glm::vec2(0, -0.2f) * r, glm::vec2(0.42f * r), 180.0f, 360.0f, 16), 0.16f * r, false,
                     Color::Hex(0xB0BEC5));
    const glm::vec2 min = c + glm::vec2(-0.7f, -0.18f) * r, max = c + glm::vec2(0.7f, 0.86f) * r;
    RimmedBox(p, min, max, 0.07f * r, 0.2f * r, rim, 0.16f * r, Vertical(c + glm::vec2(0, 0.34f) * r, 0.5f * r, body));
    p.FillCircle(c + glm::vec2(0, 0.25f) * r, 0.14f * r, rim);
    // The slot starts at y 0.3, inside the circle that reaches down to 0.39, so the two form one
    // keyhole.
    p.FillRect(c + glm::vec2(-0.06f, 0.3f) * r, c + glm::vec2(0.06f, 0.58f) * r, rim);
}

void IconPainter::PaintCheck(Painter& p) {
    const glm::vec2 c = p.Center();
    const float r = std::min(p.width(), p.height()) * 0.42f;
    const Color rim = Color::Hex(0x1B5E20);
    p.FillCircle(c, r, rim);
    p.FillCircle(c, r * 0.88f, ArtKit::Dome(c, r, Color::Hex(0x43A047), 0.35f, 0.15f));
    const Points mark = Place(c, r, {{-0.45f, 0.02f}, {-0.12f, 0.36f}, {0.5f, -0.34f}});
    p.StrokePolyline(mark, 0.28f * r, false, rim);
    p.StrokePolyline(mark, 0.18f * r, false, Color::White());
}

void IconPainter::PaintExchange(Painter& p) {
    const glm::vec2 c = p.Center();
    const float r = std::min(p.width(), p.height()) * 0.4f;
    const Color rim = Color::Hex(0x0D47A1), arrow = Color::White();
    for (int half = 0; half < 2; ++half) {
        // The arrows start half a turn apart, at 200 and 20 degrees. Each covers 130 degrees,
        // which leaves a gap of 50 degrees for its head before the other begins.
        const float from = half == 0 ? 200.0f : 20.0f;
        const Points arc = ArtKit::Arc(c, glm::vec2(0.7f * r), from, from + 130.0f, 14);
        p.StrokePolyline(arc, 0.3f * r, false, rim);
        p.StrokePolyline(arc, 0.16f * r, false, arrow);
        const glm::vec2 tip = arc.back();
        const float a = glm::radians(from + 130.0f);
        // At angle a, out points away from the centre and along is the direction in which the arc
        // is moving there. The head is built on these two, so it continues the curve whatever the
        // start angle.
        const glm::vec2 along(-std::sin(a), std::cos(a)), out(std::cos(a), std::sin(a));
        const Points head = {tip + out * 0.28f * r, tip - out * 0.28f * r, tip + along * 0.34f * r};
        Outlined(p, head, arrow, rim, 0.05f * r);
    }
}

void IconPainter::PaintWheelSector(Painter& p) {
    // One eighth of the wheel, white to be tinted, pointing left from the centre: the wheel's
    // pieces turn it into place.
    const glm::vec2 c = p.Center();
    // One pixel is kept free at the edge so that the curve's soft border is not cut off by the
    // image.
    const float r = std::min(p.width(), p.height()) * 0.5f - 1.0f;
    // 157.5 to 202.5 degrees is 22.5 on either side of 180, which is left, and makes the 45
    // degrees of one eighth.
    Points wedge = ArtKit::Arc(c, glm::vec2(r), 157.5f, 202.5f, 16);
    wedge.insert(wedge.begin(), c);
    p.FillPolygon(wedge, Color::White());
    // The line is drawn slightly inside the wedge, from 159 to 201 degrees and at 0.97 of the
    // radius. It is translucent black, so it shows as a darker border on the white.
    Points inner = ArtKit::Arc(c, glm::vec2(r * 0.97f), 159.0f, 201.0f, 16);
    inner.insert(inner.begin(), c);
    p.StrokePolyline(inner, std::max(2.0f, r * 0.012f), true, Color(0.0f, 0.0f, 0.0f, 0.18f));
}

void IconPainter::PaintWheelPointer(Painter& p) {
    const glm::vec2 c = p.Center();
    const float r = std::min(p.width(), p.height()) * 0.42f;
    const Color rim = Color::Hex(0x7F0000);
    const Points arrow = Place(c, r, {{-0.75f, -0.8f}, {0.75f, -0.8f}, {0.0f, 0.95f}});
    ArtKit::Shadow(p, c, r * 0.8f, glm::vec2(0, 0.12f) * r, 0.3f);
    Outlined(p, arrow, Vertical(c, r, Color::Hex(0xFF1744), 0.3f, 0.2f), rim, 0.08f * r);
    p.FillCircle(c + glm::vec2(0, -0.45f) * r, 0.2f * r, Color::Hex(0xFFD54F));
}

void IconPainter::Register(Engine::SpriteLibrary& library, std::string name, const IconArt& art,
                           std::vector<std::string>& names) {
    // An empty name from ToString marks a value that is not a known kind. It is tested once here
    // because the log, the image size and the painting all depend on it.
    const bool broken = ToString(art.kind).empty();
    if (broken)
        Engine::Log::Warning("Icon {} has an unknown kind ({}); it is painted as a placeholder", name,
                             static_cast<int>(art.kind));
    const glm::ivec2 size = broken ? glm::ivec2(kIconPixels) : PixelSize(art.kind);
    // The callback holds its own copy of the description, so it does not depend on the caller's
    // object when the library runs it.
    library.Register({name, size, kPixelsPerUnit, glm::vec2(0.5f), [art, broken](Painter& p) {
                          if (broken) ArtKit::Broken(p);
                          else Paint(p, art);
                      }});
    // The name is moved only now, because the warning and the library's entry above still need to
    // read it.
    names.push_back(std::move(name));
}

void IconPainter::RegisterBuiltIns(Engine::SpriteLibrary& library, std::vector<std::string>& names) {
    // The constants are wrapped in std::string so that the pairs all have one type, without which
    // the list could not be deduced. A new built-in of normal size needs only a pair here, and its
    // place in the list decides its place in names.
    for (auto [name, draw] : {std::pair{ArtNames::CurrencyIcon(CurrencyType::ADS), &PaintAdvertisement},
                              std::pair{std::string(ArtNames::kRandomBoosterIcon), &PaintMysteryBox},
                              std::pair{std::string(ArtNames::kMissionsIcon), &PaintMissions},
                              std::pair{std::string(ArtNames::kCalendarIcon), &PaintCalendar},
                              std::pair{std::string(ArtNames::kWheelIcon), &PaintWheel},
                              std::pair{std::string(ArtNames::kLockIcon), &PaintLock},
                              std::pair{std::string(ArtNames::kCheckIcon), &PaintCheck},
                              std::pair{std::string(ArtNames::kExchangeIcon), &PaintExchange},
                              std::pair{std::string(ArtNames::kWheelPointer), &PaintWheelPointer}}) {
        library.Register({name, {kIconPixels, kIconPixels}, kPixelsPerUnit, glm::vec2(0.5f), draw});
        names.push_back(name);
    }
    // Large, since it fills the whole wheel.
    library.Register({ArtNames::kWheelSector, {kWheelPixels, kWheelPixels}, kPixelsPerUnit, glm::vec2(0.5f), &PaintWheelSector});
    // The sector is registered outside the loop because its image has a different size, so its
    // name has to be added by hand.
    names.push_back(ArtNames::kWheelSector);
}

}  // namespace Zelmora::Game
