// One achievement's state in the profile: reached, paid, and the progress towards its goal. The
// mission manager keeps one per achievement in the data manager's `achievements`; GameData writes
// and reads them inside the profile's JSON text.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>

namespace Zelmora::Game {

class SaveFieldReader;

struct AchievementSave {
    // AchievementType value.
    int id = 0;
    bool unlocked = false;
    bool rewardClaimed = false;
    int progress = 0;

    nlohmann::ordered_json ToJson() const;
    // Nothing when the entry names no achievement; a negative progress reads as 0.
    static std::optional<AchievementSave> FromJson(SaveFieldReader& reader);

    bool operator==(const AchievementSave&) const = default;
};

}  // namespace Zelmora::Game
