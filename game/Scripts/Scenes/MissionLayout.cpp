#include "game/Scripts/Scenes/MissionLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/Scripts/Panels/RewardPanel.h"
#include "game/Scripts/Scenes/MissionScene.h"

#include <algorithm>

namespace Zelmora::Game {

namespace {

using Box = MissionLayout::Box;

// The designed sizes (canvas units) and the gaps between the parts.
constexpr glm::vec2 kTab = MissionLayout::kTabSize;
constexpr float kTabGap = 40.0f;  // between the two tabs
constexpr glm::vec2 kMarker = MissionLayout::kMarkerSize;
constexpr float kMarkerBelowTab = 54.0f;  // the marker's centre under its tab's
constexpr float kUnderTabs = 23.0f;       // from the tabs' bottom to the list's top
constexpr glm::vec2 kList = MissionLayout::kListSize;
constexpr glm::vec2 kReward = MissionLayout::kRewardSize;
constexpr float kBetweenColumns = 70.0f;
constexpr float kBetweenColumnsCompact = 40.0f;
constexpr float kUnderList = 24.0f;  // stacked: from the list to the reward panel
constexpr glm::vec2 kBack{360.0f, 110.0f};
constexpr glm::vec2 kBackCorner{40.0f, 34.0f};
constexpr float kEdge = 40.0f;     // beside the screen's sides
constexpr float kBottom = 24.0f;   // over the screen's bottom
constexpr float kUnderBar = 16.0f; // under the currency bar
constexpr float kOverBack = 16.0f; // over the back button
// Side by side as designed: the list's left edge and the parts' heights over the centre.
constexpr float kListLeftOfCentre = 880.0f;
constexpr float kTabsOverCentre = 298.0f;
constexpr float kRewardUnderCentre = 95.0f;
constexpr float kColumnHeight = kTab.y + kUnderTabs + kList.y;  // the tabs over the list: 713
constexpr float kStackHeight = kColumnHeight + kUnderList + kReward.y;

Box BackBox() { return {kBackCorner + kBack * 0.5f, kBack}; }

// The tabs, their marker and the list (this much taller than designed) with its top-left corner here.
void PlaceColumn(MissionLayout::Placement& p, glm::vec2 topLeft, float taller = 0.0f) {
    const float tabsY = topLeft.y - kTab.y * 0.5f;
    const float middle = topLeft.x + kList.x * 0.5f;
    for (int i = 0; i < 2; ++i)
        p.tabs[static_cast<size_t>(i)] = {{middle + (i == 0 ? -1.0f : 1.0f) * (kTab.x + kTabGap) * 0.5f, tabsY}, kTab};
    p.marker = {{p.tabs[0].centre.x, tabsY - kMarkerBelowTab}, kMarker};
    const glm::vec2 list{kList.x, kList.y + taller};
    p.content = {{middle, topLeft.y - kTab.y - kUnderTabs - list.y * 0.5f}, list};
}

// Side by side at the designed size on a canvas at least kSideBySideMinimum.
MissionLayout::Placement SideBySide(glm::vec2 canvas, float bar) {
    const float w = canvas.x, h = canvas.y;
    MissionLayout::Placement p;
    p.back = BackBox();
    const float listLeft = std::max(kEdge, std::min(w * 0.5f - kListLeftOfCentre, w - kEdge - kList.x - kBetweenColumns - kReward.x));
    // As designed about the middle, lowered under the bar and raised over the back button as needed.
    const float top = h - bar - kUnderBar;
    const float columnTop = std::max(std::min(h * 0.5f + kTabsOverCentre + kTab.y * 0.5f, top), kBackCorner.y + kBack.y + kOverBack + kColumnHeight);
    PlaceColumn(p, {listLeft, columnTop});
    const float rewardY = std::clamp(h * 0.5f - kRewardUnderCentre, kBottom + kReward.y * 0.5f, top - kReward.y * 0.5f);
    p.reward = {{listLeft + kList.x + kBetweenColumns + kReward.x * 0.5f, rewardY}, kReward};
    return p;
}

// Stacked on a canvas at least kStackedMinimum: the reward panel centred under the list where the
// height leaves it clear of the back button, else beside the back button under the list's right end.
// The tabs stand under the currency bar. The achievements' list takes the height the stack leaves
// (a tall phone shows more of them at once); the day's three rows keep theirs, the reward panel
// right under them.
MissionLayout::Placement Stacked(glm::vec2 canvas, float bar, bool achievements) {
    const float w = canvas.x, h = canvas.y;
    MissionLayout::Placement p;
    p.stacked = true;
    p.back = BackBox();
    const float listLeft = (w - kList.x) * 0.5f;
    const float top = h - bar - kUnderBar;
    const float overBack = kBackCorner.y + kBack.y + kOverBack;
    const bool centred = top - overBack >= kStackHeight;
    const float bottom = centred ? overBack : kBottom;
    const float taller = achievements ? std::max(0.0f, top - bottom - kStackHeight) : 0.0f;
    PlaceColumn(p, {listLeft, top}, taller);
    const float rewardX = centred ? w * 0.5f : listLeft + kList.x - kReward.x * 0.5f;
    p.reward = {{rewardX, top - kColumnHeight - taller - kUnderList - kReward.y * 0.5f}, kReward};
    return p;
}

// Where side by side does not hold at the designed size on a short wide canvas (a larger interface
// on 16:9, 21:9 or 4:3): the tabs and the list at the right, as tall as designed and reaching down
// beside the back button, and the reward panel left of them over the back button, drawn as small as
// the room there asks, so the screen grows with the interface instead of keeping its designed size.
MissionLayout::Placement Compact(glm::vec2 canvas, float bar) {
    const float w = canvas.x, h = canvas.y;
    MissionLayout::Placement p;
    p.compact = true;
    p.back = BackBox();
    const float top = h - bar - kUnderBar;
    const float overBack = kBackCorner.y + kBack.y + kOverBack;
    // The reward panel as large as the height over the back button and the width beside the list
    // allow; the two together centred across the screen (a 21:9 screen has width to spare).
    const float scale = std::min({1.0f, (top - overBack) / kReward.y, (w - 2.0f * kEdge - kBetweenColumnsCompact - kList.x) / kReward.x});
    const float rewardWidth = kReward.x * scale;
    const float left = std::max(kEdge, (w - rewardWidth - kBetweenColumnsCompact - kList.x) * 0.5f);
    const float listLeft = left + rewardWidth + kBetweenColumnsCompact;
    // The column about the middle of the height under the bar, the panel in the middle of its room.
    PlaceColumn(p, {listLeft, std::min(top, (top + kBottom + kColumnHeight) * 0.5f)});
    p.reward = {{left + rewardWidth * 0.5f, (top + overBack) * 0.5f}, kReward, scale};
    return p;
}

// Every part drawn smaller about the canvas's bottom-left corner.
MissionLayout::Placement Scaled(MissionLayout::Placement p, float scale) {
    for (Box* box : {&p.tabs[0], &p.tabs[1], &p.marker, &p.content, &p.reward, &p.back}) {
        box->centre *= scale;
        box->scale *= scale;
    }
    return p;
}

float Fits(glm::vec2 canvas, float bar, glm::vec2 minimum) {
    return std::min({1.0f, canvas.x / minimum.x, (canvas.y - bar) / (minimum.y - TopBar::kDesignedHeight)});
}

}  // namespace

MissionLayout::Placement MissionLayout::Arrange(glm::vec2 canvas, float bar, bool achievements) {
    const float sideBySide = Fits(canvas, bar, kSideBySideMinimum);
    // Short and wide, the list and the reward panel beside it as designed where they hold, else the
    // compact arrangement.
    const bool compact = sideBySide < 1.0f;
    const float wide = compact ? Fits(canvas, bar, kCompactMinimum) : sideBySide;
    const float stacked = Fits(canvas, bar, kStackedMinimum);
    // Stacked where it holds on a canvas taller than wide, or where it is drawn larger.
    const bool stack = stacked >= 1.0f ? canvas.y > canvas.x || wide < 1.0f : stacked > wide;
    const float scale = stack ? stacked : wide;
    // The rule at the designed size on the canvas as large as the parts drawn smaller leave it.
    const glm::vec2 room = canvas / scale;
    const Placement p = stack     ? Stacked(room, bar / scale, achievements)
                        : compact ? Compact(room, bar / scale)
                                  : SideBySide(room, bar / scale);
    return scale < 1.0f ? Scaled(p, scale) : p;
}

bool MissionLayout::ShowsAchievements() const { return scene && scene->selectedCategory == MissionScene::kAchievementsTab; }

void MissionLayout::LateUpdate() {
    // Stacked, the reward panel stands under the chosen tab's list, and the two differ in height.
    const Engine::Canvas* canvas = gameObject().GetComponent<Engine::Canvas>();
    if (canvas && ShowsAchievements() != appliedAchievements) Apply(canvas->size(), TopBar::HeightIn(*canvas));
    ScreenLayout::LateUpdate();
}

void MissionLayout::Apply(glm::vec2 canvas, float bar) {
    appliedAchievements = ShowsAchievements();
    const Placement p = Arrange(canvas, bar, appliedAchievements);
    const auto put = [](Engine::RectTransform* rect, const Box& box) {
        if (rect) box.PlaceOn(*rect);
    };
    for (size_t i = 0; i < tabs.size(); ++i) put(tabs[i], p.tabs[i]);
    for (Engine::RectTransform* content : contents) put(content, p.content);
    put(reward, p.reward);
    // The panel's pop on a claim grows it back to the size it is drawn at.
    if (auto* panel = reward ? reward->gameObject().GetComponent<RewardPanel>() : nullptr)
        panel->rewardPanelStart = glm::vec3(p.reward.scale, p.reward.scale, 1.0f);
    put(back, p.back);
    // Up from the back button: into the list over it where the reward panel stands beside the
    // list (else the nearest control up is a tab, past the rows, whose buttons stand at the list's
    // far end); stacked or compact, the reward panel is the nearest that way.
    if (auto* button = back ? back->gameObject().GetComponent<Engine::Selectable>() : nullptr)
        button->upInto = p.stacked || p.compact || !contents[0] ? Engine::Handle<Engine::RectTransform>() : Engine::HandleOf(contents[0]);
    // The marker stays under the chosen tab.
    const int chosen = appliedAchievements ? 1 : 0;
    put(marker, {{p.tabs[static_cast<size_t>(chosen)].centre.x, p.marker.centre.y}, p.marker.size, p.marker.scale});
}

}  // namespace Zelmora::Game
