#include "engine/ui/UIImage.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatch.h"
#include "engine/ui/UIResources.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Zelmora::Engine {

void UIImage::SetSprite(std::string_view spriteName) {
    name = std::string(spriteName);
    direct = nullptr;
    cachedGeneration = -1;
}

void UIImage::SetSprite(const Sprite* sprite) {
    direct = sprite;
    name.clear();
    cachedGeneration = -1;
}

void UIImage::SetSliced(std::string_view spriteName, glm::vec4 spriteBorder, float scale) {
    SetSprite(spriteName);
    type = Type::Sliced;
    border = spriteBorder;
    borderScale = scale;
}

const Sprite* UIImage::sprite() const {
    if (direct) return direct;
    if (name.empty()) return nullptr;
    // Looked up once per library, so a missing name is reported once rather than every frame.
    if (cachedGeneration != UIResources::generation()) {
        cached = UIResources::FindSprite(name);
        cachedGeneration = UIResources::generation();
    }
    return cached;
}

void UIImage::Draw(const DrawContext& context) {
    const Sprite* s = sprite();
    if (!s) s = UIResources::White();
    if (!s) return;
    const Color tint = DrawColor(context.alpha);
    if (tint.a <= 0.0f) return;
    switch (type) {
    case Type::Simple: DrawSimple(context, *s, tint); break;
    case Type::Sliced: DrawSliced(context, *s, tint); break;
    case Type::Filled: DrawFilled(context, *s, tint); break;
    }
}

void UIImage::DrawSimple(const DrawContext& context, const Sprite& s, Color tint) const {
    Rect r = context.rect;
    if (preserveAspect && s.pixelSize.x > 0 && s.pixelSize.y > 0) {
        const float spriteAspect = static_cast<float>(s.pixelSize.x) / static_cast<float>(s.pixelSize.y);
        const glm::vec2 size = r.Size();
        glm::vec2 fitted = size;
        if (size.x / std::max(size.y, 1e-6f) > spriteAspect) fitted.x = size.y * spriteAspect;
        else fitted.y = size.x / spriteAspect;
        r = Rect::FromCenter(r.Center(), fitted);
    }
    context.Quad(s, r, glm::vec2(0.0f), glm::vec2(1.0f), tint);
}

void UIImage::DrawSliced(const DrawContext& context, const Sprite& s, Color tint) const {
    const Rect& r = context.rect;
    const glm::vec2 size = r.Size();
    const glm::vec2 pixels = glm::max(glm::vec2(s.pixelSize), glm::vec2(1.0f));
    float left = border.x * borderScale, bottom = border.y * borderScale;
    float right = border.z * borderScale, top = border.w * borderScale;
    // A rectangle smaller than its two borders shrinks the borders rather than folding over.
    if (left + right > size.x && left + right > 0.0f) {
        const float k = size.x / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > size.y && bottom + top > 0.0f) {
        const float k = size.y / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {r.min.x, r.min.x + left, r.max.x - right, r.max.x};
    const float us[4] = {0.0f, border.x / pixels.x, 1.0f - border.z / pixels.x, 1.0f};
    const float ys[4] = {r.min.y, r.min.y + bottom, r.max.y - top, r.max.y};
    const float vs[4] = {1.0f, 1.0f - border.y / pixels.y, border.w / pixels.y, 0.0f};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (xs[col + 1] - xs[col] <= 0.0f || ys[row + 1] - ys[row] <= 0.0f) continue;
            context.Quad(s, {{xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}}, {us[col], vs[row + 1]},
                         {us[col + 1], vs[row]}, tint);
        }
}

