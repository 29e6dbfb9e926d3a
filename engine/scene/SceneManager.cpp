/*
 * Holds the loaded scenes and the work queues in one shared state, and drives loading, per-frame
 * hooks and destruction. Requests join queues: ProcessLoads takes loads and unloads from the
 * front, and FlushDestroyed frees what QueueDestroy recorded. MakeLive and MakeDormant enter and
 * remove components in the three hook lists that RunPhase walks, and RunStarts must have started a
 * component before RunPhase calls it. ActivateScene runs a scene's builder inside a
 * ConstructionScope, whose end wakes the built objects.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <map>

namespace Zelmora::Engine {

namespace {
// Removed entries become null, so indices stay valid while RunPhase walks the list; holes records
// that CompactHooks has work to do.
struct HookList {
    std::vector<Component*> components;
    bool holes = false;
};

struct Registration {
    int buildIndex;
    SceneManager::Builder builder;
};

struct DelayedDestroy {
    Handle<GameObject> object;
    double at;
};

struct State {
    std::map<std::string, Registration, std::less<>> registry;
    std::vector<std::unique_ptr<Scene>> scenes;
    // Kept out of scenes, so a plain load, which unloads everything in that vector, leaves it
    // alone.
    std::unique_ptr<Scene> persistent;
    Scene* active = nullptr;
    // Live components by per-frame hook, each in the order they became live; null = removed. A
    // component leaves a hook's list once it turns out not to override that hook.
    HookList hooks[3];
    std::vector<Handle<Component>> pendingStart;
    std::vector<Handle<GameObject>> destroyQueue;
    std::vector<Handle<Component>> componentDestroyQueue;
    std::vector<DelayedDestroy> delayed;
    std::vector<std::shared_ptr<AsyncOperation>> operations;
    int constructionDepth = 0;
    std::vector<Handle<GameObject>> deferred;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

// ---- registration and loading ----

void SceneManager::RegisterScene(std::string_view name, int buildIndex, Builder builder) {
    S().registry[std::string(name)] = {buildIndex, std::move(builder)};
}

bool SceneManager::HasScene(std::string_view name) { return S().registry.find(name) != S().registry.end(); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, bool additive) {
    if (!HasScene(name)) {
        Log::Error("There is no scene named \"{}\"", name);
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = std::string(name);
    op->additive = additive;
    S().operations.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, bool additive) {
    for (const auto& [name, reg] : S().registry)
        if (reg.buildIndex == buildIndex) return LoadSceneAsync(name, additive);
    Log::Error("There is no scene at build position {}", buildIndex);
    return nullptr;
}

void SceneManager::LoadScene(std::string_view name, bool additive) {
    // The load is still queued: immediate skips the waiting frame, and the scene is built when
    // ProcessLoads reaches it.
    if (auto op = LoadSceneAsync(name, additive)) op->immediate = true;
}

void SceneManager::LoadScene(int buildIndex, bool additive) {
    if (auto op = LoadSceneAsync(buildIndex, additive)) op->immediate = true;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    if (!GetSceneByName(name)) {
        Log::Warning("Cannot unload \"{}\": it is not loaded", name);
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = std::string(name);
    op->unload = true;
    S().operations.push_back(op);
    return op;
}

Scene* SceneManager::GetActiveScene() {
    auto& s = S();
    if (!s.active) {
        if (s.scenes.empty()) s.scenes.push_back(std::make_unique<Scene>("Untitled", -1));
        s.active = s.scenes.front().get();
    }
    return s.active;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    // Only addresses are compared, so null and the persistent scene, which is not in this list,
    // return false.
    for (auto& sc : S().scenes)
        if (sc.get() == scene) {
            S().active = scene;
            return true;
        }
    return false;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (auto& sc : S().scenes)
        if (sc->name == name) return sc.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    std::vector<Scene*> out;
    for (auto& sc : S().scenes) out.push_back(sc.get());
    return out;
}

Scene* SceneManager::PersistentScene() {
    auto& s = S();
    if (!s.persistent) s.persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    return s.persistent.get();
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // The whole tree moves, starting at its root, whichever of its objects was passed. Just the
    // ownership changes; no hooks run here.
    GameObject* root = &object->transform().root()->gameObject();
    Scene* from = root->ownerScene;
    Scene* to = PersistentScene();
    if (from == to || !from) return;
    std::vector<GameObject*> subtree{root};
    for (size_t i = 0; i < subtree.size(); ++i)
        for (Transform* c : subtree[i]->transform().Children()) subtree.push_back(&c->gameObject());
    for (GameObject* o : subtree) to->Adopt(from->Release(o));
}

GameObject* SceneManager::Find(std::string_view path) {
    std::vector<Scene*> all = LoadedScenes();
    if (S().persistent) all.push_back(S().persistent.get());
    const std::string p(path);
    for (Scene* sc : all)
        if (GameObject* o = sc->Find(p)) return o;
    return nullptr;
}

void SceneManager::ActivateScene(const std::shared_ptr<AsyncOperation>& op) {
    auto& s = S();
    const auto reg = s.registry.find(op->sceneName);
    if (!op->additive) {
        while (!s.scenes.empty()) UnloadNow(s.scenes.back().get());
    }
    s.scenes.push_back(std::make_unique<Scene>(op->sceneName, reg->second.buildIndex));
    Scene* scene = s.scenes.back().get();
    Scene* previousActive = s.active;
    s.active = scene;  // the builder's objects go into the new scene
    {
        // Holds back Awake and OnEnable until the builder returns. The scope closes before the
        // active scene is restored below, so parentless objects created by those hooks also land
        // in the new scene.
        ConstructionScope scope;
        reg->second.builder(*scene);
    }
    if (op->additive && previousActive) s.active = previousActive;
    op->progress = 1.0f;
    op->isDone = true;
    // isDone is already true, so a callback added from here on runs at once instead of growing the
    // list being walked.
    auto callbacks = std::move(op->completed);
    for (auto& cb : callbacks) cb();
}

void SceneManager::UnloadNow(Scene* scene) {
    auto& s = S();
    scene->loaded = false;
    // GetRootGameObjects returns a separate vector, which is needed because DestroyImmediate
    // changes the scene's own list.
    for (GameObject* root : scene->GetRootGameObjects()) GameObject::DestroyImmediate(root);
    if (s.active == scene) s.active = nullptr;
    std::erase_if(s.scenes, [scene](const std::unique_ptr<Scene>& p) { return p.get() == scene; });
    if (!s.active && !s.scenes.empty()) s.active = s.scenes.front().get();
}

void SceneManager::ProcessLoads() {
    auto& s = S();
    // One operation at a time, in request order; a load held back blocks the ones after it.
    while (!s.operations.empty()) {
        // This copy of the shared pointer keeps the operation alive after it is erased from the
        // queue below.
        auto op = s.operations.front();
        // An unload does not end the call, so several can finish together, but at most one load is
        // activated per call.
        if (op->unload) {
            if (Scene* scene = GetSceneByName(op->sceneName)) UnloadNow(scene);
            op->progress = 1.0f;
            op->isDone = true;
            s.operations.erase(s.operations.begin());
            auto callbacks = std::move(op->completed);
            for (auto& cb : callbacks) cb();
            continue;
        }
        if (!op->immediate && op->framesWaited == 0) {
            // The asynchronous load spends a frame "loading" so callers see it in flight.
            op->framesWaited = 1;
            op->progress = 0.9f;
            return;
        }
        if (!op->allowSceneActivation) return;
        // Leaves the queue before any hook or callback runs, so requests made by those line up
        // behind the remaining ones.
        s.operations.erase(s.operations.begin());
        ActivateScene(op);
        return;
    }
}

void SceneManager::Reset() {
    auto& s = S();
    s.operations.clear();
    while (!s.scenes.empty()) UnloadNow(s.scenes.back().get());
    if (s.persistent) {
        for (GameObject* root : s.persistent->GetRootGameObjects()) GameObject::DestroyImmediate(root);
        s.persistent.reset();
    }
    s.active = nullptr;
    for (HookList& list : s.hooks) {
        list.components.clear();
        list.holes = false;
    }
    // These are cleared after the scenes are gone, since OnDisable and OnDestroy may have queued
    // more work during the teardown.
    s.pendingStart.clear();
    s.destroyQueue.clear();
    s.componentDestroyQueue.clear();
    s.delayed.clear();
    s.deferred.clear();
    s.constructionDepth = 0;
}

void SceneManager::ClearRegistrations() { S().registry.clear(); }

// ---- lifecycle ----

void SceneManager::CompactHooks(int which) {
    HookList& list = S().hooks[which];
    if (!list.holes) return;
    // Closes the gaps in order and renumbers: A, null, B becomes A at 0 and B at 1. RunPhase walks
    // by index, so this must not run in the middle of a phase.
    size_t out = 0;
    for (Component* c : list.components) {
        if (!c) continue;
        c->hookIndex[which] = static_cast<int>(out);
        list.components[out++] = c;
    }
    list.components.resize(out);
    list.holes = false;
}

void SceneManager::MakeLive(Component* c) {
    if (c->live) return;
    auto& s = S();
    // Set first, so a nested call returns early. The lists are filled before OnEnable, so that
    // disabling from within that hook can undo them.
    c->live = true;
    // The component joins all three lists, even those it was dropped from earlier; an unused hook
    // is noticed again when it next runs.
    for (int hook = 0; hook < 3; ++hook) {
        HookList& list = s.hooks[hook];
        c->hookIndex[hook] = static_cast<int>(list.components.size());
        list.components.push_back(c);
    }
    if (!c->started) s.pendingStart.push_back(HandleOf(c));
    c->OnEnable();
}

void SceneManager::MakeDormant(Component* c) {
    if (!c->live) return;
    auto& s = S();
    c->live = false;
    for (int hook = 0; hook < 3; ++hook) {
        HookList& list = s.hooks[hook];
        const int i = c->hookIndex[hook];
        // The index is -1 for a hook that RunPhase has found the component does not override.
        if (i >= 0 && i < static_cast<int>(list.components.size()) && list.components[static_cast<size_t>(i)] == c) {
            list.components[static_cast<size_t>(i)] = nullptr;
            list.holes = true;
        }
        c->hookIndex[hook] = -1;
    }
    c->OnDisable();
}

void SceneManager::RunStarts() {
    auto& s = S();
    // Start may create components whose Start must also run before their first update.
    for (size_t i = 0; i < s.pendingStart.size(); ++i) {
        Component* c = s.pendingStart[i].Get();
        // Switching off and on before this point queues a component twice; the started flag makes
        // the second entry do nothing.
        if (!c || c->started || !c->live) continue;
        c->started = true;
        c->Start();
    }
    // One switched off before its Start waits off the list: becoming live again puts it back.
    std::erase_if(s.pendingStart, [](const Handle<Component>& h) {
        Component* c = h.Get();
        return !c || c->started || !c->live;
    });
}

// Calls one hook on the components that were in its list at the start. It walks by index because a
// hook may append to the list and so move its storage. A component that goes dormant and live
// again meanwhile gets a new place past count, so it does not run twice.
template <typename Hook>
void SceneManager::RunPhase(int which, Hook hook) {
    CompactHooks(which);
    HookList& list = S().hooks[which];
    const size_t count = list.components.size();  // components made live during the phase wait a frame
    for (size_t i = 0; i < count; ++i) {
        Component* c = list.components[i];
        if (!c || !c->started || c->destroyQueued || c->gameObject().destroyQueued()) continue;
        // Cleared first, so a match afterwards can only come from this call.
        Component::unusedHookRan = nullptr;
        hook(c);
        // Only the inherited empty hook names c here, so c is untouched and still in its place.
        if (Component::unusedHookRan == c) {
            list.components[i] = nullptr;
            list.holes = true;
            c->hookIndex[which] = -1;
        }
    }
}

void SceneManager::RunFixedUpdate() { RunPhase(0, [](Component* c) { c->FixedUpdate(); }); }
void SceneManager::RunUpdate() { RunPhase(1, [](Component* c) { c->Update(); }); }
void SceneManager::RunLateUpdate() { RunPhase(2, [](Component* c) { c->LateUpdate(); }); }

void SceneManager::QueueDestroy(GameObject* object, float delaySeconds) {
    auto& s = S();
    // A delay does not mark the object, which stays in normal use until FlushDestroyed finds the
    // time reached. With Clock::time at 10 and a delay of 2, the entry falls due at 12.
    if (delaySeconds > 0.0f) {
        s.delayed.push_back({object->GetHandle(), Clock::time + delaySeconds});
        return;
    }
    // Already covered by its own entry or an ancestor's. Just the top object is queued, because
    // DestroyImmediate collects the subtree itself.
    if (object->destroyQueuedFlag) return;
    std::vector<GameObject*> subtree{object};
    for (size_t i = 0; i < subtree.size(); ++i) {
        subtree[i]->destroyQueuedFlag = true;
        for (Transform* c : subtree[i]->transform().Children()) subtree.push_back(&c->gameObject());
    }
    s.destroyQueue.push_back(object->GetHandle());
}

void SceneManager::QueueDestroy(Component* component) {
    if (component->destroyQueued) return;
    component->destroyQueued = true;
    // GetComponent skips queued components, so a kept answer naming this one must go now.
    component->gameObject().ForgetLookups();
    S().componentDestroyQueue.push_back(HandleOf(component));
}

void SceneManager::FlushDestroyed() {
    auto& s = S();
    for (auto& d : s.delayed)
        if (GameObject* o = d.object.Get(); o && d.at <= Clock::time) {
            // A zero delay goes to destroyQueue, so the vector being walked does not grow; the
            // emptied handle then marks the entry for removal.
            QueueDestroy(o, 0.0f);
            d.object.Reset();
        }
    std::erase_if(s.delayed, [](const DelayedDestroy& d) { return !d.object; });
    // OnDestroy may queue more; keep going until the queues are empty.
    while (!s.destroyQueue.empty() || !s.componentDestroyQueue.empty()) {
        auto components = std::move(s.componentDestroyQueue);
        s.componentDestroyQueue.clear();
        for (auto& h : components) {
            Component* c = h.Get();
            if (!c) continue;
            GameObject& owner = c->gameObject();
            MakeDormant(c);
            if (c->awoken) c->OnDestroy();
            c->subscriptions.clear();
            std::erase_if(owner.components, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
            owner.ForgetLookups();
        }
        auto objects = std::move(s.destroyQueue);
        s.destroyQueue.clear();
        // A handle reads null here if an earlier entry's subtree already included the object.
        for (auto& h : objects)
            if (GameObject* o = h.Get()) GameObject::DestroyImmediate(o);
    }
    for (int which = 0; which < 3; ++which) CompactHooks(which);
}

bool SceneManager::Constructing() { return S().constructionDepth > 0; }

void SceneManager::Defer(GameObject* object) { S().deferred.push_back(object->GetHandle()); }

SceneManager::ConstructionScope::ConstructionScope() { ++S().constructionDepth; }

// Only the outermost scope wakes objects. By then the depth is 0, so objects created from Awake
// activate at once. An object already refreshed through its parent may come up again here; the
// awoken and live flags keep its hooks from running twice.
SceneManager::ConstructionScope::~ConstructionScope() {
    auto& s = S();
    if (--s.constructionDepth > 0) return;
    auto deferred = std::move(s.deferred);
    s.deferred.clear();
    for (auto& h : deferred)
        if (GameObject* o = h.Get()) o->RefreshActive();
}

}  // namespace Zelmora::Engine
