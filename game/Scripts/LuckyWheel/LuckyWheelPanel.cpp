/*
 * Builds the prize wheel's panel and carries a spin from button to payout. A free spin starts at
 * once, while a paid one waits for its reward video. The winning sector is chosen before the wheel
 * moves; Update then eases the wheel to the matching angle, the sector is read back from where it
 * rests, and a claim window opens after a short delay. Payment waits for a reward event carrying
 * the awaited index. The turn, the pending video and the pending claim each block another spin, so
 * every path that ends one of them must clear its flag.
 */
#include "game/Scripts/LuckyWheel/LuckyWheelPanel.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScaleToFit.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISprites.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/Audio/AudioManager.h"
#include "framework/Scripts/ContentManager.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/LocalizationManager.h"
#include "framework/Scripts/Modals/WindowLook.h"
#include "framework/Scripts/MonetizationManager.h"
#include "framework/Scripts/NetworkManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "engine/ui/UITweens.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/LuckyWheel/PieceObject.h"
#include "game/Scripts/LuckyWheel/WheelLayout.h"
#include "game/Scripts/Managers/MissionManager.h"
#include "game/Scripts/Managers/UINotificationManager.h"
#include "game/Scripts/Modals/WheelConfirmationModal.h"
#include "game/Scripts/Panels/TopBar.h"
#include "game/Scripts/RewardGiver.h"
#include "game/Scripts/Rules/WheelOdds.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>

