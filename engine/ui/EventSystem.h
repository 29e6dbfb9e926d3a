// Routes pointers to the interface. Each frame (its Update) it reads this frame's touches and the
// mouse from Input, hit-tests the canvases top-most first and delivers enter, exit, down, up,
// click, drag and scroll events to the components that take them (see PointerHandlers.h). A
// release is a click when it lands on the same handler that took the press and no drag began in
// between. Only the left mouse button and touches count; each finger is a pointer of its own.
//
// One event system per run is current; without one, nothing is over the interface and nothing
// is clicked, which is how a scene without interface behaves. Headless drivers tap elements by
// path with Tap, which presses and releases at the element's centre at once through the same
// hit test and delivery as real input, so a window lying over the element takes the tap instead.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEventData.h"

#include <glm/vec2.hpp>

#include <map>
#include <string_view>

namespace Zelmora::Engine {

class Graphic;

class EventSystem : public Component {
public:
    static inline EventSystem* current = nullptr;

    // Pixels a pointer must travel from its press before a drag begins.
    float pixelDragThreshold = 10.0f;

    // A new object holding the current event system, in the active scene.
    static EventSystem* Create();

    // Whether a screen point lies over a raycast target of an active canvas. False without an
    // event system.
    static bool IsPointerOverInterface(glm::vec2 screenPosition);
    // The top-most raycast target under a screen point, or null.
    static Graphic* RaycastTop(glm::vec2 screenPosition);

    // Reads Input and delivers this frame's pointer events.
    void Process();

    // Presses and releases at the centre of the element at this path ("Canvas/Menu/PlayButton").
    // False (logged) when there is no such active element or something else lies over its centre
    // (that something still gets the tap, as a finger would give it).
    bool Tap(std::string_view path);
    // Presses and releases at a screen point at once; answers the object that took the press.
    GameObject* TapAt(glm::vec2 screenPosition);

    // The pointer the event system follows for this id, or null.
    const PointerEventData* Pointer(int pointerId) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override { Process(); }

private:
    void Press(PointerEventData& data, GameObject* hit);
    void Release(PointerEventData& data, GameObject* hit);
    void Move(PointerEventData& data);
    void EnterExit(PointerEventData& data, GameObject* target);

    std::map<int, PointerEventData> pointers;
    int nextSyntheticId = -100;
};

}  // namespace Zelmora::Engine
