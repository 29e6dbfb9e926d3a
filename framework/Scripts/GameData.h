// The persistent form of the player's profile, one JSON text under the store key "Squirmix".
// Only the data manager builds one (from its live fields, when saving) and reads one (into its
// live fields, when loading); nothing else touches it.
//
// The text has no version number: keys are read by name, unknown keys are skipped and a missing
// key keeps the record default given with each field below. A stored text is never trusted: a
// field of the wrong type or outside its range keeps its default and is logged, so a damaged
// profile still loads. Checks that need the catalogue (indices into the item lists, the calendar
// length, a mission's variant count) are the data manager's; FitToCatalogue does the first two.
#pragma once

#include "framework/Scripts/AchievementSave.h"
#include "framework/Scripts/DailyMainReward.h"
#include "framework/Scripts/MissionSave.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zelmora::Game {

struct GameData {
    static constexpr const char* kSaveKey = "Squirmix";
    static constexpr const char* kSaveTimeKey = "SQXTime";
    static constexpr int kBoosterCount = 5;

    // Fields in the order of the JSON text. Integers are 32-bit unless stated.
    int zelmorasBasic = 0;
    int zelmorasPremium = 0;
    int removeAds = 0;
    int accountExperience = 0;
    // Kept for the text's shape: always written as 0, never read.
    int bestScore = 0;
    int profileKills = 0;
    int profileTotalGames = 0;
    int profileBestScore = 0;
    int profileFoodCollected = 0;
    int profileTotalPlaytime = 0;
    // Owned boosters by BoosterType value; a stored list longer than five is cut to five.
    std::vector<int> boostersValues = std::vector<int>(kBoosterCount, 0);
    // Kept for the text's shape: always written as null, never read.
    std::optional<std::string> uiNotification;
    int selectedBackground = 0;
    // Absent (null) when the text lacked the list; the data manager fills it from the catalogue.
    std::optional<std::vector<std::string>> unlockedWorms;
    int randomWormAds = 0;
    int freeBoosterAds = 0;
    int dailySpins = 0;
    std::optional<std::string> lastDailyResetDateUtc;
    int lastClaimedDay = 0;
    int accountLevel = 0;
    int reportedKills = 0;
    int reportedLevel = 0;
    int reportedFoodCollected = 0;
    std::optional<std::vector<std::string>> unlockedFood;
    std::optional<std::vector<std::string>> unlockedBackgrounds;
    int selectedFood = 0;
    int selectedWorm = 0;
    int randomFoodAds = 0;
    int freeKeyAds = 0;
    int wormDiscountIndex = 0;
    int freeGemAds = 0;
    int freeCoinsAds = 0;
    // Entries naming no mission are dropped on reading, so fewer than three may arrive.
    std::vector<MissionSave> dailyMissions;
    int dailyMissionProgress = 0;
    // Entries naming no achievement are dropped on reading.
    std::vector<AchievementSave> achievements;
    std::optional<DailyMainReward> dailyMainReward;
    int profileTop3 = 0;
    int profileTop10 = 0;
    int boostRewardAd = 0;
    int completedAchievements = 0;
    int achievementsStatus = 0;
    int victories = 0;
    int dayClaimed = 0;
    int dailyLoginWeek = 0;
    int isNewWeek = 0;
    int currentDay = 0;
    // 64-bit: end of the free-worm ad cooldown in the tick form of Helper::ToBinary; 0 or less
    // means no cooldown was ever started.
    int64_t adsCooldownEndBinary = -1;
    int keys = 0;

    // The compact JSON text: every key in the order above, `bestScore` 0 and `uiNotification`
    // null whatever the record holds.
    std::string ToJson() const;

    // Reads a stored text. Nothing (and one logged line) when it is no profile text at all: not
    // valid JSON or not a JSON object. Bad fields inside a valid object are logged in one line
    // and keep their defaults. Call IsValidProfileText first: "null" and "" are no profile, not
    // an error.
    static std::optional<GameData> FromJson(std::string_view text);

    // A stored text stands for a profile when it is present, not empty and not "null".
    static bool IsValidProfileText(const std::optional<std::string>& text);

    // Puts the catalogue indices back in range after loading: a selected worm, food or background
    // outside its list becomes 0, a calendar day outside the calendar 0 (and the last claimed day
    // -1), and an out-of-range discount index -1 so the caller draws a new discount. Counts of
    // zero or less skip that check. Answers whether anything changed.
    bool FitToCatalogue(int wormCount, int foodCount, int backgroundCount, int calendarDays);

    bool operator==(const GameData&) const = default;
};

}  // namespace Zelmora::Game
