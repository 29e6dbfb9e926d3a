/*
 * Keeps a run of owner-placed circles in step with the trigger world. Centres with their ids sit
 * in one list and radii in another, and both must grow and shrink together because one index
 * serves both. The world pointer is set from enabling until leaving; outside that span edits
 * change only the lists, and enabling adds whatever they then hold.
 */
#include "engine/physics/ChainCollider.h"

#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace Zelmora::Engine {

ChainCollider::ChainCollider() { placedByOwner = true; }

// The base destructor cannot do this: the base id is never set here, so its Leave returns before
// unregistering.
ChainCollider::~ChainCollider() { LeaveWorld(); }

VolumeId ChainCollider::AddToWorld(size_t index) {
    TriggerVolume v = TriggerVolume::Circle(volumes[index].center, radii[index], 0);
    return world->Add(Complete(v));
}

int ChainCollider::Add(glm::vec2 center, float radius) {
    volumes.push_back({center, VolumeId{}});
    radii.push_back(radius);
    if (world) volumes.back().id = AddToWorld(volumes.size() - 1);
    return Count() - 1;
}

void ChainCollider::RemoveLast() {
    if (volumes.empty()) return;
    if (world) world->Remove(volumes.back().id);
    volumes.pop_back();
    radii.pop_back();
}

void ChainCollider::Clear() {
    while (!volumes.empty()) RemoveLast();
}

void ChainCollider::SetRadius(int index, float radius) {
    const auto i = static_cast<size_t>(index);
    if (radii[i] == radius) return;
    radii[i] = radius;
    if (world) world->SetRadius(volumes[i].id, radius);
}

int ChainCollider::IndexOf(VolumeId id) const {
    // Volumes out of the world all hold the none id, so without this the first of them would
    // match.
    if (id.IsNone()) return -1;
    const auto found = std::find_if(volumes.begin(), volumes.end(), [&](const Volume& v) { return v.id == id; });
    return found == volumes.end() ? -1 : static_cast<int>(found - volumes.begin());
}

void ChainCollider::OnEnable() {
    // A second enable would add every volume again and lose the earlier ids.
    if (world) return;
    world = &Physics::World();
    for (size_t i = 0; i < volumes.size(); ++i) volumes[i].id = AddToWorld(i);
    Physics::Register(this);
    active = true;
}

void ChainCollider::OnDisable() { LeaveWorld(); }

void ChainCollider::OnDestroy() { LeaveWorld(); }

// A disabled chain leaves the world altogether: its contacts end at the next step, and enabling
// it again adds its volumes where they are then.
void ChainCollider::LeaveWorld() {
    active = false;
    if (!world) return;
    for (Volume& v : volumes) {
        world->Remove(v.id);
        v.id = {};
    }
    world = nullptr;
    Physics::Unregister(this);
}

// Physics::Reset calls this while walking its collider list and then replaces the world, so
// nothing is removed or unregistered here.
void ChainCollider::Forget() {
    Collider::Forget();
    for (Volume& v : volumes) v.id = {};
    world = nullptr;
}

TriggerVolume ChainCollider::Describe() const {
    const glm::vec3 p = transform().GetPosition();
    TriggerVolume v = volumes.empty() ? TriggerVolume::Circle({p.x, p.y}, 0.0f, 0)
                                      : TriggerVolume::Circle(volumes.front().center, radii.front(), 0);
    return Complete(v);
}

}  // namespace Zelmora::Engine
