// The daily offers as a player meets them: the free worm after five videos with the two-minute
// wait between them, the worm it gives and what is left to give, the day's discounted worm and
// its price, the random food and both keys, and the attention badges each claim switches off.
// Pictures of the offers available, waiting, sold out and of their windows go to the
// screenshots folder.
#include "ShopWorld.h"

#include "engine/ui/Button.h"
#include "framework/Scripts/LocalizationManager.h"
#include "framework/Scripts/Modals/ModalTexts.h"
#include "framework/Scripts/NetworkManager.h"
#include "framework/Scripts/Time/DailyTimers.h"
#include "game/Scripts/Cells/OfferSectionCell.h"
#include "game/Scripts/Managers/UINotificationManager.h"
#include "game/Scripts/Rules/OfferRules.h"
#include "game/Scripts/UINotificationBadge.h"
#include "tests/support/OnlineReachability.h"

#include <regex>
#include <set>

namespace Zelmora::Game {
namespace {

using T = UINotificationType;

// Plays through the shop's offers section by setting counters and balances in hub->Data, opening
// the shop, reporting videos as finished and reading back the profile, labels, stamps and badges.
// StartDay builds the state that each test begins from, and Watched and CooldownPasses stand in
// for the advert and the wait. Most claims follow one path: a video or purchase opens
// RewardConfirmModal, ClaimButton closes it, and only then is the offer checked. The parameterised
// classes reuse this fixture for the paid key and for the badges.
class Offers : public ShopWorld {
protected:
    void SetUp() override {
        ShopWorld::SetUp();
        StartDay();
    }

    // A new player's day as the start-up leaves it: the profile, its timers and its badges.
    void StartDay() {
        hub->Data->InitializeBaseData();
        hub->Network->SetReachability(std::make_unique<Testing::OnlineReachability>());
        hub->topBar->UpdateTexts();
        hub->Network->InitializeTimers();
        // Badges come last, once the profile and the timers they reflect are in place.
        hub->UINotification->Initialize();
    }

