// The result panel: what a match pays, counts, reports and saves, and what the panel shows.
#include "framework/Scripts/ContentManager.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/LocalizationManager.h"
#include "tests/game/Results/ResultWorld.h"

namespace Zelmora::Game {
namespace {

using ResultPanelTest = ResultWorld;

// Each case opens a world of its own, finishes one match and reads back profile counters, missions
// and achievements. A finish raises one profile band only: position 3 counts as top 3 and not as
// top 10, position 4 the other way round. The missions overlap instead, so position 3 moves both.
// Position 1 is the one case that is also a victory. The cases sit on both sides of each limit: 3
// and 4, 10 and 11.
TEST_F(ResultPanelTest, PositionsRewardTheirFinishes) {
    struct Case {
        int position;
        int victories, top3, top10;
        int top3Mission, top10Mission;
        int victoryRoyale, topPerformer;
    };
    for (const Case c : std::vector<Case>{{1, 1, 1, 0, 1, 1, 1, 1},
                                          {3, 0, 1, 0, 1, 1, 0, 1},
                                          {4, 0, 0, 1, 0, 1, 0, 0},
                                          {10, 0, 0, 1, 0, 1, 0, 0},
                                          {11, 0, 0, 0, 0, 0, 0, 0},
                                          // never ranked: a match over before the first ranking
                                          {0, 0, 0, 0, 0, 0, 0, 0}}) {
        SCOPED_TRACE(c.position);
        // Builds the world again with a new profile and mission progress at zero; without it the
        // counts of one case would add to the next.
        Reopen(GameModeType::QuickMode);
        MatchStats stats;
        stats.sessionPosition = c.position;
        Finish(stats);
        const DataManager& data = *hub().Data;
        EXPECT_EQ(data.victories, c.victories);
        EXPECT_EQ(data.profileTop3, c.top3);
        EXPECT_EQ(data.profileTop10, c.top10);
        EXPECT_EQ(MissionProgress(MissionType::FinishTop3), c.top3Mission);
        EXPECT_EQ(MissionProgress(MissionType::FinishTop10), c.top10Mission);
        EXPECT_EQ(AchievementProgress(AchievementType::Victory_Royale), c.victoryRoyale);
        EXPECT_EQ(AchievementProgress(AchievementType::Top_Performer), c.topPerformer);
        EXPECT_EQ(TextAt(std::string(kPanel) + "/Body/Position/Value"), std::to_string(c.position));
    }
}

// 118 and 119 are the two sides of the limit. The mission gains one step for a match that lasted
// long enough, not the seconds survived, so 119 seconds give a progress of 1.
TEST_F(ResultPanelTest, SurvivalCountsFrom119Seconds) {
    for (const auto& [seconds, progress] : std::vector<std::pair<int, int>>{{118, 0}, {119, 1}}) {
        SCOPED_TRACE(seconds);
        Reopen(GameModeType::QuickMode);
        MatchStats stats;
        stats.sessionTime = seconds;
        Finish(stats);
        EXPECT_EQ(MissionProgress(MissionType::SurviveTime), progress);
    }
}

TEST_F(ResultPanelTest, EveryMatchCountsItsGameAndFood) {
    hub().Data->profileKills = 4;
    MatchStats stats;
    stats.sessionKills = 3;
    stats.foodCollected = 42;
    // 3725 seconds are 3600 + 120 + 5, so hours, minutes and seconds of the clock text all differ
    // from zero.
    stats.sessionTime = 3725;
    stats.experience = 29;
    // The score travels apart from the stats: Finish puts it in the scene's lastPlayerScore before
    // it opens the panel.
    Finish(stats, 57);
    const DataManager& data = *hub().Data;
    EXPECT_EQ(data.profileKills, 7);
    EXPECT_EQ(data.profileTotalGames, 1);
    EXPECT_EQ(AchievementProgress(AchievementType::Persistent_Player), 1);
    // This achievement moves by the amount eaten, the one above by one per match. The fixture sets
    // both goals at 1000, beyond these numbers.
    EXPECT_EQ(AchievementProgress(AchievementType::Nom_Nom_Nom), 42);
    const std::string body = std::string(kPanel) + "/Body/";
    EXPECT_EQ(TextAt(body + "Time/Value"), "01:02:05");
    EXPECT_EQ(TextAt(body + "Food/Value"), "42");
    EXPECT_EQ(TextAt(body + "Score/Value"), "57");
    EXPECT_EQ(TextAt(body + "Kills/Value"), "3");
    EXPECT_EQ(TextAt(body + "Experience/Value"), "+ 29 xp");
    EXPECT_EQ(TextAt(body + "PlayAgainButton/Label"), "<b>" + LocalizationManager::GetUIText("Restart") + "</b>");
    EXPECT_FALSE(Shown(body + "PlayAgainButton/KeyCost"));
}

// The food total goes out only once it is more than 10 above the last total sent. From 100, a
// total of 110 is held back and 111 is reported.
TEST_F(ResultPanelTest, FoodReachesItsLeaderboardAfterElevenMore) {
    for (const auto& [eaten, reported] : std::vector<std::pair<int, bool>>{{10, false}, {11, true}}) {
        SCOPED_TRACE(eaten);
        Reopen(GameModeType::QuickMode);
        DataManager& data = *hub().Data;
        data.selectedFood = 2;
        data.reportedFoodCollected = 100;
        data.profileFoodCollected = 100 + eaten;
        Finish(MatchStats{});
        const auto sent = Reports(LeaderboardType::FoodRanked);
        ASSERT_EQ(sent.size(), reported ? 1u : 0u);
        if (reported) {
            EXPECT_EQ(sent[0].score, 100 + eaten);
            EXPECT_EQ(sent[0].tag, "2");
        }
        // The last reported total moves only with a report, so food held back is not lost: the gap
        // is still measured from 100 next time.
        EXPECT_EQ(data.reportedFoodCollected, reported ? 100 + eaten : 100);
    }
}

TEST_F(ResultPanelTest, LevelAndKillsReachTheirLeaderboardsOnlyWhenChanged) {
    struct Case {
        const char* name;
        int level, reportedLevel, kills;
        bool levelSent, killsSent;
    };
    for (const Case c : std::vector<Case>{{"unchanged", 3, 3, 0, false, false},
                                          {"level up", 4, 3, 0, true, false},
                                          {"kills", 3, 3, 2, false, true}}) {
        SCOPED_TRACE(c.name);
        Reopen(GameModeType::QuickMode);
        DataManager& data = *hub().Data;
        data.selectedWorm = 1;
        data.accountLevel = c.level;
        data.reportedLevel = c.reportedLevel;
        // Equal totals mean no kills are waiting to be sent, so this match alone decides the case.
        // With 2 kills the board gets the lifetime total of 11, not 2.
        data.profileKills = data.reportedKills = 9;
        MatchStats stats;
        stats.sessionKills = c.kills;
        Finish(stats);
        const auto level = Reports(LeaderboardType::LevelRanked);
        const auto kills = Reports(LeaderboardType::KillsRanked);
        ASSERT_EQ(level.size(), c.levelSent ? 1u : 0u);
        ASSERT_EQ(kills.size(), c.killsSent ? 1u : 0u);
        if (c.levelSent) { EXPECT_EQ(level[0].score, c.level); }
        if (c.killsSent) { EXPECT_EQ(kills[0].score, 9 + c.kills); }
        // Walks the raw record instead of the two filtered lists, so a report to any other board
        // would need the worm's tag too.
        for (const auto& r : gameServicesPlatform->scoreReports) EXPECT_EQ(r.tag, "1") << r.leaderboardId;
        EXPECT_EQ(data.reportedLevel, c.level);
        EXPECT_EQ(data.reportedKills, 9 + c.kills);
    }
}

TEST_F(ResultPanelTest, CollectedCurrenciesArePaidAndShownNothingCollectedShowsNoRewards) {
    struct Case {
        const char* name;
        GameModeType mode;
        int coins, gems;
    };
    for (const Case c : std::vector<Case>{{"nothing in gold rush", GameModeType::GoldRush, 0, 0},
                                          {"nothing in gems hunt", GameModeType::GemsHunt, 0, 0},
                                          {"coins only", GameModeType::GoldRush, 7, 0},
                                          {"both", GameModeType::GemsHunt, 3, 5}}) {
        SCOPED_TRACE(c.name);
        Reopen(c.mode);
        hub().Data->selectedGameMode = c.mode;
        // Payment is checked as a difference, so the test holds whatever balance a new profile
        // starts with.
        const int coinsBefore = hub().Data->zelmorasBasic, gemsBefore = hub().Data->zelmorasPremium;
        MatchStats stats;
        stats.collectedCoins = c.coins;
        stats.collectedGems = c.gems;
        stats.hasItems = c.coins > 0 || c.gems > 0;
        Finish(stats);
        const std::string body = std::string(kPanel) + "/Body/";
        EXPECT_EQ(Shown(body + "NoRewards"), !stats.hasItems);
        EXPECT_EQ(Shown(body + "Coins"), c.coins > 0);
        EXPECT_EQ(Shown(body + "Gems"), c.gems > 0);
        if (c.coins > 0) { EXPECT_EQ(TextAt(body + "Coins/Value"), std::to_string(c.coins)); }
        if (c.gems > 0) { EXPECT_EQ(TextAt(body + "Gems/Value"), std::to_string(c.gems)); }
        EXPECT_EQ(hub().Data->zelmorasBasic, coinsBefore + c.coins);
        EXPECT_EQ(hub().Data->zelmorasPremium, gemsBefore + c.gems);
        // A new match of a collection mode costs a key, and the button says so.
        EXPECT_EQ(TextAt(body + "PlayAgainButton/Label"), "<b>" + LocalizationManager::GetUIText("RestartKey") + "</b>");
        EXPECT_TRUE(Shown(body + "PlayAgainButton/KeyCost"));
    }
}

TEST_F(ResultPanelTest, OnlyANewBestScoreAsksForTheCloud) {
    for (const auto& [score, best] : std::vector<std::pair<int, bool>>{{80, true}, {50, false}, {40, false}}) {
        SCOPED_TRACE(score);
        Reopen(GameModeType::QuickMode);
        hub().Data->profileBestScore = 50;
        // The fake store is a member of the fixture and lives through Reopen, so its count may
        // hold requests of earlier cases; only the difference belongs to this match.
        const int requestsBefore = store.SynchronizeRequests();
        Finish(MatchStats{}, score);
        Seconds(1.0f);  // the connection check before a synchronisation
        EXPECT_EQ(panel().newBestScore(), best);
        EXPECT_EQ(store.SynchronizeRequests() - requestsBefore, best ? 1 : 0);
        EXPECT_EQ(Shown(std::string(kPanel) + "/Body/NewBest"), best);
        // Saving on the device does not depend on the best score: the stored profile has the
        // finished game in all three cases, the cloud is asked in the first only.
        const auto stored = Stored();
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->profileBestScore, best ? score : 50);
        EXPECT_EQ(stored->profileTotalGames, 1);
    }
}

TEST_F(ResultPanelTest, OpeningAgainPaysNothingMore) {
    MatchStats stats;
    stats.collectedCoins = 12;
    stats.hasItems = true;
    stats.sessionPosition = 1;
    Finish(stats);
    // Read after the first opening, so the 12 coins are already in it. The second opening uses the
    // same panel and stats and must leave coins, games and victories as they are.
    const int coins = hub().Data->zelmorasBasic;
    Finish(stats);
    EXPECT_EQ(hub().Data->zelmorasBasic, coins);
    EXPECT_EQ(hub().Data->profileTotalGames, 1);
    EXPECT_EQ(hub().Data->victories, 1);
}

TEST_F(ResultPanelTest, PlayAgainTakesOneKeyHoweverOftenItIsTapped) {
    Reopen(GameModeType::GemsHunt);
    hub().Data->selectedGameMode = GameModeType::GemsHunt;
    // Two keys, so that a second charge would show as 0. With a single key, a second tap might
    // fail for lack of keys and prove nothing.
    hub().Data->keys = 2;
    // The transition covers the arena and holds until the test lets it go.
    hub().Content->startTransitionAnimation = [](std::function<void()>) {};
    // The replaced animation drops the callback it is given, so the transition stays at its start
    // and the panel is still there for both taps.
    Finish(MatchStats{});
    const std::string button = std::string(kPanel) + "/Body/PlayAgainButton";
    EXPECT_TRUE(driver->Tap(button));
    EXPECT_TRUE(driver->Tap(button));
    EXPECT_EQ(hub().Data->keys, 1);
    EXPECT_TRUE(hub().Content->processingTransition);
}

}  // namespace
}  // namespace Zelmora::Game
