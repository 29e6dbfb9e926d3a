// One element of a screen's layout rule: where its centre goes, its designed size and the scale it
// is drawn at, in canvas units from the canvas's bottom-left corner. A rule computes boxes as
// plain values (so a test can sweep screen shapes without a scene) and then places its elements
// by them.
#pragma once

#include <glm/vec2.hpp>

namespace Zelmora::Engine {

class RectTransform;

struct LayoutBox {
    glm::vec2 centre{0.0f};
    glm::vec2 size{0.0f};
    float scale = 1.0f;

    glm::vec2 Min() const { return centre - size * scale * 0.5f; }
    glm::vec2 Max() const { return centre + size * scale * 0.5f; }
    // Whether the two share more than an edge (within the tolerance).
    bool Overlaps(const LayoutBox& other, float tolerance = 0.01f) const;
    bool Inside(glm::vec2 canvas, float tolerance = 0.01f) const;
    // Anchors the element at the canvas's bottom-left corner, centred on the box, at its size and scale.
    void PlaceOn(RectTransform& rect) const;
};

}  // namespace Zelmora::Engine
