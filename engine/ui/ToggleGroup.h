// Keeps at most one of its toggles on: the tabs of a screen, the choices of a picker. Toggles
// join with Toggle::SetGroup; turning one on turns the others off.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Zelmora::Engine {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    // The toggles that are on (at most one after any change through the group).
    std::vector<Toggle*> ActiveToggles() const;
    const std::vector<Toggle*>& Toggles() const { return toggles; }

private:
    friend class Toggle;
    void Add(Toggle* toggle);
    void Remove(Toggle* toggle);
    // One of the group's toggles was turned on: the others go off.
    void NotifyToggleOn(Toggle* toggle, bool notify);

    std::vector<Toggle*> toggles;
};

}  // namespace Zelmora::Engine
