/*
 * Runs the shop's row of six offers: free worm, free food, free key, paid key, ad removal and a
 * discounted worm. Build lays out the slots and wires the buttons, and SetData draws each offer
 * from the save through OfferRules. A free offer's button just starts a video; its result comes
 * back through OnAdCompleted, which counts it and opens the reward notice. Purchases start in
 * their button handlers. Callbacks that may outlive the cell hold a Handle to it, and
 * discountPriceWorm ties the price on the button to the price charged.
 */
#include "game/Scripts/Cells/OfferSectionCell.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/LocalizationManager.h"
#include "framework/Scripts/Modals/ModalTexts.h"
#include "framework/Scripts/MonetizationManager.h"
#include "framework/Scripts/NetworkManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/Buttons/AdButton.h"
#include "game/Scripts/Cells/Panels/GemPackSlot.h"
#include "game/Scripts/Managers/MissionManager.h"
#include "game/Scripts/Managers/UINotificationManager.h"
#include "game/Scripts/Modals/ClaimedWindow.h"
#include "game/Scripts/Panels/TopBar.h"
#include "game/Scripts/Rules/OfferRules.h"
#include "game/Scripts/Rules/ShopRules.h"
#include "game/Scripts/Scenes/ShopLook.h"

#include <fmt/format.h>

