/*
 * Draws the arena pieces in code and hands them to the sprite library as sources: a name, a pixel
 * size, a pixels-per-unit scale, a pivot and a paint function. Register works out the sizes, and
 * the paint functions take their measures from the painter's image, except the magnet, whose
 * radius is a constant that Register's size must leave room for. Within a picture later shapes
 * cover earlier ones, so the order of the calls matters.
 */
#include "game/Scripts/Art/ArenaPainter.h"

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

void ArenaPainter::PaintBorder(Painter& p, bool alongY) {
    const float length = static_cast<float>(alongY ? p.height() : p.width());
    const float thick = static_cast<float>(alongY ? p.width() : p.height());
    // Painted along x, then turned if asked, so both bands are the same pixels.
    Image band(static_cast<int>(length), static_cast<int>(thick));
    Painter b(band);
    const float mid = thick * 0.5f;
    const Color glow = kWallColor;
    // One gradient for each side of the centre line, both starting there at their strongest and
    // fading to nothing at the edge.
    for (float sign : {-1.0f, 1.0f}) {
        const glm::vec2 from(0.0f, mid), to(0.0f, mid + sign * mid);
        // For the -1 side the end lies at row 0, before the start, so min and max put the
        // rectangle's corners in order while the gradient still runs outwards.
        b.FillRect({0.0f, std::min(from.y, to.y)}, {length, std::max(from.y, to.y)},
                   Paint::Linear(from, to, {{0.0f, glow.WithAlpha(0.85f)}, {0.35f, glow.WithAlpha(0.35f)},
                                            {1.0f, glow.WithAlpha(0.0f)}}));
    }
    // Half the height of the bright line: a band 48 pixels thick gives 5.28, so the line is about
    // 10.6 pixels high and the paler one inside it about 4.2.
    const float core = thick * 0.11f;
    b.FillRect({0.0f, mid - core}, {length, mid + core}, ArtKit::Lighten(glow, 0.45f));
    b.FillRect({0.0f, mid - core * 0.4f}, {length, mid + core * 0.4f}, ArtKit::Lighten(glow, 0.85f));
    // A bead of light halfway along each tile, so the wall reads as moving past when one runs along it.
    b.Glow({length * 0.5f, mid}, core, thick * 0.4f, ArtKit::Lighten(glow, 0.5f).WithAlpha(0.45f));
    b.FillCircle({length * 0.5f, mid}, core * 0.9f, ArtKit::Lighten(glow, 0.9f));
    if (!alongY) {
        p.target().Blit(band, 0, 0);
        return;
    }
    // Swaps the axes: target pixel (x, y) takes band pixel (y, x), four bytes each. The band was
    // made as long as the target is high and as high as the target is wide, so both indexes stay
    // in range.
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            const uint8_t* from = band.Row(x) + y * 4;
            std::copy(from, from + 4, p.target().Row(y) + x * 4);
        }
}

void ArenaPainter::PaintCorner(Painter& p) {
    const glm::vec2 c = p.Center();
    // A 48 pixel square gives 24, so the glow reaches as far from the crossing as the wall's halo
    // does from its line.
    const float r = std::min(p.width(), p.height()) * 0.5f;
    p.Glow(c, r * 0.1f, r, kWallColor.WithAlpha(0.9f));
    p.FillCircle(c, r * 0.2f, ArtKit::Lighten(kWallColor, 0.5f));
    p.FillCircle(c, r * 0.11f, Color::White());
}

void ArenaPainter::PaintMagnet(Painter& p) {
    const glm::vec2 c = p.Center();
    const float r = kMagnetPixelsPerUnit;
    p.FillCircle(c, r, Paint::Radial(c, r, {{0.0f, kMagnetColor.WithAlpha(0.0f)}, {0.6f, kMagnetColor.WithAlpha(0.06f)},
                                            {1.0f, kMagnetColor.WithAlpha(0.22f)}}));
    p.StrokeCircle(c, r - 2.0f, 3.0f, ArtKit::Lighten(kMagnetColor, 0.3f).WithAlpha(0.85f));
    // Dashes inside the rim, like a field's lines of force.
    for (int i = 0; i < 12; ++i) {
        // Twelve dashes 30 degrees apart, each 14 long with a gap of 16: the first runs from 6 to
        // 20, the next from 36 to 50.
        const float from = i * 30.0f + 6.0f;
        p.StrokePolyline(ArtKit::Arc(c, glm::vec2(r * 0.86f), from, from + 14.0f, 6), 2.0f, false,
                         kMagnetColor.WithAlpha(0.5f));
    }
}

