/*
 * Turns reports from the ads SDK and the store into payouts, ad loads and purchase grants. The
 * constructors subscribe to both before Initialize starts them, and the handlers then fill in the
 * product list and create the banner and the interstitial. A rewarded video or purchase is first
 * recorded in rewardedShow or purchase, then the claim flag is set, and only then is the SDK or
 * store called; the matching handler checks that record before it pays. gameTimer ties the two
 * kinds of video together, since an earned rewarded one also restarts the wait for the next
 * interstitial.
 */
#include "framework/Scripts/MonetizationManager.h"

#include "engine/core/LocalPreferences.h"
#include "engine/core/Log.h"
#include "engine/platform/AdsSandboxSdk.h"
#include "engine/platform/StoreSandbox.h"
#include "engine/task/TaskScheduler.h"
#include "framework/Scripts/Ads/SandboxAdOverlay.h"
#include "framework/Scripts/Ads/SandboxPurchaseWindow.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Managers/MissionManager.h"

namespace Zelmora::Game {

using namespace Engine;

namespace {
// Where the claim flag lives until the windows work plugs its own in.
bool claimingRewardFallback = false;

// The ToString text of these values is the id sent to the store, and ParseEnum turns the listed
// ids back into values, so both must agree with the ids the store knows.
constexpr ProductType kStoreProducts[] = {ProductType::Gems_Pack_Small, ProductType::Gems_Pack_Medium,
                                          ProductType::Gems_Pack_Large, ProductType::Gems_Pack_Mega,
                                          ProductType::Remove_Ads};
}  // namespace

// The getter and the setter are tested separately, so a new owner must plug in both: with only one
// set, reads and writes would reach different flags.
bool MonetizationManager::IsClaimingReward() { return claimFlag.get ? claimFlag.get() : claimingRewardFallback; }

void MonetizationManager::SetClaimingReward(bool value) {
    if (claimFlag.set) claimFlag.set(value);
    else claimingRewardFallback = value;
}

MonetizationManager::MonetizationManager() : MonetizationManager(MonetizationSettings::Load(MonetizationSettings::DefaultFile())) {}

MonetizationManager::MonetizationManager(const MonetizationSettings& settings)
    : MonetizationManager(std::make_unique<AdsSandboxSdk>(settings.ads), std::make_unique<StoreSandbox>(settings.store),
                          settings) {
    // The casts hold because this constructor itself created both objects with these concrete
    // types. The subscriptions are kept so that the screens follow for as long as this manager
    // lives.
    sandboxScreens.push_back(SandboxAdOverlay::Follow(static_cast<AdsSandboxSdk&>(*ads)));
    sandboxScreens.push_back(SandboxPurchaseWindow::Follow(static_cast<StoreSandbox&>(*store)));
}

MonetizationManager::MonetizationManager(std::unique_ptr<AdsSdk> adsSdk, std::unique_ptr<StorePlatform> platformStore,
                                         const MonetizationSettings& settings)
    : appKey(settings.appKey),
      interstitialAdUnitId(settings.interstitialAdUnitId),
      bannerAdUnitId(settings.bannerAdUnitId),
      ads(std::move(adsSdk)),
      store(std::move(platformStore)) {
    // Needs ads and store already in place, so it runs in the body, after the initialisers.
    SubscribeToSdk();
}

// The order matters. Subscriptions go first, so that no handler runs on a half-destroyed manager.
// The ad units are released by hand because they are declared before ads: left to member
// destruction, which runs in reverse, they would outlive the SDK that created them.
MonetizationManager::~MonetizationManager() {
    sandboxScreens.clear();
    interstitialSubscriptions.clear();
    subscriptions.clear();
    interstitialAd.reset();
    bannerAd.reset();
    // A flight cut short by our end must not leave the reward buttons locked.
    if (rewardedShow || purchase) SetClaimingReward(false);
}

void MonetizationManager::SubscribeToSdk() {
    auto& s = subscriptions;
    s.push_back(store->Initialized.Subscribe(
        [this](std::vector<StoreProduct> listed, std::vector<std::string> unknown) { OnStoreInitialized(listed, unknown); }));
    s.push_back(store->InitializationFailed.Subscribe([this](std::string error) { OnStoreInitializationFailed(error); }));
    s.push_back(store->PurchaseFinished.Subscribe(
        [this](std::string id, StorePurchaseResult result) { OnPurchaseFinished(id, result); }));
    s.push_back(ads->Initialized.Subscribe([this] { OnSdkInitialized(); }));
    s.push_back(ads->RewardedVideoRewarded.Subscribe([this](std::string placement) { OnRewarded(placement); }));
    // Closing and failing to show share one handler, because either one ends the flight; the bool
    // only tells them apart.
    s.push_back(ads->RewardedVideoClosed.Subscribe([this](std::string placement) { OnRewardedEnded(true, placement, ""); }));
    s.push_back(ads->RewardedVideoShowFailed.Subscribe(
        [this](std::string placement, std::string reason) { OnRewardedEnded(false, placement, reason); }));
}

// A call made while another is still starting skips the start and only waits for the same outcome.
// After a failure both flags are false, so a later call starts everything again.
Task<bool> MonetizationManager::Initialize() {
    if (initCompleted) co_return true;
    // Copied into the coroutine's frame, so it can still be tested after the manager, and life
    // with it, is gone.
    const std::weak_ptr<const bool> alive = life;
    if (!initInProcess) {
        // Set before the store is started, so a report that arrives during store->Initialize can
        // clear it without being overwritten.
        initInProcess = true;
        if (store->IsAvailable()) {
            std::vector<std::string> ids;
            for (ProductType p : kStoreProducts) ids.emplace_back(ToString(p));
            store->Initialize(ids);
        } else {
            // Waiting for a store that is not there would hold the start-up for ever.
            Log::Warning("The store is not available; going on without purchases");
            // Ends the wait below at its first test; initCompleted stays false, so the caller gets
            // false.
            initInProcess = false;
        }
        // Ads do not depend on the store: rewarded placements work without one.
        ads->Init(appKey, "", legacyAdFormats);
        ApplyAdditionalConsent();
    }
    // Named, not a temporary of the co_await: g++ 12 destroys such temporaries twice, which a
    // captured weak pointer does not survive.
    auto stillInProcess = WaitWhile([alive, this] { return !alive.expired() && initInProcess; });
    co_await stillInProcess;
    // No member may be read once the token has expired. The wait's condition tests the token first
    // for the same reason.
    if (alive.expired()) co_return false;
    co_return initCompleted;
}

void MonetizationManager::OnStoreInitialized(const std::vector<StoreProduct>& listed, const std::vector<std::string>& unknown) {
    for (const StoreProduct& product : listed) {
        const auto type = ParseEnum<ProductType>(product.id);
        // Ids that match no ProductType are dropped, and the first entry wins when an id is listed
        // twice.
        if (type && !products.contains(*type)) products.emplace(*type, product);
    }
    initInProcess = false;
    // Unknown ids do not count as failure: they are logged, and start-up still succeeds with the
    // products that were listed.
    initCompleted = true;
    if (unknown.empty()) return;
    Log::Warning("Here are the invalid product ids:");
    for (size_t i = 0; i < unknown.size(); ++i) Log::Warning("[{0}]: {1}", i, unknown[i]);
}

void MonetizationManager::OnStoreInitializationFailed(const std::string& error) {
    Log::Error("Store initialization failed with error. Error: {}", error);
    // Finished without success: Initialize yields false instead of waiting for ever.
    initInProcess = false;
}

void MonetizationManager::OnSdkInitialized() {
    bannerAd = ads->CreateBanner(bannerAdUnitId, AdBannerSize::Standard, AdBannerPosition::BottomCenter);
    if (bannerAd) {
        // Loaded but hidden, so the banner stays off the screen until ShowBannerAd(true).
        bannerAd->Load();
        bannerAd->Hide();
    }
    // These listen to the previous interstitial, so they are dropped before it is replaced.
    interstitialSubscriptions.clear();
    interstitialAd = ads->CreateInterstitial(interstitialAdUnitId);
    if (interstitialAd) {
        // A closed interstitial is used up, so the next one is loaded at once.
        interstitialSubscriptions.push_back(interstitialAd->Closed.Subscribe([this] {
            interstitialOnScreen = false;
            LoadInterAd();
        }));
        interstitialSubscriptions.push_back(
            interstitialAd->DisplayFailed.Subscribe([this](const std::string&) { interstitialOnScreen = false; }));
    }
    LoadRewardedAd();
    LoadInterAd();
}

void MonetizationManager::ApplyAdditionalConsent() {
    const auto consent = ConsentFromAdditionalConsent(LocalPreferences::GetString(kAdditionalConsentKey));
    if (consent) ads->SetConsent(*consent);
}

// Example: "2~43.2878.61~dv.9" gives version "2" and the list "43.2878.61"; 43 does not match,
// 2878 does, so the answer is true. "2~43.61" gives false, and text without a tilde gives nothing.
std::optional<bool> MonetizationManager::ConsentFromAdditionalConsent(std::string_view text) {
    const size_t tilde = text.find('~');
    if (tilde == std::string_view::npos) return std::nullopt;
    const std::string_view version = text.substr(0, tilde);
    if (version != "2" && version != "1") return std::nullopt;
    std::string_view providers = text.substr(tilde + 1);
    // Without a second tilde find returns npos, and substr then keeps the whole rest.
    providers = providers.substr(0, providers.find('~'));
    // Whole ids only: a provider 12878 or 28780 is somebody else.
    while (!providers.empty()) {
        const size_t dot = providers.find('.');
        if (providers.substr(0, dot) == kAdsProviderId) return true;
        // The last id has no dot after it. Without this break, npos + 1 would wrap to 0, nothing
        // would be removed and the loop would never end.
        if (dot == std::string_view::npos) break;
        providers.remove_prefix(dot + 1);
    }
    return false;
}

void MonetizationManager::LoadRewardedAd() {
    if (!ads->IsRewardedVideoAvailable()) ads->LoadRewardedVideo();
}

// Does nothing until OnSdkInitialized has created the interstitial.
void MonetizationManager::LoadInterAd() {
    if (interstitialAd && !interstitialAd->IsReady()) interstitialAd->Load();
}

bool MonetizationManager::IsAdReady() const { return ads->IsRewardedVideoAvailable(); }

void MonetizationManager::ShowRewardAd(std::string_view placement) {
    if (rewardedShow) {
        Log::Info("A rewarded video for {} is on its way; {} is not asked for", rewardedShow->placement, placement);
        return;
    }
    // Recorded before the SDK is called, so a report raised from within ShowRewardedVideo already
    // finds its show.
    rewardedShow = RewardedShow{std::string(placement), std::nullopt};
    SetClaimingReward(true);
    if (!ads->IsRewardedVideoAvailable()) LoadRewardedAd();
    ads->ShowRewardedVideo(placement);
}

void MonetizationManager::OnRewarded(const std::string& placement) {
    // earned is filled by the first report, so a second one for the same show is turned away here.
    if (!rewardedShow || rewardedShow->earned) {
        Log::Warning("A reward for {} came with no show of ours waiting for it; nothing is paid", placement);
        return;
    }
    rewardedShow->earned = placement;
    // Paid the moment it is earned: a player whose game ends before the video is closed keeps the
    // reward. The claim flag is handed back first, so a reward notice the payout opens keeps the
    // flag it sets; the show itself stays ours until it closes, so no second video is asked for.
    SetClaimingReward(false);
    PayOut(placement);
}

void MonetizationManager::OnRewardedEnded(bool closed, const std::string& placement, const std::string& reason) {
    if (!closed) Log::Warning("The rewarded video for {} could not play: {}", placement, reason);
    // A close that is not of our show (or a second report of it) leaves the flag to its owner.
    if (!rewardedShow) return;
    // Only an unearned show still holds the flag; for an earned one OnRewarded has already given
    // it back.
    if (!rewardedShow->earned) SetClaimingReward(false);
    rewardedShow.reset();
    // The video is used up (or never came): have the next one ready for the player's next tap.
    LoadRewardedAd();
}

// A name that ParseEnum does not know raises no event, but the timer restart and the achievement
// below apply to it as well.
void MonetizationManager::PayOut(const std::string& placement) {
    if (const auto type = ParseEnum<PlacementType>(placement)) RewardVideoCompleted.Invoke(*type);
    else Log::Warning("The rewarded placement {} is not one of ours; nothing is paid", placement);
    gameTimer = 0.0f;
    if (auto* hub = ZelmoraManager::Ref; hub && hub->Mission) hub->Mission->ReportAchievement(AchievementType::Ad_Watcher, 1);
}

// Without a hub or its Data the answer is false, so interstitials remain allowed.
bool MonetizationManager::RemoveAds() const {
    const auto* hub = ZelmoraManager::Ref;
    return hub && hub->Data && hub->Data->removeAds;
}

void MonetizationManager::ShowInterstitialAd() {
    // The wait must be exceeded, not just reached: with delayAds at 120, a gameTimer of 120 shows
    // nothing and 120.5 goes on.
    if (RemoveAds() || gameTimer <= delayAds) return;
    if (!interstitialAd) {
        Log::Info("The ads SDK is not up; no interstitial after this match");
        // gameTimer is left as it is, so the next call can try again without a new wait.
        return;
    }
    if (!interstitialAd->IsReady()) LoadInterAd();
    gameTimer = 0.0f;
    // Set before Show, so a close or failure reported from within that call is not overwritten.
    interstitialOnScreen = true;
    interstitialAd->Show();
}

void MonetizationManager::ShowBannerAd(bool value) {
    // There is no banner before the SDK is up, and a call made then is not remembered.
    if (!bannerAd) return;
    if (value) bannerAd->Show();
    else bannerAd->Hide();
}

std::string MonetizationManager::GetProductPrice(ProductType product) const {
    const auto it = products.find(product);
    return it == products.end() ? "ERROR" : it->second.localizedPrice;
}

void MonetizationManager::BuyProduct(ProductType product, std::function<void()> onComplete) {
    if (purchase) {
        Log::Info("A purchase of {} is on its way; {} is not started", ToString(purchase->product), ToString(product));
        return;
    }
    // products is empty until the store has reported its list, so purchases are refused until
    // then.
    if (!products.contains(product)) {
        Log::Warning("The store does not sell {}", ToString(product));
        return;
    }
    // Recorded before the store is called, so that a result delivered from within Purchase is
    // recognised.
    purchase = Purchase{product, std::move(onComplete)};
    SetClaimingReward(true);
    store->Purchase(ToString(product));
}

void MonetizationManager::OnPurchaseFinished(const std::string& productId, StorePurchaseResult result) {
    if (!purchase || ToString(purchase->product) != productId) {
        Log::Warning("The store finished a purchase of {} that nobody waits for; nothing is granted", productId);
        return;
    }
    // Moved out first because reset destroys the record. With the record and the flag cleared
    // before grant runs, the callback may start another purchase, and a flag it sets stays set.
    const std::function<void()> grant = std::move(purchase->onComplete);
    purchase.reset();
    SetClaimingReward(false);
    if (result != StorePurchaseResult::Completed) {
        Log::Info("The purchase of {} {}", productId, result == StorePurchaseResult::Cancelled ? "was cancelled" : "failed");
        // The callback is dropped without being called, so the buyer's screen gets no word of a
        // cancelled or failed purchase from here.
        return;
    }
    // Calling an empty std::function would throw, so a purchase without a callback is allowed.
    if (grant) grant();
}

void MonetizationManager::OnApplicationPause(bool paused) { ads->OnApplicationPause(paused); }

// The direct grants bypass PayOut: the claim flag, gameTimer and the ad achievement stay
// untouched, and nothing here stops a repeated call from raising the event again.
void MonetizationManager::FreeCoins() { RewardVideoCompleted.Invoke(PlacementType::FreeCoins); }
void MonetizationManager::FreeGems() { RewardVideoCompleted.Invoke(PlacementType::FreeGems); }
void MonetizationManager::FreeBooster() { RewardVideoCompleted.Invoke(PlacementType::FreeBooster); }
void MonetizationManager::ChangeMission() { RewardVideoCompleted.Invoke(PlacementType::ChangeMission); }
void MonetizationManager::BoostReward() { RewardVideoCompleted.Invoke(PlacementType::BoostReward); }
void MonetizationManager::RandomWorm() { RewardVideoCompleted.Invoke(PlacementType::RandomWorm); }
void MonetizationManager::RandomFood() { RewardVideoCompleted.Invoke(PlacementType::RandomFood); }
void MonetizationManager::FreeKey() { RewardVideoCompleted.Invoke(PlacementType::FreeKey); }
void MonetizationManager::SpinWheel() { RewardVideoCompleted.Invoke(PlacementType::SpinWheel); }
// The placement raised is DoubleClaimWheel, so listeners must match that name and not the
// method's.
void MonetizationManager::WheelDoubleReward() { RewardVideoCompleted.Invoke(PlacementType::DoubleClaimWheel); }
void MonetizationManager::DoubleDailyLogin() { RewardVideoCompleted.Invoke(PlacementType::DoubleDailyLogin); }
void MonetizationManager::DoubleMissionReward() { RewardVideoCompleted.Invoke(PlacementType::DoubleMission); }
void MonetizationManager::OnRevive() { RewardVideoCompleted.Invoke(PlacementType::Revive); }
void MonetizationManager::OnDoubleLevel() { RewardVideoCompleted.Invoke(PlacementType::DoubleLevel); }

}  // namespace Zelmora::Game
