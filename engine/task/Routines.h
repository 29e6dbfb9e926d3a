// Timed routines that belong to a component: started with the component as owner, they stop (the
// coroutine is destroyed where it waits) when the component is destroyed or its object is no
// longer active, as a behaviour's routines do. Checked once per frame in the routine phase,
// before waiting tasks resume.
#pragma once

#include "engine/core/Handle.h"
#include "engine/task/Task.h"

#include <cstdint>

namespace Zelmora::Engine {

class Component;

class Routines {
public:
    using Id = uint64_t;

    static Id Start(Component& owner, Task<> routine);
    // Stops one routine; stopping a finished or unknown routine does nothing.
    static void Stop(Id id);
    static void StopAll(Component& owner);
    static bool IsRunning(Id id);
    // Stops routines whose owner has gone or is inactive, and forgets finished ones.
    static void Sweep();
    static size_t Count();
    static void Reset();
};

}  // namespace Zelmora::Engine
