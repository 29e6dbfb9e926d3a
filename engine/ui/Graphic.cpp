#include "engine/ui/Graphic.h"

#include "engine/render/SpriteBatch.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <array>
#include <cmath>

namespace Zelmora::Engine {

glm::vec2 Graphic::DrawContext::ToScreen(glm::vec2 local) const {
    const glm::vec3 p = toScreen * glm::vec3(local, 1.0f);
    return {p.x, p.y};
}

void Graphic::DrawContext::Quad(const Sprite& sprite, const Rect& local, glm::vec2 uvMin, glm::vec2 uvMax,
                                Color tint) const {
    // Top-left, top-right, bottom-right, bottom-left as seen, local y being up.
    std::array<glm::vec2, 4> corners{ToScreen({local.min.x, local.max.y}), ToScreen(local.max),
                                     ToScreen({local.max.x, local.min.y}), ToScreen(local.min)};
    // Unturned quads land on whole pixels: the pieces of a sliced panel (or a scaled button) then
    // share their edges exactly, and rounding renderers leave no seam between them.
    const bool axisAligned = std::abs(corners[0].y - corners[1].y) < 1e-3f && std::abs(corners[0].x - corners[3].x) < 1e-3f;
    if (axisAligned)
        for (auto& c : corners) c = glm::round(c);
    batch.DrawScreenQuad(sprite, corners, uvMin, uvMax, tint, order);
}

RectTransform* Graphic::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

Color Graphic::DrawColor(float groupAlpha) const {
    Color c = color * stateTint;
    c.a *= groupAlpha;
    return c;
}

}  // namespace Zelmora::Engine
