/*
 * Builds the missions screen and switches between its two tabs, the day's missions and the
 * achievements. Build creates the objects and links the MissionScene component to MissionLayout,
 * which does the placing; ZelmoraStart then fills the data and opens the first tab.
 * selectedCategory is the shared state: SwitchCategory sets it, the refresh methods use it to pick
 * the reward panel's side, and the layout reads it to place the list and the marker. The screen is
 * also the achievement list's data source, handing out cells on request.
 */
#include "game/Scripts/Scenes/MissionScene.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISprites.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UITweens.h"
#include "framework/Scripts/Audio/AudioManager.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/LocalizationManager.h"
#include "framework/Scripts/Modals/WindowLook.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/CanvasScalerAdjuster.h"
#include "game/Scripts/Cells/AchievementZelmoraCell.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/Managers/UINotificationManager.h"
#include "game/Scripts/Panels/MissionPanel.h"
#include "game/Scripts/Panels/RewardPanel.h"
#include "game/Scripts/Scenes/MissionLayout.h"
#include "game/Scripts/Scenes/ScreenLook.h"
#include "game/Scripts/UINotificationBadge.h"

#include <fmt/format.h>

#include <algorithm>

namespace Zelmora::Game {

using Engine::Color;
using Engine::RectTransform;

namespace {
// The rows inside the list's place: their height, the step between them and the first's centre
// above the middle.
constexpr float kRowHeight = 182.0f;
// Rows 200 apart and 182 high leave gaps of 18. The centres fall at 200, 0 and -200, so the outer
// edges reach 291 from the middle, inside the list's half height of 300.
constexpr float kRowStep = 200.0f;
constexpr float kRowsTop = 200.0f;
constexpr glm::vec2 kTabSize = MissionLayout::kTabSize;

ZelmoraManager* Hub() { return ZelmoraManager::Ref; }

// The CanvasGroup lets a whole tab fade through one alpha. The centred position is only a start,
// as MissionLayout places both contents in the same box.
Engine::CanvasGroup* TabContent(Engine::Transform& parent, std::string_view name) {
    RectTransform* rect = RectTransform::Create(name, &parent);
    rect->Place({0.5f, 0.5f}, {}, MissionLayout::kListSize);
    return rect->gameObject().AddComponent<Engine::CanvasGroup>();
}
}  // namespace

void MissionScene::Build(Engine::Scene&) {
    Engine::Canvas* canvas = ScreenLook::MakeCanvas(kCanvasName);
    canvas->gameObject().AddComponent<CanvasScalerAdjuster>();
    // Both minima come from MissionLayout's own limits for its wide and stacked arrangements, so
    // the canvas and the placing rule have to change together.
    canvas->minimumSize = MissionLayout::kCompactMinimum;
    canvas->alternativeMinimumSize = MissionLayout::kStackedMinimum;
    auto* layout = canvas->gameObject().AddComponent<MissionLayout>();
    ScreenLook::Backdrop(canvas->transform());
    RectTransform* screen = RectTransform::Create("Screen", &canvas->transform());
    screen->Stretch();
    auto* scene = screen->gameObject().AddComponent<MissionScene>();
    Engine::Transform& s = screen->transform();

    // The two tabs and the marker under the chosen one. Where the parts go is the layout's.
    const char* tabKeys[] = {"DailyMissions", "Achievements"};
    const char* tabNames[] = {"MissionsTab", "AchievementsTab"};
    for (int i = 0; i < 2; ++i) {
        Engine::Button* tab = WindowLook::MakeButton(s, tabNames[i], LocalizationManager::GetUIText(tabKeys[i]),
                                                     WindowLook::ButtonStyle::Blue, {}, kTabSize);
        scene->categoryTexts[static_cast<size_t>(i)] = WindowLook::Caption(*tab);
        layout->tabs[static_cast<size_t>(i)] = tab->gameObject().GetComponent<RectTransform>();
        // The index is captured by value because the loop variable is gone by the time of a click.
        // The raw scene pointer refers to the component on the tabs' own parent object.
        tab->Listen(tab->onClick, [scene, i] { scene->SwitchCategory(i); });
        if (i == 0) {
            // The badge's centre is at x = 440 / 2 - 12 = 208 and y = 40, just inside the tab's
            // top-right corner at (220, 45).
            UINotificationBadge::Build(tab->transform(), UINotificationType::Missions, {kTabSize.x * 0.5f - 12.0f, 40.0f}, 56.0f, true);
        } else {
            UINotificationBadge::Build(tab->transform(), UINotificationType::Achievements, {kTabSize.x * 0.5f - 12.0f, 40.0f}, 56.0f,
                                       true);
        }
    }
    RectTransform* focus = RectTransform::Create("Focus", &s);
    focus->Place({0.5f, 0.5f}, {}, MissionLayout::kMarkerSize);
    auto* bar = focus->gameObject().AddComponent<Engine::UIImage>();
    bar->SetSliced(Engine::UISprites::kRoundedPanel, Engine::UISprites::kRoundedPanelBorder, 0.2f);
    bar->color = Color::Hex(0xFFC83A);
    bar->raycastTarget = false;
    scene->focusTransform = &focus->transform();
    layout->marker = focus;

    // The missions tab: the day's three rows.
    scene->canvasGroups[0] = TabContent(s, "Missions");
    for (int i = 0; i < 3; ++i)
        scene->missionPanels[static_cast<size_t>(i)] =
            MissionPanel::Build(scene->canvasGroups[0]->transform(), i, {0.0f, kRowsTop - kRowStep * static_cast<float>(i)},
                                {MissionLayout::kListSize.x, kRowHeight});

    // The achievements tab: the list.
    scene->canvasGroups[1] = TabContent(s, "Achievements");
    scene->listWidth = MissionLayout::kListSize.x;
    scene->achievementsList = Engine::RecycledList::Create("List", &scene->canvasGroups[1]->transform());
    scene->achievementsList->gameObject().GetComponent<RectTransform>()->Stretch();
    scene->achievementsList->spacing = 14.0f;
    scene->canvasGroups[1]->gameObject().SetActive(false);

    scene->rewardPanel = RewardPanel::Build(s, {}, MissionLayout::kRewardSize);
    scene->rewardGroups[0] = scene->rewardPanel->missionsSide;
    scene->rewardGroups[1] = scene->rewardPanel->achievementsSide;

    // The layout was added before this component existed, so it gets the pointer here. Until then
    // its ShowsAchievements answers false.
    layout->scene = scene;
    for (size_t i = 0; i < 2; ++i) layout->contents[i] = scene->canvasGroups[i]->gameObject().GetComponent<RectTransform>();
    layout->reward = scene->rewardPanel->gameObject().GetComponent<RectTransform>();
    layout->back = ScreenLook::BackButton(s)->gameObject().GetComponent<RectTransform>();
}

void MissionScene::ZelmoraAwake() {
    Ref = this;
    languageChanged = LocalizationManager::LanguageChanged.Subscribe([this] { SetData(); });
}

void MissionScene::ZelmoraStart() {
    if (ZelmoraManager* hub = Hub(); hub && hub->UINotification) {
        hub->UINotification->CheckMissionStatus();
        hub->UINotification->CheckAchievementsStatus();
    }
    // The source is set before SetData, which refreshes the list's cells.
    if (achievementsList) achievementsList->SetDataSource(this);
    SetData();
    SwitchCategory(initCategory);
}

void MissionScene::ZelmoraDestroy() {
    // The sequence's callbacks hold this, so it is stopped before the component goes away.
    tabSequence.Kill();
    initCategory = 0;
    languageChanged.Cancel();
    // Ref is cleared only while it still points here, so a newer screen that has already taken it
    // keeps it.
    if (Ref == this) Ref = nullptr;
}

void MissionScene::SetData() {
    for (int i = 0; i < static_cast<int>(missionPanels.size()); ++i)
        if (MissionPanel* row = missionPanels[static_cast<size_t>(i)]) row->SetData(i);
    // Only the chosen tab's reward side is refilled. SwitchCategory fills the other one when its
    // tab is opened.
    if (rewardPanel) {
        if (selectedCategory == kAchievementsTab) rewardPanel->SetDataWorm();
        else rewardPanel->SetDataMissions();
    }
    RefreshAchievements();
}

void MissionScene::RefreshAchievements() {
    if (achievementsList) achievementsList->RefreshActiveCellViews();
    if (rewardPanel && selectedCategory == kAchievementsTab) rewardPanel->CheckProgress();
}

void MissionScene::CheckRewardStatus() {
    const ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data || !rewardPanel) return;
    // Three matches the number of daily rows: a progress of 2 slides the bar to 2, while 3 or more
    // shows the reward as available.
    if (hub->Data->dailyMissionProgress >= 3) rewardPanel->RewardAvailable();
    else rewardPanel->TweenSlider(hub->Data->dailyMissionProgress);
}

