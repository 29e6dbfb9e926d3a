// The live profile: every field of the save record the game reads and changes, held as public
// fields under the record's names, plus the fields that live only while the application runs
// (the selected mode, the player's name...). Reached as ZelmoraManager::Ref->Data. The match reads
// the selections and best score and adds its play time and food; the menu sets the mode.
//
// This is the run-time half only: loading, saving and cloud synchronisation come with the
// persistence work, which fills these fields from and into GameData.
#pragma once

#include "game/Scripts/Enums.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zelmora::Game {

class DataManager {
public:
    // Profile fields (same names and meanings as the save record).
    int zelmorasBasic = 0;
    int zelmorasPremium = 0;
    int keys = 0;
    bool removeAds = false;
    int accountLevel = 0;
    int accountExperience = 0;
    int profileKills = 0;
    int profileTotalGames = 0;
    int profileBestScore = 0;
    int profileFoodCollected = 0;
    int profileTotalPlaytime = 0;
    int profileTop3 = 0;
    int profileTop10 = 0;
    int victories = 0;
    int selectedWorm = 0;
    int selectedFood = 0;
    int selectedBackground = 0;
    int reportedKills = 0;
    int reportedLevel = 0;
    int reportedFoodCollected = 0;
    int wormDiscountIndex = 5;
    int lastClaimedDay = -1;
    int64_t adsCooldownEndBinary = -1;
    std::vector<std::string> unlockedWorms;
    std::vector<std::string> unlockedFood;
    std::vector<std::string> unlockedBackgrounds;

    // Run-time fields.
    GameModeType selectedGameMode = GameModeType::QuickMode;
    std::string playerName;
    bool adsOnCooldown = false;
    bool dailyLoginForced = false;
    bool gdpr = false;
    bool initializationCompleted = false;
    bool initializationInProgress = false;
    bool firstRun = true;
    bool loadFinished = false;
    bool saveConflict = false;
};

}  // namespace Zelmora::Game
