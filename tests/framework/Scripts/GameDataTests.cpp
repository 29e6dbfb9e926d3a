/*
 * Checks how a player profile is turned into JSON text and read back. NewProfile and FullProfile
 * build the samples; the writing tests fix key order, compactness and defaults, and the reading
 * tests alter a sample's JSON, load it and compare both the result and the log lines. The rule
 * running through the reading tests is that one bad field costs only itself and is named in a
 * warning, while a text that is no JSON object gives no profile at all. The last test covers a
 * separate step, in which FitToCatalogue brings indices back within the sizes of the current
 * catalogue.
 */
#include "engine/core/Log.h"
#include "framework/Scripts/GameData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Zelmora::Game {
namespace {

using Engine::LogCapture;
using Engine::LogLevel;
using Json = nlohmann::ordered_json;

// A profile as the data manager creates it for a new player, with a small catalogue.
GameData NewProfile() {
    // Fields not set here keep the record's defaults, so keys stays 0 and boostersValues holds
    // five zeros. The tests rely on both.
    GameData d;
    d.zelmorasBasic = 350;
    d.zelmorasPremium = 25;
    d.accountLevel = 1;
    d.lastClaimedDay = -1;
    d.adsCooldownEndBinary = -1;
    d.lastDailyResetDateUtc = "";
    d.unlockedWorms = std::vector<std::string>{"worm_classic"};
    d.unlockedFood = std::vector<std::string>{"food_apple"};
    d.unlockedBackgrounds = std::vector<std::string>{"bg_meadow"};
    d.wormDiscountIndex = 3;
    // The four numbers are missionID, missionSettingsID, missionProgress and missionStatus, so {0,
    // 1, 0, 0} is mission 0 with settings 1, not yet started.
    d.dailyMissions = {{0, 1, 0, 0}, {1, 0, 0, 0}, {2, 2, 0, 0}};
    // Ids run from 0 to 19 and match the positions in the list. Achievements 4, 5 and 19 begin
    // with a progress of 1, the others with 0.
    for (int id = 0; id < 20; ++id) d.achievements.push_back({id, false, false, (id == 4 || id == 5 || id == 19) ? 1 : 0});
    d.dailyMainReward = DailyMainReward{120, 4, 1, false};
    return d;
}

// Every field set to a distinct value so a field that is written but not read (or read into the
// wrong place) shows up in a round trip.
GameData FullProfile() {
    GameData d = NewProfile();
    int next = 1;
    // Walks the plain int fields by pointer and numbers them in this order: zelmorasBasic gets
    // 1001, zelmorasPremium 1002, and so on up to keys with 1033. A new int field must be added to
    // the list by hand, or the round trip will compare it at its default. bestScore is left out
    // because it is not stored.
    for (int* field : {&d.zelmorasBasic, &d.zelmorasPremium, &d.accountExperience, &d.profileKills,
                       &d.profileTotalGames, &d.profileBestScore, &d.profileFoodCollected, &d.profileTotalPlaytime,
                       &d.selectedBackground, &d.randomWormAds, &d.freeBoosterAds, &d.dailySpins, &d.lastClaimedDay,
                       &d.accountLevel, &d.reportedKills, &d.reportedLevel, &d.reportedFoodCollected, &d.selectedFood,
                       &d.selectedWorm, &d.randomFoodAds, &d.freeKeyAds, &d.wormDiscountIndex, &d.freeGemAds,
                       &d.freeCoinsAds, &d.dailyMissionProgress, &d.profileTop3, &d.profileTop10, &d.boostRewardAd,
                       &d.completedAchievements, &d.victories, &d.dailyLoginWeek, &d.currentDay, &d.keys})
        *field = 1000 + next++;
    d.removeAds = 1;
    d.achievementsStatus = 1;
    d.dayClaimed = 1;
    d.isNewWeek = 1;
    d.boostersValues = {3, 0, 7, 1, 12};
    d.lastDailyResetDateUtc = "2024-03-05";
    d.unlockedWorms->push_back("worm_neon");
    // This value lies between 2^62 (about 4.61e18) and 2^63 (about 9.22e18), so it survives only
    // if the field is written and read with the full 64 bits.
    d.adsCooldownEndBinary = 5'250'000'000'000'000'000;
    // Changes one entry in the middle of each list and leaves its neighbours alone, so a reader
    // that mixes up positions does not get the same list back.
    d.dailyMissions[1] = {3, 2, 5, 1};
    d.achievements[7] = {7, true, true, 30};
    d.dailyMainReward->claimed = true;
    return d;
}

// Lists the top-level keys in the order of the text. This depends on Json being ordered_json,
// since the library's default type would sort the keys by name.
std::vector<std::string> KeysOf(const std::string& text) {
    std::vector<std::string> keys;
    const Json j = Json::parse(text);
    for (const auto& [key, value] : j.items()) keys.push_back(key);
    return keys;
}

TEST(GameDataText, WritesEveryKeyInDeclarationOrderCompactly) {
    const std::vector<std::string> expected = {
        "zelmorasBasic", "zelmorasPremium", "removeAds", "accountExperience", "bestScore", "profileKills",
        "profileTotalGames", "profileBestScore", "profileFoodCollected", "profileTotalPlaytime", "boostersValues",
        "uiNotification", "selectedBackground", "unlockedWorms", "randomWormAds", "freeBoosterAds", "dailySpins",
        "lastDailyResetDateUtc", "lastClaimedDay", "accountLevel", "reportedKills", "reportedLevel",
        "reportedFoodCollected", "unlockedFood", "unlockedBackgrounds", "selectedFood", "selectedWorm",
        "randomFoodAds", "freeKeyAds", "wormDiscountIndex", "freeGemAds", "freeCoinsAds", "dailyMissions",
        "dailyMissionProgress", "achievements", "dailyMainReward", "profileTop3", "profileTop10", "boostRewardAd",
        "completedAchievements", "achievementsStatus", "victories", "dayClaimed", "dailyLoginWeek", "isNewWeek",
        "currentDay", "adsCooldownEndBinary", "keys"};
    const std::string text = FullProfile().ToJson();
    // The vectors must match as a whole, so a missing, extra or moved key fails. A field added to
    // the record needs its name at the same place in this list.
    EXPECT_EQ(KeysOf(text), expected);
    // none of the profile's texts hold white space, so any in the text is formatting
    EXPECT_EQ(text.find_first_of(" \n\t"), std::string::npos);
}

// Fixes the whole text for a record that is mostly default. Unset texts and lists are written as
// null rather than left out, the boosters as five zeros, and adsCooldownEndBinary as -1, since 0
// is not its default. The nested records show their own key order.
TEST(GameDataText, RecordDefaultsAndNestedKeyOrder) {
    GameData d;
    d.dailyMissions = {{4, 1, 2, 1}};
    d.achievements = {{9, true, false, 3}};
    d.dailyMainReward = DailyMainReward{10, 2, 1, true};
    EXPECT_EQ(d.ToJson(),
              "{\"zelmorasBasic\":0,\"zelmorasPremium\":0,\"removeAds\":0,\"accountExperience\":0,\"bestScore\":0,"
              "\"profileKills\":0,\"profileTotalGames\":0,\"profileBestScore\":0,\"profileFoodCollected\":0,"
              "\"profileTotalPlaytime\":0,\"boostersValues\":[0,0,0,0,0],\"uiNotification\":null,"
              "\"selectedBackground\":0,\"unlockedWorms\":null,\"randomWormAds\":0,\"freeBoosterAds\":0,"
              "\"dailySpins\":0,\"lastDailyResetDateUtc\":null,\"lastClaimedDay\":0,\"accountLevel\":0,"
              "\"reportedKills\":0,\"reportedLevel\":0,\"reportedFoodCollected\":0,\"unlockedFood\":null,"
              "\"unlockedBackgrounds\":null,\"selectedFood\":0,\"selectedWorm\":0,\"randomFoodAds\":0,"
              "\"freeKeyAds\":0,\"wormDiscountIndex\":0,\"freeGemAds\":0,\"freeCoinsAds\":0,"
              "\"dailyMissions\":[{\"missionID\":4,\"missionSettingsID\":1,\"missionProgress\":2,\"missionStatus\":1}],"
              "\"dailyMissionProgress\":0,"
              "\"achievements\":[{\"id\":9,\"unlocked\":true,\"rewardClaimed\":false,\"progress\":3}],"
              "\"dailyMainReward\":{\"coins\":10,\"gems\":2,\"boosterAmount\":1,\"claimed\":true},"
              "\"profileTop3\":0,\"profileTop10\":0,\"boostRewardAd\":0,\"completedAchievements\":0,"
              "\"achievementsStatus\":0,\"victories\":0,\"dayClaimed\":0,\"dailyLoginWeek\":0,\"isNewWeek\":0,"
              "\"currentDay\":0,\"adsCooldownEndBinary\":-1,\"keys\":0}");
}

TEST(GameDataText, NewProfileSavedStraightAway) {
    const Json j = Json::parse(NewProfile().ToJson());
    EXPECT_EQ(j["zelmorasBasic"], 350);
    EXPECT_EQ(j["zelmorasPremium"], 25);
    EXPECT_EQ(j["keys"], 0);
    EXPECT_EQ(j["accountLevel"], 1);
    EXPECT_EQ(j["lastClaimedDay"], -1);
    EXPECT_EQ(j["adsCooldownEndBinary"], -1);
    // A text that is set but empty stays empty in the JSON; only an unset one becomes null.
    EXPECT_EQ(j["lastDailyResetDateUtc"], "");
    for (const char* list : {"unlockedWorms", "unlockedFood", "unlockedBackgrounds"}) EXPECT_EQ(j[list].size(), 1u) << list;
    EXPECT_EQ(j["achievements"].size(), 20u);
    EXPECT_EQ(j["achievements"][19]["progress"], 1);
}

// The two keys stay in the format but carry nothing: the writer ignores what the fields hold, and
// the reader ignores what the text holds.
TEST(GameDataText, UnusedKeysAreAlwaysZeroAndNull) {
    GameData d = FullProfile();
    d.bestScore = 987;
    d.uiNotification = "left over";
    const Json j = Json::parse(d.ToJson());
    EXPECT_EQ(j["bestScore"], 0);
    EXPECT_TRUE(j["uiNotification"].is_null());

    // and a stored text that carries them loads without taking them over
    const auto loaded = GameData::FromJson(R"({"bestScore":55,"uiNotification":"x","keys":2})");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->bestScore, 0);
    EXPECT_FALSE(loaded->uiNotification);
    EXPECT_EQ(loaded->keys, 2);
}