namespace Zelmora::Game {

using Engine::Color;
using Engine::RectTransform;

namespace {
constexpr float kWheelDiameter = 760.0f;
constexpr glm::vec2 kWheelAt = WheelLayout::kWheelAt;
constexpr int kLights = 16;

ZelmoraManager* Hub() { return ZelmoraManager::Ref; }

void Play(SoundType sound) {
    if (ZelmoraManager* hub = Hub(); hub && hub->Audio) hub->Audio->PlaySound(sound);
}

Engine::UIImage* Disc(Engine::Transform& parent, std::string_view name, glm::vec2 at, float size, Color color) {
    Engine::UIImage* disc = WindowLook::Picture(parent, name, at, glm::vec2(size));
    disc->SetSprite(Engine::UISprites::kCircle);
    disc->preserveAspect = false;
    disc->color = color;
    return disc;
}

// One stock line of the panel: an icon and a count.
Engine::UIText* Stock(Engine::Transform& parent, std::string_view name, const std::string& icon, glm::vec2 at) {
    RectTransform* well = WindowLook::Well(parent, name, at, {250.0f, 96.0f});
    WindowLook::Picture(well->transform(), "Icon", {-70.0f, 0.0f}, {76.0f, 76.0f})->SetSprite(icon);
    Engine::UIText* value = WindowLook::Label(well->transform(), "Value", "0", 40.0f, {40.0f, 0.0f}, {140.0f, 60.0f});
    return value;
}
}  // namespace

LuckyWheelPanel* LuckyWheelPanel::Build(Engine::Transform& canvas) {
    RectTransform* root = RectTransform::Create(kName, &canvas);
    root->Stretch();
    // Laid out for the menu's designed area (or, on a tall screen, stacked: WheelLayout): where a
    // larger interface leaves less, drawn smaller.
    auto* fit = root->gameObject().AddComponent<Engine::ScaleToFit>();
    // The designed area the panel is scaled to fit; WheelLayout is given this component further
    // down.
    fit->area = WheelLayout::kWideArea;
    // Inactive before the panel component is added: enabling it leads to UpdateUI, which uses the
    // labels without null checks, and those are set further down.
    root->gameObject().SetActive(false);
    auto* panel = root->gameObject().AddComponent<LuckyWheelPanel>();
    panel->canvasGroup = root->gameObject().AddComponent<Engine::CanvasGroup>();
    RectTransform* shade = RectTransform::Create("Shade", &root->transform());
    shade->Stretch();
    shade->gameObject().AddComponent<Engine::UIImage>()->color = Color::Hex(0x050824, 0.94f);
    RectTransform* body = RectTransform::Create("Body", &root->transform());
    body->Stretch();
    panel->panelTransform = &body->transform();
    Engine::Transform& b = body->transform();

    WindowLook::Label(b, "Title", "<b>" + LocalizationManager::GetUIText("LuckyWheel") + "</b>", 84.0f, {kWheelAt.x, WheelLayout::kTitleY},
                      {900.0f, 110.0f}, WindowLook::kGoldTextColor);

    // The rim with its lights, the turning wheel, its hub (the middle spin button) and the pointer.
    Disc(b, "RimShadow", kWheelAt + glm::vec2(0.0f, -14.0f), kWheelDiameter + 90.0f, Color(0.0f, 0.0f, 0.0f, 0.35f));
    Disc(b, "Rim", kWheelAt, kWheelDiameter + 90.0f, Color::Hex(0x4A148C));
    Disc(b, "RimInner", kWheelAt, kWheelDiameter + 30.0f, Color::Hex(0x7B1FA2));
    panel->onSprite = Engine::UISprites::kCircle;
    panel->offSprite = Engine::UISprites::kCircle;
    for (int i = 0; i < kLights; ++i) {
        // With 16 lights the step is 22.5 degrees, and the added 90 puts light 0 at the top; light
        // 4 then falls at 180 degrees, on the left. The radius is 380 + 30 = 410, midway between
        // the inner rim's 395 and the outer rim's 425.
        const float a = glm::radians(360.0f / kLights * static_cast<float>(i) + 90.0f);
        const glm::vec2 at = kWheelAt + glm::vec2(std::cos(a), std::sin(a)) * (kWheelDiameter * 0.5f + 30.0f);
        panel->lights.push_back(Disc(b, fmt::format("Light{}", i), at, 30.0f, Color::Hex(0xFFE082, 0.45f)));
    }
    RectTransform* wheel = RectTransform::Create("Wheel", &b);
    wheel->Place({0.5f, 0.5f}, kWheelAt, glm::vec2(kWheelDiameter));
    panel->wheelParent = &wheel->transform();
    // Needs wheelParent, set just above; without it the call returns and the wheel has no pieces.
    panel->CreateLuckyWheel();

    panel->spinMiddleButton = WindowLook::MakeButton(b, "SpinMiddleButton", "", WindowLook::ButtonStyle::Yellow, kWheelAt,
                                                     {190.0f, 190.0f});
    Engine::Transform& middle = panel->spinMiddleButton->transform();
    // The free label and the video icon share the middle button. UpdateUI shows the label before
    // the first spin of the day, the icon before the second, and neither after that.
    panel->spinNormalGo = &WindowLook::Label(middle, "Free", "<b>" + LocalizationManager::GetUIText("Free") + "</b>", 44.0f,
                                             {0.0f, 6.0f}, {170.0f, 70.0f})
                               ->gameObject();
    panel->spinForAdGo = &WindowLook::Picture(middle, "AdIcon", {0.0f, 6.0f}, {110.0f, 110.0f})->gameObject();
    panel->spinForAdGo->GetComponent<Engine::UIImage>()->SetSprite(ArtNames::CurrencyIcon(CurrencyType::ADS));
    panel->spinMiddleButton->Listen(panel->spinMiddleButton->onClick, [panel] { panel->SpinLuckyWheel(); });
    WindowLook::Picture(b, "Pointer", kWheelAt + glm::vec2(0.0f, kWheelDiameter * 0.5f + 10.0f), {130.0f, 130.0f})
        ->SetSprite(ArtNames::kWheelPointer);

    // The right side: what the free spin might bring, the player's stock, the spin button.
    // The wheel's parts so far move together; the side panel has a place of its own.
    auto* layout = root->gameObject().AddComponent<WheelLayout>();
    layout->fit = fit;
    // Stores each part together with its designed position. The loop takes whatever children the
    // body has at this moment, so it must stay ahead of the side panel and the back button, and a
    // new part that belongs to the wheel has to be created above it.
    for (Engine::Transform* part : b.Children())
        if (auto* rect = part->gameObject().GetComponent<RectTransform>()) layout->wheelParts.emplace_back(rect, rect->anchoredPosition());
    RectTransform* side = WindowLook::Well(b, "Side", WheelLayout::kSideAt, WheelLayout::kSideSize);
    layout->side = side;
    Engine::Transform& s = side->transform();
    RectTransform* header = WindowLook::Well(s, "Header", {0.0f, 360.0f}, {540.0f, 120.0f});
    panel->rewardImageHeader = WindowLook::Picture(header->transform(), "Icon", {-150.0f, 0.0f}, {96.0f, 96.0f});
    panel->rewardTextHeader = WindowLook::Label(header->transform(), "Text", "", 52.0f, {60.0f, 0.0f}, {300.0f, 80.0f},
                                                WindowLook::kGoldTextColor);
    // The header stays hidden until a free spin starts; RewardPlayer hides it again.
    panel->rewardImageHeader->gameObject().SetActive(false);
    panel->rewardTextHeader->gameObject().SetActive(false);
    panel->coinsValueText = Stock(s, "Coins", ArtNames::kCoinsIcon, {-135.0f, 220.0f});
    panel->gemsValueText = Stock(s, "Gems", ArtNames::kGemsIcon, {135.0f, 220.0f});
    panel->keysValueText = Stock(s, "Keys", ArtNames::kKeyIcon, {-135.0f, 110.0f});
    // UpdateUI writes d.boosters[i] into label i, so this order has to match the order of that
    // list.
    const BoosterType kinds[] = {BoosterType::MagnetBooster, BoosterType::ZoomBooster, BoosterType::SpeedBooster,
                                 BoosterType::ScoreBooster, BoosterType::RadarBooster};
    for (int i = 0; i < 5; ++i) {
        const int slot = i + 1;
        // The keys line already holds place 0 of a grid with two columns, so the boosters start at
        // slot 1. Odd slots go right, even ones left, and the integer division moves down a row
        // every two slots: slot 1 lands at (135, 110) beside the keys, slot 2 at (-135, 0) and
        // slot 5 at (135, -110).
        const glm::vec2 at{slot % 2 == 0 ? -135.0f : 135.0f, 110.0f - 110.0f * static_cast<float>(slot / 2)};
        panel->boosterValueTexts[static_cast<size_t>(i)] = Stock(s, ToString(kinds[i]), ArtNames::BoosterIcon(kinds[i]), at);
    }
    panel->spinRightButton = WindowLook::MakeButton(s, "SpinButton", LocalizationManager::GetUIText("SpinFree"),
                                                    WindowLook::ButtonStyle::Green, {0.0f, -280.0f}, {520.0f, 130.0f});
    panel->spinRightButton->Listen(panel->spinRightButton->onClick, [panel] { panel->SpinLuckyWheel(); });
    panel->freeSpinText = WindowLook::Label(s, "FreeSpinText", "", 36.0f, {0.0f, -395.0f}, {540.0f, 90.0f},
                                            WindowLook::kSoftTextColor, false);

    panel->backButton = WindowLook::MakeButton(b, "BackButton", "\u25C0 " + LocalizationManager::GetUIText("BackToMenu"),
                                               WindowLook::ButtonStyle::Yellow, {0.0f, 0.0f}, {360.0f, 110.0f});
    // Placed again by the lower left corner, for both anchor and pivot, so the button keeps its
    // margin of 40 by 34 whatever the size of the panel.
    panel->backButton->gameObject().GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {40.0f, 34.0f}, {360.0f, 110.0f}, {0.0f, 0.0f});
    panel->backButton->Listen(panel->backButton->onClick, [panel] { panel->BackToMenu(); });

