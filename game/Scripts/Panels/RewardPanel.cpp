/*
 * Builds and runs one main-menu style card that shows either the day's main reward or the prize
 * worm for achievements, with both sides sharing one background, one glow and one pop animation.
 * Build creates every element once, and later calls just switch groups on and off, recolour and
 * rewrite texts. SetDataMissions and SetDataWorm redraw a side from the saved profile, so they can
 * be called again at any time. Rewards tied to a video are asked for in one method and granted
 * later in OnAdCompleted, when the completion event arrives. A claim runs through the rules first,
 * then payment, animation and save, and an empty answer from the rules ends it unchanged.
 */
#include "game/Scripts/Panels/RewardPanel.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISprites.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UITweens.h"
#include "framework/Scripts/Audio/AudioManager.h"
#include "framework/Scripts/ContentManager.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/LocalizationManager.h"
#include "framework/Scripts/Modals/WindowLook.h"
#include "framework/Scripts/MonetizationManager.h"
#include "framework/Scripts/NetworkManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/RewardGiver.h"
#include "game/Scripts/Rules/MainReward.h"
#include "game/Scripts/Scenes/ScreenLook.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Zelmora::Game {

using Engine::Color;
using Engine::RectTransform;

namespace {
// Can be null, so callers test it first or rely on ClaimsBlocked, which does.
ZelmoraManager* Hub() { return ZelmoraManager::Ref; }

void Play(SoundType sound) {
    if (ZelmoraManager* hub = Hub(); hub && hub->Audio) hub->Audio->PlaySound(sound);
}

// An empty rectangle filling its parent. It draws nothing itself; its use is that everything
// placed under it can be shown or hidden with one SetActive.
RectTransform* Group(Engine::Transform& parent, std::string_view name) {
    RectTransform* rect = RectTransform::Create(name, &parent);
    rect->Stretch();
    return rect;
}

Engine::CanvasGroup* Side(Engine::Transform& parent, std::string_view name) {
    return Group(parent, name)->gameObject().AddComponent<Engine::CanvasGroup>();
}

// One reward of the day in a recess: its icon over its count.
Engine::UIText* Tile(Engine::Transform& parent, std::string_view name, float x, const std::string& icon) {
    // Just the count label is returned: the icon is set here for good, while SetDataMissions and
    // CountTo rewrite the count, which reads "0x" until then.
    RectTransform* well = WindowLook::Well(parent, name, {x, 150.0f}, {165.0f, 190.0f});
    WindowLook::Picture(well->transform(), "Icon", {0.0f, 28.0f}, {104.0f, 104.0f})->SetSprite(icon);
    return WindowLook::Label(well->transform(), "Value", "0x", 44.0f, {0.0f, -58.0f}, {150.0f, 56.0f});
}

std::string Completed(int progress) {
    // The pattern comes from the translations at run time, so fmt cannot check it while compiling
    // and needs fmt::runtime. A malformed placeholder in a translation would therefore show up as
    // an exception here, not as a build error.
    return fmt::format(fmt::runtime(LocalizationManager::GetUIText("MissionsCompleted")), progress);
}
}  // namespace

