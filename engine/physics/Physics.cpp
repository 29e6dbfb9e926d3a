#include "engine/physics/Physics.h"

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

#include <array>
#include <memory>

namespace Zelmora::Engine {

namespace {

struct State {
    TriggerWorld::Settings settings;
    std::unique_ptr<TriggerWorld> world = std::make_unique<TriggerWorld>(settings);
    std::vector<Collider*> colliders;
    std::vector<Collider*> syncing;  // the enabled ones a transform places
    // Kept from call to call, so a step and a query reuse their lists instead of making new ones.
    std::vector<TriggerEvent> telling;
    std::vector<VolumeId> found;
};

// Never freed: colliders of scenes torn down during program exit still leave the world, whatever
// order the statics go in.
State& S() {
    static State* state = new State();
    return *state;
}

Collider* ColliderOf(VolumeId id, uint64_t user) {
    return S().world->Contains(id) ? reinterpret_cast<Collider*>(static_cast<uintptr_t>(user)) : nullptr;
}

// Every component of self's object hears of other, for as long as other exists: a handler may
// destroy either object on the spot. A step tells many contacts and an object has a few
// components, so their handles wait in a small buffer on the stack rather than a list built for
// every event.
void Tell(Collider& self, const Handle<Collider>& other, TriggerEventType type) {
    constexpr size_t kOnStack = 8;
    std::array<Handle<Component>, kOnStack> near;
    std::vector<Handle<Component>> more;
    size_t count = 0;
    const bool enter = type == TriggerEventType::Enter;
    self.gameObject().ForEachComponent([&](Component* c) {
        if (enter ? !c->HearsTriggerEnter() : !c->HearsTriggerExit()) return;
        if (count < kOnStack) near[count] = HandleOf(c);
        else more.push_back(HandleOf(c));
        ++count;
    });
    for (size_t i = 0; i < count; ++i) {
        const Handle<Component>& h = i < kOnStack ? near[i] : more[i - kOnStack];
        Collider* o = other.Get();
        if (!o) return;
        Component* c = h.Get();
        if (!c) continue;
        if (enter) c->OnTriggerEnter(*o);
        else c->OnTriggerExit(*o);
    }
}

}  // namespace

bool Physics::Configure(const TriggerWorld::Settings& settings) {
    State& s = S();
    if (!s.colliders.empty()) {
        Log::Error("The physics world cannot change its area while {} colliders are in it", s.colliders.size());
        return false;
    }
    s.settings = settings;
    s.world = std::make_unique<TriggerWorld>(settings);
    return true;
}

TriggerWorld& Physics::World() { return *S().world; }

void Physics::Simulate() {
    State& s = S();
    Collider::SyncAll(s.syncing);
    s.world->Step();
    // A copy, because handlers may move, add and remove colliders, or even reset the world.
    std::vector<TriggerEvent>& events = s.telling;
    events.assign(s.world->Events().begin(), s.world->Events().end());
    for (const TriggerEvent& e : events) {
        Collider* listener = ColliderOf(e.listener, e.listenerUser);
        Collider* other = ColliderOf(e.other, e.otherUser);
        if (!listener || !other) continue;  // destroyed: nobody left to tell or to name
        const Handle<Collider> listenerHandle = HandleOf(listener);
        const Handle<Collider> otherHandle = HandleOf(other);
        Tell(*listener, otherHandle, e.type);
        // A passive side hears of the contact here; a side that listens has its own event.
        if (e.mirrored) continue;
        if (Collider* o = otherHandle.Get(); o && S().world->Contains(e.other)) Tell(*o, listenerHandle, e.type);
    }
}

std::vector<Collider*> Physics::OverlapCircle(glm::vec2 center, float radius, uint32_t layerMask) {
    std::vector<Collider*> found;
    OverlapCircle(center, radius, layerMask, found);
    return found;
}

void Physics::OverlapCircle(glm::vec2 center, float radius, uint32_t layerMask, std::vector<Collider*>& out) {
    const TriggerWorld& world = World();
    std::vector<VolumeId>& ids = S().found;
    world.OverlapCircle(center, radius, layerMask, ids);
    out.clear();
    for (VolumeId id : ids) out.push_back(reinterpret_cast<Collider*>(static_cast<uintptr_t>(world.UserOf(id))));
}

void Physics::OverlapCircleHits(glm::vec2 center, float radius, uint32_t layerMask, std::vector<OverlapHit>& out) {
    const TriggerWorld& world = World();
    std::vector<VolumeId>& ids = S().found;
    world.OverlapCircle(center, radius, layerMask, ids);
    out.clear();
    for (VolumeId id : ids)
        out.push_back({reinterpret_cast<Collider*>(static_cast<uintptr_t>(world.UserOf(id))), world.CenterOf(id)});
}

bool Physics::AnyOverlapCircle(glm::vec2 center, float radius, uint32_t layerMask) {
    return World().AnyOverlapCircle(center, radius, layerMask);
}

bool Physics::Raycast(glm::vec2 origin, glm::vec2 direction, float maxDistance, uint32_t layerMask, RaycastHit& hit) {
    const auto found = World().Raycast(origin, direction, maxDistance, layerMask);
    if (!found) return false;
    hit = {reinterpret_cast<Collider*>(static_cast<uintptr_t>(found->user)), found->point, found->normal, found->distance};
    return true;
}

void Physics::Reset() {
    State& s = S();
    for (Collider* c : s.colliders) c->Forget();
    s.colliders.clear();
    s.syncing.clear();
    s.settings = TriggerWorld::Settings{};
    s.world = std::make_unique<TriggerWorld>(s.settings);
}

namespace {

// Both lists of colliders keep each member's place in it, so leaving one is a swap with its last.
template <typename Place>
void Enlist(std::vector<Collider*>& list, Collider* collider, Place place) {
    collider->*place = static_cast<int>(list.size());
    list.push_back(collider);
}

template <typename Place>
void Dismiss(std::vector<Collider*>& list, Collider* collider, Place place) {
    const int i = collider->*place;
    if (i < 0 || i >= static_cast<int>(list.size()) || list[static_cast<size_t>(i)] != collider) return;
    list[static_cast<size_t>(i)] = list.back();
    list[static_cast<size_t>(i)]->*place = i;
    list.pop_back();
    collider->*place = -1;
}

}  // namespace

void Physics::Register(Collider* collider) { Enlist(S().colliders, collider, &Collider::registryIndex); }

void Physics::Unregister(Collider* collider) { Dismiss(S().colliders, collider, &Collider::registryIndex); }

void Physics::StartSyncing(Collider* collider) {
    if (collider->syncIndex < 0 && !collider->placedByOwner) Enlist(S().syncing, collider, &Collider::syncIndex);
}

void Physics::StopSyncing(Collider* collider) { Dismiss(S().syncing, collider, &Collider::syncIndex); }

}  // namespace Zelmora::Engine
