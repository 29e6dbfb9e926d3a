// The kinds of saved profile field named in ProfileFields.def: for each, the type the live profile
// (DataManager) holds and the type the save record (GameData) holds. The two differ where the text
// can say "absent" (null) and the live profile cannot, or where the text keeps an older form (a flag
// saved as 1 or 0). GameData.cpp says how each kind is written and read, DataManager.cpp how it
// passes between the two; a field of a new type needs a kind here and a line in each of those.
#pragma once

#include "framework/Scripts/AchievementSave.h"
#include "framework/Scripts/DailyMainReward.h"
#include "framework/Scripts/MissionSave.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zelmora::Game::ProfileField {

// A 32-bit integer: a count, an amount, an index or a day.
struct Number {
    using Live = int;
    using Record = int;
};
// A count, an amount or a balance: never below 0, so a negative stored value loads as 0 (and is
// named in the log line of unreadable fields).
struct Count {
    using Live = int;
    using Record = int;
};
// The account level: a stored value outside 0..kMax loads as the nearest end of that range (and
// is named in the log line), so the experience a level needs can always be worked out. 0 is the
// saved default of a text that lacks the key (a new player starts at 1).
struct Level {
    static constexpr int kMax = 9999;
    using Live = int;
    using Record = int;
};
// A yes/no that the text keeps as the integer 1 or 0; any other integer reads as yes.
struct Flag {
    using Live = bool;
    using Record = int;
};
// A 64-bit integer (an instant in the tick form of Helper::ToBinary).
struct Ticks {
    using Live = int64_t;
    using Record = int64_t;
};
// A text; the text may hold null, which loads as empty.
struct Text {
    using Live = std::string;
    using Record = std::optional<std::string>;
};
// A list of texts (pseudoIDs); null in the text loads as an empty list.
struct Names {
    using Live = std::vector<std::string>;
    using Record = std::optional<std::vector<std::string>>;
};
// A list of nested records (MissionSave, AchievementSave), each with its own ToJson and FromJson.
template <typename Entry>
struct Records {
    using Live = std::vector<Entry>;
    using Record = std::vector<Entry>;
};
// The day's main reward; null in the text means none was stored, and the data manager draws one.
struct MainReward {
    using Live = DailyMainReward;
    using Record = std::optional<DailyMainReward>;
};

// Kinds of the keys that only the save record holds.
// The five booster stocks by BoosterType value; the live profile keeps them in `boosters`.
struct BoosterStock {
    static constexpr int kCount = 5;
    using Record = std::vector<int>;
    static Record Default() { return Record(kCount, 0); }
};
// Keys kept for the text's shape: always written as 0 (or null), never read.
struct AlwaysZero {
    using Record = int;
    static Record Default() { return 0; }
};
struct AlwaysNull {
    using Record = std::optional<std::string>;
    static Record Default() { return std::nullopt; }
};

// The new-player column's two values that are not a value: InitializeBaseData leaves the field as
// it is, or fills it from the catalogue itself (owned items, achievements, the day's draws).
struct KeptAsIs {};
struct SetFromCatalogue {};
inline constexpr KeptAsIs Kept{};
inline constexpr SetFromCatalogue FromCatalogue{};

}  // namespace Zelmora::Game::ProfileField
