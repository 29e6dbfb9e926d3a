/*
 * One static State holds the spares by template key and the instances handed out. The private Take
 * does the work of the public ones: it reuses a spare or builds an instance, gives it a new
 * generation and lists it in taken. PutAway is the way back, used by Return, ReturnAll and Step,
 * which handles delayed returns and ended scenes. Poolable hooks run in the middle of this and may
 * destroy objects or call the pool again, so handles are checked after them and lists are copied
 * before looping over them.
 */
#include "engine/pool/ObjectPool.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/pool/PoolKeeper.h"
#include "engine/pool/Poolable.h"
#include "engine/pool/PooledInstance.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Zelmora::Engine {

// Without a position the rotation is ignored too, and the instance keeps its template's own pose.
struct ObjectPool::Placement {
    Transform* parent = nullptr;
    std::optional<glm::vec3> position;
    glm::quat rotation{1, 0, 0, 0};
};

namespace {
// The pool's note is held by handle beside its object, so the checks that run every frame over
// every object out need no component search.
struct Out {
    Handle<GameObject> object;
    Handle<PooledInstance> record;
    // The record's generation when this entry was made. A different number in the record means the
    // object was taken again since, so the entry is stale.
    unsigned generation;
};

struct DelayedReturn {
    Out out;
    double at;
};

struct State {
    Handle<GameObject> root;
    std::map<std::string, std::vector<Handle<GameObject>>, std::less<>> spares;
    // May hold entries that are no longer out until the next Step removes them.
    std::vector<Out> taken;
    std::vector<DelayedReturn> delayed;
    std::vector<Handle<GameObject>> sceneMarks;
};

State& S() {
    static State state;
    return state;
}

GameObject* Root() {
    auto& s = S();
    if (GameObject* root = s.root.Get()) return root;
    GameObject* root = GameObject::Create("ObjectPool");
    SceneManager::DontDestroyOnLoad(root);
    root->AddComponent<PoolKeeper>();
    s.root = root->GetHandle();
    return root;
}

// One inactive object per scene that took something: it reads null when its scene has ended, and
// a spare passes through it to move from the persistent scene into the active one.
GameObject* SceneMark() {
    auto& s = S();
    Scene* active = SceneManager::GetActiveScene();
    // Marks of ended scenes go first, so the loop below dereferences live handles only.
    std::erase_if(s.sceneMarks, [](const Handle<GameObject>& h) { return !h; });
    for (const auto& mark : s.sceneMarks)
        if (mark->scene() == active) return mark.Get();
    GameObject* mark = GameObject::Create("ObjectPoolSceneMark");
    mark->SetActive(false);
    s.sceneMarks.push_back(mark->GetHandle());
    return mark;
}

// True while the object is still in the same use as when the entry was made. An entry of
// generation 3 stops counting once the object is returned, and stays stale when it is taken again
// as generation 4.
bool IsOut(const Out& out) {
    const GameObject* object = out.object.Get();
    if (!object || object->destroyQueued()) return false;
    const PooledInstance* record = out.record.Get();
    return record && !record->spare && record->generation == out.generation;
}

template <typename Hook>
void TellPoolables(GameObject& object, Hook hook) {
    for (Component* c : object.GetComponentsInChildren<Component>(true))
        if (auto* poolable = dynamic_cast<Poolable*>(c)) (poolable->*hook)();
}

GameObject* PopSpare(std::string_view key) {
    auto& s = S();
    const auto found = s.spares.find(key);
    if (found == s.spares.end()) return nullptr;
    auto& list = found->second;
    // The spare returned last is reused first; handles whose object has ended are discarded on the
    // way.
    while (!list.empty()) {
        GameObject* object = list.back().Get();
        list.pop_back();
        if (object && !object->destroyQueued()) return object;
    }
    return nullptr;
}

void PutAway(GameObject& object, PooledInstance& record) {
    // Set before the hooks, so a Return called from OnReturned sees a spare and does nothing.
    record.spare = true;
    const Handle<GameObject> handle = object.GetHandle();
    TellPoolables(object, &Poolable::OnReturned);
    if (!handle || object.destroyQueued()) return;  // a hook destroyed it
    object.SetActive(false);
    object.transform().SetParent(&Root()->transform(), false);
    // Listed last, so a Take made by a hook cannot hand out an object that is still being put
    // away.
    S().spares[record.key].push_back(handle);
}
}  // namespace

