/*
 * Builds one mission row out of interface parts and keeps it in step with the saved mission of its
 * slot. SetData carries the save to the screen, so it runs after Build and again after a swap. A
 * claim is settled at once through the mission manager and the row repainted in place. An exchange
 * only asks for an advertisement; the swap waits for the completion event, which starts an
 * animation that replaces the mission while the content is shrunk to nothing. Rows tell whose
 * exchange it was by the manager's shared ChangeMissionID.
 */
#include "game/Scripts/Panels/MissionPanel.h"

#include "engine/core/TextCase.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISprites.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/Audio/AudioManager.h"
#include "framework/Scripts/ContentManager.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/LocalizationManager.h"
#include "framework/Scripts/Modals/WindowLook.h"
#include "framework/Scripts/MonetizationManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/Managers/MissionManager.h"
#include "game/Scripts/Managers/UINotificationManager.h"
#include "game/Scripts/Scenes/MissionScene.h"
#include "game/Scripts/Scenes/ScreenLook.h"
#include "game/Scripts/UINotificationBadge.h"

#include <fmt/format.h>

namespace Zelmora::Game {

using Engine::Color;
using Engine::RectTransform;

namespace {
ZelmoraManager* Hub() { return ZelmoraManager::Ref; }

// A missing hub counts as blocked, so callers need no separate answer for it. Otherwise a reward
// being claimed or a rewarded advertisement in flight holds back both the claim and the exchange
// button.
bool ClaimsBlocked() {
    const ZelmoraManager* hub = Hub();
    return !hub || (hub->Content && hub->Content->IsClaimingReward) ||
           (hub->Monetization && hub->Monetization->IsRewardedAdInFlight());
}

void Play(SoundType sound) {
    if (ZelmoraManager* hub = Hub(); hub && hub->Audio) hub->Audio->PlaySound(sound);
}
}  // namespace

// The number goes into the translated text first and the finished sentence is capitalised after,
// so the placeholder is still spelled as the lookup expects. SetData passes the mission type's
// text as the key, which ties those texts to the localisation table.
std::string MissionPanel::Title(std::string_view key, int target) {
    return Engine::TextCase::ToUpper(LocalizationManager::GetUIText(key, {{"PLACEHOLDER", fmt::format("{0}", target)}}));
}

// Pictures are borrowed from boosters, leaderboards and medals. The switch has no default branch;
// a value outside the listed kinds falls through to the general missions icon.
std::string MissionPanel::IconOf(MissionType type) {
    switch (type) {
        case MissionType::PlayGames: return ArtNames::BoosterIcon(BoosterType::SpeedBooster);
        case MissionType::SpinWheel: return ArtNames::kWheelIcon;
        case MissionType::CollectFood: return ArtNames::LeaderboardIcon(LeaderboardType::FoodRanked);
        case MissionType::EliminatePlayers: return ArtNames::LeaderboardIcon(LeaderboardType::KillsRanked);
        case MissionType::FinishTop3: return ArtNames::MedalIcon(1);
        case MissionType::FinishTop10: return ArtNames::LeaderboardIcon(LeaderboardType::LevelRanked);
        case MissionType::SurviveTime: return ArtNames::BoosterIcon(BoosterType::RadarBooster);
    }
    return ArtNames::kMissionsIcon;
}

MissionPanel* MissionPanel::Build(Engine::Transform& parent, int slot, glm::vec2 position, glm::vec2 size) {
    RectTransform* root = RectTransform::Create(fmt::format("Mission{}", slot + 1), &parent);
    root->Place({0.5f, 0.5f}, position, size);
    auto* panel = root->gameObject().AddComponent<MissionPanel>();
    panel->slotIndex = slot;
    const ZelmoraManager* hub = Hub();
    // The row can be built without a hub; these fixed colours then stand in for the configured
    // ones.
    panel->normalColor = hub ? hub->gameConfig.bluePanelColor : Color::Hex(0x2F5DA8);
    panel->claimableColor = hub ? hub->gameConfig.claimableColor : Color::Hex(0xFFB300);

    RectTransform* outline = WindowLook::Well(root->transform(), "Outline", {}, {});
    outline->Stretch();
    outline->gameObject().GetComponent<Engine::UIImage>()->color = WindowLook::kOutlineColor;
    RectTransform* face = WindowLook::Well(root->transform(), "Background", {}, {});
    // The face is inset by 6 units, which leaves the outline behind it showing as a border.
    face->Stretch(glm::vec2(6.0f), glm::vec2(6.0f));
    panel->panelBackground = face->gameObject().GetComponent<Engine::UIImage>();
    panel->panelBackground->color = panel->normalColor;

    // Everything but the outline and background hangs under this object. The swap animation scales
    // it alone, so the row's frame stays put while its contents shrink and return.
    RectTransform* content = RectTransform::Create("Content", &root->transform());
    content->Stretch();
    panel->contentGo = &content->transform();
    Engine::Transform& c = content->transform();
    const float left = -size.x * 0.5f;
    const float right = size.x * 0.5f;

    Engine::UIImage* disc = WindowLook::Picture(c, "IconBack", {left + 100.0f, 0.0f}, {140.0f, 140.0f});
    disc->SetSprite(Engine::UISprites::kCircle);
    disc->color = Color(0.0f, 0.0f, 0.0f, 0.22f);
    panel->missionIcon = WindowLook::Picture(c, "Icon", {left + 100.0f, 2.0f}, {112.0f, 112.0f});

    const float textLeft = left + 190.0f;
    // The text gets what remains after 190 units for the icon and 330 for the reward and buttons.
    // In a row 1200 wide, left is -600, the text starts at -410 and is 680 wide, ending at 270,
    // where the right-hand column begins.
    const float textWidth = size.x - 190.0f - 330.0f;
    panel->missionTitleText = WindowLook::Label(c, "Title", "", 38.0f, {textLeft + textWidth * 0.5f, 36.0f}, {textWidth, 60.0f});
    panel->missionTitleText->horizontalAlignment = Engine::UIText::HorizontalAlign::Left;
    panel->missionProgressSlider = ScreenLook::ProgressBar(c, "Progress", {textLeft + textWidth * 0.5f, -36.0f},
                                                           {textWidth, 50.0f}, Color::Hex(0x3DD15F));
    panel->sliderProgressText = WindowLook::Label(c, "ProgressText", "0 / 0", 32.0f, {textLeft + textWidth * 0.5f, -35.0f},
                                                  {textWidth - 20.0f, 46.0f});

    // The coins it pays, over the buttons at the right.
    const float side = right - 165.0f;
    WindowLook::Picture(c, "CoinIcon", {side - 60.0f, 42.0f}, {64.0f, 64.0f})->SetSprite(ArtNames::kCoinsIcon);
    panel->rewardValueText = WindowLook::Label(c, "Reward", "0", 44.0f, {side + 50.0f, 42.0f}, {140.0f, 60.0f},
                                               WindowLook::kGoldTextColor);
    panel->rewardValueText->horizontalAlignment = Engine::UIText::HorizontalAlign::Left;

    // The claim button, the exchange button and the tick share the same place at the right;
    // SetData shows at most one of them, according to the mission's status.
    panel->claimButton = WindowLook::MakeButton(c, "ClaimButton", LocalizationManager::GetUIText("Claim"),
                                                WindowLook::ButtonStyle::Green, {side, -38.0f}, {270.0f, 84.0f});
    panel->claimButton->Listen(panel->claimButton->onClick, [panel] { panel->ClaimMission(); });
    panel->claimButton->gameObject().SetActive(false);
    panel->changeButton =
        WindowLook::MakeButton(c, "ChangeButton", "<sprite=0>", WindowLook::ButtonStyle::Blue, {side, -38.0f}, {270.0f, 84.0f});
    WindowLook::Picture(panel->changeButton->transform(), "Icon", {-58.0f, 6.0f}, {60.0f, 60.0f})
        ->SetSprite(ArtNames::kExchangeIcon);
    // The leading spaces push the sprite to the right, clear of the exchange icon placed left of
    // the centre.
    WindowLook::Caption(*panel->changeButton)->SetText("<b>     <sprite=0></b>");
    panel->changeButton->Listen(panel->changeButton->onClick, [panel] { panel->ChangeMission(); });
    Engine::UIImage* tick = WindowLook::Picture(c, "Checkmark", {side, -34.0f}, {86.0f, 86.0f});
    tick->SetSprite(ArtNames::kCheckIcon);
    panel->checkmarkGo = &tick->gameObject();
    panel->checkmarkGo->SetActive(false);
    // A slot without a notification flag gets no badge, and the pointer stays null.
    if (const auto flag = UINotificationManager::MissionFlag(slot))
        panel->badge = UINotificationBadge::Build(c, *flag, {side + 130.0f, 72.0f}, 54.0f);
    return panel;
}

// The event is shared, so each row hears of every completed advertisement and OnAdCompleted sorts
// out whose it was.
void MissionPanel::Awake() {
    adCompleted = MonetizationManager::RewardVideoCompleted.Subscribe([this](PlacementType p) { OnAdCompleted(p); });
}

// The sequence scales contentGo and calls back into this row, so it must not outlive either.
void MissionPanel::OnDestroy() { swap.Kill(); }

// Follows the slot to its save, then the save's missionID and missionSettingsID as positions in
// the configuration: 2 and 1 lead to allDailyMissions[2].parameters[1]. Each index is checked
// before use, and a bad one returns before anything changes, leaving the row as it was.
void MissionPanel::SetData(int index) {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data || index < 0 || static_cast<size_t>(index) >= hub->Data->dailyMissions.size()) return;
    const MissionSave& save = hub->Data->dailyMissions[static_cast<size_t>(index)];
    const auto& all = hub->gameConfig.allDailyMissions;
    if (save.missionID < 0 || static_cast<size_t>(save.missionID) >= all.size()) return;
    const DailyMissionConfig& config = all[static_cast<size_t>(save.missionID)];
    if (save.missionSettingsID < 0 || static_cast<size_t>(save.missionSettingsID) >= config.parameters.size()) return;
    const MissionRewardData& variant = config.parameters[static_cast<size_t>(save.missionSettingsID)];
    missionType = config.missionID;
    slotIndex = index;

