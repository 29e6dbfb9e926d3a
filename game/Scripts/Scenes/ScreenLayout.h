// A screen's layout rule kept applied: on the screen's canvas, it places the screen's parts again
// whenever the canvas's size (the screen, the interface size) or the currency bar's height over
// it changes. Each screen's rule says where its parts go (Apply).
#pragma once

#include "engine/scene/Component.h"

#include <glm/vec2.hpp>

namespace Zelmora::Game {

class ScreenLayout : public Engine::Component {
public:
    void LateUpdate() override;
    // Places the parts on a canvas this large (units) under a bar this high.
    virtual void Apply(glm::vec2 canvas, float bar) = 0;

private:
    glm::vec2 applied{0.0f};
    float appliedBar = 0.0f;
};

}  // namespace Zelmora::Game
