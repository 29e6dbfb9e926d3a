/*
 * Drives GameServicesManager through sign-in, score and achievement reports, cached leaderboard
 * pages and the player's own rank. Most cases use a scripted platform whose answers, errors and
 * call counters the test sets or reads, and the last ones use the desktop implementation over a
 * temporary folder. The order matters: the platform's answer is set first, then the manager is
 * called, then frames run, and only then are results, flags and captured log lines checked. Where
 * a call must answer without waiting, the test checks its task before running a single frame.
 * Leaderboards are created by Initialize, so cases that load a board successfully sign in first.
 */
#include "tests/engine/platform/GameServicesFrames.h"
#include "tests/engine/platform/TempFolder.h"

#include "engine/core/Log.h"
#include "engine/platform/GameServicesDesktop.h"
#include "engine/platform/GameServicesTestDouble.h"
#include "framework/Scripts/GameServicesManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace Zelmora::Game {
namespace {

using Engine::AuthenticationResult;
using Engine::AuthenticationStatus;
using Engine::LeaderboardScore;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::Task;
using Engine::Testing::Await;
using Engine::Testing::Frame;

// Uses one string as both player id and display name, so a row can be recognised by either. Rows
// for a top page leave rank at 0 and come back numbered by position; rows for a page around the
// player need their rank given.
LeaderboardScore Score(const std::string& player, int64_t value, int rank = 0, const std::string& tag = "0") {
    return {"", {player, player}, value, tag, rank};
}

// A manager on the scripted platform; SignIn runs the start-up's sign-in to its end.
class GameServicesManagerTest : public Engine::Testing::FrameTest {
protected:
    // The answer has to be in place before Initialize, because without one the sign-in would run
    // until its timeout. Cases that need a sign-in to have worked assert the returned value.
    bool SignIn() {
        platform.signInAnswer = AuthenticationResult{AuthenticationStatus::Authenticated, {"id-ann", "Ann"}, ""};
        return Await(manager.Initialize());
    }