// Lays the card out from the size it is given. Everything for both sides is created here,
// including the groups that start switched off, so the other methods can use these pointers
// without creating anything.
RewardPanel* RewardPanel::Build(Engine::Transform& parent, glm::vec2 position, glm::vec2 size) {
    RectTransform* root = RectTransform::Create(kName, &parent);
    root->Place({0.5f, 0.5f}, position, size);
    auto* panel = root->gameObject().AddComponent<RewardPanel>();
    const ZelmoraManager* hub = Hub();
    panel->normalColor = WindowLook::kBodyColor;
    panel->normalGlowColor = Color::Hex(0x6E7CFF, 0.35f);
    panel->claimableColor = Color::Hex(0xE08A00);
    panel->claimableGlowColor = Color::Hex(0xFFD54F, 0.7f);
    panel->completedColor = Color::Hex(0x1E9E4A);
    panel->completedGlowColor = Color::Hex(0x7CFFA8, 0.55f);

    // Glow, outline and face are made in this order because each is drawn over the one before. The
    // glow reaches 16 units past the card on every side, and the face is inset by 8, which leaves
    // an 8-unit rim of the outline showing.
    RectTransform* glowRect = WindowLook::Well(root->transform(), "Glow", {}, {});
    glowRect->Stretch(glm::vec2(-16.0f), glm::vec2(-16.0f));
    panel->glow = glowRect->gameObject().GetComponent<Engine::UIImage>();
    RectTransform* outline = WindowLook::Well(root->transform(), "Outline", {}, {});
    outline->Stretch();
    outline->gameObject().GetComponent<Engine::UIImage>()->color = WindowLook::kOutlineColor;
    RectTransform* face = WindowLook::Well(root->transform(), "Background", {}, {});
    face->Stretch(glm::vec2(8.0f), glm::vec2(8.0f));
    panel->background = face->gameObject().GetComponent<Engine::UIImage>();
    // Must follow the lines that set background and glow, or they would keep their default
    // colours. The titles do not exist yet and are skipped; they are created in gold below.
    panel->Colours(panel->normalColor, panel->normalGlowColor);
    // Half the height, so offsets from the centre can be written from an edge: top - 70 lies 70
    // under the upper edge and -top + 125 lies 125 above the lower one. With a height of 600 these
    // are 230 and -175.
    const float top = size.y * 0.5f;

    // --- the missions side ---
    panel->missionsSide = Side(root->transform(), "MissionsSide");
    Engine::Transform& m = panel->missionsSide->transform();
    panel->titles[0] = WindowLook::Label(m, "Title", "<b>" + LocalizationManager::GetUIText("MainReward") + "</b>", 52.0f,
                                         {0.0f, top - 70.0f}, {size.x - 60.0f, 70.0f}, WindowLook::kGoldTextColor);
    panel->timerText = WindowLook::Label(m, "Timer", "", 34.0f, {0.0f, top - 128.0f}, {size.x - 60.0f, 44.0f},
                                         WindowLook::kSoftTextColor, false);
    Engine::Transform& normal = Group(m, "Normal")->transform();
    panel->normalContent = &normal.gameObject();
    panel->coinsRewardText = Tile(normal, "Coins", -180.0f, ArtNames::kCoinsIcon);
    panel->gemsRewardText = Tile(normal, "Gems", 0.0f, ArtNames::kGemsIcon);
    panel->boosterRewardText = Tile(normal, "Booster", 180.0f, ArtNames::kRandomBoosterIcon);
    panel->slider = ScreenLook::ProgressBar(normal, "Slider", {0.0f, 0.0f}, {size.x - 90.0f, 60.0f}, Color::Hex(0xFFC83A));
    // The range is in missions, so the bar takes the plain mission count and needs no conversion
    // to a fraction.
    panel->slider->SetRange(0.0f, static_cast<float>(MainReward::kMissionsPerDay));
    panel->sliderText = WindowLook::Label(normal, "SliderText", Completed(0), 34.0f, {0.0f, 1.0f}, {size.x - 110.0f, 54.0f});
    panel->boostRewardButton = WindowLook::MakeButton(normal, "BoostRewardButton", "", WindowLook::ButtonStyle::Purple,
                                                      {0.0f, -115.0f}, {size.x - 90.0f, 104.0f});
    panel->boostRewardImage = panel->boostRewardButton->gameObject().GetComponent<Engine::UIImage>();
    // The raw pointer is enough here because the button sits under the panel's own object. The
    // worm notice, which can outlast the panel, uses a handle instead.
    panel->boostRewardButton->Listen(panel->boostRewardButton->onClick, [panel] { panel->BoostReward(); });
    Engine::Transform& boost = panel->boostRewardButton->transform();
    // Two captions lie on the same spot of the button, one inviting to watch and one saying it was
    // watched. They must be switched as a pair, as ShowRaised and SetDataMissions do, or they
    // would overlap.
    panel->watchAdDesc =
        &WindowLook::Label(boost, "WatchAd", "<b>" + LocalizationManager::GetUIText("RaiseReward") + "</b>", 42.0f,
                           {0.0f, 6.0f}, {size.x - 130.0f, 70.0f})
             ->gameObject();
    panel->watchedAdDesc =
        &WindowLook::Label(boost, "Watched", "<b>" + LocalizationManager::GetUIText("RaiseWatched") + "</b>", 42.0f,
                           {0.0f, 6.0f}, {size.x - 130.0f, 70.0f})
             ->gameObject();
    panel->watchedAdDesc->SetActive(false);

    // Unlike the claimable and completed groups, this one is left switched on, so the card reads
    // as locked until SetDataMissions picks the real state.
    RectTransform* locked = Group(m, "Locked");
    panel->lockedContent = &locked->gameObject();
    RectTransform* lockWell = WindowLook::Well(locked->transform(), "Well", {0.0f, -top + 125.0f}, {size.x - 90.0f, 130.0f});
    // The well is 90 narrower than the card, so the icon's centre lies 65 inside its left edge.
    // With a width of 600 the well spans -255 to 255, the icon -232 to -148 and the text -130 to
    // 230, so the two stay clear of each other.
    WindowLook::Picture(lockWell->transform(), "Icon", {-size.x * 0.5f + 110.0f, 0.0f}, {84.0f, 84.0f})->SetSprite(ArtNames::kLockIcon);
    WindowLook::Label(lockWell->transform(), "Text", LocalizationManager::GetUIText("MainRewardLocked"), 34.0f, {50.0f, 0.0f},
                      {size.x - 240.0f, 110.0f}, WindowLook::kSoftTextColor, false);

    RectTransform* claimable = Group(m, "Claimable");
    panel->claimableContent = &claimable->gameObject();
    // The two claim buttons share one row: this one spans -255 to -25 and the doubling one -13 to
    // 257, a gap of 12. These widths are fixed and do not follow size.x.
    Engine::Button* claim = WindowLook::MakeButton(claimable->transform(), "ClaimButton", LocalizationManager::GetUIText("Claim"),
                                                   WindowLook::ButtonStyle::Green, {-140.0f, -top + 125.0f}, {230.0f, 116.0f});
    claim->Listen(claim->onClick, [panel] { panel->ClaimReward(); });
    Engine::Button* twice = WindowLook::MakeButton(claimable->transform(), "DoubleClaimButton",
                                                   LocalizationManager::GetUIText("ClaimDouble"), WindowLook::ButtonStyle::Blue,
                                                   {122.0f, -top + 125.0f}, {270.0f, 116.0f});
    twice->Listen(twice->onClick, [panel] { panel->ClaimDoubleReward(); });
    // Each caption stays on one line, shrinking in the languages where it is long.
    for (Engine::Button* button : {claim, twice}) WindowLook::Caption(*button)->wordWrapping = false;
    panel->claimableContent->SetActive(false);

    RectTransform* completed = Group(m, "Completed");
    panel->completedContent = &completed->gameObject();
    WindowLook::Picture(completed->transform(), "Icon", {0.0f, 60.0f}, {200.0f, 200.0f})->SetSprite(ArtNames::kCheckIcon);
    WindowLook::Label(completed->transform(), "Text", "<b>" + LocalizationManager::GetUIText("Claimed") + "</b>", 60.0f,
                      {0.0f, -110.0f}, {size.x - 60.0f, 80.0f});
    panel->completedContent->SetActive(false);

    // --- the achievements side ---
    panel->achievementsSide = Side(root->transform(), "AchievementsSide");
    Engine::Transform& a = panel->achievementsSide->transform();
    panel->titles[1] = WindowLook::Label(a, "Title", "<b>" + LocalizationManager::GetUIText("RoyalWormTitle") + "</b>", 52.0f,
                                         {0.0f, top - 70.0f}, {size.x - 60.0f, 70.0f}, WindowLook::kGoldTextColor);
    RectTransform* stage = WindowLook::Well(a, "Stage", {0.0f, 150.0f}, {size.x - 90.0f, 230.0f});
    // With no hub, or a worm list too short to hold the prize, the stage is left empty rather than
    // reading past the list's end.
    if (hub && static_cast<size_t>(GameConfig::kAchievementsWormIndex) < hub->gameConfig.allWorms.size()) {
        RectTransform* worm = ScreenLook::Worm(stage->transform(), hub->gameConfig, GameConfig::kAchievementsWormIndex, 0.0f, 6);
        worm->transform().SetLocalScale(glm::vec3(0.8f, 0.8f, 1.0f));
    }
    WindowLook::Label(a, "Description", LocalizationManager::GetUIText("RoyalWormDesc"), 32.0f, {0.0f, -10.0f},
                      {size.x - 80.0f, 90.0f}, WindowLook::kSoftTextColor, false);
    // This group holds the bar alone. The progress text is a child of the side itself, so hiding
    // the group does not hide the text, and CheckProgress and SetDataWorm switch both.
    RectTransform* progress = Group(a, "Progress");
    panel->progressWorm = &progress->gameObject();
    panel->wormSlider = ScreenLook::ProgressBar(progress->transform(), "Slider", {0.0f, -top + 140.0f}, {size.x - 90.0f, 64.0f},
                                                Color::Hex(0xA66BFF));
    panel->achievementProgressText =
        WindowLook::Label(a, "ProgressText", "0 / 0", 38.0f, {0.0f, -top + 141.0f}, {size.x - 110.0f, 58.0f});
    // Takes the place of the bar near the lower edge. The bar with its text, this button and the
    // claimed mark overlap, so CheckProgress shows one of the three at a time.
    panel->claimWormButton = WindowLook::MakeButton(a, "ClaimWormButton", LocalizationManager::GetUIText("Claim"),
                                                    WindowLook::ButtonStyle::Green, {0.0f, -top + 150.0f}, {size.x - 90.0f, 116.0f});
    panel->claimWormButton->Listen(panel->claimWormButton->onClick, [panel] { panel->ClaimWormSkin(); });
    panel->claimWormButton->gameObject().SetActive(false);
    RectTransform* claimedRect = Group(a, "Claimed");
    panel->claimedText = &claimedRect->gameObject();
    WindowLook::Picture(claimedRect->transform(), "Icon", {-150.0f, -top + 140.0f}, {90.0f, 90.0f})->SetSprite(ArtNames::kCheckIcon);
    WindowLook::Label(claimedRect->transform(), "Text", "<b>" + LocalizationManager::GetUIText("Claimed") + "</b>", 50.0f,
                      {40.0f, -top + 140.0f}, {300.0f, 70.0f});
    panel->claimedText->SetActive(false);
    panel->achievementsSide->gameObject().SetActive(false);
    return panel;
}

