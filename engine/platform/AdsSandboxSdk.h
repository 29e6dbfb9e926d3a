// The desktop's advertising SDK: no network, no real ads, but the same promises a real SDK makes.
// Loads take a moment of real time; a shown ad occupies the screen with a countdown of real
// seconds (so the end-of-match slow motion does not stretch it) until the player closes it. A
// rewarded video pays only when its countdown ran out before the close; closing early earns
// nothing. Only one ad is on the screen at a time.
//
// The SDK keeps the state of the ad on screen; something that draws (the game's sandbox overlay)
// follows PresentationChanged, shows Showing() and calls CloseShowing() from its close button.
// Tests without a screen call CloseShowing() themselves.
#pragma once

#include "engine/core/Handle.h"
#include "engine/platform/AdsSdk.h"
#include "engine/task/Task.h"

#include <functional>

namespace Zelmora::Engine {

class AdsSandboxSdk : public AdsSdk {
public:
    struct Options {
        float loadSeconds = 0.5f;       // real seconds until a requested ad is loaded
        float countdownSeconds = 5.0f;  // real seconds an ad plays before it may pay
        bool initializationFails = false;
        bool loadsFail = false;         // every load answers "no fill"
    };

    // The ad on the screen.
    struct Presentation {
        AdFormat format = AdFormat::RewardedVideo;  // RewardedVideo or Interstitial
        std::string placement;                      // the placement, or an interstitial's unit id
        float secondsLeft = 0.0f;
        bool finished = false;                      // the countdown ran out
    };

    AdsSandboxSdk();
    explicit AdsSandboxSdk(Options options);
    ~AdsSandboxSdk() override;

    void Init(std::string_view appKey, std::string_view userId, const std::vector<AdFormat>& legacyFormats) override;
    bool IsInitialized() const override { return initialized; }
    bool IsRewardedVideoAvailable() const override { return rewardedLoaded; }
    void LoadRewardedVideo() override;
    void ShowRewardedVideo(std::string_view placement) override;
    std::unique_ptr<AdsInterstitial> CreateInterstitial(std::string_view adUnitId) override;
    std::unique_ptr<AdsBanner> CreateBanner(std::string_view adUnitId, AdBannerSize size,
                                            AdBannerPosition position) override;

    const Options& options() const { return settings; }
    // The ad on the screen now, or null.
    const Presentation* Showing() const { return onScreen ? &onScreen->presentation : nullptr; }
    // The player closes the ad on the screen; answers false when there is none. Its close event
    // (and nothing more) follows at once; a rewarded video closed before its end raises no reward.
    bool CloseShowing();

    // An ad went on or off the screen.
    Event<> PresentationChanged;

    // Runs action after realSeconds of real time (the next frame for 0), unless the one who asked
    // is gone by then. The sandbox's units answer through it as the SDK does; what is still
    // waiting when the SDK goes goes with it.
    void Later(std::weak_ptr<const bool> asker, float realSeconds, std::function<void()> action);
    // Puts an ad on the screen, or answers the reason it cannot go there.
    std::optional<std::string> BeginShow(AdFormat format, std::string_view placement, std::function<void()> closed);
    const LifeToken& lifeToken() const { return life; }

private:
    struct OnScreen {
        Presentation presentation;
        std::function<void()> closed;
        int id = 0;
    };
    // Counts the ad on the screen down by one frame; false once it has ended or left the screen.
    bool Tick(int showId);
    static Task<> CountdownLoop(AdsSandboxSdk* sdk, int showId);
    void Track(Task<> task);

    Options settings;
    bool initStarted = false;
    bool initialized = false;
    bool rewardedLoaded = false;
    bool rewardedLoading = false;
    std::optional<OnScreen> onScreen;
    int nextShowId = 0;
    std::vector<Task<>> pending;
    LifeToken life = MakeLifeToken();
};

}  // namespace Zelmora::Engine
