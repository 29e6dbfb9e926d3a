/*
 * Tells the player which currency is short and offers the way to its shop section. SetData turns
 * the currency into a title, a picture and a stored action, and Confirm runs that action before
 * closing. The actions themselves are static, shared by all windows of this class.
 */
#include "game/Scripts/Modals/NotEnoughCurrenciesModal.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/Modals/ModalTexts.h"
#include "framework/Scripts/Modals/WindowLook.h"
#include "game/Scripts/Art/ArtNames.h"

namespace Zelmora::Game {

Engine::GameObject* NotEnoughCurrenciesModal::Build(Engine::Transform* parent) {
    Engine::RectTransform* body = nullptr;
    auto* window = WindowLook::Window<NotEnoughCurrenciesModal>("NotEnoughCurrenciesModal", parent, {820.0f, 580.0f}, ModalTexts::Get("NotEnoughCoins"), body);
    Engine::Transform& b = body->transform();
    WindowLook::CloseButton(*body, *window);
    // Kept because Build always starts with the coins title, which SetData replaces.
    window->titleText = WindowLook::Title(*body);
    Engine::RectTransform* well = WindowLook::Well(b, "IconWell", {0.0f, 75.0f}, {240.0f, 220.0f});
    window->resourceImage = WindowLook::Picture(well->transform(), "ResourceImage", {0.0f, 0.0f}, {180.0f, 180.0f});
    Engine::Button* more = WindowLook::MakeButton(b, "ConfirmButton", ModalTexts::Get("Shop"),
                                                  WindowLook::ButtonStyle::Blue, {0.0f, -180.0f});
    more->Listen(more->onClick, [window] { window->Confirm(); });
    return &window->gameObject();
}

// Any currency other than COINS is presented as gems.
void NotEnoughCurrenciesModal::SetData(CurrencyType currency) {
    const bool coins = currency == CurrencyType::COINS;
    if (titleText) titleText->SetText("<b>" + ModalTexts::Get(coins ? "NotEnoughCoins" : "NotEnoughGems") + "</b>");
    if (resourceImage) resourceImage->SetSprite(coins ? ArtNames::kCoinsIcon : ArtNames::kGemsIcon);
    // Only the choice is captured; the static action is looked up at the press, so one assigned
    // after SetData still counts.
    onConfirm = [coins] {
        const auto& buy = coins ? buyMoreCoins : buyMoreGems;
        if (buy) buy();
        else Engine::Log::Info("There is no shop to open here; the window only closes");
    };
}

// Without a prior SetData there may be no action to run, and the button then just closes the
// window.
void NotEnoughCurrenciesModal::Confirm() {
    if (IsClosing()) return;
    if (auto action = onConfirm) action();
    CloseModal();
}

}  // namespace Zelmora::Game
