// A critically damped spring step: moves current towards target so that it arrives in about
// smoothTime, starting and stopping gently, without ever passing the target. The velocity is
// the caller's, carried from one step to the next. Worm segments chase their leaders with it,
// cameras follow with it and lists spring back past their ends with it.
#pragma once

#include "engine/core/Pick.h"

#include <algorithm>

namespace Zelmora::Engine {

// The spring of one smoothing time over one step length. Its constants depend on those two
// alone, so a caller stepping many values alike (every segment of a worm in a frame) works them
// out once; SmoothDamp below is one step of a spring made for it.
struct SmoothDampSpring {
    float omega;
    float deltaTime;
    float decay;

    SmoothDampSpring(float smoothTime, float dt) {
        const float s = std::max(0.0001f, smoothTime);
        omega = 2.0f / s;
        deltaTime = dt;
        const float x = omega * dt;
        // A close polynomial for exp(-x), cheap and steady for any step length.
        decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    }

    float Step(float current, float target, float& velocity) const {
        return Step(current, target, velocity, omega, deltaTime, decay);
    }

    // The same step from the spring's constants, for callers that keep them apart (many springs
    // stepped side by side as plain arrays). It works out both outcomes and picks one without a
    // jump, so that a loop of such steps can run several to an instruction.
    static float Step(float current, float target, float& velocity, float omega, float deltaTime, float decay) {
        const float change = current - target;
        const float temp = (velocity + omega * change) * deltaTime;
        const float damped = (velocity - omega * temp) * decay;
        const float result = target + (change + temp) * decay;
        // A velocity carried in towards the target could carry the step past it: stop there instead.
        // (change < 0 is exactly target - current > 0: a float difference negates exactly.)
        const bool passed = (change < 0.0f) == (result > target);
        velocity = Pick(passed, 0.0f, damped);
        return Pick(passed, target, result);
    }
};

inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return SmoothDampSpring(smoothTime, deltaTime).Step(current, target, velocity);
}

}  // namespace Zelmora::Engine