// Runs from the sequence once the fade-out ends. It reads previousCategory at that moment, and any
// value other than 0 or 1 hides nothing.
void MissionScene::HideGroups() {
    if (previousCategory < 0 || previousCategory > 1) return;
    canvasGroups[static_cast<size_t>(previousCategory)]->gameObject().SetActive(false);
    rewardGroups[static_cast<size_t>(previousCategory)]->gameObject().SetActive(false);
}

void MissionScene::EnableGroups() {
    if (selectedCategory < 0 || selectedCategory > 1) return;
    canvasGroups[static_cast<size_t>(selectedCategory)]->gameObject().SetActive(true);
    rewardGroups[static_cast<size_t>(selectedCategory)]->gameObject().SetActive(true);
}

void MissionScene::StopSwitching() { isSwitching = false; }

// An index outside 0..1 opens tab 0. A request for the tab already chosen, or one made during a
// switch, is dropped and not queued, so two fades never compete for the same groups.
void MissionScene::SwitchCategory(int index) {
    if (index < 0 || index > 1) index = 0;
    if (index == selectedCategory || isSwitching) return;
    const ZelmoraManager* hub = Hub();
    tabSequence.Kill();
    tabSequence = Engine::Sequence::Create();
    // Holds until the sequence completes and calls StopSwitching. A sequence stopped without
    // completing would leave the flag set and the tabs unresponsive.
    isSwitching = true;
    if (selectedCategory >= 0) {
        if (hub && hub->Audio) hub->Audio->PlaySound(SoundType::NavigationButton);
        const auto old = static_cast<size_t>(selectedCategory);
        // On a change both old groups fade out together, are deactivated, and after a pause the
        // new pair is activated and fades in. The whole takes twice kFadeSeconds plus
        // kSwitchPause; the first opening has only the fade-in.
        tabSequence.Append(Engine::UITweens::Fade(*canvasGroups[old], 0.0f, kFadeSeconds))
            .Join(Engine::UITweens::Fade(*rewardGroups[old], 0.0f, kFadeSeconds))
            .AppendCallback([this] { HideGroups(); })
            .AppendInterval(kSwitchPause);
        // Despite its name, navigationHighlight colours the tab that is not chosen; the chosen
        // caption turns white below.
        if (hub) categoryTexts[old]->color = hub->gameConfig.navigationHighlight;
        previousCategory = selectedCategory;
    } else {
        // The first tab: the other tab's groups start hidden and clear.
        for (size_t i = 0; i < 2; ++i) {
            if (static_cast<int>(i) == index) continue;
            canvasGroups[i]->gameObject().SetActive(false);
            rewardGroups[i]->gameObject().SetActive(false);
            if (hub) categoryTexts[i]->color = hub->gameConfig.navigationHighlight;
        }
        // The opening tab starts clear too, so its fade to 1 is visible.
        canvasGroups[static_cast<size_t>(index)]->alpha = 0.0f;
        rewardGroups[static_cast<size_t>(index)]->alpha = 0.0f;
    }
    // Changes at once, before the fades run: EnableGroups reads it later to know what to show, and
    // MissionLayout re-places the parts in its next LateUpdate.
    selectedCategory = index;
    if (rewardPanel) {
        if (index == kMissionsTab) rewardPanel->SetDataMissions();
        else rewardPanel->SetDataWorm();
    }
    const auto now = static_cast<size_t>(index);
    // Activation comes before the fade-in, since the new groups may still be inactive. Real time
    // keeps the switch running when game time is slowed or stopped.
    tabSequence.AppendCallback([this] { EnableGroups(); })
        .Append(Engine::UITweens::Fade(*canvasGroups[now], 1.0f, kFadeSeconds))
        .Join(Engine::UITweens::Fade(*rewardGroups[now], 1.0f, kFadeSeconds))
        .OnComplete([this] { StopSwitching(); })
        .SetRealTime()
        .SetTarget(gameObject());
    categoryTexts[now]->color = Color::White();
    // The marker slides under the chosen tab's button, keeping its own height.
    auto* marker = focusTransform ? focusTransform->gameObject().GetComponent<RectTransform>() : nullptr;
    // Relies on the caption being a direct child of its tab button; with another object in
    // between, the marker would follow that object or stay put.
    const Engine::Transform* button = categoryTexts[now]->transform().GetParent();
    const auto* buttonRect = button ? button->gameObject().GetComponent<RectTransform>() : nullptr;
    if (marker && buttonRect) marker->SetAnchoredPosition({buttonRect->anchoredPosition().x, marker->anchoredPosition().y});
}

