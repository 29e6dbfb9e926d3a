// The first section of the shop, the daily offers: a random worm for five rewarded videos (with a
// two-minute wait between them), a random food for one video, a key for one video, a key for
// gems, the remove-ads product and one worm at the day's discount. Each offer shows its button, a
// countdown to the daily reset once used, or a sold-out stamp once nothing is left to give; the
// stamp comes in with a little animation when an offer sells out before the player's eyes.
//
// Every payout and charge runs once: buttons are ignored while a claim or a window is in flight,
// each handler checks the profile again before it pays or charges, and a sixth video of the free
// worm, or a random offer with nothing left to give, grants nothing and shows the stamp.
//
// Offer cards (paths under "SectionCell 0/Row"): "FreeWorm", "FreeFood", "FreeKey", "PaidKey",
// "RemoveAds", "DiscountWorm", each with "Content/BuyButton", "Content/TimerLabel" and "SoldOut".
#pragma once

#include "engine/tween/Sequence.h"
#include "framework/Scripts/Helper.h"
#include "game/Scripts/Cells/ZelmoraCellView.h"
#include "framework/Scripts/Vocabulary/Enums.h"

#include <array>

namespace Zelmora::Engine {
class CanvasGroup;
class GameObject;
class RecycledListCell;
class RectTransform;
class Transform;
class UIImage;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class AdButton;

class OfferSectionCell : public ZelmoraCellView {
public:
    // The free worm, the free food, the free key, the paid key, no more ads and the discounted worm.
    static constexpr int kOfferSlots = 6;
    static constexpr float kSoldOutSeconds = 0.3f;
    static constexpr int kWormBodyImages = 4;

    // One offer's card: its content and sold-out stamp shown in turn, its button, and the
    // countdown plate that takes the button's place for the rest of the day.
    struct Offer {
        Engine::RectTransform* content = nullptr;
        Engine::RectTransform* soldOut = nullptr;
        Engine::UIText* title = nullptr;
        Engine::UIText* caption = nullptr;
        Engine::UIImage* picture = nullptr;
        Engine::UIText* priceText = nullptr;
        Engine::CanvasGroup* buttonGroup = nullptr;
        Engine::CanvasGroup* timerGroup = nullptr;
        Engine::UIText* timerText = nullptr;
    };

    Offer freeWorm, freeFood, freeKey, paidKey, removeAds, discountWorm;
    AdButton* freeWormButton = nullptr;
    // The discounted worm drawn head and body.
    Engine::UIImage* discountHead = nullptr;
    std::array<Engine::UIImage*, kWormBodyImages> discountBody{};

    Engine::Sequence soldOutSequence;
    int discountPriceWorm = -1;

    static Engine::RecycledListCell* Build(Engine::Transform* parent);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetData() override;
    void UpdateDailyTimer(TimeSpan timeLeft);
    void UpdateAdCooldown(TimeSpan timeLeft);
    void UpdatePaidKeySlot();
    void UpdateFreeWormSlot();
    void UpdateFreeFoodSlot();
    void UpdateFreeKeySlot();
    void UpdateRemoveAdsSlot();
    void UpdateDiscountWormSlot();
    void UpdateWormSlotsAnimated();
    void SetDiscountWormSoldOut();
    void SetWormSoldOut();
    void SetFoodSoldOut();
    void SetRemoveAdsSoldOut();
    void SoldOutSequence(Engine::RectTransform& hide, Engine::RectTransform& show);
    void OnAdCompleted(PlacementType placement);
    void RewardKey();
    void OnKeyPurchased();
    void OnRemoveAds();

    // Button handlers.
    void RandomWormButton();
    void RandomFoodButton();
    void FreeKeyButton();
    void RemoveAdsButton();
    void PurchaseKey();
    void PurchaseDiscountSkin();

private:
    static void ShowSoldOut(const Offer& offer);
    static void ShowCountdown(const Offer& offer, bool countdown);
    void OnRandomWorm();
    void OnRandomFood();
    void OnFreeKey();
};

}  // namespace Zelmora::Game