    missionTitleText->SetText(Title(ToString(missionType), variant.target));
    missionIcon->SetSprite(IconOf(missionType));
    // The upper end is at least 1, so a target of zero still gives the bar a range with some
    // length. The text beside it prints the unaltered target.
    missionProgressSlider->SetRange(0.0f, static_cast<float>(std::max(1, variant.target)));
    missionProgressSlider->SetValue(static_cast<float>(save.missionProgress), false);
    sliderProgressText->SetText(fmt::format("{0} / {1}", save.missionProgress, variant.target));
    rewardValueText->SetText(fmt::format("{0}", variant.reward));

    const auto status = static_cast<MissionStatus>(save.missionStatus);
    const bool canExchange = hub->Mission && hub->Mission->CanChangeMission(index);
    panelBackground->color = status == MissionStatus::Completed ? claimableColor
                             : status == MissionStatus::Claimed ? hub->gameConfig.activeColor
                                                                : normalColor;
    // Gold figures would sink into the claimable row's amber.
    rewardValueText->color = status == MissionStatus::Completed ? Color::White() : WindowLook::kGoldTextColor;
    // A stored status that matches none of the three leaves the button, the exchange and the tick
    // all hidden, on the normal background.
    claimButton->gameObject().SetActive(status == MissionStatus::Completed);
    changeButton->gameObject().SetActive(status == MissionStatus::Open && canExchange);
    checkmarkGo->SetActive(status == MissionStatus::Claimed);
}

