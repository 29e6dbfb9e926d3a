// The frame's clocks. The frame function advances them once per frame (Clock::BeginFrame) and
// everything else only reads: game time runs at timeScale (the end-of-match slow motion), real
// time does not. Headless runs pass a fixed frame time so a seeded run plays the same every time.
#pragma once

#include <cstdint>

namespace Zelmora::Engine {

class Clock {
public:
    static inline float deltaTime = 0.0f;          // game seconds of this frame (scaled)
    static inline float unscaledDeltaTime = 0.0f;  // real seconds of this frame
    static inline double time = 0.0;               // game seconds since start
    static inline double realTime = 0.0;           // real seconds since start
    static inline float timeScale = 1.0f;          // speed factor of game time
    static inline int64_t frameCount = 0;
    static inline float fixedDeltaTime = 0.02f;    // physics step, on game time
    static inline float maximumDeltaTime = 0.1f;   // longer frames (a stall, a debugger) are clamped

    // Starts a frame that took realSeconds of real time.
    static void BeginFrame(float realSeconds);
    // Back to zero, for a new run or a test.
    static void Reset();
};

}  // namespace Zelmora::Engine
