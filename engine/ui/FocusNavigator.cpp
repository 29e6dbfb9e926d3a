#include "engine/ui/FocusNavigator.h"

#include "engine/core/Handle.h"
#include "engine/core/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISprites.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

void RemoveRing() {
    if (GameObject* ring = S().ring.Get()) GameObject::Destroy(ring);
    S().ring = {};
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
        ring->Stretch(glm::vec2(-FocusNavigator::kRingOutset), glm::vec2(-FocusNavigator::kRingOutset));
        auto* image = ring->gameObject().AddComponent<UIImage>();
        image->SetSliced(UISprites::kRoundedOutline, UISprites::kRoundedPanelBorder, 1.0f);
        image->color = Color::Hex(0xFFE14D);
        image->raycastTarget = false;
        s.ring = HandleOf(&ring->gameObject());
    }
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
    const std::vector<Selectable*> controls = Candidates();
    if (!current || !s.shown) {
        if (current) {
            Focus(current, s.placed);
            return true;
        }
        Selectable* start = MostProminent(controls);
        if (!start) return false;
        Focus(start, true);
        return true;
    }
    if (direction == glm::vec2(0.0f)) return true;
    // Along the dominant axis, in the direction's sense.
    const int axis = std::abs(direction.x) >= std::abs(direction.y) ? 0 : 1;
    const int across = 1 - axis;
    const float sense = direction[axis] > 0.0f ? 1.0f : -1.0f;
    const ScreenBox from = BoxOf(*current->gameObject().GetComponent<RectTransform>());

    Selectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Selectable* control : controls) {
        if (control == current) continue;
        const ScreenBox to = BoxOf(*control->gameObject().GetComponent<RectTransform>());
        if ((to.Center()[axis] - from.Center()[axis]) * sense <= 1.0f) continue;
        // The gap to cross that way, how far it lies beside the way (none when the two overlap
        // across it), and, between equals, how far its centre is off the line.
        const float gap = std::max(0.0f, sense > 0.0f ? to.min[axis] - from.max[axis] : from.min[axis] - to.max[axis]);
        const float beside = std::max({0.0f, to.min[across] - from.max[across], from.min[across] - to.max[across]});
        const float offLine = std::abs(to.Center()[across] - from.Center()[across]);
        const float score = gap + beside * 2.0f + offLine * 0.1f;
        if (score < bestScore) {
            bestScore = score;
            best = control;
        }
    }
    if (!best) return false;
    Focus(best, false);
    return true;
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
