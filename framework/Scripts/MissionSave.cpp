/*
 * Turns a stored mission into ordered JSON and back, dropping an entry whose mission is unknown
 * but keeping one whose status is.
 */
#include "framework/Scripts/MissionSave.h"

#include "framework/Scripts/SaveFieldReader.h"
#include "framework/Scripts/Vocabulary/Enums.h"

namespace Zelmora::Game {

nlohmann::ordered_json MissionSave::ToJson() const {
    nlohmann::ordered_json j;
    j["missionID"] = missionID;
    j["missionSettingsID"] = missionSettingsID;
    j["missionProgress"] = missionProgress;
    j["missionStatus"] = missionStatus;
    return j;
}

std::optional<MissionSave> MissionSave::FromJson(SaveFieldReader& reader) {
    MissionSave m;
    // Replaces the struct's default of 0, so an ID the reader leaves untouched is not taken for
    // mission 0.
    m.missionID = -1;
    reader.Int("missionID", m.missionID);
    if (ToString(static_cast<MissionType>(m.missionID)).empty()) {
        reader.Note("missionID");
        return std::nullopt;
    }
    reader.Count("missionSettingsID", m.missionSettingsID);
    reader.Count("missionProgress", m.missionProgress);
    reader.Int("missionStatus", m.missionStatus);
    if (ToString(static_cast<MissionStatus>(m.missionStatus)).empty()) {
        reader.Note("missionStatus");
        // An unknown status costs only the status: the mission and its progress stay, unlike the
        // early return above.
        m.missionStatus = static_cast<int>(MissionStatus::Open);
    }
    return m;
}

}  // namespace Zelmora::Game
