/*
 * Switches off the other members when one turns on, going through their own SetIsOn so that
 * graphics and events follow.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace Zelmora::Engine {

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : toggles)
        if (t->isOn()) on.push_back(t);
    return on;
}

void ToggleGroup::Add(Toggle* toggle) {
    if (std::ranges::find(toggles, toggle) == toggles.end()) toggles.push_back(toggle);
}

void ToggleGroup::Remove(Toggle* toggle) { std::erase(toggles, toggle); }

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    // Loops over a copy, because listeners called by SetIsOn may add or remove toggles.
    for (Toggle* other : std::vector<Toggle*>(toggles))
        if (other != toggle && other->isOn()) other->SetIsOn(false, notify);
}

}  // namespace Zelmora::Engine