namespace Zelmora::Game {

using Engine::Color;

namespace {
// Read anew on each call and possibly null, so the methods below test it before use.
ZelmoraManager* Hub() { return ZelmoraManager::Ref; }
std::string Text(std::string_view key) { return LocalizationManager::GetUIText(key); }

// Builds a slot at the given position of the row and keeps the parts that the drawing methods
// change later. The face and glow colours are used up here and not stored.
OfferSectionCell::Offer MakeOffer(Engine::Transform& row, std::string_view name, int slot, Color face, Color glow,
                                  std::string_view title, std::string_view picture) {
    ShopLook::Slot look = ShopLook::MakeSlot(row, name, {ShopLook::SlotX(slot, OfferSectionCell::kOfferSlots), -20.0f}, face, glow);
    OfferSectionCell::Offer offer;
    offer.content = look.content;
    // The stamp is made on the card and not on content, because the sold-out look hides content
    // while the stamp stays up.
    offer.soldOut = ShopLook::SoldOut(*look.card, title);
    offer.title = look.title;
    offer.caption = look.caption;
    offer.picture = look.picture;
    offer.priceText = look.priceText;
    offer.buttonGroup = look.buyButtonGroup;
    offer.timerGroup = look.timerLabelGroup;
    offer.timerText = look.timerText;
    look.title->SetText("<b>" + std::string(title) + "</b>");
    if (!picture.empty()) look.picture->SetSprite(picture);
    return offer;
}

// The button sits on the same object as the group that fades it, so the group leads to it; an
// offer without a group gives null.
Engine::Button* ButtonOf(const OfferSectionCell::Offer& offer) {
    return offer.buttonGroup ? offer.buttonGroup->gameObject().GetComponent<Engine::Button>() : nullptr;
}
}  // namespace

// The cell is added to the section's root, and the slots go under its "Row" child, which has to
// exist because it is dereferenced unchecked. Texts that depend on the save are left to SetData,
// run from Start.
Engine::RecycledListCell* OfferSectionCell::Build(Engine::Transform* parent) {
    Engine::RectTransform* root = ShopLook::Section(*parent, Text("Offers"), Color::Hex(0xFF5A5F));
    auto* cell = root->gameObject().AddComponent<OfferSectionCell>();
    Engine::Transform& row = *root->transform().Find("Row");

    cell->freeWorm = MakeOffer(row, "FreeWorm", 0, Color::Hex(0x7B3FD6), Color::Hex(0xFF8AD8), Text("FreeWorm"),
                               ArtNames::kRandomBoosterIcon);
    cell->freeWorm.caption->SetText(Text("WatchVideos"));
    ShopLook::CornerRibbon(*cell->freeWorm.content, Text("Free"), Color::Hex(0x3DD15F));
    cell->freeFood = MakeOffer(row, "FreeFood", 1, Color::Hex(0xD0457A), Color::Hex(0xFFE066), Text("FreeFood"), "");
    cell->freeFood.caption->SetText(Text("RandomFoodDesc"));
    ShopLook::CornerRibbon(*cell->freeFood.content, Text("Free"), Color::Hex(0x3DD15F));
    cell->freeKey = MakeOffer(row, "FreeKey", 2, Color::Hex(0x2E9E4F), Color::Hex(0xFFE066), Text("Key"), ArtNames::kKeyIcon);
    cell->freeKey.caption->SetText(Text("OncePerDay"));
    ShopLook::CornerRibbon(*cell->freeKey.content, Text("Free"), Color::Hex(0x3DD15F));
    cell->paidKey = MakeOffer(row, "PaidKey", 3, Color::Hex(0xC77C12), Color::Hex(0xFFE066), Text("Key"), ArtNames::kKeyIcon);
    cell->paidKey.caption->SetText(Text("KeyForModes"));
    cell->removeAds = MakeOffer(row, "RemoveAds", 4, Color::Hex(0x1F7FD1), Color::Hex(0x9CF6FF), Text("RemoveAds"),
                                ArtNames::CurrencyIcon(CurrencyType::ADS));
    cell->removeAds.caption->SetText(Text("NoMoreAds"));
    // The advertisement struck through.
    Engine::RectTransform* slash = Engine::RectTransform::Create("Slash", &cell->removeAds.picture->transform());
    slash->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {210.0f, 26.0f});
    slash->transform().SetLocalEulerAngles({0.0f, 0.0f, 38.0f});
    auto* bar = slash->gameObject().AddComponent<Engine::UIImage>();
    bar->color = Color::Hex(0xFF3B3B);
    // The bar is decoration and must not catch the pointer.
    bar->raycastTarget = false;
    cell->discountWorm = MakeOffer(row, "DiscountWorm", 5, Color::Hex(0xB8326B), Color::Hex(0xFFD23F), "", "");
    ShopLook::CornerRibbon(*cell->discountWorm.content, Text("Sale"), Color::Hex(0xFF3B3B));
    // This offer is made without a title, since its title depends on the day's worm, so its stamp
    // gets a fixed word here.
    if (Engine::Transform* stampTitle = cell->discountWorm.soldOut->transform().Find("Title"))
        stampTitle->gameObject().GetComponent<Engine::UIText>()->SetText("<b>" + Text("Sale") + "</b>");
    // The discounted worm, head and body, across the offer's stage; its countdown sits under it.
    cell->discountWorm.picture->color = Color::Clear();
    // The picture, made clear above, serves as the parent of the worm's parts and shows nothing
    // itself.
    Engine::Transform& stage = cell->discountWorm.picture->transform();
    // Built from the tail: the highest index sits at x = -70 and each lower one 34 further right,
    // so Body0 is the rightmost, and the head is made last. Odd parts lie at y = -10 + 10 = 0 and
    // even ones at -10 - 6 = -16, which gives the body its wave.
    for (int i = kWormBodyImages - 1; i >= 0; --i) {
        Engine::UIImage* part = WindowLook::Picture(stage, "Body" + std::to_string(i),
                                                    {-70.0f + 34.0f * static_cast<float>(kWormBodyImages - 1 - i), -10.0f + (i % 2 ? 10.0f : -6.0f)},
                                                    {72.0f, 72.0f});
        cell->discountBody[static_cast<size_t>(i)] = part;
    }
    cell->discountHead = WindowLook::Picture(stage, "Head", {70.0f, 0.0f}, {112.0f, 112.0f});
    cell->discountHead->transform().SetLocalEulerAngles({0.0f, 0.0f, -90.0f});

