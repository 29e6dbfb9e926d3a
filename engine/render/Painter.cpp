/*
 * Rasterises shapes by evaluating a function at pixel centres instead of tracing outlines. Each
 * shape method works out a bounding box and passes Cover a function from point to coverage, for
 * most shapes a signed distance run through Coverage. Cover clips the box to the image, asks the
 * paint for a colour where coverage is above zero, and Blend composites that onto the
 * straight-alpha pixel. Nothing is kept between calls, so the order of calls is the stacking
 * order.
 */
#include "engine/render/Painter.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Zelmora::Engine {

namespace {

// Signed distances in pixels: negative inside. A pixel's coverage is how far its centre lies
// inside the edge, over one pixel, which is what makes the edges smooth.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

// q measures the point from the corner circle's centre, folded into one quadrant. For half (10,
// 5), radius 2 and a point 12 right of centre, q is (4, -3), giving 4 + 0 - 2 = 2 pixels outside.
// The min term supplies the negative distances deep inside. The radius is limited to half the
// shorter side, so an oversized one yields a capsule.
float RoundedRectDistance(glm::vec2 p, glm::vec2 center, glm::vec2 half, float radius) {
    radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    const glm::vec2 q = glm::abs(p - center) - half + glm::vec2(radius);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// Projects p onto the line and clamps to the ends, which is what rounds caps and joins. A segment
// of zero length falls back to the distance from its single point.
float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 pa = p - a, ba = b - a;
    const float len2 = glm::dot(ba, ba);
    const float h = len2 > 0.0f ? std::clamp(glm::dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(pa - ba * h);
}

}  // namespace

glm::vec2 Painter::Size() const {
    return {static_cast<float>(image->width()), static_cast<float>(image->height())};
}

// Source-over for straight alpha: colours are weighted by alpha and then divided by the resulting
// alpha. Opaque red at coverage 0.5 over opaque blue gives sa 0.5, keep 0.5, oa 1, so half red and
// half blue. Over a fully transparent pixel keep is 0 and the source colour survives undarkened.
void Painter::Blend(uint8_t* pixel, const Color& c, float coverage) {
    const float sa = std::clamp(c.a, 0.0f, 1.0f) * coverage;
    // Besides saving work, this keeps oa above zero for the division below.
    if (sa <= 0.0f) return;
    const float da = pixel[3] / 255.0f;
    const float keep = da * (1.0f - sa);
    const float oa = sa + keep;
    const float src[3] = {c.r, c.g, c.b};
    for (int i = 0; i < 3; ++i) {
        const float mixed = (std::clamp(src[i], 0.0f, 1.0f) * sa + pixel[i] / 255.0f * keep) / oa;
        pixel[i] = Color::ToByte(mixed);
    }
    pixel[3] = Color::ToByte(oa);
}

template <typename CoverageAt>
void Painter::Cover(glm::vec2 min, glm::vec2 max, CoverageAt coverageAt, const Paint& paint) {
    // The extra pixel on each side leaves room for the antialiased edge, which reaches half a
    // pixel beyond the shape. Clamping to the image keeps the row writes in bounds for shapes that
    // hang over its border.
    const int x0 = std::max(0, static_cast<int>(std::floor(min.x)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(min.y)) - 1);
    const int x1 = std::min(image->width(), static_cast<int>(std::ceil(max.x)) + 1);
    const int y1 = std::min(image->height(), static_cast<int>(std::ceil(max.y)) + 1);
    for (int y = y0; y < y1; ++y) {
        uint8_t* row = image->Row(y);
        for (int x = x0; x < x1; ++x) {
            const glm::vec2 p(x + 0.5f, y + 0.5f);
            const float coverage = coverageAt(p);
            if (coverage > 0.0f) Blend(row + x * 4, paint.At(p), coverage);
        }
    }
}

void Painter::FillCircle(glm::vec2 center, float radius, const Paint& paint) {
    const glm::vec2 r(radius);
    Cover(center - r, center + r, [&](glm::vec2 p) { return Coverage(glm::length(p - center) - radius); }, paint);
}

void Painter::FillEllipse(glm::vec2 center, glm::vec2 radii, const Paint& paint) {
    // Both radii are divisors below, so neither may be zero.
    radii = glm::max(radii, glm::vec2(1e-3f));
    Cover(center - radii, center + radii,
          [&](glm::vec2 p) {
              // A close estimate of the distance to an ellipse: the implicit value over its gradient.
              const glm::vec2 d = p - center;
              // For a circle of radius 10 and a point 12 from the centre, k0 is 1.2 and k1 is
              // 0.12, giving 1.2 * 0.2 / 0.12 = 2 pixels outside. At the exact centre k1 is zero,
              // so full coverage is returned before the division.
              const float k0 = glm::length(d / radii);
              const float k1 = glm::length(d / (radii * radii));
              if (k1 <= 0.0f) return 1.0f;
              return Coverage(k0 * (k0 - 1.0f) / k1);
          },
          paint);
}

void Painter::FillRoundedRect(glm::vec2 min, glm::vec2 max, float cornerRadius, const Paint& paint) {
    // Taking the centre and the absolute half size lets the two corners come in either order.
    const glm::vec2 center = (min + max) * 0.5f, half = glm::abs(max - min) * 0.5f;
    Cover(center - half, center + half,
          [&](glm::vec2 p) { return Coverage(RoundedRectDistance(p, center, half, cornerRadius)); }, paint);
}

void Painter::StrokeRoundedRect(glm::vec2 min, glm::vec2 max, float cornerRadius, float lineWidth,
                                const Paint& paint) {
    const glm::vec2 center = (min + max) * 0.5f, half = glm::abs(max - min) * 0.5f;
    const float w = lineWidth * 0.5f;
    // The stroke straddles the outline, so the box grows by half the line width.
    Cover(center - half - glm::vec2(w), center + half + glm::vec2(w),
          [&](glm::vec2 p) { return Coverage(std::abs(RoundedRectDistance(p, center, half, cornerRadius)) - w); },
          paint);
}

void Painter::FillPolygon(std::span<const glm::vec2> points, const Paint& paint) {
    if (points.size() < 3) return;
    glm::vec2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    for (const glm::vec2& v : points) {
        min = glm::min(min, v);
        max = glm::max(max, v);
    }
    Cover(min, max,
          [&](glm::vec2 p) {
              float nearest = std::numeric_limits<float>::max();
              bool inside = false;
              // j trails i by one and starts at the last point, so the closing edge is included
              // without repeating the first point.
              for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                  const glm::vec2 a = points[j], b = points[i];
                  nearest = std::min(nearest, SegmentDistance(p, a, b));
                  // Each edge crossed by a ray towards positive x flips inside. The strict
                  // comparison on both ends counts a vertex shared by two edges consistently, and
                  // it skips horizontal edges, for which the division would be by zero.
                  if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x)
                      inside = !inside;
              }
              return Coverage(inside ? -nearest : nearest);
          },
          paint);
}

