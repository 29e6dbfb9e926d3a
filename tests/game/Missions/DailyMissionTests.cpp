// The daily mission rules on a bare hub: progress reports that stop at the target and skip
// missions the player does not have today or has finished, claims that pay only completed
// missions and count towards the day and the achievements, and exchanges that always bring a
// different mission type.
#include "tests/game/Missions/MissionWorld.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace Zelmora::Game {
namespace {

TEST_F(MissionWorld, TheDaysDrawsHoldOneMissionPerCategoryAndAMainRewardInItsRanges) {
    // The lows start above and the highs below any expected value, so the first draw replaces all
    // four.
    int lowCoins = 1000, highCoins = 0, lowGems = 1000, highGems = 0;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        // Seeding each round makes the draws repeatable, so a failure shows up again on the next
        // run.
        Engine::Random::InitState(seed);
        hub->Data->DrawDailyMissions();
        ASSERT_EQ(hub->Data->dailyMissions.size(), 3u);
        for (size_t slot = 0; slot < 3; ++slot) {
            const MissionSave& m = hub->Data->dailyMissions[slot];
            // The mission's id doubles as its index in the catalogue, so the catalogue's order
            // must match the saved ids.
            const DailyMissionConfig& config = hub->gameConfig.allDailyMissions[static_cast<size_t>(m.missionID)];
            // A slot's position in the day's list is its category's number; the exchange and the
            // lookups by category rely on this.
            EXPECT_EQ(static_cast<size_t>(config.category), slot);
            // The settings id picks one of the mission's variants, so it has to stay below their
            // number.
            EXPECT_LT(m.missionSettingsID, static_cast<int>(config.parameters.size()));
            EXPECT_EQ(m.missionProgress, 0);
            EXPECT_EQ(m.missionStatus, static_cast<int>(MissionStatus::Open));
        }
        hub->Mission->GenerateMainReward();
        const DailyMainReward& r = hub->Data->dailyMainReward;
        EXPECT_EQ(r.boosterAmount, 1);
        EXPECT_FALSE(r.claimed);
        lowCoins = std::min(lowCoins, r.coins), highCoins = std::max(highCoins, r.coins);
        lowGems = std::min(lowGems, r.gems), highGems = std::max(highGems, r.gems);
    }
    // Comparing the extremes for equality checks both directions: no draw may leave the range, and
    // across the 300 seeds both ends must really come up. For coins that means 200 and 299, for
    // gems 15 and 24.
    EXPECT_EQ(std::pair(lowCoins, highCoins), std::pair(200, 299));
    EXPECT_EQ(std::pair(lowGems, highGems), std::pair(15, 24));
}

// A slot's starting state, a series of reports to one mission type, and what the slot should hold
// afterwards.
struct ReportCase {
    const char* name;
    MissionSave before;  // what the slot of the reported type's category holds
    // This may differ from the mission in the slot, which is how a report for a mission the player
    // does not have today is tried.
    MissionType reported;
    std::vector<int> amounts;
    int progress;
    MissionStatus status;
};

class ReportProgressTest : public MissionWorld, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(ReportProgressTest, AddsUpToTheTargetAndIgnoresWhatDoesNotApply) {
    const ReportCase& c = GetParam();
    // The type's number is its index in the catalogue. Going through the category finds the slot
    // the reported type would use, even when another mission occupies it.
    const auto category = hub->gameConfig.allDailyMissions[static_cast<size_t>(c.reported)].category;
    Slot(category) = c.before;
    // Counted after the slot is set up, so only the reports could add to it.
    const int writes = store.Writes();
    // The amounts are sent one after another. 140 and then 25 make 165 and must stop at the target
    // of 150. With 10 already done, adding 2147483647 would overflow an int, so the amount has to
    // be limited before it is added.
    for (int amount : c.amounts) hub->Mission->ReportProgress(c.reported, amount);
    EXPECT_EQ(Slot(category).missionID, c.before.missionID);
    EXPECT_EQ(Slot(category).missionProgress, c.progress);
    EXPECT_EQ(Slot(category).missionStatus, static_cast<int>(c.status));
    EXPECT_EQ(store.Writes(), writes) << "reports leave the saving to their callers";
}