// The resting scale is read before any pop can shrink the card, since every pop grows back to this
// stored value. Taken later, it could be a scale from the middle of an animation, even zero.
void RewardPanel::Awake() {
    rewardPanelStart = transform().GetLocalScale();
    adCompleted = MonetizationManager::RewardVideoCompleted.Subscribe([this](PlacementType p) { OnAdCompleted(p); });
    dailyTimer = NetworkManager::DailyTimerUpdated.Subscribe([this](TimeSpan left) { UpdateDailyTimer(left); });
}

void RewardPanel::Start() {
    // Fills the countdown at once instead of leaving it blank until the next timer event.
    if (const ZelmoraManager* hub = Hub(); hub && hub->Network) UpdateDailyTimer(hub->Network->GetDailyTimeLeft());
}

void RewardPanel::OnDestroy() {
    // Both animations have callbacks that capture this panel, so they must not run on after it is
    // gone.
    pop.Kill();
    sliderTween.Kill();
}

void RewardPanel::Update() {
    // A raise whose advertisement ended unwatched is not used up: the button comes back.
    if (!waitingForRaise) return;
    // Runs only between a raise request and its outcome. While the video is in flight it waits;
    // after that the flag is dropped first, so the check happens once per request.
    const ZelmoraManager* hub = Hub();
    if (hub && hub->Monetization && hub->Monetization->IsRewardedAdInFlight()) return;
    waitingForRaise = false;
    // The rules are asked again because the button should return only if a raise is still
    // possible, not merely because the video ended.
    if (hub && hub->Data && MainReward(*hub->Data, hub->gameConfig).CanRaise()) {
        boostRewardButton->interactable = true;
        if (boostRewardImage) boostRewardImage->color = Color::White();
    }
}

