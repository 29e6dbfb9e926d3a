// One segment of a worm's body: a plain record in its worm's contiguous list
// (WormController::bodyParts), nearest to the head first. It chases its leader (the record before
// it, or the head for the first) with a smooth-damp step in x and y and eases its rotation towards
// the leader's. The worm walks its list once per frame, head side first, so each segment chases
// where its leader got to in the same frame, and then hands the new centres to the body's trigger
// volumes (WormBody); nothing of a segment is a scene object, so a long body is a stream of
// records rather than a walk over objects and colliders.
#pragma once

#include "engine/core/Pick.h"
#include "engine/core/SmoothDamp.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace Zelmora::Game {

class WormController;

struct WormBodyPart {
    // Below this squared distance from its leader a segment neither moves nor turns.
    static constexpr float kFollowThresholdSquared = 0.001f;
    // Two rotations whose dot product is below this (in size) are more than half a degree apart:
    // cos(0.25°), since the angle between rotations is twice the arc cosine of their dot product.
    static constexpr float kTurnDotThreshold = 0.99999048f;
    // A rotation's parts smaller than this are taken as zero (see Lanes::Significant).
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

    // The follow step of N segments at once, each of its own chain (lane), kept as plain arrays of
    // floats so that one pass of each loop below steps every lane and the compiler can run them
    // several to an instruction. Within a chain each step needs the one before it, which leaves a
    // processor waiting on every result when a chain is walked alone; lanes of different chains
    // fill that wait. A lane's leader is the segment it stepped last (or the head), so a chain's
    // segments go through its lane one after another, head side first.
    template <size_t N>
    struct Lanes {
        // The leader of each lane's next segment; a step leaves its segment's new place here.
        alignas(32) float leadX[N];
        alignas(32) float leadY[N];
        alignas(32) float leadW[N];
        alignas(32) float leadQX[N];
        alignas(32) float leadQY[N];
        alignas(32) float leadQZ[N];
        // Each lane's spring, by its worm's smoothing time; the step length is every lane's.
        alignas(32) float omega[N];
        alignas(32) float decay[N];
        float deltaTime = 0.0f;
        // The segment in each lane as read in; its velocities are stepped in place.
        alignas(32) float x[N];
        alignas(32) float y[N];
        alignas(32) float velX[N];
        alignas(32) float velY[N];
        alignas(32) float w[N];
        alignas(32) float qx[N];
        alignas(32) float qy[N];
        alignas(32) float qz[N];
        alignas(32) float rotDump[N];

        void Lead(size_t l, glm::vec2 at, const glm::quat& turn) {
            leadX[l] = at.x;
            leadY[l] = at.y;
            leadW[l] = turn.w;
            leadQX[l] = turn.x;
            leadQY[l] = turn.y;
            leadQZ[l] = turn.z;
        }
        // Lane l as a lane of its own, with its leader and spring, to finish its chain alone.
        Lanes<1> Alone(size_t l) const {
            Lanes<1> one;
            one.Lead(0, {leadX[l], leadY[l]}, glm::quat(leadW[l], leadQX[l], leadQY[l], leadQZ[l]));
            one.omega[0] = omega[l];
            one.decay[0] = decay[l];
            one.deltaTime = deltaTime;
            return one;
        }
        void Spring(size_t l, const Engine::SmoothDampSpring& spring) {
            omega[l] = spring.omega;
            decay[l] = spring.decay;
            deltaTime = spring.deltaTime;
        }
        void Load(size_t l, const WormBodyPart& part) {
            x[l] = part.position.x;
            y[l] = part.position.y;
            velX[l] = part.velX;
            velY[l] = part.velY;
            w[l] = part.rotation.w;
            qx[l] = part.rotation.x;
            qy[l] = part.rotation.y;
            qz[l] = part.rotation.z;
            rotDump[l] = part.rotDump;
        }
        // Writes the lane's stepped segment back.
        void Store(size_t l, WormBodyPart& part) const {
            part.position.x = leadX[l];
            part.position.y = leadY[l];
            part.velX = velX[l];
            part.velY = velY[l];
            part.rotation.w = leadW[l];
            part.rotation.x = leadQX[l];
            part.rotation.y = leadQY[l];
            part.rotation.z = leadQZ[l];
        }

