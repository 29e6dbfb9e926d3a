/*
 * Paints repeating floor tiles and registers a floor and a preview sprite for a background.
 * Register checks the description and stores copies in callbacks, which the library runs to paint.
 * PaintTile then clears to the base colour, runs the pattern's painter, adds grain and makes the
 * result opaque. Tiles join without a seam because shapes crossing an edge are repeated on the
 * opposite side, or because the pattern is laid out to match there. The scattered patterns draw
 * from one sequence seeded by the background's id, so adding or moving a Next call changes
 * everything drawn after it.
 */
#include "game/Scripts/Art/FloorPainter.h"

#include "engine/core/Log.h"
#include "game/Scripts/Art/ArtKit.h"
#include "game/Scripts/Art/ArtNames.h"

#include <algorithm>
#include <cmath>

namespace Zelmora::Game {

using Engine::Color;
using Engine::Image;
using Engine::Paint;
using Engine::Painter;
using Engine::SpriteLibrary;

namespace {

constexpr float kHexRatio = 0.57735027f;  // a honeycomb repeats every sqrt(3) r down and 3 r across

// A small deterministic sequence for scattering stars and blobs.
struct Scatter {
    // Passed by reference to the painters, so that successive loops continue the sequence instead
    // of repeating it.
    uint32_t state;
    float Next() {
        // A linear congruential step that wraps at 32 bits. The result skips the lowest 8 bits,
        // which repeat after short periods in such generators, and lies in 0..1 with both ends
        // possible.
        state = state * 1664525u + 1013904223u;
        return ((state >> 8) & 0xFFFF) / 65535.0f;
    }
};

void PaintPlain(Painter& p, const BackgroundArt& a, float u, Scatter& rnd) {
    const glm::vec2 tile = p.Size();
    // Position and radius are fixed before Wrapped, so all copies of a blob are alike. The radius
    // is at most 0.55 of the shorter side, well within what one ring of copies covers.
    for (int i = 0; i < 7; ++i) {
        const glm::vec2 at(rnd.Next() * tile.x, rnd.Next() * tile.y);
        const float r = (0.25f + rnd.Next() * 0.3f) * std::min(tile.x, tile.y);
        ArtKit::Wrapped(tile, [&](glm::vec2 o) { p.Glow(at + o, 0.0f, r, a.patternColor.WithAlpha(0.3f)); });
    }
}

void PaintGrid(Painter& p, const BackgroundArt& a, float u) {
    const glm::vec2 tile = p.Size();
    const glm::vec2 c = p.Center();
    // Each cell a touch lighter in its middle; the gradient ends inside the cell so edges match.
    p.FillRect({0, 0}, tile, Paint::Radial(c, std::min(tile.x, tile.y) * 0.5f,
                                           {{0.0f, ArtKit::Lighten(a.baseColor, 0.06f)}, {1.0f, a.baseColor}}));
    const float line = std::max(1.5f, 0.12f * u);
    // Lines are centred on the tile's edges, so one half is cut off here and the neighbouring tile
    // supplies it. The faint band, four line widths across, goes under the solid line.
    for (float edge : {0.0f, tile.x}) {
        p.FillRect({edge - line * 2.0f, 0}, {edge + line * 2.0f, tile.y}, a.patternColor.WithAlpha(0.18f));
        p.FillRect({edge - line * 0.5f, 0}, {edge + line * 0.5f, tile.y}, a.patternColor);
    }
    for (float edge : {0.0f, tile.y}) {
        p.FillRect({0, edge - line * 2.0f}, {tile.x, edge + line * 2.0f}, a.patternColor.WithAlpha(0.18f));
        p.FillRect({0, edge - line * 0.5f}, {tile.x, edge + line * 0.5f}, a.patternColor);
    }
    // Drawing at the bare offset puts a glow on the four corners, where the lines of neighbouring
    // tiles cross.
    ArtKit::Wrapped(tile, [&](glm::vec2 o) {
        p.Glow(o, line, line * 4.0f, ArtKit::Lighten(a.patternColor, 0.3f).WithAlpha(0.6f));
    });
}

void PaintDots(Painter& p, const BackgroundArt& a, float u) {
    const glm::vec2 tile = p.Size();
    const float r = std::min(tile.x, tile.y) * 0.13f;
    // Large dots sit on one diagonal and small ones on the other. Even with its shadow, a large
    // dot reaches less than 0.18 of the shorter side from its centre, so nothing crosses an edge
    // and no wrapping is needed.
    for (glm::vec2 at : {tile * 0.25f, tile * 0.75f}) {
        p.Glow(at + glm::vec2(0.06f, 0.1f) * r, r * 0.8f, r * 1.25f, Color(0, 0, 0, 0.2f));
        p.FillCircle(at, r, ArtKit::Dome(at, r, a.patternColor, 0.2f, 0.15f));
    }
    const float small = r * 0.45f;
    for (glm::vec2 at : {glm::vec2(tile.x * 0.75f, tile.y * 0.25f), glm::vec2(tile.x * 0.25f, tile.y * 0.75f)})
        p.FillCircle(at, small, a.patternColor.WithAlpha(0.55f));
}

void PaintHexagons(Painter& p, const BackgroundArt& a, float u) {
    const glm::vec2 tile = p.Size();
    // One repeat is 3 r wide and holds two hexagons, one around the corner and one in the middle.
    const float r = tile.x / 3.0f;
    const float gap = std::max(1.5f, 0.16f * u);
    // Squeezed a hair vertically so the rounded tile height still repeats exactly.
    const float squeeze = (tile.y * 0.5f) / (r * 0.8660254f);
    for (glm::vec2 center : {glm::vec2(0.0f), tile * 0.5f}) {
        ArtKit::Wrapped(tile, [&](glm::vec2 o) {
            const glm::vec2 at = center + o;
            // The turn of 30 degrees puts corners at the left and right and flat sides at top and
            // bottom, as this layout needs. The gap lets the base colour show between neighbours.
            // Both shapes are built around the origin so that the squeeze does not move their
            // centres.
            auto hex = ArtKit::RegularPolygon(glm::vec2(0.0f), r - gap, 6, 30.0f);
            auto inner = ArtKit::RegularPolygon(glm::vec2(0.0f), (r - gap) * 0.72f, 6, 30.0f);
            for (auto* shape : {&hex, &inner})
                for (glm::vec2& v : *shape) v = at + glm::vec2(v.x, v.y * squeeze);
            p.FillPolygon(hex, Paint::Linear(at - glm::vec2(0, r), at + glm::vec2(0, r),
                                             {{0.0f, ArtKit::Lighten(a.patternColor, 0.12f)},
                                              {1.0f, ArtKit::Darken(a.patternColor, 0.06f)}}));
            p.FillPolygon(inner, Paint::Radial(at + glm::vec2(-0.2f, -0.25f) * r, r,
                                               {{0.0f, ArtKit::Lighten(a.patternColor, 0.2f)}, {1.0f, a.patternColor}}));
        });
    }
}

void PaintChecker(Painter& p, const BackgroundArt& a, float u) {
    const glm::vec2 half = p.Size() * 0.5f;
    const float bevel = std::max(1.0f, 0.06f * u);
    // Fills two diagonal quarters; the other two keep the base colour from PaintTile. The bevels
    // stay inside their square, so nothing has to wrap.
    for (glm::vec2 corner : {glm::vec2(0.0f), half}) {
        p.FillRect(corner, corner + half, a.patternColor);
        p.FillRect(corner, corner + glm::vec2(half.x, bevel), ArtKit::Lighten(a.patternColor, 0.18f));
        p.FillRect(corner, corner + glm::vec2(bevel, half.y), ArtKit::Lighten(a.patternColor, 0.12f));
        // Drawn after the light strips, so the dark ones win in the two corners where they meet.
        p.FillRect(corner + glm::vec2(0, half.y - bevel), corner + half, ArtKit::Darken(a.patternColor, 0.1f));
        p.FillRect(corner + glm::vec2(half.x - bevel, 0), corner + half, ArtKit::Darken(a.patternColor, 0.08f));
    }
}

void PaintWaves(Painter& p, const BackgroundArt& a, float u) {
    const glm::vec2 tile = p.Size();
    const float width = std::max(2.0f, 0.28f * u);
    const float amplitude = tile.y * 0.1f;
    for (int row = 0; row < 2; ++row) {
        const float y0 = tile.y * (0.25f + 0.5f * row);
        // A wave continues itself sideways, so it needs copies only above and below.
        for (float shift : {-tile.y, 0.0f, tile.y}) {
            std::vector<glm::vec2> wave, crest;
            // Runs two steps past either side, so that the ends of the stroke lie outside the
            // tile.
            for (int i = -2; i <= 66; ++i) {
                const float x = tile.x * i / 64.0f;
                // One full period per tile makes the heights at both edges equal. The second row
                // is shifted by half a period, so its crests stand below the first row's troughs.
                const float y = y0 + shift + amplitude * std::sin(6.2831853f * (x / tile.x + 0.5f * row));
                wave.push_back({x, y});
                crest.push_back({x, y - width * 0.45f});
            }
            p.StrokePolyline(wave, width * 2.2f, false, a.patternColor.WithAlpha(0.25f));
            p.StrokePolyline(wave, width, false, a.patternColor);
            p.StrokePolyline(crest, width * 0.3f, false, ArtKit::Lighten(a.patternColor, 0.3f).WithAlpha(0.8f));
        }
    }
}

void PaintStars(Painter& p, const BackgroundArt& a, float u, Scatter& rnd) {
    const glm::vec2 tile = p.Size();
    for (int i = 0; i < 3; ++i) {
        const glm::vec2 at(rnd.Next() * tile.x, rnd.Next() * tile.y);
        const float r = (0.3f + rnd.Next() * 0.25f) * std::min(tile.x, tile.y);
        ArtKit::Wrapped(tile, [&](glm::vec2 o) { p.Glow(at + o, 0.0f, r, a.patternColor.WithAlpha(0.22f)); });
    }
    // Half a star per square unit: a tile of 4 by 4 units gets 8. The density stays the same
    // whatever the resolution.
    const int count = static_cast<int>(tile.x * tile.y / (u * u) * 0.5f);
    for (int i = 0; i < count; ++i) {
        const glm::vec2 at(rnd.Next() * tile.x, rnd.Next() * tile.y);
        // Multiplying two random numbers favours small stars: two values of 0.5 add only 0.015 to
        // the 0.03.
        const float r = (0.03f + 0.06f * rnd.Next() * rnd.Next()) * u;
        const Color color = ArtKit::Mix(ArtKit::Lighten(a.patternColor, 0.5f), Color::White(), rnd.Next());
        ArtKit::Wrapped(tile, [&](glm::vec2 o) {
            p.Glow(at + o, r, r * 3.0f, color.WithAlpha(0.35f));
            // The lower limit keeps a star visible where a unit covers few pixels, as it may in
            // the preview.
            p.FillCircle(at + o, std::max(0.6f, r), color);
        });
    }
    for (int i = 0; i < 3; ++i) {
        const glm::vec2 at(rnd.Next() * tile.x, rnd.Next() * tile.y);
        const float r = (0.18f + rnd.Next() * 0.12f) * u;
        ArtKit::Wrapped(tile, [&](glm::vec2 o) {
            p.Glow(at + o, 0.0f, r * 2.2f, ArtKit::Lighten(a.patternColor, 0.4f).WithAlpha(0.5f));
            p.FillPolygon(ArtKit::Star(at + o, r, r * 0.22f, 4), Color::White());
        });
    }
}

// Mown grass: two stripes a tile, the second in the pattern colour, soft patches of light and
// shade across them and tufts of blades. The blades stay close to the grass's own colours, and
// there are no flowers, so nothing on the floor can be taken for food.
void PaintLawn(Painter& p, const BackgroundArt& a, float u, Scatter& rnd) {
    const glm::vec2 tile = p.Size();
    // Only the right half is filled, as the left stripe is already there from the clear.
    p.FillRect({tile.x * 0.5f, 0.0f}, tile, a.patternColor);
    // A soft edge between the stripes, as the mower's turn leaves it.
    for (float edge : {0.0f, tile.x * 0.5f, tile.x}) {
        const float soft = 0.12f * u;
        p.FillRect({edge - soft, 0.0f}, {edge + soft, tile.y}, ArtKit::Mix(a.baseColor, a.patternColor, 0.5f));
    }
    for (int i = 0; i < 6; ++i) {
        const glm::vec2 at(rnd.Next() * tile.x, rnd.Next() * tile.y);
        const float r = (0.18f + rnd.Next() * 0.2f) * std::min(tile.x, tile.y);
        // Light and dark patches take turns, which gives three of each.
        const Color patch = i % 2 ? ArtKit::Lighten(a.patternColor, 0.12f) : ArtKit::Darken(a.baseColor, 0.12f);
        ArtKit::Wrapped(tile, [&](glm::vec2 o) { p.Glow(at + o, 0.0f, r, patch.WithAlpha(0.35f)); });
    }
    const Color dark = ArtKit::Darken(a.baseColor, 0.28f), light = ArtKit::Lighten(a.patternColor, 0.22f);
    // The fraction is dropped: 16 square units give 14 tufts.
    const int tufts = static_cast<int>(tile.x * tile.y / (u * u) * 0.9f);
    for (int i = 0; i < tufts; ++i) {
        const glm::vec2 at(rnd.Next() * tile.x, rnd.Next() * tile.y);
        const float h = (0.16f + 0.12f * rnd.Next()) * u;
        const float lean = (rnd.Next() - 0.5f) * 0.6f;
        ArtKit::Wrapped(tile, [&](glm::vec2 o) {
            // Three blades fan out from roots close together, the outer two at three quarters of
            // the height. With a lean of 0.3 their tips are offset by -0.05, 0.3 and 0.65 of h.
            for (int b = -1; b <= 1; ++b) {
                const glm::vec2 root = at + o + glm::vec2(b * 0.05f * u, 0.0f);
                const glm::vec2 tip = root + glm::vec2((lean + b * 0.35f) * h, -h * (b == 0 ? 1.0f : 0.75f));
                const glm::vec2 blade[] = {root, tip};
                p.StrokePolyline(blade, std::max(1.2f, 0.05f * u), false, dark.WithAlpha(0.55f));
                // The light stroke covers the last 45 percent of the blade, so the tip catches the
                // light and the root stays dark.
                const glm::vec2 top[] = {root + (tip - root) * 0.55f, tip};
                p.StrokePolyline(top, std::max(1.0f, 0.035f * u), false, light.WithAlpha(0.5f));
            }
        });
    }
}

// A beach: wind ripples across the sand, each with a lit crest and a shaded trough, grains, a few
// pebbles and a starfish now and then.
void PaintSand(Painter& p, const BackgroundArt& a, float u, Scatter& rnd) {
    const glm::vec2 tile = p.Size();
    // Aims at a ripple every 1.3 units and rounds to whole rows, so that they divide the tile
    // evenly. A tile 4 units high gets 3.
    const int rows = std::max(2, static_cast<int>(std::lround(tile.y / (1.3f * u))));
    const float spacing = tile.y / rows;
    const Color crest = ArtKit::Lighten(a.baseColor, 0.22f), trough = ArtKit::Darken(a.patternColor, 0.12f);
    for (int row = 0; row < rows; ++row) {
        const float y0 = spacing * (row + 0.5f);
        const float phase = rnd.Next() * 6.2831853f;
        // The two sines add up to at most 1.4 amplitudes, about a quarter of the spacing, so
        // neighbouring ripples do not cross.
        const float amplitude = spacing * (0.1f + 0.08f * rnd.Next());
        std::vector<glm::vec2> line;
        for (int i = -2; i <= 66; ++i) {
            const float x = tile.x * i / 64.0f;
            const float t = 6.2831853f * x / tile.x;
            // Whole waves across the tile, so a ripple meets itself on the far edge.
            line.push_back({x, y0 + amplitude * (std::sin(t * 2.0f + phase) + 0.4f * std::sin(t * 5.0f + phase * 1.7f))});
        }
        std::vector<glm::vec2> lit = line;
        // Up is towards smaller y, so the lit line lies just above the shaded one.
        for (glm::vec2& v : lit) v.y -= std::max(1.5f, 0.07f * u);
        // The line spans the tile's width and repeats across it; only its height can cross an edge.
        for (float dy : {-tile.y, 0.0f, tile.y}) {
            std::vector<glm::vec2> shade = line, high = lit;
            for (glm::vec2& v : shade) v.y += dy;
            for (glm::vec2& v : high) v.y += dy;
            p.StrokePolyline(shade, std::max(2.0f, 0.2f * u), false, trough.WithAlpha(0.35f));
            p.StrokePolyline(high, std::max(1.2f, 0.08f * u), false, crest.WithAlpha(0.6f));
        }
    }
    // Six grains per square unit, so 96 on a tile of 4 by 4 units.
    const int grains = static_cast<int>(tile.x * tile.y / (u * u) * 6.0f);
    for (int i = 0; i < grains; ++i) {
        const glm::vec2 at(rnd.Next() * tile.x, rnd.Next() * tile.y);
        const Color grain = rnd.Next() > 0.5f ? ArtKit::Darken(a.baseColor, 0.25f) : ArtKit::Lighten(a.baseColor, 0.35f);
        ArtKit::Wrapped(tile, [&](glm::vec2 o) { p.FillCircle(at + o, std::max(0.6f, 0.025f * u), grain.WithAlpha(0.6f)); });
    }
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 at(rnd.Next() * tile.x, rnd.Next() * tile.y);
        const glm::vec2 radii = glm::vec2(0.12f + 0.08f * rnd.Next(), 0.08f + 0.05f * rnd.Next()) * u;
        const Color stone = ArtKit::Mix(Color::Hex(0x9E9E9E), a.patternColor, rnd.Next() * 0.6f);
        ArtKit::Wrapped(tile, [&](glm::vec2 o) {
            // Shadow, stone and highlight must be painted in this order. The shadow lies a little
            // lower and is slightly larger, so that a rim of it stays visible.
            p.FillEllipse(at + o + glm::vec2(0.0f, radii.y * 0.35f), radii * 1.1f, Color(0, 0, 0, 0.2f));
            p.FillEllipse(at + o, radii, stone);
            p.FillEllipse(at + o - radii * glm::vec2(0.3f, 0.35f), radii * 0.4f, ArtKit::Lighten(stone, 0.4f).WithAlpha(0.8f));
        });
    }
    const glm::vec2 at(rnd.Next() * tile.x, rnd.Next() * tile.y);
    const float r = 0.42f * u;
    // A five-pointed star looks the same after 72 degrees, so this range covers every distinct
    // turn.
    const float turn = rnd.Next() * 72.0f;
    // One starfish per tile, painted last so that it lies on top of ripples, grains and pebbles.
    ArtKit::Wrapped(tile, [&](glm::vec2 o) {
        const auto star = ArtKit::Star(at + o, r, r * 0.45f, 5, turn);
        p.FillPolygon(ArtKit::Star(at + o + glm::vec2(0.0f, r * 0.12f), r * 1.05f, r * 0.5f, 5, turn), Color(0, 0, 0, 0.2f));
        p.FillPolygon(star, Color::Hex(0xFF8A50));
        p.FillPolygon(ArtKit::Star(at + o, r * 0.55f, r * 0.25f, 5, turn), Color::Hex(0xFFB380));
        p.FillCircle(at + o, r * 0.12f, Color::Hex(0xFFD3B0));
    });
}

// Keeps TilePixels usable for callers that have not checked the size. The fallback has to match
// the one in Register, which divides pixels by the tile size.
float SafeTileSize(const BackgroundArt& art) {
    return std::isfinite(art.tileSize) && art.tileSize > 0.0f ? art.tileSize : 4.0f;
}

}  // namespace

