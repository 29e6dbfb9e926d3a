// The running state of a sequence: tweens and callbacks placed on one timeline, played as one
// tween with its own delay, loops and ease. Items are kept in order of their start; playing
// forwards touches them in that order (so a tween starts from where the one before it ended),
// playing backwards in the reverse order, and only items whose own time changes are touched, so a
// finished tween never overwrites the one that follows it on the same value.
#pragma once

#include "engine/tween/TweenCore.h"

#include <functional>
#include <memory>
#include <vector>

namespace Zelmora::Engine {

class SequenceCore final : public TweenCore {
public:
    SequenceCore();

    // False (and a logged line) when the tween cannot be placed: already running, already in a
    // sequence, killed, or this sequence itself has started.
    bool Insert(double at, const std::shared_ptr<TweenCore>& tween);
    bool InsertCallback(double at, std::function<void()> callback);
    // Room at the end (an interval) or at the start (everything moves later).
    bool Extend(double seconds, bool atStart);
    double LastInsertAt() const { return lastInsertAt; }
    double Length() const { return duration; }

protected:
    void Startup() override {}
    void ApplyCycle(int cycle, double local, Entry entry, bool fireInner) override;
    bool WalksCycles() const override { return true; }
    void MarkKilled() override;
    void Rewound() override { renderedOnce = false; }

private:
    struct Item {
        double at;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
    };

    bool CanBuild();
    void Place(Item item);
    double MapTime(int cycle, double local) const;
    // Plays the timeline from a to b. inclusiveStart: a callback exactly at a fires too.
    void RenderItems(double a, double b, bool fire, bool inclusiveStart);
    // False when the sequence was killed or moved by a callback.
    bool Visit(Item& item, double a, double b, bool fire, bool inclusiveStart, unsigned serial);

    std::vector<Item> items;
    double lastInsertAt = 0.0;
    double timelineTime = 0.0;  // where the items were last put
    bool renderedOnce = false;
};

}  // namespace Zelmora::Engine