// Relies on FullProfile's spread of values: had two int fields been swapped on the way, say 1005
// and 1006, the comparison would fail.
TEST(GameDataText, RoundTripKeepsEveryField) {
    GameData saved = FullProfile();
    auto loaded = GameData::FromJson(saved.ToJson());
    ASSERT_TRUE(loaded);
    // the two unused keys are the only ones that do not come back
    saved.bestScore = 0;
    saved.uiNotification.reset();
    EXPECT_EQ(*loaded, saved);
    EXPECT_EQ(loaded->boostRewardAd, saved.boostRewardAd);
    EXPECT_EQ(loaded->achievementsStatus, 1);
}

// Unknown keys are placed at three depths: in the profile itself, in a list entry and in a nested
// record. They are skipped without a warning, so a profile written by a build with more fields
// still loads quietly.
TEST(GameDataRead, ExtraKeysAnywhereAreSkipped) {
    Json j = Json::parse(NewProfile().ToJson());
    j["addedByALaterBuild"] = {{"nested", true}};
    j["dailyMissions"][0]["hint"] = "x";
    j["dailyMainReward"]["bonus"] = 3;
    LogCapture log;
    const auto loaded = GameData::FromJson(j.dump());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, NewProfile());
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

// A missing key gives the default of an empty GameData, not the value a new player starts with.
// lastClaimedDay therefore comes back as 0 although NewProfile sets -1, and the lists come back
// unset rather than empty.
TEST(GameDataRead, MissingKeysTakeRecordDefaults) {
    Json j = Json::parse(FullProfile().ToJson());
    for (const char* key : {"boostRewardAd", "adsCooldownEndBinary", "boostersValues", "dailyMissions", "achievements",
                            "unlockedWorms", "unlockedFood", "unlockedBackgrounds", "dailyMainReward",
                            "lastDailyResetDateUtc", "lastClaimedDay"})
        j.erase(key);
    const auto loaded = GameData::FromJson(j.dump());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->boostRewardAd, 0);
    EXPECT_EQ(loaded->adsCooldownEndBinary, -1);
    EXPECT_EQ(loaded->boostersValues, std::vector<int>(5, 0));
    EXPECT_TRUE(loaded->dailyMissions.empty());
    EXPECT_TRUE(loaded->achievements.empty());
    EXPECT_FALSE(loaded->unlockedWorms);
    EXPECT_FALSE(loaded->unlockedFood);
    EXPECT_FALSE(loaded->unlockedBackgrounds);
    EXPECT_FALSE(loaded->dailyMainReward);
    EXPECT_FALSE(loaded->lastDailyResetDateUtc);
    EXPECT_EQ(loaded->lastClaimedDay, 0);
    EXPECT_EQ(loaded->keys, FullProfile().keys);  // the rest is untouched

    // key order does not matter either
    const auto shuffled = GameData::FromJson(R"({"keys":4,"boostRewardAd":2,"zelmorasBasic":9})");
    ASSERT_TRUE(shuffled);
    EXPECT_EQ(shuffled->keys, 4);
    EXPECT_EQ(shuffled->boostRewardAd, 2);
    EXPECT_EQ(shuffled->zelmorasBasic, 9);
}

