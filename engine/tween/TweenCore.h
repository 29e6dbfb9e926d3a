// The running state behind every tween and sequence handle: timing (delay, duration, loops),
// options, callbacks, and the one routine that moves the tween to a position in time (Render),
// which all stepping, completing and jumping go through. TweenManager owns top-level cores,
// a sequence owns the cores nested in it; handles only watch them. Subclasses say how the start
// values are taken and what a point in a cycle looks like. Game code never sees this class.
#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/TweenTarget.h"

#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Zelmora::Engine {

enum class LoopType {
    Restart,      // each cycle starts again from the start values
    Yoyo,         // every second cycle plays backwards
    Incremental,  // each cycle continues from where the last one ended (value tweens only)
};

class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    // How a cycle is entered by Render.
    enum class Entry {
        Continue,  // the same cycle as before, moving on
        Fresh,     // a new cycle reached by playing through the end of the last
        Jump,      // placed without playing through (backwards, or a goto)
    };

    struct Waiter {
        std::coroutine_handle<> handle;
        std::shared_ptr<bool> alive;
    };

    TweenCore() = default;
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Options.
    float duration = 0.0f;  // one cycle
    float delay = 0.0f;     // once, before the first cycle
    int loops = 1;          // -1: endless
    LoopType loopType = LoopType::Restart;
    EaseFunction ease = Eases::Get(kDefaultEase);
    bool relative = false;
    bool realTime = false;
    bool autoKill = true;
    std::string id;
    TweenTarget target;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
    std::function<void()> endAction;  // a delayed call's function: runs on completion, before onComplete

    // State.
    TweenCore* parent = nullptr;  // the sequence this core is nested in
    bool started = false;         // start values taken
    bool playing = true;
    bool completed = false;
    bool killed = false;
    bool delayDone = false;
    double delayElapsed = 0.0;
    double position = 0.0;  // seconds into the cycles, delay excluded
    std::vector<Waiter> waiters;

    bool Endless() const { return loops < 0; }
    // One cycle; endless loops of nothing still take a moment each so a step always ends.
    double CycleLength() const;
    double FullDuration() const;
    int CycleAt(double at) const;
    bool TargetAlive() const { return !target.IsSet() || target.Alive(); }
    // The outermost sequence (or this core when it is not nested).
    const TweenCore& Root() const;
    bool Finished() const { return killed || completed; }

    // Top level: advances by dt seconds of this core's clock (delay first).
    void Step(double dt);
    // Moves to `to` seconds into the cycles. fireOwn: this core's callbacks; fireInner: those of
    // a sequence's contents.
    void Render(double to, bool fireOwn, bool fireInner);
    void Complete(bool withInnerCallbacks);
    void Kill(bool complete);
    // Gone with its target: no callbacks at all.
    void KillSilently();
    void Goto(double to);
    void Restart(bool includeDelay);

protected:
    virtual void Startup() = 0;
    virtual void ApplyCycle(int cycle, double local, Entry entry, bool fireInner) = 0;
    // Whether crossing cycle ends one by one matters (a sequence's callbacks and contents).
    virtual bool WalksCycles() const { return false; }
    virtual void MarkKilled();
    // Back at the very beginning: what happens at time zero may happen again.
    virtual void Rewound() {}

    // True when a callback changed this core under our feet (killed it or moved it again).
    bool Interrupted(unsigned serial) const { return killed || renderSerial != serial; }
    unsigned renderSerial = 0;

private:
    // CycleAt with the cycle's length already known.
    int CycleAt(double at, double length) const;
    void ReleaseWaiters();
};

}  // namespace Zelmora::Engine