void UIImage::DrawFilled(const DrawContext& context, const Sprite& s, Color tint) const {
    const float f = std::clamp(fillAmount, 0.0f, 1.0f);
    if (f <= 0.0f) return;
    if (fillMethod == FillMethod::Radial360) {
        DrawRadial(context, s, tint);
        return;
    }
    Rect r = context.rect;
    glm::vec2 uvMin(0.0f), uvMax(1.0f);
    const glm::vec2 size = r.Size();
    if (fillMethod == FillMethod::Horizontal) {
        if (fillOrigin == FillOrigin::Right) {
            r.min.x = r.max.x - size.x * f;
            uvMin.x = 1.0f - f;
        } else {
            r.max.x = r.min.x + size.x * f;
            uvMax.x = f;
        }
    } else {
        // Texture v runs from the top down.
        if (fillOrigin == FillOrigin::Top) {
            r.min.y = r.max.y - size.y * f;
            uvMax.y = f;
        } else {
            r.max.y = r.min.y + size.y * f;
            uvMin.y = 1.0f - f;
        }
    }
    context.Quad(s, r, uvMin, uvMax, tint);
}

// The radial fill sweeps quadrant by quadrant from the middle of the origin edge. In a
// quadrant's own frame (centre (0,0), the starting edge middle (0,1), the corner (1,1)) the swept
// part is a right triangle, or a rectangle plus a right triangle once past the corner. A right
// triangle whose legs run along the axes maps the sprite exactly with one quad whose last corner
// repeats, so the dial is exact for textured sprites too.
void UIImage::DrawRadial(const DrawContext& context, const Sprite& s, Color tint) const {
    const Rect& r = context.rect;
    const glm::vec2 center = r.Center(), half = r.Size() * 0.5f;
    glm::vec2 dir = fillOrigin == FillOrigin::Top      ? glm::vec2(0, 1)
                    : fillOrigin == FillOrigin::Right  ? glm::vec2(1, 0)
                    : fillOrigin == FillOrigin::Bottom ? glm::vec2(0, -1)
                                                       : glm::vec2(-1, 0);
    auto local = [&](glm::vec2 n) { return center + n * half; };
    auto uv = [](glm::vec2 n) { return glm::vec2((n.x + 1.0f) * 0.5f, (1.0f - n.y) * 0.5f); };

    const float amount = std::clamp(fillAmount, 0.0f, 1.0f) * 4.0f;
    for (int q = 0; q < 4; ++q) {
        const float f = std::clamp(amount - static_cast<float>(q), 0.0f, 1.0f);
        if (f <= 0.0f) break;
        const glm::vec2 ey = dir;
        const glm::vec2 ex = fillClockwise ? glm::vec2(dir.y, -dir.x) : glm::vec2(-dir.y, dir.x);
        auto toN = [&](glm::vec2 p) { return ex * p.x + ey * p.y; };

        auto rectPiece = [&](glm::vec2 a, glm::vec2 b) {
            const glm::vec2 na = toN(a), nb = toN(b);
            const glm::vec2 lo = glm::min(na, nb), hi = glm::max(na, nb);
            if (hi.x - lo.x <= 0.0f || hi.y - lo.y <= 0.0f) return;
            context.Quad(s, {local(lo), local(hi)}, {uv(lo).x, uv(hi).y}, {uv(hi).x, uv(lo).y}, tint);
        };
        auto trianglePiece = [&](glm::vec2 right, glm::vec2 a, glm::vec2 b) {
            glm::vec2 nr = toN(right), na = toN(a), nb = toN(b);
            // The first corner must share the texture row with the right angle, the last its column.
            if (std::abs(na.y - nr.y) > std::abs(nb.y - nr.y)) std::swap(na, nb);
            const glm::vec2 s0 = context.ToScreen(local(na)), s1 = context.ToScreen(local(nr)),
                            s2 = context.ToScreen(local(nb));
            context.batch.DrawScreenQuad(s, {s0, s1, s2, s2}, uv(na), uv(nb), tint, context.order);
        };

        if (f >= 1.0f) {
            rectPiece({0, 0}, {1, 1});
        } else {
            const float angle = glm::radians(f * 90.0f);
            if (angle <= glm::radians(45.0f)) {
                trianglePiece({0, 1}, {std::tan(angle), 1}, {0, 0});
            } else {
                const float p = std::tan(glm::radians(90.0f) - angle);
                rectPiece({0, p}, {1, 1});
                trianglePiece({0, p}, {1, p}, {0, 0});
            }
        }
        dir = ex;  // the next quadrant starts where this one ends
    }
}

}  // namespace Zelmora::Engine
