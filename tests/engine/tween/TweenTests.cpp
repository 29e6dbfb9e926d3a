/*
 * Checks tween behaviour by stepping the manager by hand and reading back the values, callback
 * counts and handle states left behind. A test builds tweens whose getters and setters reach a
 * fixture field, a local or a transform, moves time with Run, and compares the result with numbers
 * worked out from the ease and the elapsed time. Steps of 1/64 second add up exactly, which is why
 * many checks can expect a precise value at a precise time. Tweens and callbacks hold references
 * to test locals, so nothing may step them once a test body has returned.
 */
#include "TweenFixture.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"

#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

using namespace Zelmora::Engine;

namespace {

class TweenTest : public TweenFixture {
protected:
    float value = 0.0f;
    // A linear tween of `value` from 0 to 1 over a second.
    Tween UnitTween() {
        // The lambdas capture the fixture, so the tween may not be stepped after the test object
        // is gone. Linear easing makes the value equal the elapsed seconds when it starts from 0,
        // which the tests below rely on.
        return Tween::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    }
};

TEST_F(TweenTest, ValueMovesWithTheDefaultEaseAndTheHandleReadsInactiveOnceDone) {
    int starts = 0, completions = 0, kills = 0;
    Tween tween = Tween::To([this] { return value; }, [this](float v) { value = v; }, 10.0f, 1.0f)
                      .OnStart([&] { ++starts; })
                      .OnComplete([&] { ++completions; })
                      .OnKill([&] { ++kills; });
    value = 2.0f;  // the start is read when the tween starts, not when it is made
    Run(0.5);
    // OutQuad(0.5) is 0.75, so the value is 2 + 8 * 0.75 = 8. Had the start been read at creation
    // it would be 7.5.
    EXPECT_FLOAT_EQ(value, 2.0f + 8.0f * Eases::OutQuad(0.5f));
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_FLOAT_EQ(tween.ElapsedPercentage(), 0.5f);
    Run(0.5);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(tween);
    // A second more than the tween needs, so a callback repeated after the end would show in the
    // counts below.
    Run(1.0);
    tween.Complete();  // harmless on a finished tween
    tween.Kill();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completions, 1);
    // OnKill also runs for a tween that simply finished, because finishing removes it from the
    // manager by default.
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, DelayWaitsBeforeTheStartIsRead) {
    // The handle is dropped at once; the tween still runs, so its life does not depend on anyone
    // holding one.
    UnitTween().SetDelay(0.5f);
    Run(0.25);
    value = 0.5f;
    Run(0.25);
    EXPECT_FLOAT_EQ(value, 0.5f);
    Run(0.5);
    // From 0.5 to 1 at half time is 0.75; a start read before the delay would have given 0.5.
    EXPECT_FLOAT_EQ(value, 0.75f) << "halfway from 0.5, the value it had when the delay ended";
}

TEST_F(TweenTest, EachValueTypeInterpolates) {
    int whole = 0;
    glm::vec4 colour{1, 1, 1, 1};
    glm::quat turn{1, 0, 0, 0};
    Tween::To([&] { return whole; }, [&](int v) { whole = v; }, 10, 1.0f).SetEase(Ease::Linear);
    Tween::To([&] { return colour; }, [&](glm::vec4 c) { colour = c; }, glm::vec4(0, 0.5f, 1, 0), 1.0f)
        .SetEase(Ease::Linear);
    Tween::To([&] { return turn; }, [&](glm::quat q) { turn = q; },
              glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)), 1.0f)
        .SetEase(Ease::Linear);
    // A quarter of the way: colour.x goes 1 to 0 and reads 0.75, colour.y goes 1 to 0.5 and reads
    // 0.875, and the turn is 90 * 0.25 = 22.5 degrees.
    Run(0.25);
    EXPECT_EQ(whole, 3) << "2.5 rounds to the nearest whole";
    EXPECT_FLOAT_EQ(colour.x, 0.75f);
    EXPECT_FLOAT_EQ(colour.y, 0.875f);
    EXPECT_FLOAT_EQ(colour.w, 0.75f);
    EXPECT_NEAR(glm::degrees(glm::angle(turn)), 22.5f, 1e-3f);
}

