// Our own small rasteriser for authoring art as code: antialiased circles, ellipses, rounded
// rectangles, polygons, rings and strokes, filled with solid colours or gradients, plus a soft
// glow, composited source-over onto an Image. The sprite library runs registered drawing
// functions through it at start-up; game code writes those functions for its skins.
//
// Coordinates are pixels with (0, 0) at the image's top-left corner and y going down; pixel
// (x, y) has its centre at (x + 0.5, y + 0.5). Edges are antialiased over one pixel.
#pragma once

#include "engine/render/Image.h"
#include "engine/render/Paint.h"

#include <glm/vec2.hpp>

#include <span>

namespace Zelmora::Engine {

class Painter {
public:
    explicit Painter(Image& target) : image(&target) {}

    Image& target() const { return *image; }
    int width() const { return image->width(); }
    int height() const { return image->height(); }
    glm::vec2 Size() const;
    glm::vec2 Center() const { return Size() * 0.5f; }

    void Clear(Color c = Color::Clear()) { image->Fill(c); }

    void FillCircle(glm::vec2 center, float radius, const Paint& paint);
    void FillEllipse(glm::vec2 center, glm::vec2 radii, const Paint& paint);
    void FillRect(glm::vec2 min, glm::vec2 max, const Paint& paint) { FillRoundedRect(min, max, 0.0f, paint); }
    void FillRoundedRect(glm::vec2 min, glm::vec2 max, float cornerRadius, const Paint& paint);
    // Any simple or self-intersecting outline, filled by the even-odd rule.
    void FillPolygon(std::span<const glm::vec2> points, const Paint& paint);

    // A ring centred on the circle of the given radius.
    void StrokeCircle(glm::vec2 center, float radius, float lineWidth, const Paint& paint);
    void StrokeRoundedRect(glm::vec2 min, glm::vec2 max, float cornerRadius, float lineWidth, const Paint& paint);
    // Line segments through the points with round joins and caps.
    void StrokePolyline(std::span<const glm::vec2> points, float lineWidth, bool closed, const Paint& paint);

    // Full strength up to innerRadius, fading smoothly to nothing at outerRadius.
    void Glow(glm::vec2 center, float innerRadius, float outerRadius, Color color);

private:
    template <typename Coverage>
    void Cover(glm::vec2 min, glm::vec2 max, Coverage coverage, const Paint& paint);
    void Blend(uint8_t* pixel, const Color& c, float coverage);

    Image* image;
};

}  // namespace Zelmora::Engine
