// The banner that pops up when the player eliminates a worm: it bounces in, holds half a second
// and shrinks away, with the elimination sound. An elimination while it shows starts it again
// from the beginning, and each elimination plays its own sound.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

namespace Zelmora::Engine {
class GameObject;
class Transform;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class KillAnnouncer : public Engine::Component {
public:
    // The banner object; hidden while no announcement runs.
    Engine::GameObject* banner = nullptr;
    Engine::Sequence sequence;
    // Announcements started in this match.
    int played = 0;

    // Built on the match's canvas, the banner hidden.
    static KillAnnouncer* Build(Engine::Transform& canvas);

    void PlayElimination();
    bool IsShowing() const;
    void OnDestroy() override;
};

}  // namespace Zelmora::Game