GameObject* ObjectPool::Take(std::string_view templateName, Transform* parent) {
    return Take(templateName, nullptr, Placement{parent, std::nullopt, {}});
}

GameObject* ObjectPool::Take(std::string_view templateName, const glm::vec3& position, const glm::quat& rotation,
                             Transform* parent) {
    return Take(templateName, nullptr, Placement{parent, position, rotation});
}

GameObject* ObjectPool::Take(const PoolTemplate& source, Transform* parent) {
    return Take(source.key, &source.builder, Placement{parent, std::nullopt, {}});
}

GameObject* ObjectPool::Take(const PoolTemplate& source, const glm::vec3& position, const glm::quat& rotation,
                             Transform* parent) {
    return Take(source.key, &source.builder, Placement{parent, position, rotation});
}

GameObject* ObjectPool::Take(std::string_view key, const Templates::Builder* builder, const Placement& placement) {
    // Only names are looked up; a PoolTemplate brings its own builder and needs no registration.
    if (!builder && !Templates::Has(key)) {
        Log::Error("There is no template named \"{}\"", key);
        return nullptr;
    }
    GameObject* mark = SceneMark();
    GameObject* object = PopSpare(key);
    PooledInstance* record = nullptr;
    if (object) {
        record = object->GetComponent<PooledInstance>();
        Transform& t = object->transform();
        // Into the scene where it is used, then as the template first left it.
        t.SetParent(placement.parent ? placement.parent : &mark->transform(), false);
        // The stop under the mark has already moved the object into the active scene, so clearing
        // the parent leaves it at that scene's root.
        if (!placement.parent) t.SetParent(nullptr, false);
        t.SetLocalPosition(record->localPosition);
        t.SetLocalRotation(record->localRotation);
        t.SetLocalScale(record->localScale);
        if (placement.position) {
            t.SetPosition(*placement.position);
            t.SetRotation(placement.rotation);
        }
        object->SetActive(true);
    } else {
        SceneManager::ConstructionScope scope;  // placed before any of it wakes
        // An empty builder gives null and ends in the error below instead of being called.
        object = builder ? (*builder ? (*builder)(placement.parent) : nullptr)
                         : Templates::Instantiate(key, placement.parent);
        if (!object) {
            Log::Error("The template \"{}\" built nothing", key);
            return nullptr;
        }
        record = object->AddComponent<PooledInstance>();
        record->key = std::string(key);
        Transform& t = object->transform();
        // Noted before the placement is applied, so a later reuse starts from the template's pose
        // and not from this first position.
        record->localPosition = t.GetLocalPosition();
        record->localRotation = t.GetLocalRotation();
        record->localScale = t.GetLocalScale();
        if (placement.position) {
            t.SetPosition(*placement.position);
            t.SetRotation(placement.rotation);
        }
        object->SetActive(true);
    }
    const Handle<GameObject> handle = object->GetHandle();
    record->spare = false;
    record->sceneMark = mark->GetHandle();
    // Makes older entries and delayed returns for this object stale.
    ++record->generation;
    S().taken.push_back({handle, HandleOf(record), record->generation});
    TellPoolables(*object, &Poolable::OnTaken);
    Root();  // its keeper runs the delayed and scene-end returns
    // Read through the handle, so an object that ended inside OnTaken gives null and not a
    // dangling pointer.
    return handle.Get();
}

