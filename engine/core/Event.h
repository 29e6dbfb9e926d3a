// A class-wide event: plain callbacks with typed arguments. A subscription is a move-only object
// that unsubscribes when it is destroyed, so a component that keeps its subscriptions as members
// (or through Component::Listen) stops listening exactly when it goes away. Raising an event while
// handlers subscribe or unsubscribe is safe: removed handlers are skipped, added ones wait for the
// next raise.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Zelmora::Engine {

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : cancel(std::exchange(other.cancel, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Cancel();
            cancel = std::exchange(other.cancel, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Cancel(); }

    void Cancel() {
        if (cancel) std::exchange(cancel, nullptr)();
    }
    bool Active() const { return static_cast<bool>(cancel); }

private:
    std::function<void()> cancel;
};

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : state(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        const int id = ++state->nextId;
        state->handlers.push_back({id, std::move(handler)});
        std::weak_ptr<State> weak = state;
        return Subscription([weak, id] {
            if (auto s = weak.lock()) {
                for (auto& entry : s->handlers)
                    if (entry.id == id) entry.id = 0;
                s->dirty = true;
            }
        });
    }

    void Invoke(Args... args) {
        const auto keepAlive = state;
        const size_t count = state->handlers.size();
        ++state->depth;
        for (size_t i = 0; i < count; ++i) {
            if (state->handlers[i].id == 0) continue;
            auto handler = state->handlers[i].handler;  // a handler may unsubscribe itself
            handler(args...);
        }
        if (--state->depth == 0 && state->dirty) {
            std::erase_if(state->handlers, [](const Entry& e) { return e.id == 0; });
            state->dirty = false;
        }
    }

    size_t HandlerCount() const {
        size_t n = 0;
        for (const auto& e : state->handlers) n += e.id != 0 ? 1 : 0;
        return n;
    }
    void Clear() {
        for (auto& e : state->handlers) e.id = 0;
        state->dirty = true;
        if (state->depth == 0) {
            state->handlers.clear();
            state->dirty = false;
        }
    }

private:
    struct Entry {
        int id;
        Handler handler;
    };
    struct State {
        std::vector<Entry> handlers;
        int nextId = 0;
        int depth = 0;
        bool dirty = false;
    };
    std::shared_ptr<State> state;
};

}  // namespace Zelmora::Engine