int MissionScene::GetNumberOfCells(Engine::RecycledList&) {
    const ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data) return 0;
    // The smaller size keeps each index valid in both lists: 12 configured achievements with 10 in
    // the profile give 10 cells.
    return static_cast<int>(std::min(hub->gameConfig.allAchievements.size(), hub->Data->achievements.size()));
}

float MissionScene::GetCellViewSize(Engine::RecycledList&, int) { return AchievementZelmoraCell::kHeight; }

Engine::RecycledListCell* MissionScene::GetCellView(Engine::RecycledList& list, int dataIndex, int) {
    const float width = listWidth;
    // The cast is unchecked and holds because this name's builder makes only
    // AchievementZelmoraCell; another cell type needs a name of its own. The width is copied so
    // the builder does not depend on this object.
    auto* cell = static_cast<AchievementZelmoraCell*>(
        list.GetCellView("AchievementCell", [width](Engine::Transform* parent) { return AchievementZelmoraCell::Build(parent, width); }));
    if (!cell) return nullptr;
    // Name and data are set on every request, because a recycled cell may still carry those of
    // another index.
    cell->gameObject().name = fmt::format("AchievementCell {}", dataIndex);
    cell->SetData(dataIndex);
    return cell;
}

}  // namespace Zelmora::Game
