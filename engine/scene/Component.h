// Behaviour attached to a GameObject. The scene calls the hooks in this order: Awake when the
// object first becomes active, OnEnable each time the component becomes enabled on an active
// object, Start once before its first Update, then per frame FixedUpdate (with trigger hooks after
// each physics step), Update, LateUpdate; OnDisable when it stops being enabled and active, and
// OnDestroy when it is destroyed, at the end of the frame. Subscriptions made through Listen end
// with the component.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include <vector>

namespace Zelmora::Engine {

class GameObject;
class Transform;
class Collider;

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner; }
    Transform& transform() const;

    bool enabled() const { return enabledSelf; }
    void SetEnabled(bool value);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Queues this component for destruction at the end of the frame.
    void Destroy();

    const LifeToken& lifeToken() const { return life; }

    // Keeps a subscription for as long as the component lives.
    template <typename... Args, typename F>
    void Listen(Event<Args...>& event, F&& handler) {
        subscriptions.push_back(event.Subscribe(std::forward<F>(handler)));
    }

    // Hooks. The per-frame ones do nothing here but note that they ran: the scene then stops
    // calling that hook of this component, so the many components that never override it (volumes,
    // pictures, segments) cost nothing per frame. An override therefore must not call these.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() { unusedHookRan = this; }
    virtual void Update() { unusedHookRan = this; }
    virtual void LateUpdate() { unusedHookRan = this; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The inherited contact hooks note that they ran too: the physics step then stops telling
    // this component of that kind of contact, which it does not handle (most components of a
    // volume's object: pictures, the volume itself).
    virtual void OnTriggerEnter(Collider& other) { deafTo[0] = true; }
    virtual void OnTriggerExit(Collider& other) { deafTo[1] = true; }
    bool HearsTriggerEnter() const { return !deafTo[0]; }
    bool HearsTriggerExit() const { return !deafTo[1]; }

private:
    friend class GameObject;
    friend class SceneManager;

    GameObject* owner = nullptr;
    LifeToken life = MakeLifeToken();
    std::vector<Subscription> subscriptions;
    bool enabledSelf = true;
    bool awoken = false;
    bool started = false;
    bool live = false;           // currently receiving per-frame hooks
    bool destroyQueued = false;
    // Place in each per-frame hook's list (fixed update, update, late update); -1 when not in it.
    int hookIndex[3] = {-1, -1, -1};
    // Whether the inherited OnTriggerEnter, OnTriggerExit ran.
    bool deafTo[2] = {false, false};

    // The component whose inherited, empty per-frame hook ran last; the scene reads and clears it.
    static inline const Component* unusedHookRan = nullptr;
};

template <typename T>
Handle<T> HandleOf(T* component) {
    return component ? Handle<T>(component, component->lifeToken()) : Handle<T>();
}

}  // namespace Zelmora::Engine
