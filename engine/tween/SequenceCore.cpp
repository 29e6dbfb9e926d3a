/*
 * Keeps tweens and callbacks sorted by start time and plays them by moving a position along that
 * timeline. Building goes through CanBuild, then Place or a shift of the items, and stretches
 * duration to fit. During play, ApplyCycle maps cycle time through loop direction and ease, and
 * RenderItems visits the items between the old position and the new one. A callback may kill or
 * move the sequence in mid-walk, so the walk stops once Visit reports an interruption.
 */
#include "engine/tween/SequenceCore.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Zelmora::Engine {

SequenceCore::SequenceCore() { ease = Eases::Linear; }

bool SequenceCore::CanBuild() {
    if (killed) return false;
    if (started) {
        Log::Warning("A sequence cannot change once it has started");
        return false;
    }
    return true;
}

void SequenceCore::Place(Item item) {
    // After every item that starts at the same time or earlier, so equal starts keep their order.
    const auto at = std::upper_bound(items.begin(), items.end(), item.at,
                                     [](double t, const Item& other) { return t < other.at; });
    items.insert(at, std::move(item));
}

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
    if (!CanBuild()) return false;
    if (!tween || tween->killed) {
        Log::Warning("Cannot add a tween that no longer exists to a sequence");
        return false;
    }
    if (tween->parent || tween->started || tween->delayElapsed > 0.0) {
        Log::Warning("A tween joins a sequence only once, before it starts");
        return false;
    }
    // The tween has no parent at this point, so a loop could form only if it is this sequence or
    // the outermost one around it.
    for (const TweenCore* c = this; c; c = c->parent)
        if (c == tween.get()) {
            Log::Warning("A sequence cannot contain itself");
            return false;
        }
    // Must come before the duration is worked out below, which uses FullDuration and so the loop
    // count.
    if (tween->Endless()) {
        Log::Warning("An endless tween inside a sequence plays one cycle");
        tween->loops = 1;
    }
    at = std::max(at, 0.0);
    tween->parent = this;
    lastInsertAt = at;
    // Grows but never shrinks: with duration 1.0, a 0.5 tween at 0.2 leaves it at 1.0, and at 0.8
    // makes it 1.3.
    duration = static_cast<float>(std::max<double>(duration, at + tween->delay + tween->FullDuration()));
    Place({at, tween, {}});
    return true;
}

bool SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    if (!CanBuild()) return false;
    at = std::max(at, 0.0);
    lastInsertAt = at;
    duration = static_cast<float>(std::max<double>(duration, at));
    Place({at, nullptr, std::move(callback)});
    return true;
}

bool SequenceCore::Extend(double seconds, bool atStart) {
    if (!CanBuild()) return false;
    seconds = std::max(seconds, 0.0);
    if (atStart) {
        for (Item& item : items) item.at += seconds;
        // Moves with the items, so a later Join still lines up with the last one added.
        lastInsertAt += seconds;
    }
    duration = static_cast<float>(duration + seconds);
    return true;
}

void SequenceCore::MarkKilled() {
    killed = true;
    for (Item& item : items)
        if (item.tween) item.tween->KillSilently();
}

// Odd yoyo cycles run backwards: with Linear and both lengths 2, local 0.5 in cycle 1 gives
// progress 0.75 and time 1.5. An empty timeline counts as finished, which avoids dividing by zero.
// An overshooting ease can return a time past the end; Visit clamps it for tweens.
double SequenceCore::MapTime(int cycle, double local) const {
    const double length = CycleLength();
    double progress = length > 0.0 ? local / length : 1.0;
    if (loopType == LoopType::Yoyo && cycle % 2 == 1) progress = 1.0 - progress;
    return ease(static_cast<float>(progress)) * duration;
}

void SequenceCore::ApplyCycle(int cycle, double local, Entry entry, bool fireInner) {
    const double t = MapTime(cycle, local);
    if (entry == Entry::Jump) {
        // Back to the start in reverse order, then forwards to the new place, quietly.
        RenderItems(timelineTime, 0.0, false, false);
        RenderItems(0.0, t, false, false);
        timelineTime = t;
        renderedOnce = true;
        return;
    }
    // The very first pass includes its starting point; otherwise a callback at 0 would be missed,
    // since a forward step normally leaves out its start.
    bool inclusive = !renderedOnce;
    // A restarting loop puts the items back quietly and plays from 0 again, callbacks at 0
    // included. A yoyo carries on from where it turned.
    if (entry == Entry::Fresh && loopType != LoopType::Yoyo) {
        RenderItems(timelineTime, 0.0, false, false);
        timelineTime = 0.0;
        inclusive = true;
    }
    renderedOnce = true;
    const double from = timelineTime;
    // Stored before the items are played, because a callback may move this sequence and must find
    // the current position; writing it afterwards would undo that move.
    timelineTime = t;
    RenderItems(from, t, fireInner, inclusive);
}

void SequenceCore::RenderItems(double a, double b, bool fire, bool inclusiveStart) {
    const unsigned serial = renderSerial;
    if (b >= a) {
        for (Item& item : items)
            if (!Visit(item, a, b, fire, inclusiveStart, serial)) return;
    } else {
        for (auto it = items.rbegin(); it != items.rend(); ++it)
            if (!Visit(*it, a, b, fire, inclusiveStart, serial)) return;
    }
}

bool SequenceCore::Visit(Item& item, double a, double b, bool fire, bool inclusiveStart, unsigned serial) {
    if (!item.tween) {
        // Forwards covers (a, b] and backwards [b, a). A callback at 1.0 fires on 0.9 to 1.0 but
        // not again on 1.0 to 1.1, and one at the turning point of a yoyo fires once.
        const bool crossed = b >= a ? (a < item.at || (inclusiveStart && a == item.at)) && item.at <= b
                                    : b <= item.at && item.at < a;
        if (!crossed || !fire || !item.callback) return true;
        const auto callback = item.callback;  // the callback may kill the sequence that holds it
        callback();
        return !Interrupted(serial);
    }
    TweenCore& tween = *item.tween;
    const double local = b - item.at - tween.delay;
    if (!tween.started && local < 0.0) return true;  // not reached yet: its start values wait
    // A step past the end lands exactly on it, and a started tween that is rewound before its
    // start returns to 0. For an item at 0.5 with delay 0.25, timeline time 1.0 is local 0.25.
    const double clamped = std::clamp(local, 0.0, tween.FullDuration());
    if (tween.started && clamped == tween.position) return true;
    tween.Render(clamped, fire, fire);
    return !Interrupted(serial);
}

}  // namespace Zelmora::Engine
