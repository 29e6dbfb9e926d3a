// The login calendar window in the menu: it comes up by itself for a player with three finished
// matches, claims once (plainly or doubled), cannot be dismissed before the claim or while the
// doubling video plays, and shows the claimed day afterwards. Pictures of day 1, day 7 and a
// claimed day go to the screenshots folder.
#include "tests/support/ScreenWorld.h"

#include "framework/Scripts/ContentManager.h"
#include "game/Scripts/Managers/MenuScene.h"
#include "game/Scripts/Modals/DailyLoginModal.h"

namespace Zelmora::Game {
namespace {

const std::string kWindow = std::string(ContentManager::kCanvasName) + "/DailyLoginModal";

class DailyLoginWindow : public ScreenWorld {
protected:
    void Menu() {
        Load(SceneType::ZE_Menu, MenuScene::Build);
        Seconds(0.6f);
    }
    bool WindowShown() { return Shown(kWindow); }
};

TEST_F(DailyLoginWindow, ComesUpForTheThirdMatchClaimsOnceAndStaysAwayAfterwards) {
    hub->Data->profileTotalGames = 3;
    Menu();
    ASSERT_TRUE(WindowShown());
    // Not before the claim: neither the background nor a close button dismisses it.
    hub->Content->RequestBackgroundCloseModal();
    Seconds(0.3f);
    ASSERT_TRUE(WindowShown());
    EXPECT_FALSE(Shown(kWindow + "/Body/CloseButton"));

    const int coins = hub->Data->zelmorasBasic;
    ASSERT_TRUE(Tap(kWindow + "/Body/AdsContent/ClaimButton"));
    EXPECT_EQ(hub->Data->zelmorasBasic - coins, hub->gameConfig.dailyRewards[0].amount);
    EXPECT_EQ(hub->Data->dayClaimed, 1);
    EXPECT_EQ(hub->Data->lastClaimedDay, 0);
    Seconds(0.3f);
    EXPECT_FALSE(WindowShown());
    EXPECT_TRUE(hub->Data->dailyLoginForced);

    // The menu's button shows today claimed, and it may now be closed.
    ASSERT_TRUE(Tap("MenuCanvas/Menu/SideButtons/DailyButton"));
    Seconds(0.6f);
    ASSERT_TRUE(WindowShown());
    EXPECT_TRUE(Shown(kWindow + "/Body/ClaimedNote"));
    EXPECT_FALSE(Shown(kWindow + "/Body/AdsContent"));
    EXPECT_TRUE(Shown(kWindow + "/Body/Day1/Claimed"));
    ASSERT_TRUE(Tap(kWindow + "/Body/CloseButton"));
    Seconds(0.3f);
    EXPECT_FALSE(WindowShown());
    EXPECT_EQ(hub->Data->zelmorasBasic - coins, hub->gameConfig.dailyRewards[0].amount);
}

TEST_F(DailyLoginWindow, TwoFinishedMatchesNeverBringItUpByItself) {
    hub->Data->profileTotalGames = 2;
    Menu();
    EXPECT_FALSE(WindowShown());
}

TEST_F(DailyLoginWindow, TheDoublingVideoKeepsTheWindowOpenAndPaysTwiceTheDayOnce) {
    Menu();
    hub->Content->ShowDailyLogin(hub->Data->currentDay);
    Seconds(0.6f);
    ASSERT_TRUE(WindowShown());
    const int coins = hub->Data->zelmorasBasic;
    ASSERT_TRUE(Tap(kWindow + "/Body/AdsContent/DoubleClaimButton"));
    // While it plays the window stays, whatever asks it to close; the plain claim waits too.
    hub->Content->RequestBackgroundCloseModal();
    MenuScene::Ref->OpenDaily();
    Seconds(0.3f);
    ASSERT_TRUE(WindowShown());
    VideoWatched();
    EXPECT_EQ(hub->Data->zelmorasBasic - coins, 2 * hub->gameConfig.dailyRewards[0].amount);
    // A second completion pays nothing more.
    MonetizationManager::RewardVideoCompleted.Invoke(PlacementType::DoubleDailyLogin);
    EXPECT_EQ(hub->Data->zelmorasBasic - coins, 2 * hub->gameConfig.dailyRewards[0].amount);
    Seconds(0.3f);
    EXPECT_FALSE(WindowShown());
}

TEST_F(DailyLoginWindow, AFailedVideoLeavesThePlainClaim) {
    Menu();
    hub->Content->ShowDailyLogin(hub->Data->currentDay);
    Seconds(0.6f);
    ASSERT_TRUE(Tap(kWindow + "/Body/AdsContent/DoubleClaimButton"));
    VideoClosedEarly();
    EXPECT_EQ(hub->Data->dayClaimed, 0);
    ASSERT_TRUE(WindowShown());
    ASSERT_TRUE(Tap(kWindow + "/Body/AdsContent/ClaimButton"));
    EXPECT_EQ(hub->Data->dayClaimed, 1);
}

class DailyLoginPictures : public DailyLoginWindow {
protected:
    void SetUp() override { Open(true); }
};

TEST_F(DailyLoginPictures, DayOneDaySevenAndClaimed) {
    Menu();
    hub->Content->ShowDailyLogin(0);
    Picture("daily-login-day1.png");
    hub->Content->EnableDimmedObject(false, false);
    MonetizationManager::SetClaimingReward(false);
    ASSERT_TRUE(Tap(kWindow + "/Body/AdsContent/ClaimButton"));
    Seconds(0.3f);
    hub->Content->ShowDailyLogin(0);
    Picture("daily-login-claimed.png");
    ASSERT_TRUE(Tap(kWindow + "/Body/CloseButton"));
    Seconds(0.3f);
    hub->Data->dayClaimed = 0;
    hub->Data->lastDailyResetDateUtc.clear();
    hub->Data->currentDay = 6;
    hub->Data->lastClaimedDay = 5;
    hub->Content->ShowDailyLogin(6);
    Picture("daily-login-day7.png");
}

}  // namespace
}  // namespace Zelmora::Game
