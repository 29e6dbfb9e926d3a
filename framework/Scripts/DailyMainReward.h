// The reward for finishing all of today's missions, as the profile stores it. Drawn by the mission
// manager at the daily reset (and for a new profile), paid once when claimed; GameData writes and
// reads it inside the profile's JSON text.
#pragma once

#include <nlohmann/json.hpp>

namespace Zelmora::Game {

class SaveFieldReader;

struct DailyMainReward {
    int coins = 0;
    int gems = 0;
    int boosterAmount = 0;
    bool claimed = false;

    nlohmann::ordered_json ToJson() const;
    // A negative amount would take currency away when paid, so it reads as 0.
    static DailyMainReward FromJson(SaveFieldReader& reader);

    bool operator==(const DailyMainReward&) const = default;
};

}  // namespace Zelmora::Game
