// The hub's Monetization service: rewarded videos, interstitials, the banner and real-money
// purchases, on the ads SDK and the platform store. Screens ask for a rewarded video under a
// placement name (ShowRewardAd("FreeCoins")) and listen to the one class-wide event
// RewardVideoCompleted, paying out only their own placements. The match advances gameTimer and
// asks for an interstitial when its results show; the start-up awaits Initialize; the shop asks
// for prices and buys products.
//
// Each request pays at most once: while a rewarded video or a purchase is on its way, further
// requests are ignored (so a button tapped again and again pays once), a reward is paid only for
// a show this service asked for, and the claim flag that locks reward buttons is set for the
// request's whole flight and cleared when it ends, however it ends. An earned reward is raised
// as soon as the video reports it (a game that ends before the player closes the video keeps
// it); the claim flag is cleared just before, so the flag a reward notice sets is not cleared
// under it when the video closes.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/platform/AdsSdk.h"
#include "engine/platform/StorePlatform.h"
#include "engine/task/Task.h"
#include "framework/Scripts/Ads/MonetizationSettings.h"
#include "framework/Scripts/Vocabulary/Enums.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zelmora::Game {

class MonetizationManager {
public:
    // Seconds of match play between two interstitials unless the scene sets its own.
    static constexpr float kDefaultDelayAds = 120.0f;
    // The local preference in which the consent SDK leaves the additional-consent string.
    static constexpr const char* kAdditionalConsentKey = "IABTCF_AddtlConsent";
    // Our ads partner's id in that string's provider list.
    static constexpr std::string_view kAdsProviderId = "2878";

    // Raised when a rewarded placement has been earned; every screen that offers placements
    // hears every one and acts only on its own.
    static inline Engine::Event<PlacementType> RewardVideoCompleted;

    // SEAM: the claim flag belongs to the windows' ContentManager (IsClaimingReward). Until it
    // lands the flag lives here; the windows work points claimFlag at its own flag.
    struct ClaimFlag {
        std::function<bool()> get;
        std::function<void(bool)> set;
    };
    static inline ClaimFlag claimFlag;
    static bool IsClaimingReward();
    static void SetClaimingReward(bool value);

    bool initInProcess = false;
    bool initCompleted = false;
    std::map<ProductType, Engine::StoreProduct> products;
    std::string appKey;
    float delayAds = kDefaultDelayAds;
    float gameTimer = 0.0f;
    std::unique_ptr<Engine::AdsBanner> bannerAd;
    std::unique_ptr<Engine::AdsInterstitial> interstitialAd;
    std::string interstitialAdUnitId;
    std::string bannerAdUnitId;
    std::vector<Engine::AdFormat> legacyAdFormats{Engine::AdFormat::RewardedVideo};

    // The desktop sandboxes, set up from the game's settings file, with their screens.
    MonetizationManager();
    explicit MonetizationManager(const MonetizationSettings& settings);
    // Any SDK and store (tests pass their doubles); the settings give the key and unit ids.
    MonetizationManager(std::unique_ptr<Engine::AdsSdk> ads, std::unique_ptr<Engine::StorePlatform> store,
                        const MonetizationSettings& settings);
    ~MonetizationManager();
    MonetizationManager(const MonetizationManager&) = delete;
    MonetizationManager& operator=(const MonetizationManager&) = delete;

    // Starts the store and the ads SDK; yields whether the store listed its products. Never
    // waits without end: a store that is absent or fails yields false, and the ads still start.
    Engine::Task<bool> Initialize();

    void ShowRewardAd(std::string_view placement);
    bool IsAdReady() const;
    void LoadRewardedAd();
    void LoadInterAd();
    // After a match's results: shows an interstitial when enough play has passed since the last.
    void ShowInterstitialAd();
    // True from an interstitial's show until it closes (or fails to show): the match's results
    // wait for it, so the ad never covers them.
    bool IsInterstitialShowing() const { return interstitialOnScreen; }
    void ShowBannerAd(bool value);
    // The store's price text for a real-money slot; "ERROR" when the store does not list it.
    std::string GetProductPrice(ProductType product) const;
    // Buys a product; onComplete grants it, once, when the store completes the purchase.
    void BuyProduct(ProductType product, std::function<void()> onComplete);
    void OnApplicationPause(bool paused);

    // Whether a rewarded video or a purchase asked for by this service is on its way.
    bool IsRewardedAdInFlight() const { return rewardedShow.has_value(); }
    bool IsPurchaseInFlight() const { return purchase.has_value(); }

    // The consent an additional-consent string gives our ads partner: granted or refused for a
    // string of version 1 or 2, nothing (the earlier answer stands) for any other string.
    static std::optional<bool> ConsentFromAdditionalConsent(std::string_view text);

    // Direct grants: each raises RewardVideoCompleted at once, without an ad.
    void FreeCoins();
    void FreeGems();
    void FreeBooster();
    void ChangeMission();
    void BoostReward();
    void RandomWorm();
    void RandomFood();
    void FreeKey();
    void SpinWheel();
    void WheelDoubleReward();
    void DoubleDailyLogin();
    void DoubleMissionReward();
    void OnRevive();
    void OnDoubleLevel();

    Engine::AdsSdk& Ads() const { return *ads; }
    Engine::StorePlatform& Store() const { return *store; }

private:
    struct RewardedShow {
        std::string placement;
        std::optional<std::string> earned;
    };
    struct Purchase {
        ProductType product;
        std::function<void()> onComplete;
    };

    void SubscribeToSdk();
    void OnStoreInitialized(const std::vector<Engine::StoreProduct>& listed, const std::vector<std::string>& unknown);
    void OnStoreInitializationFailed(const std::string& error);
    void OnSdkInitialized();
    void OnRewarded(const std::string& placement);
    void OnRewardedEnded(bool closed, const std::string& placement, const std::string& reason);
    void PayOut(const std::string& placement);
    void OnPurchaseFinished(const std::string& productId, Engine::StorePurchaseResult result);
    void ApplyAdditionalConsent();
    bool RemoveAds() const;

    std::unique_ptr<Engine::AdsSdk> ads;
    std::unique_ptr<Engine::StorePlatform> store;
    std::optional<RewardedShow> rewardedShow;
    bool interstitialOnScreen = false;
    std::optional<Purchase> purchase;
    // Declared after what they listen to, so they end first.
    std::vector<Engine::Subscription> subscriptions;
    std::vector<Engine::Subscription> interstitialSubscriptions;
    std::vector<Engine::Subscription> sandboxScreens;
    Engine::LifeToken life = Engine::MakeLifeToken();
};

}  // namespace Zelmora::Game
