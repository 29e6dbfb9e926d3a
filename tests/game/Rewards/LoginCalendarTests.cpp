// The login calendar as stories over a profile: what a day pays plainly and doubled, the big
// seventh day of later weeks, claims that pay once a day, missed days that pause the calendar,
// and when the menu brings the calendar up by itself.
#include "engine/core/Random.h"
#include "framework/Scripts/NetworkManager.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/Configs/CatalogueLoader.h"
#include "game/Scripts/Rules/LoginCalendar.h"

#include <gtest/gtest.h>

namespace Zelmora::Game {
namespace {

class CalendarStory : public ::testing::Test {
protected:
    void SetUp() override {
        auto loaded = CatalogueLoader::Load();
        ASSERT_TRUE(loaded) << loaded.error;
        hub = &ZelmoraManager::Create(std::move(*loaded.config));
        hub->Data->InitializeBaseData();
        // The first start's reset has run: its marker is not a claim.
        hub->Data->lastDailyResetDateUtc = NetworkManager::FormatResetMarker(hub->Data->CurrentDate());
    }
    void TearDown() override { ZelmoraManager::Destroy(); }

    // The next start on a new day: the reset's calendar step, and the marker of that day's reset.
    void NextDay() {
        calendar().Advance();
        hub->Data->lastDailyResetDateUtc = "2000-01-01T00:00:00Z";
    }
    LoginCalendar calendar() { return LoginCalendar(*hub->Data, hub->gameConfig); }
    DataManager& data() { return *hub->Data; }

    ZelmoraManager* hub = nullptr;
};

TEST_F(CalendarStory, EachDayPaysItsRewardDoubledWhereItMay) {
    struct Case {
        int day;
        int week;
        bool isDouble;
        int coins, gems, keys, boosters;
        const char* worm;
    };
    // The shipped week: 100 coins, a magnet, 200 coins, 10 gems, a key, 300 coins, the login worm.
    const Case cases[] = {
        {0, 0, false, 100, 0, 0, 0, ""}, {0, 0, true, 200, 0, 0, 0, ""},   {1, 0, false, 0, 0, 0, 1, ""},
        {1, 0, true, 0, 0, 0, 2, ""},    {3, 0, true, 0, 20, 0, 0, ""},     {4, 0, false, 0, 0, 1, 0, ""},
        {4, 0, true, 0, 0, 1, 0, ""},    {6, 0, false, 0, 0, 0, 0, "L0M"},  {6, 1, false, 500, 50, 0, 1, ""},
        {6, 3, true, 500, 50, 0, 1, ""},
    };
    for (const Case& c : cases) {
        data().dailyLoginWeek = c.week;
        const auto pay = calendar().RewardForDay(c.day, c.isDouble, 2);
        ASSERT_TRUE(pay) << c.day;
        EXPECT_EQ(pay->coins, c.coins) << c.day << " week " << c.week;
        EXPECT_EQ(pay->gems, c.gems) << c.day;
        EXPECT_EQ(pay->keys, c.keys) << c.day;
        EXPECT_EQ(pay->BoosterTotal(), c.boosters) << c.day;
        EXPECT_EQ(pay->wormID, c.worm) << c.day;
    }
    // The big day's booster is one of the five real kinds, whatever the draw asks for.
    data().dailyLoginWeek = 1;
    EXPECT_EQ(calendar().RewardForDay(6, false, 9)->boosters[4], 1);
    EXPECT_FALSE(calendar().RewardForDay(7, false, 0));
    EXPECT_FALSE(calendar().RewardForDay(-1, false, 0));
}

TEST_F(CalendarStory, MissedDaysPauseTheCalendarAndAClaimPaysOnceADay) {
    data().currentDay = 2;
    ASSERT_TRUE(calendar().Claim(false, 0));
    EXPECT_EQ(data().lastClaimedDay, 2);
    EXPECT_EQ(data().dayClaimed, 1);
    EXPECT_TRUE(data().HasLoggedInToday());
    EXPECT_FALSE(calendar().Claim(true, 0));

    // Three days away: the calendar moves on once, then waits.
    for (int i = 0; i < 3; ++i) NextDay();
    EXPECT_EQ(data().currentDay, 3);
    const int gems = hub->gameConfig.dailyRewards[3].amount;
    const auto pay = calendar().Claim(true, 0);
    ASSERT_TRUE(pay);
    EXPECT_EQ(pay->gems, 2 * gems);

    // Left running over midnight: today's date no longer matches, but the day is still claimed.
    data().lastDailyResetDateUtc = "1999-12-31";
    EXPECT_FALSE(data().HasLoggedInToday());
    EXPECT_FALSE(calendar().CanClaim());
    EXPECT_FALSE(calendar().Claim(false, 0));
    EXPECT_EQ(data().currentDay, 3);
}

TEST_F(CalendarStory, TheSeventhDayEndsTheWeekAndTheNextStartsAFreshOne) {
    data().currentDay = 6;
    data().lastClaimedDay = 5;
    EXPECT_FALSE(calendar().OffersDouble());
    const auto pay = calendar().Claim(true, 0);
    ASSERT_TRUE(pay);
    EXPECT_EQ(pay->wormID, GameConfig::kLoginWormID);
    EXPECT_EQ(data().isNewWeek, 1);
    NextDay();
    EXPECT_EQ(data().currentDay, 0);
    EXPECT_EQ(data().lastClaimedDay, -1);
    EXPECT_EQ(data().dailyLoginWeek, 1);
    EXPECT_EQ(data().isNewWeek, 0);
    EXPECT_TRUE(calendar().CanClaim());
}

TEST_F(CalendarStory, TheMenuShowsTheCalendarFromTheThirdFinishedMatchOncePerRun) {
    data().profileTotalGames = 2;
    EXPECT_FALSE(data().ShouldShowLoginReward());
    data().profileTotalGames = 3;
    EXPECT_TRUE(data().ShouldShowLoginReward());
    data().dailyLoginForced = true;
    EXPECT_FALSE(data().ShouldShowLoginReward());
    data().dailyLoginForced = false;
    ASSERT_TRUE(calendar().Claim(false, 0));
    EXPECT_FALSE(data().ShouldShowLoginReward());
}

TEST_F(CalendarStory, ADamagedDayOnOfferIsHeldInsideTheCalendar) {
    data().currentDay = 40;
    EXPECT_EQ(calendar().CurrentDay(), 6);
    data().currentDay = -3;
    EXPECT_EQ(calendar().CurrentDay(), 0);
    EXPECT_TRUE(calendar().Claim(false, 0));
}

}  // namespace
}  // namespace Zelmora::Game
