#include "game/Scripts/Managers/CustomizeLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/Scripts/Managers/CustomizeScene.h"

#include <algorithm>

namespace Zelmora::Game {

ShopLayout::Header CustomizeLayout::ArrangeHeader(glm::vec2 canvas, float bar) {
    return ShopLayout::ArrangeHeader(canvas, bar, CustomizeScene::kTabRow, CustomizeScene::kTabsRightOfMiddle);
}

Engine::LayoutBox CustomizeLayout::ArrangePanel(glm::vec2 canvas, const ShopLayout::Header& header) {
    constexpr float kSide = 20.0f;
    const glm::vec2 size = CustomizeScene::kPanelSize;
    const float scale = std::min(1.0f, (canvas.x - 2.0f * kSide) / size.x);
    const float designedY = canvas.y * 0.5f + 75.0f;
    const float underTabs = canvas.y - header.listTop - size.y * 0.5f * scale;
    return {{canvas.x * 0.5f, header.tabsUnderTitle ? std::min(designedY, underTabs) : designedY}, size, scale};
}

void CustomizeLayout::Apply(glm::vec2 canvas, float bar) {
    const ShopLayout::Header header = ArrangeHeader(canvas, bar);
    if (tabs) header.tabs.PlaceOn(*tabs);
    if (!panel) return;
    const Engine::LayoutBox box = ArrangePanel(canvas, header);
    panel->SetAnchoredPosition(box.centre - canvas * 0.5f);
    panel->transform().SetLocalScale({box.scale, box.scale, 1.0f});
}

}  // namespace Zelmora::Game
