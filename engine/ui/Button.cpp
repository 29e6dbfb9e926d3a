/*
 * Runs onClick for a left click, after the same check a direct Click call makes.
 */
#include "engine/ui/Button.h"

namespace Zelmora::Engine {

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button != MouseButton::Left) return;
    Click();
}

bool Button::Click() {
    if (!isActiveAndEnabled() || !IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

}  // namespace Zelmora::Engine