// Targets of the first variants: CollectFood 150, PlayGames 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReportProgressTest,
    ::testing::Values(
        ReportCase{"BelowTarget", MissionOf(MissionType::PlayGames), MissionType::PlayGames, {1, 1}, 2, MissionStatus::Open},
        ReportCase{"ExactlyTarget", MissionOf(MissionType::PlayGames), MissionType::PlayGames, {3}, 3, MissionStatus::Completed},
        ReportCase{"OvershootStopsAtTarget", MissionOf(MissionType::CollectFood), MissionType::CollectFood, {140, 25},
                   150, MissionStatus::Completed},
        ReportCase{"HugeReportDoesNotWrap", MissionOf(MissionType::CollectFood, 10), MissionType::CollectFood,
                   {2147483647}, 150, MissionStatus::Completed},
        ReportCase{"CompletedIgnoresMore", MissionOf(MissionType::PlayGames), MissionType::PlayGames, {3, 5}, 3,
                   MissionStatus::Completed},
        ReportCase{"ClaimedIgnored", MissionOf(MissionType::PlayGames, 3, MissionStatus::Claimed), MissionType::PlayGames,
                   {1}, 3, MissionStatus::Claimed},
        // EliminatePlayers shares the Gameplay slot with CollectFood, which is today's.
        ReportCase{"TypeNotToday", MissionOf(MissionType::CollectFood, 4), MissionType::EliminatePlayers, {2}, 4,
                   MissionStatus::Open},
        ReportCase{"NegativeIgnored", MissionOf(MissionType::PlayGames, 2), MissionType::PlayGames, {-2}, 2,
                   MissionStatus::Open}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MissionWorld, ClaimPaysACompletedMissionOnceAndCountsTowardsTheDay) {
    const int reward = Variant(MissionType::PlayGames).reward;
    const int coins = hub->Data->zelmorasBasic;
    const int magnet = Achievement(AchievementType::Coin_Magnet).progress;
    // Three single reports reach the target of 3 and complete the mission, which is what allows
    // the claim below.
    for (int i = 0; i < 3; ++i) hub->Mission->ReportProgress(MissionType::PlayGames, 1);
    // Taken after the reports, so the later rise in writes comes from the claim.
    const int writes = store.Writes();

    hub->Mission->ClaimMission(MissionType::PlayGames);
    EXPECT_EQ(Slot(MissionCategoryType::Progression).missionStatus, static_cast<int>(MissionStatus::Claimed));
    EXPECT_EQ(hub->Data->zelmorasBasic, coins + reward);
    EXPECT_EQ(Achievement(AchievementType::Coin_Magnet).progress, magnet + reward) << "paid through the wallet";
    // A single claim feeds three counters: both daily achievements and the day's own progress.
    // Each must grow by exactly one, however large the reward.
    EXPECT_EQ(Achievement(AchievementType::Daily_Devotee).progress, 1);
    EXPECT_EQ(Achievement(AchievementType::All_Daily_Done).progress, 1);
    EXPECT_EQ(hub->Data->dailyMissionProgress, 1);
    EXPECT_GT(store.Writes(), writes);

    // The status is now Claimed, no longer Completed, so a repeated claim must leave coins and
    // counters alone.
    hub->Mission->ClaimMission(MissionType::PlayGames);
    EXPECT_EQ(hub->Data->zelmorasBasic, coins + reward);
    EXPECT_EQ(hub->Data->dailyMissionProgress, 1);
    EXPECT_EQ(Achievement(AchievementType::Daily_Devotee).progress, 1);
}

