/*
 * Builds gradients and answers their colour at a point. At reduces the point to an offset along
 * the gradient, and AtOffset blends the two stops around it, which relies on Sorted having put
 * them in order.
 */
#include "engine/render/Paint.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Zelmora::Engine {

namespace {
// Guarantees at least one stop, since front() and back() are read unchecked. The stable sort keeps
// stops of equal offset in the given order, so two at 0.5 make a hard edge from the first colour
// to the second.
std::vector<Paint::Stop> Sorted(std::vector<Paint::Stop> stops) {
    if (stops.empty()) stops.push_back({0.0f, Color::White()});
    std::stable_sort(stops.begin(), stops.end(),
                     [](const Paint::Stop& a, const Paint::Stop& b) { return a.offset < b.offset; });
    return stops;
}
}  // namespace

Paint Paint::Linear(glm::vec2 from, glm::vec2 to, std::vector<Stop> stops) {
    Paint p;
    p.kind = Kind::Linear;
    p.origin = from;
    const glm::vec2 d = to - from;
    const float lengthSquared = glm::dot(d, d);
    // Dividing by the squared length lets one dot product give the offset: from (0, 0) to (10, 0)
    // the axis is (0.1, 0), and x = 5 gives 0.5. Coinciding ends give offset 0 everywhere.
    p.axis = lengthSquared > 0.0f ? d / lengthSquared : glm::vec2(0.0f);
    p.stops = Sorted(std::move(stops));
    return p;
}

Paint Paint::Radial(glm::vec2 center, float radius, std::vector<Stop> stops) {
    Paint p;
    p.kind = Kind::Radial;
    p.origin = center;
    p.radius = std::max(radius, 1e-6f);
    p.stops = Sorted(std::move(stops));
    return p;
}

Color Paint::At(glm::vec2 p) const {
    switch (kind) {
        case Kind::Solid: return stops.front().color;
        case Kind::Linear: return AtOffset(glm::dot(p - origin, axis));
        case Kind::Radial: return AtOffset(glm::length(p - origin) / radius);
    }
    return stops.front().color;
}

Color Paint::AtOffset(float t) const {
    if (t <= stops.front().offset) return stops.front().color;
    for (size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].offset) {
            const float span = stops[i].offset - stops[i - 1].offset;
            const float f = span > 0.0f ? (t - stops[i - 1].offset) / span : 1.0f;
            return Color::Lerp(stops[i - 1].color, stops[i].color, f);
        }
    }
    return stops.back().color;
}

}  // namespace Zelmora::Engine
