// An on/off switch: a click flips isOn and raises onValueChanged; its graphic (a check mark, a
// knob) is shown only while on. In a ToggleGroup only one toggle is on at a time, and unless the
// group allows switching off, clicking the one that is on leaves it on.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"

namespace Zelmora::Engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;

    bool isOn() const { return on; }
    // Raises onValueChanged when the value changes and notify is set.
    void SetIsOn(bool value, bool notify = true);

    void SetGraphic(Graphic* graphic);
    Graphic* graphic() const { return checkGraphic.Get(); }
    void SetGroup(ToggleGroup* group);
    ToggleGroup* group() const { return toggleGroup.Get(); }

    void OnPointerClick(PointerEventData& data) override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ShowGraphic();

    bool on = false;
    Handle<Graphic> checkGraphic;
    Handle<ToggleGroup> toggleGroup;
};

}  // namespace Zelmora::Engine
