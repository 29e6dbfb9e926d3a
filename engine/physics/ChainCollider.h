// Round trigger volumes of one object, as many as its owner wants, each placed by the owner
// instead of by a transform. A worm's body is one: its segments are plain records moved by one
// tight loop, which hands their centres straight to the world, so a long body costs no object,
// transform or per-step sync per segment. To everyone else it is a collider like any other: a
// contact with any of its volumes is told to the components of its object (a worm's head hears
// the body's holder, tagged "BotBody"), queries answer it, and its volumes are in the world
// exactly while it is enabled on an active object. Its volumes take the object's layer when they
// are added or enabled, never listen, and belong to no group.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/TriggerWorld.h"

#include <glm/vec2.hpp>

#include <vector>

namespace Zelmora::Engine {

class ChainCollider : public Collider {
public:
    ChainCollider();
    ~ChainCollider() override;

    int Count() const { return static_cast<int>(volumes.size()); }
    // A new volume at the end; answers its index.
    int Add(glm::vec2 center, float radius);
    void RemoveLast();
    void Clear();
    // Moving is what every frame does for every volume: inline, one record and, while the
    // volume stays in its cell, a box test in the world, and none for a volume left where it was
    // (a worm's segments lying still on its tail).
    void SetCenter(int index, glm::vec2 center) { Move(volumes[static_cast<size_t>(index)], center, world); }
    // Volumes 0 to count - 1 (no more than Count()) to centerOf(i), in one walk that keeps the
    // records and the world at hand (a worm's whole body after its follow step).
    template <typename CenterOf>
    void SetCenters(int count, CenterOf&& centerOf) {
        Volume* v = volumes.data();
        TriggerWorld* in = world;
        for (int i = 0; i < count; ++i) Move(v[i], centerOf(i), in);
    }
    void SetRadius(int index, float radius);
    glm::vec2 Center(int index) const { return volumes[static_cast<size_t>(index)].center; }
    float Radius(int index) const { return radii[static_cast<size_t>(index)]; }
    // Which of this collider's volumes the id names, or -1.
    int IndexOf(VolumeId id) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The first volume, or a point at the object when there is none (for bounds and centres).
    TriggerVolume Describe() const override;
    glm::vec3 ShapeSize() const override { return glm::vec3(0.0f); }
    void Forget() override;

private:
    // What a move reads and writes of a volume, side by side.
    struct Volume {
        glm::vec2 center;
        VolumeId id;                // none while out of the world (or refused by it)
    };

    static void Move(Volume& v, glm::vec2 center, TriggerWorld* in) {
        if (v.center == center) return;
        v.center = center;
        if (!v.id.IsNone()) in->SetCenterOfOwn(v.id, center);
    }
    VolumeId AddToWorld(size_t index);
    void LeaveWorld();

    std::vector<Volume> volumes;
    std::vector<float> radii;
    TriggerWorld* world = nullptr;  // the world the volumes are in, or null
};

}  // namespace Zelmora::Engine
