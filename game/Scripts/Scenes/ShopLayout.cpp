#include "game/Scripts/Scenes/ShopLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/Scripts/Scenes/ShopLook.h"
#include "game/Scripts/Scenes/ShopScene.h"

#include <algorithm>
#include <cmath>

namespace Zelmora::Game {

namespace {

constexpr float kEdge = 24.0f;
constexpr float kGap = 20.0f;
// The focus marker hangs this far under the tabs' row (at the row's scale).
constexpr float kMarkerDrop = 20.0f;
// Tabs in a column stand this far apart, room for the marker under each.
constexpr float kColumnGap = 26.0f;
constexpr int kTabs = 4;
constexpr float kTabHeight = 100.0f;
// Between a section's lines of cards, and under the last one (its shadow and the gap to the next
// section's header).
constexpr float kLineStep = ShopLook::kSlotSize.y + 30.0f;
// The section's header ribbon keeps this margin under the section's top.
constexpr float kOverHeader = 9.0f;
// Each card a little under the middle of its section's row.
constexpr float kCardY = -20.0f;

}  // namespace

ShopLayout::Header ShopLayout::ArrangeHeader(glm::vec2 canvas, float bar, glm::vec2 tabRow, float tabsRightOfMiddle) {
    const float w = canvas.x, h = canvas.y;
    const float below = std::max(0.0f, bar - ShopLook::kTopBarHeight);
    const float headerY = h - ShopLook::kHeaderFromTop - below;
    Header p;
    p.back = {{ShopLook::kBackX, headerY}, ShopLook::kBackSize};
    p.title = {{ShopLook::kTitleX, headerY}, ShopLook::kTitleSize};
    // Beside the title as designed, slid left towards it on a narrower screen while it still fits.
    const float besideFrom = p.title.Max().x + 12.0f;
    const float besideX = std::max(besideFrom + tabRow.x * 0.5f, w * 0.5f + tabsRightOfMiddle);
    if (besideX + tabRow.x * 0.5f <= w - kEdge) {
        p.tabs = {{besideX, headerY}, tabRow};
        p.listTop = ShopLook::kHeaderFromTop + below + tabRow.y * 0.5f + kGap;
        return p;
    }
    // Under the title, centred, as large as the width allows.
    p.tabsUnderTitle = true;
    const float scale = std::min(1.0f, (w - 2.0f * kEdge) / tabRow.x);
    const float top = p.back.Min().y - kGap;
    p.tabs = {{w * 0.5f, top - tabRow.y * 0.5f * scale}, tabRow, scale};
    p.listTop = h - (p.tabs.Min().y - kMarkerDrop * scale - kGap);
    return p;
}

ShopLayout::Header ShopLayout::ArrangeHeader(glm::vec2 canvas, float bar) {
    const auto listRoom = [&](const Header& p) { return canvas.y - p.listTop - kListInset; };
    const Header row = ArrangeHeader(canvas, bar, kTabRow, 200.0f);
    if (listRoom(row) >= kHeaderAndLine) return row;
    const Header p = InColumn(canvas, row, {kTabWidth, kTabs * kTabHeight + (kTabs - 1) * kColumnGap});
    // Where even that leaves the list too short, the row under the title has more room.
    return listRoom(p) > listRoom(row) ? p : row;
}

ShopLayout::Header ShopLayout::InColumn(glm::vec2 canvas, Header row, glm::vec2 column) {
    Header p = row;
    p.tabsUnderTitle = false;
    p.tabsInColumn = true;
    const float left = p.back.Min().x, right = p.title.Max().x;
    const float top = p.back.Min().y - kGap;
    p.tabs = {{(left + right) * 0.5f, top - column.y * 0.5f}, column};
    p.listLeft = right + kGap;
    p.listTop = canvas.y - p.back.Max().y;
    return p;
}

glm::vec2 ShopLayout::TabOffset(int i, bool column) {
    const float fromMiddle = static_cast<float>(i) - 0.5f * static_cast<float>(kTabs - 1);
    return column ? glm::vec2(0.0f, -fromMiddle * (kTabHeight + kColumnGap)) : glm::vec2(fromMiddle * (kTabWidth + kTabGap), 0.0f);
}

ShopLayout::Grid ShopLayout::ArrangeCards(int count, float rowWidth) {
    Grid g;
    const float step = ShopLook::SlotX(1, 2) - ShopLook::SlotX(0, 2);
    const int fit = std::max(1, static_cast<int>(std::floor((rowWidth + step - ShopLook::kSlotSize.x) / step)));
    const int perLine = std::clamp(fit, 1, std::max(1, count));
    g.lines = std::max(1, (count + perLine - 1) / perLine);
    // As many on each line as the lines need, the longer lines first.
    const int columns = (count + g.lines - 1) / g.lines;
    g.height = ShopLook::kSectionHeight + static_cast<float>(g.lines - 1) * kLineStep;
    for (int i = 0; i < count; ++i) {
        const int line = i / columns;
        const int onLine = std::min(columns, count - line * columns);
        g.cards.emplace_back(ShopLook::SlotX(i % columns, onLine), kCardY - static_cast<float>(line) * kLineStep);
    }
    return g;
}

float ShopLayout::SectionAlignment(float sectionHeight, float view) {
    return (sectionHeight - view) * 0.5f <= kOverHeader ? 0.5f : 0.0f;
}

void ShopLayout::PlaceCards(Engine::RectTransform& section, const Grid& grid) {
    const Engine::Transform* row = section.transform().Find("Row");
    if (!row) return;
    const size_t cards = std::min(grid.cards.size(), static_cast<size_t>(row->childCount()));
    for (size_t i = 0; i < cards; ++i)
        if (auto* card = row->GetChild(static_cast<int>(i))->gameObject().GetComponent<Engine::RectTransform>())
            card->SetAnchoredPosition(grid.cards[i]);
}

void ShopLayout::Apply(glm::vec2 canvas, float bar) {
    const Header header = ArrangeHeader(canvas, bar);
    if (shop) shop->ApplyLayout(header, canvas.x - header.listLeft - kListInset);
}

}  // namespace Zelmora::Game
