// A booster lying in the arena: when the player's head touches it, its booster starts for free
// (BoostersManager) and the pickup goes, to lie somewhere else after the catalogue's
// boosterRepositionCooldown. Every arena booster starts hidden and shows up after that first
// wait; its minimap marker (nested in its body, so it hides while the pickup waits) shows while
// the Radar booster runs. A touch on a pickup that is not lying ready is ignored, and a new
// reposition stops one that is still waiting.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/task/Routines.h"
#include "engine/task/Task.h"
#include "framework/Scripts/Vocabulary/Enums.h"

namespace Zelmora::Engine {
class Collider;
class GameObject;
class Transform;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class WorldBooster : public Engine::Component {
public:
    static constexpr float kPickupSize = 2.0f;
    static constexpr float kTriggerRadius = 1.0f;

    Engine::GameObject* bodyParent = nullptr;
    Engine::GameObject* mapIcon = nullptr;
    Engine::Collider* boosterCollider = nullptr;
    BoosterType boosterType = BoosterType::MagnetBooster;

    // An arena booster of this type, as the match scene places them.
    static WorldBooster* Build(Engine::Transform* parent, BoosterType type);

    void Awake() override;
    void Start() override;

    void Reposition();
    Engine::Task<> RepositionRoutine();
    void SetBoosterActive(bool isActive);
    void OnBoostChanged(bool active);
    // Lying in the arena, visible and touchable.
    bool IsAvailable() const;
};

}  // namespace Zelmora::Game
