// What an opening operation of the window manager answers: the window once it is open. Callers
// mostly drop it, which lets the opening run on by itself (unlike a bare task, dropping it is not
// a mistake worth a warning); a caller that needs the window awaits it, and tests read Result()
// after running frames. The window is held by handle, so a window that has gone reads as null.
#pragma once

#include "engine/core/Handle.h"
#include "engine/task/Task.h"

#include <utility>

namespace Zelmora::Game {

template <typename T>
class ModalTask {
public:
    ModalTask() = default;
    explicit ModalTask(Engine::Task<Engine::Handle<T>> task) : task(std::move(task)) {}

    // Finished: open, or failed to open.
    bool IsCompleted() const { return task.IsCompleted(); }
    // The open window; null while it loads, when it could not be opened, or once it is gone.
    T* Result() {
        if (!read && task.IsValid() && task.IsCompleted() && !task.IsFaulted()) {
            window = task.Result();  // a task hands its result over once; keep it
            read = true;
        }
        return window.Get();
    }

    // co_await content.ShowNoScoreModal() answers the window's handle.
    auto operator co_await() & noexcept { return task.operator co_await(); }
    auto operator co_await() && noexcept { return task.operator co_await(); }

private:
    Engine::Task<Engine::Handle<T>> task;
    Engine::Handle<T> window;
    bool read = false;
};

}  // namespace Zelmora::Game
