// The demo worm of the skins screen: a head and a chain of body parts across the middle of the
// screen, wearing the skin being looked at. The head bobs up and down for ever (in and out, a
// second each way); each body part trails the one before it, so the worm ripples.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

#include <vector>

namespace Zelmora::Engine {
class RectTransform;
class Transform;
class UIImage;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class DemoBodypart;

class WormMenu : public Engine::Component {
public:
    // How far the head rises, in canvas units, and how long it takes.
    static constexpr float kBobHeight = 36.0f;
    static constexpr float kBobSeconds = 1.0f;
    static constexpr int kBodyParts = 9;

    Engine::UIImage* headShape = nullptr;
    Engine::RectTransform* headPart = nullptr;
    std::vector<DemoBodypart*> bodyParts;
    Engine::Sequence sequence;

    // The worm ("WormMenu" with "Head" and "Body<i>") centred at position under parent.
    static WormMenu* Build(Engine::Transform& parent, glm::vec2 position, float scale);

    void Start() override;
    void OnDestroy() override;

    void PreviewSkin(int skinID);
};

}  // namespace Zelmora::Game
