// The hub's Network service: the game's trusted clock (TrustedClock: ZelmoraTime from a web
// server's "Date" header), the countdowns and the daily reset on that clock (DailyTimers), and the
// connectivity probe, which is this class's own work. It derives from the two so that every
// specified field and operation is still NetworkManager's; each piece lives and is tested in its
// own class.
//
// The start-up calls CheckInternetConnection, InitTime and, once the profile is in place,
// InitializeTimers; the hub calls Update every frame and OnApplicationFocus when the window gains
// or loses focus. The web requests go through a WebRequestClient the application polls each frame.
#pragma once

#include "engine/task/Task.h"
#include "framework/Scripts/Time/DailyTimers.h"
#include "framework/Scripts/Time/TrustedClock.h"

#include <memory>

namespace Zelmora::Game {

class NetworkManager : public TrustedClock, public DailyTimers {
public:
    // How long the connectivity probe listens.
    static constexpr int NotifierDelayMs = 700;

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

    NetworkManager();
    ~NetworkManager();
    NetworkManager(const NetworkManager&) = delete;
    NetworkManager& operator=(const NetworkManager&) = delete;

    // Replaces the reachability notifier (null restores the desktop one).
    void SetReachability(std::unique_ptr<Reachability> reachability);

    Engine::Task<bool> CheckInternetConnection();

    // The clock tick: call once per frame with the frame's unscaled seconds. Once a second of
    // focused time the clock is read again and the countdowns tick.
    void Update(float unscaledDeltaTime);

private:
    std::shared_ptr<Reachability> reachability;
    // Cleared at destruction; the probe checks it after its wait.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Zelmora::Game
