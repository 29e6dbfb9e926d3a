// A viewport that shows part of a larger content rectangle and scrolls it: dragging moves the
// content with the pointer, and on release it keeps moving and slows down (inertia); beyond the
// ends it stretches with resistance and springs back (elastic) or stops dead (clamped); the mouse
// wheel steps it. It runs on real time so lists feel the same during the end-of-match slow
// motion. The content is a direct child of the viewport, unturned and unscaled.
//
// onValueChanged gives the normalised position (0..1 per axis; vertical 1 is the top), after
// every change. RecycledList builds on it.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

#include <glm/vec2.hpp>

namespace Zelmora::Engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Elastic, Clamped };

    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;        // seconds the spring back takes, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    float scrollSensitivity = 60.0f;  // canvas units per wheel step
    Event<glm::vec2> onValueChanged;

    void SetContent(RectTransform* rect) { content = HandleOf(rect); }
    void SetViewport(RectTransform* rect) { viewport = HandleOf(rect); }
    RectTransform* contentRect() const { return content.Get(); }
    // The viewport, or this object's rectangle when none is set.
    RectTransform* viewRect() const;

    glm::vec2 velocity() const { return speed; }
    void StopMovement() { speed = glm::vec2(0.0f); }
    bool isDragging() const { return dragging; }

    // How far the content is scrolled from its start (top or left), in canvas units, per axis;
    // positive as the list moves on (down, or right).
    glm::vec2 scrollOffset() const;
    void SetScrollOffset(glm::vec2 offset);
    // The largest in-bounds offset: content size minus view size, never negative.
    glm::vec2 maxScrollOffset() const;
    glm::vec2 normalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    // What would have to be added to the offset to bring the content back in bounds.
    glm::vec2 OutOfBounds(glm::vec2 offset) const;
    void ApplyOffset(glm::vec2 offset);
    bool PointerInView(glm::vec2 screen, glm::vec2& local) const;

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    glm::vec2 speed{0.0f};
    glm::vec2 springVelocity{0.0f};
    bool dragging = false;
    glm::vec2 pointerStart{0.0f};
    glm::vec2 offsetStart{0.0f};
    glm::vec2 previousOffset{0.0f};
    bool hasPrevious = false;
};

}  // namespace Zelmora::Engine