void Painter::StrokeCircle(glm::vec2 center, float radius, float lineWidth, const Paint& paint) {
    const float w = lineWidth * 0.5f;
    const glm::vec2 r(radius + w);
    Cover(center - r, center + r,
          [&](glm::vec2 p) { return Coverage(std::abs(glm::length(p - center) - radius) - w); }, paint);
}

void Painter::StrokePolyline(std::span<const glm::vec2> points, float lineWidth, bool closed, const Paint& paint) {
    if (points.empty()) return;
    const float w = lineWidth * 0.5f;
    glm::vec2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    for (const glm::vec2& v : points) {
        min = glm::min(min, v);
        max = glm::max(max, v);
    }
    // A single point becomes one segment from the point to itself, drawn as a round dot; a closed
    // line gets one more segment, which the modulo below leads back to the first point.
    const size_t segments = points.size() == 1 ? 1 : (closed ? points.size() : points.size() - 1);
    Cover(min - glm::vec2(w), max + glm::vec2(w),
          [&](glm::vec2 p) {
              // Taking the nearest segment before blending paints each pixel once, so translucent
              // strokes do not darken where segments meet.
              float nearest = std::numeric_limits<float>::max();
              for (size_t i = 0; i < segments; ++i)
                  nearest = std::min(nearest, SegmentDistance(p, points[i], points[(i + 1) % points.size()]));
              return Coverage(nearest - w);
          },
          paint);
}

void Painter::Glow(glm::vec2 center, float innerRadius, float outerRadius, Color color) {
    // Keeps the divisor of the fade positive when the radii are equal or swapped.
    outerRadius = std::max(outerRadius, innerRadius + 1e-3f);
    const glm::vec2 r(outerRadius);
    Cover(center - r, center + r,
          [&](glm::vec2 p) {
              // The function returns strength directly, not a distance: halfway between the radii
              // t is 0.5 and the strength 0.125.
              const float t = std::clamp((glm::length(p - center) - innerRadius) / (outerRadius - innerRadius), 0.0f, 1.0f);
              const float fade = 1.0f - t;
              return fade * fade * fade;
          },
          Paint(color));
}

}  // namespace Zelmora::Engine
