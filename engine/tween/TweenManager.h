// Steps every tween once per frame and answers for all of them at once. The frame function calls
// Update in the tween phase, after the timed routines, with the frame's game and real deltas;
// tweens on game time slow down with the slow motion, real-time ones do not. A tween created
// during a step waits for the next one, so nothing is stepped twice in a frame; kills and
// completions from callbacks are safe, the dead are swept at the end of the step. Tasks waiting on
// a tween resume at the end of the step in which it ended.
#pragma once

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenTarget.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Zelmora::Engine {

class TweenManager {
public:
    static void Update(float gameDelta, float realDelta);

    // Every tween jumps to its end and runs its completion (endless ones are left running);
    // answers how many completed.
    static int CompleteAll();
    static int CompleteAll(const TweenTarget& target);
    static int CompleteById(std::string_view id);
    // Every tween stops; with complete, each first jumps to its end and runs its completion.
    static int KillAll(bool complete = false);
    static int KillAll(const TweenTarget& target, bool complete = false);
    static int KillById(std::string_view id, bool complete = false);

    static bool IsTweening(const TweenTarget& target);
    // Tweens alive (not killed, not inside a sequence), and of those the ones playing.
    static int ActiveCount();
    static int PlayingCount();

    // Forgets every tween without callbacks, and the tasks waiting on them. For tests and new runs.
    static void Reset();

private:
    friend class TweenCore;
    friend class TweenHandle;
    friend class Tween;
    friend class Sequence;

    static void Add(std::shared_ptr<TweenCore> core);
    static void QueueResume(std::vector<TweenCore::Waiter> waiters);
};

}  // namespace Zelmora::Engine
