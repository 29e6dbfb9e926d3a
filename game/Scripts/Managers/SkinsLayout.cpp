#include "game/Scripts/Managers/SkinsLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/Scripts/Scenes/ShopLayout.h"

#include <algorithm>

namespace Zelmora::Game {

namespace {
constexpr float kSide = 20.0f;
constexpr float kGap = 20.0f;
// The centred stage and buy button from the screen's middle.
constexpr float kStageY = 150.0f;
constexpr float kBuyY = -118.0f;
// What the stage draws, from the worm's tail to its head and from under the worm to the top of
// the name, its middle this far over the stage's (the stage's own box has room around it).
constexpr glm::vec2 kStageDrawn{1000.0f, 360.0f};
constexpr float kStageDrawnY = 30.0f;
// The centred screen fills the designed height where its name can stand level with the title.
constexpr glm::vec2 kCentredLevel{1920.0f, 1080.0f};
}  // namespace

SkinsLayout::Arrangement SkinsLayout::Arrange(glm::vec2 canvas, float bar) {
    const ShopLayout::Header header = ShopLayout::ArrangeHeader(canvas, bar, glm::vec2(0.0f), 0.0f);
    Arrangement a;
    a.back = header.back;
    a.title = header.title;
    a.list = {{canvas.x * 0.5f, kListBottom + kListHeight * 0.5f}, {canvas.x - 2.0f * kSide, kListHeight}};
    const glm::vec2 middle = canvas * 0.5f;
    a.side = canvas.y < kMinimumCanvas.y - 0.5f && (canvas.y < kCentredLevel.y - 0.5f || canvas.x < kCentredLevel.x - 0.5f);
    if (!a.side) {
        a.stage = {middle + glm::vec2(0.0f, kStageY), kStageSize};
        a.buy = {middle + glm::vec2(0.0f, kBuyY), kBuyButton};
        return a;
    }
    // The stage beside the back button and the title, as large as the area's width allows and
    // over its buy button, the two in the middle of the height over the list; where that leaves
    // too little height, the stage fills it and the buy button stands under the title.
    const float left = a.title.Max().x + kGap, right = canvas.x - kSide;
    const float top = a.back.Max().y, bottom = a.list.Max().y + kGap;
    const float x = (left + right) * 0.5f;
    const float wide = std::min(1.0f, (right - left) / kStageDrawn.x);
    const float underStage = kGap + kBuyButton.y;
    // The stage's middle for its drawn part's top at y.
    const auto hangFrom = [&](float y, float scale) { return glm::vec2(x, y - (kStageDrawn.y * 0.5f + kStageDrawnY) * scale); };
    if (top - bottom >= kStageDrawn.y * wide + underStage) {
        const float from = (top + bottom + kStageDrawn.y * wide + underStage) * 0.5f;
        a.stage = {hangFrom(from, wide), kStageSize, wide};
        a.buy = {{x, from - kStageDrawn.y * wide - underStage + kBuyButton.y * 0.5f}, kBuyButton};
        return a;
    }
    const float scale = std::min(wide, (top - bottom) / kStageDrawn.y);
    a.stage = {hangFrom(top, scale), kStageSize, scale};
    a.buy = {{(a.back.Min().x + a.title.Max().x) * 0.5f, a.title.Min().y - kGap - kBuyButton.y * 0.5f}, kBuyButton};
    return a;
}

void SkinsLayout::Apply(glm::vec2 canvas, float bar) {
    const Arrangement a = Arrange(canvas, bar);
    const glm::vec2 middle = canvas * 0.5f;
    if (stage) {
        stage->SetAnchoredPosition(a.stage.centre - middle);
        stage->transform().SetLocalScale({a.stage.scale, a.stage.scale, 1.0f});
    }
    if (buy) buy->SetAnchoredPosition(a.buy.centre - middle);
}

}  // namespace Zelmora::Game
