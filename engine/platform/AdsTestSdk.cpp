/*
 * Records calls in public fields and leaves the events to the test, apart from CompleteInit, which
 * raises Initialized. A unit and the SDK hold raw pointers to each other, so a unit's destructor
 * clears the SDK's pointer to it.
 */
#include "engine/platform/AdsTestSdk.h"

namespace Zelmora::Engine {

AdsTestSdk::Interstitial::~Interstitial() {
    // The comparison matters when a newer unit has been created meanwhile: destroying the older
    // one must leave the pointer to the newer one alone.
    if (sdk && sdk->liveInterstitial == this) sdk->liveInterstitial = nullptr;
}

AdsTestSdk::Banner::~Banner() {
    if (sdk && sdk->liveBanner == this) sdk->liveBanner = nullptr;
}

AdsTestSdk::~AdsTestSdk() {
    // Units may outlive the SDK in a faulty owner; they must not reach back into it then.
    if (liveInterstitial) liveInterstitial->sdk = nullptr;
    if (liveBanner) liveBanner->sdk = nullptr;
}

void AdsTestSdk::Init(std::string_view key, std::string_view, const std::vector<AdFormat>& formats) {
    ++initCalls;
    appKey = std::string(key);
    legacyFormats = formats;
}

void AdsTestSdk::CompleteInit() {
    initialized = true;
    Initialized.Invoke();
}

std::unique_ptr<AdsInterstitial> AdsTestSdk::CreateInterstitial(std::string_view adUnitId) {
    interstitialUnitId = std::string(adUnitId);
    auto unit = std::make_unique<Interstitial>(*this, adUnitId);
    liveInterstitial = unit.get();
    return unit;
}

std::unique_ptr<AdsBanner> AdsTestSdk::CreateBanner(std::string_view adUnitId, AdBannerSize, AdBannerPosition) {
    bannerUnitId = std::string(adUnitId);
    auto unit = std::make_unique<Banner>(*this, adUnitId);
    liveBanner = unit.get();
    return unit;
}

}  // namespace Zelmora::Engine
