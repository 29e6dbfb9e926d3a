#include "framework/Scripts/NetworkManager.h"

#include "engine/task/TaskScheduler.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace Zelmora::Game {

namespace {

// The desktop's notifier: online when some network interface other than loopback is up and
// running with an address. Nothing to start or stop; the flags are read when asked.
class InterfaceReachability : public NetworkManager::Reachability {
public:
    void Start() override {}
    void Stop() override {}
    bool IsInternetActive() override {
        ifaddrs* list = nullptr;
        if (getifaddrs(&list) != 0) return false;
        bool up = false;
        for (const ifaddrs* a = list; a && !up; a = a->ifa_next) {
            const unsigned flags = a->ifa_flags;
            up = a->ifa_addr && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
        }
        freeifaddrs(list);
        return up;
    }
    bool IsHostReachable() override { return IsInternetActive(); }
};

// Stops the notifier however the probe ends, also when its task is cancelled mid-wait. It holds
// the notifier, so a probe outliving its manager (or a replaced notifier) still stops it safely.
struct NotifierGuard {
    std::shared_ptr<NetworkManager::Reachability> notifier;
    ~NotifierGuard() { notifier->Stop(); }
};

}  // namespace

// The timers read the clock this manager is.
NetworkManager::NetworkManager()
    : DailyTimers(static_cast<TrustedClock&>(*this)), reachability(std::make_unique<InterfaceReachability>()) {}

NetworkManager::~NetworkManager() { *alive = false; }

void NetworkManager::SetReachability(std::unique_ptr<Reachability> notifier) {
    reachability = notifier ? std::move(notifier) : std::make_unique<InterfaceReachability>();
}

Engine::Task<bool> NetworkManager::CheckInternetConnection() {
    const std::shared_ptr<bool> live = alive;
    const NotifierGuard guard{reachability};
    Reachability* notifier = guard.notifier.get();
    notifier->Start();
    auto wait = Engine::DelayRealtime(NotifierDelayMs / 1000.0f);
    co_await wait;
    if (!*live) co_return false;
    co_return notifier->IsInternetActive() || notifier->IsHostReachable();
}

void NetworkManager::Update(float unscaledDeltaTime) {
    if (!gameFocused) return;
    timeAccumulator += unscaledDeltaTime;
    if (timeAccumulator < 1.0f) return;
    ZelmoraTime = DeviceUtcNow() - utcDelta;
    RunTimers();
    timeAccumulator = 0.0f;
}

}  // namespace Zelmora::Game