    RectTransform* confetti = RectTransform::Create("Confetti", &root->transform());
    confetti->Stretch();
    panel->confetti = &confetti->transform();
    root->gameObject().SetActive(false);
    return panel;
}

// Builds one piece per catalogue reward, numbered by its place in the list. The pieces are
// children of wheelParent, so turning that one transform turns them all. Without a hub the wheel
// stays empty.
void LuckyWheelPanel::CreateLuckyWheel() {
    const ZelmoraManager* hub = Hub();
    if (!hub || !wheelParent) return;
    for (size_t n = 0; n < hub->gameConfig.wheelRewards.size(); ++n) PieceObject::Build(*wheelParent, static_cast<int>(n), kWheelDiameter);
}

// Subscribed here rather than in OnEnable, and OnDisable keeps the subscriptions, so events can
// arrive while the panel is hidden. The handlers therefore check waitingForSpinAd and
// awaitingIndex themselves before they act.
void LuckyWheelPanel::Awake() {
    BasePanel::Awake();
    adCompleted = MonetizationManager::RewardVideoCompleted.Subscribe([this](PlacementType p) { OnAdCompleted(p); });
    rewardRequested = OnRewardRequested.Subscribe([this](int index, bool isDouble) { RewardPlayer(index, isDouble); });
    dailyTimer = NetworkManager::DailyTimerUpdated.Subscribe([this](TimeSpan left) { UpdateDailyTimer(left); });
}

