// The day's main reward, paid once all three daily missions are claimed: coins, gems and a booster.
// The daily reset draws a new one through the mission manager's GenerateMainReward, which forwards
// here. Nothing is saved here.
#pragma once

#include "game/Scripts/Rules/RuleListener.h"

namespace Zelmora::Game {

class DataManager;
struct GameConfig;

class MainReward {
public:
    // The daily reset's ranges (a new profile's first reward takes the catalogue's instead).
    static constexpr int kCoinsMin = 200;
    static constexpr int kCoinsMax = 300;  // exclusive
    static constexpr int kGemsMin = 15;
    static constexpr int kGemsMax = 25;  // exclusive

    MainReward(DataManager& profile, const GameConfig& catalogue, const RuleListener& listener = RuleListener::Silent());

    // A new, unclaimed main reward with one booster becomes the profile's.
    void GenerateMainReward();

private:
    DataManager& profile;
    const GameConfig& catalogue;
    const RuleListener& listener;
};

}  // namespace Zelmora::Game
