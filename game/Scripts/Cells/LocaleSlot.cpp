/*
 * Switches a language card between its plain and highlighted looks, passing over an image whose
 * handle yields nothing.
 */
#include "game/Scripts/Cells/LocaleSlot.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIImage.h"

namespace Zelmora::Game {

void LocaleSlot::SetActive(bool value) {
    highlighted = value;
    if (auto* image = slotImage.Get()) image->color = value ? selectedColor : defaultColor;
    for (const auto& mark : {ring, tick})
        if (auto* image = mark.Get()) image->gameObject().SetActive(value);
}

}  // namespace Zelmora::Game
