/*
 * Turns one achievement's state into JSON and back, with the id deciding whether an entry is kept.
 */
#include "framework/Scripts/AchievementSave.h"

#include "framework/Scripts/SaveFieldReader.h"
#include "framework/Scripts/Vocabulary/Enums.h"

namespace Zelmora::Game {

nlohmann::ordered_json AchievementSave::ToJson() const {
    nlohmann::ordered_json j;
    j["id"] = id;
    j["unlocked"] = unlocked;
    j["rewardClaimed"] = rewardClaimed;
    j["progress"] = progress;
    return j;
}

std::optional<AchievementSave> AchievementSave::FromJson(SaveFieldReader& reader) {
    AchievementSave a;
    // Replaces the member default of 0, so an id the reader leaves unset isn't mistaken for 0.
    a.id = -1;
    reader.Int("id", a.id);
    // An id counts as known when ToString has a name for it.
    if (ToString(static_cast<AchievementType>(a.id)).empty()) {
        reader.Note("id");
        return std::nullopt;
    }
    reader.Bool("unlocked", a.unlocked);
    reader.Bool("rewardClaimed", a.rewardClaimed);
    reader.Count("progress", a.progress);
    return a;
}

}  // namespace Zelmora::Game
