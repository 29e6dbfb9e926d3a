// The lucky wheel: its angle table and odds as rules, and the panel as a player spins it (the free
// spin, then one for a video, never a third), never locking up, and paying each result once.
// Pictures of the wheel at rest, turning and with its claim window go to the screenshots folder.
#include "tests/support/ScreenWorld.h"

#include "engine/ui/Button.h"
#include "game/Scripts/LuckyWheel/LuckyWheelPanel.h"
#include "game/Scripts/Managers/MenuScene.h"
#include "game/Scripts/Rules/WheelOdds.h"

namespace Zelmora::Game {
namespace {

TEST(WheelAngles, EverySectorAfterFiveToSevenTurnsRestsWhereItIsRead) {
    for (int sector = 0; sector < WheelOdds::kSectors; ++sector)
        for (int turns = WheelOdds::kMinTurns; turns <= WheelOdds::kMaxTurns; ++turns) {
            const float final = WheelOdds::FinalAngle(sector, turns);
            EXPECT_EQ(WheelOdds::SectorForAngle(WheelOdds::RestingAngle(final)), sector) << sector << " after " << turns;
        }
    EXPECT_FLOAT_EQ(WheelOdds::FinalAngle(0, 5), -1890.0f);
    // Sector 6 rests at -360, which the modulo makes 0.
    EXPECT_EQ(WheelOdds::SectorForAngle(-360.0f), 6);
    EXPECT_EQ(WheelOdds::SectorForAngle(0.0f), 6);
    EXPECT_EQ(WheelOdds::SectorForAngle(-100.0f), -1);
    // Both eases start at 0 and end at 1.
    for (int ease : {0, 1, 2}) {
        EXPECT_FLOAT_EQ(WheelOdds::Ease(ease, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(WheelOdds::Ease(ease, 1.0f), 1.0f);
    }
    EXPECT_FLOAT_EQ(WheelOdds::Ease(0, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(WheelOdds::Ease(1, 0.5f), 0.5f);
}

class Wheel : public ScreenWorld {
protected:
    LuckyWheelPanel* Panel() {
        hub->Data->dailyLoginForced = true;
        Load(SceneType::ZE_Menu, MenuScene::Build);
        EXPECT_TRUE(Tap("MenuCanvas/Menu/SideButtons/WheelButton"));
        Seconds(0.5f);
        return MenuScene::Ref->luckyWheelPanel;
    }
    WheelOdds Odds() { return WheelOdds(*hub->Data, hub->gameConfig); }
    bool Spin() { return Tap(std::string(kPanel) + "Body/Side/SpinButton"); }
    // Runs the turn to its end and the claim window's opening.
    void TurnToTheEnd() { Seconds(5.8f); }
    bool ClaimShown() { return Shown(std::string(ContentManager::kCanvasName) + "/WheelConfirmationModal"); }
    bool ButtonsBack(LuckyWheelPanel* panel) { return panel->spinRightButton->interactable && panel->backButton->interactable; }

    static constexpr const char* kPanel = "MenuCanvas/LuckyWheelPanel/";
};

TEST_F(Wheel, TheControlledDrawTakesTheFirstSectorAtOrAboveTheDraw) {
    struct Case {
        int r;
        int sector;
    };
    // Thresholds 24, 36, 46, 58, 70, 82, 92, 99.
    for (const Case c : {Case{0, 0}, Case{24, 0}, Case{25, 1}, Case{99, 7}, Case{100, 0}})
        EXPECT_EQ(Odds().GetRewardIndex(c.r), c.sector) << c.r;
}

TEST_F(Wheel, ASectorPaysItsAmountDoubledWhereAsked) {
    auto coins = Odds().Payout(0, true);
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins->coins, 100);
    const int keySector = 6;
    EXPECT_EQ(Odds().Payout(keySector, false)->keys, 1);
    EXPECT_EQ(Odds().Payout(keySector, true)->keys, 2);
    EXPECT_TRUE(Odds().PaysKeys(keySector));
    EXPECT_EQ(Odds().Payout(1, true)->boosters[static_cast<size_t>(BoosterType::MagnetBooster)], 2);
    hub->gameConfig.wheelRewards[3].rewardType = WheelRewardType::None;
    EXPECT_FALSE(Odds().Payout(3, false));
    EXPECT_FALSE(Odds().Payout(8, false));
}

TEST_F(Wheel, TheFreeSpinThenTheVideoSpinEachCountOnceAndThereIsNoThird) {
    LuckyWheelPanel* panel = Panel();
    ASSERT_TRUE(panel && panel->gameObject().activeInHierarchy());
    hub->UINotification->Initialize();
    EXPECT_TRUE(hub->UINotification->GetNotificationState(UINotificationType::FreeSpin));
    const auto lucky = [&] { return hub->Mission->FindAchievement(AchievementType::Lucky_Spin).save->progress; };

    ASSERT_TRUE(Spin());
    EXPECT_EQ(hub->Data->dailySpins, 1);
    EXPECT_EQ(lucky(), 1);
    EXPECT_EQ(hub->Data->dailyMissions[2].missionProgress, 1);
    EXPECT_FALSE(hub->UINotification->GetNotificationState(UINotificationType::FreeSpin));
    EXPECT_FALSE(ButtonsBack(panel));
    Seconds(2.0f);
    EXPECT_NE(panel->WheelAngle(), 0.0f);
    TurnToTheEnd();
    ASSERT_TRUE(ClaimShown());
    const int coins = hub->Data->zelmorasBasic, keys = hub->Data->keys;
    ASSERT_TRUE(Tap(std::string(ContentManager::kCanvasName) + "/WheelConfirmationModal/Body/ClaimButton"));
    EXPECT_TRUE(hub->Data->zelmorasBasic != coins || hub->Data->keys != keys || hub->Data->zelmorasPremium > 0 ||
                hub->Data->boosters[0].ownedTotal + hub->Data->boosters[1].ownedTotal + hub->Data->boosters[2].ownedTotal > 0);
    EXPECT_TRUE(ButtonsBack(panel));
    Seconds(0.4f);

    // The second spin costs a video; a completion while nothing was asked for spins nothing.
    ASSERT_TRUE(Spin());
    EXPECT_EQ(VideosAsked(), 1);
    EXPECT_EQ(hub->Data->dailySpins, 1);
    VideoWatched();
    EXPECT_EQ(hub->Data->dailySpins, 2);
    EXPECT_EQ(lucky(), 2);
    MonetizationManager::RewardVideoCompleted.Invoke(PlacementType::SpinWheel);
    EXPECT_EQ(hub->Data->dailySpins, 2);
    TurnToTheEnd();
    ASSERT_TRUE(ClaimShown());
    ASSERT_TRUE(Tap(std::string(ContentManager::kCanvasName) + "/WheelConfirmationModal/Body/ClaimButton"));
    Seconds(0.3f);

    // No third spin, by button or by a stray completion.
    EXPECT_FALSE(panel->spinRightButton->interactable);
    panel->SpinLuckyWheel();
    MonetizationManager::RewardVideoCompleted.Invoke(PlacementType::SpinWheel);
    EXPECT_EQ(hub->Data->dailySpins, 2);
    EXPECT_EQ(VideosAsked(), 1);
    EXPECT_TRUE(panel->backButton->interactable);
}

TEST_F(Wheel, NeverLocksWhenTheVideoIsNotWatchedOrTheClaimWindowIsClosed) {
    hub->Data->dailySpins = 1;
    LuckyWheelPanel* panel = Panel();
    ASSERT_TRUE(Spin());
    EXPECT_FALSE(ButtonsBack(panel));
    VideoClosedEarly();
    Seconds(0.1f);
    EXPECT_TRUE(ButtonsBack(panel));
    EXPECT_EQ(hub->Data->dailySpins, 1);

    hub->Data->dailySpins = 0;
    panel->UpdateUI();
    ASSERT_TRUE(Spin());
    TurnToTheEnd();
    ASSERT_TRUE(ClaimShown());
    Seconds(0.6f);
    hub->Content->RequestBackgroundCloseModal();
    Seconds(0.4f);
    EXPECT_FALSE(ClaimShown());
    EXPECT_TRUE(ButtonsBack(panel));
    // The closed window's result is gone; a late request for it pays nothing.
    const int coins = hub->Data->zelmorasBasic;
    LuckyWheelPanel::OnRewardRequested.Invoke(0, true);
    EXPECT_EQ(hub->Data->zelmorasBasic, coins);
}

class WheelPictures : public Wheel {
protected:
    void SetUp() override { Open(true); }
};

TEST_F(WheelPictures, AtRestTurningAndItsClaimWindow) {
    hub->Data->zelmorasBasic = 1250;
    hub->Data->zelmorasPremium = 40;
    LuckyWheelPanel* panel = Panel();
    ASSERT_TRUE(panel);
    // Every frame is drawn here, so the turn is shortened to keep the pictures quick.
    panel->maxLerpRotationTime = 1.0f;
    EXPECT_TRUE(driver->Screenshot(Zelmora::Testing::ScreenshotDir() / "wheel-rest.png"));
    ASSERT_TRUE(Spin());
    Seconds(0.3f);
    EXPECT_TRUE(driver->Screenshot(Zelmora::Testing::ScreenshotDir() / "wheel-turning.png"));
    Seconds(1.0f);
    Picture("wheel-claim.png");
}

}  // namespace
}  // namespace Zelmora::Game
