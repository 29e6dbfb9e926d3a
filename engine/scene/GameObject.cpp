/*
 * Carries out the life of objects and components: creation, activation, moves between scenes and
 * destruction. A Scene owns its objects through unique pointers, and Adopt and Release pass that
 * ownership on without changing an object's address. RefreshActive works out an object's active
 * state from its own flag and its parent, then wakes or rests its components through SceneManager,
 * which holds the lists of live ones. During construction, activation is put off until the
 * outermost ConstructionScope ends.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Zelmora::Engine {

GameObject::GameObject(std::string_view n) : name(n) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string_view name, Transform* parent) {
    Scene* scene = parent ? parent->gameObject().scene() : SceneManager::GetActiveScene();
    auto owned = std::unique_ptr<GameObject>(new GameObject(name));
    GameObject* object = owned.get();
    scene->Adopt(std::move(owned));
    // The mark must be set before RefreshActive can run below, or hooks would see a half-built
    // scene.
    if (SceneManager::Constructing()) {
        object->awaitingConstruction = true;
        SceneManager::Defer(object);
    }
    if (parent) object->ownTransform.SetParent(parent, false);
    else object->RefreshActive();
    return object;
}

void GameObject::Destroy(GameObject* object, float delaySeconds) {
    if (object) SceneManager::QueueDestroy(object, delaySeconds);
}

void GameObject::DestroyImmediate(GameObject* object) {
    if (!object) return;
    // Lists parents before children: A with children B and C, and D under B, gives A, B, C, D,
    // which are freed in the order D, C, B, A.
    std::vector<GameObject*> subtree{object};
    for (size_t i = 0; i < subtree.size(); ++i)
        for (Transform* c : subtree[i]->ownTransform.Children()) subtree.push_back(&c->gameObject());
    // With the whole subtree marked first, an undelayed Destroy called from a hook on one of these
    // objects returns early.
    for (GameObject* o : subtree) o->destroyQueuedFlag = true;
    for (GameObject* o : subtree) {
        o->activeInHierarchyFlag = false;
        for (auto& c : o->components) SceneManager::MakeDormant(c.get());
    }
    for (GameObject* o : subtree)
        for (size_t i = 0; i < o->components.size(); ++i) {
            Component* c = o->components[i].get();
            if (c->awoken) {
                c->awoken = false;  // OnDestroy once, even if a hook destroys again
                c->OnDestroy();
            }
            c->subscriptions.clear();
        }
    if (Transform* parent = object->ownTransform.parent) {
        std::erase(parent->children, &object->ownTransform);
        object->ownTransform.parent = nullptr;
    }
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* o = *it;
        o->ownTransform.children.clear();
        o->ownTransform.parent = nullptr;
        o->ownerScene->Release(o);  // the object is freed here; its handles read null
    }
}

void GameObject::SetActive(bool value) {
    if (activeSelfFlag == value) return;
    activeSelfFlag = value;
    RefreshActive();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner = this;
    components.push_back(std::move(component));
    ForgetLookups();
    if (SceneManager::Constructing()) {
        if (!awaitingConstruction) {
            awaitingConstruction = true;
            SceneManager::Defer(this);
        }
        return;
    }
    if (!activeInHierarchyFlag || destroyQueuedFlag) return;
    // Set before the call, so a RefreshActive started from within Awake cannot wake the component
    // twice.
    c->awoken = true;
    c->Awake();
    // Awake may have disabled the component, deactivated the object or queued the component for
    // destruction, so all three are tested after it.
    if (c->enabledSelf && activeInHierarchyFlag && !c->destroyQueued) SceneManager::MakeLive(c);
}

void GameObject::OnParentChanged() {
    Transform* parent = ownTransform.GetParent();
    if (parent && parent->gameObject().ownerScene != ownerScene) {
        Scene* to = parent->gameObject().ownerScene;
        // The descendants must move with this object, so that a tree stays within one scene; they
        // are collected before the first one changes owner.
        std::vector<GameObject*> subtree{this};
        for (size_t i = 0; i < subtree.size(); ++i)
            for (Transform* c : subtree[i]->ownTransform.Children()) subtree.push_back(&c->gameObject());
        for (GameObject* o : subtree) to->Adopt(o->ownerScene->Release(o));
    }
    RefreshActive();
}

void GameObject::RefreshActive() {
    if (awaitingConstruction) {
        if (SceneManager::Constructing()) return;
        awaitingConstruction = false;
    }
    // An inactive object that is due for destruction stays inactive, while an active one can still
    // be switched off.
    if (destroyQueuedFlag && !activeInHierarchyFlag) return;
    const Transform* parent = ownTransform.GetParent();
    // The second test matters for a parent that was already active and gained a component during
    // construction: its children wait until it has been refreshed.
    const bool parentActive = !parent || (parent->gameObject().activeInHierarchyFlag &&
                                          !parent->gameObject().awaitingConstruction);
    const bool now = activeSelfFlag && parentActive;
    const bool changed = now != activeInHierarchyFlag;
    activeInHierarchyFlag = now;
    // Index loops: a hook may add components to this object.
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (now) {
            if (!c->awoken) {
                c->awoken = true;
                c->Awake();
            }
            if (c->enabledSelf && activeInHierarchyFlag && !c->destroyQueued) SceneManager::MakeLive(c);
        } else {
            SceneManager::MakeDormant(c);
        }
    }
    // An object that stays inactive has no active descendants to update, but one that stays active
    // may have children waiting for their first refresh.
    if (!changed && !now) return;
    for (size_t i = 0; i < ownTransform.children.size(); ++i) ownTransform.children[i]->gameObject().RefreshActive();
}

// ---- Component ----

Transform& Component::transform() const { return owner->transform(); }

void Component::SetEnabled(bool value) {
    if (enabledSelf == value) return;
    enabledSelf = value;
    // Otherwise the flag is just stored, and RefreshActive or Attach reads it when the component
    // is woken.
    if (!owner || !owner->activeInHierarchy() || !awoken) return;
    if (value) SceneManager::MakeLive(this);
    else SceneManager::MakeDormant(this);
}

bool Component::isActiveAndEnabled() const { return enabledSelf && owner && owner->activeInHierarchy(); }

void Component::Destroy() { SceneManager::QueueDestroy(this); }

// ---- Scene ----

Scene::~Scene() = default;

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->ownerScene = this;
    object->sceneIndex = objects.size();
    objects.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
    const size_t i = object->sceneIndex;
    if (i >= objects.size() || objects[i].get() != object) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(objects[i]);
    // Fills the gap with the last object: releasing index 1 of 4 moves the object at index 3
    // there. When the released object is itself last, its slot is already null and must not be
    // written through.
    if (i + 1 != objects.size()) {
        objects[i] = std::move(objects.back());
        objects[i]->sceneIndex = i;
    }
    objects.pop_back();
    owned->ownerScene = nullptr;
    return owned;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& o : objects)
        if (!o->transform().GetParent()) roots.push_back(o.get());
    return roots;
}

std::vector<GameObject*> Scene::AllObjects() const {
    std::vector<GameObject*> all;
    all.reserve(objects.size());
    for (const auto& o : objects) all.push_back(o.get());
    return all;
}

GameObject* Scene::Find(const std::string& path) const {
    const size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    for (const auto& o : objects) {
        if (o->transform().GetParent() || o->name != first || o->destroyQueued()) continue;
        if (slash == std::string::npos) return o.get();
        // A root without the rest of the path does not end the search, as another root may share
        // its name.
        if (Transform* t = o->transform().Find(std::string_view(path).substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

}  // namespace Zelmora::Engine
