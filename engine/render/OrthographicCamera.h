// The view of a 2D world: where it looks (position), how much it shows (orthographic size, half
// the view height in world units) and into how many pixels (the viewport, so the aspect follows
// the window). World y goes up, screen y goes down from the top-left corner. The sprite batch
// draws and culls through it; input code turns pointer positions into world positions with it.
#pragma once

#include "engine/render/Rect.h"

#include <glm/vec2.hpp>

namespace Zelmora::Engine {

class OrthographicCamera {
public:
    glm::vec2 position{0.0f};
    float orthographicSize = 5.0f;

    void SetViewportSize(glm::ivec2 pixels);
    glm::ivec2 ViewportSize() const { return viewport; }
    // Width over height of the viewport.
    float aspect() const;
    // Screen pixels per world unit at the current size.
    float PixelsPerUnit() const;

    glm::vec2 WorldToScreen(glm::vec2 world) const;
    glm::vec2 ScreenToWorld(glm::vec2 screen) const;
    // What the camera sees, in world units.
    Rect VisibleRect() const;

private:
    glm::ivec2 viewport{1280, 720};
};

}  // namespace Zelmora::Engine
