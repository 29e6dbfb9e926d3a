// The account level rules: the requirement curve, the halves-to-even scaling and the carry-over.
#include "framework/Scripts/DataManager.h"
#include "game/Scripts/GameLoop/GameScene.h"
#include "legacy/Scripts/LevelManager.h"

#include <gtest/gtest.h>

namespace Zelmora::Game {
namespace {

// Checks the level arithmetic on a bare profile, without an application or a match. LevelManager
// works on the fixture's own profile through a pointer, so the tests set that profile up, call the
// manager and read the change back from it.
class LevelRules : public ::testing::Test {
protected:
    LevelRules() {
        profile.accountLevel = 1;
        profile.accountExperience = 0;
        levels.SetProfile(&profile);
    }
    // Declared before levels and so destroyed after it, which keeps the manager's pointer valid
    // for as long as the manager lives.
    DataManager profile;
    LevelManager levels;
};

// The figure for a level is what it takes to leave that level: 277 leads from level 1 to level 2.
TEST(LevelRequirement, FollowsTheCurveInSinglePrecision) {
    const std::pair<int, int> cases[] = {{1, 277}, {2, 358}, {3, 443}, {4, 530}, {5, 620}, {10, 1107}};
    for (auto [level, required] : cases) EXPECT_EQ(LevelManager::RequiredForLevel(level), required) << "level " << level;
}

TEST_F(LevelRules, ABigFirstMatchReachesLevelTwoWithTheSurplusKept) {
    // 300 food and 3 eliminations: 210 + 150, capped at the match's 300.
    const int experience = GameScene::ExperienceFor(300, 3, 50, 300);
    ASSERT_EQ(experience, 300);
    // Only asks. Had it added anything, the 300 - 277 = 23 left at the end would not come out.
    EXPECT_TRUE(levels.IsLevelUp(experience));
    EXPECT_TRUE(levels.AddExperience(experience));
    EXPECT_EQ(profile.accountLevel, 2);
    EXPECT_EQ(profile.accountExperience, 23);
}

TEST_F(LevelRules, ExactlyTheRequirementLevelsUpAndLeavesNothing) {
    profile.accountExperience = 200;
    // 200 + 76 = 276 is one short of 277, and the single point after it closes the gap exactly.
    EXPECT_FALSE(levels.IsLevelUp(76));
    EXPECT_FALSE(levels.AddExperience(76));
    EXPECT_EQ(profile.accountExperience, 276);
    EXPECT_TRUE(levels.AddExperience(1));
    EXPECT_EQ(profile.accountLevel, 2);
    EXPECT_EQ(profile.accountExperience, 0);
}

TEST_F(LevelRules, OneCallRaisesAtMostOneLevel) {
    EXPECT_TRUE(levels.AddExperience(2000));
    EXPECT_EQ(profile.accountLevel, 2);
    // The 1723 left over is far above the 358 that level 2 asks for, yet it stays as experience.
    EXPECT_EQ(profile.accountExperience, 2000 - 277);
}

TEST_F(LevelRules, TheMultiplierRoundsHalvesToEven) {
    levels.xpMultiplier = 1.5f;
    // 3 gives 4.5 and goes down to 4, while 5 gives 7.5 and goes up to 8. Rounding halves up would
    // turn the first into 5.
    const std::pair<int, int> cases[] = {{3, 4}, {5, 8}, {1, 2}, {10, 15}};
    for (auto [amount, scaled] : cases) EXPECT_EQ(levels.ScaledAmount(amount), scaled) << "amount " << amount;
    // AddExperience applies the multiplier itself, so callers must pass the unscaled amount.
    levels.AddExperience(3);
    EXPECT_EQ(profile.accountExperience, 4);
}

// Each food counts for 0.7: one food gives nothing and ten give 7.
TEST(MatchExperience, RoundsTheFoodShareDown) {
    EXPECT_EQ(GameScene::ExperienceFor(1, 0, 50, 300), 0);
    EXPECT_EQ(GameScene::ExperienceFor(10, 0, 50, 300), 7);
}

}  // namespace
}  // namespace Zelmora::Game