    // Countdowns that show beside a button rather than in its place.
    Engine::RectTransform* discountTimer =
        WindowLook::Well(cell->discountWorm.content->transform(), "Countdown", {0.0f, -128.0f}, {250.0f, 54.0f});
    // The caption is moved into the well and placed again there, since its old position belonged
    // to the slot's layout.
    cell->discountWorm.caption->transform().SetParent(&discountTimer->transform(), false);
    cell->discountWorm.caption->gameObject().GetComponent<Engine::RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 0.0f},
                                                                                         {240.0f, 48.0f});
    cell->discountWorm.caption->fontSize = 28.0f;
    // From here on UpdateDailyTimer writes this offer's countdown into the caption. It stays
    // visible next to the price, because ShowCountdown swaps timerGroup and not the caption.
    cell->discountWorm.timerText = cell->discountWorm.caption;

    ShopLook::SlotBadge(*cell->freeWorm.content, UINotificationType::Shop_FreeWorm);
    ShopLook::SlotBadge(*cell->freeFood.content, UINotificationType::Shop_FreeFood);
    ShopLook::SlotBadge(*cell->freeKey.content, UINotificationType::Shop_Key);

    // Gives the free worm's button a label and an enabled state of its own, which
    // UpdateFreeWormSlot and UpdateAdCooldown drive.
    cell->freeWormButton = AdButton::Attach(*ButtonOf(cell->freeWorm));
    // The listener keeps a plain pointer to the cell, which works because the buttons belong to
    // the section the cell sits on. The offer is used only while wiring, so holding it by
    // reference here is enough.
    const auto wire = [cell](const Offer& offer, void (OfferSectionCell::*handler)()) {
        Engine::Button* button = ButtonOf(offer);
        if (button) button->Listen(button->onClick, [cell, handler] { (cell->*handler)(); });
    };
    wire(cell->freeWorm, &OfferSectionCell::RandomWormButton);
    wire(cell->freeFood, &OfferSectionCell::RandomFoodButton);
    wire(cell->freeKey, &OfferSectionCell::FreeKeyButton);
    wire(cell->paidKey, &OfferSectionCell::PurchaseKey);
    wire(cell->removeAds, &OfferSectionCell::RemoveAdsButton);
    wire(cell->discountWorm, &OfferSectionCell::PurchaseDiscountSkin);
    return cell;
}

// The timer events keep the texts moving between full redraws. The end of the ad cooldown redraws
// the whole free worm slot, because the button has to be enabled again and show its video count.
void OfferSectionCell::Awake() {
    Listen(MonetizationManager::RewardVideoCompleted, [this](PlacementType p) { OnAdCompleted(p); });
    Listen(NetworkManager::DailyTimerUpdated, [this](TimeSpan t) { UpdateDailyTimer(t); });
    Listen(NetworkManager::AdCooldownTimerUpdated, [this](TimeSpan t) { UpdateAdCooldown(t); });
    Listen(NetworkManager::AdCooldownTimerCompleted, [this] { UpdateFreeWormSlot(); });
}

void OfferSectionCell::Start() { SetData(); }

// The stored sequence scales transforms under this cell, so it is stopped when the cell goes.
void OfferSectionCell::OnDestroy() {
    ZelmoraCellView::OnDestroy();
    soldOutSequence.Kill();
}

// --- drawing the offers -------------------------------------------------------------------------

void OfferSectionCell::ShowSoldOut(const Offer& offer) {
    // The end state of SoldOutSequence without the animation, for an offer that is already gone
    // when it is drawn. Repeating it changes nothing, so it can run on each redraw.
    if (offer.content) {
        offer.content->transform().SetLocalScale({0.0f, 0.0f, 1.0f});
        offer.content->gameObject().SetActive(false);
    }
    if (offer.soldOut) {
        offer.soldOut->gameObject().SetActive(true);
        offer.soldOut->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
}

// The countdown and the button share one place, so showing one hides the other.
void OfferSectionCell::ShowCountdown(const Offer& offer, bool countdown) {
    ShopLook::Show(offer.timerGroup, countdown);
    ShopLook::Show(offer.buttonGroup, !countdown);
}

// Draws the whole row from the save. It does nothing until the hub and its data exist, and the
// countdown texts are skipped while there is no Network.
void OfferSectionCell::SetData() {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data) return;
    // A damaged day's draw (the starting worm, a prize worm, past the list) is drawn again, so
    // only a worm for sale is ever offered.
    if (OfferRules(*hub->Data, hub->gameConfig).NeedsNewDiscount()) {
        // Drawn and saved before the slots are filled, so that UpdateDiscountWormSlot below
        // already reads the new worm.
        hub->GenerateWormDiscount();
        hub->SaveGame(false);
    }
    if (hub->Network) UpdateDailyTimer(hub->Network->GetDailyTimeLeft());
    UpdatePaidKeySlot();
    UpdateFreeWormSlot();
    UpdateFreeFoodSlot();
    UpdateFreeKeySlot();
    UpdateRemoveAdsSlot();
    UpdateDiscountWormSlot();
}

