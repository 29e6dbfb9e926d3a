/*
 * Runs coroutine tasks on a clock stepped by hand and checks when they resume, what they pass on
 * and how they end. A test starts a task, which runs up to its first suspension inside the call,
 * then uses Frame to move the clock by 1/60 s and let the scheduler resume what is due. Results
 * come back through references or pointers to the test's locals, which must outlive the task. The
 * clock, scene, scheduler and routines are global state, reset before and after each test.
 */
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/task/Routines.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/task/TaskScheduler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Zelmora::Engine;

namespace {

class TaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::Reset();
        SceneManager::Reset();
        TaskScheduler::Reset();
        Routines::Reset();
    }
    void TearDown() override {
        // The reverse of SetUp: routines and tasks go before the objects and the clock they may
        // use.
        Routines::Reset();
        TaskScheduler::Reset();
        SceneManager::Reset();
        Clock::Reset();
    }
    // One frame of 1/60 s: routines, then end of frame, then deferred destruction.
    static void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            Clock::BeginFrame(1.0f / 60.0f);
            SceneManager::RunStarts();
            Routines::Sweep();
            TaskScheduler::Step();
            TaskScheduler::StepEndOfFrame();
            SceneManager::FlushDestroyed();
        }
    }
};

// Both times are taken from the real clock, so the two kinds of delay can be compared. A pointer
// may be null when its delay is 0, as that branch is then skipped.
Task<> Wait(float game, float real, double* gameDone, double* realDone) {
    if (game > 0) {
        co_await Delay(game);
        *gameDone = Clock::realTime;
    }
    if (real > 0) {
        co_await DelayRealtime(real);
        *realDone = Clock::realTime;
    }
}

TEST_F(TaskTest, GameTimeDelaysStretchUnderSlowMotionRealTimeDelaysDoNot) {
    Clock::timeScale = 0.1f;
    double gameDone = -1, realDone = -1;
    Wait(0.1f, 0, &gameDone, nullptr).Forget();
    Wait(0, 0.1f, nullptr, &realDone).Forget();
    // At a time scale of 0.1 a game delay of 0.1 s takes 1 s of real time, 60 frames, so 120
    // frames leave room for both. The tolerance is one frame, as tasks resume only on frames.
    Frame(120);
    EXPECT_NEAR(realDone, 0.1, 1.0 / 60 + 1e-6);
    EXPECT_NEAR(gameDone, 1.0, 1.0 / 60 + 1e-6);
}

Task<int> Add(int a, int b) {
    co_await NextFrame();
    co_return a + b;
}

Task<> Chain(std::vector<std::string>& log) {
    log.push_back("start");
    const int v = co_await Add(2, 3);
    log.push_back("got " + std::to_string(v));
    co_await EndOfFrame();
    log.push_back("end of frame");
}

TEST_F(TaskTest, TasksStartAtOnceAndAwaitingHandsOverTheResult) {
    std::vector<std::string> log;
    Task<> t = Chain(log);
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    EXPECT_FALSE(t.IsCompleted());
    Frame();
    // One frame is enough for the rest: Step resumes Add, whose 5 carries Chain on to EndOfFrame,
    // and StepEndOfFrame finishes it.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "got 5", "end of frame"}));
    EXPECT_TRUE(t.IsCompleted());
}

Task<> WaitForFlag(const bool& flag, int& resumedAtFrame) {
    co_await WaitUntil([&] { return flag; });
    resumedAtFrame = static_cast<int>(Clock::frameCount);
}

TEST_F(TaskTest, WaitUntilResumesInTheFirstFrameTheConditionHolds) {
    bool flag = false;
    int at = -1;
    WaitForFlag(flag, at).Forget();
    Frame(3);
    EXPECT_EQ(at, -1);
    flag = true;
    Frame();
    EXPECT_EQ(at, 4);
    int immediate = -1;
    WaitForFlag(flag, immediate).Forget();
    EXPECT_EQ(immediate, 4) << "a condition that already holds does not wait";
}

Task<> AwaitSource(TaskCompletionSource<std::string>& source, std::string& out) { out = co_await source.Task(); }

TEST_F(TaskTest, CompletionSourceResumesWaitersOnceWithTheFirstResult) {
    TaskCompletionSource<std::string> source;
    std::string a, b;
    AwaitSource(source, a).Forget();
    AwaitSource(source, b).Forget();
    EXPECT_TRUE(source.TrySetResult("accepted"));
    EXPECT_FALSE(source.TrySetResult("again"));
    // No Frame has run: TrySetResult itself resumes the waiters before it returns.
    EXPECT_EQ(a, "accepted");
    EXPECT_EQ(b, "accepted");
}

Task<> Throws() {
    // Suspends first, so the throw happens inside a later Step and not in the call that starts the
    // task.
    co_await NextFrame();
    throw std::runtime_error("profile missing");
}

TEST_F(TaskTest, FireAndForgetLogsWhatItCatches) {
    LogCapture log;
    Throws().Forget();
    Frame();
    EXPECT_TRUE(log.Contains("profile missing", LogLevel::Error));
}

Task<> Ticker(int& ticks) {
    for (;;) {
        co_await Delay(0.1f);
        ++ticks;
    }
}

Task<> Outer(int& ticks) { co_await Ticker(ticks); }

TEST_F(TaskTest, RoutinesStopWithTheirOwnerIncludingTasksTheyAwait) {
    GameObject* go = GameObject::Create("owner");
    struct Owner : Component {};
    auto* owner = go->AddComponent<Owner>();
    int ticks = 0;
    Routines::Start(*owner, Outer(ticks));
    // Ticks fall due every 6 frames: the fifth at frame 30, the sixth not before 36.
    Frame(31);
    EXPECT_EQ(ticks, 5);
    go->SetActive(false);
    Frame(30);
    EXPECT_EQ(ticks, 5) << "deactivating the owner stops its routines";
    EXPECT_EQ(TaskScheduler::PendingCount(), 0u) << "the awaited inner task went with it";

    GameObject* go2 = GameObject::Create("owner2");
    auto* owner2 = go2->AddComponent<Owner>();
    int ticks2 = 0;
    const auto id = Routines::Start(*owner2, Ticker(ticks2));
    Frame(7);
    EXPECT_TRUE(Routines::IsRunning(id));
    // Only queued until the end of the next frame, the eighth; the second tick is not due before
    // frame 12, so the count stays at 1.
    GameObject::Destroy(go2);
    Frame(30);
    EXPECT_EQ(ticks2, 1);
    EXPECT_FALSE(Routines::IsRunning(id));
}

TEST_F(TaskTest, CancelledTaskRunsNothingAfterItsSuspension) {
    int ticks = 0;
    Task<> t = Ticker(ticks);
    Frame(7);
    t.Cancel();
    Frame(30);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(TaskScheduler::PendingCount(), 0u);
}

}  // namespace

namespace {

// Its destructor reports through the pointer, which shows when the coroutine frame holding it is
// destroyed.
struct Flag {
    bool* destroyed;
    ~Flag() { *destroyed = true; }
};

Task<> WaitsForever(bool* destroyed) {
    Flag flag{destroyed};
    co_await WaitUntil([] { return false; });
}

TEST_F(TaskTest, ResettingTheSchedulerDestroysTasksLeftRunningByThemselves) {
    bool destroyed = false;
    WaitsForever(&destroyed).Forget();
    Frame(3);
    EXPECT_FALSE(destroyed);
    TaskScheduler::Reset();
    EXPECT_TRUE(destroyed) << "its frame, and the locals in it, are freed";
    EXPECT_EQ(TaskScheduler::PendingCount(), 0u);
}

}  // namespace