// Also answers true when there is no hub or no profile, so a caller that gets false may use
// hub->Data without another check. A missing content or ads service does not block; callers that
// need one test for it themselves.
bool RewardPanel::ClaimsBlocked() const {
    const ZelmoraManager* hub = Hub();
    return !hub || !hub->Data || (hub->Content && hub->Content->IsClaimingReward) ||
           (hub->Monetization && hub->Monetization->IsRewardedAdInFlight());
}

// Titles are gold only when the exact normalColor is passed in, and white on the claimable and
// completed backgrounds. Both sides' titles are coloured together, as they share this background.
void RewardPanel::Colours(Color panel, Color glowColour) {
    if (background) background->color = panel;
    if (glow) glow->color = glowColour;
    for (Engine::UIText* title : titles)
        if (title) title->color = panel == normalColor ? WindowLook::kGoldTextColor : Color::White();
}

void RewardPanel::UpdateDailyTimer(TimeSpan timeLeft) {
    if (timerText)
        timerText->SetText(LocalizationManager::GetUIText("ResetsIn") + " " + Helper::FormatRemainingTime(timeLeft));
}

// Sets the look of a raised reward but not its numbers: SetDataMissions has written them before
// calling, and OnAdCompleted is counting them up at that moment.
void RewardPanel::ShowRaised() {
    const ZelmoraManager* hub = Hub();
    boostRewardButton->interactable = false;
    if (hub) {
        if (boostRewardImage) boostRewardImage->color = hub->gameConfig.disabledColor;
        for (Engine::UIText* t : {coinsRewardText, gemsRewardText, boosterRewardText}) t->color = hub->gameConfig.gainColor;
    }
    watchAdDesc->SetActive(false);
    watchedAdDesc->SetActive(true);
}

