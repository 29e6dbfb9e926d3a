/*
 * Runs a list of timers against the clock's ZelmoraTime and uses it for the countdown to midnight
 * and the ad cooldown, beside a once-a-day reset of the profile. SetProfile comes before
 * InitializeTimers, which without a profile starts the midnight countdown alone. Those two timers
 * are held twice: in the list, where RunTimers fires them, and in a pointer of their own, which
 * the time-left getters read.
 */
#include "framework/Scripts/Time/DailyTimers.h"

#include "engine/core/Log.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/GameServicesManager.h"
#include "framework/Scripts/Time/TrustedClock.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/Rules/LoginCalendar.h"
#include "game/Scripts/Time/EventTimer.h"

#include <date/date.h>

namespace Zelmora::Game {

using Engine::Log;

void DailyTimers::SetProfile(DataManager* profile, const GameConfig* catalogue) {
    data = profile;
    config = catalogue;
}

void DailyTimers::RunTimers() {
    // Backwards, so a finished timer can go at once; timers appended meanwhile wait a tick.
    for (size_t i = timers.size(); i-- > 0;) {
        // Copied, not referenced: a callback may append to the list and reallocate it, and the
        // erase below drops the list's own pointer before onComplete runs.
        const auto timer = timers[i];
        const TimeSpan left = timer->GetTimeLeft(clock.ZelmoraTime);
        if (left > TimeSpan::zero()) {
            if (timer->onUpdate) timer->onUpdate(left);
            continue;
        }
        timers.erase(timers.begin() + static_cast<long>(i));
        if (timer->onComplete) timer->onComplete();
    }
}

void DailyTimers::AddTimer(std::shared_ptr<EventTimer> timer) {
    if (timer) timers.push_back(std::move(timer));
}

void DailyTimers::InitializeTimers() {
    // The start-up does not wait for InitTime; a clock never set reads the device's time rather
    // than the year 1, so the reset and the countdown still name today.
    if (clock.ZelmoraTime == DateTime{}) clock.ZelmoraTime = clock.DeviceUtcNow() - clock.utcDelta;
    DailyResetCheck();
    StartMidnightCountdown();
    if (!data || data->adsCooldownEndBinary <= 0) return;
    const DateTime end = Helper::FromBinary(data->adsCooldownEndBinary);
    if (clock.ZelmoraTime >= end) {
        // The cooldown ran out while no timer was watching, so only the flag is cleared;
        // AdCooldownTimerCompleted is not raised.
        data->adsOnCooldown = false;
        return;
    }
    StartCooldownTimer(end);
}

void DailyTimers::DailyResetCheck() {
    if (!data) return;
    DataManager& d = *data;
    const DateTime today = TrustedClock::Midnight(clock.ZelmoraTime);
    const DateTime last = TrustedClock::ParseDayMarker(d.lastDailyResetDateUtc);
    // A marker of today or later skips the reset, so it runs at most once a day. After five days
    // away it still runs once, with a single calendar Advance.
    if (last >= today) return;
    Log::Info("🌅 Offline daily reset detected – applying now.");
    d.lastDailyResetDateUtc = TrustedClock::FormatResetMarker(today);
    d.dailySpins = d.randomFoodAds = d.freeKeyAds = d.freeGemAds = d.freeCoinsAds = d.freeBoosterAds = 0;
    d.DrawWormDiscount();
    d.dailyMissionProgress = 0;
    d.boostRewardAd = 0;
    static const GameConfig noCatalogue;
    LoginCalendar(d, config ? *config : noCatalogue).Advance();
    d.DrawDailyMissions();
    d.DrawMainReward();
    // Unlike the counters above, this one carries over to the next day until it reaches 5: a 4
    // stays 4, a 5 goes back to 0.
    if (d.randomWormAds >= 5) d.randomWormAds = 0;
    DailyTimerUpdated.Invoke(TimeSpan::zero());
}

void DailyTimers::StartMidnightCountdown() {
    // At 22:30 the end is 1.5 hours away. When the timer completes, the clock has reached that
    // midnight, so the restart in the callback aims at the following one.
    dailyTimer = std::make_shared<EventTimer>(
        TrustedClock::Midnight(clock.ZelmoraTime) + date::days(1), [](TimeSpan left) { DailyTimerUpdated.Invoke(left); },
        [this] {
            StartMidnightCountdown();
            if (gameServices)
                for (const auto type : {LeaderboardType::FoodRanked, LeaderboardType::LevelRanked, LeaderboardType::KillsRanked})
                    gameServices->SetReloadFlag(type, true);
        });
    AddTimer(dailyTimer);
}

void DailyTimers::StartAdCooldownTimer() {
    // A running cooldown is kept: a second call neither extends it nor overwrites the stored end.
    if (adCooldownTimer) return;
    const DateTime end = clock.ZelmoraTime + kAdCooldown;
    // Stored in the profile so that InitializeTimers can resume the wait with the same end.
    if (data) data->adsCooldownEndBinary = Helper::ToBinary(end);
    StartCooldownTimer(end);
}

void DailyTimers::StartCooldownTimer(DateTime end) {
    if (data) data->adsOnCooldown = true;
    adCooldownTimer = std::make_shared<EventTimer>(
        end, [](TimeSpan left) { AdCooldownTimerUpdated.Invoke(left); },
        [this] {
            if (data) data->adsOnCooldown = false;
            AdCooldownTimerCompleted.Invoke();
            // RunTimers still holds its copy, so this does not destroy the callback while it runs.
            // Until here StartAdCooldownTimer returns early.
            adCooldownTimer.reset();
        });
    AddTimer(adCooldownTimer);
}

TimeSpan DailyTimers::GetDailyTimeLeft() const { return dailyTimer ? dailyTimer->GetTimeLeft(clock.ZelmoraTime) : TimeSpan::zero(); }

TimeSpan DailyTimers::GetAdCooldownTimeLeft() const {
    return adCooldownTimer ? adCooldownTimer->GetTimeLeft(clock.ZelmoraTime) : TimeSpan::zero();
}

}  // namespace Zelmora::Game