void LuckyWheelPanel::OnEnable() {
    UpdateUI();
    StartAnimation();
    StartBlinking();
    if (ZelmoraManager* hub = Hub()) {
        if (hub->topBar) hub->topBar->Fade(false, false);
        // Fills in the countdown at once instead of leaving the old text until the next timer
        // event.
        if (hub->Network) UpdateDailyTimer(hub->Network->GetDailyTimeLeft());
    }
}

// Leaves the panel ready to be opened again: the looping and delayed sequences are stopped, a
// running turn is settled, and the buttons are restored. BackToMenu refuses to close during a
// turn, so the branch for a running turn serves a panel that is disabled by other means.
void LuckyWheelPanel::OnDisable() {
    blinking.Kill();
    popup.Kill();
    BasePanel::OnDisable();
    if (isStarted) {
        // A turn cut short by leaving still counts: it lands where it was headed.
        isStarted = false;
        // The same reduction TurnRoutine makes on landing, so the next turn starts from the angle
        // the wheel is drawn at. No claim window follows a landing made here.
        startAngle = WheelOdds::RestingAngle(finalAngle);
        wheelParent->SetLocalEulerAngles({0.0f, 0.0f, startAngle});
        awaitingIndex = -1;
    }
    SetButtons(true);
    if (ZelmoraManager* hub = Hub(); hub && hub->topBar) hub->topBar->Fade(true, false);
}

void LuckyWheelPanel::UpdateUI() {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data) return;
    const DataManager& d = *hub->Data;
    gemsValueText->SetText(fmt::format("{0}", d.zelmorasPremium));
    coinsValueText->SetText(fmt::format("{0}", d.zelmorasBasic));
    keysValueText->SetText(fmt::format("{0}x", d.keys));
    // Bounded by both lists, so a saved list shorter than the row of labels is not read past its
    // end.
    for (size_t i = 0; i < boosterValueTexts.size() && i < d.boosters.size(); ++i)
        boosterValueTexts[i]->SetText(fmt::format("{0}x", d.boosters[i].ownedTotal));
    const WheelOdds odds(*hub->Data, hub->gameConfig);
    // 0 means the free spin is still there, 1 that the next spin costs a video. From 2 on, both
    // marks on the middle button are hidden and the side button's caption returns to the free
    // text.
    const int used = odds.SpinsUsed();
    spinNormalGo->SetActive(used == 0);
    spinForAdGo->SetActive(used == 1);
    Engine::UIText* label = WindowLook::Caption(*spinRightButton);
    label->SetText("<b>" + LocalizationManager::GetUIText(used == 1 ? "SpinAd" : "SpinFree") + "</b>");
    // A refresh in the middle of a turn, a claim or a video must not hand the buttons back early.
    if (!isStarted && !AwaitingClaim() && !waitingForSpinAd) SetButtons(true);
}

// Runs a single lit lamp around the rim: each light in turn is bright for one blinkInterval and
// dim for the next, so a full round of 16 lights lasts 32 intervals. The old sequence is killed
// first, or every opening of the panel would add another endless loop.
void LuckyWheelPanel::StartBlinking() {
    blinking.Kill();
    if (lights.empty()) return;
    blinking = Engine::Sequence::Create();
    for (Engine::UIImage* light : lights) {
        // The loop has no end, so its callbacks hold handles and test them instead of keeping raw
        // pointers to the lights.
        Engine::Handle<Engine::UIImage> l = Engine::HandleOf(light);
        blinking.AppendCallback([l] {
                    if (l) l->color = Color::Hex(0xFFF59D);
                })
            .AppendInterval(blinkInterval)
            .AppendCallback([l] {
                if (l) l->color = Color::Hex(0xFFE082, 0.45f);
            })
            .AppendInterval(blinkInterval);
    }
    blinking.SetLoops(-1).SetRealTime().SetTarget(gameObject());
}

