// The on-screen boost button for mouse and touch players, in a bottom corner of the match (the
// right one, or the left one for left-handed play): the worm boosts while it is held down, as it
// does while the space key or the second finger is. It lives under the match controls, so it shows
// only while the match is playable.
#pragma once

#include "engine/scene/Component.h"

namespace Zelmora::Engine {
class Transform;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class BoostButton : public Engine::Component {
public:
    static constexpr float kSize = 220.0f;
    static constexpr float kMargin = 60.0f;

    // Builds the button ("BoostButton") in the bottom right corner, or the bottom left one.
    static BoostButton* Build(Engine::Transform& controls, bool leftSide);

    void Awake() override;
    void OnDisable() override;

private:
    void SetHeld(bool held);
    bool holding = false;
};

}  // namespace Zelmora::Game
