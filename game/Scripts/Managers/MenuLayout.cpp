#include "game/Scripts/Managers/MenuLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/Scripts/PlayButtonAnimator.h"
#include "game/Scripts/Animations/LogoAnimation.h"

#include <algorithm>

namespace Zelmora::Game {

namespace {

using Box = MenuLayout::Box;

// The designed sizes and places (canvas units at 16:9, from the screen's centre or its corners).
constexpr float kGap = 16.0f;
constexpr float kEdge = 24.0f;
constexpr float kTopBar = 150.0f;
constexpr glm::vec2 kCard{530.0f, 150.0f};
constexpr glm::vec2 kCardCorner{36.0f, 176.0f};  // from the top-left corner
constexpr glm::vec2 kSideButton{220.0f, 150.0f};
constexpr float kSideStep = 164.0f;
constexpr float kSideTop = 356.0f;  // from the top
constexpr glm::vec2 kTile{210.0f, 180.0f};
constexpr float kTileStep = 200.0f;
constexpr float kTileFromRight = 180.0f;
constexpr float kTilesTop = 240.0f;  // over the screen's centre
constexpr float kAboveVersion = 86.0f;
// The title and the worm, drawn as one picture, and the play button under them.
// The title's letters (its holder, 1400 x 238 at 150 over the centre, is larger than they are).
constexpr glm::vec2 kTitle{840.0f, 150.0f};
constexpr float kTitleY = 138.0f;
constexpr float kTitleHolderY = 150.0f;
constexpr glm::vec2 kTitleHolder{1400.0f, 238.0f};
constexpr glm::vec2 kWorm{1000.0f, 200.0f};
constexpr float kWormY = -55.0f;
constexpr glm::vec2 kPlay{600.0f, 190.0f};
constexpr float kPlayY = -305.0f;
constexpr float kHeadTop = kTitleY + kTitle.y * 0.5f;  // 213
constexpr float kHeadBottom = kWormY - kWorm.y * 0.5f;  // -155
constexpr float kPlayGap = (kHeadBottom) - (kPlayY + kPlay.y * 0.5f);  // 55

struct Middle {
    float head = 0.0f, play = 0.0f;
    float Height() const { return (kHeadTop - kHeadBottom + kPlayGap) * head + kPlay.y * play; }
};

Middle FitMiddle(glm::vec2 room) {
    Middle m;
    if (room.x <= 0.0f || room.y <= 0.0f) return m;
    m.play = std::min({1.0f, room.x / kPlay.x, room.y * 0.45f / kPlay.y});
    m.head = std::max(0.0f, std::min({1.0f, room.x / kWorm.x, (room.y - kPlay.y * m.play) / (kHeadTop - kHeadBottom + kPlayGap)}));
    return m;
}

}  // namespace

MenuLayout::Placement MenuLayout::Arrange(glm::vec2 canvas) {
    const float w = canvas.x, h = canvas.y;
    Placement p;
    p.card = {{kCardCorner.x + kCard.x * 0.5f, h - kCardCorner.y - kCard.y * 0.5f}, kCard};

    // The side tiles: one column where the height allows, else two, else smaller.
    const float sideRoom = h - kSideTop - kEdge;
    p.sideColumns = sideRoom >= kSideButtonCount * kSideStep ? 1 : 2;
    const int rows = kSideButtonCount / p.sideColumns;
    const float sideScale = std::min(1.0f, sideRoom / (static_cast<float>(rows) * kSideStep));
    for (int i = 0; i < kSideButtonCount; ++i) {
        const int column = i / rows, row = i % rows;
        const float x = kCardCorner.x + (kSideButton.x * 0.5f + static_cast<float>(column) * (kSideButton.x + kGap)) * sideScale;
        const float top = h - kSideTop - static_cast<float>(row) * kSideStep * sideScale;
        p.sideButtons[static_cast<size_t>(i)] = {{x, top - kSideButton.y * 0.5f * sideScale}, kSideButton, sideScale};
    }
    const float sideRight = p.sideButtons.back().Max().x;
    const float sideBottom = p.sideButtons[static_cast<size_t>(rows - 1)].Min().y;

    // The collection's tiles down the right edge, centred as designed where they fit under the bar.
    const float tilesRoom = h - kTopBar - kGap - kAboveVersion;
    const float tileScale = std::min(1.0f, tilesRoom / (kTileStep * (kTileCount - 1) + kTile.y));
    const float designedTop = h * 0.5f + kTilesTop;
    const float tilesTop = std::min(designedTop, h - kTopBar - kGap);
    for (int i = 0; i < kTileCount; ++i) {
        const float y = tilesTop - (kTile.y * 0.5f + static_cast<float>(i) * kTileStep) * tileScale;
        p.tiles[static_cast<size_t>(i)] = {{w - kTileFromRight, y}, kTile, tileScale};
    }
    const float tilesLeft = p.tiles[0].Min().x;
    const float tilesBottom = p.tiles.back().Min().y;

    // The middle: as designed where it fits between the columns, else the larger of between the
    // columns and under them.
    const float top = h - kTopBar - kGap;
    const glm::vec2 betweenFrom{sideRight + kGap, kEdge}, betweenTo{tilesLeft - kGap, std::min(top, p.card.Min().y - kGap)};
    const glm::vec2 underFrom{kEdge, kAboveVersion}, underTo{w - kEdge, std::min(sideBottom, tilesBottom) - kGap};
    const float centreY = h * 0.5f;
    const auto place = [&](glm::vec2 at, float headTop, Middle m) {
        p.title = {{at.x, headTop - (kHeadTop - kTitleY) * m.head}, kTitle, m.head};
        p.worm = {{at.x, headTop - (kHeadTop - kWormY) * m.head}, kWorm, m.head};
        p.play = {{at.x, headTop - (kHeadTop - kHeadBottom + kPlayGap) * m.head - kPlay.y * 0.5f * m.play}, kPlay, m.play};
    };
    // As designed where that covers nothing.
    place({w * 0.5f, 0.0f}, centreY + kHeadTop, {1.0f, 1.0f});
    const auto apart = [](const Box& a, const Box& b) { return !a.Overlaps(b, 0.0f); };
    const Box bar{{w * 0.5f, h - kTopBar * 0.5f}, {w, kTopBar}};
    bool designedFits = p.worm.Min().x >= kEdge && p.worm.Max().x <= w - kEdge && p.play.Min().y >= kEdge;
    for (const Box* part : {&p.title, &p.worm, &p.play}) {
        designedFits = designedFits && apart(*part, bar) && apart(*part, p.card);
        for (const Box& other : p.sideButtons) designedFits = designedFits && apart(*part, other);
        for (const Box& other : p.tiles) designedFits = designedFits && apart(*part, other);
    }
    if (designedFits) return p;
    const Middle between = FitMiddle(betweenTo - betweenFrom);
    const Middle under = FitMiddle(underTo - underFrom);
    const bool useUnder = under.head + under.play > between.head + between.play;
    const glm::vec2 from = useUnder ? underFrom : betweenFrom, to = useUnder ? underTo : betweenTo;
    const Middle m = useUnder ? under : between;
    place({(from.x + to.x) * 0.5f, 0.0f}, (from.y + to.y) * 0.5f + m.Height() * 0.5f, m);
    return p;
}

void MenuLayout::LateUpdate() {
    const Engine::Canvas* canvas = gameObject().GetComponent<Engine::Canvas>();
    if (!canvas) return;
    const glm::vec2 size = canvas->size();
    if (size == applied) return;
    Apply(size);
}

void MenuLayout::Apply(glm::vec2 canvas) {
    const Placement p = Arrange(canvas);
    const auto put = [](Engine::RectTransform* rect, const Box& box) {
        if (rect) box.PlaceOn(*rect);
    };
    if (sideColumn) {
        // The column covers the whole canvas, so its tiles are placed in canvas units.
        sideColumn->Stretch();
        for (int i = 0; i < kSideButtonCount; ++i) put(sideButtons[static_cast<size_t>(i)], p.sideButtons[static_cast<size_t>(i)]);
    }
    for (int i = 0; i < kTileCount; ++i) put(tiles[static_cast<size_t>(i)], p.tiles[static_cast<size_t>(i)]);
    put(title, {p.title.centre + glm::vec2(0.0f, kTitleHolderY - kTitleY) * p.title.scale, kTitleHolder, p.title.scale});
    // The title bobs about where it was when its animation started: start it again from here.
    if (auto* bob = title ? title->gameObject().GetComponent<LogoAnimation>() : nullptr; bob && bob->enabled()) {
        bob->SetEnabled(false);
        bob->SetEnabled(true);
    }
    put(worm, p.worm);
    put(play, p.play);
    if (playAnimator) playAnimator->SetRestScale(p.play.scale);
    applied = canvas;
}

}  // namespace Zelmora::Game
