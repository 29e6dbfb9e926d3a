/*
 * Turns touches and mouse state into calls on the handler interfaces of interface objects. Process
 * keeps one PointerEventData per finger, plus one under id -1 for the mouse, and takes each
 * through Press, Move, Release and EnterExit. Press records who took the press and who may take
 * the drag, and the later steps act on those records. They are held as handles and looked up again
 * at each step, since a handler may have destroyed the object. TapAt runs the same Press and
 * Release on a pointer kept outside the map.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <type_traits>
#include <vector>

namespace Zelmora::Engine {

namespace {

// Gives an empty list for null or an inactive object and leaves out disabled components, so
// callers can pass a missed hit straight through.
template <typename H>
std::vector<H*> HandlersOn(GameObject* object) {
    std::vector<H*> found;
    if (!object || !object->activeInHierarchy()) return found;
    for (const auto& c : object->Components()) {
        auto* h = dynamic_cast<H*>(c.get());
        if (!h || !c->isActiveAndEnabled()) continue;
        // A control the player cannot use does not hold on to drags: a progress bar inside a
        // list must let the list scroll.
        if constexpr (std::is_same_v<H, IDragHandler> || std::is_same_v<H, IInitializePotentialDragHandler>) {
            if (auto* s = dynamic_cast<Selectable*>(c.get()); s && !s->IsInteractable()) continue;
        }
        found.push_back(h);
    }
    return found;
}

// The first object from start up through its parents with a component taking H.
template <typename H>
GameObject* FindHandler(GameObject* start) {
    // An object whose matching components are all left out counts as having none, so the search
    // goes on to its parent: a drag on a control that is not interactable reaches the list around
    // it.
    for (GameObject* o = start; o; o = o->transform().GetParent() ? &o->transform().GetParent()->gameObject() : nullptr)
        if (!HandlersOn<H>(o).empty()) return o;
    return nullptr;
}

template <typename H, typename Call>
void Execute(GameObject* object, Call call) {
    // A handler may destroy or deactivate things; the list is taken before any runs.
    for (H* h : HandlersOn<H>(object)) call(*h);
}

template <typename H, typename Call>
GameObject* ExecuteUp(GameObject* start, Call call) {
    GameObject* target = FindHandler<H>(start);
    if (target) Execute<H>(target, call);
    return target;
}

std::vector<GameObject*> Chain(GameObject* object) {
    std::vector<GameObject*> chain;
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->GetParent()) chain.push_back(&t->gameObject());
    return chain;
}

}  // namespace

EventSystem* EventSystem::Create() {
    GameObject* object = GameObject::Create("EventSystem");
    return object->AddComponent<EventSystem>();
}

// The last one enabled wins; disabling an earlier one leaves it in place.
void EventSystem::OnEnable() { current = this; }

void EventSystem::OnDisable() {
    if (current == this) current = nullptr;
}

// Canvases come in drawing order, so the search runs from the back of the list and the first
// canvas with a hit decides.
Graphic* EventSystem::RaycastTop(glm::vec2 screenPosition) {
    std::vector<Canvas*> canvases = Canvas::ActiveCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        const std::vector<Graphic*> hits = (*it)->Raycast(screenPosition);
        if (!hits.empty()) return hits.front();
    }
    return nullptr;
}

bool EventSystem::IsPointerOverInterface(glm::vec2 screenPosition) {
    return current && RaycastTop(screenPosition) != nullptr;
}

// Points into the map, whose entry is erased once its finger lifts or vanishes, so the answer must
// not be kept across frames.
const PointerEventData* EventSystem::Pointer(int pointerId) const {
    const auto it = pointers.find(pointerId);
    return it == pointers.end() ? nullptr : &it->second;
}

void EventSystem::Process() {
    auto hitAt = [](glm::vec2 p) {
        Graphic* g = RaycastTop(p);
        return g ? &g->gameObject() : nullptr;
    };

    for (const Touch& touch : Input::Touches()) {
        PointerEventData& data = pointers[touch.fingerId];
        data.pointerId = touch.fingerId;
        data.button = MouseButton::Left;
        data.delta = touch.position - data.position;
        data.position = touch.position;
        switch (touch.phase) {
        case TouchPhase::Began:
            // A new finger has no earlier position to measure from.
            data.delta = glm::vec2(0.0f);
            Press(data, hitAt(touch.position));
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            Move(data);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            // Moving first lets the last stretch of travel still begin a drag before the release
            // is judged.
            Move(data);
            // A cancelled touch releases over null: handlers still get their up and end of drag,
            // but no click.
            Release(data, touch.phase == TouchPhase::Ended ? hitAt(touch.position) : nullptr);
            // A finger that lifts leaves whatever it was over.
            EnterExit(data, nullptr);
            pointers.erase(touch.fingerId);
            break;
        }
    }
    // Pointers of fingers the platform lost without an end are let go.
    for (auto it = pointers.begin(); it != pointers.end();) {
        // An id of zero or more marks a finger; the mouse entry at -1 must survive this sweep.
        const bool isTouch = it->first >= 0;
        const bool present = std::ranges::any_of(Input::Touches(), [&](const Touch& t) { return t.fingerId == it->first; });
        if (isTouch && !present) {
            Release(it->second, nullptr);
            EnterExit(it->second, nullptr);
            it = pointers.erase(it);
        } else {
            ++it;
        }
    }

    if (Input::mousePresent()) {
        PointerEventData& data = pointers[-1];
        data.pointerId = -1;
        data.button = MouseButton::Left;
        data.delta = Input::mousePosition() - data.position;
        data.position = Input::mousePosition();
        GameObject* hit = hitAt(data.position);
        EnterExit(data, hit);
        if (Input::GetMouseButtonDown(MouseButton::Left)) Press(data, hit);
        Move(data);
        if (Input::GetMouseButtonUp(MouseButton::Left)) Release(data, hit);
        if (Input::mouseScrollDelta() != glm::vec2(0.0f)) {
            data.scrollDelta = Input::mouseScrollDelta();
            ExecuteUp<IScrollHandler>(hit, [&](IScrollHandler& h) { h.OnScroll(data); });
            // Cleared so later events of this lasting pointer do not carry an old scroll.
            data.scrollDelta = glm::vec2(0.0f);
        }
    }
}

void EventSystem::Press(PointerEventData& data, GameObject* hit) {
    data.eligibleForClick = true;
    data.dragging = false;
    // Set before the handlers run, so one taking the potential drag can turn it off for this press
    // and have Move begin the drag without waiting for the distance.
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    EnterExit(data, hit);
    GameObject* pressed = ExecuteUp<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // Something that only takes clicks still owns the press, so the release can click it.
    if (!pressed) pressed = FindHandler<IPointerClickHandler>(hit);
    data.pointerPress = pressed ? pressed->GetHandle() : Handle<GameObject>();
    data.rawPointerPress = hit ? hit->GetHandle() : Handle<GameObject>();
    // Looked up apart from the press, so a button can own the press while the list around it owns
    // the drag.
    GameObject* drag = FindHandler<IDragHandler>(hit);
    data.pointerDrag = drag ? drag->GetHandle() : Handle<GameObject>();
    if (drag)
        Execute<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) {
            h.OnInitializePotentialDrag(data);
        });
}

void EventSystem::Move(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    if (!drag) return;
    if (!data.dragging) {
        // From a press at (100, 100), reaching (106, 108) is a distance of 10, which meets the
        // default threshold.
        const bool far = glm::distance(data.position, data.pressPosition) >= pixelDragThreshold;
        if (data.useDragThreshold && !far) return;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
        // Dragging away from a button inside a list scrolls the list; the button is let go
        // without a click.
        if (GameObject* pressed = data.pointerPress.Get(); pressed && pressed != drag) {
            Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.pointerPress.Reset();
            data.eligibleForClick = false;
        }
    }
    // A still pointer sends no OnDrag unless the threshold is off; then the handler hears one on
    // each Move.
    if (data.delta != glm::vec2(0.0f) || !data.useDragThreshold)
        Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(PointerEventData& data, GameObject* hit) {
    if (GameObject* pressed = data.pointerPress.Get()) {
        Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        // Comparing the handler found above the hit, not the hit itself, lets a press on a
        // button's icon and a release on its label count as a click.
        if (data.eligibleForClick && FindHandler<IPointerClickHandler>(hit) == pressed)
            Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (GameObject* drag = data.pointerDrag.Get(); drag && data.dragging)
        Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    // The mouse's data lives on between presses; without this a later Move could go on dragging
    // the old object.
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    data.pointerDrag.Reset();
    data.dragging = false;
    data.eligibleForClick = false;
}

// Going from Panel/A to Panel/B sends exit to A and enter to B, while Panel hears nothing. Exits
// come before enters, both innermost first, and pointerEnter already names the new target when
// they run.
void EventSystem::EnterExit(PointerEventData& data, GameObject* target) {
    GameObject* previous = data.pointerEnter.Get();
    if (previous == target) return;
    const std::vector<GameObject*> oldChain = Chain(previous), newChain = Chain(target);
    // Objects both pointers are inside (the common ancestors) hear nothing.
    auto shared = [](const std::vector<GameObject*>& chain, GameObject* o) { return std::ranges::find(chain, o) != chain.end(); };
    data.pointerEnter = target ? target->GetHandle() : Handle<GameObject>();
    for (GameObject* o : oldChain)
        if (!shared(newChain, o)) Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    for (GameObject* o : newChain)
        if (!shared(oldChain, o)) Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

// No Move runs between press and release, so a tap never begins a drag. Ids count down from -100
// and start over below -1000000, which keeps them apart from fingers and the mouse.
GameObject* EventSystem::TapAt(glm::vec2 screenPosition) {
    PointerEventData data;
    data.pointerId = nextSyntheticId--;
    if (nextSyntheticId < -1000000) nextSyntheticId = -100;
    data.position = screenPosition;
    Graphic* g = RaycastTop(screenPosition);
    GameObject* hit = g ? &g->gameObject() : nullptr;
    Press(data, hit);
    // Kept because Release clears the pointer's own record.
    const Handle<GameObject> pressed = data.pointerPress;
    Release(data, hit);
    EnterExit(data, nullptr);
    return pressed.Get() ? pressed.Get() : hit;
}

bool EventSystem::Tap(std::string_view path) {
    GameObject* element = SceneManager::Find(path);
    if (!element || !element->activeInHierarchy()) {
        Log::Warning("Cannot tap {}: no such active element", path);
        return false;
    }
    const RectTransform* rt = element->GetComponent<RectTransform>();
    if (!rt) {
        Log::Warning("Cannot tap {}: it is not an interface element", path);
        return false;
    }
    const glm::vec2 center = rt->LocalToScreen(rt->rect().Center());
    Graphic* top = RaycastTop(center);
    // Decided before the tap, whose handlers may hide or destroy the element. A graphic deeper
    // inside the element counts as reaching it.
    const bool reachable = top && top->transform().IsChildOf(&element->transform());
    GameObject* taken = TapAt(center);
    if (!reachable) {
        Log::Warning("Tap on {} went to {}", path, taken ? taken->name : std::string("nothing"));
        return false;
    }
    return true;
}

}  // namespace Zelmora::Engine
