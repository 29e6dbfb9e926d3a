// The match controller: mode settings, the clock with its warning ticks and labels, the spawn
// size from the ranking, the starting lengths, the registry, the experience and the end.
#include "tests/game/GameLoop/MatchWorld.h"

#include "game/Scripts/GameLoop/MatchLeaderboard.h"

#include <set>
#include <vector>

namespace Zelmora::Game {
namespace {

using MatchFlowTest = MatchWorld;

// Checks the static settings each mode leaves behind. Some modes take their counts from the
// catalogue, while others replace them with fixed numbers such as 40 worms and 500 foods.
TEST_F(MatchFlowTest, ModesApplyTheirSettings) {
    struct Case {
        GameModeType mode;
        int bots;
        int foods;
        bool respawn;
        bool reappear;
        bool timed;
    };
    const GameConfig c = Catalogue();
    for (const Case m : std::vector<Case>{{GameModeType::QuickMode, c.basePlayerCount, c.baseFoodSpawnAmount, true, true, true},
                                          {GameModeType::EndlessMode, c.basePlayerCount, c.baseFoodSpawnAmount, true, true, false},
                                          {GameModeType::BattleRoyale, 40, 500, false, false, false},
                                          {GameModeType::GemsHunt, 15, c.baseFoodSpawnAmount, true, true, true},
                                          {GameModeType::GoldRush, 15, c.baseFoodSpawnAmount, true, true, true}}) {
        SCOPED_TRACE(ToString(m.mode));
        // A world is already open here, from SetUp or from the previous round, and must be closed
        // before the next. The last one is left for the fixture's own TearDown.
        TearDown();
        Open(m.mode);
        EXPECT_EQ(GameScene::initialSnakeCount, m.bots);
        EXPECT_EQ(GameScene::maximumFoods, m.foods);
        EXPECT_EQ(GameScene::canRespawnDeadBots, m.respawn);
        EXPECT_EQ(GameScene::canSpawnNewFoodFromPickedupFoods, m.reappear);
        EXPECT_TRUE(GameScene::canTurnDeadSnakesIntoGhostfood);
        EXPECT_EQ(GameScene::IsTimedMode(m.mode), m.timed);
        if (m.timed) {
            // Open() runs one frame, so the clock has already lost 1/60 s.
            EXPECT_NEAR(scene->remainingGameTime, c.quickModeTime - 1.0f / 60.0f, 1e-3f);
        }
    }
}

TEST_F(MatchFlowTest, WarningTicksSoundOnceEachThenTheEnd) {
    TearDown();
    GameConfig config = Catalogue();
    // Twelve seconds start the match above the first threshold of 10 s and keep the run short.
    config.quickModeTime = 12.0f;
    Open(GameModeType::QuickMode, config);
    audio().ClearCounts();
    std::vector<float> tickedAt;
    // The limit of 13 s only stops the loop if the match fails to end by itself.
    for (int frame = 0; frame < 13 * 60 && !GameScene::isGameFinished; ++frame) {
        const int before = audio().PlayCount(SoundType::TimeTick);
        Frames(1);
        // Comparing the count before and after a single frame ties each tick to the clock value at
        // which it sounded.
        if (audio().PlayCount(SoundType::TimeTick) > before) tickedAt.push_back(scene->remainingGameTime);
    }
    ASSERT_EQ(tickedAt.size(), 4u);
    const float thresholds[] = {10.0f, 3.0f, 2.0f, 1.0f};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_LE(tickedAt[i], thresholds[i]);
        // A tick may come at most one frame after its threshold: the one for 10 s sounds between
        // about 9.983 and 10. The extra 1e-4 allows for rounding.
        EXPECT_GT(tickedAt[i], thresholds[i] - 1.0f / 60.0f - 1e-4f);
    }
    EXPECT_TRUE(GameScene::isGameFinished);
    EXPECT_EQ(audio().PlayCount(SoundType::TimeWarning), 1);
    EXPECT_EQ(scene->endReason, "time");
    EXPECT_FLOAT_EQ(Engine::Clock::timeScale, 0.1f);
}

TEST_F(MatchFlowTest, AFrameCrossingTwoThresholdsTicksTwice) {
    scene->remainingGameTime = 3.5f;
    // One flag per threshold, in the order 10, 3, 2, 1; a set flag means that its tick has already
    // sounded.
    scene->timerWarningFlags = {true, false, false, false};
    audio().ClearCounts();
    // The step takes the clock from 3.5 to 1.5, past 3 and 2 but not 1. The update is called
    // directly, because a driven frame would bring its own frame time.
    Engine::Clock::deltaTime = 2.0f;
    scene->UpdateGameTime();
    EXPECT_EQ(audio().PlayCount(SoundType::TimeTick), 2);
    EXPECT_EQ(scene->timerWarningFlags, (std::array<bool, 4>{true, true, true, false}));
}

TEST_F(MatchFlowTest, ClockLabels) {
    struct Case {
        float t;
        const char* text;
    };
    // Fractions are cut off, not rounded: 125.7 s is 2 minutes and 5.7 seconds, shown as 2:05.
    // Seconds are padded to two digits, minutes are not.
    for (const Case c : std::vector<Case>{{125.7f, "2:05"}, {59.9f, "0:59"}, {0.4f, "0:00"}, {600.0f, "10:00"}}) {
        SCOPED_TRACE(c.t);
        EXPECT_EQ(GameScene::FormatClock(c.t), c.text);
    }
    // Through the running clock: the label keeps its last value once the time is up.
    scene->remainingGameTime = 60.0f - 1.0f / 60.0f + 1.0f / 600.0f;
    Frames(1);
    EXPECT_EQ(scene->timerText, "0:59");
    // Less than one frame is left, so the next frame ends the match without writing 0:00.
    scene->remainingGameTime = 0.01f;
    Frames(1);
    EXPECT_TRUE(GameScene::isGameFinished);
    EXPECT_EQ(scene->timerText, "0:59");
}

TEST_F(MatchFlowTest, UntimedModesCountUp) {
    TearDown();
    Open(GameModeType::EndlessMode);
    // One frame short of 125.7 s, so that the frame below lands on it.
    GameScene::timeSpentInGame = 125.7f - 1.0f / 60.0f;
    Frames(1);
    EXPECT_EQ(scene->timerText, "2:05");
    EXPECT_FALSE(GameScene::isGameFinished);
}

TEST_F(MatchFlowTest, SpawnSizeComesFromTheLeadersScore) {
    // The board lives on the stack, so the scene's pointer to it has to be cleared before the test
    // returns; TearDown runs after the board is gone.
    MatchLeaderboard board;
    scene->matchLeaderboard = &board;
    scene->UpdateSpawnWormSize();
    EXPECT_EQ(GameScene::minimumSnakeBodyparts, 0) << "an empty ranking changes nothing";
    struct Case {
        int leader;
        int extra;
    };
    // The extra length is the leader's score divided by 15 without remainder: 29 gives 1, 30 gives
    // 2 and 14 gives 0.
    for (const Case c : std::vector<Case>{{29, 1}, {30, 2}, {14, 0}, {15, 1}, {0, 0}}) {
        SCOPED_TRACE(c.leader);
        // The first entry is the leader; the second shows that lower ranks do not count.
        board.leaderboardItemData = {{c.leader, {}}, {1, {}}};
        scene->UpdateSpawnWormSize();
        EXPECT_EQ(GameScene::minimumSnakeBodyparts, c.extra);
        EXPECT_EQ(GameScene::GetInitialBodyparts(), GameScene::initialBodyParts + c.extra);
    }
    scene->matchLeaderboard = nullptr;
}

TEST_F(MatchFlowTest, RandomExtraLengthIsSmallOrRarelyLarge) {
    std::set<int> seen;
    int large = 0;
    for (int i = 0; i < 20000; ++i) {
        const int v = GameScene::GetRandomInitialBodyparts();
        ASSERT_TRUE((v >= 1 && v <= 11) || (v >= 30 && v <= 79)) << v;
        seen.insert(v);
        large += v >= 30 ? 1 : 0;
    }
    // Both ends of each range must turn up, which proves the limits inclusive. About 400 large
    // draws spread over 50 values give each roughly eight chances.
    EXPECT_TRUE(seen.count(1) && seen.count(11) && seen.count(30) && seen.count(79));
    // About 2 % of draws are large.
    EXPECT_GT(large, 250);
    // The expected 400 varies by about 20, so these bounds are wide enough not to fail by chance.
    EXPECT_LT(large, 550);
}

TEST_F(MatchFlowTest, RegistryKeepsOneEntryPerWorm) {
    // Worm() already registers the worm, so the calls below are repeats. Removing it a second time
    // must do no harm either.
    TestWorm* worm = Worm(3);
    scene->AddWorm(worm);
    scene->AddWorm(worm);
    EXPECT_EQ(std::count(scene->otherWorms.begin(), scene->otherWorms.end(), worm), 1);
    scene->RemoveWorm(worm);
    scene->RemoveWorm(worm);
    EXPECT_TRUE(scene->otherWorms.empty());
}

TEST_F(MatchFlowTest, ExperienceFromFoodAndKillsUpToTheCap) {
    // Food counts for 0.7 each and a kill for the third argument: 70 + 2 * 10 = 90, cut to the
    // last argument if that is lower. Three foods give 2.1, which becomes 2.
    EXPECT_EQ(GameScene::ExperienceFor(100, 2, 10, 300), 90);
    EXPECT_EQ(GameScene::ExperienceFor(100, 2, 10, 80), 80);
    EXPECT_EQ(GameScene::ExperienceFor(3, 0, 10, 300), 2);
}

TEST_F(MatchFlowTest, TheEndComputesExperienceOnceAndAddsThePlayTime) {
    scene->matchStats.foodCollected = 100;
    scene->matchStats.sessionKills = 2;
    Seconds(2.0f);
    scene->ProcessMatchEnd(0.3f);
    // The second call must change nothing. If its delay of 3 s replaced the first, the experience
    // would not be there one second later.
    scene->ProcessMatchEnd(3.0f);
    EXPECT_TRUE(GameScene::isGameFinished);
    Seconds(1.0f);
    ASSERT_TRUE(scene->experienceComputed);
    const GameConfig& c = hub().gameConfig;
    EXPECT_EQ(scene->matchStats.experience, std::min(70 + 2 * c.eliminationExp, c.matchExpCap));
    EXPECT_EQ(hub().Data->accountExperience, scene->matchStats.experience) << "paid once";
    // Whole seconds played up to the end; the second run afterwards is not added.
    EXPECT_EQ(scene->matchStats.sessionTime, 2);
    EXPECT_EQ(hub().Data->profileTotalPlaytime, 2);
}

TEST_F(MatchFlowTest, RestartInAKeyModeCostsAKey) {
    TearDown();
    Open(GameModeType::GemsHunt);
    // Set after opening, so exactly one key is there for the first restart. The second must leave
    // the count at 0, not take it below.
    hub().Data->keys = 1;
    scene->RestartGame();
    EXPECT_EQ(hub().Data->keys, 0);
    scene->RestartGame();
    EXPECT_EQ(hub().Data->keys, 0) << "no key, no new match";
}

TEST_F(MatchFlowTest, BattleRoyaleWaitsFiveSecondsBeforeItCanEnd) {
    TearDown();
    Open(GameModeType::BattleRoyale);
    // No spawner in this world: nobody is left from the start.
    Seconds(4.5f);
    EXPECT_FALSE(GameScene::isGameFinished);
    EXPECT_EQ(scene->bestScoreText, "Remaining players: 0");
    // 4.5 s and 1 s bring the match past the five-second wait, after which the empty field ends
    // it.
    Seconds(1.0f);
    EXPECT_TRUE(GameScene::isGameFinished);
    EXPECT_EQ(scene->endReason, "royale");
}

}  // namespace
}  // namespace Zelmora::Game
