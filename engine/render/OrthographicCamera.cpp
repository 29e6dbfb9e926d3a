/*
 * Converts between world units and viewport pixels through one scale, PixelsPerUnit, shared by
 * both axes; the viewport is kept at 1x1 or larger, so neither aspect nor the inverse mapping
 * divides by zero.
 */
#include "engine/render/OrthographicCamera.h"

#include <glm/common.hpp>

#include <algorithm>

namespace Zelmora::Engine {

void OrthographicCamera::SetViewportSize(glm::ivec2 pixels) { viewport = glm::max(pixels, glm::ivec2(1)); }

float OrthographicCamera::aspect() const { return static_cast<float>(viewport.x) / static_cast<float>(viewport.y); }

float OrthographicCamera::PixelsPerUnit() const {
    // A size of zero or less would divide by zero below; a tiny size keeps the maths finite.
    return static_cast<float>(viewport.y) / (2.0f * std::max(orthographicSize, 1e-4f));
}

// At position (0, 0), size 5 and a 1280x720 viewport the scale is 72, so world (1, 1) lands at
// (712, 288). ScreenToWorld is the exact inverse; change both together.
glm::vec2 OrthographicCamera::WorldToScreen(glm::vec2 world) const {
    const float ppu = PixelsPerUnit();
    const glm::vec2 d = (world - position) * ppu;
    return {viewport.x * 0.5f + d.x, viewport.y * 0.5f - d.y};
}

glm::vec2 OrthographicCamera::ScreenToWorld(glm::vec2 screen) const {
    const float ppu = PixelsPerUnit();
    return {position.x + (screen.x - viewport.x * 0.5f) / ppu, position.y + (viewport.y * 0.5f - screen.y) / ppu};
}

Rect OrthographicCamera::VisibleRect() const {
    const float halfHeight = std::max(orthographicSize, 1e-4f);
    return Rect::FromCenter(position, {2.0f * halfHeight * aspect(), 2.0f * halfHeight});
}

}  // namespace Zelmora::Engine