TEST_F(TweenTest, ValueAndCustomTweensHandOverEachPoint) {
    std::vector<float> numbers, progress;
    Tween::Value(100.0f, 200.0f, 1.0f, [&](float v) { numbers.push_back(v); }).SetEase(Ease::Linear);
    Tween::Custom(1.0f, [&](float p) { progress.push_back(p); }).SetEase(Ease::SmoothStep);
    Run(0.5);
    Run(0.5);
    // One call for each of the 64 steps: neither the start nor the completion adds a call of its
    // own.
    ASSERT_EQ(numbers.size(), 64u);
    // Index 31 is the 32nd step, at 32/64 = 0.5 seconds; likewise index 15 below is the 16th step,
    // at 0.25.
    EXPECT_FLOAT_EQ(numbers[31], 150.0f);
    EXPECT_FLOAT_EQ(numbers.back(), 200.0f);
    EXPECT_FLOAT_EQ(progress[15], Eases::SmoothStep(0.25f));
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
}

// One row of the loop table: the loop settings, the time in seconds to run to, and the value and
// completion expected there. A loop count of -1 means endless. Times are multiples of 1/64, so a
// run ends exactly on the time named.
struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    double at;
    float expected;
    bool complete;
};

// Runs the table with the same fixture and UnitTween as the plain tests. One cycle lasts a second,
// so the whole part of a time counts finished cycles and the fraction is the place within the
// current one: yoyo at 1.25 is a quarter of the way back, 0.75, while incremental at 2.5 has added
// two whole changes and a half.
class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, ValueAndCompletionAtATime) {
    const LoopCase c = GetParam();
    Tween tween = UnitTween().SetLoops(c.loops, c.type);
    Run(c.at);
    EXPECT_NEAR(value, c.expected, 1e-5f) << c.name;
    // A finished tween is removed by default and its handle goes inactive, so either sign counts
    // as complete.
    EXPECT_EQ(tween.IsComplete() || !tween.IsActive(), c.complete) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TweenLoops,
    ::testing::Values(LoopCase{"restart, second cycle", 3, LoopType::Restart, 1.25, 0.25f, false},
                      LoopCase{"restart, counted loops end", 3, LoopType::Restart, 3.0, 1.0f, true},
                      LoopCase{"yoyo, on the way back", 2, LoopType::Yoyo, 1.25, 0.75f, false},
                      LoopCase{"yoyo returns to its start", 2, LoopType::Yoyo, 2.0, 0.0f, true},
                      LoopCase{"incremental keeps going", 3, LoopType::Incremental, 2.5, 2.5f, false},
                      LoopCase{"incremental ends three changes on", 3, LoopType::Incremental, 3.0, 3.0f, true},
                      LoopCase{"endless yoyo never ends", -1, LoopType::Yoyo, 40.5, 0.5f, false},
                      LoopCase{"endless restart never ends", -1, LoopType::Restart, 100.25, 0.25f, false}),
    [](const auto& info) {
        // Test names may not contain spaces or punctuation, so each such character becomes an
        // underscore: "restart, second cycle" turns into "restart__second_cycle". Two rows whose
        // names differ only in punctuation would clash.
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(TweenTest, EndlessLoopsReportEveryCycleButNeverComplete) {
    int steps = 0, completions = 0;
    Tween tween = UnitTween().SetLoops(-1).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completions; });
    Run(10.5);
    EXPECT_EQ(steps, 10);
    tween.Complete();  // no end to jump to
    Run(1.0);
    // 11.5 seconds have passed, so 11 cycles have ended; a Complete that had jumped or reset the
    // tween would have changed this count.
    EXPECT_EQ(steps, 11);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(tween.CompletedLoops(), 11);
}

