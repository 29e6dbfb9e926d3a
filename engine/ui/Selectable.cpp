/*
 * Turns pointer events into a pressed and a hovered flag, and those into a tint. The pointer
 * handlers leave the tint alone; Update works out the state each time it runs and fades the target
 * graphic towards that state's colour, so a change to interactable or to a canvas group needs no
 * notification. OnEnable skips the fade and OnDisable clears both flags.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace Zelmora::Engine {

void Selectable::SetTargetGraphic(Graphic* graphic) {
    target = HandleOf(graphic);
    // Remembers that a graphic was chosen, so targetGraphic does not fall back to the control's
    // own one when the handle yields null.
    hasTarget = graphic != nullptr;
}

Graphic* Selectable::targetGraphic() const {
    if (hasTarget) return target.Get();
    return gameObject().GetComponent<Graphic>();
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::GroupsAllowInteraction(gameObject()); }

Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (pressed) return State::Pressed;
    if (hovered) return State::Highlighted;
    return State::Normal;
}

Color Selectable::TintFor(State state) const {
    switch (state) {
    case State::Normal: return colors.normalColor;
    case State::Highlighted: return colors.highlightedColor;
    case State::Pressed: return colors.pressedColor;
    case State::Disabled: return colors.disabledColor;
    }
    return colors.normalColor;
}

void Selectable::SetPressed(bool value) {
    if (pressed == value) return;
    pressed = value;
    if (pressedScale != 1.0f) {
        // Release multiplies by the inverse (0.5, then 2), which keeps other scaling intact;
        // pressedScale must be non-zero and stay unchanged during a press.
        const float s = value ? pressedScale : 1.0f / pressedScale;
        transform().SetLocalScale(transform().GetLocalScale() * s);
    }
    onPressChanged.Invoke(value);
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button != MouseButton::Left || !IsInteractable()) return;
    SetPressed(true);
}

void Selectable::OnPointerUp(PointerEventData& data) {
    // Interactability is not checked here, so a control disabled in mid-press is still released.
    if (data.button != MouseButton::Left) return;
    SetPressed(false);
}

void Selectable::OnPointerEnter(PointerEventData&) { hovered = true; }
void Selectable::OnPointerExit(PointerEventData&) { hovered = false; }

void Selectable::OnEnable() {
    // A control shows its state at once when it appears, without fading into it.
    fadeTo = TintFor(CurrentState());
    if (Graphic* g = targetGraphic()) g->stateTint = fadeTo;
}

void Selectable::OnDisable() {
    SetPressed(false);
    hovered = false;
}

void Selectable::Update() {
    Graphic* g = targetGraphic();
    if (!g) return;
    const Color wanted = TintFor(CurrentState());
    if (wanted != fadeTo) {
        // Starting from the tint now showing keeps a change halfway through a fade from jumping.
        fadeFrom = g->stateTint;
        fadeTo = wanted;
        fadeElapsed = 0.0f;
    }
    if (g->stateTint == wanted) return;
    fadeElapsed += Clock::unscaledDeltaTime;
    // 0.05 s into a 0.1 s fade gives 0.5; a zero duration finishes at once instead of dividing by
    // zero.
    const float t = colors.fadeDuration > 0.0f ? std::clamp(fadeElapsed / colors.fadeDuration, 0.0f, 1.0f) : 1.0f;
    g->stateTint = t >= 1.0f ? wanted : Color::Lerp(fadeFrom, fadeTo, t);
}

}  // namespace Zelmora::Engine
