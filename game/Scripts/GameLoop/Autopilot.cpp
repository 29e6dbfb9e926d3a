#include "game/Scripts/GameLoop/Autopilot.h"

#include "engine/core/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/GameLoop/MatchScene.h"
#include "game/Scripts/GameLoop/WormBodyPart.h"

#include <glm/gtx/norm.hpp>

#include <cmath>
#include <memory>

namespace Zelmora::Game {

namespace {

bool IsOwnPart(const Engine::Collider& collider, const PlayerController& player) {
    const Engine::GameObject& object = collider.gameObject();
    if (&object == &player.gameObject()) return true;
    const auto* part = object.GetComponent<WormBodyPart>();
    return part && part->wormController == &player;
}

glm::vec2 Rotate(glm::vec2 v, float degrees) {
    const float r = glm::radians(degrees);
    return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

}  // namespace

void Autopilot::Attach(PlayerController& player) {
    auto pilot = std::make_shared<Autopilot>();
    player.externalControl = [pilot](PlayerController& p) { return pilot->Steer(p); };
}

PlayerController::Steering Autopilot::Steer(PlayerController& player) {
    const GameConfig defaults;
    const GameConfig& config = ZelmoraManager::Ref ? ZelmoraManager::Ref->gameConfig : defaults;
    const glm::vec3 head3 = player.transform().GetPosition();
    const glm::vec2 head(head3);
    const glm::vec2 heading = glm::normalize(glm::vec2(player.transform().GetRight()));
    const long long frame = Engine::Clock::frameCount;
    const uint32_t snakes = 1u << MatchScene::kSnakeLayer;

    auto blocked = [&](glm::vec2 direction, float distance) {
        const glm::vec2 ahead = head + direction * distance;
        if (ahead.x < config.minimumFieldX + kWallMargin || ahead.x > config.maximumFieldX - kWallMargin ||
            ahead.y < config.minimumFieldY + kWallMargin || ahead.y > config.maximumFieldY - kWallMargin)
            return true;
        for (float side : {0.0f, -0.6f, 0.6f}) {
            const glm::vec2 origin = head + glm::vec2(-heading.y, heading.x) * side;
            Engine::RaycastHit hit;
            if (Engine::Physics::Raycast(origin, direction, distance, snakes, hit) && hit.collider &&
                !IsOwnPart(*hit.collider, player))
                return true;
        }
        return false;
    };

    PlayerController::Steering steering;
    // Way ahead blocked: try turning by growing angles, either side, and take the first clear one.
    if (blocked(heading, kLookAhead)) {
        for (float angle : {30.0f, -30.0f, 60.0f, -60.0f, 90.0f, -90.0f, 135.0f, -135.0f, 180.0f}) {
            const glm::vec2 d = Rotate(heading, angle);
            if (!blocked(d, kLookAhead)) {
                steering.target = glm::vec3(head + d * 4.0f, head3.z);
                return steering;
            }
        }
        const glm::vec2 centre((config.minimumFieldX + config.maximumFieldX) / 2, (config.minimumFieldY + config.maximumFieldY) / 2);
        steering.target = glm::vec3(centre, head3.z);
        return steering;
    }

    // Another worm's head or body close by: move away from the nearest.
    float nearest = kThreatRadius * kThreatRadius;
    glm::vec2 threat(0.0f);
    bool threatened = false;
    for (Engine::Collider* c : Engine::Physics::OverlapCircle(head, kThreatRadius, snakes)) {
        if (IsOwnPart(*c, player) || c->gameObject().CompareTag("Border")) continue;
        const float d2 = glm::distance2(c->WorldCenter(), head);
        if (d2 < nearest) {
            nearest = d2;
            threat = c->WorldCenter();
            threatened = true;
        }
    }
    if (threatened) {
        const glm::vec2 away = head - threat;
        if (glm::length2(away) > 1e-6f) {
            steering.target = glm::vec3(head + glm::normalize(away) * 4.0f, head3.z);
            return steering;
        }
    }

    // Food: a fresh look every few frames, or when the chosen item is reached.
    if (!hasFood || frame - lastFoodSearch >= 10 || glm::distance2(glm::vec2(foodTarget), head) < 1.0f) {
        lastFoodSearch = frame;
        hasFood = false;
        float best = 0.0f;
        for (Engine::Collider* c : Engine::Physics::OverlapCircle(head, kFoodSearchRadius, 1u << MatchScene::kFoodLayer)) {
            const glm::vec2 p = c->WorldCenter();
            // Food behind the head costs a turn; prefer what lies ahead.
            const float score = glm::distance2(p, head) * (glm::dot(glm::normalize(p - head + 1e-4f), heading) > 0.0f ? 1.0f : 3.0f);
            if (!hasFood || score < best) {
                best = score;
                foodTarget = glm::vec3(p, head3.z);
                hasFood = true;
            }
        }
    }
    if (hasFood && !blocked(glm::normalize(glm::vec2(foodTarget) - head + 1e-4f), 3.0f)) {
        steering.target = foodTarget;
    } else {
        // Cruise: a slow sweep so an empty stretch of arena is crossed, not circled.
        steering.target = glm::vec3(head + Rotate(heading, std::sin(static_cast<float>(frame) * 0.01f) * 10.0f) * 4.0f, head3.z);
    }
    // Boost for half a second out of every eight while long enough and clear ahead.
    steering.boost = player.totalBodyParts > 20 && frame % 480 < 30 && !blocked(heading, kLookAhead * 2.0f);
    return steering;
}

}  // namespace Zelmora::Game
