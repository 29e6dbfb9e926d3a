// The base of the controls (buttons, toggles, sliders): whether the player may use it, and its
// look in each state (normal, highlighted under the mouse, pressed, disabled) as a tint on its
// target graphic. A control is interactable when its own flag and every canvas group above it
// allow it. onPressChanged fires when a press starts and ends on an interactable control, the
// hook for press animations.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace Zelmora::Engine {

class Graphic;
class RectTransform;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };
    struct ColorBlock {
        Color normalColor = Color::White();
        Color highlightedColor = Color(0.96f, 0.96f, 0.96f);
        Color pressedColor = Color(0.78f, 0.78f, 0.78f);
        Color disabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);
        float fadeDuration = 0.1f;  // real seconds
    };

    bool interactable = true;
    ColorBlock colors;
    // Scale of the control's object while pressed; 1 leaves the scale alone.
    float pressedScale = 1.0f;
    // Takes the keyboard's and controller's focus first when it comes to this control's screen
    // or window (a window's main answer, a menu's main button); see FocusNavigator.
    bool focusFirst = false;
    // Up from this control goes to the nearest control inside this region when there is one (a
    // corner button under a list leads into the list, not past it to the tabs over it, when the
    // list's buttons stand at its far end); else up as anywhere.
    Handle<RectTransform> upInto;
    Event<bool> onPressChanged;

    // Null tints the control's own graphic, if it has one.
    void SetTargetGraphic(Graphic* graphic);
    Graphic* targetGraphic() const;

    bool IsInteractable() const;
    bool IsPressed() const { return pressed; }
    State CurrentState() const;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Color TintFor(State state) const;
    void SetPressed(bool value);

    Handle<Graphic> target;
    bool hasTarget = false;
    bool pressed = false;
    bool hovered = false;
    Color fadeFrom = Color::White();
    Color fadeTo = Color::White();
    float fadeElapsed = 0.0f;
};

}  // namespace Zelmora::Engine
