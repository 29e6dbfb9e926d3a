// A computer worm: a WormController that wanders between target points (the nearest food within
// reach while no other worm is near, otherwise a random point of the arena), picks a new target
// every 2 to 10 seconds or on arriving within 2 units, boosts for 3 seconds every 2 to 8 seconds,
// and turns away from whatever its look-ahead sensor (BotSensorController) sees. It dies when its
// head meets the player's body or head, another worm's body or head, or the border; dying on a
// body rewards that body's owner, and a kill by the player counts for the player's statistics,
// missions and achievements. BotSpawner makes them from the template RegisterTemplate builds.
#pragma once

#include "engine/tween/Tween.h"
#include "game/Scripts/GameLoop/WormController.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

namespace Zelmora::Engine {
class Collider;
class GameObject;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class EnemyWormController : public WormController {
public:
    // Reach of the look-around for threats and for food when choosing a target.
    static constexpr float kSearchRadius = 5.0f;
    // Closer than this to its target, a worm chooses the next one at once.
    static constexpr float kArrivalDistance = 2.0f;
    // An evasion target lies this many times the obstacle's distance behind the head.
    static constexpr float kEvadeFactor = 2.5f;
    static constexpr float kMinTargetCooldown = 2.0f;
    static constexpr float kMaxTargetCooldown = 10.0f;
    static constexpr float kMinBoostInterval = 2.0f;
    static constexpr float kMaxBoostInterval = 8.0f;

    glm::vec3 currentTargetWorldPos{0.0f};
    float distanceToTarget = std::numeric_limits<float>::infinity();
    float findTargetTimer = 0.0f;
    float speedBoostTimer = 0.0f;
    // Both start at 0, so a new worm chooses a target and boosts in its first frame.
    float targetCooldown = 0.0f;
    float speedBoostCooldown = 0.0f;
    float boostDurationWait = 3.0f;
    // The running boost's end timer.
    Engine::Tween tweenBoost;
    // The head is inside the camera's visibility box.
    bool isVisible = false;
    bool isBoosting = false;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    glm::vec3 CalculateNewTarget();
    // The position of the member nearest to the worm; the worm's own position for none.
    glm::vec3 GetClosestPosition(const std::vector<Engine::Collider*>& objects) const;
    void FindNewTarget();
    static float GetRandomTargetCooldown();
    static float GetRandomSpeedBoostInterval();

    void SpeedBoost();
    void TrySpeedBoost() { SpeedBoost(); }
    void ResetSpeedBoost();
    void ReduceBodyparts();

    void MoveTowardsTarget();
    void RotateTowardsInput();
    void MoveTowardsInput();

    // Called by the sensor: the boost ends and the target jumps behind the head, away from hitPoint.
    void EvadeCollision(const glm::vec3& hitPoint);
    void Die();
    bool isDead() const { return dead; }

    // The head's contact handling, by the other object's tag.
    void HandleContact(Engine::GameObject& other);

    // Registers a computer worm template under this name: the head (tagged "BotHead", on the
    // "Snake" layer, listening), its picture, its boost glow and one look-ahead sensor.
    static void RegisterTemplate(std::string_view name);

protected:
    void OnDestroy() override;
    // While the match runs (started, not finished or paused) and the worm lives.
    bool FollowsThisFrame() const override;

private:
    Engine::Transform& Head() const;
    void ShowGlow(bool value);

    bool dead = false;
    // The list the target choice queries into, kept so that choosing allocates nothing.
    std::vector<Engine::Collider*> found;
    // The layers the target choice looks on, named once at the start.
    uint32_t snakeMask = 0;
    uint32_t foodMask = 0;
};

}  // namespace Zelmora::Game
