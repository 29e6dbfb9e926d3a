/*
 * Advances the shared frame clocks, clamping real time first so that both clocks skip the excess
 * of a stall.
 */
#include "engine/core/Clock.h"

#include <algorithm>

namespace Zelmora::Engine {

void Clock::BeginFrame(float realSeconds) {
    realSeconds = std::clamp(realSeconds, 0.0f, maximumDeltaTime);
    unscaledDeltaTime = realSeconds;
    // A negative timeScale counts as zero.
    deltaTime = realSeconds * std::max(0.0f, timeScale);
    time += deltaTime;
    realTime += unscaledDeltaTime;
    ++frameCount;
}

void Clock::Reset() {
    deltaTime = unscaledDeltaTime = 0.0f;
    time = realTime = 0.0;
    timeScale = 1.0f;
    frameCount = 0;
}

}  // namespace Zelmora::Engine
