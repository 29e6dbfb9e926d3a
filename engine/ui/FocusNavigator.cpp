#include "engine/ui/FocusNavigator.h"

#include "engine/core/Handle.h"
#include "engine/core/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISprites.h"

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace Zelmora::Engine {

namespace {

struct State {
    Handle<Selectable> focused;
    Handle<GameObject> ring;
    bool shown = false;
    // Placed by the navigator rather than by the player's directions: it follows a better
    // start as a screen settles (a button that becomes usable as its screen fades in).
    bool placed = false;
};
State& S() {
    static State state;
    return state;
}

struct ScreenBox {
    glm::vec2 min;
    glm::vec2 max;
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    float Area() const { return (max.x - min.x) * (max.y - min.y); }
};

ScreenBox BoxOf(const RectTransform& rect) {
    const auto corners = rect.GetScreenCorners();
    ScreenBox box{corners[0], corners[0]};
    for (const glm::vec2& c : corners) {
        box.min = glm::min(box.min, c);
        box.max = glm::max(box.max, c);
    }
    return box;
}

// A finger could tap it: shown, usable, on the screen, and the top of what lies at its centre.
bool Reachable(Selectable& control) {
    if (!control.isActiveAndEnabled() || !control.IsInteractable()) return false;
    const auto* rect = control.gameObject().GetComponent<RectTransform>();
    if (!rect) return false;
    const ScreenBox box = BoxOf(*rect);
    if (box.Area() < 1.0f) return false;
    const glm::vec2 center = rect->LocalToScreen(rect->rect().Center());
    const glm::vec2 screen(Input::ScreenSize());
    if (center.x < 0.0f || center.y < 0.0f || center.x >= screen.x || center.y >= screen.y) return false;
    const Graphic* top = EventSystem::RaycastTop(center);
    return top && top->transform().IsChildOf(&control.transform());
}

// Where the focus starts: a control marked to take it first, else the largest; the top-most and
// then the left-most of equals.
Selectable* MostProminent(const std::vector<Selectable*>& controls) {
    Selectable* best = nullptr;
    ScreenBox bestBox{};
    for (Selectable* control : controls) {
        const ScreenBox box = BoxOf(*control->gameObject().GetComponent<RectTransform>());
        const bool sameRank = best && control->focusFirst == best->focusFirst;
        const bool better = !best || (control->focusFirst && !best->focusFirst) ||
                            (sameRank && box.Area() > bestBox.Area() * 1.01f) ||
                            (sameRank && box.Area() >= bestBox.Area() * 0.99f &&
                             (box.Center().y < bestBox.Center().y - 1.0f ||
                              (std::abs(box.Center().y - bestBox.Center().y) <= 1.0f && box.Center().x < bestBox.Center().x)));
        if (better) {
            best = control;
            bestBox = box;
        }
    }
    return best;
}

// The score of going from one box to another along an axis in a sense, lower the nearer; none
// when the other does not lie that way.
std::optional<float> Score(const ScreenBox& from, const ScreenBox& to, int axis, float sense) {
    const int across = 1 - axis;
    if ((to.Center()[axis] - from.Center()[axis]) * sense <= 1.0f) return std::nullopt;
    // The gap to cross that way, how far it lies beside the way (none when the two overlap
    // across it), and, between equals, how far its centre is off the line.
    const float gap = std::max(0.0f, sense > 0.0f ? to.min[axis] - from.max[axis] : from.min[axis] - to.max[axis]);
    const float beside = std::max({0.0f, to.min[across] - from.max[across], from.min[across] - to.max[across]});
    const float offLine = std::abs(to.Center()[across] - from.Center()[across]);
    return gap + beside * 2.0f + offLine * 0.1f;
}

// The nearest of the controls that way from a box, or null.
Selectable* Nearest(const std::vector<Selectable*>& controls, const ScreenBox& from, const Selectable* skip, int axis,
                    float sense) {
    Selectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Selectable* control : controls) {
        if (control == skip) continue;
        const auto score = Score(from, BoxOf(*control->gameObject().GetComponent<RectTransform>()), axis, sense);
        if (score && *score < bestScore) {
            bestScore = *score;
            best = control;
        }
    }
    return best;
}

bool ScrollsAlong(const ScrollRect& list, int axis) { return axis == 0 ? list.horizontal : list.vertical; }

// The innermost scrolling list around a control that scrolls along an axis (any list with none).
ScrollRect* ListAround(Selectable& control, std::optional<int> axis) {
    for (Transform* t = control.transform().GetParent(); t; t = t->GetParent()) {
        auto* list = t->gameObject().GetComponent<ScrollRect>();
        if (list && list->isActiveAndEnabled() && list->contentRect() && list->viewRect() &&
            (!axis || ScrollsAlong(*list, *axis)))
            return list;
    }
    return nullptr;
}

// The list's entries that could take the focus once scrolled to: the ones a finger could tap now,
// and the ones only the list's own edges hide (the list itself is not covered where they would
// come in).
std::vector<Selectable*> EntriesOf(ScrollRect& list) {
    std::vector<Selectable*> found;
    const ScreenBox view = BoxOf(*list.viewRect());
    for (Selectable* control : list.contentRect()->gameObject().GetComponentsInChildren<Selectable>()) {
        if (Reachable(*control)) {
            found.push_back(control);
            continue;
        }
        if (!control->IsInteractable()) continue;
        const ScreenBox box = BoxOf(*control->gameObject().GetComponent<RectTransform>());
        if (box.Area() < 1.0f) continue;
        const glm::vec2 edge = glm::clamp(box.Center(), view.min + glm::vec2(1.0f), view.max - glm::vec2(1.0f));
        const Graphic* top = EventSystem::RaycastTop(edge);
        if (top && top->transform().IsChildOf(&list.transform())) found.push_back(control);
    }
    return found;
}

// Screen pixels per canvas unit of a list's view, per axis.
glm::vec2 PixelsPerUnit(const ScrollRect& list) {
    const RectTransform& view = *list.viewRect();
    const ScreenBox box = BoxOf(view);
    const glm::vec2 size = view.size();
    return {size.x > 0.0f ? (box.max.x - box.min.x) / size.x : 1.0f, size.y > 0.0f ? (box.max.y - box.min.y) / size.y : 1.0f};
}

// Scrolls a list by screen pixels along an axis (towards later entries when positive), within its
// ends; answers how many pixels it moved.
float ScrollBy(ScrollRect& list, int axis, float pixels) {
    const float perUnit = PixelsPerUnit(list)[axis];
    glm::vec2 offset = list.scrollOffset();
    const float before = offset[axis];
    offset[axis] = std::clamp(before + pixels / perUnit, 0.0f, list.maxScrollOffset()[axis]);
    if (offset[axis] == before) return 0.0f;
    list.StopMovement();
    list.SetScrollOffset(offset);
    return (offset[axis] - before) * perUnit;
}

// Scrolls every list around a control just far enough that it and its ring are in view, the
// innermost list first (an outer list moves the inner one with its entries).
void ScrollIntoView(Selectable& control) {
    for (Transform* t = control.transform().GetParent(); t; t = t->GetParent()) {
        auto* list = t->gameObject().GetComponent<ScrollRect>();
        if (!list || !list->isActiveAndEnabled() || !list->contentRect() || !list->viewRect()) continue;
        if (!control.transform().IsChildOf(&list->contentRect()->transform())) continue;
        const ScreenBox view = BoxOf(*list->viewRect());
        const glm::vec2 outset = PixelsPerUnit(*list) * FocusNavigator::kRingOutset;
        const ScreenBox box = BoxOf(*control.gameObject().GetComponent<RectTransform>());
        for (int axis = 0; axis < 2; ++axis) {
            if (!ScrollsAlong(*list, axis)) continue;
            const float start = box.min[axis] - outset[axis], end = box.max[axis] + outset[axis];
            // Its start before the view's: back to it; its end past the view's: on, but never so
            // far that its start leaves the view.
            if (start < view.min[axis]) ScrollBy(*list, axis, start - view.min[axis]);
            else if (end > view.max[axis]) ScrollBy(*list, axis, std::min(end - view.max[axis], start - view.min[axis]));
        }
    }
}

void RemoveRing() {
    if (GameObject* ring = S().ring.Get()) GameObject::Destroy(ring);
    S().ring = {};
}

// The ring stands out around its control, but never past the edge of a clipping view the
// control lies in (a list row as wide as its list): there it keeps to the control's own edge.
void FitRing(Selectable& control, RectTransform& ring) {
    const auto* rect = control.gameObject().GetComponent<RectTransform>();
    const ScreenBox box = BoxOf(*rect);
    const glm::vec2 size = rect->size();
    const glm::vec2 perUnit(size.x > 0.0f ? (box.max.x - box.min.x) / size.x : 1.0f,
                            size.y > 0.0f ? (box.max.y - box.min.y) / size.y : 1.0f);
    // Room in screen pixels on each side: left, right, top, bottom.
    float room[4];
    std::fill(std::begin(room), std::end(room), FocusNavigator::kRingOutset * std::max(perUnit.x, perUnit.y));
    for (Transform* t = control.transform().GetParent(); t; t = t->GetParent()) {
        const auto* mask = t->gameObject().GetComponent<RectMask>();
        const auto* clip = t->gameObject().GetComponent<RectTransform>();
        if (!mask || !mask->enabled() || !clip) continue;
        const ScreenBox view = BoxOf(*clip);
        const float sides[4] = {box.min.x - view.min.x, view.max.x - box.max.x, box.min.y - view.min.y, view.max.y - box.max.y};
        for (int i = 0; i < 4; ++i) room[i] = std::min(room[i], sides[i]);
    }
    const auto outset = [&](int side, float perAxis) {
        return std::clamp(room[side] / perAxis, 0.0f, FocusNavigator::kRingOutset);
    };
    // The rectangle's y runs up, the screen's down: its bottom is the screen's lower side.
    ring.Stretch({-outset(0, perUnit.x), -outset(3, perUnit.y)}, {-outset(1, perUnit.x), -outset(2, perUnit.y)});
}

void Focus(Selectable* control, bool placed) {
    State& s = S();
    s.placed = placed;
    if (s.focused.Get() != control || !s.ring) {
        RemoveRing();
        s.focused = HandleOf(control);
        // The ring is the control's own child, so it moves, scales and fades with it and draws
        // over its face; it takes no taps.
        RectTransform* ring = RectTransform::Create(FocusNavigator::kRingName, &control->transform());
        auto* image = ring->gameObject().AddComponent<UIImage>();
        image->SetSliced(UISprites::kRoundedOutline, UISprites::kRoundedPanelBorder, 1.0f);
        image->color = Color::Hex(0xFFE14D);
        image->raycastTarget = false;
        s.ring = HandleOf(&ring->gameObject());
    }
    if (GameObject* ring = s.ring.Get()) FitRing(*control, *ring->GetComponent<RectTransform>());
    s.shown = true;
}

}  // namespace

