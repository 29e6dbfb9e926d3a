// How a worm skin that is not sold is obtained. The value names double as the localisation keys
// of the text the skins screen shows in place of a price. Read from the catalogue's worm entries.
#pragma once

#include "framework/Scripts/Vocabulary/Enums.h"

#include <optional>
#include <string_view>

namespace Zelmora::Game {

enum class SpecialUnlockType {
    DailyLogin = 0,    // paid out by the seven-day login calendar
    Achievements = 1,  // the prize for claiming every achievement
    None = 2           // sold normally
};

std::string_view ToString(SpecialUnlockType v);
template <> std::optional<SpecialUnlockType> ParseEnum<SpecialUnlockType>(std::string_view name);

}  // namespace Zelmora::Game