// The flag alone decides the back button. The spin buttons also need a spin left today, so passing
// true is correct even when none remains; without a hub or data they stay off.
void LuckyWheelPanel::SetButtons(bool interactable) {
    const ZelmoraManager* hub = Hub();
    const bool canSpin = hub && hub->Data && WheelOdds(*hub->Data, hub->gameConfig).CanSpin();
    spinRightButton->interactable = interactable && canSpin;
    spinMiddleButton->interactable = interactable && canSpin;
    backButton->interactable = interactable;
}

// Entry point of both spin buttons. It starts the free spin directly, or asks for a video and
// leaves the start to OnAdCompleted. The checks are repeated here rather than left to the buttons'
// interactable state, and the buttons go off before either path begins.
void LuckyWheelPanel::SpinLuckyWheel() {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data || isStarted || AwaitingClaim() || waitingForSpinAd) return;
    const WheelOdds odds(*hub->Data, hub->gameConfig);
    if (!odds.CanSpin() || (hub->Content && hub->Content->IsClaimingReward)) return;
    SetButtons(false);
    Play(SoundType::ButtonUI);
    if (odds.IsFreeSpin()) {
        StartSpining();
        if (hub->UINotification) hub->UINotification->SetNotificationState(UINotificationType::FreeSpin, false);
        if (hub->Mission) hub->Mission->ReportAchievement(AchievementType::Lucky_Spin, 1);
        return;
    }
    if (!hub->Monetization) {
        SetButtons(true);
        return;
    }
    hub->Monetization->ShowRewardAd(ToString(PlacementType::SpinWheel));
    // Asked after the request, so a video that did not open leaves the flag false and the buttons
    // come back at once. While the flag is set, Update watches for a video that ends without a
    // reward.
    waitingForSpinAd = hub->Monetization->IsRewardedAdInFlight();
    if (!waitingForSpinAd) SetButtons(true);
}

void LuckyWheelPanel::OnAdCompleted(PlacementType placementType) {
    if (placementType != PlacementType::SpinWheel) return;
    // A completion counts only while this panel waits for one, and the flag is cleared before
    // anything else, so a repeated completion event spins nothing.
    if (!waitingForSpinAd) return;
    waitingForSpinAd = false;
    ZelmoraManager* hub = Hub();
    // Spins nothing when a turn already runs or the day's spins are used.
    if (!hub || !hub->Data || isStarted || AwaitingClaim() || !WheelOdds(*hub->Data, hub->gameConfig).CanSpin()) {
        // Here the flag is already cleared, so UpdateUI gives the buttons back unless a turn or a
        // claim still holds them.
        UpdateUI();
        return;
    }
    StartSpining();
    if (hub->Mission) hub->Mission->ReportAchievement(AchievementType::Lucky_Spin, 1);
}

int LuckyWheelPanel::GetRewardIndex() {
    const ZelmoraManager* hub = Hub();
    // The integer range leaves out its upper bound, as the turn count's kMaxTurns + 1 also relies
    // on, so the roll is 0 to 99. WheelOdds turns it into a sector; without data the answer is
    // sector 0.
    return hub && hub->Data ? WheelOdds(*hub->Data, hub->gameConfig).GetRewardIndex(Engine::Random::Range(0, 100)) : 0;
}

// Settles the whole outcome before the wheel moves: the curve, the number of full turns, the
// sector and from these the final angle. The day's spin is spent here and not at the claim, so
// leaving the panel during the turn does not give it back.
void LuckyWheelPanel::StartSpining() {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data) return;
    WheelOdds odds(*hub->Data, hub->gameConfig);
    if (!odds.CanSpin()) return;
    Engine::Tween::DelayedCall(kSpinSoundDelay, [] { Play(SoundType::SpinWheel); }, true).SetTarget(gameObject());
    if (hub->Mission) hub->Mission->ReportProgress(MissionType::SpinWheel, 1);
    // Picks one of three motion curves, 0 to 2, which TurnRoutine passes to WheelOdds::Ease for
    // the whole turn.
    randomChange = Engine::Random::Range(0, 3);
    currentLerpRotationTime = 0.0f;
    const auto& entries = hub->gameConfig.wheelRewards;
    // Must be asked before UseSpin below, after which this spin no longer counts as the free one.
    // The size check covers a catalogue too short to have the header's entry.
    if (odds.IsFreeSpin() && static_cast<size_t>(kHeaderEntry) < entries.size()) {
        rewardImageHeader->SetSprite(ArtNames::WheelRewardIcon(kHeaderEntry));
        rewardTextHeader->SetText(fmt::format("x{0}", entries[kHeaderEntry].rewardAmount));
        rewardImageHeader->gameObject().SetActive(true);
        rewardTextHeader->gameObject().SetActive(true);
    }
    const int turns = Engine::Random::Range(WheelOdds::kMinTurns, WheelOdds::kMaxTurns + 1);
    // With controlResultReward set, the sector follows the odds of WheelOdds; otherwise each
    // sector is equally likely.
    const int index = controlResultReward ? GetRewardIndex() : Engine::Random::Range(0, WheelOdds::kSectors);
    isStarted = true;
    finalAngle = WheelOdds::FinalAngle(index, turns);
    odds.UseSpin();
    if (hub->UINotification) hub->UINotification->CheckMissionStatus();
}