std::vector<Selectable*> FocusNavigator::Candidates() {
    std::vector<Selectable*> found;
    for (Canvas* canvas : Canvas::ActiveCanvases()) {
        for (Selectable* control : canvas->gameObject().GetComponentsInChildren<Selectable>()) {
            // A canvas inside another one lists its controls twice.
            if (std::find(found.begin(), found.end(), control) == found.end() && Reachable(*control))
                found.push_back(control);
        }
    }
    return found;
}

bool FocusNavigator::Move(glm::vec2 direction) {
    State& s = S();
    Selectable* current = s.focused.Get();
    if (current && !Reachable(*current)) current = nullptr;
    if (!current || !s.shown) {
        if (current) {
            Focus(current, s.placed);
            return true;
        }
        Selectable* start = MostProminent(Candidates());
        if (!start) return false;
        Focus(start, true);
        return true;
    }
    if (direction == glm::vec2(0.0f)) return true;
    // Along the dominant axis, in the direction's sense.
    const int axis = std::abs(direction.x) >= std::abs(direction.y) ? 0 : 1;
    const float sense = direction[axis] > 0.0f ? 1.0f : -1.0f;
    ScreenBox from = BoxOf(*current->gameObject().GetComponent<RectTransform>());

    // Along a list the focus goes through the list's entries first, the hidden ones scrolled to,
    // and leaves it only past its last (or first) one. A list that makes its entries as they come
    // into view has no more of them than it shows, so it is scrolled on in half views until one
    // comes, or its end does.
    ScrollRect* list = ListAround(*current, axis);
    const ScreenBox start = from;
    const glm::vec2 startOffset = list ? list->scrollOffset() : glm::vec2(0.0f);
    if (list) {
        const Selectable* skip = current;
        while (true) {
            if (Selectable* next = Nearest(EntriesOf(*list), from, skip, axis, sense)) {
                ScrollIntoView(*next);
                Focus(next, false);
                return true;
            }
            const ScreenBox view = BoxOf(*list->viewRect());
            const float moved = ScrollBy(*list, axis, sense * 0.5f * (view.max[axis] - view.min[axis]));
            if (moved == 0.0f) break;
            // The box we came from moved with the content; the control itself may now show
            // another entry of a list that reuses its cells, so it is no longer skipped.
            from.min[axis] -= moved;
            from.max[axis] -= moved;
            skip = nullptr;
        }
    }

    // Up into the region the control names, when a control there lies that way.
    if (const RectTransform* region = current->upInto.Get(); region && axis == 1 && sense < 0.0f) {
        const ScreenBox area = BoxOf(*region);
        std::vector<Selectable*> inside = Candidates();
        std::erase_if(inside, [&](const Selectable* control) {
            const glm::vec2 centre = BoxOf(*control->gameObject().GetComponent<RectTransform>()).Center();
            return !glm::all(glm::greaterThanEqual(centre, area.min)) || !glm::all(glm::lessThanEqual(centre, area.max));
        });
        if (Selectable* best = Nearest(inside, from, current, axis, sense)) {
            Focus(best, false);
            return true;
        }
    }

    // Out of a list only past its edge that way, to the nearest of the controls there: wholly
    // beyond the list's view and no further from its edge than the row nearest it (past the skins
    // the buy button over them, not a button in the screen's corner that lies further that way).
    std::vector<Selectable*> candidates = Candidates();
    if (ScrollRect* around = ListAround(*current, std::nullopt)) {
        const ScreenBox view = BoxOf(*around->viewRect());
        const auto beyond = [&](const Selectable& control) {
            const ScreenBox box = BoxOf(*control.gameObject().GetComponent<RectTransform>());
            return sense > 0.0f ? box.min[axis] - view.max[axis] : view.min[axis] - box.max[axis];
        };
        const auto inside = [&](const Selectable& control) {
            return control.transform().IsChildOf(&around->contentRect()->transform());
        };
        std::erase_if(candidates, [&](Selectable* control) { return !inside(*control) && beyond(*control) < -1.0f; });
        float nearest = std::numeric_limits<float>::max();
        for (const Selectable* control : candidates)
            if (!inside(*control)) nearest = std::min(nearest, beyond(*control));
        const float row = from.max[axis] - from.min[axis];
        std::erase_if(candidates, [&](Selectable* control) { return !inside(*control) && beyond(*control) > nearest + row; });
    }
    if (Selectable* best = Nearest(candidates, from, current, axis, sense)) {
        Focus(best, false);
        return true;
    }
    // Nowhere to go: the list goes back to where it was, and the focus stays on the entry it was
    // on (a list that reuses its cells may show that entry in another cell now).
    if (list && list->scrollOffset() != startOffset) {
        list->StopMovement();
        list->SetScrollOffset(startOffset);
        for (Selectable* entry : EntriesOf(*list)) {
            const ScreenBox box = BoxOf(*entry->gameObject().GetComponent<RectTransform>());
            if (glm::all(glm::lessThanEqual(glm::abs(box.Center() - start.Center()), glm::vec2(1.0f)))) {
                Focus(entry, false);
                break;
            }
        }
    }
    return false;
}