    // The offers are section 0 of the shop's list, the same number that Cell uses.
    std::string Offer(const std::string& name) { return SlotPath(0, name); }
    OfferSectionCell* Cell() {
        Engine::GameObject* object = driver->Find(kSections + "SectionCell 0");
        // Null while the section is not in the scene, so a test that dereferences the result has
        // to open the shop on the offers first.
        return object ? object->GetComponent<OfferSectionCell>() : nullptr;
    }
    bool Pressable(const std::string& path) {
        Engine::GameObject* object = driver->Find(path);
        auto* button = object ? object->GetComponent<Engine::Button>() : nullptr;
        // A missing object, an object without a button and a disabled button all give false.
        return button && button->interactable;
    }
    // The video of a placement watched to its end.
    void Watched(PlacementType placement) {
        // Raises the completion event directly, without touching the offer's button. This lets a
        // test deliver a video even when the button is disabled or hidden, as the sixth free-worm
        // video needs.
        MonetizationManager::RewardVideoCompleted.Invoke(placement);
        driver->RunFrames(2);
    }
    // The two minutes between free-worm videos pass.
    void CooldownPasses() {
        // Shifts the network's clock instead of waiting. The extra second puts the time past the
        // end of the wait rather than exactly on it.
        hub->Network->utcDelta -= DailyTimers::kAdCooldown + std::chrono::seconds(1);
        hub->Network->Update(1.0f);  // the bare hub is not in a scene: its second's tick by hand
        driver->RunFrames(1);
    }
    // Every worm that can be sold or given, owned except the ones named.
    void OwnSellableWormsBut(const std::set<int>& left) {
        // Worms that the rules do not count as sellable are left alone, so the special ones stay
        // locked. An empty set leaves nothing to sell or give.
        const OfferRules rules(*hub->Data, hub->gameConfig);
        for (int i = 0; i < static_cast<int>(hub->gameConfig.allWorms.size()); ++i)
            if (rules.IsSellableWorm(i) && !left.contains(i)) hub->AddWorm(hub->gameConfig.allWorms[static_cast<size_t>(i)].pseudoID);
    }
    // The offer shows its stamp at full size and its content shrunk away.
    bool Stamped(const std::string& offer) {
        Engine::GameObject* content = driver->Find(Offer(offer) + "/Content");
        Engine::GameObject* stamp = driver->Find(Offer(offer) + "/SoldOut");
        // Exact scales are compared, so this turns true only when the animation has ended; callers
        // run 0.8 seconds first. Content that has been switched off counts as gone whatever its
        // scale.
        return content && stamp && Shown(Offer(offer) + "/SoldOut") && stamp->transform().GetLocalScale().x == 1.0f &&
               (!content->activeInHierarchy() || content->transform().GetLocalScale().x == 0.0f);
    }
    // The index must be a valid position in allWorms: the cast would turn -1 into a huge number.
    bool Owned(int worm) { return hub->IsWormUnlocked(hub->gameConfig.allWorms[static_cast<size_t>(worm)].pseudoID); }
    // Reads the manager's state, not the icon on the screen.
    bool Badge(T type) { return hub->UINotification->GetNotificationState(type); }
};

TEST_F(Offers, FiveVideosWithTheirWaitGiveOneSellableWormSavedAndASixthGivesNothing) {
    OpenShop(ShopSectionType::Offers);
    const std::string button = Offer("FreeWorm") + "/Content/BuyButton";
    EXPECT_EQ(Text(button + "/Label"), "<b><sprite=0> 0 / 5</b>");
    EXPECT_TRUE(Badge(T::Shop_FreeWorm));

    // Stops at four because the fifth video gives the worm and opens a window, which is checked
    // separately below.
    for (int ad = 1; ad <= 4; ++ad) {
        Watched(PlacementType::RandomWorm);
        // The wait between videos: the button counts it down and takes no tap.
        EXPECT_TRUE(hub->Data->adsOnCooldown) << ad;
        EXPECT_FALSE(Pressable(button)) << ad;
        // The pattern accepts any time with one digit of minutes and two of seconds, such as 1m
        // 59s, so the test does not hang on the exact second.
        EXPECT_TRUE(std::regex_match(Text(button + "/Label"), std::regex(R"(<b><sprite=0> \dm \d{2}s</b>)")))
            << Text(button + "/Label");
        EXPECT_FALSE(Badge(T::Shop_FreeWorm)) << "no badge while the wait runs";
        CooldownPasses();
        EXPECT_EQ(Text(button + "/Label"), "<b><sprite=0> " + std::to_string(ad) + " / 5</b>");
        EXPECT_TRUE(Pressable(button));
        EXPECT_TRUE(Badge(T::Shop_FreeWorm)) << "the badge is back when the wait ends";
    }
    // The one entry is what the new profile starts with.
    EXPECT_EQ(hub->Data->unlockedWorms.size(), 1u) << "four videos give nothing yet";

    // Taken just before the fifth video, so that only later requests count as its synchronisation.
    const int syncs = store.SynchronizeRequests();
    Watched(PlacementType::RandomWorm);
    ASSERT_TRUE(WindowAppears("RewardConfirmModal"));
    // This has to be an ASSERT, since the next line reads the second entry. The new worm is
    // expected after the starting one, at index 1.
    ASSERT_EQ(hub->Data->unlockedWorms.size(), 2u);
    const std::string given = hub->Data->unlockedWorms[1];
    for (const WormConfig& special : hub->gameConfig.specialWorms) EXPECT_NE(given, special.pseudoID);
    EXPECT_NE(given, hub->gameConfig.allWorms[0].pseudoID);
    driver->RunSeconds(1.0f);  // the connection check before the cloud copy
    EXPECT_GT(store.SynchronizeRequests(), syncs) << "the fifth video saves with synchronisation";
    EXPECT_FALSE(Badge(T::Shop_FreeWorm));
    DoubleTap("RewardConfirmModal", "ClaimButton");
    EXPECT_FALSE(Shown(button));
    EXPECT_TRUE(Shown(Offer("FreeWorm") + "/Content/TimerLabel"));

    // The wait is ended first, so that the sixth video is refused for the day's count of five and
    // not for the cooldown.
    CooldownPasses();
    Watched(PlacementType::RandomWorm);
    EXPECT_EQ(hub->Data->unlockedWorms.size(), 2u) << "a sixth video gives nothing";
    EXPECT_EQ(hub->Data->randomWormAds, 5);
    EXPECT_FALSE(driver->Find("ModalCanvas/RewardConfirmModal"));
    // A refused video must not leave the claim flag set.
    EXPECT_FALSE(hub->Content->IsClaimingReward);
}

TEST_F(Offers, TheLastSellableWormGivenSellsOutBothWormOffers) {
    OwnSellableWormsBut({4});
    // Worm 4 is both the last one left and the day's discounted worm, so giving it away must close
    // both offers. With four videos already counted, the single one below is the fifth.
    hub->Data->wormDiscountIndex = 4;
    hub->Data->randomWormAds = 4;
    OpenShop(ShopSectionType::Offers);
    EXPECT_TRUE(Shown(Offer("DiscountWorm") + "/Content"));

    Watched(PlacementType::RandomWorm);
    ASSERT_TRUE(WindowAppears("RewardConfirmModal"));
    EXPECT_TRUE(Owned(4));
    DoubleTap("RewardConfirmModal", "ClaimButton");
    driver->RunSeconds(0.8f);  // the stamps come in
    for (const char* offer : {"FreeWorm", "DiscountWorm"}) EXPECT_TRUE(Stamped(offer)) << offer;
}

TEST_F(Offers, TheDiscountedWormCostsItsPriceLessTheDiscountOnceInTheTablesLanguage) {
    WormConfig& worm = hub->gameConfig.allWorms[3];
    // The sum is 1000 less 30 %, which is 300, leaving 700. The balance is set to exactly that, so
    // one purchase brings it to 0.
    worm.price = 1000;
    worm.discountAvailable = 30;
    hub->Data->wormDiscountIndex = 3;
    hub->Data->zelmorasBasic = 700;
    ASSERT_TRUE(LocalizationManager::SelectLocale(4));  // Slovak
    OpenShop(ShopSectionType::Offers);
    EXPECT_EQ(Cell()->discountPriceWorm, 700);
    EXPECT_EQ(Text(Offer("DiscountWorm") + "/Content/BuyButton/Label"), "<b><sprite=1> 700</b>");
    EXPECT_EQ(Text(Offer("DiscountWorm") + "/Content/Title"), "<b>" + ModalTexts::Format("Discount", 30) + "</b>");
    // Rules out a fall back to the English text, and the next line checks that the number was
    // still filled into the translation.
    EXPECT_NE(ModalTexts::Format("Discount", 30), "30% Discount");
    EXPECT_NE(ModalTexts::Format("Discount", 30).find("30"), std::string::npos);
    // The locale is chosen through a static call and so is not tied to this fixture; it is set
    // back here. The checks above use EXPECT, so a failed one still reaches this line.
    LocalizationManager::SelectLocale(0);
    EXPECT_EQ(ModalTexts::Format("Discount", 30), "30% Discount");

    const std::string buy = Offer("DiscountWorm") + "/Content/BuyButton";
    ASSERT_TRUE(Tap(buy));
    // A quick second tap, which may land on the window instead of the button; its result does not
    // matter, only that the balance and the later claim come out right.
    Tap(buy);
    ASSERT_TRUE(WindowAppears("RewardConfirmModal"));
    EXPECT_EQ(hub->Data->zelmorasBasic, 0) << "charged once";
    EXPECT_TRUE(Owned(3));
    DoubleTap("RewardConfirmModal", "ClaimButton");
    driver->RunSeconds(0.8f);
    EXPECT_TRUE(Stamped("DiscountWorm"));
    ASSERT_TRUE(Tap(Offer("FreeKey") + "/Content/BuyButton")) << "the shop takes taps again";
}

TEST_F(Offers, ADamagedDiscountIndexIsDrawnAgainSoThePrizeWormsAreNeverSold) {
    // Index 0 and the special worms are real positions that must not be sold, while -1 is no
    // position at all. The profile is kept between rounds, so each round buys one more worm and
    // the next draw has fewer left.
    for (int damaged : {0, GameConfig::kAchievementsWormIndex, 15, 99, -1}) {
        hub->Data->wormDiscountIndex = damaged;
        hub->Data->zelmorasBasic = 100000;
        OpenShop(ShopSectionType::Offers);
        // Read after opening the shop, because opening it is what replaces the damaged index.
        const int drawn = hub->Data->wormDiscountIndex;
        EXPECT_TRUE(OfferRules(*hub->Data, hub->gameConfig).IsSellableWorm(drawn)) << damaged << " became " << drawn;
        ASSERT_TRUE(Tap(Offer("DiscountWorm") + "/Content/BuyButton"));
        ASSERT_TRUE(WindowAppears("RewardConfirmModal"));
        DoubleTap("RewardConfirmModal", "ClaimButton");
        EXPECT_TRUE(Owned(drawn));
        for (const WormConfig& special : hub->gameConfig.specialWorms) EXPECT_FALSE(hub->IsWormUnlocked(special.pseudoID));
        // Leaving the shop makes the next round open it afresh with its own damaged index.
        ASSERT_TRUE(Tap("ShopCanvas/Screen/BackButton"));
        driver->RunFrames(6);
    }
}

TEST_F(Offers, TheFreeFoodGivesEachFoodOnceThenSellsOutAndAVideoMoreGivesNothing) {
    const size_t foods = hub->gameConfig.allFoods.size();
    // Leaves just the last food to win. Writing i + 1 < foods avoids foods - 1, which would wrap
    // round for an empty list.
    for (size_t i = 0; i + 1 < foods; ++i) hub->AddFood(hub->gameConfig.allFoods[i].pseudoID);
    OpenShop(ShopSectionType::Offers);
    EXPECT_TRUE(Badge(T::Shop_FreeFood));

    Watched(PlacementType::RandomFood);
    ASSERT_TRUE(WindowAppears("RewardConfirmModal"));
    EXPECT_EQ(hub->Data->unlockedFood.size(), foods);
    EXPECT_FALSE(Badge(T::Shop_FreeFood));
    DoubleTap("RewardConfirmModal", "ClaimButton");
    driver->RunSeconds(0.8f);
    EXPECT_TRUE(Stamped("FreeFood"));

    // A new day: the counter is back to 0, but nothing is left to give.
    hub->Data->randomFoodAds = 0;
    // With the counter at 0 the daily limit cannot be the reason for a refusal; only the full
    // collection can.
    Watched(PlacementType::RandomFood);
    EXPECT_FALSE(driver->Find("ModalCanvas/RewardConfirmModal"));
    EXPECT_FALSE(hub->Content->IsClaimingReward);
    EXPECT_EQ(hub->Data->unlockedFood.size(), foods);
}

// gemsShort is how far the balance lies below the key's price, and bought says which of the two
// outcomes to expect.
struct KeyCase {
    const char* name;
    int gemsShort;
    bool bought;
};

class PaidKey : public Offers, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(PaidKey, ExactlyTheKeyPriceBuysOneKeyAndOneGemShortOpensTheWindow) {
    const int price = hub->gameConfig.keyPrice;
    hub->Data->zelmorasPremium = price - GetParam().gemsShort;
    // Remembered before the purchase, so the test holds whatever number of keys a new profile has.
    const int keys = hub->Data->keys;
    OpenShop(ShopSectionType::Offers);
    ASSERT_TRUE(Tap(Offer("PaidKey") + "/Content/BuyButton"));
    if (GetParam().bought) {
        ASSERT_TRUE(WindowAppears("RewardConfirmModal"));
        DoubleTap("RewardConfirmModal", "ClaimButton");
        EXPECT_EQ(hub->Data->zelmorasPremium, 0);
        EXPECT_EQ(hub->Data->keys, keys + 1);
    } else {
        EXPECT_TRUE(WindowAppears("NotEnoughCurrenciesModal"));
        // The refused case is the one with gemsShort 1, so an untouched balance is price - 1.
        EXPECT_EQ(hub->Data->zelmorasPremium, price - 1);
        EXPECT_EQ(hub->Data->keys, keys);
    }
}

INSTANTIATE_TEST_SUITE_P(Gems, PaidKey,
                         ::testing::Values(KeyCase{"ExactlyThePrice", 0, true}, KeyCase{"OneGemShort", 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each free claim of the day switches its own badge off; the offers' container goes dark once
// the key, the food and the worm are all taken.
struct BadgeCase {
    const char* name;
    ShopSectionType section;
    PlacementType placement;
    T badge;
    // The window that must appear after the video and whose ClaimButton takes the reward.
    const char* claimWindow;
};

class ClaimBadge : public Offers, public ::testing::WithParamInterface<BadgeCase> {};

TEST_P(ClaimBadge, GoesOffWhenItsClaimIsTaken) {
    const BadgeCase& c = GetParam();
    OpenShop(c.section);
    // Both badges must be lit beforehand, or the check that one goes off would prove nothing.
    ASSERT_TRUE(Badge(c.badge));
    ASSERT_TRUE(Badge(T::Shop));
    Watched(c.placement);
    ASSERT_TRUE(WindowAppears(c.claimWindow));
    DoubleTap(c.claimWindow, "ClaimButton");
    EXPECT_FALSE(Badge(c.badge));
    EXPECT_TRUE(Badge(T::Shop)) << "the shop still has other free things today";
}

// The free worm is not in this table because one video does not win it on a new day; the next test
// covers it with four videos already counted.
INSTANTIATE_TEST_SUITE_P(
    Claims, ClaimBadge,
    ::testing::Values(BadgeCase{"FreeBooster", ShopSectionType::Boosters, PlacementType::FreeBooster, T::Shop_Boosters, "RewardConfirmModal"},
                      BadgeCase{"FreeCoins", ShopSectionType::Coins, PlacementType::FreeCoins, T::Shop_FreeCoins, "RewardConfirmModal"},
                      BadgeCase{"FreeGems", ShopSectionType::Gems, PlacementType::FreeGems, T::Shop_FreeGems, "RewardConfirmModal"},
                      BadgeCase{"FreeKey", ShopSectionType::Offers, PlacementType::FreeKey, T::Shop_Key, "RewardConfirmModal"},
                      BadgeCase{"FreeFood", ShopSectionType::Offers, PlacementType::RandomFood, T::Shop_FreeFood, "RewardConfirmModal"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Offers, TheOffersBadgeGoesDarkOnceKeyFoodAndWormAreTaken) {
    hub->Data->randomWormAds = 4;
    OpenShop(ShopSectionType::Offers);
    // The three are the key, the food and the worm, the same claims that the loop below takes one
    // by one.
    EXPECT_EQ(hub->UINotification->GetActiveChildCount(T::Offers), 3);
    EXPECT_TRUE(Shown(std::string("ShopCanvas/Screen/Navigation/OffersButton/") + UINotificationBadge::kName + "/Icon"));
    for (PlacementType placement : {PlacementType::FreeKey, PlacementType::RandomFood, PlacementType::RandomWorm}) {
        Watched(placement);
        ASSERT_TRUE(WindowAppears("RewardConfirmModal"));
        DoubleTap("RewardConfirmModal", "ClaimButton");
        // All three claims use the same window, so it must be gone before the next round, or
        // WindowAppears could find the previous one.
        ASSERT_TRUE(WindowGoes("RewardConfirmModal"));
    }
    EXPECT_FALSE(Badge(T::Offers));
    EXPECT_EQ(hub->UINotification->GetActiveChildCount(T::Offers), 0);
    // The button's icon is checked besides the manager's state, so the drawn badge has to follow
    // it.
    EXPECT_FALSE(Shown(std::string("ShopCanvas/Screen/Navigation/OffersButton/") + UINotificationBadge::kName + "/Icon"));
}

// --- pictures ------------------------------------------------------------------------------------

class OfferPictures : public Offers {
protected:
    void SetUp() override {
        // Opens the world with Open(true) in place of Offers::SetUp, then prepares the same first
        // day.
        Open(true);
        StartDay();
    }
    void Picture(const char* name) {
        // The same 0.8 seconds that the tests above give the stamps to come in.
        driver->RunSeconds(0.8f);
        EXPECT_TRUE(driver->Screenshot(Testing::ScreenshotDir() / name));
    }
};

TEST_F(OfferPictures, AvailableWaitingAndSoldOut) {
    hub->Data->zelmorasPremium = 40;
    OpenShop(ShopSectionType::Offers);
    Picture("shop-offers-available.png");

    // The first of five videos starts the wait without opening a window, so the key's video can
    // follow at once and the window awaited is the key's.
    Watched(PlacementType::RandomWorm);
    Watched(PlacementType::FreeKey);
    ASSERT_TRUE(WindowAppears("RewardConfirmModal"));
    Picture("shop-offers-key-claim.png");
    DoubleTap("RewardConfirmModal", "ClaimButton");
    Picture("shop-offers-cooldown.png");

    OwnSellableWormsBut({});
    for (const FoodConfig& food : hub->gameConfig.allFoods) hub->AddFood(food.pseudoID);
    hub->Data->removeAds = true;
    // The profile was changed directly, not through claims, so the shop is left and opened again
    // to show the offers as sold out.
    ASSERT_TRUE(Tap("ShopCanvas/Screen/BackButton"));
    driver->RunFrames(6);
    OpenShop(ShopSectionType::Offers);
    Picture("shop-offers-sold-out.png");
}

}  // namespace
}  // namespace Zelmora::Game
