#include "game/Scripts/GameLoop/WormBodyPart.h"

#include "engine/core/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/Scripts/GameLoop/WormController.h"

namespace Zelmora::Game {

using Engine::Clock;

// A worm's segments sit under its segment holder, which stays at the origin unturned, and its
// leader is another segment of the same holder or the head, a root object: local values are world
// values here, and reading them skips the matrix work of the world accessors, which the follow
// step of every segment of every worm would otherwise pay each frame.
void WormBodyPart::ManualFollow() {
    if (!target) return;
    const glm::vec3 here = transform().GetLocalPosition();
    const glm::vec3 there = target->GetLocalPosition();
    const glm::vec2 d(there.x - here.x, there.y - here.y);
    if (glm::dot(d, d) > kFollowThresholdSquared) FollowPlayer();
}

void WormBodyPart::FollowPlayer() {
    Engine::Transform& t = transform();
    const glm::vec3 here = t.GetLocalPosition();
    const glm::vec3 there = target->GetLocalPosition();
    const float smoothTime = wormController ? wormController->bodypartsFollowDelay : 0.0f;
    const float dt = Clock::deltaTime;
    const float x = WormController::SmoothDamp(here.x, there.x, velX, smoothTime, dt);
    const float y = WormController::SmoothDamp(here.y, there.y, velY, smoothTime, dt);
    t.SetLocalPosition({x, y, here.z});

    const glm::quat current = t.GetLocalRotation();
    const glm::quat goal = target->GetLocalRotation();
    if (WormController::AngleBetween(current, goal) > 0.5f) {
        const float f = std::min(1.0f, dt * rotDump);
        // The short way round: a quaternion and its negation are the same rotation.
        const glm::quat to = glm::dot(current, goal) < 0.0f ? -goal : goal;
        t.SetLocalRotation(glm::normalize(current * (1.0f - f) + to * f));
    }
}

void WormBodyPart::SetActive(bool value) { gameObject().SetActive(value); }

void WormBodyPart::SetColliderActive(bool value) {
    if (collider) collider->SetEnabled(value);
}

}  // namespace Zelmora::Game
