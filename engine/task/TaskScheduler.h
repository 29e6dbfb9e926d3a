// Resumes waiting tasks on the main thread at known points of the frame: delays in game time
// (stretched by the slow motion) and in real time, the next frame, the end of the frame, and
// wait-until conditions, each checked once per frame in request order. A waiting task that is
// destroyed (cancelled, or its routine's owner gone) leaves the queue with it.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

namespace Zelmora::Engine {

class TaskScheduler {
public:
    enum class WaitKind { GameTime, RealTime, NextFrame, EndOfFrame, Condition };

    struct Wait {
        WaitKind kind;
        double until = 0.0;
        std::function<bool()> condition;
        std::coroutine_handle<> handle;
        std::shared_ptr<bool> alive;
        long long frame = 0;
    };

    // The routine phase: resumes delays, next-frame waits and conditions that are due.
    static void Step();
    // After the frame is drawn: resumes end-of-frame waits.
    static void StepEndOfFrame();
    static void Enqueue(Wait wait);
    static size_t PendingCount();
    static void Reset();
};

namespace detail {
struct WaitAwaiter {
    TaskScheduler::Wait wait;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    bool ready = false;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<> h) {
        wait.handle = h;
        wait.alive = alive;
        TaskScheduler::Enqueue(std::move(wait));
    }
    void await_resume() noexcept {}
    ~WaitAwaiter() {
        if (alive) *alive = false;
    }
    WaitAwaiter(TaskScheduler::Wait w, bool ready = false) : wait(std::move(w)), ready(ready) {}
    WaitAwaiter(WaitAwaiter&&) = default;
};
}  // namespace detail

// co_await Delay(0.5f): half a second of game time (at least one frame).
detail::WaitAwaiter Delay(float seconds);
// co_await DelayRealtime(1.0f): a second of real time, whatever the speed factor.
detail::WaitAwaiter DelayRealtime(float seconds);
detail::WaitAwaiter NextFrame();
detail::WaitAwaiter EndOfFrame();
// Resumes in the first routine phase in which the condition holds (at once if it holds now).
// With g++ 12, a temporary whose destructor matters (a lambda capturing a weak or shared pointer,
// a string) inside a co_await expression can be destroyed twice; give such an awaiter a name
// first: `auto ready = WaitUntil([weak] {...}); co_await ready;`.
detail::WaitAwaiter WaitUntil(std::function<bool()> condition);
detail::WaitAwaiter WaitWhile(std::function<bool()> condition);

}  // namespace Zelmora::Engine
