/*
 * Turns the item being looked at into a label and a status, and a press into whatever that status
 * allows. SetItemIndex copies the catalogue entry and runs GetPrice, which stores the status that
 * Purchase reads later. An owned item is then selected at once, while a locked one passes the shop
 * rules and a confirmation window before one of the two Confirm methods charges for it. The
 * catalogue in play comes from CustomizeScene's active type, read afresh through Foods(), so that
 * type has to be set before SetItemIndex is called.
 */
#include "game/Scripts/Buttons/BuyCustomizationButton.h"

#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/Audio/AudioManager.h"
#include "framework/Scripts/ContentManager.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/Helper.h"
#include "framework/Scripts/LocalizationManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/Managers/CustomizeScene.h"
#include "game/Scripts/Modals/ClaimedWindow.h"
#include "game/Scripts/Rules/ShopRules.h"

#include <fmt/format.h>

namespace Zelmora::Game {

namespace {
ZelmoraManager* Hub() { return ZelmoraManager::Ref; }
bool Foods() { return CustomizeScene::ActiveCustomizationType == CustomizationType::Foods; }
}  // namespace

// An index outside the active catalogue returns before anything is written, so the button keeps
// its former item, label and status. Ownership is asked by pseudoID but selection by position in
// the list, so reordering a catalogue changes which item a selected index stands for.
void BuyCustomizationButton::SetItemIndex(int index) {
    const ZelmoraManager* hub = Hub();
    if (!hub) return;
    const GameConfig& config = hub->gameConfig;
    if (Foods()) {
        if (index < 0 || index >= static_cast<int>(config.allFoods.size())) return;
        itemIndex = index;
        foodConfig = config.allFoods[static_cast<size_t>(index)];
        SetPrice(GetPrice(foodConfig.currency, foodConfig.price, hub->IsFoodUnlocked(foodConfig.pseudoID),
                          hub->IsFoodSelected(index)));
    } else {
        if (index < 0 || index >= static_cast<int>(config.allBackgrounds.size())) return;
        itemIndex = index;
        backgroundConfig = config.allBackgrounds[static_cast<size_t>(index)];
        SetPrice(GetPrice(backgroundConfig.currency, backgroundConfig.price,
                          hub->IsBackgroundUnlocked(backgroundConfig.pseudoID), hub->IsBackgroundSelected(index)));
    }
}

// Does more than build a text: it sets status and, through Present, the look of the button, so
// calling it just for the string would change what the next press does. Selected needs both flags;
// an item marked selected but not owned counts as Locked.
std::string BuyCustomizationButton::GetPrice(CurrencyType currency, int price, bool isUnlocked, bool isSelected) {
    const Engine::Color white = Engine::Color::White();
    if (isUnlocked && isSelected) {
        status = SkinStatus::Selected;
        return Present(true, LocalizationManager::GetUIText("SelectedCaps"), white);
    }
    status = isUnlocked ? SkinStatus::Unlocked : SkinStatus::Locked;
    if (isUnlocked) return Present(false, LocalizationManager::GetUIText("SelectCaps"), white);
    // The enum value of the currency is used as the icon number, so the two orders must agree:
    // value 1 with a price of 250 gives icon 1 followed by 250.
    return Present(false, fmt::format("<sprite={}> {}", static_cast<int>(currency), price),
                   Helper::ValidatePrice(price, currency));
}

void BuyCustomizationButton::Purchase() {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data || !hub->Content || ClaimedWindow::Busy() || status == SkinStatus::Selected) return;
    const bool foods = Foods();
    if (status == SkinStatus::Unlocked) {
        if (foods) hub->Data->selectedFood = itemIndex;
        else hub->Data->selectedBackground = itemIndex;
        // The cells of the old choice and the new one both redraw their marks.
        CustomizeScene::OnCellRefresh.Invoke(-1);
        if (CustomizeScene* scene = CustomizeScene::Ref; scene && scene->scroller) scene->scroller->RefreshActiveCellViews();
        hub->SaveGame(false);
        // Both flags are passed as true because the choice has just been stored. That moves status
        // to Selected, so another press stops at the guard at the top.
        SetPrice(GetPrice(foods ? foodConfig.currency : backgroundConfig.currency,
                          foods ? foodConfig.price : backgroundConfig.price, true, true));
        return;
    }
    const ShopRules rules(*hub->Data, hub->gameConfig);
    const ShopRules::Check check = foods ? rules.CheckFoodPurchase(itemIndex) : rules.CheckBackgroundPurchase(itemIndex);
    if (check == ShopRules::Check::NotEnough) {
        hub->Content->ShowNotEnoughCurrencies(CurrencyType::COINS);
        return;
    }
    if (check != ShopRules::Check::Ok) return;
    // The button may be gone by the time the player confirms, so the callback holds a handle and
    // gives up when it yields null. The foods flag is copied, so the kind bought is the one that
    // was pressed even if the active type has changed since.
    const Engine::Handle<BuyCustomizationButton> self = Engine::HandleOf(this);
    const int price = foods ? foodConfig.price : backgroundConfig.price;
    const std::string picture = foods ? ArtNames::FoodPreview(foodConfig.pseudoID)
                                      : ArtNames::BackgroundPreview(backgroundConfig.pseudoID);
    ClaimedWindow::Open([&](ContentManager& content) {
        return content.ShowGlobalConfirmationModal(picture, fmt::format("{} <sprite=1>", price), 1,
                                                   foods ? "FoodPurchase" : "BackgroundPurchase", [self, foods] {
                                                       BuyCustomizationButton* button = self.Get();
                                                       if (!button) return;
                                                       if (foods) button->ConfirmPurchaseFood();
                                                       else button->ConfirmPurchaseBackground();
                                                   });
    });
}

void BuyCustomizationButton::ConfirmPurchaseFood() {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data) return;
    const int index = itemIndex;
    // Asked again at the confirmation: owned meanwhile, or the coins short, charges nothing.
    if (ShopRules(*hub->Data, hub->gameConfig).CheckFoodPurchase(index) != ShopRules::Check::Ok) return;
    // The save follows both the charge and the grant, so it holds the two together.
    hub->RemoveZelmorasBasic(foodConfig.price);
    hub->AddFood(foodConfig.pseudoID);
    hub->SaveGame(true);
    if (hub->Audio) hub->Audio->PlaySound(SoundType::Reward);
    CustomizeScene::OnCellRefresh.Invoke(index);
    // If the screen has moved on to backgrounds, the label is no longer the food's to write. With
    // owned true and selected false the status becomes Unlocked, and the next press selects.
    if (Foods()) SetPrice(GetPrice(foodConfig.currency, foodConfig.price, true, false));
}

// The background twin of ConfirmPurchaseFood: same order of check, charge, grant and save, with
// the label rewritten only while foods are not the active type.
void BuyCustomizationButton::ConfirmPurchaseBackground() {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data) return;
    const int index = itemIndex;
    if (ShopRules(*hub->Data, hub->gameConfig).CheckBackgroundPurchase(index) != ShopRules::Check::Ok) return;
    hub->RemoveZelmorasBasic(backgroundConfig.price);
    hub->AddBackground(backgroundConfig.pseudoID);
    hub->SaveGame(true);
    if (hub->Audio) hub->Audio->PlaySound(SoundType::Reward);
    CustomizeScene::OnCellRefresh.Invoke(index);
    if (!Foods()) SetPrice(GetPrice(backgroundConfig.currency, backgroundConfig.price, true, false));
}

}  // namespace Zelmora::Game
