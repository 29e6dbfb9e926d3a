/*
 * Binds a component to an existing button and its caption, then switches whether the button can be
 * pressed and rewrites the caption in bold. Attach sets both pointers, and each setter does
 * nothing while its own is null.
 */
#include "game/Scripts/Buttons/AdButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/Modals/WindowLook.h"

#include <string>

namespace Zelmora::Game {

AdButton* AdButton::Attach(Engine::Button& target) {
    auto* ad = target.gameObject().AddComponent<AdButton>();
    ad->button = &target;
    ad->label = WindowLook::Caption(target);
    return ad;
}

void AdButton::SetInteractable(bool value) {
    if (!button) return;
    button->interactable = value;
    // A button that waits reads as waiting: dimmed, though its countdown stays legible.
    auto* group = button->gameObject().GetComponent<Engine::CanvasGroup>();
    // Added on the first call and reused afterwards.
    if (!group) group = button->gameObject().AddComponent<Engine::CanvasGroup>();
    group->alpha = value ? 1.0f : 0.75f;
}

void AdButton::SetLabel(std::string_view text) {
    if (label) label->SetText("<b>" + std::string(text) + "</b>");
}

}  // namespace Zelmora::Game