glm::ivec2 FloorPainter::TilePixels(const BackgroundArt& art, float ppu) {
    // Rounding the half and doubling it gives an even number before the clamp: 98.4 pixels become
    // 98. That way the middle of the tile, where patterns split it, falls between pixels.
    const int across = std::clamp(static_cast<int>(std::lround(SafeTileSize(art) * ppu / 2.0f)) * 2, 8, kLargestTile);
    // The height follows from the rounded width, so a hexagon tile 100 pixels wide is 58 high.
    const int down = art.pattern == BackgroundPattern::Hexagons
                         ? std::max(4, static_cast<int>(std::lround(across * kHexRatio / 2.0f)) * 2)
                         : across;
    return {across, down};
}

// Here u is the number of pixels per world unit on this particular target. Passing another scale
// changes line widths and the number of scattered shapes.
void FloorPainter::PaintTile(Painter& p, const BackgroundArt& a, float u, uint32_t seed) {
    // Starts anew on each call, so painting a tile again with the same seed draws the same
    // sequence.
    Scatter rnd{seed};
    p.Clear(a.baseColor.WithAlpha(1.0f));
    // A pattern value without a case leaves the bare base colour; Register swaps such a floor for
    // the broken picture before it gets here.
    switch (a.pattern) {
    case BackgroundPattern::Plain: PaintPlain(p, a, u, rnd); break;
    case BackgroundPattern::Grid: PaintGrid(p, a, u); break;
    case BackgroundPattern::Dots: PaintDots(p, a, u); break;
    case BackgroundPattern::Hexagons: PaintHexagons(p, a, u); break;
    case BackgroundPattern::Checker: PaintChecker(p, a, u); break;
    case BackgroundPattern::Waves: PaintWaves(p, a, u); break;
    case BackgroundPattern::Stars: PaintStars(p, a, u, rnd); break;
    case BackgroundPattern::Lawn: PaintLawn(p, a, u, rnd); break;
    case BackgroundPattern::Sand: PaintSand(p, a, u, rnd); break;
    }
    // Comes after the pattern so that it covers all of it. The noise has no structure that could
    // show at the edges.
    ArtKit::Grain(p.target(), 0.012f, seed);
    // A floor is opaque whatever alpha the pattern colour carried.
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) p.target().Row(y)[x * 4 + 3] = 255;
}

