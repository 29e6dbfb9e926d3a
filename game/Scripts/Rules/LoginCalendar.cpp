/*
 * Works out which login day is on offer, what it pays, and when the calendar moves on. Claim
 * checks CanClaim, asks RewardForDay for the payout and then marks the profile, but it leaves
 * currentDay where it is. Advance reads those marks later, steps the day and clears dayClaimed.
 * Until it runs, a set dayClaimed keeps further claims refused.
 */
#include "game/Scripts/Rules/LoginCalendar.h"

#include "engine/core/Log.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/Time/TrustedClock.h"
#include "game/Scripts/Configs/GameConfig.h"

#include <algorithm>

namespace Zelmora::Game {

int LoginCalendar::Days() const { return static_cast<int>(config.dailyRewards.size()); }

// The empty case is split off because std::clamp needs a low bound no greater than the high one,
// and days - 1 would be -1.
int LoginCalendar::CurrentDay() const {
    const int days = Days();
    return days > 0 ? std::clamp(profile.currentDay, 0, days - 1) : 0;
}

bool LoginCalendar::IsClaimedToday() const { return profile.HasLoggedInToday() || profile.dayClaimed > 0; }

bool LoginCalendar::CanClaim() const { return !IsClaimedToday() && Days() > 0; }

bool LoginCalendar::OffersDouble() const { return CurrentDay() != kBigDay; }

bool LoginCalendar::IsBigReward(int day) const { return day == kBigDay && profile.dailyLoginWeek >= 1; }

std::optional<RewardPayout> LoginCalendar::RewardForDay(int day, bool isDouble, int randomBooster) const {
    if (day < 0 || day >= Days()) {
        Engine::Log::Warning("Day {} out of reward bounds.", day);
        return std::nullopt;
    }
    RewardPayout pay;
    if (IsBigReward(day)) {
        // The big day of later weeks is fixed and never doubled.
        pay.coins = kBigDayCoins;
        pay.gems = kBigDayGems;
        pay.AddBooster(static_cast<BoosterType>(std::clamp(randomBooster, 0, RewardPayout::kBoosterKinds - 1)), 1);
        return pay;
    }
    const DailyRewardConfig& reward = config.dailyRewards[static_cast<size_t>(day)];
    const int factor = isDouble ? 2 : 1;
    switch (reward.type) {
        case RewardType::Coins: pay.coins = reward.amount * factor; break;
        case RewardType::Gems: pay.gems = reward.amount * factor; break;
        // Pays one booster, or two when doubled; the entry's amount is not read.
        case RewardType::Booster: pay.AddBooster(reward.boosterType, factor); break;
        case RewardType::Skin: pay.wormID = GameConfig::kLoginWormID; break;
        // One key, doubled or not.
        case RewardType::Key: pay.keys = 1; break;
    }
    return pay;
}

std::optional<RewardPayout> LoginCalendar::Claim(bool isDouble, int randomBooster) {
    if (!CanClaim()) {
        Engine::Log::Info("Daily reward already claimed today.");
        return std::nullopt;
    }
    const int day = CurrentDay();
    auto pay = RewardForDay(day, isDouble && OffersDouble(), randomBooster);
    // Leaves before any mark is written, so a failed lookup does not use up the day.
    if (!pay) return std::nullopt;
    profile.lastClaimedDay = day;
    profile.lastDailyResetDateUtc = TrustedClock::FormatDay(profile.CurrentDate());
    // Only flagged here: dailyLoginWeek stays put until Advance.
    if (day == kBigDay) profile.isNewWeek = 1;
    profile.dayClaimed = 1;
    return pay;
}

void LoginCalendar::Advance() {
    if (profile.dayClaimed >= 1) {
        const int days = Days();
        // Wraps at the end: with 7 days, day 6 goes to (6 + 1) % 7 = 0.
        profile.currentDay = days > 0 ? (CurrentDay() + 1) % days : 0;
        profile.dayClaimed = 0;
    }
    if (profile.isNewWeek >= 1) {
        profile.lastClaimedDay = -1;
        ++profile.dailyLoginWeek;
        profile.isNewWeek = 0;
    }
}

}  // namespace Zelmora::Game
