/*
 * Answers questions about a tween and passes commands to it through a weak reference that is
 * locked anew on each call. Commands go through Controllable, which turns them into no-ops for a
 * dead or nested tween. Queries read the core directly, so they work on nested tweens too and fall
 * back to false or zero once the core is gone.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Zelmora::Engine {

std::shared_ptr<TweenCore> TweenHandle::Controllable() const {
    auto c = Core();
    if (!c || c->killed) return nullptr;
    if (c->parent) {
        Log::Warning("A tween inside a sequence is played by its sequence");
        return nullptr;
    }
    return c;
}

bool TweenHandle::IsActive() const {
    const auto c = Core();
    // A nested tween also counts as inactive once its outermost sequence is killed.
    return c && !c->killed && !c->Root().killed;
}

bool TweenHandle::IsPlaying() const {
    const auto c = Core();
    if (!c || !IsActive()) return false;
    const TweenCore& root = c->Root();
    // Pausing acts on the root only, so a nested tween follows the root's flag and stops counting
    // as playing at its own end.
    return root.playing && !root.completed && !c->completed;
}

bool TweenHandle::IsComplete() const {
    const auto c = Core();
    return c && c->completed;
}

void TweenHandle::Complete(bool withCallbacks) const {
    if (auto c = Controllable()) c->Complete(withCallbacks);
}

void TweenHandle::Kill(bool complete) const {
    if (auto c = Controllable()) c->Kill(complete);
}

void TweenHandle::Goto(float seconds) const {
    if (auto c = Controllable()) c->Goto(seconds);
}

void TweenHandle::Pause() const {
    if (auto c = Controllable()) c->playing = false;
}

void TweenHandle::Play() const {
    if (auto c = Controllable()) c->playing = true;
}

void TweenHandle::Restart(bool includeDelay) const {
    if (auto c = Controllable()) c->Restart(includeDelay);
}

float TweenHandle::Elapsed(bool includeLoops) const {
    const auto c = Core();
    if (!c) return 0.0f;
    if (includeLoops) return static_cast<float>(c->position);
    // With duration 2 and loops 3, position 5 lies in cycle 2 and gives 5 - 2 * 2 = 1.
    return static_cast<float>(c->position - c->CycleAt(c->position) * c->CycleLength());
}

float TweenHandle::ElapsedPercentage(bool includeLoops) const {
    const auto c = Core();
    if (!c) return 0.0f;
    const double length = c->CycleLength();
    if (includeLoops && !c->Endless()) {
        const double full = c->FullDuration();
        return full > 0.0 ? static_cast<float>(c->position / full) : (c->completed ? 1.0f : 0.0f);
    }
    // Endless tweens come here even with includeLoops, since dividing by their infinite duration
    // would always give 0.
    return length > 0.0 ? Elapsed(false) / static_cast<float>(length) : (c->completed ? 1.0f : 0.0f);
}

float TweenHandle::Duration(bool includeLoops) const {
    const auto c = Core();
    if (!c) return 0.0f;
    return static_cast<float>(includeLoops ? c->FullDuration() : c->CycleLength());
}

int TweenHandle::CompletedLoops() const {
    const auto c = Core();
    if (!c) return 0;
    // CycleAt stops at the last index, so 3 finished loops would read as 2 without this case.
    if (c->completed) return std::max(c->loops, 1);
    return c->CycleAt(c->position);
}

}  // namespace Zelmora::Engine
