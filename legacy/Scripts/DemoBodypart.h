// One body part of the skins screen's demo worm: after every frame's updates its height eases
// towards the height of the part it trails (critically damped, a tenth of a second), so the
// chain ripples after the bobbing head. Its other coordinates stay where the screen put them.
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace Zelmora::Engine {
class RectTransform;
class UIImage;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class DemoBodypart : public Engine::Component {
public:
    static constexpr float kSmoothTime = 0.1f;

    Engine::Handle<Engine::RectTransform> target;
    Engine::UIImage* bodyShape = nullptr;
    float velY = 0.0f;

    void LateUpdate() override;
};

}  // namespace Zelmora::Game