float LuckyWheelPanel::WheelAngle() const { return wheelParent ? wheelParent->GetLocalEulerAngles().z : 0.0f; }

void LuckyWheelPanel::Update() {
    if (isStarted) TurnRoutine();
    const ZelmoraManager* hub = Hub();
    // A spin video that ended unwatched gives the buttons back.
    if (waitingForSpinAd && !(hub && hub->Monetization && hub->Monetization->IsRewardedAdInFlight())) {
        // The condition also holds when the hub or its monetization is gone, so the panel cannot
        // wait for a video that nobody is showing.
        waitingForSpinAd = false;
        SetButtons(true);
    }
    // A claim window that went without a claim does too.
    if (AwaitingClaim() && claimWindowAsked && claimWindow.IsCompleted() && !claimWindow.Result()) {
        // Drops the unclaimed result, which unblocks spinning and the way back. It has to come
        // before UpdateUI, which leaves the buttons off while a claim is pending.
        awaitingIndex = -1;
        claimWindowAsked = false;
        UpdateUI();
    }
}

// One frame of the turn. The elapsed share of the time goes through the chosen curve, and the
// result blends from startAngle to finalAngle: from 30 to 1830, an eased value of 0.5 gives 930. A
// duration of zero or less counts as finished, which also avoids dividing by zero.
void LuckyWheelPanel::TurnRoutine() {
    const float t = maxLerpRotationTime > 0.0f ? currentLerpRotationTime / maxLerpRotationTime : 1.0f;
    const float e = WheelOdds::Ease(randomChange, t);
    const float angle = startAngle + (finalAngle - startAngle) * e;
    wheelParent->SetLocalEulerAngles({0.0f, 0.0f, angle});
    currentLerpRotationTime += Engine::Clock::deltaTime;
    // The turn ends when the time has run out or the eased angle already equals the target. Time
    // advances after the angle is set, so the last angle drawn may fall short, and the exact one
    // is set below.
    if (currentLerpRotationTime <= maxLerpRotationTime && angle != finalAngle) return;
    currentLerpRotationTime = maxLerpRotationTime;
    isStarted = false;
    wheelParent->SetLocalEulerAngles({0.0f, 0.0f, finalAngle});
    // Has to come before GiveAwardByAngle, which finds the sector from startAngle. It is also
    // where the next turn begins.
    startAngle = WheelOdds::RestingAngle(finalAngle);
    GiveAwardByAngle();
}

// Reads the prize from the resting angle, not from the index StartSpining chose, so FinalAngle,
// RestingAngle and SectorForAngle must agree with one another. An angle that matches no sector is
// logged and pays as sector 0.
void LuckyWheelPanel::GiveAwardByAngle() {
    int index = WheelOdds::SectorForAngle(startAngle);
    if (index < 0) {
        Engine::Log::Warning("There is no reward for this angle, please check angles");
        index = 0;
    }
    RewardPopup(index);
}

void LuckyWheelPanel::RewardPopup(int rewardIndex) {
    // Set before the delay, so that no new spin and no return to the menu can slip in before the
    // claim window opens.
    awaitingIndex = rewardIndex;
    popup.Kill();
    popup = Engine::Sequence::Create();
    popup.AppendInterval(kPopupDelay)
        .AppendCallback([this, rewardIndex] {
            if (ZelmoraManager* hub = Hub(); hub && hub->Content) {
                claimWindow = hub->Content->ShowWheelConfirmationModal(rewardIndex);
                // Raised once claimWindow holds this spin's window. During the delay it may still
                // hold the finished window of an earlier spin, which Update would otherwise take
                // for a refusal of this one.
                claimWindowAsked = true;
            }
        })
        .SetRealTime()
        .SetTarget(gameObject());
}

