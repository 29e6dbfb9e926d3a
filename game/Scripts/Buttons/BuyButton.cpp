/*
 * Shows a purchase button's price and state and passes its clicks on to Purchase. Wire fills the
 * pointers that the other methods use, and they skip whichever is null.
 */
#include "game/Scripts/Buttons/BuyButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/Modals/WindowLook.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Configs/GameConfig.h"

#include <string>

namespace Zelmora::Game {

void BuyButton::SetPrice(std::string_view price) {
    if (priceText) priceText->SetText("<b>" + std::string(price) + "</b>");
}

void BuyButton::SetColor(Engine::Color colour) {
    if (priceText) priceText->color = colour;
}

// Returns `text` unchanged, so a caller can set the button's look and hand on its label in one
// statement.
std::string BuyButton::Present(bool inUse, std::string text, Engine::Color labelColour) {
    const ZelmoraManager* hub = ZelmoraManager::Ref;
    if (button) button->interactable = !inUse;
    if (buttonImage && hub) buttonImage->color = inUse ? hub->gameConfig.disabledColor : hub->gameConfig.activeColor;
    SetColor(labelColour);
    return text;
}

void BuyButton::Wire(Engine::Button& target) {
    button = &target;
    // Null when the graphic isn't a UIImage; Present then leaves the tint alone.
    buttonImage = dynamic_cast<Engine::UIImage*>(target.targetGraphic());
    priceText = WindowLook::Caption(target);
    target.Listen(target.onClick, [this] { Purchase(); });
}

}  // namespace Zelmora::Game
