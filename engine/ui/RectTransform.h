// The rectangle of an interface element, laid out against its parent's rectangle: anchors (where
// in the parent its corners are pinned, 0..1 from the parent's bottom-left), a pivot (the point of
// its own rectangle that sits at the anchored position and that it scales and turns about), an
// anchored position and a size delta (its size beyond the anchors' span). Every element of a
// canvas carries one; the canvas, the widgets, pointer routing and drawing read it.
//
// Canvas space is in reference-resolution units with y up and the origin at the screen's
// bottom-left; screen space is drawable pixels with y down (as Input reports them). Rotation and
// scale come from the object's Transform, so the tween layer's scale and rotation tweens work on
// interface elements unchanged. The Transform's local position is kept equal to the pivot's
// offset from the parent's pivot; something that moves the Transform (a position tween, a
// re-parent that keeps the world position) moves the anchored position with it.
#pragma once

#include "engine/render/Rect.h"
#include "engine/scene/Component.h"

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include <array>
#include <string_view>

namespace Zelmora::Engine {

class Canvas;

class RectTransform : public Component {
public:
    // Where an element is: its rectangle around its own pivot, and the map from that space to
    // canvas space. Resolved from the root down; the drawing pass carries it from parent to child.
    struct Frame {
        glm::mat3 toCanvas{1.0f};
        Rect rect;            // local to the pivot
        glm::vec2 pivot{0.5f};
    };

    // A new object named name under parent, with a RectTransform; the usual way to build screens.
    static RectTransform* Create(std::string_view name, Transform* parent);

    glm::vec2 anchorMin() const { return aMin; }
    glm::vec2 anchorMax() const { return aMax; }
    glm::vec2 pivot() const { return pivotPoint; }
    glm::vec2 anchoredPosition() const;
    glm::vec2 sizeDelta() const { return delta; }
    void SetAnchorMin(glm::vec2 v);
    void SetAnchorMax(glm::vec2 v);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 v);
    void SetAnchoredPosition(glm::vec2 v);
    // Places many rects in a frame (name tags, map markers), resolving each parent only once:
    // placing a rect changes nothing above it, and resolving its parents is most of the work.
    // Lives for one placing pass; a rect's parents must not change during it.
    class Placer {
    public:
        void SetAnchoredPosition(RectTransform& rect, glm::vec2 v);

    private:
        const RectTransform* parent = nullptr;
        Frame parentFrame;
    };
    void SetSizeDelta(glm::vec2 v);
    // Sets the size delta so the rectangle has this size whatever the anchors span.
    void SetSize(glm::vec2 size);
    // Anchors stretched over the whole parent, with margins (left, bottom) and (right, top).
    void Stretch(glm::vec2 minOffset = glm::vec2(0.0f), glm::vec2 maxOffset = glm::vec2(0.0f));
    // Anchors and pivot together at one point of the parent, at a position and size.
    void Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec2 pivotValue = glm::vec2(0.5f));

    // The rectangle around the pivot, in the element's own units.
    Rect rect() const { return Resolve().rect; }
    glm::vec2 size() const { return rect().Size(); }
    Frame Resolve() const;
    // The frame of this element given its parent's (or, for a canvas root, none).
    Frame ResolveUnder(const Frame* parent) const;

    // Corners in canvas space: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec2, 4> GetWorldCorners() const;
    // Corners on the screen, in the same order.
    std::array<glm::vec2, 4> GetScreenCorners() const;
    glm::vec2 LocalToScreen(glm::vec2 local) const;
    // The axis-aligned bounds of the element on the screen (a turned element's box).
    Rect ScreenBounds() const;
    glm::vec2 ScreenCenter() const { return ScreenBounds().Center(); }
    // A screen point in the element's own space (around its pivot, y up). False when the
    // element has no canvas or is scaled to nothing.
    bool ScreenPointToLocalPoint(glm::vec2 screen, glm::vec2& local) const;
    bool ContainsScreenPoint(glm::vec2 screen) const;

    // The canvas at the root of this element's hierarchy, or null.
    Canvas* canvas() const;
    RectTransform* parentRect() const;

private:
    friend class Canvas;
    glm::vec2 AnchorReference(const Frame* parent) const;
    // Reconciles the stored anchored position with the Transform's local position.
    void Sync(const Frame* parent) const;
    // SetAnchoredPosition under the parent's resolved frame.
    void PlaceUnder(const Frame& parentFrame, glm::vec2 v);
    glm::mat3 LocalMatrix() const;

    glm::vec2 aMin{0.5f};
    glm::vec2 aMax{0.5f};
    glm::vec2 pivotPoint{0.5f};
    glm::vec2 delta{100.0f, 100.0f};
    mutable glm::vec2 anchored{0.0f};
    mutable glm::vec2 written{0.0f};  // the local position we last gave the Transform
};

}  // namespace Zelmora::Engine
