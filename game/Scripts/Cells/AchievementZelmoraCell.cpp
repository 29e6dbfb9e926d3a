/*
 * Builds an achievement row once and then refills it for whichever index the list hands it.
 * SetData reads the config and the save at the same position and turns the saved flags into one of
 * three looks: counting, claimable or claimed. ClaimAchievement works from the index SetData
 * stored, lets the mission manager do the claim, and then has the rows filled again from the saved
 * data. Build must come first, since SetData uses most of the widgets without testing them for
 * null.
 */
#include "game/Scripts/Cells/AchievementZelmoraCell.h"

#include "engine/scene/GameObject.h"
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
}  // namespace

// Creates the widgets with placeholder texts and a placeholder badge type; SetData supplies the
// real ones. Positions are measured from the middle of the row, so the left edge is minus half the
// width.
AchievementZelmoraCell* AchievementZelmoraCell::Build(Engine::Transform* parent, float width) {
    RectTransform* root = RectTransform::Create("AchievementCell", parent);
    root->Place({0.5f, 1.0f}, {0.0f, 0.0f}, {width, kHeight}, {0.5f, 1.0f});
    auto* cell = root->gameObject().AddComponent<AchievementZelmoraCell>();

    RectTransform* outline = WindowLook::Well(root->transform(), "Outline", {}, {});
    // The outline is inset 6 above and below and the face 6 further on all sides, which leaves a
    // border 6 wide showing around the face.
    outline->Stretch({0.0f, 6.0f}, {0.0f, 6.0f});
    outline->gameObject().GetComponent<Engine::UIImage>()->color = WindowLook::kOutlineColor;
    RectTransform* face = WindowLook::Well(root->transform(), "Background", {}, {});
    face->Stretch({6.0f, 12.0f}, {6.0f, 12.0f});
    cell->background = face->gameObject().GetComponent<Engine::UIImage>();
    cell->focusStop = ScreenLook::FocusStop(*root, *cell->background);
    Engine::Transform& c = root->transform();
    const float left = -width * 0.5f;
    const float textLeft = left + 40.0f;
    // Keeps 40 free on the left and 340 on the right for the reward and the button. With a width
    // of 1000 the text runs from -460 to 160, centred on -150.
    const float textWidth = width - 40.0f - 340.0f;
    const float centre = textLeft + textWidth * 0.5f;

    cell->achievementTitle = WindowLook::Label(c, "Title", "", 36.0f, {centre, 36.0f}, {textWidth, 50.0f});
    cell->achievementTitle->horizontalAlignment = Engine::UIText::HorizontalAlign::Left;
    cell->achievementDescription =
        WindowLook::Label(c, "Description", "", 28.0f, {centre, -4.0f}, {textWidth, 40.0f}, WindowLook::kSoftTextColor, false);
    cell->achievementDescription->horizontalAlignment = Engine::UIText::HorizontalAlign::Left;
    cell->slider = ScreenLook::ProgressBar(c, "Slider", {centre, -44.0f}, {textWidth, 38.0f}, Color::Hex(0x3DD15F));
    cell->sliderText = WindowLook::Label(cell->slider->transform(), "Text", "0 / 0", 26.0f, {0.0f, 1.0f}, {textWidth - 20.0f, 36.0f});

    // Centre of the right-hand column. With a width of 1000 it is 335, so the 250 wide claim
    // button spans 210 to 460, clear of the text that ends at 160.
    const float side = width * 0.5f - 165.0f;
    WindowLook::Picture(c, "CoinIcon", {side - 60.0f, 36.0f}, {58.0f, 58.0f})->SetSprite(ArtNames::kCoinsIcon);
    cell->rewardText = WindowLook::Label(c, "Reward", "0", 40.0f, {side + 48.0f, 36.0f}, {140.0f, 54.0f}, WindowLook::kGoldTextColor);
    cell->rewardText->horizontalAlignment = Engine::UIText::HorizontalAlign::Left;
    cell->claimButton = WindowLook::MakeButton(c, "ClaimButton", LocalizationManager::GetUIText("Claim"),
                                               WindowLook::ButtonStyle::Green, {side, -30.0f}, {250.0f, 74.0f});
    cell->claimButton->Listen(cell->claimButton->onClick, [cell] { cell->ClaimAchievement(); });
    cell->notificationBadge = UINotificationBadge::Build(cell->claimButton->transform(), UINotificationType::Achievement0,
                                                         {120.0f, 34.0f}, 48.0f);
    Engine::UIImage* tick = WindowLook::Picture(c, "Checkmark", {side, -26.0f}, {76.0f, 76.0f});
    tick->SetSprite(ArtNames::kCheckIcon);
    cell->checkMarkGo = &tick->gameObject();
    return cell;
}

