/*
 * Presents the new account level and pays its coins exactly once. Build lays out the badge and the
 * two buttons, and enabling the window fills in the level and the count. The plain button goes
 * straight to Claim, while the doubling button only requests an advertisement and reaches Claim
 * later, through the completion event subscribed in Awake. Claim guards both paths with
 * rewardClaimed, then opens the results, pays, saves and closes, in that order.
 */
#include "game/Scripts/Modals/LevelUpModal.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISprites.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/Modals/ModalTexts.h"
#include "framework/Scripts/Modals/WindowLook.h"
#include "framework/Scripts/MonetizationManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/GameLoop/GameScene.h"
#include "game/Scripts/Panels/MatchResultPanel.h"

#include <fmt/format.h>

#include <string>

namespace Zelmora::Game {

using Engine::Color;
using Engine::UIImage;

namespace {

// The common centre of the glow, the badge's discs and its texts; moving it moves them together,
// but the stage well and the confetti have positions of their own.
constexpr glm::vec2 kBadgeAt{0.0f, 110.0f};

// A tinted circle of the given diameter. Later discs are meant to lie over earlier ones, so the
// order of the calls in Build matters.
UIImage* Disc(Engine::Transform& parent, std::string_view name, glm::vec2 at, float size, Color color) {
    UIImage* disc = WindowLook::Picture(parent, name, at, glm::vec2(size));
    disc->SetSprite(Engine::UISprites::kCircle);
    disc->preserveAspect = false;
    disc->color = color;
    return disc;
}

// Paper scraps around the badge, fixed in place, in the buttons' colours.
void Confetti(Engine::Transform& parent) {
    struct Scrap {
        glm::vec2 at;
        glm::vec2 size;
        uint32_t colour;
    };
    // Positions are offsets from the parent's centre, and colours are plain RGB values without
    // alpha.
    constexpr Scrap kScraps[] = {
        {{-300.0f, 215.0f}, {30.0f, 16.0f}, 0xFF5A5F}, {{-250.0f, 60.0f}, {16.0f, 30.0f}, 0x38A8FF},
        {{-335.0f, 120.0f}, {22.0f, 22.0f}, 0xFFC83A}, {{-205.0f, 240.0f}, {14.0f, 26.0f}, 0x3DD15F},
        {{-220.0f, -5.0f}, {26.0f, 14.0f}, 0xA66BFF}, {{300.0f, 220.0f}, {16.0f, 30.0f}, 0x3DD15F},
        {{250.0f, 55.0f}, {30.0f, 16.0f}, 0xFFC83A}, {{340.0f, 125.0f}, {14.0f, 26.0f}, 0xFF5A5F},
        {{205.0f, 245.0f}, {24.0f, 24.0f}, 0xA66BFF}, {{225.0f, -10.0f}, {16.0f, 28.0f}, 0x38A8FF},
    };
    int i = 0;
    for (const Scrap& s : kScraps) {
        auto* rect = Engine::RectTransform::Create("Confetti" + std::to_string(i++), &parent);
        rect->Place({0.5f, 0.5f}, s.at, s.size);
        auto* image = rect->gameObject().AddComponent<UIImage>();
        image->SetSliced(Engine::UISprites::kRoundedPanel, Engine::UISprites::kRoundedPanelBorder, 0.25f);
        image->color = Color::Hex(s.colour);
        // The scraps are decoration, so they are kept out of hit testing and cannot take a tap.
        image->raycastTarget = false;
    }
}

}  // namespace

Engine::GameObject* LevelUpModal::Build(Engine::Transform* parent) {
    Engine::RectTransform* body = nullptr;
    auto* window = WindowLook::Window<LevelUpModal>("LevelUpModal", parent, {1000.0f, 780.0f}, ModalTexts::Get("LevelUp"), body);
    // Only a claim closes this window: it is the way on to the match's results.
    window->interactableBg = false;
    Engine::Transform& b = body->transform();

    // The new level in a golden badge on a soft burst of light.
    WindowLook::Well(b, "Stage", {0.0f, 110.0f}, {820.0f, 330.0f});
    // The three discs measure 320, 275 and 230 with alphas 0.06, 0.11 and 0.16: the smaller the
    // disc the stronger its tint, so the light fades outwards.
    for (int i = 0; i < 3; ++i) {
        const float size = 320.0f - 45.0f * static_cast<float>(i);
        Disc(b, "Glow" + std::to_string(i), kBadgeAt, size, Color(1.0f, 0.86f, 0.35f, 0.06f + 0.05f * static_cast<float>(i)));
    }
    Confetti(b);
    Disc(b, "BadgeShadow", kBadgeAt + glm::vec2(0.0f, -10.0f), 252.0f, Color(0.02f, 0.03f, 0.15f, 0.45f));
    // The rim is 252 across and the face 224, raised by 4, so the rim shows 10 units at the top
    // and 18 at the bottom, which gives the badge its thickness.
    Disc(b, "BadgeRim", kBadgeAt, 252.0f, Color::Hex(0xC27C0E));
    Disc(b, "Badge", kBadgeAt + glm::vec2(0.0f, 4.0f), 224.0f, Color::Hex(0xFFC83A));
    Disc(b, "BadgeShine", kBadgeAt + glm::vec2(0.0f, 34.0f), 150.0f, Color(1.0f, 1.0f, 1.0f, 0.18f));
    WindowLook::Label(b, "LevelCaption", "<b>" + ModalTexts::Get("Level") + "</b>", 34.0f, kBadgeAt + glm::vec2(0.0f, 62.0f),
                      {200.0f, 44.0f}, Color::Hex(0x7A3E00), false);
    // The "1" here and the "100x" below are placeholders that SetData overwrites when the window
    // is enabled.
    window->levelText = WindowLook::Label(b, "LevelText", "1", 118.0f, kBadgeAt + glm::vec2(0.0f, -14.0f), {220.0f, 130.0f});

    // The reward: coins, and how many.
    Engine::RectTransform* reward = WindowLook::Well(b, "Reward", {0.0f, -128.0f}, {470.0f, 118.0f});
    WindowLook::Picture(reward->transform(), "Icon", {-110.0f, 0.0f}, {96.0f, 96.0f})->SetSprite(ArtNames::kCoinsIcon);
    window->coinsValue = WindowLook::Label(reward->transform(), "CoinsValue", "100x", 66.0f, {50.0f, 0.0f}, {240.0f, 90.0f},
                                           Color::Hex(0xFFD54F));

    Engine::Button* claim = WindowLook::MakeButton(b, "ClaimButton", ModalTexts::Get("Claim"), WindowLook::ButtonStyle::Blue,
                                                   {-225.0f, -292.0f}, {390.0f, 134.0f});
    claim->focusFirst = true;
    claim->Listen(claim->onClick, [window] { window->ClaimReward(); });
    Engine::Button* twice = WindowLook::MakeButton(b, "DoubleClaimButton", ModalTexts::Get("ClaimDouble"),
                                                   WindowLook::ButtonStyle::Green, {225.0f, -292.0f}, {430.0f, 134.0f});
    twice->Listen(twice->onClick, [window] { window->DoubleClaimReward(); });
    return &window->gameObject();
}

void LevelUpModal::Awake() {
    adCompleted = MonetizationManager::RewardVideoCompleted.Subscribe([this](PlacementType p) { OnAdCompleted(p); });
}

// The texts are refilled on each enabling, so the level shown is the account's current one and not
// that of the time the window was built.
void LevelUpModal::OnEnable() {
    BaseModal::OnEnable();
    SetData();
}

// The pop-in is stopped first, so it does not go on scaling a window that has been disabled.
void LevelUpModal::OnDisable() {
    sequence.Kill();
    BaseModal::OnDisable();
}

// Without a hub or its data the level text keeps what it had. The count is the plain reward, 100x,
// and does not change when the player chooses to double it.
void LevelUpModal::SetData() {
    ZelmoraManager* hub = ZelmoraManager::Ref;
    if (levelText && hub && hub->Data) levelText->SetText(fmt::format("<b>{0}</b>", hub->Data->accountLevel));
    if (coinsValue) coinsValue->SetText(fmt::format("{0}x", kRewardCoins));
}

void LevelUpModal::OpenPanel() {
    gameObject().SetActive(true);
    StartAnimation();
}

// Any running pop-in is killed before the scale returns to zero, so two sequences never drive the
// same transform. OutBack carries the scale a little past 1 before it settles there.
void LevelUpModal::StartAnimation() {
    sequence.Kill();
    if (!modalTransform) return;
    modalTransform->SetLocalScale(glm::vec3(0.0f));
    // A window is interface: it pops in real time, whatever the arena's clock does.
    sequence = Engine::Sequence::Create();
    sequence.Append(Engine::Tween::Scale(*modalTransform, 1.0f, kOpenSeconds).SetEase(Engine::Ease::OutBack))
        .SetRealTime()
        .SetTarget(gameObject());
}

void LevelUpModal::ClaimReward() { Claim(kRewardCoins); }

// Nothing is paid here: the coins wait for the completed video. If the advertisement is never
// finished, or there is no monetization manager, the window stays open and the plain claim still
// works.
void LevelUpModal::DoubleClaimReward() {
    if (rewardClaimed) return;
    ZelmoraManager* hub = ZelmoraManager::Ref;
    if (hub && hub->Monetization) hub->Monetization->ShowRewardAd(ToString(PlacementType::DoubleLevel));
}

// The event reports rewarded videos of other placements too, so those are filtered out. The
// doubled amount is the whole reward, 200 in place of 100, not 200 on top of it.
void LevelUpModal::OnAdCompleted(PlacementType placementType) {
    if (placementType != PlacementType::DoubleLevel) return;
    Claim(kDoubledRewardCoins);
}

void LevelUpModal::Claim(int coins) {
    // One claim per window: a late advertisement after the plain claim, or a second tap while the
    // window fades, pays nothing more.
    if (rewardClaimed || IsClosing()) return;
    // Set before the calls below, so anything they trigger that leads back here finds the claim
    // already made. A missing scene or result panel skips the results but not the payment.
    rewardClaimed = true;
    if (GameScene* scene = GameScene::Ref; scene && scene->matchResultPanel)
        scene->matchResultPanel->OpenMatchResult(scene->matchStats);
    if (ZelmoraManager* hub = ZelmoraManager::Ref) {
        hub->AddZelmorasBasic(coins);
        // The result panel has just saved without these coins; nothing may save again before the
        // player quits, so they are saved now rather than left to the next save.
        hub->SaveGame(false);
    }
    ForceCloseModal();
}

}  // namespace Zelmora::Game
