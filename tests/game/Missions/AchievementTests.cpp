// The achievement rules on a bare hub: counters that stop at their goal and unlock once, told to
// the game services by name; claims that pay only unlocked achievements, through the wallet; and
// the three collection achievements read off the profile at start-up.
#include "tests/game/Missions/MissionWorld.h"

#include <string>
#include <vector>

namespace Zelmora::Game {
namespace {

// Collects the reported names in the order they were sent, and along the way checks that each
// report says 100 percent, so partial progress sent to the platform fails whichever test calls
// this.
std::vector<std::string> Reported(const Engine::GameServicesTestDouble& platform) {
    std::vector<std::string> ids;
    for (const auto& r : platform.progressReports) {
        EXPECT_EQ(r.percent, 100.0) << r.achievementId;
        ids.push_back(r.achievementId);
    }
    return ids;
}

TEST_F(MissionWorld, ANewProfileOwnsOneOfEachCollection) {
    for (const AchievementSave& a : hub->Data->achievements) {
        const auto type = static_cast<AchievementType>(a.id);
        // These three count things owned, and a new player starts with one of each, so they begin
        // at 1 while the others begin at 0.
        const bool owned = type == AchievementType::Food_Stylist || type == AchievementType::Map_Skinner || type == AchievementType::Collector;
        EXPECT_EQ(a.progress, owned ? 1 : 0) << ToString(type);
        EXPECT_FALSE(a.unlocked || a.rewardClaimed) << ToString(type);
    }
    // The loop above would pass on an empty or shortened list; the equal sizes rule that out.
    EXPECT_EQ(hub->Data->achievements.size(), hub->gameConfig.allAchievements.size());
}

TEST_F(MissionWorld, OvershootStopsAtTheGoalAndUnlocksOnce) {
    // The goal is read from the configuration, so rebalancing it does not break the test.
    const int goal = Goal(AchievementType::Boost_Me_Up).goalAmount;
    // One short of the goal is the last amount that must stay locked and unreported.
    hub->Mission->ReportAchievement(AchievementType::Boost_Me_Up, goal - 1);
    EXPECT_FALSE(Achievement(AchievementType::Boost_Me_Up).unlocked);
    EXPECT_TRUE(platform.progressReports.empty());
    const int writes = store.Writes();

    // This would bring the counter to four above the goal, so reading exactly the goal afterwards
    // proves the cap.
    hub->Mission->ReportAchievement(AchievementType::Boost_Me_Up, 5);
    EXPECT_EQ(Achievement(AchievementType::Boost_Me_Up).progress, goal);
    EXPECT_TRUE(Achievement(AchievementType::Boost_Me_Up).unlocked);
    EXPECT_EQ(Reported(platform), (std::vector<std::string>{"Boost_Me_Up"}));
    EXPECT_GT(store.Writes(), writes);

    // A report after the unlock must neither move the counter nor tell the platform again, hence
    // still a single report.
    hub->Mission->ReportAchievement(AchievementType::Boost_Me_Up, 3);
    EXPECT_EQ(Achievement(AchievementType::Boost_Me_Up).progress, goal);
    EXPECT_EQ(platform.progressReports.size(), 1u);
}

TEST_F(MissionWorld, ReportsToAClaimedAchievementAreIgnored) {
    // The fields are the id, unlocked, rewardClaimed and progress. Claimed without unlocked is an
    // unusual state, chosen so that only the claimed flag can be what stops the report.
    Achievement(AchievementType::Worm_Hunter) = {static_cast<int>(AchievementType::Worm_Hunter), false, true, 7};
    hub->Mission->ReportAchievement(AchievementType::Worm_Hunter, 1000);
    EXPECT_EQ(Achievement(AchievementType::Worm_Hunter).progress, 7);
    EXPECT_FALSE(Achievement(AchievementType::Worm_Hunter).unlocked);
    EXPECT_TRUE(platform.progressReports.empty());
}

TEST_F(MissionWorld, ClaimPaysTheRewardThroughTheWalletOnce) {
    // A fixed reward makes the expected sums independent of the shipped configuration.
    Goal(AchievementType::Keymaster).rewardAmount = 100;
    AchievementSave& keymaster = Achievement(AchievementType::Keymaster);
    // The flag is set directly, without any progress report, so the platform report checked below
    // has to come from the claim itself.
    keymaster.unlocked = true;
    const int coins = hub->Data->zelmorasBasic;
    const int magnet = Achievement(AchievementType::Coin_Magnet).progress;
    const int writes = store.Writes();

    hub->Mission->ClaimAchievement(AchievementType::Keymaster);
    EXPECT_EQ(hub->Data->zelmorasBasic, coins + 100);
    // Coin_Magnet counts coins earned through the wallet. Its rise by the same 100 shows that the
    // reward was not simply added to the balance.
    EXPECT_EQ(Achievement(AchievementType::Coin_Magnet).progress, magnet + 100);
    EXPECT_TRUE(keymaster.rewardClaimed);
    EXPECT_EQ(hub->Data->completedAchievements, 1);
    EXPECT_EQ(Reported(platform), (std::vector<std::string>{"Keymaster"}));
    EXPECT_GT(store.Writes(), writes);

    // The second claim finds rewardClaimed set and must pay and count nothing.
    hub->Mission->ClaimAchievement(AchievementType::Keymaster);
    EXPECT_EQ(hub->Data->zelmorasBasic, coins + 100);
    EXPECT_EQ(hub->Data->completedAchievements, 1);
}

TEST_F(MissionWorld, ClaimOfALockedAchievementChangesNothing) {
    // One below the goal is the closest a locked achievement gets, so a claim that rounds or
    // compares loosely would be caught.
    Achievement(AchievementType::Keymaster).progress = Goal(AchievementType::Keymaster).goalAmount - 1;
    const int coins = hub->Data->zelmorasBasic;
    hub->Mission->ClaimAchievement(AchievementType::Keymaster);
    EXPECT_FALSE(Achievement(AchievementType::Keymaster).rewardClaimed);
    EXPECT_EQ(hub->Data->zelmorasBasic, coins);
    EXPECT_EQ(hub->Data->completedAchievements, 0);
    EXPECT_TRUE(platform.progressReports.empty());
}

// ---- the collection achievements at start-up -----------------------------------------------

template <typename Items>
std::vector<std::string> FirstIds(const Items& items, size_t n) {
    std::vector<std::string> ids;
    for (size_t i = 0; i < n && i < items.size(); ++i) ids.push_back(items[i].pseudoID);
    return ids;
}

TEST_F(MissionWorld, ANewProfileNeedsNothingDerived) {
    const auto before = hub->Data->achievements;
    // Start-up validation must not write when it changes nothing, otherwise each launch would cost
    // a needless save.
    const int writes = store.Writes();
    hub->ValidateAchievements();
    EXPECT_EQ(hub->Data->achievements, before);
    EXPECT_EQ(store.Writes(), writes);
}

TEST_F(MissionWorld, OwningEveryFoodOrBackgroundUnlocksItsAchievementSilently) {
    const size_t foods = hub->gameConfig.allFoods.size();
    // All foods but one must not be enough here, in contrast to the worm collection, which accepts
    // one missing.
    hub->Data->unlockedFood = FirstIds(hub->gameConfig.allFoods, foods - 1);
    hub->Data->unlockedBackgrounds = FirstIds(hub->gameConfig.allBackgrounds, hub->gameConfig.allBackgrounds.size());
    hub->ValidateAchievements();
    EXPECT_FALSE(Achievement(AchievementType::Food_Stylist).unlocked) << "one food is still missing";
    EXPECT_TRUE(Achievement(AchievementType::Map_Skinner).unlocked);

    hub->Data->unlockedFood = FirstIds(hub->gameConfig.allFoods, foods);
    // The count is taken anew after the first validation, which may already have saved for
    // Map_Skinner, so the rise below belongs to Food_Stylist alone.
    const int writes = store.Writes();
    hub->ValidateAchievements();
    EXPECT_TRUE(Achievement(AchievementType::Food_Stylist).unlocked);
    EXPECT_GT(store.Writes(), writes);
    EXPECT_TRUE(platform.progressReports.empty()) << "derived unlocks are not reported";
}

// A goal and a number of owned worms, with the achievement's state before and after validation.
struct CollectorCase {
    const char* name;
    int goal;
    int owned;  // worm skins in the profile; the shipped catalogue has 16
    // The id, unlocked, rewardClaimed and progress, in that order.
    AchievementSave before;
    int progress;
    bool unlocked;
};

class CollectorTest : public MissionWorld, public ::testing::WithParamInterface<CollectorCase> {};

TEST_P(CollectorTest, FollowsTheOwnedWorms) {
    const CollectorCase& c = GetParam();
    // The rows depend on this size: 15 owned means all but one only while the catalogue has 16
    // worms. Adding a worm means revising them.
    ASSERT_EQ(hub->gameConfig.allWorms.size(), 16u);
    Goal(AchievementType::Collector).goalAmount = c.goal;
    Achievement(AchievementType::Collector) = c.before;
    // Ownership is replaced as a whole, so the worms a new profile starts with do not add to the
    // count.
    hub->Data->unlockedWorms = FirstIds(hub->gameConfig.allWorms, static_cast<size_t>(c.owned));
    hub->ValidateAchievements();
    EXPECT_EQ(Achievement(AchievementType::Collector).progress, c.progress);
    EXPECT_EQ(Achievement(AchievementType::Collector).unlocked, c.unlocked);
    EXPECT_TRUE(platform.progressReports.empty());
}

constexpr int kCollector = static_cast<int>(AchievementType::Collector);

// Two ways lead to the unlock. With a goal of 10, owning 12 stops the progress at 10 and unlocks.
// With a goal of 20, which 16 worms cannot reach, 15 owned still unlock and the progress stays at
// 15, while 14 do not. The claimed row keeps its 10 although 12 are owned.
INSTANTIATE_TEST_SUITE_P(
    Cases, CollectorTest,
    ::testing::Values(CollectorCase{"BelowGoal", 20, 6, {kCollector, false, false, 1}, 6, false},
                      CollectorCase{"ReachesGoalBelowAllButOne", 10, 12, {kCollector, false, false, 1}, 10, true},
                      CollectorCase{"OneShortOfAllButOne", 20, 14, {kCollector, false, false, 3}, 14, false},
                      CollectorCase{"AllButOneUnlocksBelowGoal", 20, 15, {kCollector, false, false, 3}, 15, true},
                      CollectorCase{"AllWorms", 20, 16, {kCollector, false, false, 3}, 16, true},
                      CollectorCase{"ClaimedStaysAsItIs", 10, 12, {kCollector, true, true, 10}, 10, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Zelmora::Game
