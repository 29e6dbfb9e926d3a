/*
 * Shows one pending purchase and runs it when the player confirms. Build creates the window with
 * blank picture, sentence and price; SetData must then fill them and store the action, since the
 * window knows nothing of the purchase itself. The confirm button leads to ConfirmPurchase, which
 * runs the action and ends in CloseModal.
 */
#include "game/Scripts/Modals/GlobalConfirmationModal.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/ContentManager.h"
#include "framework/Scripts/Modals/ModalTexts.h"
#include "framework/Scripts/Modals/WindowLook.h"

namespace Zelmora::Game {

Engine::GameObject* GlobalConfirmationModal::Build(Engine::Transform* parent) {
    Engine::RectTransform* body = nullptr;
    auto* window = WindowLook::Window<GlobalConfirmationModal>("GlobalConfirmationModal", parent, {900.0f, 680.0f}, ModalTexts::Get("Confirm"), body);
    Engine::Transform& b = body->transform();
    WindowLook::CloseButton(*body, *window);
    Engine::RectTransform* well = WindowLook::Well(b, "ItemWell", {0.0f, 120.0f}, {280.0f, 240.0f});
    window->itemImage = WindowLook::Picture(well->transform(), "ItemImage", {0.0f, 0.0f}, {200.0f, 200.0f});
    window->descriptionText =
        WindowLook::Label(b, "DescriptionText", "", 50.0f, {0.0f, -72.0f}, {780.0f, 100.0f});
    Engine::Button* confirm =
        WindowLook::MakeButton(b, "ConfirmButton", "", WindowLook::ButtonStyle::Green, {0.0f, -225.0f}, {400.0f, 126.0f});
    window->priceValue = WindowLook::Caption(*confirm);
    confirm->Listen(confirm->onClick, [window] { window->ConfirmPurchase(); });
    return &window->gameObject();
}

void GlobalConfirmationModal::SetData(std::string_view itemSprite, std::string_view price, int amount,
                                      std::string_view localizationKey, std::function<void()> onPurchase) {
    // Replaces any earlier action, so a press runs the one given last; an empty function is
    // accepted and makes confirming merely close the window.
    confirmPurchase = std::move(onPurchase);
    if (itemImage) itemImage->SetSprite(itemSprite);
    if (priceValue) priceValue->SetText("<b>" + std::string(price) + "</b>");
    if (descriptionText) descriptionText->SetText(ModalTexts::Format(localizationKey, amount));
}

// A second tap while the window is closing is refused, so one opening cannot buy twice. The action
// is called through a local copy, which stays valid even if the purchase sets new data on this
// window.
void GlobalConfirmationModal::ConfirmPurchase() {
    if (IsClosing()) return;
    if (ContentManager* content = Content()) content->IsClaimingReward = false;
    // The purchase may open another window (the reward notice); it runs before we close.
    if (auto purchase = confirmPurchase) purchase();
    CloseModal();
}

void GlobalConfirmationModal::CloseModal() {
    BaseModal::CloseModal();
    if (ContentManager* content = Content()) content->IsClaimingReward = false;
}

}  // namespace Zelmora::Game
