/*
 * Draws a coin pack from its catalogue record and pays it out by one of two routes. Purchase
 * checks a paid pack's price and opens a confirmation that leads to HandlePurchase; for the free
 * pack it starts a video, and OnAdCompleted then opens a reward window that leads to
 * HandleMonetization. The record copied by SetData feeds the labels, the windows and the payouts
 * alike, so SetData has to run before a tap can do anything.
 */
#include "game/Scripts/Cells/Panels/CoinPackSlot.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/Audio/AudioManager.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/LocalizationManager.h"
#include "framework/Scripts/MonetizationManager.h"
#include "framework/Scripts/NetworkManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/Managers/UINotificationManager.h"
#include "game/Scripts/Modals/ClaimedWindow.h"
#include "game/Scripts/Panels/TopBar.h"
#include "game/Scripts/Rules/ShopRules.h"
#include "game/Scripts/Scenes/ShopLook.h"

#include <fmt/format.h>

namespace Zelmora::Game {

namespace {
ZelmoraManager* Hub() { return ZelmoraManager::Ref; }
}  // namespace

// The monetized flag given here decides what the slot subscribes to in Start and whether it has a
// countdown, while the record's isFree decides the price label and the route of a tap. The caller
// has to pass a flag that matches the record.
CoinPackSlot* CoinPackSlot::Build(Engine::Transform& parent, int slotIndex, bool monetized, float x) {
    ShopLook::Slot look = ShopLook::MakeSlot(parent, "CoinPackSlot " + std::to_string(slotIndex), {x, -20.0f},
                                             monetized ? Engine::Color::Hex(0x2E9E4F) : Engine::Color::Hex(0xC77C12),
                                             Engine::Color::Hex(0xFFE066));
    auto* slot = look.card->gameObject().AddComponent<CoinPackSlot>();
    slot->isMonetized = monetized;
    slot->coinsValue = look.title;
    slot->priceValue = look.priceText;
    slot->timerText = look.timerText;
    slot->itemImage = look.picture;
    slot->buyButtonGroup = look.buyButtonGroup;
    slot->timerLabelGroup = look.timerLabelGroup;
    // Bigger packs show a bigger heap.
    ShopLook::Pile(look, ArtNames::kCoinsIcon, slotIndex + 1);
    // The title is left for SetData, since the amount comes from the catalogue; the caption
    // depends only on the flag and is written once.
    look.caption->SetText(LocalizationManager::GetUIText(monetized ? "OncePerDay" : "Coins"));
    if (monetized) {
        ShopLook::CornerRibbon(*look.card, LocalizationManager::GetUIText("Free"), Engine::Color::Hex(0x3DD15F));
        ShopLook::SlotBadge(*look.content, UINotificationType::Shop_FreeCoins);
    }
    look.buyButton->Listen(look.buyButton->onClick, [slot] { slot->Purchase(); });
    return slot;
}

void CoinPackSlot::SubscribePaid() {
    Listen(TopBar::ZelmorasPremiumChanged, [this] { OnPremiumChanged(); });
}

// An index outside the catalogue changes nothing: with 6 packs, 0 to 5 are accepted, and 6 or -1
// leaves the slot as it was.
void CoinPackSlot::SetData(int slotIndex) {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data || slotIndex < 0 || slotIndex >= static_cast<int>(hub->gameConfig.coinPacks.size())) return;
    index = slotIndex;
    if (isMonetized) {
        RefreshDailyTimer();
        ShowCountdown(ShopRules(*hub->Data, hub->gameConfig).FreeClaimTaken(ShopSectionType::Coins));
    }
    // Copied by value, so the slot keeps its amount and price until the next SetData.
    config = hub->gameConfig.coinPacks[static_cast<size_t>(slotIndex)];
    if (coinsValue) coinsValue->SetText("<b>" + ShopLook::Amount(config.amount) + "</b>");
    if (!priceValue) return;
    if (config.isFree) {
        priceValue->SetText("<b><sprite=0> " + LocalizationManager::GetUIText("Free") + "</b>");
        priceValue->color = Engine::Color::White();
    } else {
        priceValue->SetText(fmt::format("<b>{} <sprite=2></b>", config.priceValue));
        priceValue->color = Helper::ValidatePrice(config.priceValue, CurrencyType::GEMS);
    }
}

