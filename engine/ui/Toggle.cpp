/*
 * Holds the on/off value and keeps the check graphic and the group in step with it; clicks, code
 * and the group itself all change the value through SetIsOn.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace Zelmora::Engine {

void Toggle::SetIsOn(bool value, bool notify) {
    if (value == on) return;
    on = value;
    ShowGraphic();
    // The others are switched off before this toggle's own event is raised. They do not call the
    // group back, since only turning on does.
    if (on)
        if (ToggleGroup* g = group()) g->NotifyToggleOn(this, notify);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::SetGraphic(Graphic* value) {
    checkGraphic = HandleOf(value);
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* value) {
    if (ToggleGroup* old = group()) old->Remove(this);
    toggleGroup = HandleOf(value);
    if (value) {
        value->Add(this);
        // Joining while on switches off the toggle that was on there.
        if (on) value->NotifyToggleOn(this, true);
    }
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button != MouseButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    // In a group that must keep one on, the toggle that is on stays on.
    if (on && group() && !group()->allowSwitchOff) return;
    SetIsOn(!on);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group()) g->Remove(this);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = checkGraphic.Get()) g->SetEnabled(on);
}

}  // namespace Zelmora::Engine
