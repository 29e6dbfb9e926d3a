// One segment of a worm's body: a plain record in its worm's contiguous list
// (WormController::bodyParts), nearest to the head first. It chases its leader (the record before
// it, or the head for the first) with a smooth-damp step in x and y and eases its rotation towards
// the leader's. The worm walks its list once per frame, head side first, so each segment chases
// where its leader got to in the same frame, and hands the new centres to the body's trigger
// volumes (WormBody) on the way; nothing of a segment is a scene object, so a long body is a
// stream of records rather than a walk over objects and colliders.
#pragma once

#include "engine/core/SmoothDamp.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Zelmora::Game {

class WormController;

struct WormBodyPart {
    // Below this squared distance from its leader a segment neither moves nor turns.
    static constexpr float kFollowThresholdSquared = 0.001f;
    // Two rotations whose dot product is below this (in size) are more than half a degree apart:
    // cos(0.25°), since the angle between rotations is twice the arc cosine of their dot product.
    static constexpr float kTurnDotThreshold = 0.99999048f;
    // A rotation's parts smaller than this are taken as zero (see FollowPlayer).
    static constexpr float kNegligiblePart = 1e-18f;

    int partIndex = 0;
    WormController* wormController = nullptr;
    // World values: the body has no parent transform.
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    float velX = 0.0f;
    float velY = 0.0f;
    float rotDump = 10.0f;

    // Follows when farther than the threshold from the leader.
    void ManualFollow(glm::vec2 leader, const glm::quat& leaderRotation, const Engine::SmoothDampSpring& spring) {
        const float dx = leader.x - position.x;
        const float dy = leader.y - position.y;
        if (dx * dx + dy * dy > kFollowThresholdSquared) FollowPlayer(leader, leaderRotation, spring);
    }

    void FollowPlayer(glm::vec2 leader, const glm::quat& leaderRotation, const Engine::SmoothDampSpring& spring) {
        position.x = spring.Step(position.x, leader.x, velX);
        position.y = spring.Step(position.y, leader.y, velY);
        const float dot = glm::dot(rotation, leaderRotation);
        if (std::abs(dot) < kTurnDotThreshold) {
            const float f = std::min(1.0f, spring.deltaTime * rotDump);
            // The short way round: a quaternion and its negation are the same rotation.
            const glm::quat to = dot < 0.0f ? -leaderRotation : leaderRotation;
            rotation = WithoutNegligibleParts(glm::normalize(rotation * (1.0f - f) + to * f));
        }
    }

    // A segment starts turned 90 degrees about x and eases into its leader's turn about z, so its x
    // part shrinks by the same factor every frame it turns, towards zero, and soon reaches the
    // subnormal floats, on which the processor's arithmetic runs many times slower. Parts below
    // 1e-18 mean nothing to a unit rotation (a float resolves 1e-7 of it), and above it every
    // product of two parts is still a normal float; below it they are zero.
    static glm::quat WithoutNegligibleParts(const glm::quat& q) {
        const auto part = [](float v) { return std::abs(v) < kNegligiblePart ? 0.0f : v; };
        return glm::quat(part(q.w), part(q.x), part(q.y), part(q.z));
    }
};

}  // namespace Zelmora::Game