TEST_F(MissionWorld, ClaimOfAMissionNotCompletedOrNotTodayChangesNothing) {
    // Two of three games leave the mission open with real progress, so the claim is refused for
    // its status and not for an empty slot.
    hub->Mission->ReportProgress(MissionType::PlayGames, 2);
    const int coins = hub->Data->zelmorasBasic;
    const int writes = store.Writes();
    // All three claims are checked together by the totals below: if even one of them paid, counted
    // or saved, a check would fail.
    for (MissionType type : {MissionType::PlayGames, MissionType::FinishTop3, MissionType::CollectFood})
        hub->Mission->ClaimMission(type);
    EXPECT_EQ(Slot(MissionCategoryType::Progression).missionStatus, static_cast<int>(MissionStatus::Open));
    EXPECT_EQ(hub->Data->zelmorasBasic, coins);
    EXPECT_EQ(hub->Data->dailyMissionProgress, 0);
    EXPECT_EQ(Achievement(AchievementType::Daily_Devotee).progress, 0);
    EXPECT_EQ(store.Writes(), writes);
}

TEST_F(MissionWorld, ExchangeAlwaysBringsAnotherTypeOfTheCategoryAndSaves) {
    std::set<int> seen;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        Engine::Random::InitState(seed);
        // The slot is reset in each round, so every exchange starts from the same mission. The 90
        // already collected must not carry over to the new one.
        Slot(MissionCategoryType::Gameplay) = MissionOf(MissionType::CollectFood, 90);
        const int writes = store.Writes();
        hub->Mission->ChangeMission(static_cast<int>(MissionCategoryType::Gameplay));
        const MissionSave& now = Slot(MissionCategoryType::Gameplay);
        const DailyMissionConfig& config = hub->gameConfig.allDailyMissions[static_cast<size_t>(now.missionID)];
        // Many seeds are tried because a draw that merely happened to avoid the old type would
        // pass with a single one.
        ASSERT_NE(now.missionID, static_cast<int>(MissionType::CollectFood)) << "seed " << seed;
        EXPECT_EQ(config.category, MissionCategoryType::Gameplay);
        EXPECT_LT(now.missionSettingsID, static_cast<int>(config.parameters.size()));
        EXPECT_EQ(now.missionProgress, 0);
        EXPECT_EQ(now.missionStatus, static_cast<int>(MissionStatus::Open));
        EXPECT_GT(store.Writes(), writes);
        seen.insert(now.missionID);
    }
    // Both other Gameplay types must turn up and nothing else may, so an exchange that keeps
    // choosing the same replacement fails as well.
    EXPECT_EQ(seen, (std::set<int>{static_cast<int>(MissionType::EliminatePlayers), static_cast<int>(MissionType::SurviveTime)}));
}

// An exchange that must be refused, with the mission placed in the slot beforehand.
struct KeptCase {
    const char* name;
    // A plain number instead of the enum, so a category that does not exist can be passed as well.
    int category;
    MissionSave slot;
};

class ExchangeKeepsTest : public MissionWorld, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(ExchangeKeepsTest, LeavesTheDayAsItWas) {
    const KeptCase& c = GetParam();
    // The row with category 7 has no slot to fill; the bounds check keeps the setup from indexing
    // past the three missions.
    if (c.category >= 0 && c.category < 3) hub->Data->dailyMissions[static_cast<size_t>(c.category)] = c.slot;
    // The copy is made after the slot is filled, so the whole day is compared, including the slots
    // the exchange was not aimed at.
    const auto before = hub->Data->dailyMissions;
    const int writes = store.Writes();
    hub->Mission->ChangeMission(c.category);
    EXPECT_EQ(hub->Data->dailyMissions, before);
    // A refused exchange must not save either, since nothing has changed.
    EXPECT_EQ(store.Writes(), writes);
}

// Each row is refused for a different reason: no other type to draw, a mission completed at 150 of
// 150, and a number outside 0 to 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExchangeKeepsTest,
    ::testing::Values(
        // The shipped catalogue has a single Monetization mission.
        KeptCase{"SingleTypeCategory", static_cast<int>(MissionCategoryType::Monetization), MissionOf(MissionType::SpinWheel)},
        // A finished mission keeps its reward to claim.
        KeptCase{"CompletedMission", static_cast<int>(MissionCategoryType::Gameplay),
                 MissionOf(MissionType::CollectFood, 150, MissionStatus::Completed)},
        KeptCase{"NoSuchCategory", 7, MissionOf(MissionType::PlayGames)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Zelmora::Game
