// A thing in a scene: a name, a tag, a layer, an active flag, one Transform and its components.
// Objects are owned by their scene; everyone else holds a Handle. Create puts the object into the
// active scene (or its parent's); Destroy is deferred to the end of the frame, children included.
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Zelmora::Engine {

class Scene;

class GameObject {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    // A new object in the active scene, or under parent (and in its scene).
    static GameObject* Create(std::string_view name = "GameObject", Transform* parent = nullptr);
    // Queues the object and its children for destruction at the end of the frame, or after
    // delaySeconds of game time.
    static void Destroy(GameObject* object, float delaySeconds = 0.0f);
    // Destroys at once, hooks included. For scene unloading and teardown, not for game code.
    static void DestroyImmediate(GameObject* object);

    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Transform& transform() { return ownTransform; }
    const Transform& transform() const { return ownTransform; }
    Scene* scene() const { return ownerScene; }
    Handle<GameObject> GetHandle() { return Handle<GameObject>(this, life); }
    const LifeToken& lifeToken() const { return life; }

    bool activeSelf() const { return activeSelfFlag; }
    bool activeInHierarchy() const { return activeInHierarchyFlag; }
    void SetActive(bool value);
    bool CompareTag(std::string_view t) const { return tag == t; }
    bool destroyQueued() const { return destroyQueuedFlag; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    // The first component that is a T and not queued for destruction. Game code asks this every
    // frame (a contact's other object, a label's own text), so each type's answer, null included,
    // is kept until a component is added, queued for destruction or removed.
    template <typename T>
    T* GetComponent() const {
        const void* key = &lookupKey<T>;
        for (const Lookup& l : lookups)
            if (l.type == key) return static_cast<T*>(l.component);
        T* found = nullptr;
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyQueued) {
                found = t;
                break;
            }
        lookups.push_back({key, const_cast<std::remove_const_t<T>*>(found)});
        return found;
    }
    // Every component not queued for destruction, in the order they were added; f must not add
    // or remove components.
    template <typename F>
    void ForEachComponent(F&& f) const {
        for (const auto& c : components)
            if (!c->destroyQueued) f(c.get());
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyQueued) found.push_back(t);
        return found;
    }
    // This object first, then its descendants depth first.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : ownTransform.Children())
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    template <typename T>
    T* GetComponentInParent() {
        for (Transform* t = &ownTransform; t; t = t->GetParent())
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class Scene;
    friend class SceneManager;
    friend class Transform;
    friend class Component;

    explicit GameObject(std::string_view name);
    void Attach(std::unique_ptr<Component> component);
    void OnParentChanged();
    void RefreshActive();
    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* t : GetComponents<T>()) found.push_back(t);
        for (Transform* child : ownTransform.Children())
            child->gameObject().CollectInChildren(found, includeInactive);
    }

    struct Lookup {
        const void* type;
        void* component;
    };
    // One address per type asked for, the key of its kept answer.
    template <typename T>
    static inline const char lookupKey = 0;
    // Forgets the kept answers of GetComponent; called whenever the components change.
    void ForgetLookups() const { lookups.clear(); }

    Transform ownTransform{*this};
    std::vector<std::unique_ptr<Component>> components;
    mutable std::vector<Lookup> lookups;
    Scene* ownerScene = nullptr;
    LifeToken life = MakeLifeToken();
    bool activeSelfFlag = true;
    bool activeInHierarchyFlag = false;
    bool destroyQueuedFlag = false;
    bool awaitingConstruction = false;
    size_t sceneIndex = 0;
};

}  // namespace Zelmora::Engine
