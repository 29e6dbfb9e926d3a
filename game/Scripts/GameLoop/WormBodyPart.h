// One segment of a worm's body: it chases its leader (the segment in front, or the head) with a
// smooth-damp step in x and y and eases its rotation towards the leader's. WormController creates
// segments, links them and runs their follow step once per frame, head side first, so each one
// chases where its leader got to in the same frame. Contacts find the owner through
// `wormController`.
#pragma once

#include "engine/scene/Component.h"

namespace Zelmora::Engine {
class SpriteRenderer;
class Transform;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class WormController;

class WormBodyPart : public Engine::Component {
public:
    // Below this squared distance from its leader a segment neither moves nor turns.
    static constexpr float kFollowThresholdSquared = 0.001f;

    int partIndex = 0;
    WormController* wormController = nullptr;
    Engine::Transform* target = nullptr;
    Engine::SpriteRenderer* bodyShape = nullptr;
    // The segment's trigger volume.
    Engine::Component* collider = nullptr;
    float velX = 0.0f;
    float velY = 0.0f;
    float rotDump = 10.0f;

    // Follows when farther than the threshold from the leader.
    void ManualFollow();
    void FollowPlayer();
    void SetActive(bool value);
    void SetColliderActive(bool value);
};

}  // namespace Zelmora::Game
