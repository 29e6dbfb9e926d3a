/*
 * Lets a task skip suspending when the tween is gone or over; otherwise parks its handle in the
 * tween's waiters.
 */
#include "engine/tween/TweenAwaiter.h"

#include "engine/tween/TweenCore.h"

namespace Zelmora::Engine {

bool TweenAwaiter::await_ready() const noexcept {
    const auto c = core.lock();
    return !c || c->Finished() || c->Root().killed;
}

void TweenAwaiter::await_suspend(std::coroutine_handle<> handle) { core.lock()->waiters.push_back({handle, alive}); }

}  // namespace Zelmora::Engine