TEST_F(TweenTest, CompleteRunsTheEndCallbackKillDoesNot) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*stop)(const Tween&);
        float value;
        int completions;
    };
    const Case cases[] = {
        {"complete", [](const Tween& t) { t.Complete(); }, 1.0f, 1},
        {"kill", [](const Tween& t) { t.Kill(); }, 0.25f, 0},
        {"kill completing", [](const Tween& t) { t.Kill(true); }, 1.0f, 1},
    };
    for (const Case& c : cases) {
        // The tween reads its start from value, so the end left by the previous case must be
        // cleared first.
        value = 0.0f;
        int completions = 0, kills = 0;
        Tween tween = UnitTween().OnComplete([&] { ++completions; }).OnKill([&] { ++kills; });
        Run(0.25);
        c.stop(tween);
        // Time goes on after the stop to show that the value stays put and no callback runs a
        // second time.
        Run(1.0);
        EXPECT_FLOAT_EQ(value, c.value) << c.name;
        EXPECT_EQ(completions, c.completions) << c.name;
        EXPECT_EQ(kills, 1) << c.name;
        EXPECT_FALSE(tween.IsActive()) << c.name;
    }
}

TEST_F(TweenTest, GameTimeStretchesUnderSlowMotionRealTimeDoesNot) {
    float game = 0.0f, real = 0.0f;
    Tween gameTween = Tween::To([&] { return game; }, [&](float v) { game = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    Tween realTween =
        Tween::To([&] { return real; }, [&](float v) { real = v; }, 1.0f, 1.0f).SetEase(Ease::Linear).SetRealTime();
    Clock::timeScale = 0.1f;
    // 60 frames: one second of real time but only 0.1 of game time. A sixtieth is not exact in
    // binary, hence the tolerance on game.
    Run(1.0, 1.0f / 60.0f);
    EXPECT_FALSE(realTween.IsActive());
    EXPECT_FLOAT_EQ(real, 1.0f);
    EXPECT_NEAR(game, 0.1f, 1e-4f);
    // 534 more frames bring real time to 9.9 seconds and game time to 0.99, just short of the end;
    // the 6 frames after that reach 1.0.
    Run(8.9, 1.0f / 60.0f);
    EXPECT_TRUE(gameTween.IsActive());
    Run(0.1, 1.0f / 60.0f);
    EXPECT_FALSE(gameTween.IsActive());
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedIsKilledWithoutCallbacks) {
    struct Marker : Component {};
    GameObject* object = GameObject::Create("coin");
    Marker* marker = object->AddComponent<Marker>();
    int callbacks = 0;
    const auto count = [&] { ++callbacks; };
    Tween move = Tween::Move(object->transform(), {5, 0, 0}, 1.0f).OnComplete(count).OnKill(count);
    // This tween writes only to the fixture's value, so the component handle is its sole tie to
    // the object.
    Tween byHandle = UnitTween().SetTarget(HandleOf(marker)).OnComplete(count).OnKill(count);
    Run(0.25);
    EXPECT_TRUE(TweenManager::IsTweening(*object)) << "the component's tween counts as the object's";
    GameObject::Destroy(object);
    // Destroy only marks the object; the flush carries it out, and the steps after it must then
    // drop both tweens.
    SceneManager::FlushDestroyed();
    Run(0.25);
    TweenManager::CompleteAll();
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(byHandle.IsActive());
    EXPECT_EQ(callbacks, 0);
    // The value reached before the destruction: neither the later steps nor CompleteAll wrote to
    // it.
    EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(TweenTest, CompleteAllAndKillAllReachEveryTweenOrThoseOfATarget) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    int completions = 0;
    Tween a1 = Tween::LocalMoveX(a->transform(), 4.0f, 1.0f).OnComplete([&] { ++completions; });
    Tween a2 = Tween::Scale(a->transform(), 2.0f, 1.0f).OnComplete([&] { ++completions; });
    Tween b1 = Tween::LocalMoveY(b->transform(), 3.0f, 1.0f).OnComplete([&] { ++completions; });
    Tween spinner = Tween::LocalRotateZ(b->transform(), -360.0f, 1.0f).SetRelative().SetLoops(-1, LoopType::Incremental);
    Run(0.25);

    // The bulk calls return how many tweens they acted on: two on a here, then b1 alone for
    // CompleteAll, then the spinner for the last KillAll.
    EXPECT_EQ(TweenManager::KillAll(*a), 2);
    EXPECT_FALSE(a1.IsActive());
    EXPECT_FALSE(a2.IsActive());
    EXPECT_TRUE(b1.IsActive());
    EXPECT_LT(a->transform().GetLocalPosition().x, 4.0f);

    EXPECT_EQ(TweenManager::CompleteAll(), 1) << "the endless spinner has no end";
    EXPECT_FLOAT_EQ(b->transform().GetLocalPosition().y, 3.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(spinner.IsActive());
    EXPECT_EQ(TweenManager::KillAll(), 1);
    EXPECT_FALSE(spinner.IsActive());
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, TweensAreFoundById) {
    UnitTween().SetId("badge");
    float other = 0.0f;
    Tween::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f).SetId("bar");
    // No step has run yet, so completing must also start the tween before it can write the end
    // value.
    EXPECT_EQ(TweenManager::CompleteById("badge"), 1);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(TweenManager::KillById("bar"), 1);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, TransformTweensMoveScaleAndTurn) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetPosition({10, 0, 0});
    GameObject* child = GameObject::Create("child", &parent->transform());
    Tween::Move(child->transform(), {12, 2, 0}, 1.0f);
    GameObject* curtain = GameObject::Create("curtain");
    Tween::ScaleY(curtain->transform(), -1.0f, 1.0f);
    Tween::RotateZ(child->transform(), -90.0f, 1.0f).SetRelative();
    Run(1.0);
    // Move aims at a world position: under a parent at x 10 the child ends at local x 2. Taken as
    // a local position, 12 would have put it at 22.
    EXPECT_NEAR(child->transform().GetPosition().x, 12.0f, 1e-4f);
    EXPECT_NEAR(child->transform().GetPosition().y, 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(curtain->transform().GetLocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(curtain->transform().GetLocalScale().y, -1.0f);
    // Turning the up vector by -90 degrees about z gives (1, 0).
    const glm::vec3 turned = child->transform().GetLocalRotation() * glm::vec3(0, 1, 0);
    EXPECT_NEAR(turned.x, 1.0f, 1e-4f) << "a quarter turn clockwise points up to the right";
    EXPECT_NEAR(turned.y, 0.0f, 1e-4f);
}

TEST_F(TweenTest, DelayedCallRunsAfterItsTimeOrWhenCompleted) {
    int fired = 0, realFired = 0, killed = 0;
    Tween::DelayedCall(2.0f, [&] { ++fired; });
    Tween::DelayedCall(1.0f, [&] { ++realFired; }, true);
    Tween early = Tween::DelayedCall(5.0f, [&] { ++killed; });
    // Game time now runs at half speed: after 1 real second only 0.5 has passed for the 2 second
    // call, and it fires at 4 real seconds. The call made with true counts real time.
    Clock::timeScale = 0.5f;
    Run(1.0);
    EXPECT_EQ(realFired, 1);
    EXPECT_EQ(fired, 0);
    Run(3.0);
    EXPECT_EQ(fired, 1);
    early.Kill();
    // Brings game time to 7 seconds, past the 5 at which the killed call would have fired.
    Run(10.0);
    EXPECT_EQ(killed, 0);

    int completedEarly = 0;
    Tween::DelayedCall(5.0f, [&] { ++completedEarly; }).Complete();
    EXPECT_EQ(completedEarly, 1);
}

TEST_F(TweenTest, ATweenMadeDuringAStepStartsInTheNextStep) {
    float second = 0.0f;
    Tween later;
    Tween first = UnitTween().OnComplete([&] {
        later = Tween::To([&] { return second; }, [&](float v) { second = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    });
    // The first tween completes in the last of these 64 steps, so the new one is made while that
    // step is still under way.
    Run(1.0);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(later.IsActive());
    EXPECT_FLOAT_EQ(second, 0.0f);
    Run(kStep);
    EXPECT_FLOAT_EQ(second, kStep) << "one step, not two";
}

TEST_F(TweenTest, KillsFromCallbacksAreSafe) {
    float other = 0.0f;
    Tween self, victim;
    int updates = 0;
    // The handles are declared first and captured by reference, so by the time the callback runs
    // both have been assigned. It kills its own tween, one still waiting for its turn in the same
    // step, and then everything, all while the manager is stepping.
    self = UnitTween().OnUpdate([&] {
        ++updates;
        self.Kill();
        victim.Kill();
        TweenManager::KillAll();
    });
    victim = Tween::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);  // stepped after self
    Run(1.0);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(self.IsActive());
    EXPECT_FALSE(victim.IsActive());
    EXPECT_FLOAT_EQ(other, 0.0f) << "killed before its own first step";
}

TEST_F(TweenTest, GotoPauseAndRestartMoveTheTweenByHand) {
    int completions = 0;
    Tween tween = UnitTween().SetAutoKill(false).OnComplete([&] { ++completions; });
    // Works before any step has run and writes the value at once.
    tween.Goto(0.75f);
    EXPECT_FLOAT_EQ(value, 0.75f);
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.75f);
    tween.Pause();
    Run(1.0);
    EXPECT_FLOAT_EQ(value, 0.75f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    // Playback resumes from 0.75, so a quarter of a second reaches the end; the second spent
    // paused did not count.
    Run(0.25);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(tween.IsActive()) << "kept: auto-kill is off";
    EXPECT_FALSE(tween.IsPlaying());
    tween.Restart();
    EXPECT_FLOAT_EQ(value, 0.0f);
    Run(0.5);
    EXPECT_FLOAT_EQ(value, 0.5f);
    // Past the one second length, so it stops at the end, and the restarted tween completes a
    // second time.
    tween.Goto(3.0f);
    EXPECT_EQ(completions, 2) << "going to the end completes";
}

// The tween and name are taken by value so that they live in the coroutine across the wait;
// journal is a reference and must outlive the task.
Task<> AwaitTween(Tween tween, std::vector<std::string>& journal, std::string name) {
    co_await tween.WaitForCompletion();
    journal.push_back(std::move(name));
}

TEST_F(TweenTest, TasksAwaitATweenUntilItCompletesOrIsKilled) {
    std::vector<std::string> journal;
    Tween done = UnitTween().OnComplete([&] { journal.push_back("complete"); });
    float other = 0.0f;
    Tween stopped = Tween::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 5.0f);
    Task<> a = AwaitTween(done, journal, "resumed after complete");
    Task<> b = AwaitTween(stopped, journal, "resumed after kill");
    Run(0.5);
    EXPECT_TRUE(journal.empty());
    Run(0.5);
    EXPECT_EQ(journal, (std::vector<std::string>{"complete", "resumed after complete"}));
    stopped.Kill();
    // One step after the kill is allowed for the waiting task to resume.
    Run(kStep);
    EXPECT_TRUE(a.IsCompleted());
    EXPECT_TRUE(b.IsCompleted());
    // The tween is already over, so the task runs through within the call, with no step in
    // between.
    Task<> c = AwaitTween(done, journal, "already over");
    EXPECT_TRUE(c.IsCompleted());
}

TEST_F(TweenTest, AwaitingTaskThatIsCancelledIsNotResumed) {
    std::vector<std::string> journal;
    Tween tween = UnitTween();
    Task<> waiting = AwaitTween(tween, journal, "must not run");
    waiting.Cancel();
    // The tween itself still runs to its end, which is when a task left waiting on it would be
    // resumed.
    Run(1.0);
    EXPECT_TRUE(journal.empty());
}

}  // namespace
