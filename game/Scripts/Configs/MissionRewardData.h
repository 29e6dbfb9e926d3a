// One difficulty variant of a daily mission: how much progress completes it and how many coins
// its claim pays. A generated mission picks one variant at random and stores its index.
#pragma once

#include <string>

namespace Zelmora::Game {

struct MissionRewardData {
    std::string title = "Mission Settings";
    int reward = 0;
    int target = 0;
};

}  // namespace Zelmora::Game