void ArenaPainter::PaintCrown(Painter& p) {
    const glm::vec2 size = p.Size();
    const float w = size.x, h = size.y;
    const Color gold = Color::Hex(0xFFD54F), deep = Color::Hex(0xC77C02), outline = Color::Hex(0x6B3A00);
    // Pixel rows run down: the points at the top, the band at the bottom.
    const std::vector<glm::vec2> shape = {{0.08f * w, 0.92f * h}, {0.04f * w, 0.22f * h}, {0.30f * w, 0.52f * h},
                                          {0.50f * w, 0.08f * h}, {0.70f * w, 0.52f * h}, {0.96f * w, 0.22f * h},
                                          {0.92f * w, 0.92f * h}};
    p.FillPolygon(shape, Paint::Linear({0.0f, 0.1f * h}, {0.0f, 0.95f * h}, {{0.0f, ArtKit::Lighten(gold, 0.35f)}, {1.0f, deep}}));
    p.StrokePolyline(shape, 3.0f, true, outline);
    // The band covers the foot of the body and its outline, and the jewels at 0.82 sit halfway
    // between its edges at 0.72 and 0.92.
    p.FillRoundedRect({0.08f * w, 0.72f * h}, {0.92f * w, 0.92f * h}, 3.0f, deep);
    p.StrokeRoundedRect({0.08f * w, 0.72f * h}, {0.92f * w, 0.92f * h}, 3.0f, 2.0f, outline);
    // The middle point is taller, so its pearl sits at 0.08 of the height and the outer two at
    // 0.22. The comparison is exact because both sides are the same literal.
    for (const float x : {0.04f, 0.50f, 0.96f}) p.FillCircle({x * w, (x == 0.50f ? 0.08f : 0.22f) * h}, 0.06f * w, Color::Hex(0xFFF8E1));
    p.FillCircle({0.50f * w, 0.82f * h}, 0.07f * w, Color::Hex(0xE53935));
    p.FillCircle({0.26f * w, 0.82f * h}, 0.05f * w, Color::Hex(0x29B6F6));
    p.FillCircle({0.74f * w, 0.82f * h}, 0.05f * w, Color::Hex(0x29B6F6));
}

void ArenaPainter::Register(SpriteLibrary& library, std::vector<std::string>& names) {
    const int length = static_cast<int>(kBorderLength * kPixelsPerUnit);
    const int thick = static_cast<int>(kBorderThickness * kPixelsPerUnit);
    // Rounded up to an even count: 2.1 * 64 / 2 is 67.2, which becomes 68 and then 136 pixels.
    // That leaves 4 pixels between the circle of radius 64 and each edge.
    const int magnet = static_cast<int>(std::ceil(2.1f * kMagnetPixelsPerUnit / 2.0f)) * 2;
    const SpriteLibrary::Source sources[] = {
        {ArtNames::kBorderHorizontal, {length, thick}, kPixelsPerUnit, glm::vec2(0.5f),
         [](Painter& p) { PaintBorder(p, false); }},
        {ArtNames::kBorderVertical, {thick, length}, kPixelsPerUnit, glm::vec2(0.5f),
         [](Painter& p) { PaintBorder(p, true); }},
        {ArtNames::kBorderCorner, {thick, thick}, kPixelsPerUnit, glm::vec2(0.5f), PaintCorner},
        {ArtNames::kMagnetCircle, {magnet, magnet}, kMagnetPixelsPerUnit, glm::vec2(0.5f), PaintMagnet},
        // The pivot lies under the picture, so placed at a head's centre the crown sits on top of it.
        {ArtNames::kCrown, {64, 46}, kCrownPixelsPerUnit, glm::vec2(0.5f, -0.62f), PaintCrown},
    };
    // Names are added to whatever the caller's list already holds, in the order of the table.
    for (const auto& source : sources) {
        library.Register(source);
        names.push_back(source.name);
    }
}

}  // namespace Zelmora::Game