        // Steps every lane's segment towards its leader when it is farther than the threshold
        // (squared) from it, and makes it the lane's next leader. Each result is exactly that of
        // the same arithmetic on one segment alone, in any lane.
        void Step(float thresholdSquared) {
            alignas(32) float mixW[N];
            alignas(32) float mixX[N];
            alignas(32) float mixY[N];
            alignas(32) float mixZ[N];
            alignas(32) float lengthSquared[N];
            alignas(32) float turns[N];
            alignas(32) float moving[N];
            const float dt = deltaTime;
            // Segments that have just grown out of the tail lie on it and stay put until the one in
            // front has moved away: a pass in which no lane's segment moves only hands on leaders.
            uint32_t anyMoving = 0;
            for (size_t l = 0; l < N; ++l) {
                const float dx = leadX[l] - x[l];
                const float dy = leadY[l] - y[l];
                const bool moves = dx * dx + dy * dy > thresholdSquared;
                moving[l] = Choose(moves, 1.0f, 0.0f);
                anyMoving |= moves ? 1u : 0u;
            }
            if (anyMoving == 0) {
                for (size_t l = 0; l < N; ++l) {
                    leadX[l] = x[l];
                    leadY[l] = y[l];
                    leadW[l] = w[l];
                    leadQX[l] = qx[l];
                    leadQY[l] = qy[l];
                    leadQZ[l] = qz[l];
                }
                return;
            }
            // Each loop reads its values first and then chooses between them (Choose): a value read
            // only on one side of a choice makes the compiler jump instead of running the lanes
            // together.
            for (size_t l = 0; l < N; ++l) {
                const float px = x[l];
                const float py = y[l];
                const float tx = leadX[l];
                const float ty = leadY[l];
                const float vx = velX[l];
                const float vy = velY[l];
                const bool moves = moving[l] != 0.0f;
                float nvx = vx;
                float nvy = vy;
                const float nx = Engine::SmoothDampSpring::Step(px, tx, nvx, omega[l], dt, decay[l]);
                const float ny = Engine::SmoothDampSpring::Step(py, ty, nvy, omega[l], dt, decay[l]);
                leadX[l] = Choose(moves, nx, px);
                leadY[l] = Choose(moves, ny, py);
                velX[l] = Choose(moves, nvx, vx);
                velY[l] = Choose(moves, nvy, vy);
                // Turns when more than half a degree from the leader, easing by the normalised
                // linear mix, the short way round: a rotation and its negation are the same turn.
                const float qw0 = w[l], qx0 = qx[l], qy0 = qy[l], qz0 = qz[l];
                const float lw = leadW[l], lx = leadQX[l], ly = leadQY[l], lz = leadQZ[l];
                const float dot = (qw0 * lw + qx0 * lx) + (qy0 * ly + qz0 * lz);
                turns[l] = Choose(moves, Choose(std::abs(dot) < kTurnDotThreshold, 1.0f, 0.0f), 0.0f);
                const float ease = dt * rotDump[l];
                const float f = Choose(ease < 1.0f, ease, 1.0f);  // at most all the way
                const float keep = 1.0f - f;
                const float toward = Choose(dot < 0.0f, -f, f);
                const float mw = qw0 * keep + lw * toward;
                const float mx = qx0 * keep + lx * toward;
                const float my = qy0 * keep + ly * toward;
                const float mz = qz0 * keep + lz * toward;
                mixW[l] = mw;
                mixX[l] = mx;
                mixY[l] = my;
                mixZ[l] = mz;
                lengthSquared[l] = (mw * mw + mx * mx) + (my * my + mz * mz);
            }
            // (The worm's source is built without errno for square roots, so that these run
            // several to an instruction.)
            for (size_t l = 0; l < N; ++l) {
                const float qw0 = w[l], qx0 = qx[l], qy0 = qy[l], qz0 = qz[l];
                const float len = std::sqrt(lengthSquared[l]);
                const float inverse = 1.0f / len;
                const float sw = Significant(mixW[l] * inverse);
                const float sx = Significant(mixX[l] * inverse);
                const float sy = Significant(mixY[l] * inverse);
                const float sz = Significant(mixZ[l] * inverse);
                // A mix of length zero comes only of all-zero rotations, never of two unit ones;
                // such a segment keeps its rotation.
                const bool turn = Choose(len > 0.0f, turns[l], 0.0f) != 0.0f;
                leadW[l] = Choose(turn, sw, qw0);
                leadQX[l] = Choose(turn, sx, qx0);
                leadQY[l] = Choose(turn, sy, qy0);
                leadQZ[l] = Choose(turn, sz, qz0);
            }
        }

        // One of two values: by masks where lanes run together, by the plain choice for one lane,
        // which a processor makes in fewer instructions. Either picks the same value exactly.
        static float Choose(bool condition, float ifTrue, float ifFalse) {
            if constexpr (N == 1) {
                return condition ? ifTrue : ifFalse;
            } else {
                return Engine::Pick(condition, ifTrue, ifFalse);
            }
        }

        // A segment starts turned 90 degrees about x and eases into its leader's turn about z, so
        // its x part shrinks by the same factor every frame it turns, towards zero, and soon
        // reaches the subnormal floats, on which the processor's arithmetic runs many times
        // slower. Parts below 1e-18 mean nothing to a unit rotation (a float resolves 1e-7 of it),
        // and above it every product of two parts is still a normal float; below it they are zero.
        static float Significant(float v) { return Choose(std::abs(v) < kNegligiblePart, 0.0f, v); }
    };

    // Follows when farther than the threshold from the leader.
    void ManualFollow(glm::vec2 leader, const glm::quat& leaderRotation, const Engine::SmoothDampSpring& spring) {
        StepAlone(leader, leaderRotation, spring, kFollowThresholdSquared);
    }

    // The follow step itself: x and y by the spring, the rotation eased towards the leader's.
    void FollowPlayer(glm::vec2 leader, const glm::quat& leaderRotation, const Engine::SmoothDampSpring& spring) {
        StepAlone(leader, leaderRotation, spring, -1.0f);
    }

private:
    void StepAlone(glm::vec2 leader, const glm::quat& leaderRotation, const Engine::SmoothDampSpring& spring,
                   float thresholdSquared) {
        Lanes<1> lane;
        lane.Lead(0, leader, leaderRotation);
        lane.Spring(0, spring);
        lane.Load(0, *this);
        lane.Step(thresholdSquared);
        lane.Store(0, *this);
    }
};

}  // namespace Zelmora::Game
