// A computer worm's look-ahead: every physics step it casts a ray from its own position along its
// own local x axis, `collisionDepth` long, against physics layer 8, and remembers what it hit.
// The sensor with `sensorID` 0 makes its worm evade the hit point; others only record. It sits on
// a child object of the worm's head, so it turns with the head; the worm's own segments are not
// obstacles.
#pragma once

#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace Zelmora::Game {

class EnemyWormController;

class BotSensorController : public Engine::Component {
public:
    // The only layer the ray tests: the worms and the border lie on it.
    static constexpr int kSensorLayer = 8;
    static constexpr uint32_t kSensorMask = 1u << kSensorLayer;

    struct Ray {
        glm::vec2 origin{0.0f};
        glm::vec2 direction{1.0f, 0.0f};
    };

    float collisionDepth = 6.5f;
    int sensorID = 0;
    bool isTouchingAnything = false;
    glm::vec3 collisionPoint{0.0f};
    Ray ray;
    Engine::RaycastHit hit;

    void Awake() override;
    void FixedUpdate() override;

    // One sensing step.
    void Sense();

private:
    EnemyWormController* worm = nullptr;
};

}  // namespace Zelmora::Game
