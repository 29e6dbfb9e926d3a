/*
 * Computes the customise screen's boxes from the canvas size and the bar's height, then writes
 * them to the rects. Arrange changes nothing: it takes the shop's header, tests whether the height
 * allows the centred arrangement, and returns that or the side by side one. Apply turns the boxes,
 * measured from the canvas's bottom left corner, into each rect's own offsets and skips parts that
 * are not set.
 */
#include "game/Scripts/Managers/CustomizeLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/Scripts/Managers/CustomizeScene.h"

#include <algorithm>

namespace Zelmora::Game {

namespace {
constexpr float kSide = 20.0f;
constexpr float kGap = 20.0f;
// The buy button's middle under the preview's bottom edge, as designed (it tucks under the frame).
constexpr float kBuyUnderPanel = 70.0f;
constexpr float kTabStep = 380.0f;
// Tabs in a column stand this far apart, room for the focus marker under each.
constexpr float kColumnStep = 126.0f;
// At the designed height the centred screen fills it from the header to the list.
constexpr float kCentredHeight = 1080.0f;
}  // namespace

CustomizeLayout::Arrangement CustomizeLayout::Arrange(glm::vec2 canvas, float bar) {
    const glm::vec2 panelSize = CustomizeScene::kPanelSize;
    Arrangement a;
    a.header = ShopLayout::ArrangeHeader(canvas, bar, CustomizeScene::kTabRow, CustomizeScene::kTabsRightOfMiddle);
    const float centred = a.header.tabsUnderTitle ? CustomizeScene::kMinimumCanvas.y : kCentredHeight;
    // The half unit keeps rounding from tipping a canvas that is just high enough: with the tabs
    // beside the title, 1080 < 1079.5 is false and the screen stays centred.
    a.side = canvas.y < centred - 0.5f;
    if (!a.side) {
        for (int i = 0; i < 2; ++i) a.tabs[static_cast<size_t>(i)] = {(static_cast<float>(i) - 0.5f) * kTabStep, 0.0f};
        const float scale = std::min(1.0f, (canvas.x - 2.0f * kSide) / panelSize.x);
        const float designedY = canvas.y * 0.5f + 75.0f;
        // The highest centre at which the scaled preview's top edge still clears the header.
        const float underTabs = canvas.y - a.header.listTop - panelSize.y * 0.5f * scale;
        a.panel = {{canvas.x * 0.5f, a.header.tabsUnderTitle ? std::min(designedY, underTabs) : designedY}, panelSize, scale};
        a.buy = {{canvas.x * 0.5f, canvas.y * 0.5f + CustomizeScene::kBuyButtonY}, CustomizeScene::kBuyButton};
        a.items = {{canvas.x * 0.5f, CustomizeScene::kListBottom + CustomizeScene::kListHeight * 0.5f},
                   {canvas.x - 2.0f * kSide, CustomizeScene::kListHeight}};
        return a;
    }
    // This replaces the header, so it must come before listLeft and listTop are read below.
    a.header = ShopLayout::InColumn(canvas, a.header, {CustomizeScene::kTabRow.x * 0.5f - 20.0f, 100.0f + kColumnStep});
    // y grows upwards: the first tab stands at +63 and the second at -63.
    for (int i = 0; i < 2; ++i) a.tabs[static_cast<size_t>(i)] = {0.0f, (0.5f - static_cast<float>(i)) * kColumnStep};
    const float left = a.header.listLeft, right = canvas.x - kSide;
    const float top = canvas.y - a.header.listTop;
    a.items = {{(left + right) * 0.5f, CustomizeScene::kListBottom + CustomizeScene::kListHeight * 0.5f},
               {right - left, CustomizeScene::kListHeight}};
    // The preview as large as the area's width and the height over the buy button allow.
    const float buyBelow = kBuyUnderPanel + CustomizeScene::kBuyButton.y * 0.5f;
    // What is left for the preview once the list, a gap and the part of the buy button hanging
    // below the preview are taken off.
    const float room = top - (a.items.Max().y + kGap + buyBelow);
    const float scale = std::min({1.0f, (right - left) / panelSize.x, room / panelSize.y});
    a.panel = {{(left + right) * 0.5f, top - panelSize.y * 0.5f * scale}, panelSize, scale};
    a.buy = {{a.panel.centre.x, a.panel.Min().y - kBuyUnderPanel}, CustomizeScene::kBuyButton};
    return a;
}

void CustomizeLayout::Apply(glm::vec2 canvas, float bar) {
    const Arrangement a = Arrange(canvas, bar);
    if (tabs) a.header.tabs.PlaceOn(*tabs);
    for (size_t i = 0; i < tabButtons.size(); ++i)
        if (tabButtons[i]) tabButtons[i]->SetAnchoredPosition(a.tabs[i]);
    const glm::vec2 middle = canvas * 0.5f;
    if (panel) {
        panel->SetAnchoredPosition(a.panel.centre - middle);
        panel->transform().SetLocalScale({a.panel.scale, a.panel.scale, 1.0f});
    }
    if (buy) buy->SetAnchoredPosition(a.buy.centre - middle);
    if (items) {
        // The list is stretched across the canvas, so its size delta is its width less the
        // canvas's: centred, that is -40, or 20 units free on each side.
        items->SetSizeDelta({a.items.size.x - canvas.x, a.items.size.y});
        items->SetAnchoredPosition({a.items.centre.x - middle.x, a.items.Min().y});
    }
}

}  // namespace Zelmora::Game