void MissionPanel::ClaimMission() {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Mission || !hub->Data || ClaimsBlocked()) return;
    const auto slot = static_cast<size_t>(slotIndex);
    // The saved status decides, not the fact that the button was visible. A negative slotIndex
    // turns into a huge unsigned number above and is stopped by the size check.
    if (slot >= hub->Data->dailyMissions.size() ||
        hub->Data->dailyMissions[slot].missionStatus != static_cast<int>(MissionStatus::Completed))
        return;
    hub->Mission->ClaimMission(missionType);
    if (hub->UINotification)
        if (const auto flag = UINotificationManager::MissionFlag(slotIndex)) hub->UINotification->SetNotificationState(*flag, false);
    // Comes after the claim, so the scene checks its rewards against the state the claim left
    // behind.
    if (MissionScene* scene = MissionScene::Ref) scene->CheckRewardStatus();
    Play(SoundType::Reward);
    ShowClaimed();
}

// Repeats by hand the look SetData gives a claimed mission, without reading the save again. A
// change to one must be made in the other.
void MissionPanel::ShowClaimed() {
    if (const ZelmoraManager* hub = Hub()) panelBackground->color = hub->gameConfig.activeColor;
    rewardValueText->color = WindowLook::kGoldTextColor;
    checkmarkGo->SetActive(true);
    claimButton->gameObject().SetActive(false);
    changeButton->gameObject().SetActive(false);
}

