#include "game/Scripts/GameLoop/Autopilot.h"

#include "engine/core/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/GameLoop/GameScene.h"
#include "game/Scripts/GameLoop/MatchScene.h"
#include "game/Scripts/GameLoop/WormBody.h"
#include "legacy/Scripts/BoosterUIButton.h"
#include "legacy/Scripts/BoostersManager.h"
#include "legacy/Scripts/EnemyWormController.h"

#include <glm/gtx/norm.hpp>

#include <cmath>
#include <memory>
#include <vector>

namespace Zelmora::Game {

namespace {

constexpr uint32_t kSnakes = 1u << MatchScene::kSnakeLayer;

bool IsOwnPart(const Engine::Collider& collider, const PlayerController& player) {
    const Engine::GameObject& object = collider.gameObject();
    if (&object == &player.gameObject()) return true;
    return WormBody::OwnerOf(object) == &player;
}

glm::vec2 Rotate(glm::vec2 v, float degrees) {
    const float r = glm::radians(degrees);
    return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

float ColliderRadius(const Engine::Collider& collider) {
    const Engine::Collider::Bounds bounds = collider.GetBounds();
    return 0.5f * (bounds.max.x - bounds.min.x);
}

float HeadRadius(const PlayerController& player) {
    const auto* collider = dynamic_cast<const Engine::Collider*>(player.headCollider);
    return collider ? ColliderRadius(*collider) : 0.5f;
}

// Fills heads with the computer worms' heads around; found is the caller's list to query into.
void HeadsAround(glm::vec2 head, float radius, std::vector<Engine::Collider*>& found, std::vector<Autopilot::OtherHead>& heads) {
    heads.clear();
    Engine::Physics::OverlapCircle(head, radius, kSnakes, found);
    for (Engine::Collider* c : found) {
        if (!c->gameObject().CompareTag("BotHead")) continue;
        const auto* bot = c->gameObject().GetComponent<EnemyWormController>();
        if (!bot || bot->isDead()) continue;
        const glm::vec2 heading = glm::normalize(glm::vec2(c->gameObject().transform().GetRight()));
        heads.push_back({c->WorldCenter(), heading * (bot->currentMoveSpeed * bot->boostMultiplier), ColliderRadius(*c)});
    }
}

// The least distance between two points moving straight on at these speeds, over the horizon.
float ClosestApproach(glm::vec2 a, glm::vec2 aVelocity, glm::vec2 b, glm::vec2 bVelocity, float horizon) {
    const glm::vec2 r = b - a;
    const glm::vec2 w = bVelocity - aVelocity;
    const float when = glm::length2(w) > 1e-6f ? std::clamp(-glm::dot(r, w) / glm::length2(w), 0.0f, horizon) : 0.0f;
    return glm::length(r + w * when);
}

// Whether a head going from a at aVelocity crosses the path of one going from b at bVelocity
// (within the horizon for both) at a point the other reaches first, where its body then lies.
bool CrossesBehind(glm::vec2 a, glm::vec2 aVelocity, glm::vec2 b, glm::vec2 bVelocity, float horizon) {
    const float cross = aVelocity.x * bVelocity.y - aVelocity.y * bVelocity.x;
    if (std::abs(cross) < 1e-6f) return false;
    const glm::vec2 r = b - a;
    const float ownTime = (r.x * bVelocity.y - r.y * bVelocity.x) / cross;
    const float otherTime = (r.x * aVelocity.y - r.y * aVelocity.x) / cross;
    return ownTime >= 0.0f && ownTime <= horizon && otherTime >= 0.0f && otherTime <= ownTime;
}

const GameConfig& Config() {
    static const GameConfig defaults;
    return ZelmoraManager::Ref ? ZelmoraManager::Ref->gameConfig : defaults;
}

}  // namespace

void Autopilot::Attach(PlayerController& player) {
    auto pilot = std::make_shared<Autopilot>();
    player.externalControl = [pilot](PlayerController& p) { return pilot->Steer(p); };
}

bool Autopilot::Blocked(const PlayerController& player, glm::vec2 head, glm::vec2 heading, glm::vec2 direction,
                        float distance) {
    const GameConfig& config = Config();
    const glm::vec2 ahead = head + direction * distance;
    if (ahead.x < config.minimumFieldX + kWallMargin || ahead.x > config.maximumFieldX - kWallMargin ||
        ahead.y < config.minimumFieldY + kWallMargin || ahead.y > config.maximumFieldY - kWallMargin)
        return true;
    for (float side : {0.0f, -0.6f, 0.6f}) {
        const glm::vec2 origin = head + glm::vec2(-heading.y, heading.x) * side;
        Engine::RaycastHit hit;
        if (Engine::Physics::Raycast(origin, direction, distance, kSnakes, hit) && hit.collider &&
            !IsOwnPart(*hit.collider, player))
            return true;
    }
    return false;
}

std::optional<Autopilot::Cut> Autopilot::FindCut(const PlayerController& player, glm::vec2 head, glm::vec2 heading,
                                                 const std::vector<OtherHead>& heads) {
    if (player.totalBodyParts < kMinCutParts) return std::nullopt;
    // Cuts are run boosted: the crossing is over sooner and the body lies across sooner.
    const float speed = player.currentMoveSpeed * GameScene::moveSpeedBoostMax;
    // The head turns at rotationSpeed * 100 degrees a second; a sharp turn costs time first.
    const float turnRate = player.rotationSpeed * 100.0f;
    if (speed <= 0.0f || turnRate <= 0.0f) return std::nullopt;
    const float ownRadius = HeadRadius(player);
    std::optional<Cut> best;
    for (size_t i = 0; i < heads.size(); ++i) {
        const OtherHead other = heads[i];
        const float otherSpeed = glm::length(other.velocity);
        // A worm standing still has no way to be cut across.
        if (otherSpeed < 1e-3f) continue;
        const glm::vec2 otherHeading = other.velocity / otherSpeed;
        // The others' heads, and their bodies still to come, are kept clear of as always.
        std::vector<OtherHead> others = heads;
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
        for (float ahead : kCutAheadSteps) {
            // Where the other head will be `ahead` short of when this head gets there: a few
            // rounds of "how long to get there" and "how far it goes meanwhile" settle it.
            Cut cut;
            float lead = ahead;
            for (int round = 0; round < 4; ++round) {
                cut.point = other.position + otherHeading * lead;
                const glm::vec2 to = cut.point - head;
                const float distance = glm::length(to);
                if (distance < 1e-3f) break;
                cut.direction = to / distance;
                const float turn = glm::degrees(std::acos(std::clamp(glm::dot(cut.direction, heading), -1.0f, 1.0f)));
                cut.seconds = distance / speed + turn / turnRate;
                lead = otherSpeed * cut.seconds + ahead;
            }
            if (cut.seconds > kMaxCutSeconds) break;
            // Across its way, not into its face and not chasing its tail.
            if (std::abs(glm::dot(cut.direction, otherHeading)) > 0.8f) continue;
            // The heads on their courses through the crossing and a little after it stay apart.
            const float apart = ClosestApproach(head, cut.direction * speed, other.position, other.velocity, cut.seconds + 0.4f);
            if (apart < ownRadius + other.radius + kCutClearance) continue;
            // The way through the crossing and a little beyond is free of the arena's edge and
            // of every other body, the other worm's own included.
            if (Blocked(player, head, cut.direction, cut.direction, glm::length(cut.point - head) + 2.0f)) continue;
            if (MeetsHead(player, head, cut.direction * speed, others)) continue;
            if (!best || cut.seconds < best->seconds) best = cut;
            break;
        }
    }
    return best;
}

bool Autopilot::MeetsHead(const PlayerController& player, glm::vec2 head, glm::vec2 velocity,
                          const std::vector<OtherHead>& heads) {
    const float keep = HeadRadius(player) + kHeadClearance;
    for (const OtherHead& other : heads) {
        if (ClosestApproach(head, velocity, other.position, other.velocity, kDangerSeconds) < keep + other.radius) return true;
        // Its body follows its head: crossing its way where it passes first ends in that body.
        if (CrossesBehind(head, velocity, other.position, other.velocity, kDangerSeconds)) return true;
    }
    return false;
}

PlayerController::Steering Autopilot::Take(const Cut& cut, glm::vec3 head, long long frame) {
    followThrough = cut;
    if (glm::distance2(cut.point, glm::vec2(head)) < 1.0f) followThroughUntil = frame + kCutFollowThrough;
    PlayerController::Steering steering;
    steering.target = glm::vec3(cut.point + cut.direction * 3.0f, head.z);
    steering.boost = true;
    return steering;
}

void Autopilot::UseBoosters(long long frame) {
    BoostersManager* manager = BoostersManager::instance;
    if (!manager || frame < nextBoosterFrame || !BoostersManager::canUseBoosters) return;
    for (int k = 0; k < BoostersManager::kBoosterCount; ++k) {
        const int type = (nextBoosterType + k) % BoostersManager::kBoosterCount;
        BoosterUIButton* button = manager->boosterButtons[static_cast<size_t>(type)];
        if (!button || button->availableBoosterAmount <= 0 || manager->IsRunning(static_cast<BoosterType>(type))) continue;
        const int before = button->availableBoosterAmount;
        button->UseThisBooster();
        if (button->availableBoosterAmount < before) {
            nextBoosterType = type + 1;
            nextBoosterFrame = frame + kBoosterEvery;
            return;
        }
    }
}

PlayerController::Steering Autopilot::Steer(PlayerController& player) {
    // The worm asks twice a frame, for the boost and for the target: one look at the world
    // answers both.
    const long long now = Engine::Clock::frameCount;
    if (now == steeredFrame) return steered;
    steered = Decide(player);
    steeredFrame = now;
    return steered;
}

PlayerController::Steering Autopilot::Decide(PlayerController& player) {
    const GameConfig& config = Config();
    const glm::vec3 head3 = player.transform().GetPosition();
    const glm::vec2 head(head3);
    const glm::vec2 heading = glm::normalize(glm::vec2(player.transform().GetRight()));
    const long long frame = Engine::Clock::frameCount;
    auto blocked = [&](glm::vec2 direction, float distance) { return Blocked(player, head, heading, direction, distance); };
    UseBoosters(frame);

    PlayerController::Steering steering;
    // Way ahead blocked, or a computer worm's head about to meet ours on it: try turning by
    // growing angles, either side, and take the first clear one that meets no head, else the
    // first clear one.
    HeadsAround(head, kHuntRadius, found, heads);
    const float speed = player.currentMoveSpeed * player.boostMultiplier;
    const bool headAhead = MeetsHead(player, head, heading * speed, heads);
    if (headAhead || blocked(heading, kLookAhead)) {
        // Out of a head's way faster, where there is the length for it.
        steering.boost = headAhead;
        std::optional<glm::vec2> way;
        for (float angle : {30.0f, -30.0f, 60.0f, -60.0f, 90.0f, -90.0f, 135.0f, -135.0f, 180.0f}) {
            const glm::vec2 d = Rotate(heading, angle);
            if (blocked(d, kLookAhead)) continue;
            if (!MeetsHead(player, head, d * speed, heads)) {
                way = d;
                break;
            }
            if (!way) way = d;
        }
        if (way) {
            followThroughUntil = -1;
            steering.target = glm::vec3(head + *way * 4.0f, head3.z);
            return steering;
        }
        const glm::vec2 centre((config.minimumFieldX + config.maximumFieldX) / 2, (config.minimumFieldY + config.maximumFieldY) / 2);
        steering.target = glm::vec3(centre, head3.z);
        return steering;
    }

    // A crossing in front of a computer worm: aim beyond the point so the head goes straight
    // through it, boosted, and keep going that way a little after it so the body lies across.
    if (frame > followThroughUntil) {
        if (const auto cut = FindCut(player, head, heading, heads)) return Take(*cut, head3, frame);
    } else {
        steering.target = glm::vec3(head + followThrough.direction * 4.0f, head3.z);
        return steering;
    }

    // Another worm's head or body close by: move away from the nearest.
    float nearest = kThreatRadius * kThreatRadius;
    glm::vec2 threat(0.0f);
    bool threatened = false;
    Engine::Physics::OverlapCircleHits(head, kThreatRadius, kSnakes, hits);
    for (const Engine::OverlapHit& hit : hits) {
        if (IsOwnPart(*hit.collider, player) || hit.collider->gameObject().CompareTag("Border")) continue;
        const float d2 = glm::distance2(hit.center, head);
        if (d2 < nearest) {
            nearest = d2;
            threat = hit.center;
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

    // Coins and gems: the nearest in reach, looked for every few frames. Arena boosters it takes
    // when they lie in its way, as food.
    if (frame - lastPickupSearch >= 10 || (hasPickup && glm::distance2(glm::vec2(pickupTarget), head) < 1.0f)) {
        lastPickupSearch = frame;
        hasPickup = false;
        float best = 0.0f;
        Engine::Physics::OverlapCircle(head, kPickupSearchRadius, 1u << MatchScene::kPickupLayer, found);
        for (Engine::Collider* c : found) {
            if (!c->gameObject().CompareTag("WorldCurrency")) continue;
            const glm::vec2 p = c->WorldCenter();
            const float d2 = glm::distance2(p, head);
            if (!hasPickup || d2 < best) {
                best = d2;
                pickupTarget = glm::vec3(p, head3.z);
                hasPickup = true;
            }
        }
    }
    if (hasPickup && !blocked(glm::normalize(glm::vec2(pickupTarget) - head + 1e-4f), 3.0f)) {
        steering.target = pickupTarget;
        return steering;
    }

    // Food: a fresh look every few frames, or when the chosen item is reached.
    if (!hasFood || frame - lastFoodSearch >= 10 || glm::distance2(glm::vec2(foodTarget), head) < 1.0f) {
        lastFoodSearch = frame;
        hasFood = false;
        float best = 0.0f;
        Engine::Physics::OverlapCircle(head, kFoodSearchRadius, 1u << MatchScene::kFoodLayer, found);
        for (Engine::Collider* c : found) {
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
