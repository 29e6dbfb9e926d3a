// The advertising SDK as the game sees it: started once with the application key, it plays
// rewarded videos for a placement name, and makes interstitial and banner units by ad unit id.
// The monetisation service is its only caller; placements and units are plain names here.
//
// Every event is raised on the main thread, from the frame's task phase, never inside the call
// that asked for it. For one rewarded show the order is: Opened, then Rewarded (only when the
// video was watched to the end), then Closed; or ShowFailed alone when nothing could play.
#pragma once

#include "engine/core/Event.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zelmora::Engine {

enum class AdFormat { RewardedVideo, Interstitial, Banner };
enum class AdBannerSize { Standard };
enum class AdBannerPosition { BottomCenter, TopCenter };

// A full-screen ad shown between two moments of play, without a reward.
class AdsInterstitial {
public:
    virtual ~AdsInterstitial() = default;
    virtual const std::string& AdUnitId() const = 0;
    virtual void Load() = 0;
    virtual bool IsReady() const = 0;
    // Shows the loaded ad; DisplayFailed when none is loaded or another ad is on screen.
    virtual void Show() = 0;

    Event<> Loaded;
    Event<std::string> LoadFailed;
    Event<> Displayed;
    Event<std::string> DisplayFailed;
    Event<> Clicked;
    Event<> Closed;
    Event<> InfoChanged;
};

// A strip along an edge of the screen; hidden until shown.
class AdsBanner {
public:
    virtual ~AdsBanner() = default;
    virtual const std::string& AdUnitId() const = 0;
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsVisible() const = 0;

    Event<> Loaded;
    Event<std::string> LoadFailed;
};

class AdsSdk {
public:
    virtual ~AdsSdk() = default;

    // Starts the SDK; Initialized or InitializationFailed follows. Later calls do nothing.
    virtual void Init(std::string_view appKey, std::string_view userId, const std::vector<AdFormat>& legacyFormats) = 0;
    virtual bool IsInitialized() const = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void ShowRewardedVideo(std::string_view placement) = 0;

    // Units by ad unit id; null before the SDK is up.
    virtual std::unique_ptr<AdsInterstitial> CreateInterstitial(std::string_view adUnitId) = 0;
    virtual std::unique_ptr<AdsBanner> CreateBanner(std::string_view adUnitId, AdBannerSize size,
                                                    AdBannerPosition position) = 0;

    // The player's answer to personalised ads; nothing until someone passes one.
    void SetConsent(bool granted) { consent = granted; }
    std::optional<bool> Consent() const { return consent; }
    // The application went to the background (true) or came back; a playing ad waits meanwhile.
    virtual void OnApplicationPause(bool paused) { this->paused = paused; }
    bool IsPaused() const { return paused; }

    Event<> Initialized;
    Event<std::string> InitializationFailed;

    // Rewarded-video events; the text is the placement name, ShowFailed also carries the reason.
    Event<std::string> RewardedVideoOpened;
    Event<std::string> RewardedVideoClosed;
    Event<> RewardedVideoAvailable;
    Event<> RewardedVideoUnavailable;
    Event<std::string, std::string> RewardedVideoShowFailed;
    Event<std::string> RewardedVideoRewarded;
    Event<std::string> RewardedVideoClicked;

private:
    std::optional<bool> consent;
    bool paused = false;
};

}  // namespace Zelmora::Engine
