// A coin or gem lying in the arena of GoldRush (40 coins) or GemsHunt (35 gems), taken from the
// pool by the match controller. When the player's head touches one it counts for the match and
// the mode's goal, flies into the head, vanishes, and a second later lies somewhere else, so the
// arena never runs out. Its minimap marker shows while the Radar booster runs.
//
// Only one collection runs at a time: the trigger goes off the moment it is touched, a touch on a
// pickup that is not lying ready is ignored, and a new reposition stops any that is still waiting.
// Pooled objects hear the radar from when they are enabled, so the same object serves every
// collection match of a run.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/pool/Poolable.h"
#include "engine/scene/Component.h"
#include "engine/task/Routines.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "framework/Scripts/Vocabulary/Enums.h"

#include <string>

namespace Zelmora::Engine {
class Collider;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class WorldCurrency : public Engine::Component, public Engine::Poolable {
public:
    // The arena picture is drawn this many units across; the minimap marker on its own layer.
    static constexpr float kPickupSize = 1.3f;
    static constexpr float kTriggerRadius = 0.75f;
    static constexpr float kFlightToHide = 0.25f;
    static constexpr float kHiddenSeconds = 1.0f;

    Engine::GameObject* bodyParent = nullptr;
    Engine::Collider* collider = nullptr;
    RewardType type = RewardType::Coins;
    std::string sprite;
    std::string spriteMap;
    // The marker the minimap shows while the radar runs.
    Engine::GameObject* mapIcon = nullptr;
    bool isMoving = false;
    Engine::Tween moveTween;
    float currentMoveSpeed = 2.5f;

    // The pooled template, registered under the catalogue's `worldCurrency` name.
    static Engine::GameObject* Build(Engine::Transform* parent);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnReturned() override;

    void Initialize(RewardType startType);
    // Answers whether the pickup was lying ready and is now collected.
    bool Absorb(Engine::GameObject* target, bool isVisible);
    void MoveTowardsPlayer(Engine::GameObject* target);
    Engine::Task<> RepositionRoutine();
    void RepositionWithoutCooldown();
    void SetCurrencyActive(bool isActive);
    void OnBoostChanged(bool active);
    // Lying in the arena, visible and touchable.
    bool IsAvailable() const;

private:
    void StartReposition();

    Engine::SpriteRenderer* bodyShape = nullptr;
    Engine::SpriteRenderer* markerShape = nullptr;
    Engine::Subscription radar;
    Engine::Routines::Id reposition = 0;
};

}  // namespace Zelmora::Game
