// One pool of daily missions: the missions a category's daily slot is drawn from, uniformly.
// Indexed by the category's value in the catalogue; read by the mission manager.
#pragma once

#include "game/Scripts/Configs/DailyMissionConfig.h"
#include "framework/Scripts/Vocabulary/Enums.h"

#include <string>
#include <vector>

namespace Zelmora::Game {

struct MissionCategories {
    std::string categoryTitle;
    MissionCategoryType categoryType = MissionCategoryType::Gameplay;
    // Copies of the matching entries of `allDailyMissions`.
    std::vector<DailyMissionConfig> missions;
};

}  // namespace Zelmora::Game
