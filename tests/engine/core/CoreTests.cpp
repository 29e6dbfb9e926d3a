/*
 * Checks the engine's process-wide services (random numbers, clock, preferences, log) together
 * with the Event type and the SmoothDamp function. The services are called through static
 * functions, so state outlives a test. Tests therefore seed, reset or open what they need first,
 * and the preference tests close the store and delete its directory at the end. Expected failures
 * run under a LogCapture, which takes log output until its scope ends.
 */
#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/LocalPreferences.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/SmoothDamp.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <unistd.h>
#include <set>

using namespace Zelmora::Engine;

// With five possible values, 2000 draws all but surely produce each one, and the fixed seed makes
// the result repeatable.
TEST(Random, WholeNumbersExcludeTheUpperBoundFloatsReachBothEnds) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(-2, 3));
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    // An empty whole-number range answers its bound, although the upper bound is otherwise
    // excluded.
    EXPECT_EQ(Random::Range(4, 4), 4);
    // The two start swapped, so the first draw replaces both.
    float lo = 1, hi = 0;
    for (int i = 0; i < 200000; ++i) {
        const float f = Random::Range(0.0f, 1.0f);
        lo = std::min(lo, f);
        hi = std::max(hi, f);
        ASSERT_TRUE(f >= 0.0f && f <= 1.0f);
    }
    EXPECT_LT(lo, 1e-4f);
    EXPECT_GT(hi, 1.0f - 1e-4f);
}

// InitState has to reset what lies behind both overloads, so the draws are repeated in the same
// order and compared exactly.
TEST(Random, SameSeedSameSequence) {
    Random::InitState(42);
    const int a = Random::Range(0, 1000000);
    const float b = Random::Range(-5.0f, 5.0f);
    Random::InitState(42);
    EXPECT_EQ(Random::Range(0, 1000000), a);
    EXPECT_EQ(Random::Range(-5.0f, 5.0f), b);
}

TEST(Clock, GameTimeFollowsTheSpeedFactorRealTimeDoesNot) {
    Clock::Reset();
    Clock::timeScale = 0.1f;
    // Sixty frames of 1/60 s make one real second, which at a factor of 0.1 is 0.1 s of game time.
    for (int i = 0; i < 60; ++i) Clock::BeginFrame(1.0f / 60.0f);
    EXPECT_NEAR(Clock::time, 0.1, 1e-5);
    EXPECT_NEAR(Clock::realTime, 1.0, 1e-5);
    EXPECT_EQ(Clock::frameCount, 60);
    Clock::BeginFrame(5.0f);  // a stall is clamped
    EXPECT_FLOAT_EQ(Clock::unscaledDeltaTime, Clock::maximumDeltaTime);
    Clock::Reset();
}

