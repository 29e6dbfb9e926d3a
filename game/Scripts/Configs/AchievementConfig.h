// One achievement, indexed by its achievement type in the catalogue. Read by the mission manager's
// achievement rules and the achievements list.
#pragma once

#include "framework/Scripts/Vocabulary/Enums.h"

#include <string>

namespace Zelmora::Game {

struct AchievementConfig {
    AchievementType id = AchievementType::Ad_Watcher;  // equal to its index in `allAchievements`
    std::string title;                                 // shown as it is, not localised
    int goalAmount = 0;
    int rewardAmount = 0;  // coins
};

}  // namespace Zelmora::Game
