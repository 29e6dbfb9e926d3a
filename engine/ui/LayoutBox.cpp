/*
 * Tests scaled layout boxes as plain numbers, then hands a box to a rect as anchors, size and
 * scale.
 */
#include "engine/ui/LayoutBox.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Zelmora::Engine {

bool LayoutBox::Overlaps(const LayoutBox& other, float tolerance) const {
    return Max().x > other.Min().x + tolerance && other.Max().x > Min().x + tolerance && Max().y > other.Min().y + tolerance &&
           other.Max().y > Min().y + tolerance;
}

bool LayoutBox::Inside(glm::vec2 canvas, float tolerance) const {
    return Min().x >= -tolerance && Min().y >= -tolerance && Max().x <= canvas.x + tolerance && Max().y <= canvas.y + tolerance;
}

void LayoutBox::PlaceOn(RectTransform& rect) const {
    // With both anchors on one point, the size delta is the whole size. The middle pivot keeps the
    // centre in place when the scale is applied.
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(centre);
    rect.transform().SetLocalScale({scale, scale, 1.0f});
}

}  // namespace Zelmora::Engine
