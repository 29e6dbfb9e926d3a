#include "engine/task/TaskScheduler.h"

#include "engine/core/Clock.h"
#include "engine/task/Task.h"

namespace Zelmora::Engine {

namespace {
std::vector<TaskScheduler::Wait>& Queue() {
    static std::vector<TaskScheduler::Wait> queue;
    return queue;
}

bool Due(const TaskScheduler::Wait& w) {
    switch (w.kind) {
        case TaskScheduler::WaitKind::GameTime: return Clock::time >= w.until - 1e-9;
        case TaskScheduler::WaitKind::RealTime: return Clock::realTime >= w.until - 1e-9;
        case TaskScheduler::WaitKind::NextFrame: return Clock::frameCount > w.frame;
        case TaskScheduler::WaitKind::Condition: return w.condition();
        case TaskScheduler::WaitKind::EndOfFrame: return false;
    }
    return false;
}

void Resume(bool endOfFrame) {
    auto& queue = Queue();
    // Waits added while resuming are left for the next pass; a task resumed here may cancel
    // others, so liveness is checked just before each resumption.
    std::vector<TaskScheduler::Wait> current;
    current.swap(queue);
    // The waits that stay close up at the front of the same list, in their order, so a pass
    // (two a frame) neither builds a new list nor moves a wait that is not due elsewhere.
    size_t kept = 0;
    for (size_t i = 0; i < current.size(); ++i) {
        auto& w = current[i];
        if (!*w.alive) continue;
        const bool due = endOfFrame ? w.kind == TaskScheduler::WaitKind::EndOfFrame : Due(w);
        if (!due) {
            if (kept != i) current[kept] = std::move(w);
            ++kept;
            continue;
        }
        *w.alive = false;
        w.handle.resume();
    }
    current.erase(current.begin() + static_cast<std::ptrdiff_t>(kept), current.end());
    current.insert(current.end(), std::make_move_iterator(queue.begin()), std::make_move_iterator(queue.end()));
    queue.swap(current);
}
}  // namespace

void TaskScheduler::Step() { Resume(false); }
void TaskScheduler::StepEndOfFrame() { Resume(true); }
void TaskScheduler::Enqueue(Wait wait) { Queue().push_back(std::move(wait)); }

size_t TaskScheduler::PendingCount() {
    size_t n = 0;
    for (const auto& w : Queue()) n += *w.alive ? 1 : 0;
    return n;
}

void TaskScheduler::Reset() {
    // Tasks that nobody owns go first: destroying them takes their waits out of the queue.
    DestroyDetachedTasks();
    Queue().clear();
}

detail::WaitAwaiter Delay(float seconds) {
    if (seconds <= 0.0f) return NextFrame();
    return detail::WaitAwaiter({TaskScheduler::WaitKind::GameTime, Clock::time + seconds, {}, {}, {}, 0});
}

detail::WaitAwaiter DelayRealtime(float seconds) {
    if (seconds <= 0.0f) return NextFrame();
    return detail::WaitAwaiter({TaskScheduler::WaitKind::RealTime, Clock::realTime + seconds, {}, {}, {}, 0});
}

detail::WaitAwaiter NextFrame() {
    return detail::WaitAwaiter({TaskScheduler::WaitKind::NextFrame, 0.0, {}, {}, {}, Clock::frameCount});
}

detail::WaitAwaiter EndOfFrame() { return detail::WaitAwaiter({TaskScheduler::WaitKind::EndOfFrame, 0.0, {}, {}, {}, 0}); }

detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    const bool now = condition();
    return detail::WaitAwaiter({TaskScheduler::WaitKind::Condition, 0.0, std::move(condition), {}, {}, 0}, now);
}

detail::WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return WaitUntil([c = std::move(condition)] { return !c(); });
}

}  // namespace Zelmora::Engine
