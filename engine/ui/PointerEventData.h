// One pointer (a finger or the mouse) as the event system follows it from press to release: where
// it is, where it was pressed, what it pressed, what it drags and whether a release still counts
// as a click. Handlers receive it with every pointer event; scroll views and sliders read the
// positions, buttons only the button.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Input.h"

#include <glm/vec2.hpp>

namespace Zelmora::Engine {

class GameObject;

struct PointerEventData {
    // Finger identifier for touches, -1 for the left mouse button, below -99 for synthetic taps.
    int pointerId = 0;
    MouseButton button = MouseButton::Left;
    glm::vec2 position{0.0f};       // screen pixels, y down
    glm::vec2 delta{0.0f};          // since the last event of this pointer
    glm::vec2 pressPosition{0.0f};
    glm::vec2 scrollDelta{0.0f};    // wheel, y up positive
    Handle<GameObject> pointerEnter;
    Handle<GameObject> pointerPress;   // what took the press (its down or click handler)
    Handle<GameObject> rawPointerPress;  // what was under the pointer at the press
    Handle<GameObject> pointerDrag;
    bool dragging = false;
    bool eligibleForClick = false;
    // A handler of the potential drag may switch this off to drag from the first pixel.
    bool useDragThreshold = true;
};

}  // namespace Zelmora::Engine