// Writes the time to the daily reset into the offers. It sets text and leaves visibility alone;
// the slot updates decide whether a countdown or a button is showing.
void OfferSectionCell::UpdateDailyTimer(TimeSpan timeLeft) {
    const ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data) return;
    const std::string text = ShopLook::ResetCountdown(timeLeft);
    if (discountWorm.timerText) discountWorm.timerText->SetText(text);
    if (freeWorm.timerText) freeWorm.timerText->SetText(text);
    // The food and key texts are written only after the day's video has been counted. Code that
    // raises the count therefore calls this method again, or the text would stay old until the
    // next timer event.
    if (hub->Data->randomFoodAds > 0 && freeFood.timerText) freeFood.timerText->SetText(text);
    if (hub->Data->freeKeyAds > 0 && freeKey.timerText) freeKey.timerText->SetText(text);
}

// Replaces the video count on the free worm's button with the time left. Outside a cooldown it
// returns at once, so a late timer event cannot overwrite the count.
void OfferSectionCell::UpdateAdCooldown(TimeSpan timeLeft) {
    const ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data || !hub->Data->adsOnCooldown || !freeWormButton) return;
    freeWormButton->SetLabel("<sprite=0> " + Helper::FormatAsMinutesAndSeconds(timeLeft));
}

// The colour comes from checking the price against the gems held, so this runs again after a key
// is bought.
void OfferSectionCell::UpdatePaidKeySlot() {
    const ZelmoraManager* hub = Hub();
    if (!hub || !paidKey.priceText) return;
    paidKey.priceText->SetText(fmt::format("<b><sprite=2> {}</b>", hub->gameConfig.keyPrice));
    paidKey.priceText->color = Helper::ValidatePrice(hub->gameConfig.keyPrice, CurrencyType::GEMS);
}

// Goes from the strongest state to the weakest: no worms left, the day's worm already given,
// waiting between videos, ready for a video.
void OfferSectionCell::UpdateFreeWormSlot() {
    const ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data) return;
    const OfferRules rules(*hub->Data, hub->gameConfig);
    if (rules.WormsSoldOut()) {
        ShowSoldOut(freeWorm);
        return;
    }
    // No return here: the countdown covers the button, but the button's label and enabled state
    // are still brought up to date below.
    if (rules.FreeWormFinished()) ShowCountdown(freeWorm, true);
    if (hub->Data->adsOnCooldown) {
        // Shows the remaining time at once instead of waiting for the next cooldown event.
        if (hub->Network) UpdateAdCooldown(hub->Network->GetAdCooldownTimeLeft());
        if (freeWormButton) freeWormButton->SetInteractable(false);
        return;
    }
    if (!freeWormButton) return;
    // With 2 videos counted and 5 needed, the label reads "2 / 5".
    freeWormButton->SetLabel(fmt::format("<sprite=0> {} / {}", hub->Data->randomWormAds, hub->gameConfig.adsToRandomWorm));
    freeWormButton->SetInteractable(true);
}

// If all foods are owned the loop finds none and the picture keeps its sprite, which the sold-out
// look then hides.
void OfferSectionCell::UpdateFreeFoodSlot() {
    const ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data) return;
    const OfferRules rules(*hub->Data, hub->gameConfig);
    // The picture promises a food still to win: the first one not owned.
    for (const FoodConfig& food : hub->gameConfig.allFoods)
        if (!hub->IsFoodUnlocked(food.pseudoID)) {
            if (freeFood.picture) freeFood.picture->SetSprite(ArtNames::FoodPreview(food.pseudoID));
            break;
        }
    if (freeFood.priceText) freeFood.priceText->SetText("<b><sprite=0> " + Text("Free") + "</b>");
    // Sold out is tested first: after the last food is won on the same day both conditions can
    // hold, and a countdown would promise another food tomorrow.
    if (rules.IsFoodSoldOut()) ShowSoldOut(freeFood);
    else if (rules.FreeFoodTaken()) ShowCountdown(freeFood, true);
}