// Starts the exchange but swaps nothing itself; the mission changes only once OnAdCompleted hears
// that the advertisement was completed.
void MissionPanel::ChangeMission() {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Mission || ClaimsBlocked() || !hub->Mission->CanChangeMission(slotIndex)) return;
    Play(SoundType::ButtonUI);
    if (!hub->Monetization) return;
    // ClaimsBlocked has already ruled out an advertisement in flight, so one found in flight after
    // this call is the one requested here.
    hub->Monetization->ShowRewardAd(ToString(PlacementType::ChangeMission));
    // Only a request the service took on names this row; a tap it ignored leaves the last one.
    if (hub->Monetization->IsRewardedAdInFlight()) hub->Mission->ChangeMissionID = slotIndex;
}

void MissionPanel::OnAdCompleted(PlacementType placementType) {
    if (placementType != PlacementType::ChangeMission) return;
    const ZelmoraManager* hub = Hub();
    // Another row asked for this advertisement if the number differs, and that row answers the
    // event instead.
    if (!hub || !hub->Mission || hub->Mission->ChangeMissionID != slotIndex) return;
    ChangeMissionAnimation();
}

void MissionPanel::ChangeMissionAnimation() {
    // A swap cut short may leave the content partly shrunk, so the old sequence is stopped and the
    // scale put back to full before a new one starts.
    swap.Kill();
    contentGo->SetLocalScale(glm::vec3(1.0f));
    swap = Engine::Sequence::Create();
    // The content shrinks for 0.3 seconds, the mission is replaced at zero size, and after a 0.2
    // second pause it grows back for 0.3, making 0.8 seconds in all.
    swap.Append(Engine::Tween::Scale(*contentGo, 0.0f, kSwapSeconds))
        .AppendCallback([this] { ProcessChangeMission(); })
        .AppendInterval(kSwapPause)
        .Append(Engine::Tween::Scale(*contentGo, 1.0f, kSwapSeconds))
        .SetRealTime()
        .SetTarget(gameObject());
}

void MissionPanel::ProcessChangeMission() {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Mission) return;
    // The manager must replace the mission first, because SetData then fills the row from the
    // save.
    hub->Mission->ChangeMission(slotIndex);
    SetData(slotIndex);
}

}  // namespace Zelmora::Game
