#include "engine/physics/ChainCollider.h"

#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace Zelmora::Engine {

ChainCollider::ChainCollider() { placedByOwner = true; }

ChainCollider::~ChainCollider() { LeaveWorld(); }

VolumeId ChainCollider::AddToWorld(size_t index) {
    TriggerVolume v = TriggerVolume::Circle(centers[index], radii[index], 0);
    return world->Add(Complete(v));
}

int ChainCollider::Add(glm::vec2 center, float radius) {
    centers.push_back(center);
    radii.push_back(radius);
    if (world) ids.push_back(AddToWorld(centers.size() - 1));
    return Count() - 1;
}

void ChainCollider::RemoveLast() {
    if (centers.empty()) return;
    centers.pop_back();
    radii.pop_back();
    if (world) {
        world->Remove(ids.back());
        ids.pop_back();
    }
}

void ChainCollider::Clear() {
    while (!centers.empty()) RemoveLast();
}

void ChainCollider::SetRadius(int index, float radius) {
    const auto i = static_cast<size_t>(index);
    if (radii[i] == radius) return;
    radii[i] = radius;
    if (world) world->SetRadius(ids[i], radius);
}

int ChainCollider::IndexOf(VolumeId id) const {
    const auto found = std::find(ids.begin(), ids.end(), id);
    return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
}

void ChainCollider::OnEnable() {
    if (world) return;
    world = &Physics::World();
    ids.clear();
    ids.reserve(centers.size());
    for (size_t i = 0; i < centers.size(); ++i) ids.push_back(AddToWorld(i));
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
    for (VolumeId id : ids) world->Remove(id);
    ids.clear();
    world = nullptr;
    Physics::Unregister(this);
}

void ChainCollider::Forget() {
    Collider::Forget();
    ids.clear();
    world = nullptr;
}

TriggerVolume ChainCollider::Describe() const {
    const glm::vec3 p = transform().GetPosition();
    TriggerVolume v = centers.empty() ? TriggerVolume::Circle({p.x, p.y}, 0.0f, 0)
                                      : TriggerVolume::Circle(centers.front(), radii.front(), 0);
    return Complete(v);
}

}  // namespace Zelmora::Engine
