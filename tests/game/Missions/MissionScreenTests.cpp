// The missions screen as a player uses it: claiming the day's missions fills the main reward's
// bar and opens its claim, the raise and the double pay what they promise and only once, the
// exchange is offered only where it can change something, and the achievements tab pays a row and
// then the royal worm. Pictures of both tabs in their states go to the screenshots folder.
#include "tests/support/ScreenWorld.h"

#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Slider.h"
#include "game/Scripts/Panels/MissionPanel.h"
#include "game/Scripts/Panels/RewardPanel.h"
#include "game/Scripts/Panels/TopBar.h"
#include "game/Scripts/Scenes/MissionLayout.h"
#include "game/Scripts/Scenes/MissionScene.h"

#include <numeric>

namespace Zelmora::Game {
namespace {

constexpr const char* kRows = "MissionCanvas/Screen/Missions/";
constexpr const char* kPanel = "MissionCanvas/Screen/RewardPanel/";

class MissionScreen : public ScreenWorld {
protected:
    MissionScene* Screen() {
        Load(SceneType::ZE_Mission, MissionScene::Build);
        return MissionScene::Ref;
    }
    // Slot i's mission is completed, waiting for its claim.
    void Complete(int slot) {
        MissionSave& save = hub->Data->dailyMissions[static_cast<size_t>(slot)];
        const auto& variant = hub->gameConfig.allDailyMissions[static_cast<size_t>(save.missionID)].parameters[0];
        save.missionProgress = variant.target;
        save.missionStatus = static_cast<int>(MissionStatus::Completed);
    }
    std::string Row(int slot, const std::string& part) { return kRows + std::string("Mission") + std::to_string(slot + 1) + "/Content/" + part; }
    int Boosters() const {
        return std::accumulate(hub->Data->boosters.begin(), hub->Data->boosters.end(), 0,
                               [](int sum, const Booster& b) { return sum + b.ownedTotal; });
    }
    float Slider() { return MissionScene::Ref->rewardPanel->slider->value(); }
};

TEST_F(MissionScreen, ClaimingTheDaysMissionsFillsTheMainRewardAndThenOpensIt) {
    for (int slot = 0; slot < 3; ++slot) Complete(slot);
    ASSERT_TRUE(Screen());
    EXPECT_TRUE(Shown(std::string(kPanel) + "MissionsSide/Locked"));
    EXPECT_EQ(Text(std::string(kPanel) + "MissionsSide/Normal/SliderText"), "Completed 0 / 3");

    for (int slot = 0; slot < 2; ++slot) {
        const int coins = hub->Data->zelmorasBasic;
        ASSERT_TRUE(Tap(Row(slot, "ClaimButton")));
        Seconds(0.5f);
        EXPECT_GT(hub->Data->zelmorasBasic, coins);
        EXPECT_FLOAT_EQ(Slider(), static_cast<float>(slot + 1));
        EXPECT_EQ(Text(std::string(kPanel) + "MissionsSide/Normal/SliderText"), "Completed " + std::to_string(slot + 1) + " / 3");
        EXPECT_TRUE(Shown(Row(slot, "Checkmark")));
        EXPECT_FALSE(Shown(Row(slot, "ClaimButton")));
        EXPECT_TRUE(Shown(std::string(kPanel) + "MissionsSide/Locked"));
    }
    ASSERT_TRUE(Tap(Row(2, "ClaimButton")));
    Seconds(1.0f);
    EXPECT_TRUE(Shown(std::string(kPanel) + "MissionsSide/Claimable/ClaimButton"));
    EXPECT_FALSE(Shown(std::string(kPanel) + "MissionsSide/Locked"));
    EXPECT_EQ(Text(std::string(kPanel) + "MissionsSide/Normal/SliderText"), "Completed 3 / 3");
    EXPECT_EQ(hub->Data->dailyMissionProgress, 3);
}

// A controller's Up from the back button in the corner takes what stands over it: the day's rows
// where the reward panel stands beside the list (not the tab over the rows, which the nearest-
// control rule found, the rows' buttons standing at the list's far end), the reward panel where
// it stands under the list.
TEST_F(MissionScreen, UpFromTheBackButtonTakesThePartOverIt) {
    ASSERT_TRUE(Screen());
    const struct {
        glm::ivec2 screen;
        const char* part;
    } cases[] = {{{1280, 720}, "Missions"}, {{540, 720}, "RewardPanel"}, {{720, 1280}, "RewardPanel"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        Engine::Input::SetScreenSize(c.screen);
        Seconds(0.2f);
        Engine::FocusNavigator::Reset();
        const Engine::GameObject* backObject = driver->Find("MissionCanvas/Screen/BackButton");
        ASSERT_NE(backObject, nullptr);
        const Engine::Transform* back = &backObject->transform();
        for (int step = 0; step < 6 && (!Engine::FocusNavigator::Focused() || &Engine::FocusNavigator::Focused()->transform() != back); ++step)
            Engine::FocusNavigator::Move({0.0f, 1.0f});
        ASSERT_NE(Engine::FocusNavigator::Focused(), nullptr);
        ASSERT_EQ(&Engine::FocusNavigator::Focused()->transform(), back);
        Engine::FocusNavigator::Move({0.0f, -1.0f});
        const Engine::GameObject* part = driver->Find(std::string("MissionCanvas/Screen/") + c.part);
        ASSERT_NE(part, nullptr);
        EXPECT_TRUE(Engine::FocusNavigator::Focused()->transform().IsChildOf(&part->transform())) << Engine::FocusNavigator::Focused()->gameObject().name;
    }
    Engine::FocusNavigator::Reset();
}

// On a screen where the screen's parts are drawn smaller (16:10), the reward panel's pop when the
// day's last claim opens it grows it back to that size, not to the designed one over the list.
TEST_F(MissionScreen, TheRewardPanelsPopReturnsToTheSizeTheScreenDrawsItAt) {
    for (int slot = 0; slot < 3; ++slot) Complete(slot);
    Engine::Input::SetScreenSize({1280, 800});
    ASSERT_TRUE(Screen());
    Seconds(0.2f);
    for (int slot = 0; slot < 3; ++slot) {
        ASSERT_TRUE(Tap(Row(slot, "ClaimButton")));
        Seconds(0.5f);
    }
    Seconds(1.0f);
    ASSERT_TRUE(Shown(std::string(kPanel) + "MissionsSide/Claimable/ClaimButton"));
    const auto* canvas = driver->Find("MissionCanvas")->GetComponent<Engine::Canvas>();
    const float drawn = MissionLayout::Arrange(canvas->size(), TopBar::HeightIn(*canvas)).reward.scale;
    EXPECT_LT(drawn, 0.99f);
    EXPECT_NEAR(MissionScene::Ref->rewardPanel->transform().GetLocalScale().x, drawn, 1e-3f);
}

TEST_F(MissionScreen, TheRaiseThenTheDoublePayHalfMoreTwiceOverAndOnlyOnce) {
    hub->Data->dailyMainReward = DailyMainReward{250, 17, 1, false};
    hub->Data->dailyMissionProgress = 3;
    for (auto& m : hub->Data->dailyMissions) m.missionStatus = static_cast<int>(MissionStatus::Claimed);
    ASSERT_TRUE(Screen());

    // A raise whose video is closed early is not used up, and the button comes back.
    ASSERT_TRUE(Tap(std::string(kPanel) + "MissionsSide/Normal/BoostRewardButton"));
    EXPECT_EQ(hub->Data->boostRewardAd, 0);
    VideoClosedEarly();
    EXPECT_EQ(hub->Data->boostRewardAd, 0);
    EXPECT_EQ(hub->Data->dailyMainReward.coins, 250);
    EXPECT_TRUE(MissionScene::Ref->rewardPanel->boostRewardButton->interactable);

    ASSERT_TRUE(Tap(std::string(kPanel) + "MissionsSide/Normal/BoostRewardButton"));
    VideoWatched();
    EXPECT_EQ(hub->Data->boostRewardAd, 1);
    const DailyMainReward& raised = hub->Data->dailyMainReward;
    EXPECT_EQ(std::vector<int>({raised.coins, raised.gems, raised.boosterAmount}), std::vector<int>({375, 26, 2}));
    Seconds(0.6f);
    EXPECT_EQ(Text(std::string(kPanel) + "MissionsSide/Normal/Coins/Value"), "375x");
    EXPECT_FALSE(MissionScene::Ref->rewardPanel->boostRewardButton->interactable);
    // The raise is once a day.
    const int asked = VideosAsked();
    EXPECT_FALSE(Tap(std::string(kPanel) + "MissionsSide/Normal/BoostRewardButton") && VideosAsked() > asked);

    const int coins = hub->Data->zelmorasBasic, gems = hub->Data->zelmorasPremium, boosters = Boosters();
    ASSERT_TRUE(Tap(std::string(kPanel) + "MissionsSide/Claimable/DoubleClaimButton"));
    // Taps while the video plays ask for nothing more.
    EXPECT_TRUE(Tap(std::string(kPanel) + "MissionsSide/Claimable/DoubleClaimButton"));
    EXPECT_TRUE(Tap(std::string(kPanel) + "MissionsSide/Claimable/ClaimButton"));
    EXPECT_EQ(hub->Data->zelmorasBasic, coins);
    VideoWatched();
    EXPECT_EQ(hub->Data->zelmorasBasic - coins, 750);
    EXPECT_EQ(hub->Data->zelmorasPremium - gems, 52);
    EXPECT_EQ(Boosters() - boosters, 4);
    EXPECT_TRUE(hub->Data->dailyMainReward.claimed);
    Seconds(1.0f);
    EXPECT_TRUE(Shown(std::string(kPanel) + "MissionsSide/Completed"));
    // A late second completion of the same placement pays nothing.
    MonetizationManager::RewardVideoCompleted.Invoke(PlacementType::DoubleMission);
    EXPECT_EQ(hub->Data->zelmorasBasic - coins, 750);
}

TEST_F(MissionScreen, ADoubleTapOnAClaimPaysOnce) {
    hub->Data->dailyMainReward = DailyMainReward{250, 17, 1, false};
    hub->Data->dailyMissionProgress = 2;
    Complete(0);
    for (int slot : {1, 2}) hub->Data->dailyMissions[static_cast<size_t>(slot)].missionStatus = static_cast<int>(MissionStatus::Claimed);
    ASSERT_TRUE(Screen());
    const int coins = hub->Data->zelmorasBasic;
    MissionScene::Ref->missionPanels[0]->ClaimMission();
    MissionScene::Ref->missionPanels[0]->ClaimMission();
    const int missionReward = hub->gameConfig.allDailyMissions[static_cast<size_t>(MissionType::CollectFood)].parameters[0].reward;
    EXPECT_EQ(hub->Data->zelmorasBasic - coins, missionReward);
    EXPECT_EQ(hub->Data->dailyMissionProgress, 3);
    MissionScene::Ref->rewardPanel->ClaimReward();
    MissionScene::Ref->rewardPanel->ClaimReward();
    EXPECT_EQ(hub->Data->zelmorasBasic - coins, missionReward + 250);
    // The plain claim asks for the cloud copy, once (after the connection check).
    Seconds(1.5f);
    EXPECT_EQ(store.SynchronizeRequests(), 1);
}

TEST_F(MissionScreen, TheExchangeIsOfferedOnlyWhereItChangesSomethingAndOnlyForAnAcceptedVideo) {
    ASSERT_TRUE(Screen());
    // Monetization has one kind of mission: an exchange would waste the video.
    EXPECT_FALSE(Shown(Row(2, "ChangeButton")));
    EXPECT_TRUE(Shown(Row(0, "ChangeButton")));
    EXPECT_TRUE(Shown(Row(1, "ChangeButton")));

    ASSERT_TRUE(Tap(Row(1, "ChangeButton")));
    EXPECT_EQ(hub->Mission->ChangeMissionID, 1);
    // Another row's tap while that video plays is ignored and does not take the exchange over.
    ASSERT_TRUE(Tap(Row(0, "ChangeButton")));
    EXPECT_EQ(hub->Mission->ChangeMissionID, 1);
    EXPECT_EQ(VideosAsked(), 1);
    VideoWatched();
    Seconds(1.0f);
    EXPECT_NE(hub->Data->dailyMissions[1].missionID, static_cast<int>(MissionType::PlayGames));
    EXPECT_EQ(hub->Data->dailyMissions[0].missionID, static_cast<int>(MissionType::CollectFood));
    EXPECT_EQ(Text(Row(1, "Title")), MissionPanel::Title(ToString(static_cast<MissionType>(hub->Data->dailyMissions[1].missionID)),
                                                         hub->gameConfig.allDailyMissions[static_cast<size_t>(hub->Data->dailyMissions[1].missionID)]
                                                             .parameters[static_cast<size_t>(hub->Data->dailyMissions[1].missionSettingsID)]
                                                             .target));
}

TEST_F(MissionScreen, AchievementRowsPayAndTheLastClaimOpensTheRoyalWormWhichIsSavedOnce) {
    MissionScene::initCategory = MissionScene::kAchievementsTab;
    auto& saves = hub->Data->achievements;
    for (size_t i = 1; i < saves.size(); ++i) saves[i].rewardClaimed = saves[i].unlocked = true;
    saves[0].unlocked = true;
    hub->Data->completedAchievements = static_cast<int>(saves.size()) - 1;
    ASSERT_TRUE(Screen());
    Seconds(0.6f);
    const std::string prize = std::string(kPanel) + "AchievementsSide/";
    EXPECT_FALSE(Shown(prize + "ClaimWormButton"));
    EXPECT_EQ(Text(prize + "ProgressText"), "19 / 20");

    const int coins = hub->Data->zelmorasBasic;
    ASSERT_TRUE(Tap("MissionCanvas/Screen/Achievements/List/Viewport/Content/AchievementCell 0/ClaimButton"));
    EXPECT_EQ(hub->Data->zelmorasBasic - coins, hub->gameConfig.allAchievements[0].rewardAmount);
    EXPECT_TRUE(saves[0].rewardClaimed);
    // The prize's button shows at once, without leaving the tab.
    EXPECT_TRUE(Shown(prize + "ClaimWormButton"));

    const int writes = store.Writes();
    const auto& prizeWorm = hub->gameConfig.allWorms[GameConfig::kAchievementsWormIndex].pseudoID;
    EXPECT_TRUE(RewardPanel::AwardPrizeWorm(*hub));
    EXPECT_FALSE(RewardPanel::AwardPrizeWorm(*hub));
    EXPECT_EQ(hub->Data->achievementsStatus, 1);
    EXPECT_EQ(std::count(hub->Data->unlockedWorms.begin(), hub->Data->unlockedWorms.end(), prizeWorm), 1);
    EXPECT_GT(store.Writes(), writes);
    Seconds(1.5f);
    EXPECT_EQ(store.SynchronizeRequests(), 1);
}

TEST_F(MissionScreen, AnOldProfileWhoseCounterSaysAllClaimedIsReadFromItsList) {
    MissionScene::initCategory = MissionScene::kAchievementsTab;
    hub->Data->completedAchievements = 20;
    ASSERT_TRUE(Screen());
    Seconds(0.6f);
    EXPECT_FALSE(Shown(std::string(kPanel) + "AchievementsSide/ClaimWormButton"));
    EXPECT_FALSE(RewardPanel::AwardPrizeWorm(*hub));
}

// --- pictures ------------------------------------------------------------------------------------

class MissionPictures : public MissionScreen {
protected:
    void SetUp() override { Open(true); }
};

TEST_F(MissionPictures, BothTabsInTheirStates) {
    Complete(0);
    hub->Data->dailyMissions[1].missionProgress = 1;
    ASSERT_TRUE(Screen());
    Picture("missions-open-completed.png");
    ASSERT_TRUE(Tap(Row(0, "ClaimButton")));
    Complete(1);
    MissionScene::Ref->missionPanels[1]->SetData(1);
    Picture("missions-claimed-row.png");
    ASSERT_TRUE(Tap(Row(1, "ClaimButton")));
    Complete(2);
    MissionScene::Ref->missionPanels[2]->SetData(2);
    ASSERT_TRUE(Tap(Row(2, "ClaimButton")));
    Seconds(1.0f);
    Picture("missions-reward-claimable.png");
    ASSERT_TRUE(Tap(std::string(kPanel) + "MissionsSide/Claimable/ClaimButton"));
    Seconds(1.0f);
    Picture("missions-reward-claimed.png");

    auto& saves = hub->Data->achievements;
    saves[0].unlocked = true;
    saves[1].unlocked = saves[1].rewardClaimed = true;
    saves[2].progress = 3;
    MissionScene::Ref->RefreshAchievements();
    ASSERT_TRUE(Tap("MissionCanvas/Screen/AchievementsTab"));
    Seconds(1.0f);
    Picture("missions-achievements.png");
}

}  // namespace
}  // namespace Zelmora::Game
