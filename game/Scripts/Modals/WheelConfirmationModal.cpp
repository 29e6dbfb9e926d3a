/*
 * Carries one wheel sector from SetData to a payout request through rewardIndex, where -1 means
 * there is nothing to claim. OnConfirm requests the plain reward at once, while OnConfirmDouble
 * starts a video and leaves the request to OnAdCompleted. Both routes reset rewardIndex before
 * they invoke the event, so a second press or a late video cannot request the same sector again.
 * While the video runs, DoubleVideoPlaying holds off the plain claim and the ordinary close.
 */
#include "game/Scripts/Modals/WheelConfirmationModal.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISprites.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/Modals/ModalTexts.h"
#include "framework/Scripts/Modals/WindowLook.h"
#include "framework/Scripts/MonetizationManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "engine/ui/UITweens.h"
#include "framework/Scripts/ContentManager.h"
#include "framework/Scripts/Audio/AudioManager.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/LuckyWheel/LuckyWheelPanel.h"

#include <fmt/format.h>

namespace Zelmora::Game {

Engine::GameObject* WheelConfirmationModal::Build(Engine::Transform* parent) {
    Engine::RectTransform* body = nullptr;
    auto* window = WindowLook::Window<WheelConfirmationModal>("WheelConfirmationModal", parent, {900.0f, 700.0f},
                                                              ModalTexts::Get("WheelReward"), body);
    Engine::Transform& b = body->transform();
    WindowLook::CloseButton(*body, *window);
    // The prize in its glow, and its amount under the glow rather than over it.
    Engine::RectTransform* well = WindowLook::Well(b, "Well", {0.0f, 70.0f}, {420.0f, 330.0f});
    Engine::UIImage* burst = WindowLook::Picture(well->transform(), "Glow", {0.0f, 40.0f}, {230.0f, 230.0f});
    burst->SetSprite(Engine::UISprites::kCircle);
    burst->color = Engine::Color(1.0f, 0.86f, 0.35f, 0.18f);
    window->itemImage = WindowLook::Picture(well->transform(), "Icon", {0.0f, 40.0f}, {170.0f, 170.0f});
    window->amountText = WindowLook::Label(well->transform(), "Amount", "x0", 62.0f, {0.0f, -118.0f}, {300.0f, 74.0f},
                                           WindowLook::kGoldTextColor);
    Engine::Button* claim = WindowLook::MakeButton(b, "ClaimButton", ModalTexts::Get("Claim"), WindowLook::ButtonStyle::Blue,
                                                   {-200.0f, -225.0f}, {340.0f, 120.0f});
    claim->focusFirst = true;
    claim->Listen(claim->onClick, [window] { window->OnConfirm(); });
    Engine::Button* twice = WindowLook::MakeButton(b, "DoubleClaimButton", ModalTexts::Get("ClaimDouble"),
                                                   WindowLook::ButtonStyle::Green, {200.0f, -225.0f}, {400.0f, 120.0f});
    twice->Listen(twice->onClick, [window] { window->OnConfirmDouble(); });
    return &window->gameObject();
}

void WheelConfirmationModal::Awake() {
    // The callback captures this, so the subscription is held in a member and must not outlive the
    // window.
    adCompleted = MonetizationManager::RewardVideoCompleted.Subscribe([this](PlacementType p) { OnAdCompleted(p); });
}

void WheelConfirmationModal::SetData(int index) {
    rewardIndex = index;
    const ZelmoraManager* hub = ZelmoraManager::Ref;
    // The sign is tested before the cast, which would turn -1 into a huge number. Without a hub or
    // a matching entry the amount and the picture stay as they were.
    if (!hub || index < 0 || static_cast<size_t>(index) >= hub->gameConfig.wheelRewards.size()) return;
    const WheelRewardConfig& entry = hub->gameConfig.wheelRewards[static_cast<size_t>(index)];
    // Keys show as x1 whatever rewardAmount holds; for another type an amount of 250 shows as
    // x250.
    amountText->SetText(fmt::format("x{0}", entry.rewardType == WheelRewardType::Keys ? 1 : entry.rewardAmount));
    itemImage->SetSprite(ArtNames::WheelRewardIcon(index));
}

bool WheelConfirmationModal::DoubleVideoPlaying() const {
    const ZelmoraManager* hub = ZelmoraManager::Ref;
    // Both halves are needed: the manager's answer alone would also hold for an advertisement
    // started elsewhere, and askedForDouble alone would keep the window locked after a video that
    // ended without completing.
    return askedForDouble && hub && hub->Monetization && hub->Monetization->IsRewardedAdInFlight();
}

void WheelConfirmationModal::CloseModal() {
    if (DoubleVideoPlaying()) return;
    BaseModal::CloseModal();
}

void WheelConfirmationModal::OnConfirm() {
    if (rewardIndex < 0 || IsClosing() || DoubleVideoPlaying()) return;
    const int index = rewardIndex;
    rewardIndex = -1;
    LuckyWheelPanel::OnRewardRequested.Invoke(index, false);
    ForceCloseModal();
}

void WheelConfirmationModal::OnConfirmDouble() {
    ZelmoraManager* hub = ZelmoraManager::Ref;
    if (rewardIndex < 0 || IsClosing() || !hub || !hub->Monetization || hub->Monetization->IsRewardedAdInFlight()) return;
    hub->Monetization->ShowRewardAd(ToString(PlacementType::DoubleClaimWheel));
    // Read back from the manager rather than set to true, so if no advertisement started the
    // window can still be closed and the plain claim still works. The check above that none was in
    // flight keeps another placement's video from being taken for this one.
    askedForDouble = hub->Monetization->IsRewardedAdInFlight();
}

void WheelConfirmationModal::OnAdCompleted(PlacementType placementType) {
    // The event carries its placement, so a video watched for something else is ignored here, as
    // is one for a sector already claimed.
    if (placementType != PlacementType::DoubleClaimWheel || !askedForDouble || rewardIndex < 0) return;
    // Cleared before closing, so DoubleVideoPlaying is false from here on even if the manager
    // still counts the advertisement as in flight.
    askedForDouble = false;
    const int index = rewardIndex;
    rewardIndex = -1;
    LuckyWheelPanel::OnRewardRequested.Invoke(index, true);
    ForceCloseModal();
}

}  // namespace Zelmora::Game
