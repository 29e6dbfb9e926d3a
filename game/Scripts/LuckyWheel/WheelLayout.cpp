/*
 * Polls the parent rect's size each frame and, when it differs from the size last applied, picks
 * the side by side or the stacked arrangement and moves the parts to match.
 */
#include "game/Scripts/LuckyWheel/WheelLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScaleToFit.h"

namespace Zelmora::Game {

WheelLayout::Placement WheelLayout::Arrange(glm::vec2 canvas) {
    const float wide = Engine::ScaleToFit::FitScale(canvas, kWideArea, glm::vec2(0.0f), glm::vec2(0.0f));
    const float stacked = Engine::ScaleToFit::FitScale(canvas, kStackedArea, glm::vec2(0.0f), glm::vec2(0.0f));
    Placement p;
    p.stacked = canvas.y > canvas.x && stacked >= wide;
    p.area = p.stacked ? kStackedArea : kWideArea;
    // Stacked, the shift is (0, 470) - (-300, -40) = (300, 510), one offset for all the wheel's
    // parts.
    p.wheelShift = p.stacked ? kStackedWheelAt - kWheelAt : glm::vec2(0.0f);
    p.side = p.stacked ? kStackedSideAt : kSideAt;
    return p;
}

void WheelLayout::LateUpdate() {
    const auto* rect = gameObject().GetComponent<Engine::RectTransform>();
    const Engine::RectTransform* parent = rect ? rect->parentRect() : nullptr;
    if (!parent || parent->size() == applied) return;
    Apply(parent->size());
}

void WheelLayout::Apply(glm::vec2 canvas) {
    const Placement p = Arrange(canvas);
    if (fit) {
        fit->area = p.area;
        fit->Fit();
    }
    if (side) side->SetAnchoredPosition(p.side);
    // The shift is added to the designed place, not the current one, so repeated calls never
    // accumulate it.
    for (const auto& [part, designed] : wheelParts)
        if (part) part->SetAnchoredPosition(designed + p.wheelShift);
    applied = canvas;
}

}  // namespace Zelmora::Game
