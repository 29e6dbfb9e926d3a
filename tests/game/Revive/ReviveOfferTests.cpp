// The revive offer: its countdown and texts, a watched video bringing the worm back, accepting
// once however often it is tapped, a video that does not pay leaving the offer answerable, a
// decline ending the match as a death without an offer does, and completions it does not own.
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/MonetizationManager.h"
#include "tests/game/Revive/ReviveWorld.h"

#include <vector>

namespace Zelmora::Game {
namespace {

using ReviveTest = ReviveWorld;

TEST_F(ReviveTest, OpensTwoSecondsAfterTheDeathCountsFiveToOneAndDeclines) {
    PlayerController* player = ScoringPlayer();
    scene->matchStats.sessionKills = 2;
    scene->matchStats.sessionPosition = 4;
    player->HandleContact(*Thing("BotHead"));
    Seconds(1.9f);
    EXPECT_FALSE(OfferShown()) << "not before two seconds";
    Seconds(0.1f);
    Frames(1);
    ASSERT_TRUE(OfferShown());

    EXPECT_EQ(offer->subtitleText->text(), ModalTexts::Get("ReviveDescQuick"));
    EXPECT_EQ(offer->collectedFoodText->text(), "30");
    EXPECT_EQ(offer->scoreText->text(), std::to_string(player->score));
    EXPECT_EQ(offer->eliminationsText->text(), "2");
    EXPECT_EQ(offer->rankText->text(), "4");

    // The counter is read once as the offer opens and then after each of four seconds, so 5 stands
    // for the first second and 1 for the last. The fifth second ends the offer, and 0 is never
    // among the texts read.
    std::vector<std::string> shown{Counter()};
    for (int i = 0; i < 4; ++i) {
        Seconds(1.0f);
        shown.push_back(Counter());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    EXPECT_TRUE(OfferShown());
    EXPECT_FALSE(GameScene::isGameFinished) << "the match goes on while the offer waits";

    Seconds(1.0f);
    EXPECT_FALSE(OfferShown());
    EXPECT_TRUE(player->isDead());
    // A declined offer uses up the chance as well: with this flag set, a death ends the match
    // without an offer, which the test comparing the two endings relies on.
    EXPECT_TRUE(player->hasRevived);
    EXPECT_TRUE(GameScene::isGameFinished);
    EXPECT_EQ(VideosAsked(), 0);
}

TEST_F(ReviveTest, AWatchedVideoBringsTheWormBackProtectedWithTimeAdded) {
    struct Case {
        GameModeType mode;
        // Seconds gained in total once the video has paid, including what the tap on accept adds
        // by itself (ReviveOffer::kAcceptSeconds).
        float added;
        const char* subtitle;
    };
    const Case cases[] = {{GameModeType::QuickMode, 90.0f, "ReviveDescQuick"},
                          {GameModeType::EndlessMode, 30.0f, "ReviveDescEndless"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.mode));
        Arrange(c.mode);
        PlayerController* player = DieAndSeeTheOffer();
        EXPECT_EQ(offer->subtitleText->text(), ModalTexts::Get(c.subtitle));
        const float before = scene->remainingGameTime;
        ASSERT_TRUE(Tap(kAccept));
        EXPECT_EQ(sdk->rewardedShows, std::vector<std::string>{"Revive"});
        EXPECT_TRUE(OfferShown()) << "open until the video has paid";
        VideoWatched();
        // This exact comparison leaves no room for match time to pass since the clock was read, so
        // the frame that lets the offer close is run only afterwards; it would take 1/60 s off.
        EXPECT_FLOAT_EQ(scene->remainingGameTime, before + c.added);
        Frames(1);
        EXPECT_FALSE(OfferShown());
        EXPECT_TRUE(player->gameObject().activeSelf());
        EXPECT_TRUE(player->isImmortal);
        EXPECT_FALSE(scene->isReviveOffered);
        EXPECT_FALSE(player->isDead());

        // 4.8 s and then 5.1 s lie on either side of the five seconds, leaving room for the frame
        // already run and for rounding to whole frames.
        Seconds(4.8f);
        EXPECT_TRUE(player->isImmortal);
        Seconds(0.3f);
        EXPECT_FALSE(player->isImmortal) << "protected for five seconds";
        EXPECT_FALSE(GameScene::isGameFinished);
    }
}

TEST_F(ReviveTest, TenTapsOnAcceptAddThirtySecondsOnceAndAskForOneVideo) {
    PlayerController* player = DieAndSeeTheOffer();
    const float before = scene->remainingGameTime;
    for (int i = 0; i < 10; ++i) Tap(kAccept);
    EXPECT_FLOAT_EQ(scene->remainingGameTime, before + ReviveOffer::kAcceptSeconds);
    EXPECT_EQ(VideosAsked(), 1);
    EXPECT_TRUE(MonetizationManager::IsClaimingReward());
    Frames(1);
    EXPECT_FALSE(offer->acceptButton->interactable) << "locked while the video is on its way";

    // No countdown runs while the video plays: the offer waits however long it takes.
    Seconds(ReviveOffer::kReviveTimeout + 1.0f);
    EXPECT_TRUE(OfferShown());
    EXPECT_FALSE(player->isDead());
}

TEST_F(ReviveTest, AVideoThatDoesNotPayLeavesTheOfferAnswerable) {
    struct Case {
        const char* name;
        bool failed;
    };
    const Case cases[] = {{"closed early", false}, {"failed", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Arrange(GameModeType::QuickMode);
        PlayerController* player = DieAndSeeTheOffer();
        const float before = scene->remainingGameTime;
        ASSERT_TRUE(Tap(kAccept));
        if (c.failed) VideoFailed();
        else VideoClosedEarly();
        Frames(1);
        EXPECT_FALSE(MonetizationManager::IsClaimingReward());
        EXPECT_TRUE(OfferShown());
        EXPECT_TRUE(offer->acceptButton->interactable);
        EXPECT_FALSE(offer->isWaitingForAd());
        EXPECT_FALSE(player->gameObject().activeSelf()) << "nothing was paid";

        Seconds(ReviveOffer::kReviveTimeout + 1.0f);
        EXPECT_TRUE(OfferShown()) << "no new countdown";

        // Accepting again asks for another video but adds no more time.
        ASSERT_TRUE(Tap(kAccept));
        EXPECT_EQ(VideosAsked(), 2);
        VideoClosedEarly();
        Frames(1);
        // The match clock runs on while the offer is open: the long wait plus the two single
        // frames of this case, 2/60 or about 0.033 s. Taps and video callbacks are counted as
        // taking none.
        const float elapsed = ReviveOffer::kReviveTimeout + 1.0f + 2.0f / 60.0f;
        // A second grant would miss this by a whole kAcceptSeconds, far outside the tolerance,
        // which absorbs the rounding of many small frame steps. The time from the first accept
        // stays although neither video paid.
        EXPECT_NEAR(scene->remainingGameTime, before + ReviveOffer::kAcceptSeconds - elapsed, 0.05f);

        ASSERT_TRUE(Tap(kDecline));
        EXPECT_FALSE(OfferShown());
        EXPECT_TRUE(player->isDead());
        EXPECT_TRUE(GameScene::isGameFinished);
    }
}

// What the end of a match looks like from outside.
struct Ending {
    std::string endReason;
    int gameOverSounds = 0;
    int foodCollected = 0;
    int profileFood = 0;
    int experience = 0;
    int accountExperience = 0;
    bool finished = false;
    bool experienceComputed = false;

    // Compares all fields, so a field added to the struct takes part at once; the output operator
    // below has to be extended by hand.
    bool operator==(const Ending&) const = default;
};

// GoogleTest uses this to print both endings when they differ; without it the failure would show
// raw bytes.
std::ostream& operator<<(std::ostream& out, const Ending& e) {
    return out << e.endReason << " sounds " << e.gameOverSounds << " food " << e.foodCollected << "/" << e.profileFood
               << " xp " << e.experience << "/" << e.accountExperience << " finished " << e.finished << " computed " << e.experienceComputed;
}

TEST_F(ReviveTest, DecliningEndsTheMatchLikeADeathWithoutAnOffer) {
    // Waits two seconds for the end of the match to play out, the same for both runs. It reads the
    // scene when called, so after Arrange the same lambda reports on the new world.
    auto ending = [&] {
        Seconds(2.0f);
        return Ending{scene->endReason,
                      audio().PlayCount(SoundType::GameOver),
                      scene->matchStats.foodCollected,
                      hub().Data->profileFoodCollected,
                      scene->matchStats.experience,
                      hub().Data->accountExperience,
                      GameScene::isGameFinished,
                      scene->experienceComputed};
    };

    PlayerController* withoutOffer = ScoringPlayer();
    // Marks the chance as used before the death, so no offer opens and this run gives the plain
    // ending to compare with.
    withoutOffer->hasRevived = true;
    withoutOffer->HandleContact(*Thing("BotHead"));
    EXPECT_FALSE(scene->isReviveOffered);
    const Ending plain = ending();

    Arrange(GameModeType::QuickMode);
    PlayerController* declining = DieAndSeeTheOffer();
    ASSERT_TRUE(Tap(kDecline));
    EXPECT_FALSE(Tap(kDecline)) << "the offer is gone";
    // Calls the decline directly, past the button that is already gone. If it ended the match a
    // second time, a doubled sound or food count would set this ending apart from the plain one.
    offer->ReviveDecline();
    const Ending declined = ending();

    EXPECT_EQ(declined, plain);
    EXPECT_EQ(declined.endReason, "death");
    EXPECT_EQ(declined.gameOverSounds, 1);
    EXPECT_EQ(declined.foodCollected, 30) << "each food counted once";
    EXPECT_TRUE(declining->hasRevived);
    EXPECT_FALSE(scene->isReviveOffered);
    EXPECT_TRUE(scene->isPlayerReviving) << "the worm stays hidden instead of being destroyed";
}

TEST_F(ReviveTest, CompletionsOfOtherPlacementsOrWithNoOfferPendingAreIgnored) {
    PlayerController* player = DieAndSeeTheOffer();
    ASSERT_TRUE(Tap(kAccept));
    const float time = scene->remainingGameTime;
    // Raises the completion event directly, for the placement values from 0 up to the one before
    // Revive. The offer is waiting for a reward at this point, so only the placement tells these
    // completions from its own.
    for (int p = 0; p < static_cast<int>(PlacementType::Revive); ++p)
        MonetizationManager::RewardVideoCompleted.Invoke(static_cast<PlacementType>(p));
    EXPECT_FLOAT_EQ(scene->remainingGameTime, time);
    Frames(1);
    EXPECT_TRUE(OfferShown());
    EXPECT_FALSE(player->gameObject().activeSelf());

    // Declined while the video was still playing: a reward arriving later revives nobody.
    offer->ReviveDecline();
    // The order matters: the decline has already settled the death, so the late reward must find
    // no pending offer to pay.
    VideoWatched();
    Frames(1);
    EXPECT_FALSE(player->gameObject().activeSelf());
    EXPECT_TRUE(player->isDead());
    EXPECT_FALSE(player->isImmortal);
}

}  // namespace
}  // namespace Zelmora::Game
