// One daily-mission definition, indexed by its mission type in the catalogue. Read by the mission
// manager (generation, progress, claims) and the missions screen.
#pragma once

#include "game/Scripts/Configs/MissionRewardData.h"
#include "framework/Scripts/Vocabulary/Enums.h"

#include <vector>

namespace Zelmora::Game {

struct DailyMissionConfig {
    MissionType missionID = MissionType::PlayGames;  // equal to its index in `allDailyMissions`
    MissionCategoryType category = MissionCategoryType::Gameplay;  // the daily slot it occupies
    std::vector<MissionRewardData> parameters;  // difficulty variants
};

}  // namespace Zelmora::Game
