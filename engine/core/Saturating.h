// Integer sums that stop at the ends of the int range instead of wrapping (which is undefined in
// C++): a balance, a stock or a counter that is already at the top stays there when more is added.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Zelmora::Engine {

// a + b, clamped to the int range.
constexpr int SaturatingAdd(int a, int b) {
    const int64_t sum = static_cast<int64_t>(a) + static_cast<int64_t>(b);
    return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// a - b, clamped to the int range.
constexpr int SaturatingSubtract(int a, int b) {
    const int64_t difference = static_cast<int64_t>(a) - static_cast<int64_t>(b);
    return static_cast<int>(std::clamp<int64_t>(difference, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace Zelmora::Engine
