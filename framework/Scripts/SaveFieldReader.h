// Reads the fields of one save-record object forgivingly. A key that is missing leaves the
// record default in place; a key whose value has the wrong JSON type, or a number outside the
// field's range, also leaves the default and is noted by its path ("dailyMissions[1].missionStatus")
// so the loader can log one line naming every bad field. Used only by the save records
// (GameData, MissionSave, AchievementSave, DailyMainReward) when they parse a stored profile.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zelmora::Game {

class SaveFieldReader {
public:
    using Json = nlohmann::ordered_json;

    // `object` must outlive the reader; `problems` collects the paths of rejected fields.
    SaveFieldReader(const Json& object, std::vector<std::string>& problems, std::string path = {});

    void Int(const char* key, int& out);
    // A count or amount: like Int, and a negative value reads as 0 (and is noted).
    void Count(const char* key, int& out);
    // Like Int, and a value outside lo..hi reads as the nearest of the two (and is noted).
    void IntWithin(const char* key, int& out, int lo, int hi);
    void Long(const char* key, int64_t& out);
    // Count for an element of an array below this object; `relativePath` names it in the log.
    void CountElement(const Json& value, const std::string& relativePath, int& out);
    void Bool(const char* key, bool& out);
    // null reads as no text.
    void Text(const char* key, std::optional<std::string>& out);
    // null reads as no list; entries that are not texts are dropped and noted.
    void TextList(const char* key, std::optional<std::vector<std::string>>& out);
    // The value under key when it is an array (or object), else nothing; null and a missing key
    // are not problems, any other type is.
    const Json* Array(const char* key);
    const Json* Object(const char* key);

    // Notes a problem with a field below this object, e.g. Note("dailyMissions[2]").
    void Note(const std::string& relativePath);
    std::string PathOf(const std::string& key) const;
    std::vector<std::string>& Problems() { return problems; }

private:
    const Json* Find(const char* key) const;

    const Json& object;
    std::vector<std::string>& problems;
    std::string path;
};

}  // namespace Zelmora::Game
