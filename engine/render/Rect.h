// An axis-aligned rectangle in world units (y up), given by its two corners. The camera answers
// the rectangle it sees with it and the sprite batch culls against it.
#pragma once

#include <glm/vec2.hpp>

#include <algorithm>

namespace Zelmora::Engine {

struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    static Rect FromCenter(glm::vec2 center, glm::vec2 size) {
        return {center - size * 0.5f, center + size * 0.5f};
    }
    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    // Touching edges count as overlapping, so a sprite exactly at the border of the view is drawn.
    bool Overlaps(const Rect& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    Rect Expanded(float margin) const { return {min - glm::vec2(margin), max + glm::vec2(margin)}; }
    bool operator==(const Rect&) const = default;
};

}  // namespace Zelmora::Engine
