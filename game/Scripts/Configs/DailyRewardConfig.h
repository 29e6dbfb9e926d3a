// One day of the seven-day login calendar, day 0 first. Read by the daily-login window.
#pragma once

#include "framework/Scripts/Vocabulary/Enums.h"

namespace Zelmora::Game {

struct DailyRewardConfig {
    // Skin unlocks the login worm "L0M"; Key gives one key whatever `amount` says.
    RewardType type = RewardType::Coins;
    int amount = 0;  // coins or gems paid; shown as "{0}x" on the calendar
    BoosterType boosterType = BoosterType::MagnetBooster;
};

}  // namespace Zelmora::Game