// Redraws the missions side without animation. It first puts on the normal colours and contents,
// then lets the state override them, so nothing from an earlier state stays visible. Without a
// profile the card is left as it was.
void RewardPanel::SetDataMissions() {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data) return;
    const MainReward rules(*hub->Data, hub->gameConfig);
    const DailyMainReward& reward = hub->Data->dailyMainReward;
    coinsRewardText->SetText(fmt::format("{0}x", reward.coins));
    gemsRewardText->SetText(fmt::format("{0}x", reward.gems));
    boosterRewardText->SetText(fmt::format("{0}x", reward.boosterAmount));
    Colours(normalColor, normalGlowColor);
    const int progress = rules.Progress();
    sliderText->SetText(Completed(progress));
    // A slide still running would go on moving the bar away from the value set next.
    sliderTween.Kill();
    slider->SetValue(static_cast<float>(progress), false);
    if (rules.IsRaised()) ShowRaised();
    else {
        boostRewardButton->interactable = rules.CanRaise();
        if (boostRewardImage) boostRewardImage->color = Color::White();
        watchAdDesc->SetActive(true);
        watchedAdDesc->SetActive(false);
    }
    // The state groups are cleared before one is chosen. The reward tiles stay on for the locked
    // and claimable states; ClaimAnimation hides them for the claimed one.
    normalContent->SetActive(true);
    claimableContent->SetActive(false);
    completedContent->SetActive(false);
    lockedContent->SetActive(false);
    switch (rules.GetState()) {
        case MainReward::State::Locked: lockedContent->SetActive(true); break;
        case MainReward::State::Claimable: ProcessButtons(); break;
        case MainReward::State::Claimed: ClaimAnimation(); break;
    }
}