void LuckyWheelPanel::RewardPlayer(int index, bool isDouble) {
    ZelmoraManager* hub = Hub();
    // Only the spin's own result is paid, and only once.
    if (!hub || !hub->Data || index != awaitingIndex) return;
    // Cleared before paying, so a second event with the same index fails the check above.
    awaitingIndex = -1;
    claimWindowAsked = false;
    const WheelOdds odds(*hub->Data, hub->gameConfig);
    // An empty payout skips the reward and the confetti, but the header is still hidden and the
    // game still saved.
    if (const auto payout = odds.Payout(index, isDouble)) {
        if (odds.PaysKeys(index) && hub->Mission) hub->Mission->ReportAchievement(AchievementType::Keymaster, 1);
        RewardGiver::Pay(*hub, *payout);
        Confetti();
    }
    rewardImageHeader->gameObject().SetActive(false);
    rewardTextHeader->gameObject().SetActive(false);
    UpdateUI();
    // Saved after the payment, so the new stock is part of what is written.
    hub->SaveGame(false);
}

void LuckyWheelPanel::Confetti() {
    // Paper scraps in the buttons' colours fall through the panel and go.
    const uint32_t colours[] = {0xFF5A5F, 0x38A8FF, 0xFFC83A, 0x3DD15F, 0xA66BFF};
    // Each scrap starts at its own height above the centre, between 560 and 760, and falls to -620
    // in its own 1.4 to 2.4 seconds, which spreads the shower out. The ease makes the scraps
    // gather speed as they fall.
    for (int i = 0; i < 36; ++i) {
        RectTransform* scrap = RectTransform::Create("Scrap", confetti);
        const float x = Engine::Random::Range(-900.0f, 900.0f);
        scrap->Place({0.5f, 0.5f}, {x, Engine::Random::Range(560.0f, 760.0f)},
                     {Engine::Random::Range(14.0f, 30.0f), Engine::Random::Range(14.0f, 30.0f)});
        auto* image = scrap->gameObject().AddComponent<Engine::UIImage>();
        image->SetSliced(Engine::UISprites::kRoundedPanel, Engine::UISprites::kRoundedPanelBorder, 0.2f);
        image->color = Color::Hex(colours[i % 5]);
        image->raycastTarget = false;
        const float seconds = Engine::Random::Range(1.4f, 2.4f);
        // The callback tests a handle, because the scrap may already have been destroyed together
        // with the panel.
        Engine::Handle<Engine::GameObject> object = Engine::HandleOf(&scrap->gameObject());
        Engine::UITweens::AnchorPosY(*scrap, -620.0f, seconds)
            .SetEase(Engine::Ease::InSine)
            .SetRealTime()
            .SetTarget(scrap->gameObject())
            .OnComplete([object] {
                if (object) Engine::GameObject::Destroy(object.Get());
            });
    }
}

// Refused while the wheel turns or a result waits for its claim. Deactivating the object leads to
// OnDisable, which does the cleaning up.
void LuckyWheelPanel::BackToMenu() {
    if (isStarted || AwaitingClaim()) return;
    Play(SoundType::ButtonUI);
    gameObject().SetActive(false);
}

void LuckyWheelPanel::UpdateDailyTimer(TimeSpan timeLeft) {
    const ZelmoraManager* hub = Hub();
    if (!freeSpinText || !hub || !hub->Data) return;
    if (WheelOdds(*hub->Data, hub->gameConfig).IsFreeSpin()) {
        freeSpinText->SetText("");
        return;
    }
    // Time already past counts as zero, so the label cannot show a negative countdown. 3725
    // seconds read 01:02:05; the hours are not wrapped at 24.
    const auto seconds = std::max<int64_t>(0, std::chrono::duration_cast<std::chrono::seconds>(timeLeft).count());
    freeSpinText->SetText(fmt::format("{0}<br>{1:02}:{2:02}:{3:02}", LocalizationManager::GetUIText("FreeSpinIn"), seconds / 3600,
                                      (seconds % 3600) / 60, seconds % 60));
}

}  // namespace Zelmora::Game
