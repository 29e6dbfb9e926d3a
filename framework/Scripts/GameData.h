// The persistent form of the player's profile, one JSON text under the store key "Squirmix".
// Only the data manager builds one (from its live fields, when saving) and reads one (into its
// live fields, when loading); nothing else touches it.
//
// The text has no version number: keys are read by name, unknown keys are skipped and a missing
// key keeps the record default given with its field in ProfileFields.def. A stored text is never trusted: a
// field of the wrong type or outside its range keeps its default and is logged, so a damaged
// profile still loads. Checks that need the catalogue (indices into the item lists, the calendar
// length, a mission's variant count) are the data manager's; FitToCatalogue does the first two.
#pragma once

#include "framework/Scripts/ProfileFieldKinds.h"

#include <optional>
#include <string>
#include <string_view>

namespace Zelmora::Game {

struct GameData {
    static constexpr const char* kSaveKey = "Squirmix";
    static constexpr const char* kSaveTimeKey = "SQXTime";

    static constexpr int kBoosterCount = ProfileField::BoosterStock::kCount;

    // The fields, in the order of the JSON text, with the defaults a text lacking a key loads:
    // one line each in ProfileFields.def. Integers are 32-bit unless stated there.
#define PROFILE_FIELD(kind, name, savedDefault, ...) ProfileField::kind::Record name = savedDefault;
#define RECORD_FIELD(kind, name) ProfileField::kind::Record name = ProfileField::kind::Default();
#include "framework/Scripts/ProfileFields.def"
#undef PROFILE_FIELD
#undef RECORD_FIELD

    // The compact JSON text: every key in the order above, `bestScore` 0 and `uiNotification`
    // null whatever the record holds.
    std::string ToJson() const;

    // Reads a stored text. Nothing (and one logged line) when it is no profile text at all: not
    // valid JSON or not a JSON object. Bad fields inside a valid object are logged in one line
    // and keep their defaults. Call IsValidProfileText first: "null" and "" are no profile, not
    // an error.
    static std::optional<GameData> FromJson(std::string_view text);

    // A stored text stands for a profile when it is present, not empty and not "null".
    static bool IsValidProfileText(const std::optional<std::string>& text);

    // Puts the catalogue indices back in range after loading: a selected worm, food or background
    // outside its list becomes 0, a calendar day outside the calendar 0 (and the last claimed day
    // -1), and an out-of-range discount index -1 so the caller draws a new discount. Counts of
    // zero or less skip that check. Answers whether anything changed.
    bool FitToCatalogue(int wormCount, int foodCount, int backgroundCount, int calendarDays);

    bool operator==(const GameData&) const = default;
};

}  // namespace Zelmora::Game
