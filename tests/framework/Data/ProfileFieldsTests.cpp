// The one list of saved fields (framework/Scripts/ProfileFields.def) as both classes use it: every
// field listed comes back through the text, and the text a played profile saves is the one players'
// devices already hold.
#include "tests/framework/Data/ProfileWorld.h"

#include "framework/Scripts/Helper.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <string>

namespace Zelmora::Game::Testing {
namespace {

using Json = nlohmann::ordered_json;

// A value of each live type that no default holds, different for every field (n counts the
// fields); mission and achievement ids must name one to be read back.
void Distinct(int& field, int n) { field = 1000 + n; }
void Distinct(bool& field, int) { field = true; }
void Distinct(int64_t& field, int n) { field = 5'250'000'000'000'000'000 + n; }
void Distinct(std::string& field, int n) { field = "text " + std::to_string(n); }
void Distinct(std::vector<std::string>& field, int n) { field = {"first " + std::to_string(n), "second"}; }
void Distinct(std::vector<MissionSave>& field, int n) { field = {{n % 7, 1, 2, 1}, {(n + 1) % 7, 0, 7, 2}}; }
void Distinct(std::vector<AchievementSave>& field, int n) { field = {{n % 20, true, false, 3}, {(n + 1) % 20, true, true, 9}}; }
void Distinct(DailyMainReward& field, int n) { field = {n, n + 1, 2, true}; }

TEST(ProfileFields, EveryListedFieldComesBackThroughTheText) {
    // Without a catalogue nothing is fitted on loading, so every value must come back as it was.
    DataManager saved;
    int n = 0;
#define PROFILE_FIELD(kind, name, ...) Distinct(saved.name, n++);
#define RECORD_FIELD(kind, name)
#include "framework/Scripts/ProfileFields.def"
#undef PROFILE_FIELD
#undef RECORD_FIELD
    for (size_t i = 0; i < saved.boosters.size(); ++i) saved.boosters[i].ownedTotal = static_cast<int>(i) + 3;

    const std::string text = saved.SaveRecord().ToJson();
    const auto record = GameData::FromJson(text);
    ASSERT_TRUE(record);
    DataManager loaded;
    loaded.LoadGameData(*record);

    const Json j = Json::parse(text);
#define PROFILE_FIELD(kind, name, ...)                          \
    EXPECT_TRUE(j.contains(#name)) << "no key " #name;          \
    EXPECT_EQ(loaded.name, saved.name) << #name;
#define RECORD_FIELD(kind, name) EXPECT_TRUE(j.contains(#name)) << "no key " #name;
#include "framework/Scripts/ProfileFields.def"
#undef PROFILE_FIELD
#undef RECORD_FIELD
    for (size_t i = 0; i < saved.boosters.size(); ++i) EXPECT_EQ(loaded.boosters[i].ownedTotal, saved.boosters[i].ownedTotal) << i;
}

class SavedProfileText : public ProfileTest {};

const std::string kPlayedProfile =
    R"golden({"zelmorasBasic":12480,"zelmorasPremium":317,"removeAds":1,"accountExperience":86)golden"
    R"golden(,"bestScore":0,"profileKills":143,"profileTotalGames":37,"profileBestScore":2260)golden"
    R"golden(,"profileFoodCollected":9871,"profileTotalPlaytime":4415,"boostersValues":[3,0,11,0,1])golden"
    R"golden(,"uiNotification":null,"selectedBackground":1,"unlockedWorms":["W0","W3","W1 \"Ňufák\""])golden"
    R"golden(,"randomWormAds":4,"freeBoosterAds":1,"dailySpins":2)golden"
    R"golden(,"lastDailyResetDateUtc":"2026-03-10T00:00:00.0000000Z","lastClaimedDay":3,"accountLevel":9)golden"
    R"golden(,"reportedKills":140,"reportedLevel":8,"reportedFoodCollected":9000,"unlockedFood":["F0")golden"
    R"golden(,"F1"],"unlockedBackgrounds":["B0","B1)golden" "\xEF\xBF\xBD" R"golden("],"selectedFood":1,"selectedWorm":3)golden"
    R"golden(,"randomFoodAds":1,"freeKeyAds":1,"wormDiscountIndex":3,"freeGemAds":2,"freeCoinsAds":3)golden"
    R"golden(,"dailyMissions":[{"missionID":0,"missionSettingsID":0,"missionProgress":2)golden"
    R"golden(,"missionStatus":0},{"missionID":1,"missionSettingsID":1,"missionProgress":0)golden"
    R"golden(,"missionStatus":1},{"missionID":2,"missionSettingsID":0,"missionProgress":0)golden"
    R"golden(,"missionStatus":2}],"dailyMissionProgress":1,"achievements":[{"id":0,"unlocked":false)golden"
    R"golden(,"rewardClaimed":false,"progress":0},{"id":1,"unlocked":false,"rewardClaimed":false)golden"
    R"golden(,"progress":0},{"id":2,"unlocked":false,"rewardClaimed":false,"progress":0},{"id":3)golden"
    R"golden(,"unlocked":false,"rewardClaimed":false,"progress":0},{"id":4,"unlocked":false)golden"
    R"golden(,"rewardClaimed":false,"progress":1},{"id":5,"unlocked":false,"rewardClaimed":false)golden"
    R"golden(,"progress":1},{"id":6,"unlocked":true,"rewardClaimed":true,"progress":100},{"id":7)golden"
    R"golden(,"unlocked":false,"rewardClaimed":false,"progress":0},{"id":8,"unlocked":false)golden"
    R"golden(,"rewardClaimed":false,"progress":0},{"id":9,"unlocked":false,"rewardClaimed":false)golden"
    R"golden(,"progress":0},{"id":10,"unlocked":false,"rewardClaimed":false,"progress":0},{"id":11)golden"
    R"golden(,"unlocked":false,"rewardClaimed":false,"progress":0},{"id":12,"unlocked":false)golden"
    R"golden(,"rewardClaimed":false,"progress":37},{"id":13,"unlocked":false,"rewardClaimed":false)golden"
    R"golden(,"progress":0},{"id":14,"unlocked":false,"rewardClaimed":false,"progress":0},{"id":15)golden"
    R"golden(,"unlocked":false,"rewardClaimed":false,"progress":0},{"id":16,"unlocked":false)golden"
    R"golden(,"rewardClaimed":false,"progress":0},{"id":17,"unlocked":false,"rewardClaimed":false)golden"
    R"golden(,"progress":0},{"id":18,"unlocked":false,"rewardClaimed":false,"progress":0},{"id":19)golden"
    R"golden(,"unlocked":false,"rewardClaimed":false,"progress":1}],"dailyMainReward":{"coins":207)golden"
    R"golden(,"gems":15,"boosterAmount":1,"claimed":true},"profileTop3":6,"profileTop10":19)golden"
    R"golden(,"boostRewardAd":1,"completedAchievements":1,"achievementsStatus":0,"victories":2)golden"
    R"golden(,"dayClaimed":1,"dailyLoginWeek":1,"isNewWeek":0,"currentDay":3)golden"
    R"golden(,"adsCooldownEndBinary":5250773426427387904,"keys":2})golden";

// A player some days in: a new profile, then what matches, the shop, the calendar and the wheel
// change. The text below was written by the build before the fields were listed once; it is what
// players' devices hold, so it must not change by a byte (a field added since only appends its key).
TEST_F(SavedProfileText, IsTheTextPlayersAlreadyHold) {
    GameRun run(catalogue, store, today);
    run.data.InitializeBaseData();
    DataManager& d = run.data;
    d.zelmorasBasic = 12'480;
    d.zelmorasPremium = 317;
    d.removeAds = true;
    d.accountExperience = 86;
    d.profileKills = 143;
    d.profileTotalGames = 37;
    d.profileBestScore = 2'260;
    d.profileFoodCollected = 9'871;
    d.profileTotalPlaytime = 4'415;
    d.boosters[0].ownedTotal = 3;
    d.boosters[2].ownedTotal = 11;
    d.boosters[4].ownedTotal = 1;
    d.selectedBackground = 1;
    d.unlockedWorms.push_back("W3");
    d.unlockedWorms.push_back("W1 \"Ňufák\"");
    d.randomWormAds = 4;
    d.freeBoosterAds = 1;
    d.dailySpins = 2;
    d.lastDailyResetDateUtc = "2026-03-10T00:00:00.0000000Z";
    d.lastClaimedDay = 3;
    d.accountLevel = 9;
    d.reportedKills = 140;
    d.reportedLevel = 8;
    d.reportedFoodCollected = 9'000;
    d.unlockedFood.push_back("F1");
    d.unlockedBackgrounds.push_back("B1\x80");  // a broken byte is replaced, not a failed save
    d.selectedFood = 1;
    d.selectedWorm = 3;
    d.randomFoodAds = 1;
    d.freeKeyAds = 1;
    d.freeGemAds = 2;
    d.freeCoinsAds = 3;
    d.dailyMissions[0].missionProgress = 2;
    d.dailyMissions[1].missionStatus = 1;
    d.dailyMissions[2].missionStatus = 2;
    d.dailyMissionProgress = 1;
    d.achievements[6] = {6, true, true, 100};
    d.achievements[12].progress = 37;
    d.dailyMainReward.claimed = true;
    d.profileTop3 = 6;
    d.profileTop10 = 19;
    d.boostRewardAd = 1;
    d.completedAchievements = 1;
    d.achievementsStatus = 0;
    d.victories = 2;
    d.dayClaimed = 1;
    d.dailyLoginWeek = 1;
    d.isNewWeek = 0;
    d.currentDay = 3;
    d.adsCooldownEndBinary = Helper::ToBinary(today);
    d.keys = 2;
    d.SaveGameData(false);
    // Fields added later append their keys; everything before them stays as it was.
    const std::string text = store.GetString(GameData::kSaveKey).value_or("");
    const std::string held = kPlayedProfile.substr(0, kPlayedProfile.size() - 1);
    EXPECT_EQ(text.substr(0, held.size()), held);
    EXPECT_TRUE(text == kPlayedProfile || (text[held.size()] == ',' && text.back() == '}')) << text.substr(held.size());
}

}  // namespace
}  // namespace Zelmora::Game::Testing
