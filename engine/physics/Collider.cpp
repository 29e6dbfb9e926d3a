#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

namespace Zelmora::Engine {

Collider::~Collider() { Leave(); }

TriggerVolume& Collider::Complete(TriggerVolume& v) const {
    v.layer = gameObject().layer;
    v.listens = listens;
    v.listenMask = listenMask;
    v.group = group;
    v.user = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(this));
    return v;
}

void Collider::OnEnable() {
    TriggerWorld& world = Physics::World();
    if (!world.Contains(id)) {
        synced = Describe();
        syncedStamp = kNoStamp;
        id = world.Add(synced);
        if (id.IsNone()) return;  // the world said why
        Physics::Register(this);
    } else {
        Sync();
        world.SetEnabled(id, true);
    }
    active = true;
    Physics::StartSyncing(this);
}

void Collider::OnDisable() {
    active = false;
    Physics::StopSyncing(this);
    if (Physics::World().Contains(id)) Physics::World().SetEnabled(id, false);
}

void Collider::OnDestroy() { Leave(); }

void Collider::Forget() {
    id = {};
    registryIndex = -1;
    syncIndex = -1;
    active = false;
}

void Collider::Leave() {
    active = false;
    Physics::StopSyncing(this);
    if (id.IsNone()) return;
    Physics::World().Remove(id);
    Physics::Unregister(this);
    id = {};
}

// Tells the world only what changed, so a collider standing still costs a comparison; a change of
// layer, listening or group restarts its contacts, as the world does for any filter change. The
// geometry is worked out again only when the transform, the offset or the size changed: most
// volumes (food, the arena) stand still most of the time.
inline bool Collider::GeometryUnchanged(uint64_t stamp) const {
    return stamp == syncedStamp && center.get() == syncedOffset && ShapeSize() == syncedSize;
}

inline bool Collider::Unchanged() const {
    const GameObject& object = gameObject();
    return GeometryUnchanged(object.transform().changeStamp()) && object.layer == synced.layer &&
           listens == synced.listens && listenMask == synced.listenMask && group == synced.group;
}

// Every enabled collider a transform places is looked at in every step, and nearly all still
// hold what they held: only a written setting, a move of the transform (its stamp) or a new layer
// on the object can have changed the volume, and only then are the settings compared.
void Collider::SyncAll(const std::vector<Collider*>& colliders) {
    for (Collider* c : colliders) {
        const GameObject& object = c->gameObject();
        if (c->fieldsWritten | (object.transform().changeStamp() != c->syncedStamp) | (object.layer != c->synced.layer))
            c->Sync();
    }
}

void Collider::Sync() {
    fieldsWritten = false;
    if (!Unchanged()) SyncChanged();
}

void Collider::SyncChanged() {
    const uint64_t stamp = transform().changeStamp();
    TriggerVolume now;
    if (GeometryUnchanged(stamp)) {
        now = synced;
        Complete(now);
    } else {
        now = Describe();
        syncedStamp = stamp;
        syncedOffset = center;
        syncedSize = ShapeSize();
    }
    TriggerWorld& world = Physics::World();
    if (now.center != synced.center) world.SetCenter(id, now.center);
    if (now.shape == VolumeShape::Circle && now.radius != synced.radius) world.SetRadius(id, now.radius);
    if (now.shape == VolumeShape::Box && now.halfExtents != synced.halfExtents) world.SetHalfExtents(id, now.halfExtents);
    if (now.layer != synced.layer) world.SetLayer(id, now.layer);
    if (now.listens != synced.listens || now.listenMask != synced.listenMask)
        world.SetListening(id, now.listens, now.listenMask);
    if (now.group != synced.group) world.SetGroup(id, now.group);
    synced = now;
}

Collider::Bounds Collider::GetBounds() const {
    const TriggerVolume v = Describe();
    const glm::vec2 half = v.HalfSize();
    return {v.center - half, v.center + half};
}

bool Collider::IsTouching(const Collider& other) const { return Physics::World().IsTouching(id, other.id); }

}  // namespace Zelmora::Engine
