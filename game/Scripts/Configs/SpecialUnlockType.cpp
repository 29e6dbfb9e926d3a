/*
 * Converts SpecialUnlockType to and from text through one table, listed in the enumeration's value
 * order: DailyLogin 0, Achievements 1, None 2.
 */
#include "game/Scripts/Configs/SpecialUnlockType.h"

#include "framework/Scripts/Vocabulary/KindNames.h"

namespace Zelmora::Game {

namespace {
constexpr KindNames<SpecialUnlockType, 3> kNames{{"DailyLogin", "Achievements", "None"}};
}

std::string_view ToString(SpecialUnlockType v) { return kNames.Name(v); }
template <> std::optional<SpecialUnlockType> ParseEnum<SpecialUnlockType>(std::string_view n) { return kNames.Find(n); }

}  // namespace Zelmora::Game