// A key can be won again another day, so this offer has a countdown but no sold-out state.
void OfferSectionCell::UpdateFreeKeySlot() {
    const ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data) return;
    if (freeKey.priceText) freeKey.priceText->SetText("<b><sprite=0> " + Text("Free") + "</b>");
    if (OfferRules(*hub->Data, hub->gameConfig).FreeKeyTaken()) ShowCountdown(freeKey, true);
}

// The price is the store's own text for the product. Without Monetization the missing-price mark
// is shown, the same mark that makes RemoveAdsButton refuse the purchase.
void OfferSectionCell::UpdateRemoveAdsSlot() {
    const ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data) return;
    if (hub->Data->removeAds) {
        ShowSoldOut(removeAds);
        return;
    }
    if (removeAds.priceText)
        removeAds.priceText->SetText(
            "<b>" + (hub->Monetization ? hub->Monetization->GetProductPrice(ProductType::Remove_Ads)
                                       : std::string(GemPackSlot::kMissingPrice)) + "</b>");
}

// Draws the day's worm and remembers its price in discountPriceWorm, where -1 means nothing is on
// sale. PurchaseDiscountSkin charges only if its own figure matches.
void OfferSectionCell::UpdateDiscountWormSlot() {
    const ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data) return;
    const OfferRules rules(*hub->Data, hub->gameConfig);
    const std::optional<int> index = rules.DiscountWorm();
    if (!index) {
        discountPriceWorm = -1;
        ShowSoldOut(discountWorm);
        return;
    }
    const WormConfig& worm = hub->gameConfig.allWorms[static_cast<size_t>(*index)];
    discountPriceWorm = OfferRules::DiscountPrice(worm);
    if (discountHead) discountHead->SetSprite(ArtNames::WormHead(worm.pseudoID, ArtDetail::Screen));
    // At least 1, so an empty palette does not lead to a remainder by zero. With three colours,
    // images 0, 1 and 2 take colours 0, 1 and 2, and image 3 would start again at 0.
    const int colours = std::max(1, static_cast<int>(worm.bodySprite.palette.size()));
    for (size_t i = 0; i < discountBody.size(); ++i)
        if (discountBody[i])
            discountBody[i]->SetSprite(ArtNames::WormBody(worm.pseudoID, static_cast<int>(i) % colours, ArtDetail::Screen));
    if (discountWorm.title)
        discountWorm.title->SetText("<b>" + ModalTexts::Format("Discount", worm.discountAvailable) + "</b>");
    if (discountWorm.priceText) {
        discountWorm.priceText->SetText(fmt::format("<b><sprite=1> {}</b>", discountPriceWorm));
        discountWorm.priceText->color = Helper::ValidatePrice(discountPriceWorm, CurrencyType::COINS);
    }
}

// Used after a random worm has been won. That worm may be the very one on sale, in which case the
// discount offer has to go as well.
void OfferSectionCell::UpdateWormSlotsAnimated() {
    UpdateFreeWormSlot();
    const ZelmoraManager* hub = Hub();
    if (hub && hub->Data && OfferRules(*hub->Data, hub->gameConfig).DiscountSoldOut()) SetDiscountWormSoldOut();
}

// The two tweens run one after the other, so the offer has shrunk away before the stamp grows, and
// the whole takes twice kSoldOutSeconds. Both objects are switched on first, since a tween on an
// inactive one would not be seen.
void OfferSectionCell::SoldOutSequence(Engine::RectTransform& hide, Engine::RectTransform& show) {
    hide.gameObject().SetActive(true);
    show.gameObject().SetActive(true);
    soldOutSequence = Engine::Sequence::Create()
                          .Append(Engine::Tween::Scale(hide.transform(), 0.0f, kSoldOutSeconds))
                          .Append(Engine::Tween::Scale(show.transform(), 1.0f, kSoldOutSeconds));
}

void OfferSectionCell::SetDiscountWormSoldOut() {
    // Cleared before the animation starts, so a tap while the offer is still shrinking finds no
    // matching price and buys nothing.
    discountPriceWorm = -1;
    if (discountWorm.content && discountWorm.soldOut) SoldOutSequence(*discountWorm.content, *discountWorm.soldOut);
}

