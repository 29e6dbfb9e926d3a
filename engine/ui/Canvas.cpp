/*
 * Maps canvas units to screen pixels and runs both drawing and hit testing over one recursive walk
 * of the hierarchy. scaleFactor joins the fitted scale with the player's interface size and caches
 * the result against its inputs; the matrix and the point conversions build on it. Walk resolves
 * frame, opacity, raycast blocking and clip from parent to child, and Draw and Raycast each hand
 * it a visitor, so hits follow the same order and clipping as drawing.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/InterfaceScale.h"

#include "engine/core/Input.h"
#include "engine/render/SpriteBatch.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Zelmora::Engine {

namespace {

// What the walk down a canvas carries from parent to child.
struct WalkState {
    RectTransform::Frame frame;
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    std::optional<Rect> clip;  // screen pixels
};

// Takes all four corners because a rotation or the y flip can put the extremes at other ones. The
// result is upright, so a rotated mask clips to its bounding box.
Rect ScreenBoundsOf(const glm::mat3& toScreen, const Rect& r) {
    const glm::vec2 corners[4] = {r.min, {r.min.x, r.max.y}, r.max, {r.max.x, r.min.y}};
    Rect bounds{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
    for (glm::vec2 c : corners) {
        const glm::vec3 p = toScreen * glm::vec3(c, 1.0f);
        bounds.min = glm::min(bounds.min, glm::vec2(p));
        bounds.max = glm::max(bounds.max, glm::vec2(p));
    }
    return bounds;
}

Rect Intersect(const Rect& a, const Rect& b) {
    Rect r{glm::max(a.min, b.min), glm::min(a.max, b.max)};
    r.max = glm::max(r.max, r.min);
    return r;
}

// Visits every active object of the canvas in drawing order with its resolved state.
template <typename Visit>
void Walk(GameObject& object, const glm::mat3& canvasToScreen, const WalkState& parent, bool isRoot, Visit& visit) {
    if (!object.activeInHierarchy()) return;
    WalkState state = parent;
    if (const RectTransform* rt = object.GetComponent<RectTransform>())
        state.frame = rt->ResolveUnder(isRoot ? nullptr : &parent.frame);
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->enabled()) continue;
        // A group that ignores its parents replaces the inherited values: under a parent at 0.5,
        // an alpha of 0.5 stays 0.5 here, while the other branch makes it 0.25.
        if (group->ignoreParentGroups) {
            state.alpha = group->alpha;
            state.blocksRaycasts = group->blocksRaycasts;
        } else {
            state.alpha *= group->alpha;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
        }
    }
    const glm::mat3 toScreen = canvasToScreen * state.frame.toCanvas;
    // Done before the visit, so a mask clips its own graphics as well as its children's.
    if (const RectMask* mask = object.GetComponent<RectMask>(); mask && mask->enabled()) {
        const Rect bounds = ScreenBoundsOf(toScreen, state.frame.rect);
        state.clip = state.clip ? Intersect(*state.clip, bounds) : bounds;
    }
    // A visitor that answers false ends the whole branch, not just this object.
    if (!visit(object, state, toScreen)) return;
    for (Transform* child : object.transform().Children())
        Walk(child->gameObject(), canvasToScreen, state, false, visit);
}

// Rounds outward so partly covered edge pixels stay in the clip: 10.4 to 20.2 becomes x 10, width
// 11.
SDL_Rect ToSdl(const Rect& r) {
    const int x = static_cast<int>(std::floor(r.min.x)), y = static_cast<int>(std::floor(r.min.y));
    return {x, y, static_cast<int>(std::ceil(r.max.x)) - x, static_cast<int>(std::ceil(r.max.y)) - y};
}

}  // namespace

Canvas* Canvas::Create(std::string_view name, glm::vec2 reference, float match) {
    GameObject* object = GameObject::Create(name);
    object->AddComponent<RectTransform>();
    Canvas* canvas = object->AddComponent<Canvas>();
    canvas->referenceResolution = reference;
    canvas->matchWidthOrHeight = match;
    return canvas;
}

// Answers 1 when a side is zero or negative, which keeps the logarithms finite. With twice the
// reference width, the same height and match 0.5 the logs are 1 and 0, so the scale is 2^0.5,
// about 1.41.
float Canvas::fitScale() const {
    const glm::vec2 screen(Input::ScreenSize());
    if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
    // Blending on a log scale keeps a screen twice as wide and half as tall at scale 1 when
    // matching halfway, which a linear blend would not.
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

// At the fitted scale, a canvas of 1920 by 1080 units has room 1.5 for an area of 1280 by 720. The
// floor of 1 means a lack of room never shrinks the fitted scale.
float Canvas::roomIn(glm::vec2 area) const {
    const glm::vec2 designed = glm::vec2(Input::ScreenSize()) / fitScale();
    return std::max(1.0f, std::min(designed.x / area.x, designed.y / area.y));
}

float Canvas::scaleFactor() const {
    // A larger interface grows only as far as the screen's layout holds: the canvas at the fitted
    // scale has some room beyond the smallest area the layout takes, and the growth stops there (a
    // fixed layout on the reference area has none on the side it is fitted to).
    const ScaleInputs now{glm::vec2(Input::ScreenSize()), InterfaceScale::value, referenceResolution, matchWidthOrHeight,
                          minimumSize, alternativeMinimumSize};
    if (hasScaled && now == scaledFor) return scaled;
    const float player = std::clamp(InterfaceScale::value, InterfaceScale::kMinimum, InterfaceScale::kMaximum);
    // At a fitted scale of 1, a player size of 2 with room 1.5 gives 1.5.
    scaled = fitScale() * std::min(player, roomIn(leastSize()));
    scaledFor = now;
    hasScaled = true;
    return scaled;
}

glm::vec2 Canvas::leastSize() const {
    const glm::vec2 least = minimumSize.x > 0.0f && minimumSize.y > 0.0f ? minimumSize : referenceResolution;
    // Of two areas the one this screen's shape leaves more room around.
    const bool alternative = alternativeMinimumSize.x > 0.0f && alternativeMinimumSize.y > 0.0f;
    // Equal room keeps the first area. On a canvas of 1080 by 1920 units, 1280 by 720 has room 1
    // and 720 by 1280 has 1.5, so the alternative is taken.
    return alternative && roomIn(alternativeMinimumSize) > roomIn(least) ? alternativeMinimumSize : least;
}

glm::vec2 Canvas::size() const { return glm::vec2(Input::ScreenSize()) / scaleFactor(); }

// Canvas y runs up from the bottom edge and screen y down from the top, hence the negative scale
// and the height offset. At scale 2 on a 1080 high screen, (100, 50) lands on (200, 980).
// CanvasToScreen and ScreenToCanvas must keep to the same formula.
glm::mat3 Canvas::CanvasToScreenMatrix() const {
    const float s = scaleFactor();
    const float height = static_cast<float>(Input::ScreenSize().y);
    return glm::mat3(glm::vec3(s, 0, 0), glm::vec3(0, -s, 0), glm::vec3(0, height, 1));
}

glm::vec2 Canvas::CanvasToScreen(glm::vec2 p) const {
    return {p.x * scaleFactor(), static_cast<float>(Input::ScreenSize().y) - p.y * scaleFactor()};
}

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 p) const {
    return {p.x / scaleFactor(), (static_cast<float>(Input::ScreenSize().y) - p.y) / scaleFactor()};
}

RectTransform* Canvas::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

void Canvas::OnEnable() {
    // Given once, on the first enable, so a canvas switched off and on keeps its place among
    // equals.
    if (serial == 0) serial = ++nextSerial;
    if (std::ranges::find(active, this) == active.end()) active.push_back(this);
}

void Canvas::OnDisable() { std::erase(active, this); }

std::vector<Canvas*> Canvas::ActiveCanvases() {
    std::vector<Canvas*> list;
    for (Canvas* c : active)
        // A canvas inside another canvas is drawn as part of the outer one.
        if (c->isActiveAndEnabled() && c->transform().GetParent() == nullptr) list.push_back(c);
    std::ranges::stable_sort(list, [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a->serial < b->serial;
    });
    return list;
}

void Canvas::DrawAll(SpriteBatch& batch) {
    for (Canvas* c : ActiveCanvases()) c->Draw(batch);
}

void Canvas::Draw(SpriteBatch& batch) {
    const glm::mat3 canvasToScreen = CanvasToScreenMatrix();
    std::optional<Rect> currentClip;
    auto visit = [&](GameObject& object, const WalkState& state, const glm::mat3& toScreen) {
        // A branch faded out completely costs nothing to draw.
        if (state.alpha <= 0.0f) return false;
        if (state.clip != currentClip) {
            currentClip = state.clip;
            if (currentClip) {
                const SDL_Rect r = ToSdl(*currentClip);
                batch.SetScreenClip(&r);
            } else {
                batch.SetScreenClip(nullptr);
            }
        }
        // The y flip makes the determinant negative, hence the absolute value: a uniform scale of
        // 2 gives -4, then 2.
        const float pixelScale = std::sqrt(std::abs(glm::determinant(glm::mat2(toScreen))));
        for (Graphic* g : object.GetComponents<Graphic>()) {
            if (!g->enabled()) continue;
            g->Draw({batch, toScreen, state.frame.rect, state.alpha, pixelScale, sortingOrder});
        }
        return true;
    };
    Walk(gameObject(), canvasToScreen, WalkState{}, true, visit);
    // The next canvas starts out assuming no clip is set.
    if (currentClip) batch.SetScreenClip(nullptr);
}

// Opacity is not consulted here; blocksRaycasts is what lets pointers through a branch.
std::vector<Graphic*> Canvas::Raycast(glm::vec2 screenPoint) {
    std::vector<Graphic*> hits;
    const glm::mat3 canvasToScreen = CanvasToScreenMatrix();
    auto visit = [&](GameObject& object, const WalkState& state, const glm::mat3& toScreen) {
        if (!state.blocksRaycasts) return true;  // children may still be hit only if a group resets it
        if (state.clip && !state.clip->Contains(screenPoint)) return true;
        for (Graphic* g : object.GetComponents<Graphic>()) {
            if (!g->enabled() || !g->raycastTarget) continue;
            // An object scaled to nothing has no inverse to bring the point into its own space.
            if (std::abs(glm::determinant(toScreen)) < 1e-12f) continue;
            const glm::vec3 local = glm::inverse(toScreen) * glm::vec3(screenPoint, 1.0f);
            if (g->RaycastHit(glm::vec2(local), state.frame.rect)) hits.push_back(g);
        }
        return true;
    };
    Walk(gameObject(), canvasToScreen, WalkState{}, true, visit);
    // Walk goes in drawing order, so the last hit is the top-most.
    std::ranges::reverse(hits);
    return hits;
}

}  // namespace Zelmora::Engine
