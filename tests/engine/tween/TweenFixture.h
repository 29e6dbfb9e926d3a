// Shared by the tween suites: a clean manager and scene per test, and time stepped by hand.
#pragma once

#include "engine/core/Clock.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Zelmora::Engine {

class TweenFixture : public ::testing::Test {
protected:
    // A power of two, so halves and quarters of a second land exactly on a step.
    static constexpr float kStep = 1.0f / 64.0f;

    void SetUp() override {
        Clock::Reset();
        SceneManager::Reset();
        TweenManager::Reset();
    }
    void TearDown() override {
        TweenManager::Reset();
        SceneManager::Reset();
        Clock::Reset();
    }
    // seconds of real time in frames of dt; game time runs at the clock's speed factor.
    static void Run(double seconds, float dt = kStep) {
        const long frames = std::lround(seconds / dt);
        for (long i = 0; i < frames; ++i) TweenManager::Update(dt * Clock::timeScale, dt);
    }
};

}  // namespace Zelmora::Engine