// For the moment the last worm is won: with none left to own, the free and the discounted offer
// both end.
void OfferSectionCell::SetWormSoldOut() {
    if (freeWorm.content && freeWorm.soldOut) SoldOutSequence(*freeWorm.content, *freeWorm.soldOut);
    SetDiscountWormSoldOut();
}

void OfferSectionCell::SetFoodSoldOut() {
    if (freeFood.content && freeFood.soldOut) SoldOutSequence(*freeFood.content, *freeFood.soldOut);
}

void OfferSectionCell::SetRemoveAdsSoldOut() {
    if (removeAds.content && removeAds.soldOut) SoldOutSequence(*removeAds.content, *removeAds.soldOut);
}

// --- buttons ------------------------------------------------------------------------------------

void OfferSectionCell::RandomWormButton() {
    // Repeats the conditions UpdateFreeWormSlot draws from, because the save may have changed
    // since. Nothing is counted here; that happens in OnRandomWorm once the video is reported
    // complete.
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data || !hub->Monetization || ClaimedWindow::Claiming()) return;
    const OfferRules rules(*hub->Data, hub->gameConfig);
    if (rules.WormsSoldOut() || rules.FreeWormFinished() || hub->Data->adsOnCooldown) return;
    hub->Monetization->ShowRewardAd(ToString(PlacementType::RandomWorm));
}

void OfferSectionCell::RandomFoodButton() {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data || !hub->Monetization || ClaimedWindow::Claiming()) return;
    const OfferRules rules(*hub->Data, hub->gameConfig);
    // One food a day, and none once all are owned; OnRandomFood does the counting after the video.
    if (rules.IsFoodSoldOut() || rules.FreeFoodTaken()) return;
    hub->Monetization->ShowRewardAd(ToString(PlacementType::RandomFood));
}

void OfferSectionCell::FreeKeyButton() {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data || !hub->Monetization || ClaimedWindow::Claiming()) return;
    if (OfferRules(*hub->Data, hub->gameConfig).FreeKeyTaken()) return;
    hub->Monetization->ShowRewardAd(ToString(PlacementType::FreeKey));
}

void OfferSectionCell::RemoveAdsButton() {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data || !hub->Monetization || ClaimedWindow::Busy() || hub->Data->removeAds) return;
    // Without a store price the product cannot be offered, so the purchase is not started.
    if (hub->Monetization->GetProductPrice(ProductType::Remove_Ads) == GemPackSlot::kMissingPrice) return;
    // The store may answer after the shop has closed, so the callback holds a handle and not the
    // cell itself.
    const Engine::Handle<OfferSectionCell> self = Engine::HandleOf(this);
    hub->Monetization->BuyProduct(ProductType::Remove_Ads, [self] {
        // With the cell gone there is nothing to animate, but the purchase must still be recorded
        // and saved. The removeAds test keeps a repeated answer from saving again.
        if (OfferSectionCell* cell = self.Get()) cell->OnRemoveAds();
        else if (ZelmoraManager* h = Hub(); h && h->Data && !h->Data->removeAds) {
            h->Data->removeAds = true;
            h->SaveGame(true);
        }
    });
}

// The removeAds test makes a second call harmless: no second animation and no second save.
void OfferSectionCell::OnRemoveAds() {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data || hub->Data->removeAds) return;
    hub->Data->removeAds = true;
    SetRemoveAdsSoldOut();
    // Paid for with real money: saved and synchronised at once.
    hub->SaveGame(true);
}

// Checks the gems and opens the notice, but charges nothing. Payment and key both wait for
// OnKeyPurchased, so if the cell is gone when the notice reports back, neither changes.
void OfferSectionCell::PurchaseKey() {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data || !hub->Content || ClaimedWindow::Busy()) return;
    if (!ShopRules(*hub->Data, hub->gameConfig).CanPay(hub->gameConfig.keyPrice, CurrencyType::GEMS)) {
        hub->Content->ShowNotEnoughCurrencies(CurrencyType::GEMS);
        return;
    }
    const Engine::Handle<OfferSectionCell> self = Engine::HandleOf(this);
    ClaimedWindow::Open([&](ContentManager& content) {
        return content.ShowRewardConfirm(ArtNames::kKeyIcon, Text("Key"), 1, [self] {
            if (OfferSectionCell* cell = self.Get()) cell->OnKeyPurchased();
        });
    });
}

