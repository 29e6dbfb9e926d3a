// The daily missions' stories: a mission reported past its target is claimed once for its coins,
// counting towards the day's main reward and the two daily achievements; an exchange brings another
// mission of the slot's category, or nothing when the category has no other; and the daily reset's
// main reward is fresh and in its ranges.
#include "game/Scripts/Rules/DailyMissions.h"
#include "game/Scripts/Rules/MainReward.h"
#include "tests/game/Rules/RulesStory.h"

namespace Zelmora::Game {
namespace {

// These stories play the daily missions and the main reward against the fixture's profile, then
// read the outcome from that profile and from what the listener wrote into heard. SetUp puts one
// open mission in each slot, in category order, so Slot can use the category's number as the
// index. The rule objects keep to the fixture's profile, which is why the exchange story can build
// a new DailyMissions for each call and still see the result.
MissionSave Open(MissionType type) { return MissionSave{static_cast<int>(type), 0, 0, static_cast<int>(MissionStatus::Open)}; }

class DailyMissionStory : public RulesStory {
protected:
    void SetUp() override {
        // The base builds the catalogue and the new player's profile first; the missions go in
        // afterwards so that they replace whatever that setup left.
        RulesStory::SetUp();
        profile.dailyMissions = {Open(MissionType::PlayGames), Open(MissionType::FinishTop3), Open(MissionType::SpinWheel)};
    }
    const MissionSave& Slot(MissionCategoryType c) const { return profile.dailyMissions[static_cast<size_t>(c)]; }
};

TEST_F(DailyMissionStory, AFinishedMissionIsClaimedOnceForItsCoins) {
    DailyMissions missions(profile, catalogue, listener);

    missions.ClaimMission(MissionType::PlayGames);
    EXPECT_EQ(profile.zelmorasBasic, 350) << "an open mission pays nothing";
    missions.ReportProgress(MissionType::CollectFood, 5);
    EXPECT_EQ(Slot(MissionCategoryType::Gameplay).missionProgress, 0) << "CollectFood is not among today's missions";

    // Two reports of 2 make 4, one past the target of 3, so the progress has to stop at 3 while
    // the status turns to Completed.
    missions.ReportProgress(MissionType::PlayGames, 2);
    missions.ReportProgress(MissionType::PlayGames, 2);
    EXPECT_EQ(Slot(MissionCategoryType::Gameplay).missionProgress, kTarget);
    EXPECT_EQ(Slot(MissionCategoryType::Gameplay).missionStatus, static_cast<int>(MissionStatus::Completed));
    EXPECT_TRUE(heard.saves.empty()) << "reports leave the saving to their callers";

    missions.ClaimMission(MissionType::PlayGames);
    missions.ClaimMission(MissionType::PlayGames);

    EXPECT_EQ(Slot(MissionCategoryType::Gameplay).missionStatus, static_cast<int>(MissionStatus::Claimed));
    EXPECT_EQ(profile.zelmorasBasic, 350 + kMissionReward);
    // A single pair, 350 to 390, shows that the second claim paid nothing. It also shows that
    // Coin_Magnet's unlock does not add its own 50 coins here.
    EXPECT_EQ(heard.coins, (std::vector<std::pair<int, int>>{{350, 390}}));
    EXPECT_EQ(profile.dailyMissionProgress, 1);
    EXPECT_EQ(Achievement(AchievementType::Daily_Devotee).progress, 1);
    EXPECT_EQ(Achievement(AchievementType::All_Daily_Done).progress, 1);
    // The 40 coins of the claim count as coins earned, far over the goal of 10, and the progress
    // is held at the goal.
    EXPECT_EQ(Achievement(AchievementType::Coin_Magnet).progress, kGoal);
    EXPECT_EQ(heard.saves.size(), 2u) << "Coin_Magnet's unlock, then the claim";
}

TEST_F(DailyMissionStory, AnExchangeBringsAnotherMissionOfTheCategoryOrNothing) {
    // The replacement is drawn at random, so one seed could avoid the old mission by luck. Each
    // round puts PlayGames back first, so it is the same mission that must not return.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Engine::Random::InitState(seed);
        profile.dailyMissions[0] = Open(MissionType::PlayGames);
        DailyMissions(profile, catalogue, listener).ChangeMission(0);
        const auto now = static_cast<MissionType>(Slot(MissionCategoryType::Gameplay).missionID);
        EXPECT_TRUE(now == MissionType::CollectFood || now == MissionType::EliminatePlayers) << static_cast<int>(now);
    }
    // The exchanges above may have asked for saves, so the count is taken here and only compared
    // with itself below.
    const size_t saves = heard.saves.size();

    DailyMissions(profile, catalogue, listener).ChangeMission(static_cast<int>(MissionCategoryType::Monetization));
    EXPECT_EQ(Slot(MissionCategoryType::Monetization).missionID, static_cast<int>(MissionType::SpinWheel));
    // Only slots 0 to 2 exist, so 7 must be turned away without a change or a save.
    DailyMissions(profile, catalogue, listener).ChangeMission(7);
    EXPECT_EQ(heard.saves.size(), saves) << "nothing exchanged, nothing saved";
}

TEST_F(DailyMissionStory, TheDailyResetDrawsAFreshMainReward) {
    profile.dailyMainReward = DailyMainReward{999, 999, 4, true};

    MainReward(profile, catalogue, listener).GenerateMainReward();

    const DailyMainReward& reward = profile.dailyMainReward;
    EXPECT_GE(reward.coins, MainReward::kCoinsMin);
    EXPECT_LT(reward.coins, MainReward::kCoinsMax);
    EXPECT_GE(reward.gems, MainReward::kGemsMin);
    EXPECT_LT(reward.gems, MainReward::kGemsMax);
    EXPECT_EQ(reward.boosterAmount, 1);
    EXPECT_FALSE(reward.claimed);
}

}  // namespace
}  // namespace Zelmora::Game