// This check comes before parsing and only separates "nothing was saved" from "something was
// saved". Even {} counts as a profile, because each key may be missing.
TEST(GameDataRead, NoProfileTexts) {
    EXPECT_FALSE(GameData::IsValidProfileText(std::nullopt));
    EXPECT_FALSE(GameData::IsValidProfileText(""));
    EXPECT_FALSE(GameData::IsValidProfileText("null"));
    EXPECT_TRUE(GameData::IsValidProfileText("{}"));
    EXPECT_TRUE(GameData::IsValidProfileText("nul"));  // damaged, so it must reach the parser
}

TEST(GameDataRead, TextsThatAreNoProfileAnswerNothingWithOneLine) {
    // The cases cover cut-off text, valid JSON that is not an object, text after the closing
    // brace, and very deep nesting. The last one is well-formed, with 100000 brackets opened and
    // closed, so balanced brackets alone must not get it through. Deep nesting matters because a
    // reader that calls itself per level could run out of stack.
    const std::vector<std::string> cases = {"{\"zelmorasBasic\":35", "nul", "[1,2,3]", "42", "\"text\"", "null",
                                            "{\"a\":1}garbage", std::string(200000, '['),
                                            std::string(100000, '[') + std::string(100000, ']')};
    for (const auto& text : cases) {
        LogCapture log;
        EXPECT_FALSE(GameData::FromJson(text)) << text.substr(0, 40);
        // Exactly one line per text, so a damaged profile is reported but does not flood the log.
        EXPECT_EQ(log.Lines().size(), 1u) << text.substr(0, 40);
    }
}

