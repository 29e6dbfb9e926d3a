// The live ranking: top ten rows by score, the player's position and its green row, the last row
// taken over by a player ranked below it, and no refresh with fewer than ten worms.
#include "tests/game/GameLoop/MatchWorld.h"

#include "game/Scripts/GameLoop/MatchLeaderboard.h"

#include <vector>

namespace Zelmora::Game {
namespace {

// Puts a ranking into the match world and counts its refreshes through the update event. The
// subscription is made after the first 0.3 s, so whatever the board does while starting is not
// counted.
class LeaderboardTest : public MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        board = Engine::GameObject::Create("Leaderboard")->AddComponent<MatchLeaderboard>();
        scene->matchLeaderboard = board;
        Seconds(0.3f);
        subscription = MatchLeaderboard::OnLeaderboardUpdated.Subscribe([this] { ++refreshes; });
    }

    // Computer worms scored 100, 98, 96... and the player with `playerScore`.
    PlayerController* Field(int bots, int playerScore) {
        for (int i = 0; i < bots; ++i) {
            TestWorm* worm = Worm(1, {10.0f * i, 30.0f});
            // Bot i scores 100 - 2 * i and so ranks i + 1 among the bots. The steps of two leave
            // the odd scores free to place the player between two bots without a tie.
            worm->score = 100 - 2 * i;
            worm->nickname = "Bot-" + std::to_string(i + 1);
        }
        PlayerController* player = Player(7);
        // Set after Player() has run its starting frame, so this score is the one the ranking
        // reads.
        player->score = playerScore;
        return player;
    }

    MatchLeaderboard* board = nullptr;
    Engine::Subscription subscription;
    int refreshes = 0;
};

// Eleven bots score 100 down to 80, so a player with 5 is twelfth. The tenth row, index 9, then
// shows the player with its true rank instead of the tenth worm.
TEST_F(LeaderboardTest, APlayerRankedTwelfthTakesTheLastRowWithItsLength) {
    Field(11, 5);
    board->UpdateLeaderboardData();
    EXPECT_EQ(scene->matchStats.sessionPosition, 12);
    ASSERT_EQ(board->leaderboardItems.size(), 10u);
    EXPECT_EQ(board->leaderboardItems[0]->nameText, "1. Bot-1");
    EXPECT_EQ(board->leaderboardItems[0]->scoreText, "100");
    EXPECT_EQ(board->leaderboardItems[8]->nameText, "9. Bot-9");
    EXPECT_EQ(board->leaderboardItems[9]->nameText, "12. You");
    EXPECT_EQ(board->leaderboardItems[9]->scoreText, "7") << "the player's length, not its score";
    EXPECT_EQ(board->leaderboardItems[9]->color, MatchLeaderboard::kPlayerColor);
    EXPECT_EQ(board->leaderboardItems[0]->color, board->tierColors[0]);
    EXPECT_EQ(board->leaderboardItems[5]->color, board->defaultColor);
    EXPECT_EQ(refreshes, 1);
    // Worm() names every bot object "Worm"; the names in the rows come from the nickname instead.
    EXPECT_EQ(board->GetBestPlayer()->name, "Worm");
}

TEST_F(LeaderboardTest, APlayerInTheTopTenKeepsItsRankInGreen) {
    // 97 falls between 98 and 96, which makes the player third and pushes Bot-9, with 100 - 2 * 8
    // = 84, down to the tenth row.
    Field(11, 97);
    board->UpdateLeaderboardData();
    EXPECT_EQ(scene->matchStats.sessionPosition, 3);
    EXPECT_EQ(board->leaderboardItems[2]->nameText, "3. You");
    EXPECT_EQ(board->leaderboardItems[2]->color, MatchLeaderboard::kPlayerColor);
    EXPECT_EQ(board->leaderboardItems[9]->nameText, "10. Bot-9");
}

TEST_F(LeaderboardTest, AScoreEqualToTheTenthDoesNotTakeItsRow) {
    // The tenth bot has 100 - 2 * 9 = 82 as well. Only the row's score is compared, so the order
    // within the tie is left open.
    Field(11, 82);
    board->UpdateLeaderboardData();
    EXPECT_NE(board->leaderboardItems[9]->nameText, "11. You");
    EXPECT_EQ(board->leaderboardItems[9]->scoreText, "82");
}

TEST_F(LeaderboardTest, FewerThanTenWormsLeaveTheRowsAsTheyWere) {
    // Eight bots and the player make nine worms, one short of a refresh; the worm added below is
    // the tenth.
    Field(8, 5);
    board->UpdateLeaderboardData();
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(scene->matchStats.sessionPosition, 9) << "the position is still worked out";
    EXPECT_TRUE(board->leaderboardItems[0]->nameText.empty());
    Worm(1)->score = 1;
    board->UpdateLeaderboardData();
    EXPECT_EQ(refreshes, 1) << "ten worms are enough";
}

TEST_F(LeaderboardTest, RefreshesOnItsOwnEverySecond) {
    Field(11, 5);
    Seconds(3.0f);
    EXPECT_EQ(refreshes, 3);
}

}  // namespace
}  // namespace Zelmora::Game