// The bar slides to the given count, but the text changes only at the end and is read from the
// profile then, so it shows the count as it stands at that moment. Starting a new slide drops the
// old one, so two never pull on the bar.
void RewardPanel::TweenSlider(int progress) {
    sliderTween.Kill();
    sliderTween = Engine::UITweens::Value(*slider, static_cast<float>(progress), kSwapSeconds)
                      .SetRealTime()
                      .SetTarget(gameObject())
                      .OnComplete([this] {
                          if (const ZelmoraManager* hub = Hub(); hub && hub->Data)
                              sliderText->SetText(Completed(MainReward(*hub->Data, hub->gameConfig).Progress()));
                      });
}

// Turns the card claimable with a pop: shrink to nothing, swap the contents while nothing can be
// seen, hold for 0.2 s and grow back. The whole takes two kSwapSeconds plus the pause.
void RewardPanel::RewardAvailable() {
    pop.Kill();
    Engine::Transform& t = transform();
    pop = Engine::Sequence::Create();
    pop.Append(Engine::Tween::Scale(t, 0.0f, kSwapSeconds))
        .AppendCallback([this] { ProcessButtons(); })
        .AppendInterval(0.2f)
        .Append(Engine::Tween::Scale(t, rewardPanelStart, kSwapSeconds))
        .SetRealTime()
        .SetTarget(gameObject());
}

// Puts on the claimable look, either unseen in the middle of a pop or directly from
// SetDataMissions. The bar and text are set to the full day's count rather than read from the
// profile, and the reward tiles are left as they are.
void RewardPanel::ProcessButtons() {
    Colours(claimableColor, claimableGlowColor);
    lockedContent->SetActive(false);
    claimableContent->SetActive(true);
    slider->SetValue(static_cast<float>(MainReward::kMissionsPerDay), false);
    sliderText->SetText(Completed(MainReward::kMissionsPerDay));
}

// Does no animating itself: it switches straight to the claimed look. Claim calls it while the
// card is shrunk to nothing, and SetDataMissions calls it for a reward claimed earlier.
void RewardPanel::ClaimAnimation() {
    Colours(completedColor, completedGlowColor);
    normalContent->SetActive(false);
    claimableContent->SetActive(false);
    lockedContent->SetActive(false);
    completedContent->SetActive(true);
}

void RewardPanel::ClaimReward() {
    // Keeps a plain claim from slipping in while a doubling video is on its way. Whether a reward
    // is due at all is decided by the rules inside Claim.
    if (ClaimsBlocked()) return;
    Claim(false);
}

void RewardPanel::ClaimDoubleReward() {
    ZelmoraManager* hub = Hub();
    // ClaimsBlocked has to come first, since it is what guarantees the hub and profile used next.
    // The state is checked before the video, so nobody watches one with no reward to double.
    // Nothing is paid here: Claim(true) runs when the video completes, and one that ends early
    // leaves the reward claimable.
    if (ClaimsBlocked() || MainReward(*hub->Data, hub->gameConfig).GetState() != MainReward::State::Claimable) return;
    Play(SoundType::ButtonUI);
    if (hub->Monetization) hub->Monetization->ShowRewardAd(ToString(PlacementType::DoubleMission));
}

// Shared by the plain and doubled claims. It does not ask ClaimsBlocked, as the doubled one
// arrives from the video's own completion. The save comes last so that it includes what was paid.
void RewardPanel::Claim(bool isDouble) {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data) return;
    const int booster = Engine::Random::Range(0, static_cast<int>(hub->Data->boosters.size()));
    const auto payout = MainReward(*hub->Data, hub->gameConfig).Claim(isDouble, booster);
    // No payout means the rules refused, for instance on a second claim; then there is no sound,
    // animation or save.
    if (!payout) return;
    RewardGiver::Pay(*hub, *payout);
    Play(SoundType::Reward);
    // Also drops a pending callback of RewardAvailable, which could otherwise bring the claim
    // buttons back over the claimed look.
    pop.Kill();
    Engine::Transform& t = transform();
    pop = Engine::Sequence::Create();
    pop.Append(Engine::Tween::Scale(t, 0.0f, kSwapSeconds))
        .AppendCallback([this] { ClaimAnimation(); })
        .AppendInterval(0.1f)
        .Append(Engine::Tween::Scale(t, rewardPanelStart, kSwapSeconds))
        .SetRealTime()
        .SetTarget(gameObject());
    // The plain claim asks for the cloud copy too; the doubled one saves on the device only.
    hub->SaveGame(!isDouble);
}