void OfferSectionCell::OnKeyPurchased() {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data) return;
    // The gems are counted again when the player claims: they may have gone meanwhile.
    if (!ShopRules(*hub->Data, hub->gameConfig).CanPay(hub->gameConfig.keyPrice, CurrencyType::GEMS)) return;
    hub->RemoveZelmorasPremium(hub->gameConfig.keyPrice);
    hub->AddKeys(1);
    if (hub->Mission) hub->Mission->ReportAchievement(AchievementType::Keymaster, 1);
    if (hub->topBar) hub->topBar->UpdateKeys();
    // The gems have just dropped, so the price may need the colour for an amount the player can no
    // longer pay.
    UpdatePaidKeySlot();
    hub->SaveGame(false);
}

void OfferSectionCell::PurchaseDiscountSkin() {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data || !hub->Content || ClaimedWindow::Busy()) return;
    const OfferRules rules(*hub->Data, hub->gameConfig);
    const std::optional<int> index = rules.DiscountWorm();
    // Worked out again and compared with the price last drawn. If the button shows 1200 and the
    // sale has since changed to a worm at 900, the two differ and the tap does nothing; a sold-out
    // offer holds -1, which no valid price equals.
    const int price = rules.DiscountWormPrice();
    // Nothing on sale (owned, sold out, or a price never worked out): nothing to charge.
    if (!index || price < 0 || price != discountPriceWorm) return;
    if (!ShopRules(*hub->Data, hub->gameConfig).CanPay(price, CurrencyType::COINS)) {
        hub->Content->ShowNotEnoughCurrencies(CurrencyType::COINS);
        return;
    }
    const WormConfig worm = hub->gameConfig.allWorms[static_cast<size_t>(*index)];
    // Unlike the key, the worm is handed over and paid for before the notice opens. The notice's
    // callback only plays the sold-out animation, so the purchase stands even if the cell has gone
    // by then.
    hub->AddWorm(worm.pseudoID);
    hub->RemoveZelmorasBasic(price);
    const Engine::Handle<OfferSectionCell> self = Engine::HandleOf(this);
    ClaimedWindow::Open([&](ContentManager& content) {
        return content.ShowRewardConfirm(worm, [self] {
            if (OfferSectionCell* cell = self.Get()) cell->SetDiscountWormSoldOut();
        });
    });
    hub->SaveGame(true);
}

// --- rewarded videos ----------------------------------------------------------------------------

void OfferSectionCell::OnAdCompleted(PlacementType placement) {
    // Rewards for placements outside this row arrive through the same event and are passed over.
    switch (placement) {
        case PlacementType::FreeKey: OnFreeKey(); break;
        case PlacementType::RandomFood: OnRandomFood(); break;
        case PlacementType::RandomWorm: OnRandomWorm(); break;
        default: break;
    }
}

void OfferSectionCell::OnFreeKey() {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data || OfferRules(*hub->Data, hub->gameConfig).FreeKeyTaken()) return;
    // The day's key counts as taken once the video ends, which also lets the badge go; the key
    // itself is added by RewardKey from the notice.
    hub->Data->freeKeyAds += 1;
    if (hub->UINotification) {
        hub->UINotification->SetNotificationState(UINotificationType::Shop_Key, false);
        hub->UINotification->CheckOffersStatus();
    }
    const Engine::Handle<OfferSectionCell> self = Engine::HandleOf(this);
    ClaimedWindow::Open([&](ContentManager& content) {
        return content.ShowRewardConfirm(ArtNames::kKeyIcon, Text("Key"), 1, [self] {
            if (OfferSectionCell* cell = self.Get()) cell->RewardKey();
        });
    });
}

void OfferSectionCell::RewardKey() {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data) return;
    if (hub->Mission) hub->Mission->ReportAchievement(AchievementType::Keymaster, 1);
    hub->AddKeys(1);
    // The order matters for the display: first the countdown takes the button's place, then its
    // text is filled in, which UpdateDailyTimer does because freeKeyAds is now above 0.
    UpdateFreeKeySlot();
    if (hub->Network) UpdateDailyTimer(hub->Network->GetDailyTimeLeft());
    if (hub->topBar) hub->topBar->UpdateKeys();
    hub->SaveGame(false);
}

