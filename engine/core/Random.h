// The game's one seeded random source. Whole numbers come from [min, max), floats from
// [min, max] inclusive at both ends. The generator is our own (xoshiro128**) so a seed plays the
// same match on every machine and library version.
#pragma once

#include <cstdint>

namespace Zelmora::Engine {

class Random {
public:
    static void InitState(uint64_t seed);
    // A whole number in [min, max); answers min when max <= min.
    static int Range(int min, int max);
    // A float in [min, max], both ends reachable.
    static float Range(float min, float max);
    // A float in [0, 1].
    static float Value();
    static uint32_t NextUInt();

private:
    static uint32_t state[4];
};

}  // namespace Zelmora::Engine