// Runs the full SetData again to recolour the price; before the first SetData the index is -1 and
// there is no pack to draw.
void CoinPackSlot::OnPremiumChanged() {
    if (index != -1) SetData(index);
}

void CoinPackSlot::Purchase() {
    ZelmoraManager* hub = Hub();
    // Until an index is set the record holds no pack from the catalogue, so a tap is ignored.
    if (!hub || !hub->Data || index < 0 || ClaimedWindow::Busy()) return;
    const ShopRules rules(*hub->Data, hub->gameConfig);
    if (config.isFree) {
        // Both flags must agree before a video starts: a free record in a slot that is not
        // monetized would never hear the video complete, because Start does not subscribe it.
        if (!isMonetized || rules.FreeClaimTaken(ShopSectionType::Coins)) return;
        if (hub->Monetization) hub->Monetization->ShowRewardAd(ToString(PlacementType::FreeCoins));
        return;
    }
    if (!rules.CanPay(config.priceValue, CurrencyType::GEMS)) {
        hub->Content->ShowNotEnoughCurrencies(CurrencyType::GEMS);
        return;
    }
    const Engine::Handle<CoinPackSlot> self = Engine::HandleOf(this);
    const std::string price = fmt::format("{} <sprite=2>", config.priceValue);
    // The amount and the price text are fixed when the window opens; the callback keeps only a
    // handle, which yields null if the slot has been destroyed meanwhile.
    const int amount = config.amount;
    ClaimedWindow::Open([&](ContentManager& content) {
        return content.ShowGlobalConfirmationModal(ArtNames::kCoinsIcon, price, amount, "CoinPurchase", [self] {
            if (CoinPackSlot* slot = self.Get()) slot->HandlePurchase();
        });
    });
}

void CoinPackSlot::HandlePurchase() {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data || config.isFree) return;
    // The gems are counted again at the confirmation: they may have gone while it was open.
    if (!ShopRules(*hub->Data, hub->gameConfig).CanPay(config.priceValue, CurrencyType::GEMS)) return;
    hub->AddZelmorasBasic(config.amount);
    hub->RemoveZelmorasPremium(config.priceValue);
    // Saved after both balances have moved, so the stored profile holds the coins together with
    // their cost. For a pack of 500 coins at 20 gems, a player with 35 gems is saved with 15.
    hub->SaveGame(false);
    if (hub->Audio) hub->Audio->PlaySound(SoundType::Reward);
}

void CoinPackSlot::OnAdCompleted(PlacementType placement) {
    // The completion event carries videos from other offers too, so the placement is matched
    // first; the record must also be the free one, or a paid pack could be given away.
    if (placement != PlacementType::FreeCoins || !config.isFree) return;
    const Engine::Handle<CoinPackSlot> self = Engine::HandleOf(this);
    const int amount = config.amount;
    ClaimedWindow::Open([&](ContentManager& content) {
        return content.ShowRewardConfirm(ArtNames::kCoinsIcon, LocalizationManager::GetUIText("Coins"), amount, [self] {
            if (CoinPackSlot* slot = self.Get()) slot->HandleMonetization();
        });
    });
}

void CoinPackSlot::HandleMonetization() {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data) return;
    // The amount the notice showed: this pack's own.
    hub->AddZelmorasBasic(config.amount);
    ShowCountdown(true);
    if (hub->UINotification) hub->UINotification->SetNotificationState(UINotificationType::Shop_FreeCoins, false);
    // The claim is counted only when the notice is confirmed, in the same save as the coins.
    hub->Data->freeCoinsAds += 1;
    hub->SaveGame(false);
}

}  // namespace Zelmora::Game
