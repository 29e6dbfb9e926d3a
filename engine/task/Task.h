// Cooperative tasks on the main thread, as C++20 coroutines. A Task starts at once and runs until
// its first suspension; awaiting it suspends the caller until it finishes and hands over its
// result (or rethrows what it raised). Dropping a running Task lets it run on to its end (fire and
// forget; Forget() also logs what it catches); Cancel() destroys it where it waits, and a task
// that is cancelled while awaiting another task cancels that one too.
#pragma once

#include "engine/core/Log.h"

#include <coroutine>
#include <exception>
#include <optional>
#include <unordered_set>
#include <utility>

namespace Zelmora::Engine {

template <typename T = void>
class Task;

namespace detail {

// Frames of tasks that run on by themselves. Nobody else owns them, so when the run ends (the
// scheduler is reset) the ones still waiting are destroyed from here rather than leaked.
inline std::unordered_set<void*>& DetachedFrames() {
    static std::unordered_set<void*> frames;
    return frames;
}

struct PromiseBase {
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    bool detached = false;
    bool logErrors = false;
    bool done = false;

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <typename P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            PromiseBase& p = h.promise();
            p.done = true;
            if (p.detached) {
                if (p.error && p.logErrors) LogError(p.error);
                DetachedFrames().erase(h.address());
                h.destroy();
                return std::noop_coroutine();
            }
            if (p.continuation) return std::exchange(p.continuation, nullptr);
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    static void LogError(const std::exception_ptr& e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            Log::Error("A task ended with an error: {}", ex.what());
        } catch (...) {
            Log::Error("A task ended with an unknown error");
        }
    }
};

template <typename T>
struct Promise : PromiseBase {
    std::optional<T> value;
    Task<T> get_return_object() noexcept;
    template <typename U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
};

template <>
struct Promise<void> : PromiseBase {
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
};

}  // namespace detail

template <typename T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle(h) {}
    Task(Task&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            handle = std::exchange(other.handle, nullptr);
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    bool IsValid() const { return static_cast<bool>(handle); }
    bool IsCompleted() const { return !handle || handle.promise().done; }
    bool IsFaulted() const { return handle && handle.promise().done && handle.promise().error; }

    // Lets the task run on by itself; what it raises is logged.
    void Forget() {
        if (!handle) return;
        if (handle.promise().done) {
            if (handle.promise().error) detail::PromiseBase::LogError(handle.promise().error);
            handle.destroy();
        } else {
            handle.promise().detached = true;
            handle.promise().logErrors = true;
            detail::DetachedFrames().insert(handle.address());
        }
        handle = nullptr;
    }

    // Stops the task where it waits; nothing after its current suspension runs.
    void Cancel() {
        if (handle) std::exchange(handle, nullptr).destroy();
    }

    // The result of a finished task (rethrows its error).
    T Result() {
        auto& p = handle.promise();
        if (p.error) std::rethrow_exception(p.error);
        if constexpr (!std::is_void_v<T>) return std::move(*p.value);
    }

    auto operator co_await() & noexcept { return Awaiter{this}; }
    auto operator co_await() && noexcept { return Awaiter{this}; }

private:
    void Release() {
        if (!handle) return;
        if (handle.promise().done) handle.destroy();
        else {
            handle.promise().detached = handle.promise().logErrors = true;  // runs on to its end by itself
            detail::DetachedFrames().insert(handle.address());
        }
        handle = nullptr;
    }

    struct Awaiter {
        Task* task;
        bool suspended = false;
        bool await_ready() const noexcept { return task->IsCompleted(); }
        void await_suspend(std::coroutine_handle<> caller) noexcept {
            task->handle.promise().continuation = caller;
            suspended = true;
        }
        T await_resume() {
            suspended = false;
            if (!task->handle) {
                if constexpr (std::is_void_v<T>) return;
                else return T{};
            }
            return task->Result();
        }
        ~Awaiter() {
            // Our awaiting coroutine is being destroyed while the awaited task still runs: the
            // awaited task goes with it.
            if (suspended && task->handle && !task->handle.promise().done) task->Cancel();
        }
    };

    Handle handle;
};

template <typename T>
Task<T> detail::Promise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}

inline Task<void> detail::Promise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}

// Destroys every task left running by itself, where it waits. For the end of a run.
inline void DestroyDetachedTasks() {
    auto frames = std::move(detail::DetachedFrames());
    detail::DetachedFrames().clear();
    for (void* frame : frames) std::coroutine_handle<>::from_address(frame).destroy();
}

// A task that has already finished.
inline Task<void> CompletedTask() { co_return; }
template <typename T>
Task<T> FromResult(T value) {
    co_return value;
}

}  // namespace Zelmora::Engine
