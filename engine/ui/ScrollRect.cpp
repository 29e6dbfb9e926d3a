/*
 * Moves a content rectangle behind a view for drags, the wheel and calls from code. The scroll
 * offset is not stored but read from the content's position, x growing as the content moves left
 * and y as it moves up. Changes go through ApplyOffset, which also raises onValueChanged. A drag
 * works from the pointer and offset noted at its start; meanwhile LateUpdate averages the
 * velocity, and after the release it spends that as inertia or springs the content back inside its
 * ends.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Clock.h"
#include "engine/core/SmoothDamp.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <glm/common.hpp>

#include <cmath>

namespace Zelmora::Engine {

namespace {

// Beyond the ends the content follows the pointer less and less, never more than a view.
float RubberDelta(float overStretching, float viewSize) {
    // An empty view would mean dividing by zero. In a view of 400, a pull of 100 past the end
    // shows as about 48.
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return gameObject().GetComponent<RectTransform>();
}

glm::vec2 ScrollRect::scrollOffset() const {
    const RectTransform* c = content.Get();
    const RectTransform* v = viewRect();
    if (!c || !v) return glm::vec2(0.0f);
    const Rect view = v->rect();
    const Rect contentRect = c->rect();
    // This is relative to the parent's pivot, so the comparison below holds only while the content
    // is a direct child of the view.
    const glm::vec2 at(c->transform().GetLocalPosition());
    // Content and view in the viewport's own space: how far the content's left edge lies left of
    // the view's, and its top edge above the view's.
    return {view.min.x - (at.x + contentRect.min.x), (at.y + contentRect.max.y) - view.max.y};
}

glm::vec2 ScrollRect::maxScrollOffset() const {
    const RectTransform* c = content.Get();
    const RectTransform* v = viewRect();
    if (!c || !v) return glm::vec2(0.0f);
    return glm::max(c->size() - v->size(), glm::vec2(0.0f));
}

// A locked axis keeps its present offset. An unchanged offset raises no event, so LateUpdate can
// call this every frame without waking listeners.
void ScrollRect::ApplyOffset(glm::vec2 offset) {
    RectTransform* c = content.Get();
    if (!c) return;
    if (!horizontal) offset.x = scrollOffset().x;
    if (!vertical) offset.y = scrollOffset().y;
    const glm::vec2 delta = offset - scrollOffset();
    if (delta == glm::vec2(0.0f)) return;
    c->SetAnchoredPosition(c->anchoredPosition() + glm::vec2(-delta.x, delta.y));
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::SetScrollOffset(glm::vec2 offset) { ApplyOffset(offset); }

// Vertically 1 is the top and 0 the bottom: an offset of 50 out of 200 gives 0.75. An axis with
// nothing to scroll reports its start, 0 for x and 1 for y.
glm::vec2 ScrollRect::normalizedPosition() const {
    const glm::vec2 offset = scrollOffset(), max = maxScrollOffset();
    return {max.x > 0.0f ? offset.x / max.x : 0.0f, max.y > 0.0f ? 1.0f - offset.y / max.y : 1.0f};
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    const glm::vec2 max = maxScrollOffset();
    ApplyOffset({position.x * max.x, (1.0f - position.y) * max.y});
}

// Gives the correction to add, not the overshoot: with a maximum of 200, an offset of 230 gives
// -30 and one of -20 gives 20.
glm::vec2 ScrollRect::OutOfBounds(glm::vec2 offset) const {
    const glm::vec2 max = maxScrollOffset();
    glm::vec2 out(0.0f);
    for (int a = 0; a < 2; ++a) {
        if (offset[a] < 0.0f) out[a] = -offset[a];
        else if (offset[a] > max[a]) out[a] = max[a] - offset[a];
    }
    if (!horizontal) out.x = 0.0f;
    if (!vertical) out.y = 0.0f;
    return out;
}

// True when the point could be converted, even if it lies outside the view, so a drag carries on
// past the edge.
bool ScrollRect::PointerInView(glm::vec2 screen, glm::vec2& local) const {
    const RectTransform* v = viewRect();
    return v && v->ScreenPointToLocalPoint(screen, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    if (data.button == MouseButton::Left) StopMovement();
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (data.button != MouseButton::Left || !isActiveAndEnabled()) return;
    // Measured from where the finger went down, so the content stays under the finger instead of
    // lagging by the drag threshold.
    if (!PointerInView(data.pressPosition, pointerStart)) return;
    offsetStart = scrollOffset();
    dragging = true;
    StopMovement();
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging || data.button != MouseButton::Left) return;
    glm::vec2 local;
    if (!PointerInView(data.position, local)) return;
    // Each move is computed from the start of the drag, so the rubber resistance is applied once
    // to the whole pull instead of piling up from event to event.
    const glm::vec2 moved = local - pointerStart;
    glm::vec2 offset = offsetStart + glm::vec2(-moved.x, moved.y);
    const glm::vec2 out = OutOfBounds(offset);
    if (movementType == MovementType::Clamped) {
        offset += out;
    } else {
        // Brings the offset back to the end, then adds the softened pull: 300 with a maximum of
        // 200 and a view of 400 becomes about 248.
        const glm::vec2 view = viewRect()->size();
        for (int a = 0; a < 2; ++a)
            if (out[a] != 0.0f) offset[a] = offset[a] + out[a] + RubberDelta(-out[a], view[a]);
    }
    ApplyOffset(offset);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    // The measured speed is left in place for LateUpdate to turn into a fling.
    if (data.button == MouseButton::Left) dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!isActiveAndEnabled()) return;
    glm::vec2 d = data.scrollDelta;
    // A one-axis list scrolls along its axis with whichever wheel axis moved more.
    if (vertical && !horizontal) {
        if (std::abs(d.x) > std::abs(d.y)) d.y = d.x;
        d.x = 0.0f;
    } else if (horizontal && !vertical) {
        // The sign flips so that the same wheel turn leads towards the end of the list on either
        // axis.
        if (std::abs(d.y) > std::abs(d.x)) d.x = -d.y;
        d.y = 0.0f;
    }
    StopMovement();
    glm::vec2 offset = scrollOffset() + glm::vec2(d.x, -d.y) * scrollSensitivity;
    offset += OutOfBounds(offset);
    ApplyOffset(offset);
}

void ScrollRect::LateUpdate() {
    const float dt = Clock::unscaledDeltaTime;
    // The drag velocity below divides by the frame time.
    if (dt <= 0.0f || !content) return;
    glm::vec2 offset = scrollOffset();
    if (!dragging) {
        const glm::vec2 out = OutOfBounds(offset);
        for (int a = 0; a < 2; ++a) {
            // The spring goes before inertia, so a fling that crosses an end loses its speed
            // there.
            if (movementType == MovementType::Elastic && out[a] != 0.0f) {
                const float target = offset[a] + out[a];
                offset[a] = SmoothDamp(offset[a], target, springVelocity[a], elasticity, dt);
                if (std::abs(offset[a] - target) < 0.01f) {
                    offset[a] = target;
                    springVelocity[a] = 0.0f;
                }
                speed[a] = 0.0f;
            } else if (inertia && speed[a] != 0.0f) {
                // The rate is the share of speed left after a second, whatever the frame rate: at
                // 0.1, a speed of 1000 drops to 100.
                speed[a] *= std::pow(decelerationRate, dt);
                if (std::abs(speed[a]) < 1.0f) speed[a] = 0.0f;
                offset[a] += speed[a] * dt;
            } else {
                speed[a] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            const glm::vec2 out2 = OutOfBounds(offset);
            for (int a = 0; a < 2; ++a)
                if (out2[a] != 0.0f) {
                    offset[a] += out2[a];
                    speed[a] = 0.0f;
                }
        }
        ApplyOffset(offset);
    } else if (inertia && hasPrevious) {
        // The release velocity is an average of the last frames, so one jittery frame does not
        // decide the fling.
        const glm::vec2 fresh = (offset - previousOffset) / dt;
        // A frame of 0.02 seconds counts for 20% of the new average.
        speed = glm::mix(speed, fresh, std::min(1.0f, dt * 10.0f));
    }
    // Read back, since ApplyOffset may have held a locked axis.
    previousOffset = scrollOffset();
    hasPrevious = true;
}

void ScrollRect::OnDisable() {
    dragging = false;
    StopMovement();
    // Content moved while disabled would otherwise count as drag velocity on the first frame back.
    hasPrevious = false;
}

}  // namespace Zelmora::Engine
