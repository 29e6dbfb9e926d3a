/*
 * Closed-form easing curves, and a lookup that turns an enum value into a pointer to one of them.
 * The functions keep no state and, apart from OutElastic, do not limit t, so progress outside 0..1
 * follows the formula onwards.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Zelmora::Engine::Eases {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
}  // namespace

float Linear(float t) { return t; }
float InSine(float t) { return 1.0f - std::cos(t * kPi * 0.5f); }
float OutSine(float t) { return std::sin(t * kPi * 0.5f); }
float InOutSine(float t) { return -0.5f * (std::cos(kPi * t) - 1.0f); }
float InQuad(float t) { return t * t; }
float OutQuad(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }
float InOutQuad(float t) { return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t); }
float InCubic(float t) { return t * t * t; }
float OutCubic(float t) {
    const float u = 1.0f - t;
    return 1.0f - u * u * u;
}
float InOutCubic(float t) {
    if (t < 0.5f) return 4.0f * t * t * t;
    const float u = 1.0f - t;
    return 1.0f - 4.0f * u * u * u;
}
// u runs from -1 to 0, so the start is 1 - 2.70158 + 1.70158 = 0 and the end is 1; the peak of
// about 1.1 falls near t = 0.58.
float OutBack(float t) {
    const float u = t - 1.0f;
    return 1.0f + (kBackOvershoot + 1.0f) * u * u * u + kBackOvershoot * u * u;
}
float OutElastic(float t) {
    // The curve reaches 1 only in the limit; pin the ends so a finished tween sits exactly there.
    if (t <= 0.0f) return 0.0f;
    // At t = 1 the formula below would give about 1.0005.
    if (t >= 1.0f) return 1.0f;
    constexpr float period = 0.3f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - period / 4.0f) * (2.0f * kPi) / period) + 1.0f;
}
float SmoothStep(float t) { return t * t * (3.0f - 2.0f * t); }
float SmootherStep(float t) { return t * t * t * (t * (6.0f * t - 15.0f) + 10.0f); }

EaseFunction Get(Ease ease) {
    // Indexed by the enum's value, so the order must match Ease: OutBack is 10 and sits at
    // table[10].
    static constexpr std::array<EaseFunction, 14> table{
        Linear,    InSine,  OutSine,   InOutSine, InQuad,  OutQuad,    InOutQuad,
        InCubic,   OutCubic, InOutCubic, OutBack,  OutElastic, SmoothStep, SmootherStep,
    };
    // A negative value becomes a huge index and so gets Linear too.
    const auto index = static_cast<size_t>(ease);
    return index < table.size() ? table[index] : Linear;
}

}  // namespace Zelmora::Engine::Eases