void RewardPanel::BoostReward() {
    ZelmoraManager* hub = Hub();
    if (ClaimsBlocked() || !MainReward(*hub->Data, hub->gameConfig).CanRaise()) return;
    Play(SoundType::ButtonUI);
    // Greyed at once, so the tap is seen to count before the video appears. The image is tinted by
    // hand along with it, and Update undoes both if no raise follows.
    boostRewardButton->interactable = false;
    if (boostRewardImage) boostRewardImage->color = hub->gameConfig.disabledColor;
    if (!hub->Monetization) return;
    hub->Monetization->ShowRewardAd(ToString(PlacementType::BoostReward));
    // Hands the outcome to Update. If the request leaves no video in flight, the next Update
    // already brings the button back.
    waitingForRaise = true;
}

// Counts a label from the old amount to the new one. The duration is the same whatever the
// difference, so the three amounts finish together.
void RewardPanel::CountTo(Engine::UIText* label, int from, int to) {
    // The tween may outlast the label, so it holds a handle and checks it at each step instead of
    // keeping the raw pointer.
    Engine::Handle<Engine::UIText> target = Engine::HandleOf(label);
    Engine::Tween::Value<float>(static_cast<float>(from), static_cast<float>(to), kCountSeconds,
                                [target](float v) {
                                    // Rounded up, so a count from 10 to 15 shows 13x at its
                                    // midpoint of 12.5 and ends on exactly 15x.
                                    if (target) target->SetText(fmt::format("{0}x", static_cast<int>(std::ceil(v))));
                                })
        .SetEase(Engine::Ease::Linear)
        .SetRealTime()
        .SetTarget(gameObject());
}

// Completions for other placements arrive here too, so anything but the two this card asks for is
// ignored.
void RewardPanel::OnAdCompleted(PlacementType placementType) {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data) return;
    if (placementType == PlacementType::DoubleMission) {
        Claim(true);
        return;
    }
    if (placementType != PlacementType::BoostReward) return;
    // Must be a copy: Raise changes this same record in the profile, and a reference would make
    // both ends of the count equal.
    DailyMainReward before = hub->Data->dailyMainReward;
    // The rules can still refuse when the video completes; then the amounts, the look and the save
    // are all left alone.
    if (!MainReward(*hub->Data, hub->gameConfig).Raise()) return;
    waitingForRaise = false;
    const DailyMainReward& after = hub->Data->dailyMainReward;
    CountTo(coinsRewardText, before.coins, after.coins);
    CountTo(gemsRewardText, before.gems, after.gems);
    CountTo(boosterRewardText, before.boosterAmount, after.boosterAmount);
    ShowRaised();
    hub->SaveGame(false);
}

// CheckProgress must run first, because the last branch reads whether it has just switched the
// claim button on. A status above 0 means the worm was already awarded, which overrides any
// progress.
void RewardPanel::SetDataWorm() {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data) return;
    Colours(normalColor, normalGlowColor);
    CheckProgress();
    if (hub->Data->achievementsStatus > 0) {
        Colours(completedColor, completedGlowColor);
        progressWorm->SetActive(false);
        achievementProgressText->gameObject().SetActive(false);
        claimWormButton->gameObject().SetActive(false);
        claimedText->SetActive(true);
    } else if (claimWormButton->gameObject().activeSelf()) {
        Colours(claimableColor, claimableGlowColor);
    }
}

