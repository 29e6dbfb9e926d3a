/*
 * Shows the sandbox's current ad as a panel with a countdown and a close button. Follow ties the
 * panel to the SDK's change event, Build lays it out when an ad appears, and Update rewrites the
 * countdown line while the panel stands. Closing only tells the SDK; the panel itself goes when a
 * later change event finds no ad showing.
 */
#include "framework/Scripts/Ads/SandboxAdOverlay.h"

#include "engine/platform/AdsSandboxSdk.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/Ads/SandboxScreen.h"

#include <fmt/format.h>

#include <cmath>

namespace Zelmora::Game {

using namespace Engine;

Subscription SandboxAdOverlay::Follow(AdsSandboxSdk& sdk) {
    AdsSandboxSdk* source = &sdk;
    return SandboxScreen::Follow(sdk.PresentationChanged, sdk.lifeToken(), [source] { return source->Showing() != nullptr; },
                                 [source] { return Build(*source); });
}

std::string SandboxAdOverlay::CountdownText(const AdsSandboxSdk& sdk) {
    const auto* ad = sdk.Showing();
    if (!ad) return "";
    // Rounded up, so 4.2 s left reads as 5 and a positive remainder never reads as 0.
    const int seconds = static_cast<int>(std::ceil(ad->secondsLeft));
    if (ad->format == AdFormat::RewardedVideo)
        return ad->finished ? "Reward earned" : fmt::format("Reward in {} s; closing now earns nothing", seconds);
    return ad->finished ? "" : fmt::format("Ad ends in {} s", seconds);
}

// Follow calls this only after Showing() returned an ad, so ad is used here without a null check.
GameObject* SandboxAdOverlay::Build(AdsSandboxSdk& sdk) {
    const auto* ad = sdk.Showing();
    GameObject* root = SandboxScreen::CreateRoot(kRootName);
    RectTransform* panel = SandboxScreen::AddPanel(root->transform(), {1000.0f, 560.0f});
    Transform& p = panel->transform();
    SandboxScreen::AddLabel(p, "Title", "Sandbox ad", 170.0f, 72.0f);
    const std::string kind =
        ad->format == AdFormat::RewardedVideo ? fmt::format("Rewarded video: {}", ad->placement) : "Interstitial";
    SandboxScreen::AddLabel(p, "Kind", kind, 60.0f, 44.0f);
    auto* overlay = root->AddComponent<SandboxAdOverlay>();
    overlay->sdk = &sdk;
    overlay->sdkLife = sdk.lifeToken();
    overlay->countdown = SandboxScreen::AddLabel(p, "Countdown", CountdownText(sdk), -40.0f, 38.0f);
    Button* close = SandboxScreen::AddButton(p, "CloseButton", "Close", {0.0f, -170.0f}, 0xE0565B);
    std::weak_ptr<const bool> life = overlay->sdkLife;
    AdsSandboxSdk* source = &sdk;
    // The handler holds a raw SDK pointer, so it asks the life token first: a tap after the SDK
    // has gone does nothing.
    close->Listen(close->onClick, [source, life] {
        if (!life.expired()) source->CloseShowing();
    });
    return root;
}

void SandboxAdOverlay::Update() {
    // The token is tested before sdk is dereferenced, because the overlay can outlast the SDK.
    if (sdkLife.expired() || !countdown) return;
    countdown->SetText(CountdownText(*sdk));
}

}  // namespace Zelmora::Game
