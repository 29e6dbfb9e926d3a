// The game's clock and its connectivity probe: the hub's Network service. It keeps ZelmoraTime,
// the UTC time corrected by what a web server's "Date" header says, so a player who sets the
// device clock forward gains no day. On that clock it runs the countdowns (the one to the next UTC
// midnight that every reset label shows, the free-worm ad cooldown and any EventTimer a screen
// adds), applies the daily reset of the profile's per-day counters at start-up, and answers
// whether the device is online.
//
// The start-up calls CheckInternetConnection, InitTime and, once the profile is in place,
// InitializeTimers; the hub calls Update every frame and OnApplicationFocus when the window gains
// or loses focus. The web requests go through a WebRequestClient the application polls each frame.
#pragma once

#include "engine/core/Event.h"
#include "engine/platform/WebRequestClient.h"
#include "engine/task/Task.h"
#include "framework/Scripts/Helper.h"
#include "game/Scripts/Time/EventTimer.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zelmora::Game {

class DataManager;
class GameServicesManager;
struct GameConfig;

class NetworkManager {
public:
    // How long the connectivity probe listens.
    static constexpr int NotifierDelayMs = 700;
    static constexpr std::chrono::seconds kAdCooldown{120};
    // Each server check gives up after this; both servers silent cost twice this, then the clock
    // runs on the device's time.
    static constexpr std::chrono::milliseconds kRequestTimeout{4000};

    // The answer of one server check.
    struct TimeCheckResult {
        DateTime ServerUtcTime;
        DateTime LocalUtcTime;
        TimeSpan Difference;  // server minus device
    };

    // The two addresses asked for the time, from the "time" section of the settings.
    struct Endpoints {
        std::string publicEndpoint;
        std::string zelmoraEndpoint;
        // What cannot be read is logged by key name and left empty (that server then counts as
        // silent); the addresses themselves are never logged.
        static Endpoints Load(const std::filesystem::path& settingsFile);
    };

    // The platform's network reachability notifier. The desktop one looks for a network interface
    // that is up and not loopback; tests and tools put in their own.
    class Reachability {
    public:
        virtual ~Reachability() = default;
        virtual void Start() = 0;
        virtual void Stop() = 0;
        virtual bool IsInternetActive() = 0;
        virtual bool IsHostReachable() = 0;
    };

    // Raised every tick with the time to the next UTC midnight (and with zero by the daily reset).
    static inline Engine::Event<TimeSpan> DailyTimerUpdated;
    static inline Engine::Event<TimeSpan> AdCooldownTimerUpdated;
    static inline Engine::Event<> AdCooldownTimerCompleted;

    NetworkManager();
    ~NetworkManager();
    NetworkManager(const NetworkManager&) = delete;
    NetworkManager& operator=(const NetworkManager&) = delete;

    // Wiring by the hub. Without a web client every check fails (and the clock follows the device);
    // without a profile the timers run but the reset and the cooldown have nothing to change.
    void SetWebClient(Engine::WebRequestClient* client) { web = client; }
    void SetEndpoints(Endpoints endpoints);
    void SetProfile(DataManager* data, const GameConfig* config);
    void SetGameServices(GameServicesManager* services) { gameServices = services; }
    // Replaces the reachability notifier (null restores the desktop one).
    void SetReachability(std::unique_ptr<Reachability> reachability);
    // The device's own UTC clock; tests and tools move it.
    std::function<DateTime()> deviceClock;

    Engine::Task<bool> CheckInternetConnection();
    Engine::Task<> InitTime();
    Engine::Task<std::optional<TimeCheckResult>> GetUtcTimeCheckAsync(std::string endPoint);
    void InitializeTimers();
    void StartAdCooldownTimer();
    TimeSpan GetDailyTimeLeft() const;
    TimeSpan GetAdCooldownTimeLeft() const;
    void AddTimer(std::shared_ptr<EventTimer> timer);

    // The clock tick: call once per frame with the frame's unscaled seconds.
    void Update(float unscaledDeltaTime);
    void OnApplicationFocus(bool hasFocus);

    DateTime DeviceUtcNow() const;
    // True once InitTime has finished at least once (with the server's time or the device's).
    bool IsTimeInitialized() const { return timeInitialized; }

    // The two day markers of the profile's lastDailyResetDateUtc: "2026-12-23", written by the
    // login claim, and the round-trip form of that day's midnight "2026-12-23T00:00:00.0000000Z",
    // written by the daily reset.
    static std::string FormatDay(DateTime day);
    static std::string FormatResetMarker(DateTime day);
    // Either form (or any ISO date and time, "Z" or an offset) as the UTC instant it names; an
    // empty or unreadable text reads as the earliest instant.
    static DateTime ParseDayMarker(std::string_view text);
    static DateTime Midnight(DateTime time);
    static DateTime SystemUtcNow();

    DateTime ZelmoraTime{};
    TimeSpan utcDelta{};
    std::string zelmoraEndpoint;
    std::string publicEndpoint;
    std::vector<std::shared_ptr<EventTimer>> timers;
    std::shared_ptr<EventTimer> dailyTimer;
    std::shared_ptr<EventTimer> adCooldownTimer;
    bool gameFocused = true;
    float timeAccumulator = 0.0f;
    std::chrono::milliseconds requestTimeout = kRequestTimeout;

private:
    void RunTimers();
    void DailyResetCheck();
    void StartMidnightCountdown();
    void StartCooldownTimer(DateTime end);
    // Keeps a task started without a caller, so it stops with the manager.
    void Keep(Engine::Task<> task);

    Engine::WebRequestClient* web = nullptr;
    DataManager* data = nullptr;
    const GameConfig* config = nullptr;
    GameServicesManager* gameServices = nullptr;
    std::shared_ptr<Reachability> reachability;
    std::vector<Engine::Task<>> running;
    bool timeInitialized = false;
    // Cleared at destruction; tasks check it after every wait.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Zelmora::Game
