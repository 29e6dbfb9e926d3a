/*
 * Moves a tween through time: Step uses up the delay, then Render turns a position into a cycle
 * and a local time, hands both to the subclass's ApplyCycle and fires the callbacks. Complete,
 * Kill, Goto and Restart use the same Render when they have to move the tween. A callback may kill
 * or move this very tween, so Render asks Interrupted after each one and gives up its outdated
 * pass. Waiting tasks go to TweenManager's queue once the tween completes or is killed.
 */
#include "engine/tween/TweenCore.h"

#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Zelmora::Engine {

namespace {
constexpr double kEpsilon = 1e-6;            // float frame times summed to 1.75 may land a hair short
constexpr double kEndlessMinimumCycle = 1e-3;
constexpr long long kMaxWalkedCycles = 1000;  // beyond this a step jumps instead of playing through
}  // namespace

double TweenCore::CycleLength() const {
    if (duration > 0.0f) return duration;
    return Endless() ? kEndlessMinimumCycle : 0.0;
}

double TweenCore::FullDuration() const {
    if (Endless()) return std::numeric_limits<double>::infinity();
    return CycleLength() * std::max(loops, 1);
}

int TweenCore::CycleAt(double at) const { return CycleAt(at, CycleLength()); }

// A position on a boundary belongs to the next cycle, except at the very end: with duration 2 and
// loops 3, position 4 gives cycle 2, and position 6 gives 3, capped to the last index 2.
int TweenCore::CycleAt(double at, double length) const {
    const double last = Endless() ? static_cast<double>(std::numeric_limits<int>::max()) : std::max(loops, 1) - 1;
    if (length <= 0.0) return static_cast<int>(last);
    // Every running tween asks this twice a step. Positions are not negative, and there the
    // whole part of a number is its floor, which the conversion to int takes without a call.
    const double cycles = at / length;
    if (cycles >= 0.0) return static_cast<int>(std::min(cycles, last));
    return static_cast<int>(std::min(std::floor(cycles), last));
}

const TweenCore& TweenCore::Root() const {
    const TweenCore* core = this;
    while (core->parent) core = core->parent;
    return *core;
}

void TweenCore::Step(double dt) {
    if (!delayDone) {
        delayElapsed += dt;
        if (delayElapsed < delay) return;
        // Only the time past the delay carries over: delay 0.5, 0.25 already elapsed and a dt of
        // 0.5 leave 0.25 for the first cycle.
        dt = delayElapsed - delay;
        delayDone = true;
    }
    Render(position + dt, true, true);
}

void TweenCore::Render(double to, bool fireOwn, bool fireInner) {
    if (killed) return;
    if (!TargetAlive()) {
        // A nested tween just stops touching its dead target; the sequence plays on.
        if (!parent) KillSilently();
        return;
    }
    // Each pass takes a new number, so a Render started from a callback makes Interrupted true for
    // the pass around it.
    const unsigned serial = ++renderSerial;
    if (!started) {
        started = true;
        Startup();
        if (fireOwn && onStart) {
            onStart();
            if (Interrupted(serial)) return;
        }
    }
    const double length = CycleLength();
    const double full = FullDuration();
    if (to >= full - kEpsilon) to = full;
    to = std::max(to, 0.0);
    const double from = position;
    position = to;
    const int fromCycle = CycleAt(from, length);
    const int toCycle = CycleAt(to, length);
    // At the end this is a whole cycle, not zero: duration 2 and loops 3 at position 6 give 6 - 2
    // * 2 = 2.
    const double local = length > 0.0 ? to - toCycle * length : 0.0;

    const bool walk = (WalksCycles() && fireInner) || (fireOwn && onStepComplete);
    // Moving backwards, crossing cycle ends that nothing needs to see, or crossing too many of
    // them places the tween directly, with no onStepComplete for the cycles skipped.
    if (to < from || (toCycle != fromCycle && (!walk || toCycle - fromCycle > kMaxWalkedCycles))) {
        ApplyCycle(toCycle, local, Entry::Jump, false);
    } else {
        // Each cycle left behind is first applied at its full length. Going from cycle 0 to 2
        // applies 0 as Continue and 1 as Fresh here, then 2 as Fresh at its local time below.
        for (int cycle = fromCycle; cycle < toCycle; ++cycle) {
            ApplyCycle(cycle, length, cycle == fromCycle ? Entry::Continue : Entry::Fresh, fireInner);
            if (Interrupted(serial)) return;
            if (fireOwn && onStepComplete) {
                onStepComplete();
                if (Interrupted(serial)) return;
            }
        }
        ApplyCycle(toCycle, local, toCycle == fromCycle ? Entry::Continue : Entry::Fresh, fireInner);
    }
    if (Interrupted(serial)) return;
    if (fireOwn && onUpdate) {
        onUpdate();
        if (Interrupted(serial)) return;
    }

    if (Endless() || to < full) {
        completed = false;
        return;
    }
    if (completed) return;
    completed = true;
    if (fireOwn) {
        // The loop above stops short of the last cycle's end, so that cycle's onStepComplete is
        // fired here, ahead of the completion callbacks.
        for (const auto* callback : {&onStepComplete, &endAction, &onComplete}) {
            if (!*callback) continue;
            (*callback)();
            if (Interrupted(serial)) return;
        }
    }
    ReleaseWaiters();
}

void TweenCore::Complete(bool withInnerCallbacks) {
    // An endless tween has no end to jump to; it runs on until killed.
    if (killed || parent || Endless()) return;
    if (!completed) {
        delayDone = true;
        Render(FullDuration(), true, withInnerCallbacks);
    }
    // Tested again because a callback during Render may have killed the tween or moved it back
    // from its end.
    if (completed && autoKill && !killed) Kill(false);
}

void TweenCore::Kill(bool complete) {
    if (killed || parent) return;
    if (complete && !Endless() && !completed) {
        delayDone = true;
        Render(FullDuration(), true, false);
        // A completion callback may have killed the tween already; going on would run onKill
        // twice.
        if (killed) return;
    }
    // Marked before onKill runs, so a Kill made from inside that callback returns at once.
    MarkKilled();
    if (onKill) onKill();
    ReleaseWaiters();
}

void TweenCore::KillSilently() {
    if (killed) return;
    MarkKilled();
    ReleaseWaiters();
}

void TweenCore::MarkKilled() { killed = true; }

void TweenCore::Goto(double to) {
    if (killed || parent) return;
    if (!Endless() && to >= FullDuration() - kEpsilon) {
        Complete(false);
        return;
    }
    delayDone = true;
    Render(std::max(to, 0.0), false, false);
}

void TweenCore::Restart(bool includeDelay) {
    if (killed || parent) return;
    // Puts the start values back on the target; a tween that never started has not taken any yet.
    if (started) Render(0.0, false, false);
    Rewound();
    position = 0.0;
    completed = false;
    playing = true;
    delayElapsed = 0.0;
    delayDone = !includeDelay || delay <= 0.0f;
}

void TweenCore::ReleaseWaiters() {
    if (waiters.empty()) return;
    TweenManager::QueueResume(std::move(waiters));
    waiters.clear();
}

}  // namespace Zelmora::Engine
