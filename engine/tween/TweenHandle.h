// What every tween and sequence handle can do once it exists: complete, kill, jump, pause, ask.
// A handle only watches its tween; it is cheap to copy and safe to keep after the tween has
// finished or been killed (it then reads inactive and every operation does nothing), so a
// component can keep its running animation in a field. A tween inside a sequence is played by the
// sequence; operations on its own handle are ignored.
#pragma once

#include "engine/tween/TweenAwaiter.h"
#include "engine/tween/TweenCore.h"

#include <memory>

namespace Zelmora::Engine {

class TweenHandle {
public:
    TweenHandle() = default;

    // Alive: not finished and killed, though maybe paused or waiting for its delay.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    explicit operator bool() const { return IsActive(); }
    bool operator==(const TweenHandle& other) const { return Core() == other.Core(); }

    // Jumps to the end and runs the completion; withCallbacks also runs a sequence's inner
    // callbacks on the way. An endless tween has no end and is left running.
    void Complete(bool withCallbacks = false) const;
    // Stops the tween; with complete it first jumps to the end and runs its completion.
    void Kill(bool complete = false) const;
    // Puts the tween at `seconds` into its cycles (delay excluded) without running callbacks;
    // at or past the end this completes it. Playing or paused stays as it was.
    void Goto(float seconds) const;
    void Pause() const;
    void Play() const;
    // From the start again, delay included unless told otherwise. Needs SetAutoKill(false) to
    // work after completion, because a finished tween is otherwise gone.
    void Restart(bool includeDelay = true) const;

    float Elapsed(bool includeLoops = true) const;
    // 0..1 of the whole (or of the current cycle); an endless tween reports its cycle.
    float ElapsedPercentage(bool includeLoops = true) const;
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;

    // co_await tween.WaitForCompletion(): until it completes or is killed.
    TweenAwaiter WaitForCompletion() const { return TweenAwaiter(core); }

protected:
    explicit TweenHandle(std::weak_ptr<TweenCore> core) : core(std::move(core)) {}
    std::shared_ptr<TweenCore> Core() const { return core.lock(); }
    static const std::weak_ptr<TweenCore>& CoreOf(const TweenHandle& handle) { return handle.core; }
    // The core when it is a top-level tween still alive; null (and a logged line for a nested
    // one) otherwise.
    std::shared_ptr<TweenCore> Controllable() const;

    friend class Sequence;
    std::weak_ptr<TweenCore> core;
};

}  // namespace Zelmora::Engine
