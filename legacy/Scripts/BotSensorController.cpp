#include "legacy/Scripts/BotSensorController.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/Scripts/GameLoop/WormBody.h"
#include "legacy/Scripts/EnemyWormController.h"

namespace Zelmora::Game {

using namespace Engine;

void BotSensorController::Awake() { worm = gameObject().GetComponentInParent<EnemyWormController>(); }

void BotSensorController::FixedUpdate() { Sense(); }

void BotSensorController::Sense() {
    // The sensor's place is a point fixed on its holder (the head, which moved since the last
    // step): the holder's matrix, already worked out for the head, places it, instead of a world
    // matrix of the sensor's own rebuilt at every step only to read its position.
    const Transform& self = transform();
    const Transform* holder = self.GetParent();
    const glm::vec3 position = holder ? holder->TransformPoint(self.GetLocalPosition()) : self.GetPosition();
    const glm::vec3 right = self.GetRight();
    ray.origin = glm::vec2(position.x, position.y);
    ray.direction = glm::vec2(right.x, right.y);

    RaycastHit found;
    if (!Physics::Raycast(ray.origin, ray.direction, collisionDepth, kSensorMask, found) || !found.collider) {
        isTouchingAnything = false;
        collisionPoint = glm::vec3(0.0f);
        return;
    }
    GameObject& other = found.collider->gameObject();
    if (other.CompareTag("BotBody")) {
        // The worm's own body is no obstacle: the last state stands.
        if (worm && WormBody::OwnerOf(other) == worm) return;
    }
    hit = found;
    isTouchingAnything = true;
    collisionPoint = glm::vec3(found.point, 0.0f);
    if (sensorID == 0 && worm) worm->EvadeCollision(collisionPoint);
}

}  // namespace Zelmora::Game
