/*
 * Stands in for an ad network with timers and flags alone. Init, loads and full-screen shows are
 * queued through Later and answered by events in a later frame. Rewarded videos and interstitials
 * meet in BeginShow, which fills the single onScreen slot and starts a countdown loop;
 * CloseShowing empties the slot. Life tokens guard the raw pointers between the objects: a unit's
 * token drops its waiting actions, and the SDK's token tells a unit that the SDK is gone.
 */
#include "engine/platform/AdsSandboxSdk.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/task/TaskScheduler.h"

#include <algorithm>

namespace Zelmora::Engine {

namespace {

// The parameters are taken by value because the coroutine outlives the call that started it. The
// token is tested after the wait, right before the action, since actions capture a raw this that
// may have died meanwhile.
Task<> RunLater(std::weak_ptr<const bool> asker, float realSeconds, std::function<void()> action) {
    if (realSeconds > 0.0f) co_await DelayRealtime(realSeconds);
    else co_await NextFrame();
    if (!asker.expired()) action();
}

class SandboxInterstitial final : public AdsInterstitial {
public:
    SandboxInterstitial(AdsSandboxSdk& sdk, std::string_view adUnitId)
        : sdk(&sdk), sdkLife(sdk.lifeToken()), unitId(adUnitId) {}

    const std::string& AdUnitId() const override { return unitId; }
    bool IsReady() const override { return ready; }

    void Load() override {
        // A repeated call while a load is running or an ad is ready is dropped without an event.
        if (ready || loading || sdkLife.expired()) return;
        loading = true;
        sdk->Later(life, sdk->options().loadSeconds, [this] {
            loading = false;
            if (sdkLife.expired()) return;
            if (sdk->options().loadsFail) {
                LoadFailed.Invoke("No fill");
                return;
            }
            ready = true;
            Loaded.Invoke();
        });
    }

    void Show() override {
        if (sdkLife.expired()) return;
        sdk->Later(life, 0.0f, [this] {
            if (sdkLife.expired()) return;
            if (!ready) {
                DisplayFailed.Invoke("No interstitial is loaded");
                return;
            }
            // The SDK keeps this callback while the ad is on screen, and the unit may be destroyed
            // before the player closes it. The weak token then suppresses Closed instead of
            // touching a dead object.
            std::weak_ptr<const bool> self = life;
            const auto refused = sdk->BeginShow(AdFormat::Interstitial, unitId, [this, self] {
                if (!self.expired()) Closed.Invoke();
            });
            if (refused) {
                DisplayFailed.Invoke(*refused);
                return;
            }
            // Reached only after a successful show: a refusal leaves ready set, so the same ad can
            // be shown later without another load.
            ready = false;
            Displayed.Invoke();
        });
    }

private:
    AdsSandboxSdk* sdk;
    std::weak_ptr<const bool> sdkLife;
    std::string unitId;
    bool ready = false;
    bool loading = false;
    LifeToken life = MakeLifeToken();
};

class SandboxBanner final : public AdsBanner {
public:
    SandboxBanner(AdsSandboxSdk& sdk, std::string_view adUnitId) : sdk(&sdk), sdkLife(sdk.lifeToken()), unitId(adUnitId) {}

