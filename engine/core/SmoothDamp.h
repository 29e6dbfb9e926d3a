// A critically damped spring step: moves current towards target so that it arrives in about
// smoothTime, starting and stopping gently, without ever passing the target. The velocity is
// the caller's, carried from one step to the next. Worm segments chase their leaders with it,
// cameras follow with it and lists spring back past their ends with it.
#pragma once

#include <algorithm>

namespace Zelmora::Engine {

inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float s = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / s;
    const float x = omega * deltaTime;
    // A close polynomial for exp(-x), cheap and steady for any step length.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // A velocity carried in towards the target could carry the step past it: stop there instead.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

}  // namespace Zelmora::Engine
