// A particle effect: particles emitted in a burst and at a rate, each living a random lifetime,
// leaving in a random direction within a cone at a random speed, pulled by gravity, changing size
// and colour over their life. It runs on the game time it is given (so the end-of-match slow
// motion slows it too) and draws its particles through the sprite batch, in the world or on the
// screen. Effects own one each; it draws its random numbers from its own seeded source, so an
// effect never disturbs the game's random sequence.
#pragma once

#include "engine/render/Color.h"
#include "engine/render/Sprite.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace Zelmora::Engine {

class SpriteBatch;

struct ParticleSettings {
    int burst = 0;                   // emitted at once by Play
    float rate = 0.0f;               // per second while emitting
    float duration = 1.0f;           // seconds of emission by rate; zero or less: until Stop
    glm::vec2 lifetime{1.0f, 1.0f};  // seconds, lowest and highest
    glm::vec2 speed{1.0f, 2.0f};     // units per second, lowest and highest
    float direction = 90.0f;         // degrees, the middle of the cone; 90 is up in the world
    float spread = 360.0f;           // degrees, the full width of the cone
    float startSize = 0.3f;          // units across at birth
    float endSize = 0.0f;            // units across at death
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0.0f);
    glm::vec2 gravity{0.0f, 0.0f};   // units per second squared
    glm::vec2 spin{0.0f, 0.0f};      // degrees per second, lowest and highest
    bool randomRotation = false;     // start each particle at a random angle
    int maxParticles = 1000;
    int order = 0;
};

class ParticleEmitter {
public:
    struct Particle {
        glm::vec2 position;
        glm::vec2 velocity;
        float rotation;
        float spin;
        float age;
        float lifetime;
    };

    ParticleEmitter(ParticleSettings settings, const Sprite* sprite, uint32_t seed = 1);

    ParticleSettings settings;
    const Sprite* sprite;
    // Where new particles are born; particles already out do not follow it.
    glm::vec2 position{0.0f};

    // Emits the burst and starts emitting by rate.
    void Play();
    // Stops emitting; particles already out live their lives.
    void Stop();
    // Removes every particle and stops.
    void Clear();
    void Emit(int count);

    // Advances by dt seconds of game time: ages, moves, removes the dead, emits by rate.
    void Update(float dt);

    // In the world, sizes in world units.
    void Draw(SpriteBatch& batch) const;
    // On the screen, positions and sizes in pixels (gravity then points down for positive y).
    void DrawScreen(SpriteBatch& batch) const;

    // Across (units or pixels) and colour of a particle at its present age.
    float SizeOf(const Particle& p) const;
    Color ColorOf(const Particle& p) const;

    bool isEmitting() const { return emitting; }
    // Emitting, or some particle still alive.
    bool IsAlive() const { return emitting || !particles.empty(); }
    const std::vector<Particle>& Particles() const { return particles; }

private:
    float Next01();
    float Between(glm::vec2 range);
    void Submit(SpriteBatch& batch, bool screen) const;

    std::vector<Particle> particles;
    bool emitting = false;
    float emittedFor = 0.0f;
    float owed = 0.0f;  // fractional particles carried to the next frame
    uint32_t randomState;
};

}  // namespace Zelmora::Engine
