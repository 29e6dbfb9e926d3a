// The crown over the head of the worm ranked first: at each refresh of the live ranking it moves
// to the new leader, after each frame's updates it sits on that head at the head's size, and when
// the leader has died it waits off the view until the next refresh names another.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace Zelmora::Engine {
class GameObject;
}

namespace Zelmora::Game {

class CrownController : public Engine::Component {
public:
    static constexpr float scaleUpRatio = 1.02f;
    // Where a crown without a head waits, outside the arena's view.
    static constexpr float kParkedAt = 200.0f;

    Engine::Handle<Engine::GameObject> target;

    // The crown's object with its picture, listening to the ranking.
    static CrownController* Build();

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void UpdateCrownStatus();
    bool IsParked() const;

private:
    Engine::Subscription ranking;
};

}  // namespace Zelmora::Game