struct BadField {
    const char* patch;      // merged into a new profile's text
    const char* logged;     // the field path the warning names
};

class GameDataBadFields : public ::testing::TestWithParam<BadField> {};

// Spoils one field of a healthy profile and expects the load to succeed with a single warning that
// names that field.
TEST_P(GameDataBadFields, KeepDefaultAndAreNamed) {
    Json j = Json::parse(NewProfile().ToJson());
    // A merge patch goes into objects but replaces lists whole. {"dailyMainReward":{"coins":-50}}
    // changes only the coins and keeps the gems, while a patch for boostersValues swaps out the
    // entire list.
    j.merge_patch(Json::parse(GetParam().patch));
    LogCapture log;
    const auto loaded = GameData::FromJson(j.dump());
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(log.Contains(GetParam().logged, LogLevel::Warning)) << (log.Lines().empty() ? "" : log.Lines()[0].text);
    // The count matters as much as the name: a second line would mean that the bad field had
    // disturbed another one.
    EXPECT_EQ(log.Lines().size(), 1u);
}

// Each row pairs a patch with the path that must be logged. 3000000000 is over the int limit of
// 2147483647, 2.5 is not whole and 1e30 does not fit in 64 bits. List positions count from 0, so
// the -4 in [1,-4,2,2,2] is reported as boostersValues[1].
INSTANTIATE_TEST_SUITE_P(
    WrongTypesAndRanges, GameDataBadFields,
    ::testing::Values(BadField{R"({"zelmorasBasic":"lots"})", "zelmorasBasic"},
                      BadField{R"({"zelmorasBasic":3000000000})", "zelmorasBasic"},
                      BadField{R"({"keys":2.5})", "keys"},
                      BadField{R"({"adsCooldownEndBinary":1e30})", "adsCooldownEndBinary"},
                      BadField{R"({"boostersValues":{"a":1}})", "boostersValues"},
                      BadField{R"({"boostersValues":[1,-4,2,2,2]})", "boostersValues[1]"},
                      BadField{R"({"unlockedWorms":"worm_classic"})", "unlockedWorms"},
                      BadField{R"({"unlockedFood":["food_apple",7]})", "unlockedFood[1]"},
                      BadField{R"({"lastDailyResetDateUtc":20240305})", "lastDailyResetDateUtc"},
                      BadField{R"({"dailyMissions":{"missionID":1}})", "dailyMissions"},
                      BadField{R"({"dailyMainReward":[1,2]})", "dailyMainReward"},
                      BadField{R"({"dailyMainReward":{"coins":-50}})", "dailyMainReward.coins"}));

