/*
 * Turns colours, shapes and text into point lists, gradients and finished pixels for the painters
 * to use. Colour shading goes through Mix, and the outline functions return points for the caller
 * to fill or stroke. Clipped and Label first draw into images of their own and then lay these on
 * the target with Composite. The pixel loops rely on rows of four bytes per pixel with alpha last
 * and colour not multiplied by it. Between calls, Label keeps the font path it found and leaves
 * SDL_ttf initialised.
 */
#include "game/Scripts/Art/ArtKit.h"

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/SdlColor.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

namespace Zelmora::Game {

using Engine::Color;
using Engine::Image;
using Engine::Paint;
using Engine::Painter;

namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

// SDL_ttf hands the surface over to its caller, so it is freed here once the image has been made.
// An empty result means that the text could not be rendered.
std::optional<Image> RenderText(TTF_Font* font, const std::string& text, Color color) {
    const SDL_Color c = Engine::ToSdlColor(color);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), c);
    if (!surface) return std::nullopt;
    auto image = Image::FromSurface(surface);
    SDL_FreeSurface(surface);
    return image;
}

// The rows and columns that hold any visible pixel, so that text is centred on its ink rather
// than on its line box (whose descent would push digits upwards).
SDL_Rect InkBounds(const Image& image) {
    // The bounds start inside out, so the first visible pixel sets all four, and x1 stays at -1
    // when there is none.
    int x0 = image.width(), y0 = image.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < image.height(); ++y) {
        const uint8_t* row = image.Row(y);
        for (int x = 0; x < image.width(); ++x) {
            // Alpha below 16 of 255 counts as empty, so the faintest antialiasing does not shift
            // the centring.
            if (row[x * 4 + 3] < 16) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    // Without any ink the whole image is the answer, which keeps the size usable for centring.
    if (x1 < 0) return {0, 0, image.width(), image.height()};
    // Both ends are inclusive, hence the + 1: ink in columns 3 to 7 is 5 wide.
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace

// White and black take the colour's own alpha, so that mixing towards them leaves alpha alone.
ArtKit::Color ArtKit::Lighten(Color c, float t) { return Mix(c, Color(1, 1, 1, c.a), t); }
ArtKit::Color ArtKit::Darken(Color c, float t) { return Mix(c, Color(0, 0, 0, c.a), t); }
ArtKit::Color ArtKit::Mix(Color a, Color b, float t) { return Color::Lerp(a, b, std::clamp(t, 0.0f, 1.0f)); }
// The weights add up to 1, so a grey has its own value as its luma.
float ArtKit::Luma(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

ArtKit::Color ArtKit::Saturate(Color c, float t) {
    const float grey = Luma(c);
    // Scales a channel's distance from grey: with grey 0.5 and t 0.5, a channel of 0.7 becomes 0.5
    // + 0.2 * 1.5 = 0.8. The luma stays the same until a channel hits the clamp.
    auto push = [&](float v) { return std::clamp(grey + (v - grey) * (1.0f + t), 0.0f, 1.0f); };
    return {push(c.r), push(c.g), push(c.b), c.a};
}

Paint ArtKit::Dome(glm::vec2 center, float radius, Color base, float light, float shade) {
    // The light sits about 0.46 radius up and left of the centre, so the far rim is about 1.46
    // radius away from it. A gradient of 1.45 radius therefore reaches its darkest stop just
    // there.
    return Paint::Radial(center + glm::vec2(-0.3f, -0.35f) * radius, radius * 1.45f,
                         {{0.0f, Lighten(base, light)}, {0.5f, base}, {1.0f, Darken(base, shade)}});
}

std::vector<glm::vec2> ArtKit::Star(glm::vec2 center, float outer, float inner, int points, float turn) {
    std::vector<glm::vec2> out;
    for (int i = 0; i < points * 2; ++i) {
        // The -90 puts the first point straight up, as y points down. Tips and notches alternate
        // every pi / points, which is 36 degrees for five points.
        const float angle = (turn - 90.0f) * kDegrees + std::numbers::pi_v<float> * i / points;
        const float r = i % 2 == 0 ? outer : inner;
        out.push_back(center + glm::vec2(std::cos(angle), std::sin(angle)) * r);
    }
    return out;
}

std::vector<glm::vec2> ArtKit::RegularPolygon(glm::vec2 center, float radius, int sides, float turn) {
    std::vector<glm::vec2> out;
    for (int i = 0; i < sides; ++i) {
        const float angle = (turn - 90.0f) * kDegrees + 2.0f * std::numbers::pi_v<float> * i / sides;
        out.push_back(center + glm::vec2(std::cos(angle), std::sin(angle)) * radius);
    }
    return out;
}

std::vector<glm::vec2> ArtKit::Heart(glm::vec2 center, float radius) {
    // The classic heart curve, scaled so that it spans about 2 * radius across; y points down.
    std::vector<glm::vec2> out;
    constexpr int kSteps = 96;
    for (int i = 0; i < kSteps; ++i) {
        const float t = 2.0f * std::numbers::pi_v<float> * i / kSteps;
        const float x = 16.0f * std::pow(std::sin(t), 3.0f);
        const float y = 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
        // The curve runs from about -17 to 12 in y, so the 2.5 centres it vertically. Its x
        // reaches 16, which dividing by 16.5 turns into about 0.97 radius to either side.
        out.push_back(center + glm::vec2(x, -y - 2.5f) * (radius / 16.5f));
    }
    return out;
}

std::vector<glm::vec2> ArtKit::Arc(glm::vec2 center, glm::vec2 radii, float from, float to, int steps) {
    std::vector<glm::vec2> out;
    // At least one step, because the loop divides by it. The list holds steps + 1 points, both
    // ends included.
    steps = std::max(steps, 1);
    for (int i = 0; i <= steps; ++i) {
        const float angle = (from + (to - from) * i / steps) * kDegrees;
        out.push_back(center + glm::vec2(std::cos(angle), std::sin(angle)) * radii);
    }
    return out;
}

void ArtKit::Shadow(Painter& p, glm::vec2 center, float radius, glm::vec2 offset, float strength) {
    // The two radii lie on either side of the disc's rim, so the blur shows beyond it. Call this
    // before painting the disc, or the shadow darkens its face.
    p.Glow(center + offset, radius * 0.7f, radius * 1.12f, Color(0.0f, 0.02f, 0.06f, strength));
}

void ArtKit::Shine(Painter& p, glm::vec2 center, glm::vec2 radii, float strength, Color tint) {
    p.FillEllipse(center, radii,
                  Paint::Radial(center, std::max(radii.x, radii.y),
                                {{0.0f, tint.WithAlpha(strength)}, {0.45f, tint.WithAlpha(strength * 0.6f)},
                                 {1.0f, tint.WithAlpha(0.0f)}}));
}

void ArtKit::Clipped(Painter& p, const std::function<void(Painter&)>& mask,
                     const std::function<void(Painter&)>& content) {
    // Both images have the target's size, so the callbacks can use the same coordinates as p.
    Image maskImage(p.width(), p.height());
    Image contentImage(p.width(), p.height());
    Painter maskPainter(maskImage), contentPainter(contentImage);
    mask(maskPainter);
    content(contentPainter);
    for (int y = 0; y < contentImage.height(); ++y) {
        uint8_t* row = contentImage.Row(y);
        const uint8_t* keep = maskImage.Row(y);
        // Only alpha is scaled, since Composite weights the colour by it later. Content alpha 200
        // under mask alpha 128 becomes 200 * 128 / 255 = 100.
        for (int x = 0; x < contentImage.width(); ++x)
            row[x * 4 + 3] = static_cast<uint8_t>(row[x * 4 + 3] * keep[x * 4 + 3] / 255);
    }
    Composite(p.target(), contentImage, 0, 0);
}

void ArtKit::Composite(Image& target, const Image& source, int ox, int oy, float opacity) {
    for (int sy = 0; sy < source.height(); ++sy) {
        const int ty = sy + oy;
        // Parts of the source that fall outside the target are skipped, so offsets may be
        // negative.
        if (ty < 0 || ty >= target.height()) continue;
        const uint8_t* from = source.Row(sy);
        uint8_t* to = target.Row(ty);
        for (int sx = 0; sx < source.width(); ++sx) {
            const int tx = sx + ox;
            if (tx < 0 || tx >= target.width()) continue;
            const float sa = from[sx * 4 + 3] / 255.0f * opacity;
            // Skipping transparent pixels also keeps oa above zero for the division below.
            if (sa <= 0.0f) continue;
            uint8_t* d = to + tx * 4;
            const float da = d[3] / 255.0f;
            const float keep = da * (1.0f - sa);
            // Colours are weighted by their share of the resulting alpha and divided by it.
            // Half-opaque over half-opaque gives keep 0.25 and oa 0.75, so the source counts for
            // two thirds of the colour.
            const float oa = sa + keep;
            for (int i = 0; i < 3; ++i)
                d[i] = Color::ToByte((from[sx * 4 + i] / 255.0f * sa + d[i] / 255.0f * keep) / oa);
            d[3] = Color::ToByte(oa);
        }
    }
}

void ArtKit::ScaleAlpha(Image& image, float factor) {
    for (int y = 0; y < image.height(); ++y) {
        uint8_t* row = image.Row(y);
        for (int x = 0; x < image.width(); ++x) row[x * 4 + 3] = Color::ToByte(row[x * 4 + 3] / 255.0f * factor);
    }
}

void ArtKit::Wrapped(glm::vec2 tile, const std::function<void(glm::vec2)>& draw) {
    // Draw runs nine times, so random values must be picked before the call, or the copies would
    // differ and the seam would show. One ring of copies suits shapes that reach less than a tile
    // past an edge.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) draw(glm::vec2(dx, dy) * tile);
}

void ArtKit::Grain(Image& image, float amount, uint32_t seed) {
    for (int y = 0; y < image.height(); ++y) {
        uint8_t* row = image.Row(y);
        for (int x = 0; x < image.width(); ++x) {
            // The noise depends on position and seed alone, so the order in which pixels are
            // visited does not matter. The unsigned products are meant to wrap around.
            uint32_t h = seed ^ (static_cast<uint32_t>(x) * 73856093u) ^ (static_cast<uint32_t>(y) * 19349663u);
            h ^= h >> 13;
            h *= 0x5bd1e995u;
            h ^= h >> 15;
            // Maps the low 16 bits to -amount..amount. The same n goes to all three channels, so
            // the grain changes brightness rather than tint.
            const float n = ((h & 0xFFFF) / 65535.0f - 0.5f) * 2.0f * amount;
            for (int i = 0; i < 3; ++i) row[x * 4 + i] = Color::ToByte(row[x * 4 + i] / 255.0f + n);
        }
    }
}

bool ArtKit::Label(Painter& p, std::string_view text, glm::vec2 center, float height, Color fill, Color outline) {
    // Nothing to draw counts as success, and no font is needed for it.
    if (text.empty()) return true;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Engine::Log::Warning("No font renderer for the label \"{}\": {}", text, TTF_GetError());
        return false;
    }
    // Looked up once and kept for later labels.
    static const std::string path = Engine::Font::FindSystemFont("DejaVu Sans:bold");
    // Digits stand about 0.73 of the nominal size tall in this face.
    const int size = std::max(4, static_cast<int>(std::lround(height / 0.73f)));
    TTF_Font* font = TTF_OpenFont(path.c_str(), size);
    if (!font) {
        Engine::Log::Warning("Cannot open {} for the label \"{}\": {}", path, text, TTF_GetError());
        return false;
    }
    const std::string line(text);
    const int stroke = std::max(1, size / 9);
    // The outline is a setting of the font, so it is set before the back rendering and cleared
    // before the front one.
    TTF_SetFontOutline(font, stroke);
    auto back = RenderText(font, line, outline);
    TTF_SetFontOutline(font, 0);
    auto front = RenderText(font, line, fill);
    TTF_CloseFont(font);
    // Tested after the font is closed, so that a failure does not leave it open.
    if (!back || !front) {
        Engine::Log::Warning("Cannot render the label \"{}\"", text);
        return false;
    }
    // Measured on the outlined text, as that is the full extent the viewer sees.
    const SDL_Rect ink = InkBounds(*back);
    // With the centre at x 100 and ink 40 wide starting at column 4, the corner is 76 and the ink
    // covers 80 to 120.
    const glm::ivec2 corner(static_cast<int>(std::lround(center.x - ink.x - ink.w * 0.5f)),
                            static_cast<int>(std::lround(center.y - ink.y - ink.h * 0.5f)));
    Composite(p.target(), *back, corner.x, corner.y);
    // The outlined rendering is wider by the stroke on every side.
    Composite(p.target(), *front, corner.x + stroke, corner.y + stroke);
    return true;
}

void ArtKit::Broken(Painter& p) {
    const glm::vec2 c = p.Center();
    const float r = std::min(p.width(), p.height()) * 0.46f;
    Clipped(
        p, [&](Painter& m) { m.FillCircle(c, r, Color::White()); },
        [&](Painter& q) {
            q.Clear(Color::Magenta());
            // The lower limit keeps the loop step above zero and the checks visible in tiny
            // pictures.
            const float cell = std::max(2.0f, r / 3.0f);
            for (float y = 0; y < q.height(); y += cell)
                for (float x = 0; x < q.width(); x += cell)
                    if ((static_cast<int>(x / cell) + static_cast<int>(y / cell)) % 2 == 0)
                        q.FillRect({x, y}, {x + cell, y + cell}, Color::Black());
        });
    p.StrokeCircle(c, r, std::max(1.0f, r * 0.08f), Color::White());
    const float w = std::max(1.5f, r * 0.16f);
    // Runs clockwise from the left over the top to 45 degrees past the right; the point added next
    // draws the stroke back to the middle.
    const auto hook = Arc(c + glm::vec2(0, -r * 0.28f), glm::vec2(r * 0.28f), 180.0f, 405.0f, 16);
    std::vector<glm::vec2> mark(hook);
    mark.push_back(c + glm::vec2(0, r * 0.18f));
    // The wider black stroke goes first and remains as an outline around the white one.
    p.StrokePolyline(mark, w * 1.8f, false, Color::Black());
    p.StrokePolyline(mark, w, false, Color::White());
    p.FillCircle(c + glm::vec2(0, r * 0.5f), w * 0.9f, Color::Black());
    p.FillCircle(c + glm::vec2(0, r * 0.5f), w * 0.55f, Color::White());
}

uint32_t ArtKit::Hash(std::string_view text) {
    // This is 32-bit FNV-1a. Changing it reseeds the patterns that depend on it. The cast keeps
    // characters above 127 from being sign-extended.
    uint32_t h = 2166136261u;
    for (char ch : text) h = (h ^ static_cast<uint8_t>(ch)) * 16777619u;
    return h;
}

}  // namespace Zelmora::Game
