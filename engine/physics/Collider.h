// A trigger volume on a GameObject: the scene's side of one volume in the Physics world. Before
// every physics step it takes its place, size and layer from its object (centre offset through the
// transform, size by the transform's scale, layer from the object), and it is in the world exactly
// while it is enabled on an active object. When `listens` is set it reports contacts with the
// layers of `listenMask`; either way, every component of its object hears OnTriggerEnter and
// OnTriggerExit for each contact it is part of, so a passive volume learns of a listener touching
// it. CircleCollider and BoxCollider give the shape; game components read bounds and contacts.
#pragma once

#include "engine/physics/ColliderField.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/scene/Component.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace Zelmora::Engine {

class Collider : public Component {
public:
    struct Bounds {
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
        // Touching edges count.
        bool Intersects(const Bounds& other) const {
            return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
        }
    };

    // Written and read as plain fields; each write raises `fieldsWritten` for the next step.
    ColliderField<glm::vec3> center{fieldsWritten, glm::vec3(0.0f)};  // offset in the object's own space
    ColliderField<bool> listens{fieldsWritten, false};
    ColliderField<uint32_t> listenMask{fieldsWritten, TriggerVolume::kAllLayers};
    ColliderField<int> group{fieldsWritten, 0};  // colliders sharing a non-zero group never touch

    ~Collider() override;

    // Where the collider is now, from its transform (not as of the last step).
    Bounds GetBounds() const;
    glm::vec2 WorldCenter() const { return Describe().center; }
    // Whether this listening collider touched other at the last physics step.
    bool IsTouching(const Collider& other) const;
    VolumeId volume() const { return id; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Physics lets go of every collider at a reset; the collider forgets its volumes' ids.
    virtual void Forget();
    // The volume in world space as the transform places it now.
    virtual TriggerVolume Describe() const = 0;
    // The shape's own size fields (a circle's radius, a box's size), for telling whether the
    // geometry Describe gave last time still holds.
    virtual glm::vec3 ShapeSize() const = 0;
    // The common part of Describe: layer, listening, group and the way back to this collider.
    TriggerVolume& Complete(TriggerVolume& v) const;

    // Raised by every write of a setting (the fields above and the shape's size fields), lowered
    // once the step has compared them with what the world was told.
    bool fieldsWritten = true;

    // Set by colliders whose owner places their volumes itself (ChainCollider): the physics step
    // does not sync them from their transform.
    bool placedByOwner = false;
    // In the world and to be synced (enabled on an active object).
    bool active = false;

private:
    friend class Physics;
    // Brings the volumes of these colliders (the enabled ones a transform places) up to date,
    // before the world steps.
    static void SyncAll(const std::vector<Collider*>& colliders);
    // Whether the geometry the volume was last given still stands (the transform's stamp, the
    // offset and the shape's size), and whether its layer, listening and group do too: asked
    // only of a collider whose flag, stamp or layer says something may have changed.
    bool GeometryUnchanged(uint64_t stamp) const;
    bool Unchanged() const;
    // Lowers the flag and tells the world whatever changed.
    void Sync();
    // Sync for a collider known to have changed.
    void SyncChanged();
    void Leave();

    static constexpr uint64_t kNoStamp = ~uint64_t{0};

    VolumeId id;
    TriggerVolume synced;   // what the world was last told
    // What the geometry of `synced` was derived from: the transform's change stamp, the centre
    // offset and the shape's size. While all three stand, Sync skips the transform arithmetic.
    uint64_t syncedStamp = kNoStamp;
    glm::vec3 syncedOffset{0.0f};
    glm::vec3 syncedSize{0.0f};
    int registryIndex = -1;
    int syncIndex = -1;     // place in the list of colliders the step syncs, or -1
};

}  // namespace Zelmora::Engine