void RewardPanel::CheckProgress() {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data) return;
    const auto& saves = hub->Data->achievements;
    const int total = static_cast<int>(hub->gameConfig.allAchievements.size());
    // Counted off the list itself: the counter alone may disagree with it in an old profile.
    const int claimed = static_cast<int>(std::count_if(saves.begin(), saves.end(), [](const AchievementSave& s) { return s.rewardClaimed; }));
    // An empty achievement list does not count as all claimed, so the prize cannot open with
    // nothing to achieve.
    const bool allClaimed = total > 0 && claimed >= total;
    achievementProgressText->SetText(fmt::format("{0} / {1}", claimed, total));
    // The upper end is at least 1, which keeps the range from collapsing to 0..0 when there are no
    // achievements. With 3 of 5 claimed the text reads "3 / 5" and the bar stands at 3 in a range
    // of 0 to 5.
    wormSlider->SetRange(0.0f, static_cast<float>(std::max(1, total)));
    wormSlider->SetValue(static_cast<float>(claimed), false);
    // Three outcomes follow: prize open with claims left shows the bar and text, prize open with
    // all claimed shows the button in claimable colours, and a prize already taken shows the
    // claimed mark.
    const bool prizeOpen = hub->Data->achievementsStatus <= 0;
    progressWorm->SetActive(prizeOpen && !allClaimed);
    achievementProgressText->gameObject().SetActive(prizeOpen && !allClaimed);
    claimWormButton->gameObject().SetActive(prizeOpen && allClaimed);
    claimedText->SetActive(!prizeOpen);
    if (prizeOpen && allClaimed) Colours(claimableColor, claimableGlowColor);
}

void RewardPanel::ClaimWormSkin() {
    ZelmoraManager* hub = Hub();
    // ClaimsBlocked stands before the status check because it proves that the profile exists.
    if (!hub || !hub->Content || ClaimsBlocked() || hub->Data->achievementsStatus > 0) return;
    const auto& worms = hub->gameConfig.allWorms;
    if (static_cast<size_t>(GameConfig::kAchievementsWormIndex) >= worms.size()) return;
    // The notice's confirmation awards it; awarding checks again, so a second notice pays nothing.
    Engine::Handle<RewardPanel> self = Engine::HandleOf(this);
    hub->Content->ShowRewardConfirm(worms[static_cast<size_t>(GameConfig::kAchievementsWormIndex)], [self] {
        // The panel may be gone by the time the notice is confirmed. The worm is then still
        // awarded through the static function, with a hub looked up afresh, and just the redraw is
        // left out.
        if (self) self->AwardWorm();
        else if (ZelmoraManager* h = Hub()) AwardPrizeWorm(*h);
    });
}

void RewardPanel::AwardWorm() {
    // Redraws only after a real award; a refused one changes nothing on the card.
    if (ZelmoraManager* hub = Hub(); hub && AwardPrizeWorm(*hub)) SetDataWorm();
}

// Works from the hub alone, so it can run without a panel. Every condition is tested again here,
// since the profile may have changed between the tap and the confirmation.
bool RewardPanel::AwardPrizeWorm(ZelmoraManager& hub) {
    if (!hub.Data || hub.Data->achievementsStatus > 0) return false;
    const auto& saves = hub.Data->achievements;
    // std::all_of is true for an empty list, so a profile with no achievement records has to be
    // ruled out separately.
    const bool allClaimed = !saves.empty() && std::all_of(saves.begin(), saves.end(), [](const AchievementSave& s) { return s.rewardClaimed; });
    const auto& worms = hub.gameConfig.allWorms;
    if (!allClaimed || static_cast<size_t>(GameConfig::kAchievementsWormIndex) >= worms.size()) return false;
    // Set together with the worm and before the save, so both are stored in one go and any later
    // call stops at the first check.
    hub.Data->achievementsStatus = 1;
    hub.AddWorm(worms[static_cast<size_t>(GameConfig::kAchievementsWormIndex)].pseudoID);
    // A prize this rare is kept at once, on the device and in the cloud.
    hub.SaveGame(true);
    return true;
}

}  // namespace Zelmora::Game