void FloorPainter::Register(SpriteLibrary& library, const BackgroundConfig& background, std::vector<std::string>& names) {
    const std::string& id = background.pseudoID;
    const uint32_t seed = ArtKit::Hash(id);
    // Works on a copy and returns it corrected, so the catalogue's entry stays as it was. Whether
    // to paint the broken picture is reported through isBroken.
    auto checked = [&](BackgroundArt art, std::string_view which, bool& isBroken) {
        // Left out of the catalogue (the loader has said so already), or a pattern we cannot paint.
        isBroken = art.missing || ToString(art.pattern).empty();
        if (isBroken && !art.missing)
            Engine::Log::Warning("Background {} {} has an unknown pattern ({}); it is painted as a placeholder", id, which,
                                 static_cast<int>(art.pattern));
        // Corrected even for a broken entry, because the sprite's size and scale are still worked
        // out from it.
        if (!std::isfinite(art.tileSize) || art.tileSize <= 0.0f) {
            Engine::Log::Warning("Background {} {} has a tile size of {}; using 4 units", id, which, art.tileSize);
            art.tileSize = 4.0f;
        }
        return art;
    };

    bool floorBroken = false, previewBroken = false;
    const BackgroundArt floor = checked(background.backgroundTexture, "floor", floorBroken);
    const BackgroundArt preview = checked(background.previewSprite, "preview", previewBroken);

    const glm::ivec2 tile = TilePixels(floor, kPixelsPerUnit);
    std::string floorName = ArtNames::Background(id);
    // The scale comes from the rounded pixel count, so the sprite spans exactly tileSize units
    // across. If 4.1 units round to 98 pixels, that is about 23.9 pixels per unit. The callback
    // captures by value, as it must not depend on the background outliving this call.
    SpriteLibrary::Source source{floorName, tile, tile.x / floor.tileSize, glm::vec2(0.5f), [floor, floorBroken, seed](Painter& p) {
                                     // The broken picture is a disc with bare corners, which is
                                     // why such a floor is not marked opaque below.
                                     if (floorBroken) return ArtKit::Broken(p);
                                     PaintTile(p, floor, p.width() / floor.tileSize, seed);
                                 }};
    // Every floor pixel is covered, so its page can be drawn without blending.
    source.opaque = !floorBroken;
    library.Register(std::move(source));
    names.push_back(std::move(floorName));

    std::string previewName = ArtNames::BackgroundPreview(id);
    // Half the pixels per unit makes the preview two units wide, like the icons.
    library.Register({previewName, {kPreviewPixels, kPreviewPixels}, kPreviewPixels / 2.0f, glm::vec2(0.5f),
                      [preview, previewBroken, seed](Painter& p) {
                          if (previewBroken) return ArtKit::Broken(p);
                          // Chosen so that kPreviewTiles tiles fit across the picture, whatever
                          // their size in units.
                          const float ppu = p.width() / (kPreviewTiles * preview.tileSize);
                          const glm::ivec2 size = TilePixels(preview, ppu);
                          // One tile is painted and then repeated, so the preview also shows how
                          // the floor joins up.
                          Image tile(size.x, size.y);
                          Painter tp(tile);
                          PaintTile(tp, preview, ppu, seed);
                          // Steps by the tile's real pixel size, so rounding leaves no gaps. The
                          // last row and column may reach past the picture.
                          for (int y = 0; y < p.height(); y += size.y)
                              for (int x = 0; x < p.width(); x += size.x) p.target().Blit(tile, x, y);
                      }});
    names.push_back(std::move(previewName));
}

}  // namespace Zelmora::Game
