// The seven-day login calendar's rules over the profile: which day is on offer, whether today's
// reward may still be claimed, what a day pays (plain or doubled), the claim that marks the day,
// and the daily reset's step that moves the calendar on. The daily-login window asks it and pays
// what it answers; the trusted clock's daily reset calls Advance.
//
// A claim is refused once today is claimed: when today's date is written (HasLoggedInToday) and
// also when dayClaimed is set, so a game left running over midnight cannot pay the same calendar
// day again (and so keep the next start's reset from moving the calendar on).
#pragma once

#include "game/Scripts/Rules/RewardPayout.h"

#include <optional>

namespace Zelmora::Game {

class DataManager;
struct GameConfig;

class LoginCalendar {
public:
    // From the second week on, the seventh day pays this instead of its catalogue reward.
    static constexpr int kBigDay = 6;
    static constexpr int kBigDayCoins = 500;
    static constexpr int kBigDayGems = 50;

    // Nothing here is worth telling beyond the profile (the window that pays saves), so no listener.
    LoginCalendar(DataManager& profile, const GameConfig& config) : profile(profile), config(config) {}

    int Days() const;
    // The day on offer, held inside the calendar.
    int CurrentDay() const;
    bool IsClaimedToday() const;
    bool CanClaim() const;
    // Whether the day on offer may be doubled by an advertisement (not the seventh day).
    bool OffersDouble() const;
    // Whether `day` pays the fixed big reward of later weeks.
    bool IsBigReward(int day) const;
    // What `day` pays; nothing (logged) for a day outside the calendar. randomBooster picks the
    // big day's booster (a BoosterType value, 0 to 4).
    std::optional<RewardPayout> RewardForDay(int day, bool isDouble, int randomBooster) const;
    // Claims the day on offer: marks it (last claimed day, today's date, a new week after the
    // seventh day, dayClaimed) and answers what it pays; nothing, logged, when it cannot be claimed.
    std::optional<RewardPayout> Claim(bool isDouble, int randomBooster);
    // The daily reset's step: a claimed day moves the calendar to the next day; a claimed
    // seventh day starts a new week with every day unclaimed.
    void Advance();

private:
    DataManager& profile;
    const GameConfig& config;
};

}  // namespace Zelmora::Game
