// A choice between two floats made with bit masks rather than a jump. Loops that step many
// values side by side (one per lane of plain float arrays) choose with it, since a compiler turns
// a nest of ?: choices, or one that rests on two comparisons, into jumps, and a loop with jumps
// in it is stepped one value at a time; a choice of masked bits runs four or more to an
// instruction. It picks exactly one of the two values, bit for bit.
#pragma once

#include <bit>
#include <cstdint>

namespace Zelmora::Engine {

constexpr float Pick(bool condition, float ifTrue, float ifFalse) {
    const uint32_t mask = condition ? ~0u : 0u;
    return std::bit_cast<float>((std::bit_cast<uint32_t>(ifTrue) & mask) | (std::bit_cast<uint32_t>(ifFalse) & ~mask));
}

}  // namespace Zelmora::Engine
