#include "game/Scripts/GameLoop/MatchLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/PlayerOptions.h"
#include "legacy/Scripts/IngameVirtualJoystick.h"

#include <algorithm>
#include <initializer_list>

namespace Zelmora::Game {

namespace {

using Box = MatchLayout::Box;

// The designed sizes and margins (canvas units at 16:9).
constexpr float kGap = 16.0f;
constexpr float kEdge = 24.0f;
constexpr glm::vec2 kPause{110.0f, 110.0f};
constexpr glm::vec2 kTimer{200.0f, 60.0f};
constexpr glm::vec2 kBest{420.0f, 50.0f};
constexpr float kLeastBestWidth = 280.0f;
constexpr glm::vec2 kScore{320.0f, 80.0f};
constexpr glm::vec2 kGoal{230.0f, 92.0f};
constexpr glm::vec2 kLeaderboard{300.0f, 340.0f};
constexpr glm::vec2 kBackdrop{332.0f, 372.0f};
constexpr glm::vec2 kLeaderboardInset{30.0f, 30.0f};
constexpr glm::vec2 kBackdropInset{14.0f, 16.0f};
constexpr float kBoost = 220.0f;
constexpr float kBoostMargin = 60.0f;
constexpr float kMinimap = 292.0f;
constexpr float kMinimapMargin = 40.0f;
constexpr float kJoystickMargin = 40.0f;
constexpr glm::vec2 kBar{710.0f, 124.0f};
constexpr float kBarBottom = 38.0f;
constexpr glm::vec2 kBanner{620.0f, 120.0f};
// Below this share of its size the bar leaves the gap between the corners and rises over them.
constexpr float kLeastBarScaleInGap = 0.6f;
constexpr float kLeastScale = 0.45f;
// The elimination banner shows for a moment: on a crowded screen it may be drawn smaller still.
constexpr float kLeastBannerScale = 0.3f;

Box At(glm::vec2 min, glm::vec2 size, float scale = 1.0f) { return {min + size * scale * 0.5f, size, scale}; }

bool Free(const Box& box, glm::vec2 canvas, std::initializer_list<const Box*> others) {
    if (!box.Inside(canvas)) return false;
    return std::ranges::all_of(others, [&](const Box* other) { return other->scale <= 0.0f || !box.Overlaps(*other); });
}

}  // namespace

namespace {

// Where a fixed joystick leaves the minimap: beside it while the booster bar still fits between
// the corners, above it, or beside it made smaller so the bar keeps room.
enum class MinimapBy { Choice, Above, BesideSmaller };

bool AllApart(const MatchLayout::Placement& p, glm::vec2 canvas) {
    const Box* boxes[] = {&p.pause, &p.timer, &p.best, &p.score, &p.goal, &p.backdrop, &p.boost, &p.joystick, &p.minimap, &p.boosters, &p.banner};
    for (size_t i = 0; i < std::size(boxes); ++i) {
        if (boxes[i]->scale <= 0.0f) continue;
        if (boxes[i]->scale < (boxes[i] == &p.banner ? kLeastBannerScale : kLeastScale) || !boxes[i]->Inside(canvas)) return false;
        for (size_t j = 0; j < i; ++j)
            if (boxes[j]->scale > 0.0f && boxes[i]->Overlaps(*boxes[j])) return false;
    }
    return true;
}

MatchLayout::Placement ArrangeWith(const MatchLayout::Shape& shape, MinimapBy by);

}  // namespace

MatchLayout::Placement MatchLayout::Arrange(const Shape& shape) {
    const Placement p = ArrangeWith(shape, MinimapBy::Choice);
    if (!shape.fixedJoystick || AllApart(p, shape.canvas)) return p;
    // A fixed joystick crowds the bottom: the minimap moves, and as a last resort the joystick is
    // drawn smaller than the player set it.
    for (const float joystick : {1.0f, 0.85f, 0.7f}) {
        Shape smaller = shape;
        smaller.joystickSize *= joystick;
        for (const MinimapBy by : {MinimapBy::Choice, MinimapBy::Above, MinimapBy::BesideSmaller}) {
            const Placement other = ArrangeWith(smaller, by);
            if (AllApart(other, shape.canvas)) return other;
        }
    }
    return p;
}

namespace {

MatchLayout::Placement ArrangeWith(const MatchLayout::Shape& shape, MinimapBy by) {
    using Placement = MatchLayout::Placement;
    const float w = shape.canvas.x, h = shape.canvas.y;
    Placement p;

    // The top-left corner: pause, then the timer and the best score beside it.
    p.pause = At({kEdge, h - kEdge - kPause.y}, kPause);
    p.timer = At({160.0f, h - 30.0f - kTimer.y}, kTimer);
    const float leftBlockRight = p.timer.Max().x;

    // The ranking and its backdrop in the top-right corner, both scaled about that corner.
    const auto placeRanking = [&](float scale) {
        p.backdrop = At({w - kBackdropInset.x - kBackdrop.x * scale, h - kBackdropInset.y - kBackdrop.y * scale}, kBackdrop, scale);
        // The rows keep their place on the backdrop.
        const glm::vec2 corner = glm::vec2(w, h) - kBackdropInset - (kLeaderboardInset - kBackdropInset) * scale;
        p.leaderboard = At(corner - kLeaderboard * scale, kLeaderboard, scale);
    };
    placeRanking(1.0f);

    // The score is centred on top where the top row has room for it, else it goes under the timer.
    const Box centred = At({w * 0.5f - kScore.x * 0.5f, h - 20.0f - kScore.y}, kScore);
    // The best score (or a battle royale's players left, a longer text that shrinks to its box)
    // under the timer as far as the score, or on a narrow screen under the pause button.
    const float bestBeside = centred.Min().x - kGap - 160.0f;
    p.scoreOnTheLeft = bestBeside < kLeastBestWidth || centred.Max().x > p.backdrop.Min().x - kGap;
    if (p.scoreOnTheLeft) {
        p.best = At({kEdge, p.pause.Min().y - 8.0f - kBest.y}, {std::min(kBest.x, p.backdrop.Min().x - kGap - kEdge), kBest.y});
        p.score = At({kEdge, p.best.Min().y - kGap - kScore.y}, kScore);
    } else {
        p.best = At({160.0f, h - 90.0f - kBest.y}, {std::min(kBest.x, bestBeside), kBest.y});
        p.score = centred;
    }
    const float goalTop = p.scoreOnTheLeft ? p.score.Min().y - kGap : p.best.Min().y;
    p.goal = At({40.0f, goalTop - kGoal.y}, kGoal);
    const float leftTop = h - p.goal.Min().y;  // how far down the left corner's column reaches

    // The bottom corners: the boost button on its side, the steering corner on the other, with a
    // fixed joystick in the corner and the minimap beside it or above it.
    const bool boostLeft = shape.boostOnLeft;
    const float boostExtent = kBoostMargin + kBoost;
    p.boost = At({boostLeft ? kBoostMargin : w - boostExtent, kBoostMargin}, {kBoost, kBoost});
    const bool fixed = shape.fixedJoystick;
    // A fixed joystick as large as the player set it, as far as its side's column leaves room
    const float columnAbove = boostLeft ? kBackdropInset.y + kBackdrop.y * kLeastScale : leftTop;
    // (and never more than a third of the screen's height or a quarter of its width, which leaves
    // the corners room for the minimap and the booster bar).
    const float js = fixed ? std::max(0.0f, std::min({shape.joystickSize, h - columnAbove - kGap - kJoystickMargin, h * 0.34f, w * 0.28f}))
                           : 0.0f;
    const float joystickExtent = fixed ? kJoystickMargin + js : 0.0f;
    // Beside it while the booster bar still fits between the corners, else above it.
    const float gapBeside = w - (joystickExtent + kGap + kMinimap) - boostExtent - 2.0f * kGap;
    const bool besideJoystick =
        !fixed || by == MinimapBy::BesideSmaller || (by == MinimapBy::Choice && gapBeside >= kLeastBarScaleInGap * kBar.x);
    const glm::vec2 minimapFrom = !fixed ? glm::vec2(kMinimapMargin)
                                  : besideJoystick ? glm::vec2(joystickExtent + kGap, kMinimapMargin)
                                                   : glm::vec2(kMinimapMargin, joystickExtent + kGap);
    const float steerHeight = std::max(joystickExtent, minimapFrom.y + kMinimap);
    // The ranking's side holds what is in its bottom corner under it, shrinking if it must.
    const float rightBottom = boostLeft ? steerHeight : boostExtent;
    const float leftBottom = boostLeft ? boostExtent : steerHeight;
    const float rankingRoom = h - rightBottom - kGap - kBackdropInset.y;
    float rankingScale = std::min(1.0f, rankingRoom / kBackdrop.y);
    // and it keeps clear of the timer's column on a narrow screen.
    rankingScale = std::min(rankingScale, (w - leftBlockRight - kGap - kBackdropInset.x) / kBackdrop.x);
    if (rankingScale < 1.0f) placeRanking(std::max(kLeastScale, rankingScale));
    // The minimap shrinks where its side's column or the boost button leaves it too little room.
    const float steerTop = boostLeft ? h - p.backdrop.Min().y : leftTop;
    const float barRoom = by == MinimapBy::BesideSmaller ? w - boostExtent - 3.0f * kGap - kLeastBarScaleInGap * kBar.x : w;
    const float minimapScale = std::clamp(std::min({(h - steerTop - kGap - minimapFrom.y) / kMinimap,
                                                    (w - boostExtent - kGap - minimapFrom.x) / kMinimap,
                                                    (barRoom - minimapFrom.x) / kMinimap}),
                                          kLeastScale, 1.0f);
    const float minimapSize = kMinimap * minimapScale;
    p.minimap = At({boostLeft ? w - minimapFrom.x - minimapSize : minimapFrom.x, minimapFrom.y}, glm::vec2(kMinimap), minimapScale);
    p.joystick = fixed ? At({boostLeft ? w - joystickExtent : kJoystickMargin, kJoystickMargin}, glm::vec2(js))
                       : Box{{0.0f, 0.0f}, {0.0f, 0.0f}, 0.0f};
    const float steerWidth = std::max(joystickExtent, minimapFrom.x + minimapSize);
    const float cornerLeft = boostLeft ? boostExtent : steerWidth;
    const float cornerRight = boostLeft ? steerWidth : boostExtent;

    // The booster bar: centred on the screen as designed where it clears both corners, else in
    // the gap between them (a little smaller), else in a row over the corners.
    const auto barFree = [&](const Box& bar) {
        return Free(bar, shape.canvas, {&p.pause, &p.timer, &p.best, &p.score, &p.goal, &p.backdrop, &p.boost, &p.minimap, &p.joystick});
    };
    const float gapLeft = cornerLeft + kGap, gapRight = w - cornerRight - kGap;
    const float gap = gapRight - gapLeft;
    const Box designedBar = At({w * 0.5f - kBar.x * 0.5f, kBarBottom}, kBar);
    const float gapScale = std::min(1.0f, gap / kBar.x);
    const Box gapBar = At({(gapLeft + gapRight) * 0.5f - kBar.x * gapScale * 0.5f, kBarBottom}, kBar, gapScale);
    // Over the corners, clear of the top columns it reaches.
    const float stackBottom = std::max(leftBottom, rightBottom) + kGap;
    float from = kEdge, to = w - kEdge;
    float stackScale = std::min(1.0f, (to - from) / kBar.x);
    for (int pass = 0; pass < 2; ++pass) {
        const float top = stackBottom + kBar.y * stackScale;
        from = top > h - leftTop - kGap ? leftBlockRight + kGap : kEdge;
        to = top > p.backdrop.Min().y - kGap ? p.backdrop.Min().x - kGap : w - kEdge;
        stackScale = std::clamp((to - from) / kBar.x, 0.0f, 1.0f);
    }
    const Box stackedBar = At({(from + to) * 0.5f - kBar.x * stackScale * 0.5f, stackBottom}, kBar, stackScale);
    const bool gapFits = gapScale >= kLeastBarScaleInGap && barFree(gapBar);
    const bool stackFits = stackScale >= kLeastScale && barFree(stackedBar);
    if (barFree(designedBar))
        p.boosters = designedBar;
    else if (stackFits && (!gapFits || (h > w && stackScale > gapScale)))  // a tall screen has the height for it
        p.boosters = stackedBar;
    else
        p.boosters = gapBar;

    // The elimination banner: under the score as designed, else under the top corners, else over
    // the arena's middle, as large as the room there allows.
    const auto bannerFree = [&](const Box& banner) {
        return Free(banner, shape.canvas,
                    {&p.pause, &p.timer, &p.best, &p.score, &p.goal, &p.backdrop, &p.boost, &p.minimap, &p.joystick, &p.boosters});
    };
    const float bannerScale = std::min(1.0f, (w - 2.0f * kEdge) / kBanner.x);
    const float betweenFrom = std::max(leftBlockRight, p.goal.Max().x) + kGap, betweenTo = p.backdrop.Min().x - kGap;
    const float betweenScale = std::min(1.0f, (betweenTo - betweenFrom) / kBanner.x);
    // Between what the bottom corners and the bar hold up and what hangs from the top corners.
    const float bandFrom = std::max({p.boosters.Max().y, p.minimap.Max().y, p.boost.Max().y, p.joystick.Max().y}) + kGap;
    const float bandTo = std::min({p.goal.Min().y, p.backdrop.Min().y, p.score.Min().y}) - kGap;
    const float bandScale = std::min(bannerScale, (bandTo - bandFrom) / kBanner.y);
    // Clear of the bottom corners' columns as well, where those reach up to it.
    float clearFrom = betweenFrom, clearTo = betweenTo;
    for (const Box* corner : {&p.minimap, &p.joystick, &p.boost}) {
        if (corner->scale <= 0.0f) continue;
        if (corner->centre.x < w * 0.5f)
            clearFrom = std::max(clearFrom, corner->Max().x + kGap);
        else
            clearTo = std::min(clearTo, corner->Min().x - kGap);
    }
    const float clearScale = std::min(1.0f, (clearTo - clearFrom) / kBanner.x);
    const Box candidates[] = {
        {{w * 0.5f, h - 250.0f}, kBanner, 1.0f},
        {{(betweenFrom + betweenTo) * 0.5f, h - 250.0f}, kBanner, std::max(0.0f, betweenScale)},
        {{w * 0.5f, (bandFrom + bandTo) * 0.5f}, kBanner, std::max(0.0f, bandScale)},
        {{(betweenFrom + betweenTo) * 0.5f, std::min(p.score.Min().y, h - 100.0f) - kGap - kBanner.y * 0.5f * betweenScale},
         kBanner,
         std::max(0.0f, betweenScale)},
        {{(clearFrom + clearTo) * 0.5f, h - 250.0f}, kBanner, std::max(0.0f, clearScale)},
    };
    p.banner = candidates[2];
    for (const Box& candidate : candidates)
        if (candidate.scale >= kLeastBannerScale && bannerFree(candidate)) {
            p.banner = candidate;
            break;
        }
    return p;
}

}  // namespace

MatchLayout::Shape MatchLayout::CurrentShape() const {
    Shape shape;
    if (const Engine::Canvas* canvas = gameObject().GetComponent<Engine::Canvas>()) shape.canvas = canvas->size();
    shape.boostOnLeft = PlayerOptions::BoostOnLeft();
    if (joystick && joystick->fixedPosition && joystick->background) {
        shape.fixedJoystick = true;
        // As the player set it: the layout may have drawn it smaller since.
        shape.joystickSize = joystickSize > 0.0f ? joystickSize : joystick->background->sizeDelta().x;
    }
    return shape;
}

void MatchLayout::LateUpdate() {
    const Shape shape = CurrentShape();
    if (placed && shape == applied) return;
    Apply(shape);
}

void MatchLayout::Apply(const Shape& shape) {
    const Placement p = Arrange(shape);
    const auto put = [](Engine::RectTransform* rect, const Box& box) {
        if (rect && box.scale > 0.0f) box.PlaceOn(*rect);
    };
    put(pause, p.pause);
    put(timer, p.timer);
    put(best, p.best);
    put(score, p.score);
    if (score)
        if (auto* text = score->gameObject().GetComponent<Engine::UIText>())
            text->horizontalAlignment = p.scoreOnTheLeft ? Engine::UIText::HorizontalAlign::Left : Engine::UIText::HorizontalAlign::Center;
    put(goal, p.goal);
    put(backdrop, p.backdrop);
    put(leaderboard, p.leaderboard);
    put(boost, p.boost);
    put(minimap, p.minimap);
    put(boosters, p.boosters);
    put(banner, p.banner);
    if (joystick && joystick->fixedPosition && joystick->background) {
        if (joystickSize <= 0.0f) joystickSize = joystick->background->sizeDelta().x;
        joystick->background->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        joystick->background->SetAnchoredPosition(p.joystick.centre);
        joystick->background->SetSizeDelta(p.joystick.size);
    }
    applied = shape;
    placed = true;
}

}  // namespace Zelmora::Game
