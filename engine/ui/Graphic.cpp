#include "engine/ui/Graphic.h"

#include "engine/render/SpriteBatch.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Zelmora::Engine {

glm::vec2 Graphic::DrawContext::ToScreen(glm::vec2 local) const {
    const glm::vec3 p = toScreen * glm::vec3(local, 1.0f);
    return {p.x, p.y};
}

void Graphic::DrawContext::Quad(const Sprite& sprite, const Rect& local, glm::vec2 uvMin, glm::vec2 uvMax,
                                Color tint) const {
    // Top-left, top-right, bottom-right, bottom-left as seen, local y being up.
    batch.DrawScreenQuad(sprite,
                         {ToScreen({local.min.x, local.max.y}), ToScreen(local.max), ToScreen({local.max.x, local.min.y}),
                          ToScreen(local.min)},
                         uvMin, uvMax, tint, order);
}

RectTransform* Graphic::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

Color Graphic::DrawColor(float groupAlpha) const {
    Color c = color * stateTint;
    c.a *= groupAlpha;
    return c;
}

}  // namespace Zelmora::Engine