    // Declared before the manager, which is constructed from it: members are built in this order
    // and destroyed in reverse, so the platform outlives the manager.
    Engine::GameServicesTestDouble platform;
    GameServicesManager manager{platform};
    LogCapture log;
};

// Each row is one way a sign-in can end. Success logs no warning; every other ending leaves the
// manager signed out, logs its own reason and still completes the task.
TEST_F(GameServicesManagerTest, SignInOutcomes) {
    struct Case {
        const char* what;
        bool available;
        // Left empty, the platform gives no answer, so only the manager's own time limit can end
        // the sign-in.
        std::optional<AuthenticationResult> answer;
        bool signedIn;
        // Null means that no warning at all may be logged.
        const char* logged;
    };
    const Case cases[] = {
        {"authenticated", true, AuthenticationResult{AuthenticationStatus::Authenticated, {"id-ann", "Ann"}, ""}, true, nullptr},
        {"refused with an error", true, AuthenticationResult{AuthenticationStatus::Unauthenticated, {}, "Network down"}, false,
         "[AccountManager] Failed login: Network down"},
        {"refused without a reason", true, AuthenticationResult{AuthenticationStatus::Unauthenticated, {}, ""}, false,
         "[AccountManager] Failed login: "},
        {"no game services on the device", false, std::nullopt, false, "[AccountManager] Failed login: the game services are not available"},
        {"no answer ever", true, std::nullopt, false, "[AccountManager] Failed login: no answer within 10 seconds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The services and the manager are local to one round, so no task may be carried over into
        // the next round, where it would refer to objects already destroyed.
        Engine::TaskScheduler::Reset();
        Engine::GameServicesTestDouble services;
        services.available = c.available;
        services.signInAnswer = c.answer;
        GameServicesManager m(services);
        // A new capture per round keeps the warnings of earlier rows out of the zero count that
        // the successful row expects.
        LogCapture captured;

        Task<bool> signIn = m.Initialize();
        // Twelve seconds of frames: more than any answer or the timeout needs.
        for (int i = 0; i < 120 && !signIn.IsCompleted(); ++i) {
            // The clock moves before the tasks are stepped, so a task that waits on time sees the
            // new time in the same round. With 0.1 s per round, the 10-second limit falls near
            // round 100 of 120.
            Engine::Clock::BeginFrame(0.1f);
            Engine::TaskScheduler::Step();
        }
        ASSERT_TRUE(signIn.IsCompleted()) << "the start-up would wait for ever";
        EXPECT_EQ(signIn.Result(), c.signedIn);
        EXPECT_EQ(m.loginCompleted, c.signedIn);
        EXPECT_FALSE(m.loginInProcess);
        // Services that are not available must not be asked to authenticate at all, hence 0 calls
        // for that row and exactly 1 for the others.
        EXPECT_EQ(services.authenticateCalls, c.available ? 1 : 0);
        EXPECT_EQ(m.IsAvailable(), c.available);
        EXPECT_EQ(m.GetPlayerName(), c.signedIn ? "Ann" : "");
        if (c.logged) EXPECT_TRUE(captured.Contains(c.logged, LogLevel::Warning));
        else EXPECT_EQ(captured.Count(LogLevel::Warning), 0);
        // The leaderboards exist after any attempt.
        ASSERT_TRUE(m.foodLeaderboard);
        EXPECT_EQ(m.foodLeaderboard->id, "FoodRanked");
    }
}

// No frame runs between the call and the check, so the task must already hold its false answer
// when Initialize returns.
TEST_F(GameServicesManagerTest, UnavailableServicesAnswerWithoutWaitingAFrame) {
    platform.available = false;
    Task<bool> signIn = manager.Initialize();
    ASSERT_TRUE(signIn.IsCompleted());
    EXPECT_FALSE(signIn.Result());
}

TEST_F(GameServicesManagerTest, OnceSignedInInitializeAnswersTrueWithoutAskingAgain) {
    ASSERT_TRUE(SignIn());
    Task<bool> again = manager.Initialize();
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_TRUE(again.Result());
    EXPECT_EQ(platform.authenticateCalls, 1);
}

TEST_F(GameServicesManagerTest, TwoOverlappingStartUpsShareOneSignIn) {
    platform.signInAnswer = AuthenticationResult{AuthenticationStatus::Authenticated, {"id-ann", "Ann"}, ""};
    // Holding the answer keeps the first sign-in pending, so the second Initialize meets it
    // halfway instead of finding it finished.
    platform.holdAnswers = true;
    Task<bool> first = manager.Initialize();
    Task<bool> second = manager.Initialize();
    Frame();
    platform.holdAnswers = false;
    EXPECT_TRUE(Await(std::move(first)));
    EXPECT_TRUE(Await(std::move(second)));
    // Both callers get true from a single request; a second request would make this 2.
    EXPECT_EQ(platform.authenticateCalls, 1);
}

// No Initialize is running here, so the event belongs to no attempt and must change neither the
// login flag nor the player name.
TEST_F(GameServicesManagerTest, StatusEventsOutsideASignInAreIgnored) {
    platform.AuthenticationStatusChanged.Invoke({AuthenticationStatus::Authenticated, {"id-eve", "Eve"}, ""});
    EXPECT_FALSE(manager.loginCompleted);
    EXPECT_EQ(manager.GetPlayerName(), "");
}

TEST_F(GameServicesManagerTest, LeaderboardsAreAllTimePagesOfTwentyFiveNamedAfterTheirType) {
    SignIn();
    const std::pair<LeaderboardType, const char*> expected[] = {
        {LeaderboardType::LevelRanked, "LevelRanked"}, {LeaderboardType::KillsRanked, "KillsRanked"}, {LeaderboardType::FoodRanked, "FoodRanked"}};
    for (const auto& [type, id] : expected) {
        const auto& board = manager.GetLeaderboardData(type).leaderboard;
        ASSERT_TRUE(board) << id;
        EXPECT_EQ(board->id, id);
        EXPECT_EQ(board->pageSize, 25);
        EXPECT_EQ(board->timeScope, Engine::LeaderboardTimeScope::AllTime);
    }
    // A type value outside the three boards falls back to the level board. Comparing addresses
    // proves that it is the same list and not an equal copy.
    EXPECT_EQ(&manager.GetLeaderboardData(static_cast<LeaderboardType>(7)).scores, &manager.levelScores);
}

TEST_F(GameServicesManagerTest, ReportsCarryTheTypeNameScoreAndTagAndLogTheOutcome) {
    SignIn();
    // The report is a static call that reaches the live manager by itself; callers hold no
    // reference to one.
    GameServicesManager::ReportToLeaderboard(LeaderboardType::KillsRanked, 12, "4");
    Frame();
    ASSERT_EQ(platform.scoreReports.size(), 1u);
    EXPECT_EQ(platform.scoreReports[0].leaderboardId, "KillsRanked");
    EXPECT_EQ(platform.scoreReports[0].score, 12);
    EXPECT_EQ(platform.scoreReports[0].tag, "4");
    EXPECT_TRUE(log.Contains("Score 12 submitted to KillsRanked leaderboard.", LogLevel::Info));

    manager.UnlockAchievement(AchievementType::Worm_Buster);
    Frame();
    ASSERT_EQ(platform.progressReports.size(), 1u);
    EXPECT_EQ(platform.progressReports[0].achievementId, "Worm_Buster");
    // Unlocking is sent as progress of 100 percent, under the achievement's enumerator name.
    EXPECT_DOUBLE_EQ(platform.progressReports[0].percent, 100.0);
    EXPECT_TRUE(log.Contains("Request to submit progress finished successfully.", LogLevel::Info));

    // One error text serves both kinds of report, so the two warnings below must each carry it in
    // their own wording.
    platform.reportError = "Quota exceeded";
    GameServicesManager::ReportToLeaderboard(LeaderboardType::FoodRanked, 80, "2");
    manager.UnlockAchievement(AchievementType::Collector);
    Frame();
    EXPECT_TRUE(log.Contains("Failed to submit score to FoodRanked: Quota exceeded", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("Request to submit progress failed with error. Error: Quota exceeded", LogLevel::Warning));
}

// A plain test without the fixture, so no manager exists when the static report is made. It must
// log a warning instead of reaching for an absent object.
TEST(GameServicesManagerReport, WithoutALiveManagerAReportIsOnlyLogged) {
    LogCapture log;
    GameServicesManager::ReportToLeaderboard(LeaderboardType::LevelRanked, 3, "0");
    EXPECT_TRUE(log.Contains("Failed to submit score to LevelRanked", LogLevel::Warning));
}

TEST_F(GameServicesManagerTest, ShowLeaderboardFillsTheCacheOnceAndReloadsWhenForcedOrStale) {
    SignIn();
    platform.boards["KillsRanked"] = {Score("a", 30), Score("b", 20), Score("c", 10)};
    Await(manager.ShowLeaderboard(LeaderboardType::KillsRanked, false));
    EXPECT_EQ(platform.topScoreLoads, 1);
    ASSERT_EQ(manager.SelectedScores().size(), 3u);
    // The selection refers to the kills list itself, so what a later load puts there shows up
    // without being copied.
    EXPECT_EQ(&manager.SelectedScores(), &manager.killsScores);
    EXPECT_EQ(manager.SelectedScores()[0].player.displayName, "a");
    EXPECT_EQ(manager.SelectedScores()[2].rank, 3);
    EXPECT_FALSE(manager.isKillsLoading);

    // A later visit shows the cache at once.
    platform.boards["KillsRanked"] = {Score("d", 99)};
    // The board on the platform now has one row, yet three rows and an unchanged load count show
    // that the call did not go back to it.
    Task<> cached = manager.ShowLeaderboard(LeaderboardType::KillsRanked, false);
    EXPECT_TRUE(cached.IsCompleted());
    EXPECT_EQ(platform.topScoreLoads, 1);
    EXPECT_EQ(manager.SelectedScores().size(), 3u);

    // The daily reset marks it stale; the screen then forces a reload, which clears the mark.
    manager.SetReloadFlag(LeaderboardType::KillsRanked, true);
    // The flag is read while the arguments are evaluated, before the load clears it, so the forced
    // reload does receive true.
    Await(manager.ShowLeaderboard(LeaderboardType::KillsRanked, manager.GetReloadFlag(LeaderboardType::KillsRanked)));
    EXPECT_EQ(platform.topScoreLoads, 2);
    ASSERT_EQ(manager.SelectedScores().size(), 1u);
    EXPECT_EQ(manager.SelectedScores()[0].value, 99);
    EXPECT_FALSE(manager.shouldReloadKills);
}

TEST_F(GameServicesManagerTest, ASecondDisplayDuringALoadWaitsForItInsteadOfAskingAgain) {
    SignIn();
    platform.boards["LevelRanked"] = {Score("a", 9), Score("b", 8)};
    // With answers held, the first load is still in progress when the second display is asked for.
    platform.holdAnswers = true;
    Task<> first = manager.ShowLeaderboard(LeaderboardType::LevelRanked, false);
    Task<> second = manager.ShowLeaderboard(LeaderboardType::LevelRanked, false);
    Frame();
    EXPECT_TRUE(manager.GetLoadingFlag(LeaderboardType::LevelRanked));
    EXPECT_FALSE(second.IsCompleted());
    platform.holdAnswers = false;
    Await(std::move(first));
    Await(std::move(second));
    // One load for two displays, and two rows rather than four: the waiting display neither asks
    // again nor appends the page a second time.
    EXPECT_EQ(platform.topScoreLoads, 1);
    EXPECT_EQ(manager.SelectedScores().size(), 2u);
}

TEST_F(GameServicesManagerTest, AForcedReloadDuringALoadLeavesThePageInTheListOnce) {
    SignIn();
    platform.boards["FoodRanked"] = {Score("a", 9), Score("b", 8)};
    platform.holdAnswers = true;
    Task<> first = manager.ShowLeaderboard(LeaderboardType::FoodRanked, false);
    Task<> forced = manager.ShowLeaderboard(LeaderboardType::FoodRanked, true);
    platform.holdAnswers = false;
    Await(std::move(first));
    Await(std::move(forced));
    // Unlike a plain second display, a forced one does ask again. Both pages arrive, and the list
    // must still hold 2 rows, not 4.
    EXPECT_EQ(platform.topScoreLoads, 2);
    EXPECT_EQ(manager.foodScores.size(), 2u);
    EXPECT_FALSE(manager.isFoodLoading);
}

TEST_F(GameServicesManagerTest, AFailedLoadIsLoggedAndLeavesAnEmptyListThatTheNextVisitRetries) {
    SignIn();
    platform.loadError = "Timed out";
    // Set beforehand so the test can see that a failed load clears the mark as well.
    manager.shouldReloadLevel = true;
    Await(manager.ShowLeaderboard(LeaderboardType::LevelRanked, true));
    EXPECT_TRUE(log.Contains("Failed to load leaderboard LevelRanked: Timed out", LogLevel::Warning));
    EXPECT_TRUE(manager.SelectedScores().empty());
    EXPECT_FALSE(manager.isLevelLoading) << "a waiting display would never end";
    EXPECT_FALSE(manager.shouldReloadLevel);

    platform.loadError.clear();
    platform.boards["LevelRanked"] = {Score("a", 1)};
    // This visit is not forced; it loads because an empty list does not count as a cached page.
    Await(manager.ShowLeaderboard(LeaderboardType::LevelRanked, false));
    EXPECT_EQ(manager.SelectedScores().size(), 1u);
}

// Initialize has not run, so there is no board to load. The display must end with a warning and a
// cleared loading flag, without a request to the platform.
TEST_F(GameServicesManagerTest, ShowingABoardBeforeTheSignInEndsInsteadOfWaitingForEver) {
    Await(manager.ShowLeaderboard(LeaderboardType::LevelRanked, false));
    EXPECT_FALSE(manager.isLevelLoading);
    EXPECT_TRUE(log.Contains("Failed to load leaderboard LevelRanked", LogLevel::Warning));
    EXPECT_EQ(platform.topScoreLoads, 0);
}

TEST_F(GameServicesManagerTest, ThePlayersOwnEntryIsTheirRowOfThePageAroundThem) {
    // Before the sign-in the call ends with a warning and asks the platform for nothing.
    Await(manager.LoadPlayerScoreAndRank(LeaderboardType::FoodRanked));
    EXPECT_TRUE(log.Contains("Leaderboard FoodRanked not initialized.", LogLevel::Warning));
    EXPECT_EQ(platform.playerCenteredLoads, 0);

    SignIn();
    // The signed-in id is id-ann, so the third row is the player's. Its rank 7 comes from the row
    // itself, not from its position in the page.
    platform.boards["FoodRanked"] = {Score("id-bob", 90, 5), Score("id-cyd", 80, 6), Score("id-ann", 70, 7, "3"), Score("id-dan", 60, 8)};
    platform.boards["KillsRanked"] = {};
    Await(manager.LoadAllPlayerRanks());
    // One request per board. The kills board is empty and the level board has no rows set, so both
    // leave the player without an entry.
    EXPECT_EQ(platform.playerCenteredLoads, 3);
    ASSERT_TRUE(manager.PlayerFoodScore());
    EXPECT_EQ(manager.PlayerFoodScore()->rank, 7);
    EXPECT_EQ(manager.PlayerFoodScore()->tag, "3");
    EXPECT_TRUE(log.Contains("[Leaderboard: FoodRanked] id-ann Rank: 7, Score: 70", LogLevel::Info));
    EXPECT_FALSE(manager.PlayerKillsScore());
    EXPECT_FALSE(manager.PlayerLevelScore());

    platform.loadError = "Offline";
    Await(manager.LoadPlayerScoreAndRank(LeaderboardType::KillsRanked));
    EXPECT_TRUE(log.Contains("Failed to load player-centered score for KillsRanked: Offline", LogLevel::Warning));
}

// The whole way on the desktop stand-in: signed in under a name, a tagged report, then the
// player's rank among the others on the same machine.
TEST(GameServicesManagerOnDesktop, AReportedScoreComesBackAsThePlayersRankWithItsTag) {
    Engine::TaskScheduler::Reset();
    Engine::Testing::TempFolder folder;
    for (const auto& [name, score] : {std::pair{"bob", 50}, std::pair{"cyd", 5}}) {
        // Each other player signs in over the same folder, and that shared folder is what makes
        // their scores visible to the last player.
        Engine::GameServicesDesktop other(folder.Path(), {true, "", name, {}});
        GameServicesManager m(other);
        ASSERT_TRUE(Await(m.Initialize()));
        GameServicesManager::ReportToLeaderboard(LeaderboardType::LevelRanked, score, "1");
        // Lets the report finish while this round's manager and platform still exist.
        Frame();
    }
    Engine::GameServicesDesktop desktop(folder.Path(), {true, "", "ann", {}});
    GameServicesManager m(desktop);
    ASSERT_TRUE(Await(m.Initialize()));
    EXPECT_EQ(m.GetPlayerName(), "ann");
    GameServicesManager::ReportToLeaderboard(LeaderboardType::LevelRanked, 17, "6");
    Frame();
    Await(m.LoadPlayerScoreAndRank(LeaderboardType::LevelRanked));
    ASSERT_TRUE(m.PlayerLevelScore());
    // The stored scores are 50, 17 and 5, so 17 takes second place.
    EXPECT_EQ(m.PlayerLevelScore()->rank, 2);
    EXPECT_EQ(m.PlayerLevelScore()->value, 17);
    EXPECT_EQ(m.PlayerLevelScore()->tag, "6");
    Await(m.ShowLeaderboard(LeaderboardType::LevelRanked, false));
    ASSERT_EQ(m.SelectedScores().size(), 3u);
    EXPECT_EQ(m.SelectedScores()[0].player.displayName, "bob");
    Engine::TaskScheduler::Reset();
}

// A visit before a match caches the page; the match's report then marks it stale, so the next
// visit shows the player's new score instead of the page without it. A refused report leaves
// the cache as it is.
TEST(GameServicesManagerOnDesktop, ThePlayersOwnReportMakesTheNextDisplayLoadAgain) {
    Engine::TaskScheduler::Reset();
    Engine::Testing::TempFolder folder;
    Engine::GameServicesDesktop::Options options{true, "", "ann", {}};
    // A rival's score of 50 is there from the start, so the first visit has one row to cache
    // before the player has reported anything.
    options.others = {{"KillsRanked", {"rival-1", "bob"}, 50, "1", 0}};
    Engine::GameServicesDesktop desktop(folder.Path(), options);
    GameServicesManager m(desktop);
    ASSERT_TRUE(Await(m.Initialize()));
    // Passes the reload mark as the force argument, so a marked board is loaded again and an
    // unmarked one is shown from its cache.
    const auto visit = [&m] {
        Await(m.ShowLeaderboard(LeaderboardType::KillsRanked, m.GetReloadFlag(LeaderboardType::KillsRanked)));
        return m.SelectedScores().size();
    };
    EXPECT_EQ(visit(), 1u);

    GameServicesManager::ReportToLeaderboard(LeaderboardType::KillsRanked, 60, "3");
    Frame();
    EXPECT_TRUE(m.GetReloadFlag(LeaderboardType::KillsRanked));
    EXPECT_FALSE(m.GetReloadFlag(LeaderboardType::LevelRanked)) << "only the board reported to";
    // The player's 60 now stands above the rival's 50. A visit served from the cache would still
    // return 1 row.
    ASSERT_EQ(visit(), 2u);
    EXPECT_EQ(m.SelectedScores()[0].player.displayName, "ann");
    EXPECT_EQ(m.SelectedScores()[0].value, 60);
    EXPECT_FALSE(m.GetReloadFlag(LeaderboardType::KillsRanked));
    Engine::TaskScheduler::Reset();
}

TEST_F(GameServicesManagerTest, ARefusedReportLeavesTheCacheAsItIs) {
    SignIn();
    platform.reportError = "Offline";
    GameServicesManager::ReportToLeaderboard(LeaderboardType::FoodRanked, 80, "2");
    // The refusal has to arrive before the check; the mark is set only for a report that was
    // accepted.
    Frame();
    EXPECT_FALSE(manager.GetReloadFlag(LeaderboardType::FoodRanked));
}

}  // namespace
}  // namespace Zelmora::Game
