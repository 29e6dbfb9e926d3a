// The drawing helpers our painters share: colour shading, the outlines of stars, hearts and
// polygons, a soft drop shadow, drawing clipped to a shape, repeating a drawing across a tile's
// edges so that it tiles without a seam, short text labels and the look of broken art. Used only
// by the painters in this folder (worms, food, floors, icons) at sprite build time.
#pragma once

#include "engine/render/Image.h"
#include "engine/render/Painter.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace Zelmora::Game {

class ArtKit {
public:
    using Color = Engine::Color;
    using Painter = Engine::Painter;
    using Image = Engine::Image;

    // Towards white (t = 1 is white) or black, keeping alpha.
    static Color Lighten(Color c, float t);
    static Color Darken(Color c, float t);
    static Color Mix(Color a, Color b, float t);
    // Perceived brightness, 0..1.
    static float Luma(Color c);
    // Pushes a colour away from grey by t (0 keeps it); a glow needs a colour that reads as light.
    static Color Saturate(Color c, float t);

    // A sphere-like fill for a disc: lit from the top-left, darker towards the rim.
    static Engine::Paint Dome(glm::vec2 center, float radius, Color base, float light = 0.35f, float shade = 0.3f);

    // Outlines, as point lists for FillPolygon and StrokePolyline.
    static std::vector<glm::vec2> Star(glm::vec2 center, float outer, float inner, int points, float turn = 0.0f);
    static std::vector<glm::vec2> RegularPolygon(glm::vec2 center, float radius, int sides, float turn = 0.0f);
    static std::vector<glm::vec2> Heart(glm::vec2 center, float radius);
    static std::vector<glm::vec2> Arc(glm::vec2 center, glm::vec2 radii, float fromDegrees, float toDegrees, int steps);

    // A soft dark blur under a disc, offset by `offset`.
    static void Shadow(Painter& p, glm::vec2 center, float radius, glm::vec2 offset, float strength = 0.35f);
    // A soft white highlight, the spot where the light falls on a shiny surface.
    static void Shine(Painter& p, glm::vec2 center, glm::vec2 radii, float strength = 0.6f, Color tint = Color::White());

    // Draws `content` only where `mask` painted (by the mask's alpha), onto p's image.
    static void Clipped(Painter& p, const std::function<void(Painter&)>& mask,
                        const std::function<void(Painter&)>& content);
    // Source-over of one image onto another at (x, y), scaled by opacity.
    static void Composite(Image& target, const Image& source, int x, int y, float opacity = 1.0f);
    // Multiplies every pixel's alpha.
    static void ScaleAlpha(Image& image, float factor);

    // Calls draw with offsets of -1, 0 and +1 tile in each direction, so a shape that crosses an
    // edge of the tile comes back in on the opposite edge.
    static void Wrapped(glm::vec2 tile, const std::function<void(glm::vec2 offset)>& draw);
    // A faint per-pixel grain (deterministic) that keeps large flat areas from looking dead.
    static void Grain(Image& image, float amount, uint32_t seed);

    // Bold text centred on `center`, `height` pixels tall, with a dark outline for legibility.
    // Answers false (logged) when no font can be opened; the picture then goes without it.
    static bool Label(Painter& p, std::string_view text, glm::vec2 center, float height, Color fill, Color outline);

    // What a picture with a broken description shows: a magenta and black checkered disc with a
    // question mark, readable at any size and impossible to mistake for real art.
    static void Broken(Painter& p);

    // A small stable hash, for seeding patterns from an entry's identifier.
    static uint32_t Hash(std::string_view text);
};

}  // namespace Zelmora::Game