// A balance or count saved beyond what the game can hold keeps the largest value it can hold,
// with the field named once, rather than dropping to nothing.
TEST(GameDataRead, NumbersBeyondTheirRangeTakeTheNearestValue) {
    struct Case {
        const char* patch;
        // A pointer to member lets one loop check a different field in each row; it is applied to
        // the loaded profile with the .* operator.
        int GameData::*field;
        int expected;
        size_t logged;  // lines
    };
    // 3.5e10 is written as a floating-point number but is still clamped, not rejected.
    // 18446744073709551615 is 2^64 - 1, which would turn into -1 if it were forced into a signed
    // 64-bit number. The last row sits exactly on the limit, so it is kept and logs nothing.
    const Case cases[] = {
        {R"({"zelmorasBasic":3.5e10})", &GameData::zelmorasBasic, 2147483647, 1},
        {R"({"zelmorasPremium":3000000000})", &GameData::zelmorasPremium, 2147483647, 1},
        {R"({"keys":18446744073709551615})", &GameData::keys, 2147483647, 1},
        {R"({"profileKills":2147483647})", &GameData::profileKills, 2147483647, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.patch);
        Json j = Json::parse(NewProfile().ToJson());
        j.merge_patch(Json::parse(c.patch));
        LogCapture log;
        const auto loaded = GameData::FromJson(j.dump());
        ASSERT_TRUE(loaded);
        EXPECT_EQ((*loaded).*c.field, c.expected);
        EXPECT_EQ(log.Lines().size(), c.logged);
    }
}

