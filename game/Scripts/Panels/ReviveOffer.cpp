#include "game/Scripts/Panels/ReviveOffer.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/task/TaskScheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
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
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/GameLoop/GameScene.h"
#include "legacy/Scripts/PlayerController.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

namespace Zelmora::Game {

using Engine::Color;
using Engine::RectTransform;
using Engine::Transform;
using Engine::UIText;

namespace {

constexpr glm::vec2 kBodySize{1040.0f, 920.0f};
constexpr glm::vec2 kTileSize{215.0f, 210.0f};
constexpr float kTileSpacing = 232.0f;

// One of the run's numbers; the worm's head is painted with a margin and drawn larger to match.
UIText* StatTile(Transform& parent, const char* name, float x, const std::string& icon, const std::string& caption,
                 float iconSize = 0.0f) {
    const WindowLook::StatTile tile = WindowLook::MakeStatTile(parent, name, {x, 0.0f}, kTileSize, caption);
    tile.icon->SetSprite(icon);
    if (iconSize > 0.0f)
        if (auto* rect = tile.icon->gameObject().GetComponent<RectTransform>()) rect->SetSizeDelta({iconSize, iconSize});
    return tile.value;
}

// A filled circle over its parent's rectangle, inset by this much on every side; drawn only.
RectTransform* Disc(Transform& parent, const char* name, float inset, Color color) {
    RectTransform* rect = RectTransform::Create(name, &parent);
    rect->Stretch(glm::vec2(inset), glm::vec2(inset));
    auto* image = rect->gameObject().AddComponent<Engine::UIImage>();
    image->SetSprite(Engine::UISprites::kCircle);
    image->color = color;
    image->raycastTarget = false;
    return rect;
}

// The countdown's dial: a dark rim, a bright ring and a deeper core for the big number.
void CounterDial(Transform& parent, glm::vec2 at, float size) {
    RectTransform* dial = RectTransform::Create("CounterDial", &parent);
    dial->Place({0.5f, 0.5f}, at, {size, size});
    Transform& d = dial->transform();
    Disc(d, "Rim", 0.0f, WindowLook::kOutlineColor);
    Disc(d, "Ring", 12.0f, Color::Hex(0xFF9F1C));
    Disc(d, "Core", 26.0f, Color::Hex(0xE0560B));
}

std::string Number(int value) { return fmt::format("{0}", value); }

void Show(UIText* label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

ReviveOffer* ReviveOffer::Build(Transform& canvas) {
    Engine::CanvasGroup* group = nullptr;
    RectTransform* root = WindowLook::Root("ReviveOffer", &canvas, &group);
    // The match goes on behind, darkened; the veil takes the taps so no steering starts under it.
    RectTransform* veil = RectTransform::Create("Veil", &root->transform());
    veil->Stretch();
    auto* shade = veil->gameObject().AddComponent<Engine::UIImage>();
    shade->color = Color(0.02f, 0.03f, 0.10f, 0.62f);

    auto* panel = root->gameObject().AddComponent<ReviveOffer>();
    panel->canvasGroup = group;
    panel->outJump = true;
    RectTransform* body = WindowLook::Body(*root, kBodySize, ModalTexts::Get("ReviveTitle"));
    panel->panelTransform = &body->transform();
    Transform& b = body->transform();

    CounterDial(b, {0.0f, 280.0f}, 184.0f);
    panel->counterText = WindowLook::Label(b, "Counter", "5", 112.0f, {0.0f, 285.0f}, {170.0f, 140.0f});
    panel->subtitleText = WindowLook::Label(b, "Subtitle", "", 36.0f, {0.0f, 128.0f}, {kBodySize.x - 120.0f, 100.0f},
                                            WindowLook::kSoftTextColor);
    panel->subtitleText->wordWrapping = true;

    RectTransform* stats = RectTransform::Create("Stats", &b);
    stats->Place({0.5f, 0.5f}, {0.0f, -45.0f}, {kBodySize.x - 60.0f, kTileSize.y});
    Transform& s = stats->transform();
    const ZelmoraManager* hub = ZelmoraManager::Ref;
    const GameConfig defaults;
    const GameConfig& config = hub ? hub->gameConfig : defaults;
    const int skin = hub && hub->Data ? hub->Data->selectedWorm : 0;
    const float x0 = -1.5f * kTileSpacing;
    panel->collectedFoodText = StatTile(s, "Food", x0, ArtNames::LeaderboardIcon(LeaderboardType::FoodRanked),
                                        ModalTexts::Get("FoodCollected"));
    panel->scoreText = StatTile(s, "Score", x0 + kTileSpacing, ArtNames::WormHead(config, skin, ArtDetail::Screen),
                                ModalTexts::Get("Score"), 150.0f);
    panel->eliminationsText = StatTile(s, "Kills", x0 + 2.0f * kTileSpacing,
                                       ArtNames::LeaderboardIcon(LeaderboardType::KillsRanked), ModalTexts::Get("Kills"));
    panel->rankText = StatTile(s, "Rank", x0 + 3.0f * kTileSpacing, ArtNames::LeaderboardIcon(LeaderboardType::LevelRanked),
                               ModalTexts::Get("Position"));

    panel->acceptButton = WindowLook::MakeButton(b, "AcceptButton", "<sprite=0> " + ModalTexts::Get("Revive"),
                                                 WindowLook::ButtonStyle::Green, {0.0f, -258.0f}, {520.0f, 136.0f});
    panel->declineButton = WindowLook::MakeButton(b, "DeclineButton", ModalTexts::Get("NoThanks"),
                                                  WindowLook::ButtonStyle::Red, {0.0f, -392.0f}, {330.0f, 84.0f});
    panel->acceptButton->Listen(panel->acceptButton->onClick, [panel] { panel->ReviveAccept(); });
    panel->declineButton->Listen(panel->declineButton->onClick, [panel] { panel->ReviveDecline(); });

    // Every placement's completion reaches every screen; this one pays only "Revive". Heard from
    // creation on (the panel wakes only when it first opens) until the panel is destroyed.
    panel->Listen(MonetizationManager::RewardVideoCompleted, [panel](PlacementType placement) { panel->OnAdCompleted(placement); });

    root->gameObject().SetActive(false);
    return panel;
}

void ReviveOffer::OnEnable() { FillTexts(); }

void ReviveOffer::FillTexts() {
    const GameScene* scene = GameScene::Ref;
    const ZelmoraManager* hub = ZelmoraManager::Ref;
    GameModeType mode = scene ? scene->mode() : GameModeType::QuickMode;
    if (!scene && hub && hub->Data) mode = hub->Data->selectedGameMode;
    Show(subtitleText, ModalTexts::Get(mode == GameModeType::QuickMode ? "ReviveDescQuick" : "ReviveDescEndless"));
    if (!scene) return;
    const int score = scene->playerController ? scene->playerController->score : scene->lastPlayerScore;
    Show(collectedFoodText, Number(scene->matchStats.foodCollected));
    Show(scoreText, Number(score));
    Show(eliminationsText, Number(scene->matchStats.sessionKills));
    Show(rankText, Number(scene->matchStats.sessionPosition));
}

void ReviveOffer::OpenPanel() {
    timeAdded = false;
    waitingForAd = false;
    BasePanel::OpenPanel();
    StartAutoCloseTimer();
}

void ReviveOffer::StartAutoCloseTimer() {
    StopAutoCloseTimer();
    autoCloseRoutine = Engine::Routines::Start(*this, AutoCloseAfterDelay());
}

void ReviveOffer::StopAutoCloseTimer() {
    if (!autoCloseRoutine) return;
    Engine::Routines::Stop(*autoCloseRoutine);
    autoCloseRoutine.reset();
}

Engine::Task<> ReviveOffer::AutoCloseAfterDelay() {
    float remaining = kReviveTimeout;
    while (remaining > 0.0f) {
        Show(counterText, Number(static_cast<int>(std::ceil(remaining))));
        co_await Engine::Delay(1.0f);
        remaining -= 1.0f;
    }
    // The countdown is over: forget it before declining, so the decline does not stop the very
    // routine it is running in.
    autoCloseRoutine.reset();
    ReviveDecline();
}

bool ReviveOffer::ClaimInFlight() {
    const ZelmoraManager* hub = ZelmoraManager::Ref;
    return MonetizationManager::IsClaimingReward() || (hub && hub->Monetization && hub->Monetization->IsRewardedAdInFlight());
}

void ReviveOffer::ReviveAccept() {
    if (!isActiveAndEnabled()) return;
    // The first tap asked for the video; taps while it is on its way must not add more time or
    // ask again.
    if (ClaimInFlight()) return;
    StopAutoCloseTimer();
    GameScene* scene = GameScene::Ref;
    if (!timeAdded) {
        timeAdded = true;
        if (scene) scene->remainingGameTime += kAcceptSeconds;
    }
    ZelmoraManager* hub = ZelmoraManager::Ref;
    if (!hub || !hub->Monetization) {
        Engine::Log::Warning("No ads service to play the revive video; the offer stays open");
        return;
    }
    waitingForAd = true;
    hub->Monetization->ShowRewardAd(kPlacement);
}

void ReviveOffer::Update() {
    // A video that closed early or failed has cleared the claim without paying: the offer stays,
    // without a countdown, and both answers work again.
    const bool inFlight = ClaimInFlight();
    if (waitingForAd && !inFlight) waitingForAd = false;
    if (acceptButton) acceptButton->interactable = !inFlight;
    // A match that ended meanwhile (its clock ran out) has nobody left to revive.
    if (GameScene::isGameFinished) {
        StopAutoCloseTimer();
        Hide();
    }
}

void ReviveOffer::Hide() {
    waitingForAd = false;
    gameObject().SetActive(false);
}

void ReviveOffer::ReviveDecline() {
    if (!isActiveAndEnabled()) return;
    StopAutoCloseTimer();
    Hide();
    GameScene* scene = GameScene::Ref;
    if (scene && scene->playerController) {
        scene->playerController->DeclineOffer();
    } else if (scene) {
        scene->isReviveOffered = false;
        scene->isPlayerReviving = true;
        Engine::Log::Warning("The revive offer was declined with no player's worm to finish");
    }
}

void ReviveOffer::OnAdCompleted(PlacementType placementType) {
    if (placementType != PlacementType::Revive) return;
    GameScene* scene = GameScene::Ref;
    // Only an offer still on screen and pending pays: a late video after a decline, or after the
    // match ended, brings nobody back.
    if (!isActiveAndEnabled() || !scene || !scene->isReviveOffered || GameScene::isGameFinished) {
        Engine::Log::Info("A revive video was earned with no offer waiting for it; nobody is revived");
        return;
    }
    // Ends every running tween by taking it to its end, so what waits for one (a worm's boost
    // timer, a food item's flight) is not left hanging; endless pulses keep going.
    Engine::TweenManager::CompleteAll();
    if (scene->mode() == GameModeType::QuickMode) scene->remainingGameTime += kQuickModeRewardSeconds;
    if (scene->playerController) scene->playerController->OnReviveAccepted();
    StopAutoCloseTimer();
    Hide();
}

}  // namespace Zelmora::Game
