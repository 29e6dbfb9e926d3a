/*
 * Simulates particles and turns them into sprite draws. Play emits the burst and opens emission by
 * rate; Update then ages and moves the living, drops the dead and emits what the elapsed time has
 * earned. Births go through Emit, which enforces the particle limit and draws from the emitter's
 * own random state. Size and colour are not stored but derived from age whenever they are asked
 * for.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/render/SpriteBatch.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Zelmora::Engine {

namespace {
// Summed frame times fall a hair short of round numbers (sixty frames of 1/60 s in floats), so a
// life or an emission within a tenth of a millisecond of its end ends now, not a frame late.
constexpr float kTimeSlack = 1e-4f;
}  // namespace

// Xorshift can never leave a state of zero, so a zero seed is replaced.
ParticleEmitter::ParticleEmitter(ParticleSettings settings, const Sprite* sprite, uint32_t seed)
    : settings(settings), sprite(sprite), randomState(seed ? seed : 0x9E3779B9u) {}

float ParticleEmitter::Next01() {
    // xorshift32: small, and the same numbers on every machine.
    randomState ^= randomState << 13;
    randomState ^= randomState >> 17;
    randomState ^= randomState << 5;
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(randomState >> 8) / static_cast<float>(1u << 24);
}

float ParticleEmitter::Between(glm::vec2 range) { return range.x + (range.y - range.x) * Next01(); }

// Restarting clears the elapsed time and the fractional debt, but particles already out stay and
// count against the limit.
void ParticleEmitter::Play() {
    emitting = true;
    emittedFor = 0.0f;
    owed = 0.0f;
    Emit(settings.burst);
}

void ParticleEmitter::Stop() { emitting = false; }

void ParticleEmitter::Clear() {
    particles.clear();
    emitting = false;
}

void ParticleEmitter::Emit(int count) {
    // Lowering maxParticles below the live count gives no room instead of a negative one.
    const int room = std::max(0, settings.maxParticles - static_cast<int>(particles.size()));
    count = std::min(count, room);
    for (int i = 0; i < count; ++i) {
        // The spread is split evenly about the direction: 90 with a spread of 60 gives 60 to 120
        // degrees. The order of random draws here decides what a given seed looks like.
        const float angle = glm::radians(settings.direction + (Next01() - 0.5f) * settings.spread);
        const float speed = Between(settings.speed);
        Particle p;
        p.position = position;
        p.velocity = glm::vec2(std::cos(angle), std::sin(angle)) * speed;
        p.rotation = settings.randomRotation ? Next01() * 360.0f : 0.0f;
        p.spin = Between(settings.spin);
        p.age = 0.0f;
        // LifeFraction divides by the lifetime, so it must stay above zero.
        p.lifetime = std::max(Between(settings.lifetime), 1e-4f);
        particles.push_back(p);
    }
}

void ParticleEmitter::Update(float dt) {
    if (dt < 0.0f) dt = 0.0f;
    // The living move before new ones are emitted, so a newborn is first seen at the emitter's
    // position with age 0.
    for (Particle& p : particles) {
        p.age += dt;
        p.velocity += settings.gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime - kTimeSlack; });

    if (!emitting) return;
    // Emission stops exactly at the duration, so a frame that crosses it emits only its share.
    float emitTime = dt;
    if (settings.duration > 0.0f) {
        // With duration 1, 0.95 already emitted and dt 0.1, 0.05 seconds count; at rate 100 that
        // adds 5 particles.
        emitTime = std::min(dt, std::max(0.0f, settings.duration - emittedFor));
        emittedFor += dt;
        if (emittedFor >= settings.duration - kTimeSlack) emitting = false;
    }
    // At rate 30 and 1/60 second frames, owed grows by 0.5 and a particle leaves every second
    // frame. Whole particles are deducted even if Emit has no room, so no backlog bursts out
    // later.
    owed += settings.rate * emitTime;
    const int whole = static_cast<int>(owed);
    owed -= static_cast<float>(whole);
    Emit(whole);
}

namespace {
float LifeFraction(const ParticleEmitter::Particle& p) { return std::clamp(p.age / p.lifetime, 0.0f, 1.0f); }
}  // namespace

float ParticleEmitter::SizeOf(const Particle& p) const {
    return settings.startSize + (settings.endSize - settings.startSize) * LifeFraction(p);
}

Color ParticleEmitter::ColorOf(const Particle& p) const {
    return Color::Lerp(settings.startColor, settings.endColor, LifeFraction(p));
}

void ParticleEmitter::Submit(SpriteBatch& batch, bool screen) const {
    if (!sprite) return;
    const glm::vec2 spriteSize = screen ? glm::vec2(sprite->pixelSize) : sprite->WorldSize();
    // Scaling by the longer side makes SizeOf the particle's greatest extent: a 2x1 sprite at size
    // 0.5 gets scale 0.25.
    const float across = std::max({spriteSize.x, spriteSize.y, 1e-6f});
    for (const Particle& p : particles) {
        SpriteDraw draw;
        draw.sprite = sprite;
        draw.position = p.position;
        draw.rotation = p.rotation;
        draw.scale = glm::vec2(SizeOf(p) / across);
        draw.tint = ColorOf(p);
        draw.order = settings.order;
        if (screen) batch.DrawScreen(draw);
        else batch.Draw(draw);
    }
}

void ParticleEmitter::Draw(SpriteBatch& batch) const { Submit(batch, false); }

void ParticleEmitter::DrawScreen(SpriteBatch& batch) const { Submit(batch, true); }

}  // namespace Zelmora::Engine
