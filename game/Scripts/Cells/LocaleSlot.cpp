#include "game/Scripts/Cells/LocaleSlot.h"

#include "engine/ui/UIImage.h"

namespace Zelmora::Game {

void LocaleSlot::SetActive(bool value) {
    highlighted = value;
    if (auto* image = slotImage.Get()) image->color = value ? selectedColor : defaultColor;
}

}  // namespace Zelmora::Game
