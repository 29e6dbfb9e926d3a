// Class-wide helpers the screens and services share: the stored form of an instant (the
// free-worm ad cooldown end in the profile), the texts of countdown labels and the colour of a
// price label. The trusted clock, the shop and the result panel call them.
//
// Instants are UTC date-times counted in 100-nanosecond ticks, so every instant the stored form
// can name (years 1 to 9999) fits; a duration is a TimeSpan of the same ticks.
#pragma once

#include "engine/render/Color.h"
#include "framework/Scripts/Vocabulary/Enums.h"

#include <chrono>
#include <cstdint>
#include <ratio>
#include <string>

namespace Zelmora::Game {

using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
using DateTime = std::chrono::time_point<std::chrono::system_clock, TimeSpan>;

class Helper {
public:
    // Ticks since 0001-01-01 00:00:00 UTC with bit 62 set to mark a UTC instant. Instants before
    // year 1 or after year 9999 are held at those ends.
    static int64_t ToBinary(DateTime time);
    // The inverse of ToBinary. Both kind bits are ignored and the ticks read as UTC; ticks past
    // the last representable instant read as that instant, so a damaged value never overflows.
    static DateTime FromBinary(int64_t binary);

    // "mm:ss" below an hour, "hh:mm:ss" from an hour on, each part at least two digits. A negative
    // count shows as zero.
    static std::string FormatTime(int totalSeconds);
    // "2h 5m" from an hour on; else "3m" when the minutes part is above zero; else "59s".
    // A negative span shows as "0s".
    static std::string FormatRemainingTime(TimeSpan timeSpan);
    // "1m 05s": the minutes part and the seconds part. A negative span shows as "0m 00s".
    static std::string FormatAsMinutesAndSeconds(TimeSpan timeSpan);

    // The colour of a price label: the catalogue's insufficient-funds colour when the live
    // profile holds less coins (COINS) or gems (GEMS) than a price above zero, else opaque white.
    // An advertisement price, or no hub, is always white.
    static Engine::Color ValidatePrice(int price, CurrencyType currency);
};

}  // namespace Zelmora::Game
