/*
 * Runs a booster card through two separate routes that share SetData for drawing. A paid tap goes
 * from Purchase through a confirmation window to HandlePurchase, which charges gems. A free tap
 * only starts a video; its completion reaches OnAdCompleted, which draws a booster and opens a
 * reward window, and confirming that runs HandleMonetization. Build must be followed by SetData,
 * which fills in the index, price and free flag that the tap handlers read.
 */
#include "game/Scripts/Cells/Panels/BoosterSlot.h"

#include "engine/core/Random.h"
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
#include "game/Scripts/Rules/Wallet.h"
#include "game/Scripts/Scenes/ShopLook.h"

#include <fmt/format.h>

namespace Zelmora::Game {

namespace {
// Looked up afresh on each call and possibly null, so the callers test it before use.
ZelmoraManager* Hub() { return ZelmoraManager::Ref; }
// The draw is cast straight to BoosterType, so this number has to keep in step with the order of
// that enum.
constexpr int kBoosterKinds = 5;
}  // namespace

// The Random kind makes the slot monetized here, while SetData calls slot 0 free. The two agree
// only if Random is built at index 0 and nowhere else.
BoosterSlot* BoosterSlot::Build(Engine::Transform& parent, int slotIndex, BoosterType type, float x) {
    const bool free = type == BoosterType::Random;
    ShopLook::Slot look = ShopLook::MakeSlot(parent, "BoosterSlot " + std::to_string(slotIndex), {x, -20.0f},
                                             free ? Engine::Color::Hex(0x7B3FD6) : Engine::Color::Hex(0x4652C8),
                                             free ? Engine::Color::Hex(0xFFD23F) : Engine::Color::Hex(0x8FD8FF));
    auto* slot = look.card->gameObject().AddComponent<BoosterSlot>();
    slot->boosterSlotType = type;
    slot->isMonetized = free;
    slot->priceValue = look.priceText;
    slot->ownedText = look.caption;
    slot->timerText = look.timerText;
    slot->boosterImage = look.picture;
    slot->buyButtonGroup = look.buyButtonGroup;
    slot->timerLabelGroup = look.timerLabelGroup;
    look.title->SetText("<b>" + LocalizationManager::GetUIText(free ? "RandomBooster" : ToString(type)) + "</b>");
    look.picture->SetSprite(slot->PictureName());
    if (free) {
        ShopLook::CornerRibbon(*look.card, LocalizationManager::GetUIText("Free"), Engine::Color::Hex(0x3DD15F));
        look.caption->SetText(LocalizationManager::GetUIText("OncePerDay"));
        ShopLook::SlotBadge(*look.content, UINotificationType::Shop_Boosters);
    }
    look.buyButton->Listen(look.buyButton->onClick, [slot] { slot->Purchase(); });
    return slot;
}

// Both events end in the same redraw, because SetData rewrites the owned count as well as the
// price colour.
void BoosterSlot::SubscribePaid() {
    Listen(TopBar::ZelmorasPremiumChanged, [this] { OnPremiumChanged(); });
    Listen(StockChanged, [this] { OnPremiumChanged(); });
}

std::string BoosterSlot::PictureName() const {
    return boosterSlotType == BoosterType::Random ? std::string(ArtNames::kRandomBoosterIcon)
                                                  : ArtNames::BoosterIcon(boosterSlotType);
}

void BoosterSlot::SetData(int slotIndex) {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data) return;
    if (isMonetized) {
        // The timer event writes the text only when it fires, so the plate is filled now, before
        // it may be shown.
        RefreshDailyTimer();
        ShowCountdown(ShopRules(*hub->Data, hub->gameConfig).FreeClaimTaken(ShopSectionType::Boosters));
    }
    index = slotIndex;
    price = ShopRules(*hub->Data, hub->gameConfig).BoosterPrice(slotIndex);
    isFree = slotIndex == 0;
    // In the Random slot this label holds the once-a-day text and must not be overwritten; the
    // other kinds use their enum value as the index into the stock.
    if (boosterSlotType != BoosterType::Random && ownedText)
        ownedText->SetText(fmt::format("{} {}", LocalizationManager::GetUIText("Owned"),
                                       hub->Data->boosters[static_cast<size_t>(boosterSlotType)].ownedTotal));
    if (!priceValue) return;
    if (isFree) {
        priceValue->SetText("<b><sprite=0> " + LocalizationManager::GetUIText("Free") + "</b>");
        priceValue->color = Engine::Color::White();
    } else {
        priceValue->SetText(fmt::format("<b>{} <sprite=2></b>", price));
        priceValue->color = Helper::ValidatePrice(price, CurrencyType::GEMS);
    }
}

