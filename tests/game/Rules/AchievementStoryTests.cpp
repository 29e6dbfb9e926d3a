// The achievements' stories: a claim pays its coins through the wallet (so they count towards
// Coin_Magnet too) exactly once, and the start-up's look at the collection unlocks what the profile
// already owns, saving it without telling the game services.
#include "game/Scripts/Rules/Achievements.h"
#include "tests/game/Rules/RulesStory.h"

namespace Zelmora::Game {
namespace {

TEST_F(RulesStory, AClaimPaysThroughTheWalletOnce) {
    Achievement(AchievementType::Keymaster).progress = kGoal - 1;
    Achievements achievements(profile, catalogue, listener);

    achievements.ClaimAchievement(AchievementType::Keymaster);
    EXPECT_EQ(profile.zelmorasBasic, 350) << "a locked achievement pays nothing";

    achievements.ReportAchievement(AchievementType::Keymaster, 1);
    achievements.ClaimAchievement(AchievementType::Keymaster);
    achievements.ClaimAchievement(AchievementType::Keymaster);

    EXPECT_EQ(profile.zelmorasBasic, 350 + kAchievementReward);
    EXPECT_EQ(Achievement(AchievementType::Coin_Magnet).progress, kGoal) << "50 coins, capped at the goal";
    EXPECT_EQ(profile.completedAchievements, 1);
    EXPECT_TRUE(Achievement(AchievementType::Keymaster).rewardClaimed);
    // Unlocked, claimed (told again), and Coin_Magnet completed by the reward itself.
    EXPECT_EQ(heard.completed, (std::vector<AchievementType>{AchievementType::Keymaster, AchievementType::Keymaster,
                                                             AchievementType::Coin_Magnet}));
    EXPECT_EQ(heard.coins, (std::vector<std::pair<int, int>>{{350, 400}}));
}

TEST_F(RulesStory, TheCollectionIsReadOffWhatTheProfileOwns) {
    profile.unlockedFood = {"apple", "donut", "pizza"};
    profile.unlockedWorms = {"starter", "blue", "gold", "stripes"};
    Achievement(AchievementType::Map_Skinner).rewardClaimed = true;
    profile.unlockedBackgrounds = {"day", "night"};

    Achievements(profile, catalogue, listener).ValidateAchievements();

    EXPECT_TRUE(Achievement(AchievementType::Food_Stylist).unlocked);
    // Every worm but the final prize is owned: complete whatever the goal, the counter at 4.
    EXPECT_TRUE(Achievement(AchievementType::Collector).unlocked);
    EXPECT_EQ(Achievement(AchievementType::Collector).progress, 4);
    EXPECT_FALSE(Achievement(AchievementType::Map_Skinner).unlocked) << "a claimed achievement stays as it is";
    EXPECT_EQ(heard.saves.size(), 1u);
    EXPECT_TRUE(heard.completed.empty()) << "the game services hear only of reports and claims";

    Achievements(profile, catalogue, listener).ValidateAchievements();
    EXPECT_EQ(heard.saves.size(), 1u) << "nothing changed the second time";
}

}  // namespace
}  // namespace Zelmora::Game