void OfferSectionCell::OnRandomFood() {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data || OfferRules(*hub->Data, hub->gameConfig).FreeFoodTaken()) return;
    hub->Data->randomFoodAds += 1;
    const std::optional<FoodConfig> food = hub->UnlockRandomFood();
    // Asked after the unlock, so winning the last food already counts as sold out. The answer is
    // kept for the notice's callback, which picks between the sold-out animation and the
    // countdown.
    const bool soldOut = OfferRules(*hub->Data, hub->gameConfig).IsFoodSoldOut();
    if (hub->UINotification) {
        hub->UINotification->SetNotificationState(UINotificationType::Shop_FreeFood, false);
        hub->UINotification->CheckOffersStatus();
    }
    if (!food) {
        // Nothing left to give: the offer says so, and nothing waits for a notice that never comes.
        ClaimedWindow::SetClaiming(false);
        SetFoodSoldOut();
        hub->SaveGame(false);
        return;
    }
    const Engine::Handle<OfferSectionCell> self = Engine::HandleOf(this);
    ClaimedWindow::Open([&](ContentManager& content) {
        return content.ShowRewardConfirm(*food, [self, soldOut] {
            OfferSectionCell* cell = self.Get();
            if (!cell) return;
            if (soldOut) cell->SetFoodSoldOut();
            else {
                cell->UpdateFreeFoodSlot();
                if (ZelmoraManager* h = Hub(); h && h->Network) cell->UpdateDailyTimer(h->Network->GetDailyTimeLeft());
            }
        });
    });
    // The food is in the save already, so saving does not wait for the player to close the notice.
    hub->SaveGame(false);
}

void OfferSectionCell::OnRandomWorm() {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data) return;
    // Checked before the count is raised, so a surplus video changes neither the count nor the
    // cooldown and just redraws the slot.
    const OfferRules before(*hub->Data, hub->gameConfig);
    // The day's worm is given once: a video after the fifth pays nothing.
    if (before.FreeWormFinished() || before.WormsSoldOut()) {
        UpdateFreeWormSlot();
        return;
    }
    hub->Data->randomWormAds += 1;
    if (hub->Network) {
        // Each counted video starts the cooldown, including the one that earns the worm.
        hub->Network->StartAdCooldownTimer();
        UpdateAdCooldown(hub->Network->GetAdCooldownTimeLeft());
    }
    // Asked again with the raised count: with 5 videos needed, a fourth leaves this false and a
    // fifth makes it true, and the worm is given.
    const bool fifth = OfferRules(*hub->Data, hub->gameConfig).FreeWormFinished();
    if (fifth) {
        const std::optional<WormConfig> worm = hub->UnlockRandomWorm();
        const bool soldOut = OfferRules(*hub->Data, hub->gameConfig).WormsSoldOut();
        if (hub->UINotification) {
            hub->UINotification->SetNotificationState(UINotificationType::Shop_FreeWorm, false);
            hub->UINotification->CheckOffersStatus();
        }
        if (!worm) {
            // No notice opens on this path, so the claiming state is ended here; otherwise the
            // offer buttons, which test it, would stay blocked.
            ClaimedWindow::SetClaiming(false);
            SetWormSoldOut();
        } else {
            const Engine::Handle<OfferSectionCell> self = Engine::HandleOf(this);
            ClaimedWindow::Open([&](ContentManager& content) {
                return content.ShowRewardConfirm(*worm, [self, soldOut] {
                    OfferSectionCell* cell = self.Get();
                    if (!cell) return;
                    // Winning the last worm ends both worm offers; otherwise the free slot is
                    // redrawn and the sale is checked in case it held the worm just won.
                    if (soldOut) cell->SetWormSoldOut();
                    else cell->UpdateWormSlotsAnimated();
                });
            });
        }
    } else {
        UpdateFreeWormSlot();
    }
    // The badge waits out the two minutes between videos and goes for the day after the fifth.
    if (hub->UINotification) hub->UINotification->CheckFreeWorm();
    // True only for the video that completes the set, as after a purchase; a video that merely
    // raises the count is saved with false.
    hub->SaveGame(fifth);
}

}  // namespace Zelmora::Game
