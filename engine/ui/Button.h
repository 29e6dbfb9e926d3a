// A control that does something when clicked: onClick runs when a press and release land on it
// while it is interactable (its own flag and the canvas groups above it). Screens subscribe their
// handlers to onClick; headless drivers click it through EventSystem::Tap or Click.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Zelmora::Engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& data) override;
    // Clicks as the player would: nothing when inactive or not interactable. Answers whether it did.
    bool Click();
};

}  // namespace Zelmora::Engine
