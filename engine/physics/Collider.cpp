#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

#include <bit>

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
namespace {

// Bit patterns compared instead of values: a handful of exclusive-ors folded together make the
// check of a still collider one branch. A value that only changed its sign of zero counts as
// changed and syncs once, to the same volume; a NaN written twice counts as unchanged, which is
// as well, since the world refuses it either way.
uint32_t Bits(float f) { return std::bit_cast<uint32_t>(f); }
uint32_t Difference(const glm::vec3& a, const glm::vec3& b) {
    return (Bits(a.x) ^ Bits(b.x)) | (Bits(a.y) ^ Bits(b.y)) | (Bits(a.z) ^ Bits(b.z));
}

}  // namespace

inline uint32_t Collider::SizeDifference() const {
    if (radiusField) return Bits(*radiusField) ^ Bits(syncedSize.x);
    return Difference(sizeField ? *sizeField : ShapeSize(), syncedSize);
}

inline bool Collider::GeometryUnchanged(uint64_t stamp) const {
    return stamp == syncedStamp && (Difference(center, syncedOffset) | SizeDifference()) == 0;
}

// Every enabled collider a transform places is asked this at every step, and nearly all answer
// yes, so it is a run of comparisons folded into one test.
inline bool Collider::Unchanged() const {
    const GameObject& object = gameObject();
    const uint32_t filter = static_cast<uint32_t>(object.layer ^ synced.layer) |
                            static_cast<uint32_t>(listens ^ synced.listens) | (listenMask ^ synced.listenMask) |
                            static_cast<uint32_t>(group ^ synced.group);
    const uint64_t stamp = object.transform().changeStamp() ^ syncedStamp;
    return (stamp | filter | Difference(center, syncedOffset) | SizeDifference()) == 0;
}

void Collider::SyncAll(const std::vector<Collider*>& colliders) {
    for (Collider* c : colliders)
        if (!c->Unchanged()) c->SyncChanged();
}

void Collider::Sync() {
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
