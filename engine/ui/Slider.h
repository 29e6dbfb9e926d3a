// A value between a minimum and a maximum shown as a filled bar (progress of a mission, the
// experience bar) and, when interactable, set by pressing or dragging along it. The fill rect's
// anchors follow the value: from the start edge to the value's fraction of the way; a handle rect
// sits at that fraction.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"

namespace Zelmora::Engine {

class RectTransform;

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Direction direction = Direction::LeftToRight;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    float value() const { return current; }
    // Clamped (and rounded for whole numbers); raises onValueChanged when it changes and notify.
    void SetValue(float v, bool notify = true);
    float minValue() const { return minimum; }
    float maxValue() const { return maximum; }
    void SetRange(float min, float max);
    float normalizedValue() const;
    void SetNormalizedValue(float t, bool notify = true);

    void SetFillRect(RectTransform* rect);
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEnable() override;

private:
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& data);

    float minimum = 0.0f;
    float maximum = 1.0f;
    float current = 0.0f;
    Handle<RectTransform> fill;
    Handle<RectTransform> handle;
};

}  // namespace Zelmora::Engine
