// The end of a levelling match: the experience, the level-up window instead of the result panel,
// and its plain and doubled claims, each opening the result panel and paying once.
#include "framework/Scripts/ContentManager.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/MonetizationManager.h"
#include "game/Scripts/Modals/LevelUpModal.h"
#include "tests/game/Results/ResultWorld.h"

namespace Zelmora::Game {
namespace {

constexpr const char* kWindow = "ModalCanvas/LevelUpModal";

class LevelUpTest : public ResultWorld {
protected:
    // A new profile's first match: 300 food and 3 eliminations, ended as the clock would end it.
    void EndBigMatch() {
        scene->matchStats.foodCollected = 300;
        scene->matchStats.sessionKills = 3;
        scene->matchStats.sessionPosition = 2;
        scene->ProcessMatchEnd(1.0f);
        driver->RunUntil([] { return FindWindow() != nullptr; }, 120);
        Seconds(0.4f);
    }
    static LevelUpModal* FindWindow() {
        ContentManager* content = ZelmoraManager::Ref->Content;
        for (LevelUpModal* w : content->canvasTransform()->gameObject().GetComponentsInChildren<LevelUpModal>())
            if (!w->IsClosing()) return w;
        return nullptr;
    }
    bool ResultOpen() const { return Shown(kPanel); }
};

TEST_F(LevelUpTest, ALevellingMatchOpensTheWindowBeforeTheResults) {
    EndBigMatch();
    EXPECT_EQ(scene->matchStats.experience, 300);
    EXPECT_EQ(hub().Data->accountLevel, 2);
    EXPECT_EQ(hub().Data->accountExperience, 23);
    ASSERT_NE(FindWindow(), nullptr);
    EXPECT_FALSE(ResultOpen());
    EXPECT_EQ(TextAt(std::string(kWindow) + "/Body/LevelText"), "<b>2</b>");
    EXPECT_EQ(TextAt(std::string(kWindow) + "/Body/Reward/CoinsValue"), "100x");
    // A tap beside the window does not close it: only a claim leads on to the results.
    Seconds(0.6f);
    hub().Content->RequestBackgroundCloseModal();
    Seconds(0.3f);
    EXPECT_NE(FindWindow(), nullptr);
}

TEST_F(LevelUpTest, AMatchWithoutALevelOpensTheResultsDirectly) {
    scene->matchStats.foodCollected = 10;
    scene->ProcessMatchEnd(1.0f);
    Seconds(0.6f);
    EXPECT_EQ(scene->matchStats.experience, 7);
    EXPECT_EQ(FindWindow(), nullptr);
    EXPECT_TRUE(ResultOpen());
    EXPECT_EQ(hub().Data->accountExperience, 7);
}

TEST_F(LevelUpTest, EitherClaimOpensTheResultsAndPaysOnce) {
    struct Case {
        const char* name;
        bool doubled;
        int coins;
    };
    for (const Case c : std::vector<Case>{{"plain", false, 100}, {"doubled", true, 200}}) {
        SCOPED_TRACE(c.name);
        Reopen(GameModeType::QuickMode);
        const int before = hub().Data->zelmorasBasic;
        EndBigMatch();
        if (c.doubled) {
            ASSERT_TRUE(driver->Tap(std::string(kWindow) + "/Body/DoubleClaimButton"));
            ASSERT_EQ(sdk->rewardedShows, std::vector<std::string>{"DoubleLevel"});
            sdk->RewardedVideoRewarded.Invoke("DoubleLevel");
            sdk->RewardedVideoClosed.Invoke("DoubleLevel");
        } else {
            ASSERT_TRUE(driver->Tap(std::string(kWindow) + "/Body/ClaimButton"));
        }
        Seconds(0.5f);
        EXPECT_EQ(FindWindow(), nullptr);
        EXPECT_TRUE(ResultOpen());
        EXPECT_EQ(hub().Data->zelmorasBasic, before + c.coins);
        EXPECT_EQ(hub().Data->profileTotalGames, 1);
        // The panel saved as it opened, before the level's coins; the claim saves them too, so a
        // player who quits now keeps them.
        const auto stored = Stored();
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->zelmorasBasic, before + c.coins);
        EXPECT_EQ(stored->profileTotalGames, 1);
        EXPECT_EQ(stored->accountLevel, 2);
        EXPECT_EQ(stored->accountExperience, 23);

        // Whatever comes late, the claim was the only one.
        MonetizationManager::RewardVideoCompleted.Invoke(PlacementType::DoubleLevel);
        Seconds(0.2f);
        EXPECT_EQ(hub().Data->zelmorasBasic, before + c.coins);
        EXPECT_EQ(hub().Data->profileTotalGames, 1);
    }
}

TEST_F(LevelUpTest, AnAdNotWatchedLeavesThePlainClaim) {
    const int before = hub().Data->zelmorasBasic;
    EndBigMatch();
    ASSERT_TRUE(driver->Tap(std::string(kWindow) + "/Body/DoubleClaimButton"));
    EXPECT_TRUE(hub().Content->IsClaimingReward);
    sdk->RewardedVideoClosed.Invoke("DoubleLevel");  // closed before the end
    // Another screen's reward is not this window's.
    MonetizationManager::RewardVideoCompleted.Invoke(PlacementType::Revive);
    Seconds(0.3f);
    EXPECT_NE(FindWindow(), nullptr);
    EXPECT_FALSE(ResultOpen());
    EXPECT_FALSE(hub().Content->IsClaimingReward);
    EXPECT_EQ(hub().Data->zelmorasBasic, before);

    ASSERT_TRUE(driver->Tap(std::string(kWindow) + "/Body/ClaimButton"));
    Seconds(0.3f);
    EXPECT_TRUE(ResultOpen());
    EXPECT_EQ(hub().Data->zelmorasBasic, before + 100);
}

TEST_F(LevelUpTest, AnInterstitialAtTheEndIsClosedBeforeTheResultsOpen) {
    auto starting = monetization->Initialize();
    Frames(1);
    sdk->CompleteInit();
    Frames(1);
    auto* unit = sdk->interstitial();
    ASSERT_NE(unit, nullptr);
    unit->ready = true;
    monetization->gameTimer = monetization->delayAds + 1.0f;

    scene->matchStats.foodCollected = 10;
    scene->ProcessMatchEnd(1.0f);
    Seconds(3.0f);
    EXPECT_EQ(unit->shows, 1);
    EXPECT_FALSE(ResultOpen()) << "the results wait under no ad";
    unit->Closed.Invoke();
    Seconds(0.2f);
    EXPECT_TRUE(ResultOpen());
}

}  // namespace
}  // namespace Zelmora::Game