// Compares first, so refilling a row with the same text does not set the label again; a null label
// is ignored.
void AchievementZelmoraCell::Write(Engine::UIText* label, const std::string& text) {
    if (label && label->text() != text) label->SetText(text);
}

void AchievementZelmoraCell::Show(Engine::GameObject* object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

// The index is stored before the checks, so it changes even when the row cannot be filled;
// ClaimAchievement therefore checks the range for itself. Config and save are paired by position,
// and an index missing from either list leaves the old contents showing.
void AchievementZelmoraCell::SetData(int dataIndex) {
    SetIndex(dataIndex);
    const ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data || dataIndex < 0) return;
    const auto i = static_cast<size_t>(dataIndex);
    const auto& configs = hub->gameConfig.allAchievements;
    const auto& saves = hub->Data->achievements;
    if (i >= configs.size() || i >= saves.size()) return;
    const AchievementConfig& config = configs[i];
    const AchievementSave& save = saves[i];
    if (const auto flag = UINotificationManager::AchievementFlag(dataIndex); flag && notificationBadge->type != *flag)
        notificationBadge->SetType(*flag);

    Write(sliderText, fmt::format("{0} / {1}", save.progress, config.goalAmount));
    Write(rewardText, fmt::format("{0}", config.rewardAmount));
    // The range is set before the value so the value is placed on the new scale. A goal of 0 would
    // make an empty range, so the upper end is at least 1.
    slider->SetRange(0.0f, static_cast<float>(std::max(1, config.goalAmount)));
    if (slider->value() != static_cast<float>(save.progress)) slider->SetValue(static_cast<float>(save.progress), false);
    Write(achievementTitle, config.title);
    Write(achievementDescription, LocalizationManager::GetAchievementDescription(ToString(config.id)));

    // Claimed is tested first because a claimed achievement can still be marked unlocked; the
    // other way round it would keep the claimable colour.
    const Color colour = save.rewardClaimed ? hub->gameConfig.activeColor
                         : save.unlocked    ? hub->gameConfig.claimableColor
                                            : hub->gameConfig.bluePanelColor;
    if (background->color != colour) background->color = colour;
    // Gold figures and the soft description would sink into the claimable row's amber.
    const bool claimable = save.unlocked && !save.rewardClaimed;
    rewardText->color = claimable ? Color::White() : WindowLook::kGoldTextColor;
    achievementDescription->color = claimable ? Color::White() : WindowLook::kSoftTextColor;
    // Exactly one of the bar, the button and the tick is shown. Unlocked and claimed both true,
    // for example, hides the bar and the button and leaves the tick.
    Show(&slider->gameObject(), !save.rewardClaimed && !save.unlocked);
    Show(&claimButton->gameObject(), claimable);
    focusStop->interactable = !claimable;  // the claim button takes the focus instead
    Show(checkMarkGo, save.rewardClaimed);
}

// Does nothing while another reward is being claimed, or unless the saved state is unlocked and
// unclaimed, so pressing again after the claim is recorded does not claim twice. The mission
// manager is given the id held in the save, while the badge is looked up by row index.
void AchievementZelmoraCell::ClaimAchievement() {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Mission || !hub->Data || (hub->Content && hub->Content->IsClaimingReward)) return;
    const auto& saves = hub->Data->achievements;
    if (index < 0 || static_cast<size_t>(index) >= saves.size()) return;
    const AchievementSave& save = saves[static_cast<size_t>(index)];
    if (!save.unlocked || save.rewardClaimed) return;
    if (hub->Audio) hub->Audio->PlaySound(SoundType::Reward);
    hub->Mission->ClaimAchievement(static_cast<AchievementType>(save.id));
    if (hub->UINotification)
        if (const auto flag = UINotificationManager::AchievementFlag(index)) hub->UINotification->SetNotificationState(*flag, false);
    // The coins may have unlocked another row (Coin_Magnet), and the prize counts one more.
    if (MissionScene* scene = MissionScene::Ref) scene->RefreshAchievements();
    else SetData(index);
}

}  // namespace Zelmora::Game
