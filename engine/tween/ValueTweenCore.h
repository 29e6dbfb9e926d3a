// A tween of one value: from what a getter reads when the tween starts (or a fixed start) to an
// end value, handing each eased point to a setter. Works for float, int (rounded), glm vectors
// (positions, scales, colours) and quaternions (spherical interpolation). Built by Tween's
// factories; game code holds a Tween handle instead.
#pragma once

#include "engine/tween/TweenCore.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <functional>
#include <optional>
#include <type_traits>

namespace Zelmora::Engine {

namespace TweenValues {
template <typename T>
T Lerp(const T& a, const T& b, float t) {
    if constexpr (std::is_same_v<T, glm::quat>) return glm::slerp(a, b, t);
    else if constexpr (std::is_integral_v<T>)
        return static_cast<T>(std::lround(static_cast<double>(a) + (static_cast<double>(b) - a) * t));
    else return a + (b - a) * t;
}
// The end of a relative tween: the start moved by `by`.
template <typename T>
T Offset(const T& start, const T& by) {
    if constexpr (std::is_same_v<T, glm::quat>) return start * by;
    else return static_cast<T>(start + by);
}
// Where an incremental cycle starts: cycles whole changes further on. Rotations restart instead.
template <typename T>
T Advance(const T& value, const T& start, const T& end, int cycles) {
    if constexpr (std::is_same_v<T, glm::quat>) return value;
    else return static_cast<T>(value + (end - start) * static_cast<float>(cycles));
}
}  // namespace TweenValues

template <typename T>
class ValueTweenCore final : public TweenCore {
public:
    std::function<T()> getter;  // read once, when the tween starts
    std::function<void(T)> setter;
    std::optional<T> from;      // a fixed start instead of the getter
    T endSetting{};

protected:
    void Startup() override {
        start = from ? *from : (getter ? getter() : T{});
        end = relative ? TweenValues::Offset(start, endSetting) : endSetting;
    }

    void ApplyCycle(int cycle, double local, Entry, bool) override {
        const double length = CycleLength();
        double progress = length > 0.0 ? local / length : 1.0;
        if (loopType == LoopType::Yoyo && cycle % 2 == 1) progress = 1.0 - progress;
        T value = TweenValues::Lerp(start, end, ease(static_cast<float>(progress)));
        if (loopType == LoopType::Incremental) value = TweenValues::Advance(value, start, end, cycle);
        if (setter) setter(value);
    }

private:
    T start{};
    T end{};
};

}  // namespace Zelmora::Engine
