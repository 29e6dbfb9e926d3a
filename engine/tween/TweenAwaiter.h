// What co_await tween.WaitForCompletion() waits on: resumes the awaiting task once the tween
// completes or is killed, at the end of the tween step of that frame (at once when the tween has
// already ended). A task cancelled while it waits is not resumed.
#pragma once

#include <coroutine>
#include <memory>

namespace Zelmora::Engine {

class TweenCore;

class TweenAwaiter {
public:
    explicit TweenAwaiter(std::weak_ptr<TweenCore> core) : core(std::move(core)) {}
    TweenAwaiter(TweenAwaiter&&) = default;
    ~TweenAwaiter() {
        if (alive) *alive = false;
    }
    bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume() const noexcept {}

private:
    std::weak_ptr<TweenCore> core;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Zelmora::Engine
