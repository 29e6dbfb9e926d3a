/*
 * Keeps a copy of one worm's config and derives the label, the status and the special flag from it
 * in UpdateUI, which runs again after each change of item, language, selection or ownership.
 * Purchase acts on that stored state, so UpdateUI must have run since the last change for a press
 * to do what the label says. A normal locked worm is paid for only in ConfirmPurchase, which the
 * confirmation window calls back.
 */
#include "game/Scripts/Buttons/BuySkinButton.h"

#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/Audio/AudioManager.h"
#include "framework/Scripts/ContentManager.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/Helper.h"
#include "framework/Scripts/LocalizationManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/Managers/SkinsScene.h"
#include "game/Scripts/Modals/ClaimedWindow.h"
#include "game/Scripts/Rules/ShopRules.h"

#include <fmt/format.h>

namespace Zelmora::Game {

namespace {
ZelmoraManager* Hub() { return ZelmoraManager::Ref; }
}  // namespace

// The label holds text already looked up, so a change of language needs the whole of UpdateUI
// again to fetch it anew.
void BuySkinButton::Awake() {
    Listen(LocalizationManager::LanguageChanged, [this] { OnLanguageChanged(); });
}

void BuySkinButton::SetItemIndex(int index) {
    const ZelmoraManager* hub = Hub();
    if (!hub || index < 0 || index >= static_cast<int>(hub->gameConfig.allWorms.size())) return;
    itemIndex = index;
    wormConfig = hub->gameConfig.allWorms[static_cast<size_t>(index)];
    UpdateUI();
}

// Sets isSpecial before GetPrice and reads ownership and selection from the hub rather than from
// remembered values, so callers must change the saved data first and call this afterwards.
void BuySkinButton::UpdateUI() {
    const ZelmoraManager* hub = Hub();
    if (!hub) return;
    isSpecial = wormConfig.rarity == RarityEnum::Special;
    SetPrice(GetPrice(wormConfig.currency, wormConfig.price, hub->IsWormUnlocked(wormConfig.pseudoID),
                      hub->IsWormSelected(itemIndex), isSpecial));
}

// Stores status as well as answering the text. Ownership is tested before special, so a special
// worm the player already has reads as Select instead of naming its route. The route's text comes
// from wormConfig, not from a parameter, so that member must already describe the same worm.
std::string BuySkinButton::GetPrice(CurrencyType currency, int price, bool isUnlocked, bool isSelected, bool special) {
    const Engine::Color white = Engine::Color::White();
    if (isUnlocked && isSelected) {
        status = SkinStatus::Selected;
        return Present(true, LocalizationManager::GetUIText("Selected"), white);
    }
    status = isUnlocked ? SkinStatus::Unlocked : SkinStatus::Locked;
    if (isUnlocked) return Present(false, LocalizationManager::GetUIText("Select"), white);
    if (special) return Present(false, LocalizationManager::GetUIText(ToString(wormConfig.specialUnlockType)), white);
    return Present(false, fmt::format("<sprite={}> {}", static_cast<int>(currency), price),
                   Helper::ValidatePrice(price, currency));
}

void BuySkinButton::Purchase() {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data || !hub->Content || ClaimedWindow::Busy()) return;
    if (status == SkinStatus::Selected) return;
    if (status == SkinStatus::Unlocked) {
        hub->Data->selectedWorm = itemIndex;
        UpdateUI();
        // Kept at once: a player who leaves right after choosing still wears the choice.
        hub->SaveGame(false);
        if (SkinsScene* scene = SkinsScene::Ref) scene->RefreshData();
        return;
    }
    // Reached only while the worm is locked; an owned special worm was selected above like any
    // other. No price is checked or charged on this path.
    if (isSpecial) {
        if (wormConfig.specialUnlockType == SpecialUnlockType::Achievements) hub->Content->ShowRoyalWormModal();
        else if (wormConfig.specialUnlockType == SpecialUnlockType::DailyLogin) hub->Content->ShowDailyLogin(hub->Data->currentDay);
        return;
    }
    if (wormConfig.currency == CurrencyType::ADS) return;
    // The rules decide which currency is really charged; ConfirmPurchase asks the same function,
    // so the shortage window and the charge agree.
    const CurrencyType currency = ShopRules::WormCurrency(wormConfig.currency);
    if (ShopRules(*hub->Data, hub->gameConfig).CheckWormPurchase(itemIndex) == ShopRules::Check::NotEnough) {
        hub->Content->ShowNotEnoughCurrencies(currency);
        return;
    }
    // The callback may run after this button is gone, so it goes through a handle and does nothing
    // when that yields null.
    const Engine::Handle<BuySkinButton> self = Engine::HandleOf(this);
    const WormConfig worm = wormConfig;
    ClaimedWindow::Open([&](ContentManager& content) {
        return content.ShowConfirmationModal(worm, [self] {
            if (BuySkinButton* button = self.Get()) button->ConfirmPurchase();
        });
    });
}

void BuySkinButton::ConfirmPurchase() {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data) return;
    // Asked again at the confirmation: the skin may be owned by now, or the balance short.
    if (ShopRules(*hub->Data, hub->gameConfig).CheckWormPurchase(itemIndex) != ShopRules::Check::Ok) return;
    // Only two balances exist here: coins are taken from the basic one, and whatever else
    // WormCurrency answers from the premium one.
    if (ShopRules::WormCurrency(wormConfig.currency) == CurrencyType::COINS) hub->RemoveZelmorasBasic(wormConfig.price);
    else hub->RemoveZelmorasPremium(wormConfig.price);
    if (hub->Audio) hub->Audio->PlaySound(SoundType::Reward);
    hub->AddWorm(wormConfig.pseudoID);
    hub->SaveGame(true);
    // The worm is owned by now but not chosen, so the label turns to Select and the next press
    // wears it.
    UpdateUI();
    if (SkinsScene* scene = SkinsScene::Ref) scene->RefreshData();
}

void BuySkinButton::OnLanguageChanged() { UpdateUI(); }

}  // namespace Zelmora::Game
