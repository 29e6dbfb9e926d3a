/*
 * Works out where a rect lies by climbing its chain of parent rects and composing frames on the
 * way back down, each holding the rectangle around its pivot and the matrix to canvas units.
 * Resolving also brings the anchored position and the Transform's local position into step, so
 * even const queries may write to the Transform. Setters therefore resolve before their change, to
 * take in outside moves, and again after it, to write the result. Screen queries add the canvas's
 * own mapping last.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>

namespace Zelmora::Engine {

namespace {

glm::vec2 Apply(const glm::mat3& m, glm::vec2 p) {
    const glm::vec3 r = m * glm::vec3(p, 1.0f);
    return {r.x, r.y};
}

}  // namespace

RectTransform* RectTransform::Create(std::string_view name, Transform* parent) {
    GameObject* object = GameObject::Create(name, parent);
    return object->AddComponent<RectTransform>();
}

// Looks at the direct parent only: an object without a RectTransform in between ends the chain,
// and the rect below it resolves as if it had no parent.
RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform().GetParent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

// Keeps climbing after a match, so with nested canvases the topmost one wins.
Canvas* RectTransform::canvas() const {
    Canvas* found = nullptr;
    for (Transform* t = &transform(); t; t = t->GetParent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) found = c;
    return found;
}

RectTransform::Frame RectTransform::Resolve() const {
    if (RectTransform* parent = parentRect()) {
        const Frame parentFrame = parent->Resolve();
        return ResolveUnder(&parentFrame);
    }
    return ResolveUnder(nullptr);
}

glm::vec2 RectTransform::AnchorReference(const Frame* parent) const {
    if (!parent) return glm::vec2(0.0f);
    const glm::vec2 anchor = aMin + (aMax - aMin) * pivotPoint;
    return (anchor - parent->pivot) * parent->rect.Size();
}

void RectTransform::Sync(const Frame* parent) const {
    Transform& t = transform();
    const glm::vec3 local = t.GetLocalPosition();
    const glm::vec2 reference = AnchorReference(parent);
    // A position other than the last one written means the Transform was moved directly, so the
    // offset is taken from it. Otherwise the offset stands and the position follows the parent:
    // with reference 100 and offset -20 the rect sits at 80, and at 130 once the reference grows
    // to 150.
    if (glm::vec2(local) != written) anchored = glm::vec2(local) - reference;
    const glm::vec2 wanted = reference + anchored;
    if (wanted != glm::vec2(local)) t.SetLocalPosition(glm::vec3(wanted, local.z));
    written = wanted;
}

// Scales first, then turns, then moves. Turns about x and y are left out.
glm::mat3 RectTransform::LocalMatrix() const {
    const Transform& t = transform();
    const glm::vec3 p = t.GetLocalPosition();
    const glm::vec3 s = t.GetLocalScale();
    // The turn in the plane: the z of the Euler angles (the roll alone, without the other two
    // worked out for every rect of every frame), in the degrees they come in.
    const float radians = glm::radians(glm::degrees(glm::roll(t.GetLocalRotation())));
    const float c = std::cos(radians), sn = std::sin(radians);
    // Columns: x axis, y axis, translation.
    return glm::mat3(glm::vec3(c * s.x, sn * s.x, 0.0f), glm::vec3(-sn * s.y, c * s.y, 0.0f), glm::vec3(p.x, p.y, 1.0f));
}

RectTransform::Frame RectTransform::ResolveUnder(const Frame* parent) const {
    Frame frame;
    frame.pivot = pivotPoint;
    if (!parent) {
        if (const Canvas* root = gameObject().GetComponent<Canvas>()) {
            // The canvas covers the screen; its pivot sits at that point of the screen.
            const glm::vec2 size = root->size();
            // For an 800 by 600 canvas with a centred pivot, the rectangle runs from (-400, -300)
            // to (400, 300) and the pivot maps to (400, 300), so canvas units start at the
            // bottom-left corner.
            frame.rect = {-pivotPoint * size, (glm::vec2(1.0f) - pivotPoint) * size};
            frame.toCanvas = glm::mat3(1.0f);
            frame.toCanvas[2] = glm::vec3(pivotPoint * size, 1.0f);
            return frame;
        }
    }
    // Must come before LocalMatrix, which reads the position this may correct.
    Sync(parent);
    const glm::vec2 parentSize = parent ? parent->rect.Size() : glm::vec2(0.0f);
    const glm::vec2 size = delta + (aMax - aMin) * parentSize;
    frame.rect = {-pivotPoint * size, (glm::vec2(1.0f) - pivotPoint) * size};
    frame.toCanvas = (parent ? parent->toCanvas : glm::mat3(1.0f)) * LocalMatrix();
    return frame;
}

glm::vec2 RectTransform::anchoredPosition() const {
    (void)Resolve();
    return anchored;
}

void RectTransform::SetAnchoredPosition(glm::vec2 v) {
    // Takes in any move made through the Transform first. Under a parent, its frame is worked out
    // once for both steps: placing this rect changes nothing above it, and name tags are placed
    // every frame.
    if (RectTransform* parent = parentRect()) {
        PlaceUnder(parent->Resolve(), v);
        return;
    }
    (void)Resolve();
    anchored = v;
    (void)Resolve();
}

// The first Sync takes in a pending Transform move. Without it, the second would see that move and
// overwrite v with the offset derived from it.
void RectTransform::PlaceUnder(const Frame& parentFrame, glm::vec2 v) {
    Sync(&parentFrame);
    anchored = v;
    Sync(&parentFrame);
}

void RectTransform::Placer::SetAnchoredPosition(RectTransform& rect, glm::vec2 v) {
    const RectTransform* above = rect.parentRect();
    if (!above) {
        rect.SetAnchoredPosition(v);
        return;
    }
    // Rects placed in a row under one parent share its frame, so nothing above them may move or
    // resize while this Placer is in use.
    if (above != parent) {
        parentFrame = above->Resolve();
        parent = above;
    }
    rect.PlaceUnder(parentFrame, v);
}

void RectTransform::SetAnchorMin(glm::vec2 v) { SetAnchors(v, aMax); }
void RectTransform::SetAnchorMax(glm::vec2 v) { SetAnchors(aMin, v); }

// The first Resolve measures a pending move against the old anchors. The second keeps the offset
// and moves the rect to the new reference.
void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    (void)Resolve();
    aMin = min;
    aMax = max;
    (void)Resolve();
}

void RectTransform::SetPivot(glm::vec2 v) {
    (void)Resolve();
    pivotPoint = v;
    (void)Resolve();
}

void RectTransform::SetSizeDelta(glm::vec2 v) {
    (void)Resolve();
    delta = v;
    (void)Resolve();
}

// Solves the size rule for the delta: anchors spanning a parent 400 wide and a wanted width of 300
// give -100. The size still follows later changes of the parent where the anchors are apart.
void RectTransform::SetSize(glm::vec2 wanted) {
    const RectTransform* parent = parentRect();
    const glm::vec2 parentSize = parent ? parent->size() : glm::vec2(0.0f);
    SetSizeDelta(wanted - (aMax - aMin) * parentSize);
}

void RectTransform::Stretch(glm::vec2 minOffset, glm::vec2 maxOffset) {
    (void)Resolve();
    aMin = glm::vec2(0.0f);
    aMax = glm::vec2(1.0f);
    // With the anchors spanning the parent, the margins decide both size and position.
    delta = -(minOffset + maxOffset);
    // Margins of 10 and 20 in a parent 100 wide, pivot 0.5, give a width of 70 and an offset of
    // -5, so the rect spans 10 to 80.
    anchored = (minOffset * (glm::vec2(1.0f) - pivotPoint)) - maxOffset * pivotPoint;
    (void)Resolve();
}

void RectTransform::Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 sizeValue, glm::vec2 pivotValue) {
    (void)Resolve();
    aMin = aMax = anchor;
    pivotPoint = pivotValue;
    delta = sizeValue;
    anchored = position;
    (void)Resolve();
}

// Corners in canvas units, from the rect's own bottom-left through top-left and top-right to
// bottom-right.
std::array<glm::vec2, 4> RectTransform::GetWorldCorners() const {
    const Frame f = Resolve();
    const Rect& r = f.rect;
    return {Apply(f.toCanvas, r.min), Apply(f.toCanvas, {r.min.x, r.max.y}), Apply(f.toCanvas, r.max),
            Apply(f.toCanvas, {r.max.x, r.min.y})};
}

std::array<glm::vec2, 4> RectTransform::GetScreenCorners() const {
    std::array<glm::vec2, 4> corners = GetWorldCorners();
    if (const Canvas* c = canvas())
        for (glm::vec2& p : corners) p = c->CanvasToScreen(p);
    return corners;
}

glm::vec2 RectTransform::LocalToScreen(glm::vec2 local) const {
    const glm::vec2 canvasPoint = Apply(Resolve().toCanvas, local);
    const Canvas* c = canvas();
    return c ? c->CanvasToScreen(canvasPoint) : canvasPoint;
}

// Takes extremes over all four corners, since a turn or a flipped axis can put any of them
// outermost. A turned rect gets bounds larger than itself.
Rect RectTransform::ScreenBounds() const {
    const auto corners = GetScreenCorners();
    Rect bounds{corners[0], corners[0]};
    for (const glm::vec2& p : corners) {
        bounds.min = glm::min(bounds.min, p);
        bounds.max = glm::max(bounds.max, p);
    }
    return bounds;
}

bool RectTransform::ScreenPointToLocalPoint(glm::vec2 screen, glm::vec2& local) const {
    const Canvas* c = canvas();
    if (!c) return false;
    const glm::mat3 toScreen = c->CanvasToScreenMatrix() * Resolve().toCanvas;
    // A scale of zero on either axis flattens the rect, and the matrix has no inverse; local is
    // then left untouched.
    if (std::abs(glm::determinant(toScreen)) < 1e-12f) return false;
    local = Apply(glm::inverse(toScreen), screen);
    return true;
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const {
    glm::vec2 local;
    // Tests in the rect's own space, so turned rects are matched exactly. Local is read only once
    // the conversion has set it.
    return ScreenPointToLocalPoint(screen, local) && rect().Contains(local);
}

}  // namespace Zelmora::Engine