TEST(LocalPreferences, SurviveReopeningAndAnswerDefaultsForMissingKeys) {
    // The process id keeps test programs running at the same time out of each other's directory;
    // remove_all clears what an earlier run may have left.
    const auto dir = std::filesystem::temp_directory_path() / ("prefs-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(LocalPreferences::Open(dir / "p.db"));
    // Reading comes before HasKey to show that answering a default does not create the key.
    EXPECT_EQ(LocalPreferences::GetInt("music", 1), 1);
    EXPECT_FALSE(LocalPreferences::HasKey("music"));
    LocalPreferences::SetInt("music", 0);
    // The quote would end an SQL literal if the text were pasted into a statement; it must come
    // back unchanged as plain data.
    LocalPreferences::SetString("LanguageSelected", "de'; DROP TABLE prefs; --");
    // Closing and reopening makes the reads below depend on the file rather than on values kept in
    // memory.
    LocalPreferences::Close();
    ASSERT_TRUE(LocalPreferences::Open(dir / "p.db"));
    EXPECT_EQ(LocalPreferences::GetInt("music", 1), 0);
    EXPECT_EQ(LocalPreferences::GetString("LanguageSelected"), "de'; DROP TABLE prefs; --");
    EXPECT_EQ(LocalPreferences::GetInt("LanguageSelected", 9), 9) << "a text is not an integer";
    LocalPreferences::DeleteKey("music");
    EXPECT_FALSE(LocalPreferences::HasKey("music"));
    LocalPreferences::Close();
    std::filesystem::remove_all(dir);
}

TEST(LocalPreferences, AWriteThatFailedIsNotWhatTheNextReadAnswers) {
    const auto dir = std::filesystem::temp_directory_path() / ("prefs-busy-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(LocalPreferences::Open(dir / "p.db"));
    LocalPreferences::SetInt("music", 0);
    // This read comes before the failing write, so a remembered 0 or a wrongly remembered 1 would
    // both show up below.
    EXPECT_EQ(LocalPreferences::GetInt("music", 1), 0);
    // Another connection holds the store's write lock, so the next write fails.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "p.db").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture quiet;
        LocalPreferences::SetInt("music", 1);
        LocalPreferences::SetString("PlayerName", "Ada");
    }
    // The lock must go before the reads below, which are to see the stored values and not a busy
    // database.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(LocalPreferences::GetInt("music", 1), 0) << "the store kept 0";
    EXPECT_FALSE(LocalPreferences::HasKey("PlayerName"));
    LocalPreferences::Close();
    std::filesystem::remove_all(dir);
}

TEST(Log, CaptureSeesEveryLevelAndRestoresThePreviousSink) {
    {
        LogCapture outer;
        {
            LogCapture inner;
            Log::Warning("cannot open {}", "x.json");
            EXPECT_TRUE(inner.Contains("cannot open x.json", LogLevel::Warning));
            EXPECT_FALSE(inner.Contains("cannot open", LogLevel::Error));
        }
        Log::Error("after");
        EXPECT_EQ(outer.Count(LogLevel::Error), 1);
        // The inner capture took the warning while it lived, so the outer one holds only the error
        // logged after it.
        EXPECT_FALSE(outer.Contains("cannot open"));
    }
}

TEST(Event, HandlersMayUnsubscribeThemselvesWhileRaised) {
    Event<int> e;
    int a = 0, b = 0;
    // Declared before the handler, because the handler captures it by reference and cancels it
    // while the event is still being raised.
    Subscription sa;
    sa = e.Subscribe([&](int v) {
        a += v;
        sa.Cancel();
    });
    Subscription sb = e.Subscribe([&](int v) { b += v; });
    e.Invoke(2);
    e.Invoke(3);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 5);
    // Assigning an empty subscription over a live one unsubscribes its handler. The other had
    // cancelled itself, so none is left.
    sb = Subscription();
    EXPECT_EQ(e.HandlerCount(), 0u);
}

TEST(SmoothDamp, ClosesInWithoutPassingTheTarget) {
    struct Case {
        float target;
        float velocity;  // carried in from earlier steps
        float step;
    };
    // From rest at an ordinary frame and at a long one, and with a speed towards the target that
    // would carry an undamped step past it.
    for (const Case c : {Case{10.0f, 0.0f, 1.0f / 60.0f}, Case{-10.0f, 0.0f, 1.0f / 60.0f}, Case{10.0f, 0.0f, 0.5f},
                         Case{10.0f, 900.0f, 1.0f / 60.0f}, Case{-10.0f, -900.0f, 1.0f / 60.0f}}) {
        SCOPED_TRACE(testing::Message() << c.target << " " << c.velocity << " " << c.step);
        float x = 0.0f;
        float velocity = c.velocity;
        float previousGap = std::abs(c.target);
        for (int frame = 0; frame < 240; ++frame) {
            // Velocity is passed by reference and carries over from one frame to the next.
            x = SmoothDamp(x, c.target, velocity, 0.107f, c.step);
            const float gap = std::abs(c.target - x);
            EXPECT_LE(gap, previousGap);
            // The product is negative only past the target: for target -10 and x = -11 it is 1 *
            // -10.
            EXPECT_GE((c.target - x) * c.target, 0.0f) << "passed the target at frame " << frame;
            previousGap = gap;
        }
        EXPECT_NEAR(x, c.target, 1e-3f);
    }
}
