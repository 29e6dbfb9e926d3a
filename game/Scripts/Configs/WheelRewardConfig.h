// One segment of the lucky wheel, in wheel order. `rewardChance` is a cumulative threshold on a
// 0 to 99 draw: a controlled spin takes the first segment whose threshold is at least the draw,
// so the thresholds ascend along the wheel. Read by the lucky-wheel panel and its claim window.
#pragma once

#include "engine/render/Color.h"
#include "game/Scripts/Configs/IconArt.h"
#include "framework/Scripts/Vocabulary/Enums.h"

namespace Zelmora::Game {

struct WheelRewardConfig {
    WheelRewardType rewardType = WheelRewardType::None;
    Engine::Color backgroundColor = Engine::Color::White();
    IconArt rewardIcon;
    int rewardAmount = 0;
    int rewardChance = 0;
};

}  // namespace Zelmora::Game
