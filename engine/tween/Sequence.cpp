/*
 * Creates a timeline, hands it to TweenManager and keeps just a weak handle to it. The building
 * calls go through Build, which reaches the core if it still exists and turns them into placements
 * at a time: the current end, the last insertion, zero or a given moment.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

namespace Zelmora::Engine {

Sequence Sequence::Create() {
    auto core = std::make_shared<SequenceCore>();
    Sequence handle{std::weak_ptr<TweenCore>(core)};
    TweenManager::Add(std::move(core));
    return handle;
}

template <typename F>
Sequence& Sequence::Build(F&& build) {
    // The local pointer keeps the core alive while build runs. An empty handle or a killed
    // sequence skips the call, and chaining goes on.
    if (auto c = std::static_pointer_cast<SequenceCore>(Core()); c && !c->killed) build(*c);
    return *this;
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    return Build([&](SequenceCore& s) { s.Insert(s.Length(), tween.Core()); });
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    // An interval at the end does not move LastInsertAt, so a Join after AppendInterval still
    // starts with the last item, before the gap.
    return Build([&](SequenceCore& s) { s.Insert(s.LastInsertAt(), tween.Core()); });
}

Sequence& Sequence::Insert(float at, const TweenHandle& tween) {
    return Build([&](SequenceCore& s) { s.Insert(at, tween.Core()); });
}

Sequence& Sequence::Prepend(const TweenHandle& tween) {
    return Build([&](SequenceCore& s) {
        const auto core = tween.Core();
        // Checked before Extend, so a tween refused on these grounds does not push the other items
        // later.
        if (!core || core->parent || core->started) {
            s.Insert(0.0, core);  // says why it cannot
            return;
        }
        // Measured before Insert, which cuts an endless tween to one loop. A 0.25 delay and 0.5 of
        // play move the existing items by 0.75, and the tween then fills that gap from 0.
        const double length = core->delay + (core->Endless() ? core->CycleLength() : core->FullDuration());
        if (s.Extend(length, true)) s.Insert(0.0, core);
    });
}

Sequence& Sequence::AppendInterval(float seconds) {
    return Build([&](SequenceCore& s) { s.Extend(seconds, false); });
}

Sequence& Sequence::PrependInterval(float seconds) {
    return Build([&](SequenceCore& s) { s.Extend(seconds, true); });
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return Build([&](SequenceCore& s) { s.InsertCallback(s.Length(), std::move(callback)); });
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    return Build([&](SequenceCore& s) { s.InsertCallback(at, std::move(callback)); });
}

}  // namespace Zelmora::Engine
