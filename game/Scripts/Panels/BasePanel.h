// The base of the panels that belong to a screen and only pop in (the match result, the revive
// offer, the mode choice). Opening activates the panel and fades it in while it shrinks from a
// little too large to its size, overshooting on the way when outJump is set. Whenever the panel
// is switched off its animation stops and it is put back small-and-clear, ready for the next
// opening; the first opening starts from there too.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

namespace Zelmora::Engine {
class CanvasGroup;
class Transform;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class BasePanel : public Engine::Component {
public:
    static constexpr float kOpenSeconds = 0.3f;
    static constexpr float kRestScale = 1.3f;

    Engine::CanvasGroup* canvasGroup = nullptr;
    // The panel body that scales (the field the layout calls transform; named apart from the
    // component's own transform()).
    Engine::Transform* panelTransform = nullptr;
    bool outJump = false;
    Engine::Sequence sequence;

    virtual void OpenPanel();
    void StartAnimation();
    void RestartPanel();

    void Awake() override;
    void OnDisable() override;
};

}  // namespace Zelmora::Game
