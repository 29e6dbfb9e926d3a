#include "game/Scripts/Scenes/RankLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/Scripts/Cells/RankZelmoraCell.h"
#include "game/Scripts/Scenes/RankScene.h"

#include <algorithm>

namespace Zelmora::Game {

namespace {

using Box = RankLayout::Box;

// The designed sizes (canvas units) and the gaps between the parts, as they are at 16:9.
constexpr glm::vec2 kTab = RankLayout::kTabSize;
constexpr float kTabStep = 440.0f;
constexpr glm::vec2 kMarker = RankLayout::kMarkerSize;
constexpr float kMarkerBelowTab = 54.0f;
constexpr float kUnderBar = 5.0f;      // from the currency bar to the tabs' top
constexpr float kUnderTabs = 50.0f;    // from the tabs' bottom to the list's top
constexpr float kListWidth = RankLayout::kListSize.x;
constexpr float kWellMargin = RankLayout::kWellMargin;
constexpr float kOverPlayer = 24.0f;   // from the player's row to the list's bottom
constexpr float kPlayerBottom = 159.0f;  // over the back button and the countdown
constexpr float kLeastList = 3.0f * RankZelmoraCell::kHeight;

}  // namespace

RankLayout::Placement RankLayout::Arrange(glm::vec2 canvas, float bar) {
    const float middle = canvas.x * 0.5f;
    Placement p;
    const float playerY = kPlayerBottom + RankZelmoraCell::kHeight * 0.5f;
    p.player = {{middle, playerY}, {kListWidth, RankZelmoraCell::kHeight}};
    const float listBottom = playerY + RankZelmoraCell::kHeight * 0.5f + kOverPlayer;
    // The tabs under the bar, though never so low that the list keeps less than three rows.
    const float tabsTop = std::max(canvas.y - bar - kUnderBar, listBottom + kLeastList + kUnderTabs + kTab.y);
    const float tabsY = tabsTop - kTab.y * 0.5f;
    for (int i = 0; i < kTabs; ++i)
        p.tabs[static_cast<size_t>(i)] = {{middle + kTabStep * static_cast<float>(i - 1), tabsY}, kTab};
    p.marker = {{p.tabs[0].centre.x, tabsY - kMarkerBelowTab}, kMarker};
    const float listTop = tabsTop - kTab.y - kUnderTabs;
    p.list = {{middle, (listTop + listBottom) * 0.5f}, {kListWidth, listTop - listBottom}};
    p.well = {p.list.centre, p.list.size + glm::vec2(2.0f * kWellMargin)};
    return p;
}

void RankLayout::Apply(glm::vec2 canvas, float bar) {
    const Placement p = Arrange(canvas, bar);
    const auto put = [](Engine::RectTransform* rect, const Box& box) {
        if (rect) box.PlaceOn(*rect);
    };
    for (size_t i = 0; i < tabs.size(); ++i) put(tabs[i], p.tabs[i]);
    const int chosen = scene ? std::clamp(scene->selectedCategory, 0, kTabs - 1) : 0;
    put(marker, {{p.tabs[static_cast<size_t>(chosen)].centre.x, p.marker.centre.y}, p.marker.size});
    put(well, p.well);
    put(list, p.list);
    if (spinner) put(spinner, {p.list.centre, spinner->sizeDelta()});
    put(player, p.player);
    put(noScore, p.player);
}

}  // namespace Zelmora::Game
