// The advertising SDK for tests of the code that uses it: it answers nothing by itself. A test
// reads what was asked (the key, loads, shows by placement, consent, pause) and raises the SDK's
// events itself, in any order and as often as a faulty SDK might, through the public events.
// Its units stay reachable through Interstitial() and Banner() while their owner keeps them.
#pragma once

#include "engine/platform/AdsSdk.h"

namespace Zelmora::Engine {

class AdsTestSdk : public AdsSdk {
public:
    class Interstitial : public AdsInterstitial {
    public:
        Interstitial(AdsTestSdk& sdk, std::string_view adUnitId) : sdk(&sdk), unitId(adUnitId) {}
        ~Interstitial() override;
        const std::string& AdUnitId() const override { return unitId; }
        void Load() override { ++loads; }
        bool IsReady() const override { return ready; }
        void Show() override { ++shows; }

        bool ready = false;
        int loads = 0;
        int shows = 0;

    private:
        friend class AdsTestSdk;
        AdsTestSdk* sdk;
        std::string unitId;
    };

    class Banner : public AdsBanner {
    public:
        Banner(AdsTestSdk& sdk, std::string_view adUnitId) : sdk(&sdk), unitId(adUnitId) {}
        ~Banner() override;
        const std::string& AdUnitId() const override { return unitId; }
        void Load() override { ++loads; }
        void Show() override { visible = true; }
        void Hide() override { visible = false; }
        bool IsVisible() const override { return visible; }

        int loads = 0;

    private:
        friend class AdsTestSdk;
        AdsTestSdk* sdk;
        std::string unitId;
        bool visible = false;
    };

    ~AdsTestSdk() override;

    void Init(std::string_view appKey, std::string_view userId, const std::vector<AdFormat>& legacyFormats) override;
    bool IsInitialized() const override { return initialized; }
    bool IsRewardedVideoAvailable() const override { return rewardedAvailable; }
    void LoadRewardedVideo() override { ++rewardedLoads; }
    void ShowRewardedVideo(std::string_view placement) override { rewardedShows.emplace_back(placement); }
    std::unique_ptr<AdsInterstitial> CreateInterstitial(std::string_view adUnitId) override;
    std::unique_ptr<AdsBanner> CreateBanner(std::string_view adUnitId, AdBannerSize size,
                                            AdBannerPosition position) override;

    // Marks the SDK up and raises Initialized, as a real SDK does some frames after Init.
    void CompleteInit();

    Interstitial* interstitial() const { return liveInterstitial; }
    Banner* banner() const { return liveBanner; }

    int initCalls = 0;
    std::string appKey;
    std::vector<AdFormat> legacyFormats;
    bool initialized = false;
    bool rewardedAvailable = false;
    int rewardedLoads = 0;
    std::vector<std::string> rewardedShows;
    std::string interstitialUnitId;
    std::string bannerUnitId;

private:
    Interstitial* liveInterstitial = nullptr;
    Banner* liveBanner = nullptr;
};

}  // namespace Zelmora::Engine