// An index of -1 means SetData has not run yet, so there is nothing to redraw.
void BoosterSlot::OnPremiumChanged() {
    if (index != -1) SetData(index);
}

void BoosterSlot::Purchase() {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data || ClaimedWindow::Busy()) return;
    if (isFree) {
        // Nothing is paid on this path; the check keeps a used claim from starting another video.
        if (ShopRules(*hub->Data, hub->gameConfig).FreeClaimTaken(ShopSectionType::Boosters)) return;
        if (hub->Monetization) hub->Monetization->ShowRewardAd(ToString(PlacementType::FreeBooster));
        return;
    }
    if (!ShopRules(*hub->Data, hub->gameConfig).CanPay(price, CurrencyType::GEMS)) {
        hub->Content->ShowNotEnoughCurrencies(CurrencyType::GEMS);
        return;
    }
    // The window may outlast the slot, so the callback holds a handle and does nothing once the
    // slot is gone.
    const Engine::Handle<BoosterSlot> self = Engine::HandleOf(this);
    const std::string picture = PictureName();
    const int cost = price;
    // The outer lambda borrows the locals by reference, so it has to run before Purchase returns.
    // The inner one is kept for the later tap and therefore captures the handle by value.
    ClaimedWindow::Open([&](ContentManager& content) {
        return content.ShowBoosterConfirmationModal(picture, cost, [self] {
            if (BoosterSlot* slot = self.Get()) slot->HandlePurchase();
        });
    });
}

void BoosterSlot::HandlePurchase() {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data || boosterSlotType == BoosterType::Random) return;
    // The gems are counted again here: they may have gone elsewhere while the window was open.
    if (!ShopRules(*hub->Data, hub->gameConfig).CanPay(price, CurrencyType::GEMS)) return;
    Wallet(*hub->Data, hub->gameConfig).AddBoosterStock(boosterSlotType, 1);
    if (hub->Audio) hub->Audio->PlaySound(SoundType::Reward);
    hub->RemoveZelmorasPremium(price);
    // Redrawn after both the stock and the gems have changed. With 50 gems and a price of 30, the
    // label is now judged against the remaining 20.
    SetData(index);
    hub->SaveGame(false);
}

void BoosterSlot::OnAdCompleted(PlacementType placement) {
    if (placement != PlacementType::FreeBooster) return;
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data || !hub->Content) return;
    // Kept in a member so that the booster shown in the window is the same one HandleMonetization
    // pays out.
    generatedBooster = Engine::Random::Range(0, kBoosterKinds);
    const auto type = static_cast<BoosterType>(generatedBooster);
    const Engine::Handle<BoosterSlot> self = Engine::HandleOf(this);
    ClaimedWindow::Open([&](ContentManager& content) {
        return content.ShowRewardConfirm(ArtNames::BoosterIcon(type), LocalizationManager::GetUIText(ToString(type)), 1,
                                         [self] {
                                             if (BoosterSlot* slot = self.Get()) slot->HandleMonetization();
                                         });
    });
    hub->SaveGame(false);
}

void BoosterSlot::HandleMonetization() {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data) return;
    ShowCountdown(true);
    if (hub->UINotification) hub->UINotification->SetNotificationState(UINotificationType::Shop_Boosters, false);
    Wallet(*hub->Data, hub->gameConfig).AddBoosterStock(static_cast<BoosterType>(generatedBooster), 1);
    // Counted before the save, so the booster and the used claim are stored together.
    hub->Data->freeBoosterAds += 1;
    hub->SaveGame(false);
    // Raised last: the listening slots read the stock at once and must find the new total.
    StockChanged.Invoke();
}

}  // namespace Zelmora::Game
