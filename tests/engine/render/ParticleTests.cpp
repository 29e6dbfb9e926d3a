/*
 * Steps particle emitters by hand and checks how many particles live, how they move and how they
 * look with age. Play starts an emitter and releases its burst at once; Update then emits, moves
 * and ages particles by the time given. Draw hands the living ones to a SpriteBatch, whose Flush
 * produces the counts that are read. Fixed frame lengths and explicit seeds where directions are
 * compared keep the expectations repeatable.
 */
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteBatch.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <cmath>

namespace Zelmora::Engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Particles : public ::testing::Test {
protected:
    void SetUp() override {
        dot.textureId = 7;
        dot.pixelSize = {16, 16};
        dot.pixelsPerUnit = 16.0f;
    }
    // Runs whole frames of 1/60 s, as the headless game does.
    static void Run(ParticleEmitter& emitter, int frames) {
        for (int i = 0; i < frames; ++i) emitter.Update(kFrame);
    }
    // Emitters are given this sprite's address. It belongs to the fixture, so it outlives the
    // emitters local to each test body.
    Sprite dot;
};

TEST_F(Particles, BurstLivesItsLifetimeThenDies) {
    ParticleSettings s;
    s.burst = 25;
    s.lifetime = {0.5f, 0.5f};
    ParticleEmitter emitter(s, &dot);
    emitter.Play();
    EXPECT_EQ(emitter.Particles().size(), 25u);
    Run(emitter, 29);  // 0.483 s
    EXPECT_EQ(emitter.Particles().size(), 25u);
    Run(emitter, 1);  // 0.5 s
    EXPECT_TRUE(emitter.Particles().empty());
    // An emitter counts as alive while it is still emitting, even with no particles left.
    EXPECT_TRUE(emitter.IsAlive());  // the emission's second is not over
    Run(emitter, 30);
    EXPECT_FALSE(emitter.IsAlive());
}

TEST_F(Particles, RateEmitsOverTheDurationOnly) {
    ParticleSettings s;
    s.rate = 30.0f;
    s.duration = 2.0f;
    // Longer than the three seconds run here, so nothing dies and the count equals the number
    // emitted.
    s.lifetime = {10.0f, 10.0f};
    ParticleEmitter emitter(s, &dot);
    emitter.Play();
    Run(emitter, 60);
    // 30 per second for 60 frames gives 30; the tolerance of 1 allows for a birth falling on
    // either side of a frame boundary.
    EXPECT_NEAR(static_cast<int>(emitter.Particles().size()), 30, 1);
    Run(emitter, 120);  // a further two seconds, only one of them emitting
    EXPECT_NEAR(static_cast<int>(emitter.Particles().size()), 60, 1);
    EXPECT_FALSE(emitter.isEmitting());
    EXPECT_TRUE(emitter.IsAlive());
}

TEST_F(Particles, StopEndsEmissionButNotTheLiving) {
    ParticleSettings s;
    s.rate = 60.0f;
    s.duration = 0.0f;  // until stopped
    s.lifetime = {1.0f, 1.0f};
    ParticleEmitter emitter(s, &dot);
    emitter.Play();
    Run(emitter, 600);
    EXPECT_NEAR(static_cast<int>(emitter.Particles().size()), 60, 1);  // as many born as die
    emitter.Stop();
    Run(emitter, 30);
    // Births are spread evenly over the last second, so half a second after Stop the older half is
    // gone.
    EXPECT_NEAR(static_cast<int>(emitter.Particles().size()), 30, 1);
    // 61 frames since Stop, one more than the lifetime, so even the youngest particle has expired.
    Run(emitter, 31);
    EXPECT_TRUE(emitter.Particles().empty());
}

TEST_F(Particles, MoveWithinTheConeAndFallWithGravity) {
    ParticleSettings s;
    s.burst = 200;
    s.speed = {2.0f, 4.0f};
    s.direction = 0.0f;   // to the right
    s.spread = 90.0f;     // 45 degrees either side
    s.lifetime = {5.0f, 5.0f};
    s.gravity = {0.0f, -10.0f};
    ParticleEmitter emitter(s, &dot, 42);
    emitter.position = {10.0f, 0.0f};
    emitter.Play();
    // A zero step lets no gravity in, so the velocities checked next are still those given at
    // birth.
    emitter.Update(0.0f);
    for (const auto& p : emitter.Particles()) {
        const float speed = glm::length(p.velocity);
        EXPECT_GE(speed, 2.0f - 1e-4f);
        EXPECT_LE(speed, 4.0f + 1e-4f);
        EXPECT_GE(p.velocity.x, std::abs(p.velocity.y) - 1e-4f);  // within 45 degrees of the x axis
    }
    Run(emitter, 60);
    for (const auto& p : emitter.Particles()) {
        EXPECT_GT(p.position.x, 10.0f);
        // The worst case starts upwards at 4 * sin 45 = 2.83, so after one second it falls at
        // about -7.17. The factor 0.71 rounds the sine up.
        EXPECT_LT(p.velocity.y, -10.0f * 1.0f + 4.0f * 0.71f + 1e-3f);  // pulled down by a second of gravity
    }
}

TEST_F(Particles, SameSeedSameParticlesAndTheCapHolds) {
    ParticleSettings s;
    s.burst = 50;
    s.maxParticles = 40;
    ParticleEmitter a(s, &dot, 9), b(s, &dot, 9), c(s, &dot, 10);
    a.Play();
    b.Play();
    c.Play();
    // The cap cuts the burst of 50 to 40. Asserted first because index 17 is read next.
    ASSERT_EQ(a.Particles().size(), 40u);
    EXPECT_EQ(a.Particles()[17].velocity, b.Particles()[17].velocity);
    EXPECT_NE(a.Particles()[17].velocity, c.Particles()[17].velocity);
}

TEST_F(Particles, ShrinkAndFadeOverLifeAndDrawOnlyTheLiving) {
    ParticleSettings s;
    s.burst = 1;
    s.speed = {0.0f, 0.0f};
    s.lifetime = {1.0f, 1.0f};
    s.startSize = 2.0f;
    s.endSize = 0.0f;
    s.startColor = Color(1, 0, 0, 1);
    s.endColor = Color(0, 0, 1, 0);
    ParticleEmitter emitter(s, &dot);
    emitter.Play();
    Run(emitter, 45);  // three quarters through its life
    ASSERT_EQ(emitter.Particles().size(), 1u);
    const auto& p = emitter.Particles().front();
    // At 0.75 of its life the size is 2 + (0 - 2) * 0.75 = 0.5. Red and alpha fall to 0.25 the
    // same way while blue rises to 0.75.
    EXPECT_NEAR(emitter.SizeOf(p), 0.5f, 1e-3f);
    const Color c = emitter.ColorOf(p);
    EXPECT_NEAR(c.r, 0.25f, 1e-3f);
    EXPECT_NEAR(c.b, 0.75f, 1e-3f);
    EXPECT_NEAR(c.a, 0.25f, 1e-3f);

    OrthographicCamera camera;
    SpriteBatch batch;
    emitter.Draw(batch);
    batch.Flush(camera);
    EXPECT_EQ(batch.LastStats().drawn, 1);
    // These 15 frames complete the one-second life, so Draw submits nothing. The stats describe
    // the latest Flush alone.
    Run(emitter, 15);
    emitter.Draw(batch);
    batch.Flush(camera);
    EXPECT_EQ(batch.LastStats().submitted, 0);
}

}  // namespace
}  // namespace Zelmora::Engine
