// The day's draws told as stories: a played day's missions and claimed reward give way to three
// open missions, one per category in slot order, and a fresh reward, and the discount falls on a
// worm that can still be given away; once none is left the discount stays where it was; a category
// the catalogue lacks is left out and named; a new profile's first reward follows the catalogue's
// ranges.
#include "game/Scripts/Rules/DailyDraws.h"

#include "engine/core/Log.h"
#include "tests/game/Rules/RulesStory.h"

#include <gmock/gmock.h>

namespace Zelmora::Game {
namespace {

using Engine::LogCapture;
using Engine::LogLevel;

class DailyDrawStory : public RulesStory {};

TEST_F(DailyDrawStory, ANewDayBringsThreeOpenMissionsAFreshRewardAndAWormOnSale) {
    for (int day = 0; day < 6; ++day) {
        SCOPED_TRACE(day);
        // given a played day: the missions done, the reward claimed, a worm bought
        profile.dailyMissions = {{0, 0, kTarget, 2}, {4, 0, kTarget, 2}};
        profile.dailyMainReward = DailyMainReward{500, 90, 3, true};
        profile.unlockedWorms = {"starter", "blue"};
        profile.wormDiscountIndex = 1;

        DailyDraws draws(profile, catalogue);
        draws.DrawDailyMissions();
        draws.DrawMainReward();
        draws.DrawWormDiscount();

        ASSERT_EQ(profile.dailyMissions.size(), 3u);
        for (size_t slot = 0; slot < 3; ++slot) {
            const MissionSave& m = profile.dailyMissions[slot];
            EXPECT_EQ(catalogue.allDailyMissions[static_cast<size_t>(m.missionID)].category, static_cast<MissionCategoryType>(slot));
            EXPECT_EQ(m.missionSettingsID, 0) << "the only variant";
            EXPECT_EQ(m.missionProgress, 0);
            EXPECT_EQ(m.missionStatus, static_cast<int>(MissionStatus::Open));
        }
        const DailyMainReward& r = profile.dailyMainReward;
        EXPECT_THAT(r.coins, ::testing::AllOf(::testing::Ge(200), ::testing::Lt(300)));
        EXPECT_THAT(r.gems, ::testing::AllOf(::testing::Ge(15), ::testing::Lt(25)));
        EXPECT_EQ(r.boosterAmount, 1);
        EXPECT_FALSE(r.claimed);
        // neither the starter, the special "royal" nor the owned "blue"
        EXPECT_THAT(profile.wormDiscountIndex, ::testing::AnyOf(3, 4));
    }
}

TEST_F(DailyDrawStory, TheDiscountStaysWhenNoWormIsLeftToGiveAway) {
    profile.unlockedWorms = {"starter", "blue", "gold", "stripes"};
    profile.wormDiscountIndex = 3;
    LogCapture log;
    DailyDraws(profile, catalogue).DrawWormDiscount();
    EXPECT_EQ(profile.wormDiscountIndex, 3);
    EXPECT_TRUE(log.Contains("Nie je čo odomknúť.", LogLevel::Warning));
}

TEST_F(DailyDrawStory, ACategoryTheCatalogueLacksIsLeftOutAndNamed) {
    catalogue.dailyMissions[static_cast<size_t>(MissionCategoryType::Progression)].missions.clear();
    LogCapture log;
    DailyDraws(profile, catalogue).DrawDailyMissions();
    ASSERT_EQ(profile.dailyMissions.size(), 2u);
    EXPECT_EQ(profile.dailyMissions[1].missionID, static_cast<int>(MissionType::SpinWheel)) << "Monetization's only mission";
    EXPECT_TRUE(log.Contains("no daily missions of category 1", LogLevel::Warning));
}

TEST_F(DailyDrawStory, ANewProfilesFirstRewardFollowsTheCatalogue) {
    catalogue.coinsMin = 40;
    catalogue.coinsMax = 41;
    catalogue.gemsMin = 7;
    catalogue.gemsMax = 8;
    DailyDraws(profile, catalogue).DrawFirstMainReward();
    EXPECT_EQ(profile.dailyMainReward, (DailyMainReward{40, 7, 1, false}));
}

}  // namespace
}  // namespace Zelmora::Game
