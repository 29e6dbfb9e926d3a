// The scene's trigger world. The frame calls Simulate once per physics step, after the fixed
// updates: every enabled collider takes its place from its transform, the world steps, and each
// contact that began or ended is told to the components of both colliders' objects, listener
// first. Components ask OverlapCircle and Raycast, which see the colliders where the last step
// put them. Tests call Reset to start from an empty world.
#pragma once

#include "engine/physics/OverlapHit.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/TriggerWorld.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace Zelmora::Engine {

class Collider;

class Physics {
public:
    // Starts an empty world over this area. Refused (logged) while colliders are in the world.
    static bool Configure(const TriggerWorld::Settings& settings);
    static TriggerWorld& World();
    static void Simulate();

    // Enabled colliders on a layer of the mask that overlap the circle, in a stable order. The
    // forms taking a list fill it (cleared first), so a caller asking every frame can keep one
    // list and allocate nothing.
    static std::vector<Collider*> OverlapCircle(glm::vec2 center, float radius, uint32_t layerMask);
    static void OverlapCircle(glm::vec2 center, float radius, uint32_t layerMask, std::vector<Collider*>& out);
    // The same with each volume's centre as the last step saw it; a collider of many volumes is
    // found once per overlapping volume.
    static void OverlapCircleHits(glm::vec2 center, float radius, uint32_t layerMask, std::vector<OverlapHit>& out);
    // Whether OverlapCircle would find anything, without listing or ordering what it finds.
    static bool AnyOverlapCircle(glm::vec2 center, float radius, uint32_t layerMask);
    // The nearest collider on a layer of the mask that the ray enters within maxDistance; one
    // holding the origin is not hit from inside.
    static bool Raycast(glm::vec2 origin, glm::vec2 direction, float maxDistance, uint32_t layerMask, RaycastHit& hit);

    // Lets go of every collider (they join the new world when next enabled) and starts an empty
    // world of the default area.
    static void Reset();

private:
    friend class Collider;
    friend class ChainCollider;
    static void Register(Collider* collider);
    static void Unregister(Collider* collider);
    // The colliders the step syncs from their transforms: enabled, and not placed by their owner.
    static void StartSyncing(Collider* collider);
    static void StopSyncing(Collider* collider);
};

}  // namespace Zelmora::Engine
