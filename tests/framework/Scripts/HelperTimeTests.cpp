/*
 * Checks the time helpers: the 64-bit form in which an instant is stored, and the three ways of
 * showing a duration as text. The stored form counts ticks of 100 nanoseconds from the start of
 * year 1 and marks UTC with bit 62; the tests convert in both directions and then feed in values
 * outside the range. The formatting tests are tables of durations and texts, with the edges at a
 * minute, an hour and below zero.
 */
#include "framework/Scripts/Helper.h"

#include <date/date.h>
#include <gtest/gtest.h>

#include <cstdint>

namespace Zelmora::Game {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

// Builds a UTC instant from a calendar day and the time since its midnight. A bare TimeSpan(n)
// counts ticks, ten million to the second.
DateTime At(date::year_month_day day, TimeSpan sinceMidnight = TimeSpan::zero()) {
    return DateTime(date::sys_days(day)) + sinceMidnight;
}

TEST(HelperBinary, KnownInstantsInTheStoredForm) {
    struct Case {
        DateTime time;
        int64_t binary;
    };
    const Case cases[] = {
        // the first instant: no ticks, only the UTC marker
        {At(date::year{1} / 1 / 1), int64_t{1} << 62},
        // 1970-01-01: 621355968000000000 ticks after year 1
        {At(date::year{1970} / 1 / 1), 621'355'968'000'000'000 | (int64_t{1} << 62)},
        // one tick later
        {At(date::year{1970} / 1 / 1, TimeSpan(1)), 621'355'968'000'000'001 | (int64_t{1} << 62)},
        // 2024-03-05 14:30:15 UTC
        {At(date::year{2024} / 3 / 5, 14h + 30min + 15s), 638'452'458'150'000'000 | (int64_t{1} << 62)},
    };
    // Each row is checked in both directions, so an error that ToBinary and FromBinary share
    // cannot cancel out as it could in a plain round trip.
    for (const Case& c : cases) {
        EXPECT_EQ(Helper::ToBinary(c.time), c.binary);
        EXPECT_EQ(Helper::FromBinary(c.binary), c.time);
    }
}

TEST(HelperBinary, MarksUtcWithBit62Only) {
    const int64_t b = Helper::ToBinary(At(date::year{2030} / 12 / 31, 23h));
    EXPECT_NE(b & (int64_t{1} << 62), 0);
    // Bit 63 is the sign bit, so a positive number proves that it is clear.
    EXPECT_GT(b, 0);  // bit 63 clear
}

TEST(HelperBinary, CooldownEndSurvivesTheRoundTripToTheTick) {
    // The 1234567 extra ticks are 0.1234567 seconds; a conversion that went through milliseconds
    // would lose the last four digits.
    const DateTime end = At(date::year{2025} / 7 / 14, 9h + 1min + 2s) + TimeSpan(1234567);
    EXPECT_EQ(Helper::FromBinary(Helper::ToBinary(end)), end);
    // 30 s into a 120 s cooldown, reopened: 90 s left
    const DateTime started = At(date::year{2025} / 7 / 14, 9h);
    const int64_t stored = Helper::ToBinary(started + 120s);
    EXPECT_EQ(Helper::FromBinary(stored) - (started + 30s), TimeSpan(90s));
}

TEST(HelperBinary, DamagedValuesStayInRange) {
    // With the marker bits removed, the remaining 62 bits are all ones, far more ticks than the
    // range allows. The result is held at the last tick of the year 9999.
    const DateTime last = Helper::FromBinary(INT64_MAX);
    EXPECT_EQ(Helper::ToBinary(last), 3'155'378'975'999'999'999 | (int64_t{1} << 62));
    EXPECT_EQ(Helper::FromBinary(int64_t{1} << 62), At(date::year{1} / 1 / 1));
    // a local-kind marker (bit 63) is read as UTC ticks
    EXPECT_EQ(Helper::FromBinary(int64_t(uint64_t{1} << 63) | 621'355'968'000'000'000), At(date::year{1970} / 1 / 1));
    // and instants outside the stored range are held at its ends
    EXPECT_EQ(Helper::ToBinary(At(date::year{-5} / 1 / 1)), int64_t{1} << 62);
    EXPECT_EQ(Helper::ToBinary(At(date::year{12000} / 1 / 1)), Helper::ToBinary(last));
}

TEST(HelperFormat, FormatTime) {
    // Hours appear only from 3600 seconds on: 3599 gives 59:59 and 3725 gives 01:02:05. They are
    // not folded into days, so 360000 seconds reads 100:00:00, and negative input counts as zero.
    const std::pair<int, const char*> cases[] = {
        {0, "00:00"}, {59, "00:59"}, {60, "01:00"}, {3599, "59:59"}, {3600, "01:00:00"},
        {3725, "01:02:05"}, {36000 + 61, "10:01:01"}, {360000, "100:00:00"}, {-5, "00:00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Helper::FormatTime(seconds), text) << seconds;
}

TEST(HelperFormat, FormatRemainingTime) {
    // Seconds are shown only below one minute, so 3min 20s is just 3m. From an hour on the minutes
    // are always written, even as 0m, and 26 hours stay 26h.
    const std::pair<TimeSpan, const char*> cases[] = {
        {2h + 5min, "2h 5m"},
        {59s, "59s"},
        {3min + 20s, "3m"},
        {1h, "1h 0m"},
        {59min + 59s, "59m"},
        {26h + 7min + 3s, "26h 7m"},
        {TimeSpan(59s) + TimeSpan(9'999'999), "59s"},  // fractions are cut, not rounded
        {TimeSpan::zero(), "0s"},
        {-5s, "0s"},
    };
    for (const auto& [span, text] : cases) EXPECT_EQ(Helper::FormatRemainingTime(span), text) << span.count();
}

TEST(HelperFormat, FormatAsMinutesAndSeconds) {
    // The seconds always have two digits and the minutes are not padded. 89.5 seconds gives 1m
    // 29s, because the half second is cut.
    const std::pair<TimeSpan, const char*> cases[] = {
        {65s, "1m 05s"}, {120s, "2m 00s"}, {9s, "0m 09s"}, {TimeSpan(89s) + 500ms, "1m 29s"}, {-1s, "0m 00s"},
        // the minutes part, as the cooldown label has always shown it
        {1h + 2min + 3s, "2m 03s"},
    };
    for (const auto& [span, text] : cases) EXPECT_EQ(Helper::FormatAsMinutesAndSeconds(span), text) << span.count();
}

}  // namespace
}  // namespace Zelmora::Game