bool FocusNavigator::Press() {
    State& s = S();
    Selectable* current = s.focused.Get();
    if (!s.shown || !current || !Reachable(*current)) {
        Move(glm::vec2(0.0f));
        return false;
    }
    if (!EventSystem::current) return false;
    const auto* rect = current->gameObject().GetComponent<RectTransform>();
    EventSystem::current->TapAt(rect->LocalToScreen(rect->rect().Center()));
    return true;
}

void FocusNavigator::Hide() {
    State& s = S();
    if (!s.shown) return;
    s.shown = false;
    RemoveRing();
}

void FocusNavigator::Refresh() {
    State& s = S();
    if (!s.shown) return;
    Selectable* current = s.focused.Get();
    if (current && !s.placed && Reachable(*current)) return;
    if (Selectable* next = MostProminent(Candidates())) {
        Focus(next, true);
    } else {
        // Nothing to focus (a screen changing, a window still fading in): the ring waits unseen
        // and comes back on the next control that can take it.
        RemoveRing();
        s.focused = {};
    }
}

Selectable* FocusNavigator::Focused() { return S().shown ? S().focused.Get() : nullptr; }

bool FocusNavigator::IsShown() { return S().shown; }

void FocusNavigator::Reset() {
    RemoveRing();
    S() = State{};
}

}  // namespace Zelmora::Engine
