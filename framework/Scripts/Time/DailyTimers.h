// The countdowns on the trusted clock: the one to the next UTC midnight that every reset label
// shows, the free-worm ad cooldown and any EventTimer a screen adds, ticked once a second; and the
// daily reset of the profile's per-day counters, applied at start-up when a new UTC day has begun.
//
// NetworkManager derives from this beside its clock, so InitializeTimers, AddTimer, the timer
// fields and the three events stay the network manager's own names.
#pragma once

#include "engine/core/Event.h"
#include "framework/Scripts/Helper.h"

#include <chrono>
#include <memory>
#include <vector>

namespace Zelmora::Game {

class DataManager;
class EventTimer;
class GameServicesManager;
class TrustedClock;
struct GameConfig;

class DailyTimers {
public:
    static constexpr std::chrono::seconds kAdCooldown{120};

    // Raised every tick with the time to the next UTC midnight (and with zero by the daily reset).
    static inline Engine::Event<TimeSpan> DailyTimerUpdated;
    static inline Engine::Event<TimeSpan> AdCooldownTimerUpdated;
    static inline Engine::Event<> AdCooldownTimerCompleted;

    explicit DailyTimers(TrustedClock& clock) : clock(clock) {}
    DailyTimers(const DailyTimers&) = delete;
    DailyTimers& operator=(const DailyTimers&) = delete;

    // Without a profile the timers run but the reset and the cooldown have nothing to change.
    void SetProfile(DataManager* data, const GameConfig* config);
    void SetGameServices(GameServicesManager* services) { gameServices = services; }

    void InitializeTimers();
    void StartAdCooldownTimer();
    TimeSpan GetDailyTimeLeft() const;
    TimeSpan GetAdCooldownTimeLeft() const;
    void AddTimer(std::shared_ptr<EventTimer> timer);
    // One tick of every running countdown at the clock's time; finished ones go.
    void RunTimers();

    std::vector<std::shared_ptr<EventTimer>> timers;
    std::shared_ptr<EventTimer> dailyTimer;
    std::shared_ptr<EventTimer> adCooldownTimer;

private:
    void DailyResetCheck();
    void StartMidnightCountdown();
    void StartCooldownTimer(DateTime end);

    TrustedClock& clock;
    DataManager* data = nullptr;
    const GameConfig* config = nullptr;
    GameServicesManager* gameServices = nullptr;
};

}  // namespace Zelmora::Game
