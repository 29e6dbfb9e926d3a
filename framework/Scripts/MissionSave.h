// One of today's daily missions as the profile stores it: which mission, which of its variants,
// how far it has come and whether it was claimed. The mission manager keeps three of these in the
// data manager's `dailyMissions`; GameData writes and reads them inside the profile's JSON text.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>

namespace Zelmora::Game {

class SaveFieldReader;

struct MissionSave {
    // MissionType value.
    int missionID = 0;
    // Index into the mission's variants in the catalogue; the data manager checks the upper bound.
    int missionSettingsID = 0;
    int missionProgress = 0;
    // MissionStatus value: 0 in progress, 1 completed and claimable, 2 claimed.
    int missionStatus = 0;

    nlohmann::ordered_json ToJson() const;
    // Nothing when the entry cannot stand for a mission (not an object, or an unknown mission);
    // a status outside the three and a negative progress or variant read as 0.
    static std::optional<MissionSave> FromJson(SaveFieldReader& reader);

    bool operator==(const MissionSave&) const = default;
};

}  // namespace Zelmora::Game
