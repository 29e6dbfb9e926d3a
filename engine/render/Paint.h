// What a shape is filled with: a solid colour, or a linear or radial gradient through colour
// stops. The art painter asks it for the colour at each pixel centre it covers.
#pragma once

#include "engine/render/Color.h"

#include <glm/vec2.hpp>

#include <vector>

namespace Zelmora::Engine {

class Paint {
public:
    struct Stop {
        float offset;  // 0..1 along the gradient
        Color color;
    };

    // Left implicit on purpose: wherever a paint is asked for, a plain colour will do.
    Paint(Color solid = Color::White()) : stops{{0.0f, solid}} {}

    // From `from` (offset 0) to `to` (offset 1); beyond the ends the end colours continue.
    static Paint Linear(glm::vec2 from, glm::vec2 to, std::vector<Stop> stops);
    // From the centre (offset 0) out to radius (offset 1).
    static Paint Radial(glm::vec2 center, float radius, std::vector<Stop> stops);

    Color At(glm::vec2 p) const;

private:
    enum class Kind { Solid, Linear, Radial };
    Color AtOffset(float t) const;

    Kind kind = Kind::Solid;
    glm::vec2 origin{0.0f};
    glm::vec2 axis{0.0f};   // linear: direction scaled by 1 / length squared
    float radius = 1.0f;
    std::vector<Stop> stops;
};

}  // namespace Zelmora::Engine