TEST(GameDataRead, BadValuesLoadToSafeValues) {
    Json j = Json::parse(NewProfile().ToJson());
    j["zelmorasPremium"] = "many";
    // Seven entries for five boosters: -2 becomes 0 in its own place, because position decides
    // which booster a number belongs to, and the two entries past the fifth are cut. The result is
    // {4, 0, 9, 1, 1}.
    j["boostersValues"] = {4, -2, 9, 1, 1, 6, 6};
    // The 3 is no text and is removed, so food_pear moves up to second place. Unlike with the
    // boosters, position carries no meaning here.
    j["unlockedFood"] = {"food_apple", 3, "food_pear"};
    // Mission 99 and the text "x" are dropped as entries. Mission 2 stays, with its status 9 and
    // progress -3 both set to 0. Mission 1 is accepted although its id is written as 1.0, and its
    // settings id of -1 becomes 0.
    j["dailyMissions"] = Json::parse(R"([{"missionID":99,"missionStatus":0},"x",{"missionID":2,"missionStatus":9,
                                         "missionProgress":-3},{"missionID":1.0,"missionSettingsID":-1}])");
    // An entry without a usable id is dropped, which removes id -1 and the null. Achievement 3
    // stays: "yes" is no boolean and reads as false, while its progress of 5 is kept.
    j["achievements"] = Json::parse(R"([{"id":-1},{"id":3,"unlocked":"yes","progress":5},null])");
    // Each part is judged alone: -10 coins and the text "3" become 0, the booster amount of 2 is
    // kept, and claimed turns false because the number 1 is not a boolean.
    j["dailyMainReward"] = Json::parse(R"({"coins":-10,"gems":"3","boosterAmount":2,"claimed":1})");
    const auto loaded = GameData::FromJson(j.dump());
    ASSERT_TRUE(loaded);
    // The fallback is the record's default of 0, not the 25 that a new profile starts with.
    EXPECT_EQ(loaded->zelmorasPremium, 0);
    EXPECT_EQ(loaded->boostersValues, (std::vector<int>{4, 0, 9, 1, 1}));
    EXPECT_EQ(loaded->unlockedFood, (std::vector<std::string>{"food_apple", "food_pear"}));
    EXPECT_EQ(loaded->dailyMissions, (std::vector<MissionSave>{{2, 0, 0, 0}, {1, 0, 0, 0}}));
    EXPECT_EQ(loaded->achievements, (std::vector<AchievementSave>{{3, false, false, 5}}));
    EXPECT_EQ(loaded->dailyMainReward, (DailyMainReward{0, 0, 2, false}));
}

TEST(GameDataRead, ShortBoosterListKeepsItsLength) {
    // The data manager copies as many stocks as the list holds and leaves the rest alone.
    const auto loaded = GameData::FromJson(R"({"boostersValues":[2,3]})");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->boostersValues, (std::vector<int>{2, 3}));
}

TEST(GameDataCatalogue, IndicesOutsideTheCatalogueComeBackInRange) {
    // Six inputs, the expected return value, then the six expected results in the same order as
    // the inputs.
    struct Case {
        int selectedWorm, selectedFood, selectedBackground, wormDiscountIndex, currentDay, lastClaimedDay;
        bool changed;
        int expectWorm, expectFood, expectBackground, expectDiscount, expectDay, expectClaimed;
    };
    // catalogue: 10 worms, 4 foods, 3 backgrounds, 7 calendar days
    const Case cases[] = {
        {9, 3, 2, 5, 6, 6, false, 9, 3, 2, 5, 6, 6},
        {10, 0, 0, 5, 0, -1, true, 0, 0, 0, 5, 0, -1},
        {-1, 4, 3, 12, 7, 7, true, 0, 0, 0, -1, 0, -1},
        {0, 0, 0, -3, -2, -9, true, 0, 0, 0, -1, 0, -1},
    };
    // The valid range is 0 to size - 1, so worm 9 of 10 stays and worm 10 falls back to 0.
    // Selections and the current day fall back to 0, the discount index and the last claimed day
    // to -1. That makes -1 a legal last claimed day, which the second row keeps. In the third row
    // discount 12 becomes -1, day 7 becomes 0 and claimed day 7 becomes -1.
    for (const Case& c : cases) {
        GameData d;
        d.selectedWorm = c.selectedWorm;
        d.selectedFood = c.selectedFood;
        d.selectedBackground = c.selectedBackground;
        d.wormDiscountIndex = c.wormDiscountIndex;
        d.currentDay = c.currentDay;
        d.lastClaimedDay = c.lastClaimedDay;
        // The arguments are the numbers of worms, foods, backgrounds and calendar days. The result
        // is true as soon as one index had to be moved, even if the others were fine.
        EXPECT_EQ(d.FitToCatalogue(10, 4, 3, 7), c.changed);
        EXPECT_EQ(d.selectedWorm, c.expectWorm);
        EXPECT_EQ(d.selectedFood, c.expectFood);
        EXPECT_EQ(d.selectedBackground, c.expectBackground);
        EXPECT_EQ(d.wormDiscountIndex, c.expectDiscount);
        EXPECT_EQ(d.currentDay, c.expectDay);
        EXPECT_EQ(d.lastClaimedDay, c.expectClaimed);
    }
}

}  // namespace
}  // namespace Zelmora::Game
