// The game's trusted clock: ZelmoraTime is the UTC time corrected by what a web server's "Date"
// header says, so a player who sets the device clock forward gains no day. InitTime measures the
// difference (the public server first, then the maker's endpoint; both silent, the device's own
// time), and the network manager ticks the clock once a second of real time while the window has
// focus. The day markers of the profile are written and read here too.
//
// NetworkManager derives from this, so ZelmoraTime, utcDelta and the rest stay the network
// manager's own fields where every caller reads them.
#pragma once

#include "engine/platform/WebRequestClient.h"
#include "engine/task/Task.h"
#include "framework/Scripts/Helper.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zelmora::Game {

class TrustedClock {
public:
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

    TrustedClock() = default;
    ~TrustedClock();
    TrustedClock(const TrustedClock&) = delete;
    TrustedClock& operator=(const TrustedClock&) = delete;

    // Without a web client every check fails (and the clock follows the device).
    void SetWebClient(Engine::WebRequestClient* client) { web = client; }
    void SetEndpoints(Endpoints endpoints);
    // The device's own UTC clock; tests and tools move it.
    std::function<DateTime()> deviceClock;

    Engine::Task<> InitTime();
    Engine::Task<std::optional<TimeCheckResult>> GetUtcTimeCheckAsync(std::string endPoint);
    // Losing focus stops the clock; regaining it measures again (without waiting for the answer).
    void OnApplicationFocus(bool hasFocus);

    DateTime DeviceUtcNow() const;
    // True once InitTime has finished at least once (with the server's time or the device's).
    bool IsTimeInitialized() const { return timeInitialized; }
    // True while a measurement is on its way (each gives up after its timeouts).
    bool IsTimeCheckRunning() const { return checksRunning > 0; }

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
    bool gameFocused = true;
    float timeAccumulator = 0.0f;
    std::chrono::milliseconds requestTimeout = kRequestTimeout;

private:
    // Keeps a task started without a caller, so it stops with the clock.
    void Keep(Engine::Task<> task);

    Engine::WebRequestClient* web = nullptr;
    std::vector<Engine::Task<>> running;
    bool timeInitialized = false;
    int checksRunning = 0;
    // Cleared at destruction; tasks check it after every wait.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Zelmora::Game
