// Keeps a window on the screen: an element stretched over its parent (a window's root) draws its
// contents smaller when one of them (the window's body, with a margin for what sticks out of it)
// would run past the parent's edges, while still covering the whole parent, so a dimmer or veil
// stretched inside it covers the screen as before. At full size where there is room, never larger.
// A full-screen panel laid out for a fixed area keeps that area on the screen the same way.
#pragma once

#include "engine/scene/Component.h"

#include <glm/vec2.hpp>

namespace Zelmora::Engine {

class RectTransform;

class ScaleToFit : public Component {
public:
    // What must fit, centred at its anchored position about a point of this element; or, with no
    // content, an area of this size laid out over the whole element (a full-screen panel
    // designed for that area).
    RectTransform* content = nullptr;
    glm::vec2 area{0.0f};
    // Room kept around the content on each side (canvas units of the content).
    glm::vec2 margin{0.0f};

    // The scale that makes content fit a parent this large (1 where it fits as it is).
    static float FitScale(glm::vec2 parentSize, glm::vec2 contentSize, glm::vec2 contentOffset, glm::vec2 margin);

    void LateUpdate() override;
    // Fits it now.
    void Fit();
};

}  // namespace Zelmora::Engine
