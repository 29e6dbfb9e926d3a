/*
 * Drives the monetisation service through start-up, consent, interstitials, rewarded videos and
 * purchases against a scripted ad SDK and store. A test calls the manager, raises the SDK's or
 * store's answer itself, then checks the doubles' counters, the payouts collected in paid and the
 * claim flag. Start-up moves on as frames are stepped, so tests that need ad units or listed
 * products call Start first. The claim flag is static and shared by videos and purchases, while
 * gameTimer paces the interstitials. Make replaces the manager together with both doubles, so
 * pointers into the old ones must not be kept across it.
 */
#include "engine/core/Log.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/MonetizationManager.h"
#include "tests/framework/Monetization/MonetizationWorld.h"

#include <string>

namespace Zelmora::Game {
namespace {

using Engine::AdFormat;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::StorePurchaseResult;

// --- Start-up ---------------------------------------------------------------------------------

TEST_F(MonetizationWorld, InitializeListsTheStoresProductsAndStartsTheAds) {
    LogCapture log;
    auto first = manager->Initialize();
    auto second = manager->Initialize();  // waits with the first
    // The store has not answered yet, so both calls must still be pending after these frames.
    Frames(2);
    EXPECT_TRUE(manager->initInProcess);
    EXPECT_FALSE(first.IsCompleted());

    // Two calls to Initialize lead to one request to the store and one SDK start: the second call
    // joins the first instead of repeating its work.
    EXPECT_EQ(store->initializeCalls, 1);
    EXPECT_EQ(store->requestedIds,
              (std::vector<std::string>{"Gems_Pack_Small", "Gems_Pack_Medium", "Gems_Pack_Large", "Gems_Pack_Mega", "Remove_Ads"}));
    EXPECT_EQ(sdk->initCalls, 1);
    EXPECT_EQ(sdk->appKey, "0a1b2c3d4");
    EXPECT_EQ(sdk->legacyFormats, std::vector<AdFormat>{AdFormat::RewardedVideo});

    store->CompleteInit({{"Gems_Pack_Small", "$0.99"},
                         {"Gems_Pack_Mega", ""},
                         {"Gems_Pack_Small", "$5.00"},  // a second listing of a product keeps the first
                         {"Starter_Bundle", "$1.99"}},  // not one of ours: skipped
                        {"Gems_Pack_Medium", "Remove_Ads"});
    // The waiting tasks get a frame in which to notice the store's answer.
    Frames(1);
    ASSERT_TRUE(first.IsCompleted());
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_TRUE(first.Result());
    EXPECT_TRUE(second.Result());
    EXPECT_FALSE(manager->initInProcess);
    EXPECT_TRUE(manager->initCompleted);

    EXPECT_EQ(manager->GetProductPrice(ProductType::Gems_Pack_Small), "$0.99");
    // A listed product without a price keeps its empty text, whereas a product the store did not
    // list answers "ERROR".
    EXPECT_EQ(manager->GetProductPrice(ProductType::Gems_Pack_Mega), "");
    EXPECT_EQ(manager->GetProductPrice(ProductType::Remove_Ads), "ERROR");
    // Four listings leave two products: the repeated Gems_Pack_Small and the foreign
    // Starter_Bundle add nothing.
    EXPECT_EQ(manager->products.size(), 2u);
    EXPECT_TRUE(log.Contains("Here are the invalid product ids:", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("[0]: Gems_Pack_Medium"));
    EXPECT_TRUE(log.Contains("[1]: Remove_Ads"));

    // Once start-up has succeeded, a further call is complete at once, without a frame and without
    // asking the store again.
    auto again = manager->Initialize();
    EXPECT_TRUE(again.IsCompleted() && again.Result());
    EXPECT_EQ(store->initializeCalls, 1);
}

// The store's outcome decides the result of Initialize, but the ads must come up regardless. Both
// ways of having no store are tried, each on a newly made service.
TEST_F(MonetizationWorld, WithoutAWorkingStoreInitializeEndsFalseAndTheAdsStillWork) {
    struct Case {
        const char* name;
        bool available;
        const char* error;  // null: the store never answers with an error
    };
    for (const Case& c : {Case{"absent store", false, nullptr}, Case{"failing store", true, "Billing is unavailable"}}) {
        SCOPED_TRACE(c.name);
        Make();
        // Has to be set before Initialize runs, since the start-up depends on whether the store is
        // available.
        store->available = c.available;
        LogCapture log;
        auto init = manager->Initialize();
        Frames(1);
        // The absent store raises no event at all, so in that case the start-up has to end by
        // itself.
        if (c.error) store->InitializationFailed.Invoke(c.error);
        Frames(1);
        ASSERT_TRUE(init.IsCompleted()) << "the start-up must not wait for ever";
        EXPECT_FALSE(init.Result());
        EXPECT_FALSE(manager->initInProcess);
        EXPECT_FALSE(manager->initCompleted);
        if (c.error) {
            EXPECT_TRUE(log.Contains(std::string("Store initialization failed with error. Error: ") + c.error, LogLevel::Error));
        }
        EXPECT_EQ(manager->GetProductPrice(ProductType::Gems_Pack_Small), "ERROR");

        EXPECT_EQ(sdk->initCalls, 1);
        // The ad units exist once the SDK reports that it is up. The interstitial and the rewarded
        // video are then loaded once, and the banner is created but stays hidden.
        sdk->CompleteInit();
        ASSERT_NE(sdk->interstitial(), nullptr);
        EXPECT_EQ(sdk->interstitialUnitId, "interstitial0001");
        EXPECT_EQ(sdk->interstitial()->loads, 1);
        EXPECT_EQ(sdk->rewardedLoads, 1);
        ASSERT_NE(sdk->banner(), nullptr);
        EXPECT_EQ(sdk->bannerUnitId, "banner0000000001");
        EXPECT_FALSE(sdk->banner()->IsVisible());
    }
}

// There are three outcomes: true or false when the string settles the question, and nullopt when
// it does not, so that a caller can tell a refusal from no answer.
TEST_F(MonetizationWorld, TheAdditionalConsentStringDecidesOnlyForVersionsOneAndTwo) {
    struct Case {
        const char* text;
        std::optional<bool> consent;
    };
    // The number before the first ~ is the version, followed by the consented ids separated by
    // dots; ids after "~dv." are merely disclosed. An id must match whole: 2878 is found in
    // "1.35.2878.4" but not in "12878.28780".
    const Case cases[] = {
        {"2~1.35.2878.4~dv.9.21", true},
        {"1~2878", true},
        {"2~2878~dv.", true},
        {"2~1.35.41~dv.2878", false},  // disclosed only, not consented
        {"1~1.35.41", false},
        {"2~12878.28780", false},      // other providers whose ids contain ours
        {"2~", false},
        {"3~2878", std::nullopt},
        {"2878", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MonetizationManager::ConsentFromAdditionalConsent(c.text), c.consent);
    }
}

// The earlier consent is set to false, so a result of true proves that the string replaced it.
// "3~2878" names the id but has an undecided version, so false must survive.
TEST_F(MonetizationWorld, InitializeOverridesTheEarlierConsentOnlyWhenTheStringDecides) {
    struct Case {
        const char* stored;  // null: the key is missing
        bool expected;
    };
    for (const Case& c : {Case{"2~2878.5~dv.", true}, Case{"3~2878", false}, Case{nullptr, false}}) {
        SCOPED_TRACE(c.stored ? c.stored : "missing");
        Make();
        // Preferences outlive Make, so without this the missing-key case would read the string
        // stored by the case before it.
        Engine::LocalPreferences::DeleteKey(MonetizationManager::kAdditionalConsentKey);
        if (c.stored) Engine::LocalPreferences::SetString(MonetizationManager::kAdditionalConsentKey, c.stored);
        sdk->SetConsent(false);  // the consent hand-over that ran before
        // No frame is stepped before the check, so the consent has to be applied in the first
        // stretch of Initialize, before it waits for anything.
        manager->Initialize().Forget();
        EXPECT_EQ(sdk->Consent(), std::optional<bool>(c.expected));
    }
}

// --- Interstitials ------------------------------------------------------------------------------

TEST_F(MonetizationWorld, InterstitialsArePacedByMatchTimeAndSkippedWithRemoveAds) {
    struct Case {
        const char* name;
        bool removeAds;
        float played;
        bool shown;
    };
    // The comparison is strict: with a delay of 120, 121 seconds of play show an ad and exactly
    // 120 do not.
    const Case cases[] = {
        {"enough play", false, 121.0f, true},
        {"exactly the delay is not enough", false, 120.0f, false},
        {"too little play", false, 30.0f, false},
        {"ads removed", true, 500.0f, false},
    };
    ASSERT_TRUE(Start());
    auto* unit = sdk->interstitial();
    ASSERT_NE(unit, nullptr);
    unit->ready = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZelmoraManager::Ref->Data->removeAds = c.removeAds;
        // The unit is shared by all the cases and its counter keeps growing, so the difference is
        // what is checked.
        const int before = unit->shows;
        manager->delayAds = 120.0f;
        manager->gameTimer = c.played;
        manager->ShowInterstitialAd();
        EXPECT_EQ(unit->shows - before, c.shown ? 1 : 0);
        // The play time is used up by a show alone. When the ad is skipped the timer keeps its
        // value, so the time still counts towards the next attempt.
        EXPECT_EQ(manager->gameTimer, c.shown ? 0.0f : c.played);
    }
}

TEST_F(MonetizationWorld, ARewardedVideoRestartsTheInterstitialCount) {
    ASSERT_TRUE(Start());
    auto* unit = sdk->interstitial();
    unit->ready = true;
    // With a delay of 60 and 50 already counted, a timer that ran on would reach 90 and show an
    // ad. Restarted by the video it stands at 40, which is too little, and then at 70, which is
    // enough.
    manager->delayAds = 60.0f;
    manager->gameTimer = 50.0f;
    manager->ShowRewardAd("DoubleLevel");
    sdk->RewardedVideoRewarded.Invoke("DoubleLevel");
    sdk->RewardedVideoClosed.Invoke("DoubleLevel");
    EXPECT_EQ(manager->gameTimer, 0.0f);
    manager->gameTimer += 40.0f;  // 90 s of play in all, only 40 since the video
    manager->ShowInterstitialAd();
    EXPECT_EQ(unit->shows, 0);
    manager->gameTimer += 30.0f;
    manager->ShowInterstitialAd();
    EXPECT_EQ(unit->shows, 1);
}

TEST_F(MonetizationWorld, AnInterstitialThatIsNotReadyIsLoadedAndOneThatClosedLoadsTheNext) {
    ASSERT_TRUE(Start());
    auto* unit = sdk->interstitial();
    // Start has already loaded the unit, so later loads are counted from here.
    const int loadsAtStart = unit->loads;
    manager->gameTimer = 1000.0f;
    manager->ShowInterstitialAd();
    EXPECT_EQ(unit->loads, loadsAtStart + 1);
    EXPECT_EQ(unit->shows, 1) << "the show still goes out; the SDK reports its failure";
    EXPECT_TRUE(manager->IsInterstitialShowing()) << "the results wait for it";
    unit->Closed.Invoke();
    EXPECT_FALSE(manager->IsInterstitialShowing());
    EXPECT_EQ(unit->loads, loadsAtStart + 2);
    // The earlier show set the timer back to zero, so it must be filled again before another ad
    // can go out.
    manager->gameTimer = 1000.0f;
    manager->ShowInterstitialAd();
    unit->DisplayFailed.Invoke("no fill");
    EXPECT_FALSE(manager->IsInterstitialShowing()) << "a show that failed holds nothing back";
}

// Initialize is not called here, so no interstitial unit exists. The timer must stay at 1000,
// because play time may not be spent on an ad that could not be shown.
TEST_F(MonetizationWorld, NoInterstitialBeforeTheSdkIsUp) {
    manager->gameTimer = 1000.0f;
    manager->ShowInterstitialAd();  // must not reach a unit that does not exist
    EXPECT_EQ(sdk->interstitial(), nullptr);
    EXPECT_EQ(manager->gameTimer, 1000.0f);
}

// --- Rewarded placements ------------------------------------------------------------------------

TEST_F(MonetizationWorld, RepeatedTapsWhileAVideoIsOnItsWayPayOnce) {
    ASSERT_TRUE(Start());
    sdk->rewardedAvailable = true;
    // The first tap starts the show and the other four are ignored, so the SDK sees a single
    // request.
    for (int tap = 0; tap < 5; ++tap) manager->ShowRewardAd("FreeCoins");
    EXPECT_EQ(sdk->rewardedShows, std::vector<std::string>{"FreeCoins"});
    EXPECT_TRUE(Claiming()) << "reward buttons are locked while the video is on its way";
    manager->ShowRewardAd("FreeGems");  // another screen's button, same flight
    EXPECT_EQ(sdk->rewardedShows.size(), 1u);

    sdk->RewardedVideoOpened.Invoke("FreeCoins");
    sdk->RewardedVideoRewarded.Invoke("FreeCoins");
    // Paid when earned, before the player closes the video: a game that ends in between keeps it.
    EXPECT_EQ(paid, std::vector<PlacementType>{PlacementType::FreeCoins});
    // The fixture reads the flag inside the RewardVideoCompleted callback, so this checks the
    // order: the manager releases the flag first and raises the event afterwards.
    EXPECT_FALSE(claimingWhenPaid) << "the flag is free for the screen's own reward notice";
    sdk->RewardedVideoRewarded.Invoke("FreeCoins");  // a faulty SDK reporting twice
    // The claim flag is already clear at this point, so it cannot be what refuses the tap. The
    // manager has to remember the video in flight separately until it closes.
    manager->ShowRewardAd("FreeCoins");             // the video is still on the screen
    EXPECT_EQ(sdk->rewardedShows.size(), 1u);
    MonetizationManager::SetClaimingReward(true);  // the reward notice the payout opened
    sdk->RewardedVideoClosed.Invoke("FreeCoins");
    sdk->RewardedVideoClosed.Invoke("FreeCoins");
    EXPECT_EQ(paid, std::vector<PlacementType>{PlacementType::FreeCoins});
    EXPECT_TRUE(Claiming()) << "closing the video leaves the notice's flag alone";
    MonetizationManager::SetClaimingReward(false);

    manager->ShowRewardAd("FreeCoins");  // the next claim goes out again
    EXPECT_EQ(sdk->rewardedShows.size(), 2u);
}

// The ways a video can end without a reward must leave the same state: nothing paid, the flag
// clear and no video in flight.
TEST_F(MonetizationWorld, AVideoClosedEarlyOrFailingPaysNothingAndUnlocksTheButtons) {
    struct Case {
        const char* name;
        bool available;
        bool fails;
    };
    for (const Case& c : {Case{"closed early", true, false}, Case{"failed to show", true, true},
                          Case{"nothing loaded", false, true}}) {
        SCOPED_TRACE(c.name);
        Make();
        // The fixture's subscription is to a static event and survives Make, so payouts of an
        // earlier case would still be in the list.
        paid.clear();
        sdk->rewardedAvailable = c.available;
        const int loadsBefore = sdk->rewardedLoads;
        manager->ShowRewardAd("Revive");
        EXPECT_TRUE(Claiming());
        // With no video loaded, the request also starts one load; a video that is available needs
        // none.
        EXPECT_EQ(sdk->rewardedLoads - loadsBefore, c.available ? 0 : 1);
        if (c.fails) {
            sdk->RewardedVideoShowFailed.Invoke("Revive", "No rewarded video is loaded");
        } else {
            sdk->RewardedVideoOpened.Invoke("Revive");
            sdk->RewardedVideoClosed.Invoke("Revive");
        }
        sdk->RewardedVideoRewarded.Invoke("Revive");  // too late: that show is over
        EXPECT_TRUE(paid.empty());
        EXPECT_FALSE(Claiming());
        EXPECT_FALSE(manager->IsRewardedAdInFlight());
        manager->ShowRewardAd("Revive");
        // Both requests reached the SDK, even with nothing loaded: the manager passes the show on
        // and relies on the failure event to unlock.
        EXPECT_EQ(sdk->rewardedShows.size(), 2u) << "the button works again";
    }
}

// A placement name that matches no PlacementType must raise no payout, yet the video was watched,
// so the interstitial timer restarts and the buttons unlock as usual.
TEST_F(MonetizationWorld, AnUnknownPlacementPaysNothingButStillCountsAsWatched) {
    manager->gameTimer = 80.0f;
    manager->ShowRewardAd("GoldenWorm");
    sdk->RewardedVideoRewarded.Invoke("GoldenWorm");
    sdk->RewardedVideoClosed.Invoke("GoldenWorm");
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(manager->gameTimer, 0.0f);
    EXPECT_FALSE(Claiming());
}

// The flag can live outside the manager, reached through a getter and a setter. Two writes are
// expected, one to lock and one to unlock.
TEST_F(MonetizationWorld, TheClaimFlagCanBePluggedIntoTheWindowsFlag) {
    bool windowsFlag = false;
    int writes = 0;
    MonetizationManager::claimFlag = {[&] { return windowsFlag; }, [&](bool v) {
                                          windowsFlag = v;
                                          ++writes;
                                      }};
    manager->ShowRewardAd("SpinWheel");
    EXPECT_TRUE(windowsFlag);
    sdk->RewardedVideoShowFailed.Invoke("SpinWheel", "no fill");
    EXPECT_FALSE(windowsFlag);
    EXPECT_EQ(writes, 2);
    // The lambdas refer to this test's local variables, so the default must be put back before
    // they go out of scope; the flag is static and would outlive them.
    MonetizationManager::claimFlag = {};
}

TEST_F(MonetizationWorld, DirectGrantsRaiseTheirPlacementAtOnce) {
    using Grant = void (MonetizationManager::*)();
    // Method and placement names do not always agree: WheelDoubleReward raises DoubleClaimWheel,
    // and DoubleMissionReward raises DoubleMission.
    const std::pair<Grant, PlacementType> cases[] = {
        {&MonetizationManager::FreeCoins, PlacementType::FreeCoins},
        {&MonetizationManager::FreeGems, PlacementType::FreeGems},
        {&MonetizationManager::FreeBooster, PlacementType::FreeBooster},
        {&MonetizationManager::ChangeMission, PlacementType::ChangeMission},
        {&MonetizationManager::BoostReward, PlacementType::BoostReward},
        {&MonetizationManager::RandomWorm, PlacementType::RandomWorm},
        {&MonetizationManager::RandomFood, PlacementType::RandomFood},
        {&MonetizationManager::FreeKey, PlacementType::FreeKey},
        {&MonetizationManager::SpinWheel, PlacementType::SpinWheel},
        {&MonetizationManager::WheelDoubleReward, PlacementType::DoubleClaimWheel},
        {&MonetizationManager::DoubleDailyLogin, PlacementType::DoubleDailyLogin},
        {&MonetizationManager::DoubleMissionReward, PlacementType::DoubleMission},
        {&MonetizationManager::OnRevive, PlacementType::Revive},
        {&MonetizationManager::OnDoubleLevel, PlacementType::DoubleLevel},
    };
    for (const auto& [grant, placement] : cases) {
        // Cleared per case so that the comparison also proves the grant was raised exactly once.
        paid.clear();
        (manager.get()->*grant)();
        EXPECT_EQ(paid, std::vector<PlacementType>{placement}) << ToString(placement);
    }
    // Direct grants pay without showing a video.
    EXPECT_TRUE(sdk->rewardedShows.empty());
}

// --- Purchases ----------------------------------------------------------------------------------

TEST_F(MonetizationWorld, APurchaseGrantsOnceHoweverOftenItsButtonIsTapped) {
    ASSERT_TRUE(Start());
    int granted = 0;
    for (int tap = 0; tap < 4; ++tap) manager->BuyProduct(ProductType::Gems_Pack_Small, [&] { ++granted; });
    // A different product is refused as well while one purchase is open. Its callback adds 100, so
    // a wrong grant would show in the total as 101 instead of 1.
    manager->BuyProduct(ProductType::Remove_Ads, [&] { granted += 100; });
    EXPECT_EQ(store->purchases, std::vector<std::string>{"Gems_Pack_Small"});
    EXPECT_TRUE(Claiming());
    EXPECT_EQ(granted, 0) << "nothing is granted before the store completes";

    store->PurchaseFinished.Invoke("Gems_Pack_Small", StorePurchaseResult::Completed);
    // The repeated answer finds no purchase in flight, so the callback is not run a second time.
    store->PurchaseFinished.Invoke("Gems_Pack_Small", StorePurchaseResult::Completed);
    EXPECT_EQ(granted, 1);
    EXPECT_FALSE(Claiming());
    EXPECT_FALSE(manager->IsPurchaseInFlight());
}

TEST_F(MonetizationWorld, ACancelledOrFailedPurchaseGrantsNothingAndUnlocks) {
    ASSERT_TRUE(Start());
    // Both results share one manager. The second purchase reaches the store only if the first
    // released its lock, which the final count of two confirms.
    for (const auto result : {StorePurchaseResult::Cancelled, StorePurchaseResult::Failed}) {
        int granted = 0;
        manager->BuyProduct(ProductType::Remove_Ads, [&] { ++granted; });
        store->PurchaseFinished.Invoke("Remove_Ads", result);
        EXPECT_EQ(granted, 0);
        EXPECT_FALSE(Claiming());
    }
    EXPECT_EQ(store->purchases.size(), 2u);
}

// An unlisted product is turned away before the store is asked, and the refusal must leave no lock
// behind. Its callback is not kept either, so a completion arriving later grants nothing.
TEST_F(MonetizationWorld, AProductTheStoreDoesNotListCannotBeBought) {
    ASSERT_TRUE(Start({{"Gems_Pack_Small", "$0.99"}}));
    int granted = 0;
    manager->BuyProduct(ProductType::Gems_Pack_Mega, [&] { ++granted; });
    EXPECT_TRUE(store->purchases.empty());
    EXPECT_FALSE(Claiming());
    EXPECT_FALSE(manager->IsPurchaseInFlight());
    store->PurchaseFinished.Invoke("Gems_Pack_Mega", StorePurchaseResult::Completed);  // nobody asked
    EXPECT_EQ(granted, 0);
}

}  // namespace
}  // namespace Zelmora::Game
