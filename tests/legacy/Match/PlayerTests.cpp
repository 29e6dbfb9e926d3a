// The player's worm: boost cost, food and growth, deaths on the border and on computer worms,
// revive offers (declined when nobody answers), protection after a revive, and the food tally.
#include "tests/game/GameLoop/MatchWorld.h"

#include <vector>

namespace Zelmora::Game {
namespace {

using PlayerTest = MatchWorld;

TEST_F(PlayerTest, BoostingCostsASegmentEverySeventyFrames) {
    PlayerController* player = Player(10);
    // Gives the score something to lose: each segment paid also costs a point, so 140 frames take
    // two of each, 10 to 8.
    player->score = 10;
    const int score = player->score;
    GameScene::speedBoostButtonIsPressed = true;
    Frames(140);
    EXPECT_EQ(player->totalBodyParts, 8);
    EXPECT_EQ(player->score, score - 2);
    EXPECT_FLOAT_EQ(player->boostMultiplier, GameScene::moveSpeedBoostMax);
    EXPECT_FLOAT_EQ(player->bodypartsFollowDelay, GameScene::bodypartsFollowDelayBoost);
}

TEST_F(PlayerTest, BoostingStopsByItselfAtThreeSegments) {
    PlayerController* player = Player(5);
    GameScene::speedBoostButtonIsPressed = true;
    // Time for five payments, though only two are possible from 5 down to 3. The button flag stays
    // set throughout, so it is the worm that ends the boost, restoring both its speed and its
    // follow delay.
    Frames(70 * 5);
    EXPECT_EQ(player->totalBodyParts, player->minimumBodyparts);
    EXPECT_FLOAT_EQ(player->boostMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(player->bodypartsFollowDelay, GameScene::bodypartsFollowDelayNormal);
}

TEST_F(PlayerTest, EveryThirdFoodAndEveryGhostFoodIsAGrowthEvent) {
    PlayerController* player = Player(5);
    const int score = player->score;
    // Three plain foods make one growth event, worth one point and one segment; below, a single
    // ghost food is worth as much on its own. The sound does not follow growth: it plays for each
    // item eaten, 3 + 1 = 4.
    for (int i = 0; i < 3; ++i) player->HandleContact(*Thing("Food"));
    // Growth shows up in the frames after the contact, not inside the call.
    Frames(2);
    EXPECT_EQ(player->score, score + 1);
    EXPECT_EQ(player->totalBodyParts, 6);
    player->HandleContact(*Thing("PlayerFood"));
    Frames(2);
    EXPECT_EQ(player->score, score + 2);
    EXPECT_EQ(player->totalBodyParts, 7);
    EXPECT_EQ(audio().PlayCount(SoundType::EatFood), 4);
}

TEST_F(PlayerTest, ReviveEligibility) {
    struct Case {
        int score;
        GameModeType mode;
        float remaining;
        bool revived;
        bool offered;
    };
    // The rows sit on the limits: 30 points qualify and 29 do not; in quick mode more than 10 s
    // must remain, so 10.5 passes and exactly 10.0 fails. Endless mode ignores the remaining time.
    // The other three modes make no offer even at 99 points.
    const std::vector<Case> cases = {
        {29, GameModeType::QuickMode, 60.0f, false, false}, {30, GameModeType::QuickMode, 10.5f, false, true},
        {30, GameModeType::QuickMode, 10.0f, false, false}, {30, GameModeType::EndlessMode, 0.0f, false, true},
        {30, GameModeType::EndlessMode, 0.0f, true, false}, {99, GameModeType::BattleRoyale, 0.0f, false, false},
        {99, GameModeType::GemsHunt, 60.0f, false, false},  {99, GameModeType::GoldRush, 60.0f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << ToString(c.mode) << " score " << c.score << " left " << c.remaining);
        EXPECT_EQ(PlayerController::ReviveEligible(c.revived, false, c.score, c.mode, c.remaining), c.offered);
    }
    EXPECT_FALSE(PlayerController::ReviveEligible(false, true, 50, GameModeType::EndlessMode, 0.0f)) << "offer pending";
}

TEST_F(PlayerTest, TheBorderKillsAndEndsTheMatch) {
    PlayerController* player = Player(5);
    player->HandleContact(*Thing("Border"));
    EXPECT_TRUE(player->isDead());
    EXPECT_TRUE(GameScene::isGameFinished);
    EXPECT_EQ(scene->endReason, "death");
    EXPECT_EQ(audio().PlayCount(SoundType::PlayerSquish), 1);
    // The game-over sound and the worm's removal come after the death itself. From here on the
    // player pointer must not be used, which is why the length is read from the scene.
    Seconds(1.0f);
    EXPECT_EQ(audio().PlayCount(SoundType::GameOver), 1);
    EXPECT_EQ(scene->GetPlayerObject(), nullptr) << "the worm is gone";
    EXPECT_EQ(scene->lastPlayerBodyParts, 5) << "its last length stays readable";
}

TEST_F(PlayerTest, AHeadOnContactWithAComputerWormKillsThePlayer) {
    PlayerController* player = Player(5);
    player->HandleContact(*Thing("BotHead"));
    EXPECT_TRUE(player->isDead());
}

// The contact is reported by hand, so the bot's distance does not matter: its body holder alone
// leads to the worm that gets fed. A victim of 25 segments is worth 2 to it.
TEST_F(PlayerTest, RunningIntoABodyKillsThePlayerAndFeedsItsOwner) {
    PlayerController* player = Player(25);
    TestWorm* bot = Worm(5, {20.0f, 20.0f});
    player->HandleContact(*bot->bodyPartsHolder.Get());
    EXPECT_TRUE(player->isDead());
    EXPECT_EQ(bot->totalBodyParts, 5 + 2);
}

TEST_F(PlayerTest, ASecondContactInTheSameStepIsIgnored) {
    PlayerController* player = Player(5);
    TestWorm* bot = Worm(5, {20.0f, 20.0f});
    // No frame runs between the two contacts, as when physics reports both in one step. The first
    // one kills, and the second must find the head already dead, or the bot would grow and the
    // squish would play twice.
    player->HandleContact(*Thing("Border"));
    player->HandleContact(*bot->bodyPartsHolder.Get());
    EXPECT_EQ(bot->totalBodyParts, 5) << "a dead head does not feed anyone";
    EXPECT_EQ(audio().PlayCount(SoundType::PlayerSquish), 1);
}

TEST_F(PlayerTest, AnUnansweredOfferIsDeclinedAndTheDeathIsHandledOnce) {
    // The fixture has already opened a match, so it is closed before one in endless mode, where an
    // offer does not depend on the clock, takes its place.
    TearDown();
    Open(GameModeType::EndlessMode);
    GameScene::canRespawnDeadBots = false;
    PlayerController* player = Player(5);
    // Each ghost food is a growth event worth a point, so thirty of them reach the score an offer
    // requires.
    for (int i = 0; i < 30; ++i) player->HandleContact(*Thing("PlayerFood"));
    Frames(2);
    ASSERT_GE(player->score, 30);
    player->HandleContact(*Thing("BotHead"));
    EXPECT_TRUE(scene->isReviveOffered);
    EXPECT_FALSE(GameScene::isGameFinished) << "the match goes on while the offer is pending";
    // While the offer is open the worm is only switched off, not dead, so it can still be brought
    // back.
    EXPECT_FALSE(player->gameObject().activeSelf());
    EXPECT_EQ(scene->matchStats.foodCollected, 30) << "the tally as of the death";
    // Waits 2 s plus the offer's own timeout, with 0.1 s to spare, and nobody answers.
    Seconds(2.0f + PlayerController::kReviveTimeout + 0.1f);
    EXPECT_TRUE(player->isDead());
    // Declining uses up the one revive as well, so the death that follows cannot raise a second
    // offer.
    EXPECT_TRUE(player->hasRevived);
    EXPECT_TRUE(GameScene::isGameFinished);
    // The food was tallied when the offer opened, and the final death goes through the tally
    // again. It must add nothing then, neither to the match nor to the profile.
    EXPECT_EQ(scene->matchStats.foodCollected, 30) << "each food counted once";
    EXPECT_EQ(hub().Data->profileFoodCollected, 30);
}

TEST_F(PlayerTest, AReviveProtectsForFiveSecondsButNotFromTheBorder) {
    TearDown();
    Open(GameModeType::EndlessMode);
    PlayerController* player = Player(40);
    for (int i = 0; i < 30; ++i) player->HandleContact(*Thing("PlayerFood"));
    Frames(2);
    player->HandleContact(*Thing("BotHead"));
    ASSERT_TRUE(scene->isReviveOffered);
    // The answer comes while the offer is still open, well before it would be declined by itself.
    Seconds(1.0f);
    player->OnReviveAccepted();
    EXPECT_TRUE(player->isImmortal);
    EXPECT_TRUE(player->gameObject().activeSelf());
    EXPECT_EQ(scene->respawnText, "Respawn protection ends in 5s");
    // Taken after the revive, so the comparison below sees only what the protected contacts do.
    const int length = player->totalBodyParts;
    TestWorm* bot = Worm(5, {50.0f, 50.0f});
    // Both kinds of worm contact, a head and a body, are tried under protection: the player
    // survives and the bot gains nothing.
    player->HandleContact(*Thing("BotHead"));
    player->HandleContact(*bot->bodyPartsHolder.Get());
    EXPECT_FALSE(player->isDead());
    EXPECT_EQ(bot->totalBodyParts, 5) << "protection: neither worm is affected";
    EXPECT_EQ(player->totalBodyParts, length);
    // The countdown follows game time: 5 - 3 = 2. The next 2.1 s carry it past the end, when the
    // protection and the reviving state are both cleared.
    Seconds(3.0f);
    EXPECT_EQ(scene->respawnText, "Respawn protection ends in 2s");
    Seconds(2.1f);
    EXPECT_FALSE(player->isImmortal);
    EXPECT_FALSE(scene->isPlayerReviving);

    // After the one revive, the next lethal contact is final.
    player->HandleContact(*Thing("Border"));
    EXPECT_TRUE(player->isDead());
    EXPECT_FALSE(scene->isReviveOffered);
}

TEST_F(PlayerTest, TheBorderEndsAProtectedRun) {
    TearDown();
    Open(GameModeType::EndlessMode);
    PlayerController* player = Player(40);
    for (int i = 0; i < 30; ++i) player->HandleContact(*Thing("PlayerFood"));
    Frames(2);
    player->HandleContact(*Thing("BotHead"));
    // Accepted and then hit with no frame between, so the protection is at its full length when
    // the border overrides it.
    player->OnReviveAccepted();
    player->HandleContact(*Thing("Border"));
    EXPECT_TRUE(player->isDead());
    EXPECT_TRUE(GameScene::isGameFinished);
}

TEST_F(PlayerTest, FoodOfAPlayerAliveAtTheEndIsCounted) {
    PlayerController* player = Player(5);
    // The tally counts items eaten, not growth: four foods are one growth event but must be
    // recorded as 4.
    for (int i = 0; i < 4; ++i) player->HandleContact(*Thing("Food"));
    // This worm never dies, so the end of the match has to do the tallying that a death would
    // otherwise do.
    scene->ProcessMatchEnd(1.0f);
    EXPECT_EQ(scene->matchStats.foodCollected, 4);
    EXPECT_EQ(hub().Data->profileFoodCollected, 4);
    player->TallyFood();
    EXPECT_EQ(scene->matchStats.foodCollected, 4) << "tallying again adds nothing";
}

TEST_F(PlayerTest, AFinishedMatchFreezesTheWorm) {
    PlayerController* player = Player(5);
    Frames(5);
    scene->ProcessMatchEnd(1.0f);
    const glm::vec3 at = player->transform().GetPosition();
    Frames(10);
    EXPECT_EQ(player->transform().GetPosition(), at);
}

TEST_F(PlayerTest, WithoutJoystickInputTheWormKeepsItsHeading) {
    PlayerController* player = Player(5);
    // A heading off the axes shows that the worm really moves along its own rotation and not along
    // a default direction.
    player->transform().SetRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 0, 1)));
    const glm::vec3 start = player->transform().GetPosition();
    Seconds(1.0f);
    const glm::vec3 moved = player->transform().GetPosition() - start;
    EXPECT_NEAR(std::atan2(moved.y, moved.x), glm::radians(30.0f), 1e-3f);
    // After exactly one second the distance covered equals the speed.
    EXPECT_NEAR(glm::length(moved), player->currentMoveSpeed, 0.2f);
}

TEST_F(PlayerTest, TurningIsCappedAtFourHundredFiftyDegreesASecond) {
    PlayerController* player = Player(5);
    player->externalControl = [](PlayerController& p) {
        const glm::vec3 head = p.transform().GetPosition();
        // The target is recomputed from the head each frame, so it stays in the same direction as
        // the worm moves. The 0.01 puts it at about 179.94 degrees instead of exactly behind,
        // which makes the counter-clockwise turn the shorter one and fixes the sign of the result.
        return PlayerController::Steering{head + glm::vec3(-10.0f, 0.01f, 0.0f), false};
    };
    // The identity rotation (w comes first), so the worm starts out facing +x at 0 degrees.
    player->transform().SetRotation(glm::quat(1, 0, 0, 0));
    Frames(6);
    // 6 frames at 7.5 degrees each.
    EXPECT_NEAR(player->transform().GetEulerAngles().z, 45.0f, 0.5f);
}

}  // namespace
}  // namespace Zelmora::Game