bool ObjectPool::Return(GameObject* object, float delaySeconds) {
    if (!object) return false;
    auto* record = object->GetComponent<PooledInstance>();
    if (!record) {
        Log::Warning("\"{}\" was not taken from the pool; it is destroyed instead", object->name);
        GameObject::Destroy(object);
        return false;
    }
    // A repeated return succeeds without effect, which keeps an object from entering the spares
    // twice.
    if (record->spare) return true;
    if (delaySeconds > 0.0f) {
        // One use may have several delayed returns queued: the first to fall due puts the object
        // away, and IsOut rejects the others.
        S().delayed.push_back({{object->GetHandle(), HandleOf(record), record->generation}, Clock::time + delaySeconds});
        return true;
    }
    PutAway(*object, *record);
    return true;
}

void ObjectPool::ReturnAll() {
    const auto taken = S().taken;  // hooks may take again
    // Checked one by one, because the hooks of an earlier instance may have returned or destroyed
    // this one.
    for (const Out& out : taken)
        if (IsOut(out)) PutAway(*out.object.Get(), *out.record.Get());
}

void ObjectPool::Step() {
    auto& s = S();
    // Due entries are moved out before any hook runs, since a hook may queue further delayed
    // returns and change the list.
    std::vector<DelayedReturn> due;
    std::erase_if(s.delayed, [&](const DelayedReturn& d) {
        // The margin keeps rounding from costing a frame. A return asked for at time 10 with a
        // delay of 0.5 runs in the first step at about 10.5 or later.
        if (d.at > Clock::time + 1e-9) return false;
        due.push_back(d);
        return true;
    });
    for (const DelayedReturn& d : due)
        if (IsOut(d.out)) PutAway(*d.out.object.Get(), *d.out.record.Get());

    // Leaves only entries with a live record, which lost dereferences without a check.
    std::erase_if(s.taken, [](const Out& out) { return !IsOut(out); });
    // Objects whose scene went away go back. In most frames there are none, and the copy of the
    // list (the hooks may take again) is made only when there are.
    const auto lost = [](const Out& out) { return !out.record.Get()->sceneMark; };
    if (std::none_of(s.taken.begin(), s.taken.end(), lost)) return;
    const auto taken = s.taken;
    for (const Out& out : taken) {
        if (!IsOut(out)) continue;
        PooledInstance* record = out.record.Get();
        if (!record->sceneMark) PutAway(*out.object.Get(), *record);
    }
    // Removes what was just put away; instances that hooks took meanwhile stay listed.
    std::erase_if(s.taken, [](const Out& out) { return !IsOut(out); });
}

// Counts live objects only, since a handle stays in the list after its object ends until PopSpare
// reaches it.
int ObjectPool::SpareCount(std::string_view key) {
    const auto found = S().spares.find(key);
    if (found == S().spares.end()) return 0;
    return static_cast<int>(std::count_if(found->second.begin(), found->second.end(),
                                          [](const Handle<GameObject>& h) { return h && !h->destroyQueued(); }));
}

// Filtered because returned instances stay in taken until the next Step.
int ObjectPool::TakenCount(std::string_view key) {
    const auto& taken = S().taken;
    return static_cast<int>(std::count_if(taken.begin(), taken.end(), [&](const Out& out) {
        return IsOut(out) && out.record->key == key;
    }));
}

// Drops the handles and destroys nothing. An instance still out can be returned later, because
// Return relies on its record and not on these lists.
void ObjectPool::Forget() {
    auto& s = S();
    s.root.Reset();
    s.spares.clear();
    s.taken.clear();
    s.delayed.clear();
    s.sceneMarks.clear();
}

void ObjectPool::Reset() {
    // Fetched before Forget clears the handle. The keeper's OnDestroy then calls Forget again on
    // lists that are already empty.
    GameObject* root = S().root.Get();
    Forget();
    if (root) GameObject::DestroyImmediate(root);
}

}  // namespace Zelmora::Engine
