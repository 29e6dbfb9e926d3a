// Easing curves: plain functions from linear progress (0..1) to eased progress, and the named
// table that tweens and sequences pick from with SetEase. Game code that eases by hand (the lucky
// wheel's turn, the coin's smooth-step flight) calls the functions in Eases directly.
//
// The default curve of a tween is OutQuad (fast start, gentle landing), which suits the interface
// pops and fades the game is made of; a sequence maps its own time linearly unless told otherwise.
#pragma once

namespace Zelmora::Engine {

using EaseFunction = float (*)(float t);

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutBack,
    OutElastic,
    SmoothStep,
    SmootherStep,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

namespace Eases {
float Linear(float t);
float InSine(float t);
float OutSine(float t);
float InOutSine(float t);
float InQuad(float t);
float OutQuad(float t);
float InOutQuad(float t);
float InCubic(float t);
float OutCubic(float t);
float InOutCubic(float t);
float OutBack(float t);     // overshoots by about 10 % before settling
float OutElastic(float t);  // springs past the end a few times, period 0.3
float SmoothStep(float t);  // 3t² − 2t³
float SmootherStep(float t);  // t³(t(6t − 15) + 10)

// The function behind a name; unknown values fall back to Linear.
EaseFunction Get(Ease ease);
inline float Evaluate(Ease ease, float t) { return Get(ease)(t); }
}  // namespace Eases

}  // namespace Zelmora::Engine
