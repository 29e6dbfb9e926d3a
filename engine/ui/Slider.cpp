/*
 * Keeps a number within a range, draws it by moving anchors and sets it from the pointer. Each
 * change of the value goes through SetValue, which clamps, rounds, redraws and then raises the
 * event; pointer input reaches it as a fraction through SetNormalizedValue.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Zelmora::Engine {

namespace {
bool Vertical(Slider::Direction d) { return d == Slider::Direction::BottomToTop || d == Slider::Direction::TopToBottom; }
bool Reversed(Slider::Direction d) { return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom; }
}  // namespace

void Slider::SetRange(float min, float max) {
    minimum = min;
    // A maximum below the minimum collapses the range to one point, for which normalizedValue
    // gives 0.
    maximum = std::max(min, max);
    SetValue(current);
}

float Slider::normalizedValue() const {
    if (maximum - minimum <= 0.0f) return 0.0f;
    return (current - minimum) / (maximum - minimum);
}

void Slider::SetNormalizedValue(float t, bool notify) { SetValue(minimum + (maximum - minimum) * t, notify); }

void Slider::SetValue(float v, bool notify) {
    v = std::clamp(v, minimum, maximum);
    if (wholeNumbers) v = std::round(v);
    const bool changed = v != current;
    current = v;
    // Redraws even when the value is unchanged, since SetRange may have moved the limits: 5 goes
    // from 0.5 to 0.25 when 0..10 becomes 0..20.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(current);
}

void Slider::SetFillRect(RectTransform* rect) {
    fill = HandleOf(rect);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handle = HandleOf(rect);
    UpdateVisuals();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    const int axis = Vertical(direction) ? 1 : 0;
    if (RectTransform* f = fill.Get()) {
        glm::vec2 min(0.0f), max(1.0f);
        // At 0.25 a reversed fill covers 0.75 to 1, a normal one 0 to 0.25.
        if (Reversed(direction)) min[axis] = 1.0f - t;
        else max[axis] = t;
        f->SetAnchors(min, max);
    }
    if (RectTransform* h = handle.Get()) {
        glm::vec2 min(0.0f), max(1.0f);
        // Equal anchors on the sliding axis pin the handle to one point; on the other axis it
        // keeps the full stretch.
        min[axis] = max[axis] = Reversed(direction) ? 1.0f - t : t;
        h->SetAnchors(min, max);
    }
}

void Slider::SetFromPointer(const PointerEventData& data) {
    // Measured across the fill's area when there is one, so the value follows the bar.
    const RectTransform* area = fill ? fill->parentRect() : nullptr;
    if (!area) area = gameObject().GetComponent<RectTransform>();
    glm::vec2 local;
    if (!area || !area->ScreenPointToLocalPoint(data.position, local)) return;
    const Rect r = area->rect();
    const int axis = Vertical(direction) ? 1 : 0;
    const float span = r.max[axis] - r.min[axis];
    if (span <= 0.0f) return;
    // With an area from -50 to 50, a pointer at 30 gives 0.8, or 0.2 when reversed; beyond the
    // area the nearer end is used.
    float t = std::clamp((local[axis] - r.min[axis]) / span, 0.0f, 1.0f);
    if (Reversed(direction)) t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (data.button == MouseButton::Left && IsInteractable()) SetFromPointer(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& data) {
    if (data.button == MouseButton::Left && IsInteractable()) SetFromPointer(data);
}

}  // namespace Zelmora::Engine
