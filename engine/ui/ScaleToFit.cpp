/*
 * Works out at each late update how far the contents must shrink to fit the parent, then enlarges
 * this element by the inverse so that it still covers the parent.
 */
#include "engine/ui/ScaleToFit.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Zelmora::Engine {

float ScaleToFit::FitScale(glm::vec2 parentSize, glm::vec2 contentSize, glm::vec2 contentOffset, glm::vec2 margin) {
    // An off-centre content needs its offset on both sides: 600 wide, offset 50 and margin 20 need
    // 740, so a parent of 370 gives 0.5.
    const glm::vec2 need = contentSize + 2.0f * (glm::abs(contentOffset) + margin);
    if (need.x <= 0.0f || need.y <= 0.0f || parentSize.x <= 0.0f || parentSize.y <= 0.0f) return 1.0f;
    return std::min({1.0f, parentSize.x / need.x, parentSize.y / need.y});
}

void ScaleToFit::LateUpdate() { Fit(); }

void ScaleToFit::Fit() {
    auto* rect = gameObject().GetComponent<RectTransform>();
    const RectTransform* parent = rect ? rect->parentRect() : nullptr;
    if (!rect || !parent || (!content && (area.x <= 0.0f || area.y <= 0.0f))) return;
    const glm::vec2 parentSize = parent->size();
    const float scale = content ? FitScale(parentSize, content->sizeDelta(), content->anchoredPosition(), margin)
                                : FitScale(parentSize, area, glm::vec2(0.0f), margin);
    // Larger by the scale's inverse and drawn at the scale: the same area of the screen as the parent.
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    // For a parent of 400 and a scale of 0.5 the delta is 400: 800 wide, drawn as 400.
    rect->SetSizeDelta(parentSize * (1.0f / scale - 1.0f));
    if (std::abs(rect->transform().GetLocalScale().x - scale) > 1e-6f) rect->transform().SetLocalScale({scale, scale, 1.0f});
}

}  // namespace Zelmora::Engine
