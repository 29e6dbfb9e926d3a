/*
 * Converts instants to and from one 64-bit integer, and turns durations and prices into what
 * labels show. ToBinary and FromBinary share the same origin, tick limit and marker bit, so they
 * must change together. The three formatters all take their numbers from Split, which clamps
 * negatives and drops fractions of a second. Only ValidatePrice depends on live state, reading the
 * hub and its profile at each call.
 */
#include "framework/Scripts/Helper.h"

#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Configs/GameConfig.h"

#include <date/date.h>
#include <fmt/format.h>

#include <algorithm>

namespace Zelmora::Game {

namespace {
using namespace std::chrono;

// kMaxTicks is below 2^62, so a clamped tick count never reaches this bit and the OR in ToBinary
// loses nothing.
constexpr int64_t kUtcKind = int64_t{1} << 62;
// The low 62 bits; masking also clears the sign bit, so FromBinary needs only an upper limit.
constexpr int64_t kTicksMask = kUtcKind - 1;
// 9999-12-31 23:59:59.9999999, the last instant the stored form names.
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

DateTime FirstInstant() { return DateTime(date::sys_days(date::year{1} / 1 / 1)); }

// Whole parts of a non-negative span, the way countdown labels read them.
struct Parts {
    int64_t hours;  // all of them, not the hours of the day
    int64_t minutes;
    int64_t seconds;
};
Parts Split(TimeSpan span) {
    // The cast truncates: 59.9 seconds count as 59.
    const int64_t total = duration_cast<seconds>(std::max(span, TimeSpan::zero())).count();
    // 7500 seconds give 2 hours, 125 % 60 = 5 minutes and 0 seconds.
    return {total / 3600, total / 60 % 60, total % 60};
}
}  // namespace

int64_t Helper::ToBinary(DateTime time) {
    const int64_t ticks = std::clamp<int64_t>((time - FirstInstant()).count(), 0, kMaxTicks);
    return ticks | kUtcKind;
}

DateTime Helper::FromBinary(int64_t binary) {
    const int64_t ticks = std::min(binary & kTicksMask, kMaxTicks);
    return FirstInstant() + TimeSpan(ticks);
}

std::string Helper::FormatTime(int totalSeconds) {
    const Parts p = Split(seconds(totalSeconds));
    if (p.hours == 0) return fmt::format("{:02}:{:02}", p.minutes, p.seconds);
    return fmt::format("{:02}:{:02}:{:02}", p.hours, p.minutes, p.seconds);
}

std::string Helper::FormatRemainingTime(TimeSpan timeSpan) {
    const Parts p = Split(timeSpan);
    if (p.hours >= 1) return fmt::format("{}h {}m", p.hours, p.minutes);
    if (p.minutes <= 0) return fmt::format("{}s", p.seconds);
    return fmt::format("{}m", p.minutes);
}

std::string Helper::FormatAsMinutesAndSeconds(TimeSpan timeSpan) {
    const Parts p = Split(timeSpan);
    return fmt::format("{}m {:02}s", p.minutes, p.seconds);
}

Engine::Color Helper::ValidatePrice(int price, CurrencyType currency) {
    const ZelmoraManager* hub = ZelmoraManager::Ref;
    // A zero price returns before the hub is touched.
    if (price == 0 || !hub || !hub->Data) return Engine::Color::White();
    int balance = 0;
    switch (currency) {
        case CurrencyType::COINS: balance = hub->Data->zelmorasBasic; break;
        case CurrencyType::GEMS: balance = hub->Data->zelmorasPremium; break;
        default: return Engine::Color::White();
    }
    // The comparison is strict, so a balance equal to the price stays white.
    return balance < price ? hub->gameConfig.insufficientFundsColor : Engine::Color::White();
}

}  // namespace Zelmora::Game
