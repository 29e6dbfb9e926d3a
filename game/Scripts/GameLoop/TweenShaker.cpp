/*
 * Runs the camera shake as one tween that rewrites `offset` at each step. PublicShake and
 * ForceShake differ only in how they treat a running shake; both end in StartShake.
 */
#include "game/Scripts/GameLoop/TweenShaker.h"

#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace Zelmora::Game {

void TweenShaker::Awake() {
    instance = this;
    camTransform = &transform();
}

void TweenShaker::OnDestroy() {
    shakeTween.Kill();
    offset = glm::vec3(0.0f);
    // Cleared only if it still points here, so a newer shaker that has taken the place keeps it.
    if (instance == this) instance = nullptr;
}

// Blends from power to 0.01 with smooth-step weight s. For power 1, v = 0 gives 1, v = 0.5 gives s
// = 0.5 and 0.505, and v = 1 gives 0.01.
float TweenShaker::MagnitudeAt(float v, float power) {
    const float t = std::clamp(v, 0.0f, 1.0f);
    const float s = t * t * (3.0f - 2.0f * t);
    return 0.01f * s + (1.0f - s) * power;
}

void TweenShaker::PublicShake(float duration, float power) {
    if (IsShaking()) return;
    StartShake(duration, power);
}

void TweenShaker::ForceShake(float duration, float power) {
    shakeTween.Kill();
    StartShake(duration, power);
}

void TweenShaker::StartShake(float duration, float power) {
    originalPos = glm::vec3(0.0f);
    shakeTween = Engine::Tween::Custom(duration, [this, power](float v) {
                     // A random point inside the unit circle, scaled by the magnitude. The jitter
                     // draws from its own source: a shake must not change how a seeded match plays.
                     static std::minstd_rand jitter(2718);
                     std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
                     glm::vec2 p;
                     // Points of the square outside the circle are drawn again, which keeps the
                     // spread even over the disc.
                     do {
                         p = {unit(jitter), unit(jitter)};
                     } while (p.x * p.x + p.y * p.y > 1.0f);
                     const float m = MagnitudeAt(v, power);
                     offset = originalPos + glm::vec3(p.x * m, p.y * m, 0.0f);
                 })
                     .OnComplete([this] { offset = originalPos; })
                     .SetTarget(*this);
}

}  // namespace Zelmora::Game
