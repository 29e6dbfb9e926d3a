/*
 * Drives the daily reset, the midnight countdown and the ad cooldown through simulated game runs.
 * Each run is built on the fixture's catalogue and store with a device time of its own, so a
 * restart is played by building a second run later in time. The usual order is to prepare the
 * profile, set the network clock, then start the timers, which compares the stored day marker with
 * the current UTC day and resets the per-day counters if it is older. The timer events are static,
 * so a listener hears every run made while it is subscribed.
 */
#include "tests/framework/Data/ProfileWorld.h"

#include "engine/platform/GameServicesTestDouble.h"
#include "framework/Scripts/GameServicesManager.h"
#include "game/Scripts/Time/EventTimer.h"

#include <cstdlib>
#include <ctime>

namespace Zelmora::Game::Testing {
namespace {

using namespace std::chrono_literals;

class DailyResetTest : public ProfileTest {
protected:
    // A profile whose per-day counters are all used up.
    static void UseTheDay(DataManager& d) {
        d.dailySpins = d.randomFoodAds = d.freeKeyAds = d.freeGemAds = d.freeCoinsAds = d.freeBoosterAds = 2;
        d.dailyMissionProgress = 3;
        d.boostRewardAd = 1;
    }
    // Starts the clock and the timers on a run as the start-up does, with the clock already set.
    static void StartTimers(GameRun& run, DateTime now) {
        // The clock must be set before the timers start, because starting them is what decides
        // whether a new day has begun.
        run.network.ZelmoraTime = now;
        run.network.InitializeTimers();
    }
};

// Starts on the day after the stored marker and expects one reset, then starts again later on the
// same UTC day under different device zones and expects none.
TEST_F(DailyResetTest, ResetsOncePerUtcDayWhateverTheDeviceTimeZone) {
    GameRun run(catalogue, store, today);
    run.data.InitializeBaseData();
    run.data.lastDailyResetDateUtc = "2026-03-09";
    UseTheDay(run.data);
    run.data.dailyMissions[0].missionProgress = 5;
    int resets = 0;
    // Counts only updates with no time left, which is how the event announces a reset. The
    // ordinary ticks of the countdown carry a positive time.
    auto listen = NetworkManager::DailyTimerUpdated.Subscribe([&](TimeSpan left) { resets += left == TimeSpan::zero(); });
    StartTimers(run, today);
    EXPECT_EQ(resets, 1);
    // The marker was given as a bare date and is written back as midnight UTC in the long form.
    // Both forms are readable.
    EXPECT_EQ(run.data.lastDailyResetDateUtc, "2026-03-10T00:00:00.0000000Z");
    for (const int counter : {run.data.dailySpins, run.data.randomFoodAds, run.data.freeKeyAds, run.data.freeGemAds, run.data.freeCoinsAds,
                              run.data.freeBoosterAds, run.data.dailyMissionProgress, run.data.boostRewardAd})
        EXPECT_EQ(counter, 0);
    EXPECT_EQ(run.data.dailyMissions.size(), 3u);
    EXPECT_EQ(run.data.dailyMissions[0].missionProgress, 0) << "new missions";

    // Later starts the same UTC day, with the device set to zones far apart, change nothing.
    const char* previous = std::getenv("TZ");
    // Copies the text, because the pointer from getenv may no longer be valid once setenv has
    // changed the variable.
    const std::string saved = previous ? previous : "";
    for (const char* zone : {"Pacific/Kiritimati", "America/Adak", "UTC"}) {
        SCOPED_TRACE(zone);
        setenv("TZ", zone, 1);
        tzset();
        GameRun again(catalogue, store, today);
        again.data.LoadGameData(run.data.GenerateSaveData());
        // Uses the day up again after loading, so that a wrong second reset would show as counters
        // back at 0.
        UseTheDay(again.data);
        // Noon plus 11h 59min is 23:59 UTC, still the same UTC day. In Kiritimati, 14 hours ahead,
        // it is already the next date, so a comparison by local day would reset here.
        StartTimers(again, today + 11h + 59min);
        EXPECT_EQ(again.data.dailySpins, 2);
        EXPECT_EQ(again.data.boostRewardAd, 1);
    }
    // The zone belongs to the whole process, so it is put back for the tests that follow, or
    // removed if it was not set before.
    if (previous) setenv("TZ", saved.c_str(), 1);
    else unsetenv("TZ");
    tzset();
    EXPECT_EQ(resets, 1);
}

TEST_F(DailyResetTest, CalendarAndFreeWormCountersAtTheReset) {
    struct Case {
        const char* name;
        int dayClaimed, currentDay, isNewWeek, randomWormAds;
        int expectedDay, expectedWeekCount, expectedLastClaimed, expectedWormAds;
    };
    // The day moves on only if it was claimed: 2 becomes 3, and the last day, 6, wraps to 0. Only
    // the finished week raises the week count and sets the last claimed day from 4 to -1. The free
    // worm counts 3 and 4 carry over to the new day, while 5 and 6 drop to 0.
    const Case cases[] = {
        {"claimed yesterday advances", 1, 2, 0, 3, 3, 0, 4, 3},
        {"claimed on the last day wraps", 1, 6, 0, 5, 0, 0, 4, 0},
        {"unclaimed stays", 0, 2, 0, 4, 2, 0, 4, 4},
        {"a finished week starts the next", 1, 6, 1, 6, 0, 1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameRun run(catalogue, store, today);
        run.data.InitializeBaseData();
        run.data.lastDailyResetDateUtc = "2026-03-09T00:00:00.0000000Z";
        run.data.dayClaimed = c.dayClaimed;
        run.data.currentDay = c.currentDay;
        run.data.isNewWeek = c.isNewWeek;
        run.data.lastClaimedDay = 4;
        run.data.randomWormAds = c.randomWormAds;
        StartTimers(run, today);
        EXPECT_EQ(run.data.currentDay, c.expectedDay);
        EXPECT_EQ(run.data.dayClaimed, 0);
        EXPECT_EQ(run.data.dailyLoginWeek, c.expectedWeekCount);
        EXPECT_EQ(run.data.lastClaimedDay, c.expectedLastClaimed);
        EXPECT_EQ(run.data.randomWormAds, c.expectedWormAds);
    }
}

TEST_F(DailyResetTest, TimersStartedBeforeTheClockWasSetUseTheDevicesDay) {
    // The start-up does not wait for the server check; the year 1 must not stand in for today.
    GameRun run(catalogue, store, today);
    run.data.InitializeBaseData();
    run.data.lastDailyResetDateUtc = "2026-03-09";
    run.data.dailySpins = 2;
    // Called directly rather than through StartTimers, so the network clock is still unset when
    // the day is compared.
    run.network.InitializeTimers();
    EXPECT_EQ(run.data.dailySpins, 0);
    EXPECT_EQ(run.data.lastDailyResetDateUtc, "2026-03-10T00:00:00.0000000Z");
    // The device says noon, so twelve hours remain until midnight UTC.
    EXPECT_EQ(run.network.GetDailyTimeLeft(), 12h);
}

// A marker that cannot be read must not block the reset. Taken as the earliest day it is older
// than today, so the counters are cleared and a valid marker takes its place.
TEST_F(DailyResetTest, UnreadableMarkerCountsAsTheEarliestDay) {
    for (const char* marker : {"", "yesterday", "2026-13-40", "2026-03-10T25:00:00Z"}) {
        SCOPED_TRACE(marker);
        GameRun run(catalogue, store, today);
        run.data.InitializeBaseData();
        run.data.lastDailyResetDateUtc = marker;
        run.data.dailySpins = 2;
        StartTimers(run, today);
        EXPECT_EQ(run.data.dailySpins, 0);
    }
}

TEST_F(DailyResetTest, DayMarkersReadAsTheInstantTheyName) {
    struct Case {
        const char* text;
        DateTime expected;
    };
    const DateTime earliest = At(date::year{1} / 1 / 1);
    // An offset is converted to UTC, so 01:00 at +02:00 is 23:00 on the day before. An impossible
    // date such as 30 February, or text after a valid date, makes the whole marker unreadable; it
    // is not cut down to the part that fits.
    const Case cases[] = {
        {"2026-03-10", At(date::year{2026} / 3 / 10)},
        {"2026-03-10T00:00:00.0000000Z", At(date::year{2026} / 3 / 10)},
        {"2026-03-10T13:04:05.5Z", At(date::year{2026} / 3 / 10, 13h + 4min + 5s + 500ms)},
        {"2026-03-10T01:00:00+02:00", At(date::year{2026} / 3 / 9, 23h)},
        {"2026-02-30", earliest},
        {"2026-03-10 junk", earliest},
        {"", earliest},
    };
    for (const Case& c : cases) EXPECT_EQ(NetworkManager::ParseDayMarker(c.text), c.expected) << c.text;
    // The reset marker drops the time of day, so 17:00 is stored as that day's midnight.
    EXPECT_EQ(NetworkManager::FormatResetMarker(At(date::year{2026} / 3 / 5, 17h)), "2026-03-05T00:00:00.0000000Z");
    EXPECT_EQ(NetworkManager::FormatDay(At(date::year{2026} / 3 / 5, 23h + 59min)), "2026-03-05");
}

TEST_F(DailyResetTest, MidnightCountdownTicksOnceASecondAndRenewsItself) {
    GameRun run(catalogue, store, At(date::year{2026} / 3 / 10, 23h + 59min + 58s));
    run.data.InitializeBaseData();
    // The marker already names the current day, so starting the timers resets nothing and the only
    // day change is the one at midnight.
    run.data.lastDailyResetDateUtc = "2026-03-10T00:00:00.0000000Z";
    Engine::GameServicesTestDouble platform;
    GameServicesManager services(platform);
    // Attached before the timers start, so the services are in place when midnight sets the
    // leaderboards' reload flags.
    run.network.SetGameServices(&services);
    std::vector<TimeSpan> updates;
    auto listen = NetworkManager::DailyTimerUpdated.Subscribe([&](TimeSpan left) { updates.push_back(left); });
    StartTimers(run, run.deviceNow);
    EXPECT_EQ(run.network.GetDailyTimeLeft(), 2s);
    // At 60 frames a second, 59 frames stop just short of the first tick.
    for (int i = 0; i < 59; ++i) Frame(run);
    EXPECT_TRUE(updates.empty()) << "nothing before a second has passed";
    // Three more seconds make 239 frames, just under four seconds, which allows three ticks at
    // most and passes midnight after two seconds.
    for (int i = 0; i < 3 * 60; ++i) Frame(run);
    ASSERT_GE(updates.size(), 1u);
    EXPECT_LE(updates.size(), 3u);
    // Midnight began 11 March, so the renewed countdown runs to 12 March. A single entry in the
    // timer list shows that it replaced the old one instead of joining it.
    EXPECT_EQ(run.network.dailyTimer->endTime, At(date::year{2026} / 3 / 12)) << "the next midnight's countdown";
    EXPECT_EQ(run.network.timers.size(), 1u);
    for (const auto type : {LeaderboardType::LevelRanked, LeaderboardType::KillsRanked, LeaderboardType::FoodRanked})
        EXPECT_TRUE(services.GetReloadFlag(type)) << "a new day's leaderboards are loaded again";
}

class AdCooldownTest : public DailyResetTest {};

TEST_F(AdCooldownTest, ResumesAfterARestartWithWhatWasLeft) {
    {
        GameRun run(catalogue, store, today);
        run.data.InitializeBaseData();
        StartTimers(run, today);
        run.network.StartAdCooldownTimer();
        EXPECT_TRUE(run.data.adsOnCooldown);
        // Writes the profile to the store that the later runs open as well. The block then ends
        // and destroys this run, as closing the game would.
        run.data.SaveGameData(false);
    }
    struct Case {
        std::chrono::seconds reopenedAfter;
        bool running;
        TimeSpan left;
    };
    // The cooldown lasts 120 seconds of real time, counted while the game is closed too. After 30
    // seconds 90 are left; after 150 it is over and is not started again.
    for (const Case c : {Case{30s, true, 90s}, Case{150s, false, TimeSpan::zero()}}) {
        SCOPED_TRACE(c.reopenedAfter.count());
        GameRun reopened(catalogue, store, today + c.reopenedAfter);
        auto ready = reopened.data.Initialize();
        ASSERT_TRUE(ready.IsCompleted());
        StartTimers(reopened, reopened.deviceNow);
        EXPECT_EQ(reopened.data.adsOnCooldown, c.running);
        EXPECT_EQ(reopened.network.GetAdCooldownTimeLeft(), c.left);
        EXPECT_GT(reopened.data.adsCooldownEndBinary, 0) << "left in place when it ended";
    }
}

TEST_F(AdCooldownTest, ASecondStartNeitherRestartsNorExtends) {
    GameRun run(catalogue, store, today);
    run.data.InitializeBaseData();
    StartTimers(run, today);
    run.network.StartAdCooldownTimer();
    const int64_t end = run.data.adsCooldownEndBinary;
    // Ten seconds pass between the two starts, so a restart or an extension would give a later end
    // time.
    for (int i = 0; i < 10 * 60; ++i) Frame(run);
    run.network.StartAdCooldownTimer();
    EXPECT_EQ(run.data.adsCooldownEndBinary, end);
    // The two timers are the daily countdown and the cooldown; a second cooldown would make three.
    EXPECT_EQ(run.network.timers.size(), 2u);
}

TEST_F(AdCooldownTest, EndsWithItsEventAndForgetsItself) {
    GameRun run(catalogue, store, today);
    run.data.InitializeBaseData();
    StartTimers(run, today);
    int completed = 0;
    TimeSpan lastUpdate{};
    auto onEnd = NetworkManager::AdCooldownTimerCompleted.Subscribe([&] { ++completed; });
    auto onTick = NetworkManager::AdCooldownTimerUpdated.Subscribe([&](TimeSpan left) { lastUpdate = left; });
    run.network.StartAdCooldownTimer();
    // 122 seconds of frames for a cooldown of 120, so the end is passed even if the last tick
    // comes a little late.
    for (int i = 0; i < 122 * 60; ++i) Frame(run);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(run.data.adsOnCooldown);
    EXPECT_EQ(run.network.adCooldownTimer, nullptr);
    // The end is announced only by the completed event. The last update still had time left, at
    // most two seconds, so a label fed by updates alone would not reach zero.
    EXPECT_GT(lastUpdate, TimeSpan::zero());
    EXPECT_LE(lastUpdate, 2s);
    run.network.StartAdCooldownTimer();
    EXPECT_TRUE(run.data.adsOnCooldown) << "a new cooldown may start once the last one ended";
}

}  // namespace
}  // namespace Zelmora::Game::Testing
