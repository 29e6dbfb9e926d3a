// A device that is always online, for worlds where a save with synchronisation must reach the
// cloud copy without waiting on this machine's own network.
#pragma once

#include "framework/Scripts/NetworkManager.h"

namespace Zelmora::Testing {

class OnlineReachability : public Game::NetworkManager::Reachability {
public:
    void Start() override {}
    void Stop() override {}
    bool IsInternetActive() override { return true; }
    bool IsHostReachable() override { return true; }
};

}  // namespace Zelmora::Testing
