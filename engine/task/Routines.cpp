/*
 * Keeps started tasks in one shared list, each with an id and a handle to its owner. Stopping only
 * cancels the task; its entry stays until Sweep erases it, so IsRunning and Count look at the
 * task's state, not just the entry.
 */
#include "engine/task/Routines.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <vector>

namespace Zelmora::Engine {

namespace {
struct Routine {
    Routines::Id id;
    Handle<Component> owner;
    Task<> task;
};

std::vector<Routine>& List() {
    static std::vector<Routine> list;
    return list;
}
Routines::Id nextId = 1;
}  // namespace

Routines::Id Routines::Start(Component& owner, Task<> routine) {
    // Tasks start at once, so this one may already have ended. Ids begin at 1, which leaves 0 to
    // mean nothing was kept.
    if (routine.IsCompleted()) {
        routine.Forget();  // finished without waiting; log what it raised
        return 0;
    }
    const Id id = nextId++;
    List().push_back({id, HandleOf(&owner), std::move(routine)});
    return id;
}

void Routines::Stop(Id id) {
    for (auto& r : List())
        if (r.id == id) r.task.Cancel();
}

void Routines::StopAll(Component& owner) {
    for (auto& r : List())
        if (r.owner.Get() == &owner) r.task.Cancel();
}

bool Routines::IsRunning(Id id) {
    for (auto& r : List())
        if (r.id == id) return !r.task.IsCompleted();
    return false;
}

void Routines::Sweep() {
    auto& list = List();
    for (size_t i = 0; i < list.size(); ++i) {
        auto& r = list[i];
        Component* owner = r.owner.Get();
        if (!owner || !owner->gameObject().activeInHierarchy() || owner->gameObject().destroyQueued()) r.task.Cancel();
    }
    std::erase_if(list, [](Routine& r) {
        // A cancelled task has no handle and counts as completed, so both kinds leave here.
        if (!r.task.IsCompleted()) return false;
        r.task.Forget();  // logs an error the routine ended with
        return true;
    });
}

size_t Routines::Count() {
    size_t n = 0;
    for (auto& r : List()) n += r.task.IsCompleted() ? 0 : 1;
    return n;
}

void Routines::Reset() {
    // The list is emptied first, so destructors run by Cancel that call back into Routines don't
    // touch the one being walked.
    auto list = std::move(List());
    List().clear();
    for (auto& r : list) r.task.Cancel();
}

}  // namespace Zelmora::Engine
