/*
 * Holds the top-level tweens in one shared state and drives them. Add puts a tween in fresh;
 * Update moves fresh into active, steps what is there, sweeps out the gone and then resumes
 * waiting tasks. The all-at-once operations loop over a Snapshot instead of the live lists, so
 * callbacks may add or end tweens meanwhile.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace Zelmora::Engine {

namespace {
struct State {
    std::vector<std::shared_ptr<TweenCore>> active;
    std::vector<std::shared_ptr<TweenCore>> fresh;  // created since the last step began
    std::vector<TweenCore::Waiter> resume;
};

State& S() {
    static State state;
    return state;
}

// A tween that has been given a parent leaves the lists here, since its sequence plays it from
// then on.
bool Gone(const std::shared_ptr<TweenCore>& core) { return core->killed || core->parent; }

// Top-level tweens alive now, new ones included, for the all-at-once operations.
std::vector<std::shared_ptr<TweenCore>> Snapshot() {
    auto& s = S();
    std::vector<std::shared_ptr<TweenCore>> all;
    all.reserve(s.active.size() + s.fresh.size());
    for (const auto* list : {&s.active, &s.fresh})
        for (const auto& core : *list)
            if (!Gone(core)) all.push_back(core);
    return all;
}

template <typename Match>
int CompleteWhere(Match match) {
    int count = 0;
    for (const auto& core : Snapshot()) {
        if (!match(*core) || core->Endless() || core->completed) continue;
        core->Complete(false);
        // Complete does nothing on a tween killed by an earlier callback, and a callback may move
        // one back from its end, so only those that are really completed count.
        count += core->completed ? 1 : 0;
    }
    return count;
}

template <typename Match>
int KillWhere(Match match, bool complete) {
    int count = 0;
    for (const auto& core : Snapshot()) {
        // A callback of an earlier tween in this loop may have killed this one; it is then not
        // counted.
        if (!match(*core) || core->killed) continue;
        core->Kill(complete);
        ++count;
    }
    return count;
}
}  // namespace

void TweenManager::Add(std::shared_ptr<TweenCore> core) { S().fresh.push_back(std::move(core)); }

void TweenManager::QueueResume(std::vector<TweenCore::Waiter> waiters) {
    auto& queue = S().resume;
    queue.insert(queue.end(), std::make_move_iterator(waiters.begin()), std::make_move_iterator(waiters.end()));
}

void TweenManager::Update(float gameDelta, float realDelta) {
    auto& s = S();
    s.active.insert(s.active.end(), std::make_move_iterator(s.fresh.begin()), std::make_move_iterator(s.fresh.end()));
    s.fresh.clear();
    const size_t count = s.active.size();
    for (size_t i = 0; i < count && i < s.active.size(); ++i) {  // a callback may even reset the manager
        // The copy also keeps the core alive through its own step if a callback empties the list.
        const auto core = s.active[i];  // a callback may add tweens and move the vector
        // Paused and completed tweens are passed over but stay listed, which lets them be played
        // or restarted later.
        if (Gone(core) || !core->playing || core->completed) continue;
        // Step returns before Render while the delay runs, so without this test a delayed tween
        // would outlive its target until the delay was over.
        if (!core->TargetAlive()) {
            core->KillSilently();
            continue;
        }
        core->Step(core->realTime ? realDelta : gameDelta);
        // Killing after Step puts onKill behind onComplete, and the sweep below still removes the
        // tween in this update.
        if (core->completed && core->autoKill) core->Kill(false);
    }
    std::erase_if(s.active, Gone);
    // Waiting tasks resume last; one that ends another tween adds to the queue, handled here too.
    while (!s.resume.empty()) {
        // The batch is moved out first because a resumed task may queue more waiters, which the
        // next round takes. The alive flag is shared, so it can still be read after its awaiter is
        // destroyed; it is false then and the handle is left alone.
        auto waiting = std::move(s.resume);
        s.resume.clear();
        for (auto& w : waiting)
            if (*w.alive) {
                *w.alive = false;
                w.handle.resume();
            }
    }
}

int TweenManager::CompleteAll() {
    return CompleteWhere([](const TweenCore&) { return true; });
}

int TweenManager::CompleteAll(const TweenTarget& target) {
    return CompleteWhere([&](const TweenCore& c) { return c.target.BelongsTo(target); });
}

int TweenManager::CompleteById(std::string_view id) {
    return CompleteWhere([&](const TweenCore& c) { return c.id == id; });
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const TweenCore&) { return true; }, complete);
}

int TweenManager::KillAll(const TweenTarget& target, bool complete) {
    return KillWhere([&](const TweenCore& c) { return c.target.BelongsTo(target); }, complete);
}

int TweenManager::KillById(std::string_view id, bool complete) {
    return KillWhere([&](const TweenCore& c) { return c.id == id; }, complete);
}

bool TweenManager::IsTweening(const TweenTarget& target) {
    const auto all = Snapshot();
    return std::any_of(all.begin(), all.end(), [&](const auto& c) { return c->target.BelongsTo(target); });
}

// A completed tween kept by SetAutoKill(false) still counts here, as it does for IsTweening.
int TweenManager::ActiveCount() { return static_cast<int>(Snapshot().size()); }

int TweenManager::PlayingCount() {
    const auto all = Snapshot();
    // A tween waiting out its delay counts as playing.
    return static_cast<int>(std::count_if(all.begin(), all.end(), [](const auto& c) { return c->playing && !c->completed; }));
}

// Kill is not called, so no onKill runs and a core still held elsewhere is not marked killed.
void TweenManager::Reset() {
    auto& s = S();
    // Release the lists before the cores die: a core's callbacks may hold handles of others.
    auto active = std::move(s.active);
    auto fresh = std::move(s.fresh);
    s.active.clear();
    s.fresh.clear();
    s.resume.clear();
    for (const auto* list : {&active, &fresh})
        for (const auto& core : *list) core->waiters.clear();
}

}  // namespace Zelmora::Engine
