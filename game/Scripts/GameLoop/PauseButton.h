// The match's pause button in its top-left corner: two white bars on a dark disc. A tap pauses
// the match (the pause window opens); while the match cannot pause it does nothing.
#pragma once

#include "engine/scene/Component.h"

namespace Zelmora::Engine {
class Transform;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class PauseButton : public Engine::Component {
public:
    static constexpr float kSize = 110.0f;
    static constexpr float kMargin = 24.0f;

    // Builds the button ("PauseButton") in the top-left corner of the match's interface.
    static PauseButton* Build(Engine::Transform& ui);

    void Awake() override;
    void Pause();
};

}  // namespace Zelmora::Game
