// One food pellet lying in the arena. Normal food is laid out by FoodSpawner at match start and,
// when a worm eats it, flies into the eater's head, hides and comes back at a random place two
// seconds later (in a battle royale it is gone for good). Ghost food is what a dead worm leaves:
// larger, faster, worth more, and gone by itself 12 s after it appears. Food is drawn and pulses
// only while the camera's visibility box (tagged "ProximityChecker") touches it; food outside the
// box can still be eaten. The worms call Absorb from their head's contacts.
//
// States: Lying (volume on, drawn when inside the box), Flying (volume off, drawn with its trail,
// 0.25 s), Hidden (volume off, not drawn; normal food with respawn comes back after 2 s), Removed.
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"

#include <glm/vec3.hpp>

#include <string_view>

namespace Zelmora::Engine {
class CircleCollider;
class GameObject;
class SpriteRenderer;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

struct FoodConfig;
struct GameConfig;

class FoodItem : public Engine::Component {
public:
    enum class FoodTypes { NormalFood = 0, PlayerFood = 1 };

    static constexpr float kGhostFoodLifetime = 12.0f;
    // After a visible pick-up: the flight shows this long, then the item hides.
    static constexpr float kHideDelay = 0.25f;
    // A hidden normal item comes back this long after hiding.
    static constexpr float kRespawnDelay = 2.0f;
    // The pulse's far end, as a factor of the body's first scale.
    static constexpr float kPulseScale = 1.3f;
    // Sorting orders: food lies under the worms, the trail under the food.
    static constexpr int kFoodSortingOrder = 10;
    static constexpr int kTrailSortingOrder = 9;

    FoodTypes foodType = FoodTypes::NormalFood;
    // The template's tree; these die with the item.
    Engine::GameObject* bodyParent = nullptr;
    Engine::GameObject* shape = nullptr;
    Engine::GameObject* trail = nullptr;
    float animSpeed = 0.0f;
    float normalAnimSpeed = 2.0f;
    float ghostAnimSpeed = 6.0f;
    float rndAnimSpeed = 0.0f;
    glm::vec3 startSize{1.0f};
    glm::vec3 targetSize{kPulseScale};
    // A flight lasts 1 / currentMoveSpeed seconds.
    float currentMoveSpeed = 1.0f;
    bool isMoving = false;
    glm::vec3 startPosition{0.0f};
    Engine::CircleCollider* myCollider = nullptr;
    float bodyScaleRatio = 1.0f;
    Engine::Tween moveTween;
    Engine::Tween scaleTween;
    Engine::SpriteRenderer* shapeRenderer = nullptr;
    // The trail's picture; drawn only during a flight, as a trail only shows while it moves.
    Engine::SpriteRenderer* trailRenderer = nullptr;
    bool isVisible = false;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    // Eaten by the worm whose object is target; isVisible is whether the eater is on screen.
    void Absorb(Engine::GameObject* target, bool isVisible);
    void MoveTowardsPlayer(Engine::GameObject* target);
    Engine::Task<> RepositionCo();
    void RepositionImmediately();
    void InitObjectBasedOnType();
    void StartScaleAnimation();
    void StopScaleAnimation();
    float GetAnimSpeed() const { return animSpeed + rndAnimSpeed; }

    // Lying in the arena, ready to be eaten (its volume is on).
    bool IsLying() const;

    // Registers the food template under this name: the item with its volume on the "Food"
    // layer, a body that pulses, the picture under it and a trail.
    static void RegisterTemplate(std::string_view name);
    // Volume radius of the template before the type factors multiply it.
    static constexpr float kTemplateRadius = 0.3f;

private:
    void SetDrawn(bool value);
    void ShowPieces(bool value);
    void ComeBackAtRandomPlace();
    void ApplyLook(const GameConfig& config);

    Engine::Handle<Engine::GameObject> flightTarget;
};

}  // namespace Zelmora::Game