    const std::string& AdUnitId() const override { return unitId; }
    void Load() override {
        if (!sdkLife.expired()) sdk->Later(life, sdk->options().loadSeconds, [this] { Loaded.Invoke(); });
    }
    void Show() override { visible = true; }
    void Hide() override { visible = false; }
    bool IsVisible() const override { return visible; }

private:
    AdsSandboxSdk* sdk;
    std::weak_ptr<const bool> sdkLife;
    std::string unitId;
    bool visible = false;
    LifeToken life = MakeLifeToken();
};

}  // namespace

AdsSandboxSdk::AdsSandboxSdk() = default;

AdsSandboxSdk::AdsSandboxSdk(Options options) : settings(options) {}

AdsSandboxSdk::~AdsSandboxSdk() {
    for (auto& task : pending) task.Cancel();
}

void AdsSandboxSdk::Later(std::weak_ptr<const bool> asker, float realSeconds, std::function<void()> action) {
    Track(RunLater(std::move(asker), realSeconds, std::move(action)));
}

void AdsSandboxSdk::Track(Task<> task) {
    // Finished tasks are swept out on each call, which keeps pending from growing with every load
    // and show.
    std::erase_if(pending, [](const Task<>& t) { return t.IsCompleted(); });
    if (!task.IsCompleted()) pending.push_back(std::move(task));
}

void AdsSandboxSdk::Init(std::string_view appKey, std::string_view, const std::vector<AdFormat>&) {
    if (initStarted) return;
    initStarted = true;
    // The key itself is deployment configuration and stays out of the log.
    const bool keyMissing = appKey.empty();
    // Only the flag is captured, as appKey is a view whose text may be gone by the next frame.
    Later(life, 0.0f, [this, keyMissing] {
        if (keyMissing || settings.initializationFails) {
            // Reopens the guard before the event, so Init can be called again after a failure,
            // even from the handler.
            initStarted = false;
            const std::string reason = keyMissing ? "The ads application key is missing" : "The ads sandbox refused to start";
            Log::Warning("Ads SDK initialisation failed: {}", reason);
            InitializationFailed.Invoke(reason);
            return;
        }
        initialized = true;
        Initialized.Invoke();
    });
}

void AdsSandboxSdk::LoadRewardedVideo() {
    if (!initialized || rewardedLoaded || rewardedLoading) return;
    rewardedLoading = true;
    Later(life, settings.loadSeconds, [this] {
        rewardedLoading = false;
        if (settings.loadsFail) {
            RewardedVideoUnavailable.Invoke();
            return;
        }
        rewardedLoaded = true;
        RewardedVideoAvailable.Invoke();
    });
}

void AdsSandboxSdk::ShowRewardedVideo(std::string_view placementName) {
    Later(life, 0.0f, [this, placement = std::string(placementName)] {
        std::optional<std::string> refused;
        if (!initialized) refused = "The ads SDK is not initialised";
        else if (!rewardedLoaded) refused = "No rewarded video is loaded";
        else refused = BeginShow(AdFormat::RewardedVideo, placement, [this, placement] { RewardedVideoClosed.Invoke(placement); });
        // When another ad holds the screen, rewardedLoaded stays set and the video remains
        // available for a later show.
        if (refused) {
            RewardedVideoShowFailed.Invoke(placement, *refused);
            return;
        }
        rewardedLoaded = false;
        RewardedVideoUnavailable.Invoke();
        RewardedVideoOpened.Invoke(placement);
    });
}

std::unique_ptr<AdsInterstitial> AdsSandboxSdk::CreateInterstitial(std::string_view adUnitId) {
    if (!initialized) return nullptr;
    return std::make_unique<SandboxInterstitial>(*this, adUnitId);
}

std::unique_ptr<AdsBanner> AdsSandboxSdk::CreateBanner(std::string_view adUnitId, AdBannerSize, AdBannerPosition) {
    if (!initialized) return nullptr;
    return std::make_unique<SandboxBanner>(*this, adUnitId);
}

std::optional<std::string> AdsSandboxSdk::BeginShow(AdFormat format, std::string_view placement,
                                                    std::function<void()> closed) {
    if (onScreen) return "Another ad is on the screen";
    const int id = ++nextShowId;
    onScreen = OnScreen{Presentation{format, std::string(placement), std::max(settings.countdownSeconds, 0.0f), false},
                      std::move(closed), id};
    PresentationChanged.Invoke();
    Track(CountdownLoop(this, id));
    return std::nullopt;
}

bool AdsSandboxSdk::CloseShowing() {
    if (!onScreen) return false;
    // Taken out before the reset, which would destroy it. The slot is already empty when the
    // listeners and closed run, so Showing() gives them null.
    auto closed = std::move(onScreen->closed);
    onScreen.reset();
    PresentationChanged.Invoke();
    if (closed) closed();
    return true;
}

bool AdsSandboxSdk::Tick(int showId) {
    // The id ties a loop to its own ad. If ad 1 is closed and ad 2 opens before loop 1 wakes, loop
    // 1 finds id 2 and stops; without the test both loops would count ad 2 down, at twice the
    // speed.
    if (!onScreen || onScreen->id != showId) return false;
    Presentation& p = onScreen->presentation;
    // With 0.3 seconds left and a frame of 0.5, the result is clamped to 0 instead of -0.2. While
    // paused the number stays as it is.
    if (!IsPaused()) p.secondsLeft = std::max(0.0f, p.secondsLeft - Clock::unscaledDeltaTime);
    if (p.secondsLeft > 0.0f) return true;
    p.finished = true;
    if (p.format == AdFormat::RewardedVideo) RewardedVideoRewarded.Invoke(p.placement);
    return false;
}

Task<> AdsSandboxSdk::CountdownLoop(AdsSandboxSdk* sdk, int showId) {
    // A countdown of zero still lets a frame pass, as a real video never ends inside its own show.
    // The SDK cancels this loop when it goes, so it never sees a dead SDK.
    do {
        co_await NextFrame();
    } while (sdk->Tick(showId));
}

}  // namespace Zelmora::Engine
