// The chained setters shared by Tween and Sequence, each answering the handle it was called on so
// a whole tween reads as one sentence:
//   Tween::Scale(t, 1.15f, 0.4f).SetEase(Ease::OutQuad).SetLoops(-1, LoopType::Yoyo);
// Options set after a tween has started apply from then on (a delay or SetRelative only before).
// On a handle whose tween is gone they do nothing.
#pragma once

#include "engine/tween/TweenHandle.h"

#include <functional>
#include <string>
#include <utility>

namespace Zelmora::Engine {

template <typename Derived>
class TweenOptions : public TweenHandle {
public:
    Derived& SetEase(Ease ease) { return Set([&](TweenCore& c) { c.ease = Eases::Get(ease); }); }
    Derived& SetEase(EaseFunction ease) { return Set([&](TweenCore& c) { c.ease = ease ? ease : Eases::Linear; }); }
    // Seconds before the first cycle, once (not before every loop).
    Derived& SetDelay(float seconds) { return Set([&](TweenCore& c) { c.delay = std::max(0.0f, seconds); }); }
    // count cycles in all; -1 (any negative) repeats without end.
    Derived& SetLoops(int count, LoopType type = LoopType::Restart) {
        return Set([&](TweenCore& c) {
            c.loops = count < 0 ? -1 : std::max(count, 1);
            c.loopType = type;
        });
    }
    // The end value is added to the start value instead of replacing it.
    Derived& SetRelative(bool value = true) { return Set([&](TweenCore& c) { c.relative = value; }); }
    // Real time ignores the slow motion; game time (the default) follows it.
    Derived& SetRealTime(bool value = true) { return Set([&](TweenCore& c) { c.realTime = value; }); }
    // The tween is killed, without callbacks, when the target is destroyed.
    Derived& SetTarget(const TweenTarget& target) { return Set([&](TweenCore& c) { c.target = target; }); }
    Derived& SetId(std::string id) { return Set([&](TweenCore& c) { c.id = std::move(id); }); }
    // false: a completed tween stays (paused at its end) so it can be restarted or jumped.
    Derived& SetAutoKill(bool value) { return Set([&](TweenCore& c) { c.autoKill = value; }); }

    Derived& OnStart(std::function<void()> f) { return Set([&](TweenCore& c) { c.onStart = std::move(f); }); }
    Derived& OnUpdate(std::function<void()> f) { return Set([&](TweenCore& c) { c.onUpdate = std::move(f); }); }
    // After every cycle, the last included.
    Derived& OnStepComplete(std::function<void()> f) {
        return Set([&](TweenCore& c) { c.onStepComplete = std::move(f); });
    }
    Derived& OnComplete(std::function<void()> f) { return Set([&](TweenCore& c) { c.onComplete = std::move(f); }); }
    // When the tween is killed or, having completed, removed; not when its target dies.
    Derived& OnKill(std::function<void()> f) { return Set([&](TweenCore& c) { c.onKill = std::move(f); }); }

protected:
    using TweenHandle::TweenHandle;

private:
    template <typename F>
    Derived& Set(F&& apply) {
        if (auto c = Core(); c && !c->killed) apply(*c);
        return static_cast<Derived&>(*this);
    }
};

}  // namespace Zelmora::Engine
