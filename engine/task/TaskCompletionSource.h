// A task finished from outside: a platform callback, a window's answer, a purchase. Awaiting
// Task() suspends until SetResult; tasks waiting then resume at once, in the order they waited.
// Setting a result twice keeps the first (TrySetResult answers whether it took).
#pragma once

#include <coroutine>
#include <memory>
#include <optional>
#include <vector>

namespace Zelmora::Engine {

template <typename T = bool>
class TaskCompletionSource {
    // Declared ahead of the awaiter that holds them, as every compiler needs.
    struct Waiting {
        std::coroutine_handle<> handle;
        std::shared_ptr<bool> alive;
    };
    struct State {
        std::optional<T> value;
        std::vector<Waiting> waiting;
    };

public:
    TaskCompletionSource() : state(std::make_shared<State>()) {}

    bool TrySetResult(T value) {
        if (state->value) return false;
        state->value.emplace(std::move(value));
        auto waiting = std::move(state->waiting);
        state->waiting.clear();
        const auto keep = state;
        for (auto& w : waiting)
            if (*w.alive) w.handle.resume();
        return true;
    }
    void SetResult(T value) { TrySetResult(std::move(value)); }
    bool IsCompleted() const { return state->value.has_value(); }
    const std::optional<T>& Value() const { return state->value; }

    struct Awaiter {
        std::shared_ptr<typename TaskCompletionSource::State> state;
        std::shared_ptr<bool> alive = std::make_shared<bool>(true);
        bool await_ready() const noexcept { return state->value.has_value(); }
        void await_suspend(std::coroutine_handle<> h) { state->waiting.push_back({h, alive}); }
        T await_resume() { return *state->value; }
        ~Awaiter() {
            if (alive) *alive = false;
        }
    };
    // co_await source.Task()
    Awaiter Task() const { return Awaiter{state}; }

private:
    std::shared_ptr<State> state;
};

}  // namespace Zelmora::Engine
