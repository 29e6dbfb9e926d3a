/*
 * Shows a gem pack and pays it after either a store purchase or a rewarded video. SetData copies
 * the catalogue record, and its productType then picks the price label and the route of a tap.
 * Store packs go from Purchase through the store's callback to HandlePurchase, with no
 * confirmation window of the game's own; the free pack goes through the video, OnAdCompleted and a
 * reward window to HandleMonetization.
 */
#include "game/Scripts/Cells/Panels/GemPackSlot.h"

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
#include "game/Scripts/Rules/ShopRules.h"
#include "game/Scripts/Scenes/ShopLook.h"

namespace Zelmora::Game {

namespace {
ZelmoraManager* Hub() { return ZelmoraManager::Ref; }
}  // namespace

// The amount and price labels stay unset until SetData reads the catalogue, so that call has to
// follow.
GemPackSlot* GemPackSlot::Build(Engine::Transform& parent, int slotIndex, bool monetized, float x) {
    ShopLook::Slot look = ShopLook::MakeSlot(parent, "GemPackSlot " + std::to_string(slotIndex), {x, -20.0f},
                                             monetized ? Engine::Color::Hex(0x2E9E4F) : Engine::Color::Hex(0x1F7FD1),
                                             Engine::Color::Hex(0x9CF6FF));
    auto* slot = look.card->gameObject().AddComponent<GemPackSlot>();
    slot->isMonetized = monetized;
    slot->gemsValue = look.title;
    slot->priceValue = look.priceText;
    slot->timerText = look.timerText;
    slot->buyButtonGroup = look.buyButtonGroup;
    slot->timerLabelGroup = look.timerLabelGroup;
    // The pile grows with the slot: slot 0 asks for 1 and slot 4 for 5.
    ShopLook::Pile(look, ArtNames::kGemsIcon, slotIndex + 1);
    look.caption->SetText(LocalizationManager::GetUIText(monetized ? "OncePerDay" : "Gems"));
    // Indexes count from 0, so the third and fifth packs carry the sales ribbons. The monetized
    // test comes first, so a free slot gets its own ribbon whatever its index.
    if (monetized) {
        ShopLook::CornerRibbon(*look.card, LocalizationManager::GetUIText("Free"), Engine::Color::Hex(0x3DD15F));
        ShopLook::SlotBadge(*look.content, UINotificationType::Shop_FreeGems);
    } else if (slotIndex == 2) ShopLook::CornerRibbon(*look.card, LocalizationManager::GetUIText("Popular"), Engine::Color::Hex(0xFF5A5F));
    else if (slotIndex == 4) ShopLook::CornerRibbon(*look.card, LocalizationManager::GetUIText("BestValue"), Engine::Color::Hex(0xA66BFF));
    look.buyButton->Listen(look.buyButton->onClick, [slot] { slot->Purchase(); });
    return slot;
}

// An index outside the catalogue returns before anything is stored, so the slot keeps its former
// pack.
void GemPackSlot::SetData(int slotIndex) {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data || slotIndex < 0 || slotIndex >= static_cast<int>(hub->gameConfig.gemPacks.size())) return;
    // Purchase reads this as the sign that a record has been loaded; -1 blocks the tap.
    index = slotIndex;
    if (isMonetized) {
        RefreshDailyTimer();
        ShowCountdown(ShopRules(*hub->Data, hub->gameConfig).FreeClaimTaken(ShopSectionType::Gems));
    }
    config = hub->gameConfig.gemPacks[static_cast<size_t>(slotIndex)];
    if (gemsValue) gemsValue->SetText("<b>" + ShopLook::Amount(config.amount) + "</b>");
    if (!priceValue) return;
    // The missing-price text also stands in when there is no monetization manager to ask.
    if (config.productType == ProductType::Free)
        priceValue->SetText("<b><sprite=0> " + LocalizationManager::GetUIText("Free") + "</b>");
    else
        priceValue->SetText("<b>" + (hub->Monetization ? hub->Monetization->GetProductPrice(config.productType)
                                                       : std::string(kMissingPrice)) + "</b>");
}

void GemPackSlot::Purchase() {
    ZelmoraManager* hub = Hub();
    // Both routes need the monetization manager, for the video or for the store, so it is required
    // before they part.
    if (!hub || !hub->Data || !hub->Monetization || index < 0 || ClaimedWindow::Busy()) return;
    if (config.productType == ProductType::Free) {
        // The slot must also be monetized, since only then does Start subscribe it to the
        // completed video.
        if (!isMonetized || ShopRules(*hub->Data, hub->gameConfig).FreeClaimTaken(ShopSectionType::Gems)) return;
        hub->Monetization->ShowRewardAd(ToString(PlacementType::FreeGems));
        return;
    }
    // A product the store does not sell has no price to agree to.
    if (hub->Monetization->GetProductPrice(config.productType) == kMissingPrice) return;
    // The store answers later, so the callback reaches the slot through a handle instead of a raw
    // pointer.
    const Engine::Handle<GemPackSlot> self = Engine::HandleOf(this);
    hub->Monetization->BuyProduct(config.productType, [self] {
        if (GemPackSlot* slot = self.Get()) slot->HandlePurchase();
    });
}

void GemPackSlot::HandlePurchase() {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data) return;
    // The amount comes from the record held when the store calls back, not from a value captured
    // at the tap.
    hub->AddZelmorasPremium(config.amount);
    hub->SaveGame(true);
    if (hub->Audio) hub->Audio->PlaySound(SoundType::Reward);
}

void GemPackSlot::OnAdCompleted(PlacementType placement) {
    // Videos for other placements arrive here as well; the product test keeps a store pack from
    // being paid for by a video.
    if (placement != PlacementType::FreeGems || config.productType != ProductType::Free) return;
    const Engine::Handle<GemPackSlot> self = Engine::HandleOf(this);
    const int amount = config.amount;
    ClaimedWindow::Open([&](ContentManager& content) {
        return content.ShowRewardConfirm(ArtNames::kGemsIcon, LocalizationManager::GetUIText("Gems"), amount, [self] {
            if (GemPackSlot* slot = self.Get()) slot->HandleMonetization();
        });
    });
}

void GemPackSlot::HandleMonetization() {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data) return;
    hub->AddZelmorasPremium(config.amount);
    // The button gives way at once, without waiting for another SetData to look the claim up.
    ShowCountdown(true);
    if (hub->UINotification) hub->UINotification->SetNotificationState(UINotificationType::Shop_FreeGems, false);
    // Raised before the save, so the gems and the used claim are written together.
    hub->Data->freeGemAds += 1;
    hub->SaveGame(false);
}

}  // namespace Zelmora::Game
