/*
 * Asks for a last tap before a booster is bought and then runs the caller's purchase callback.
 * Build creates the window with an empty price, SetData must supply picture, price and callback,
 * and the window itself neither checks nor takes the gems.
 */
#include "game/Scripts/Modals/BoosterConfirmationModal.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/ContentManager.h"
#include "framework/Scripts/Modals/ModalTexts.h"
#include "framework/Scripts/Modals/WindowLook.h"

#include <fmt/format.h>

namespace Zelmora::Game {

Engine::GameObject* BoosterConfirmationModal::Build(Engine::Transform* parent) {
    Engine::RectTransform* body = nullptr;
    auto* window = WindowLook::Window<BoosterConfirmationModal>("BoosterConfirmationModal", parent, {860.0f, 640.0f},
                                                                ModalTexts::Get("Confirm"), body);
    Engine::Transform& b = body->transform();
    WindowLook::CloseButton(*body, *window);
    Engine::RectTransform* well = WindowLook::Well(b, "ItemWell", {0.0f, 90.0f}, {300.0f, 260.0f});
    window->boosterImage = WindowLook::Picture(well->transform(), "BoosterImage", {0.0f, 0.0f}, {220.0f, 220.0f});
    WindowLook::Label(b, "DescriptionText", ModalTexts::Get("BoosterPurchase"), 46.0f, {0.0f, -90.0f}, {760.0f, 80.0f});
    // The caption starts empty because the price is known only when SetData runs.
    Engine::Button* confirm = WindowLook::MakeButton(b, "ConfirmButton", "", WindowLook::ButtonStyle::Green,
                                                     {0.0f, -215.0f}, {380.0f, 120.0f});
    window->priceValue = WindowLook::Caption(*confirm);
    confirm->Listen(confirm->onClick, [window] { window->ConfirmPurchase(); });
    return &window->gameObject();
}

// Takes over the callback until it is confirmed; a later call replaces it.
void BoosterConfirmationModal::SetData(std::string_view boosterSprite, int price, std::function<void()> onPurchase) {
    confirmPurchase = std::move(onPurchase);
    if (boosterImage) boosterImage->SetSprite(boosterSprite);
    if (priceValue) priceValue->SetText(fmt::format("<b>{} <sprite=2></b>", price));
}

void BoosterConfirmationModal::ConfirmPurchase() {
    // Like the global confirmation: a second tap while the window fades out buys nothing more.
    if (IsClosing()) return;
    // Cleared before the purchase runs, so a callback that tests the claim flag finds it free.
    if (ContentManager* content = Content()) content->IsClaimingReward = false;
    // The callback is moved out of the member before it is called, so even a confirmation from
    // inside it finds nothing left to run. An empty callback is skipped and the window just
    // closes.
    if (auto purchase = std::exchange(confirmPurchase, nullptr)) purchase();
    CloseModal();
}

// Clearing here as well covers a window closed without confirming, which would otherwise leave the
// flag set.
void BoosterConfirmationModal::CloseModal() {
    BaseModal::CloseModal();
    if (ContentManager* content = Content()) content->IsClaimingReward = false;
}

}  // namespace Zelmora::Game
