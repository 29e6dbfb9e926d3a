// The hub's start-up: from the privacy window's acceptance through the connection check to the
// loading bar's steps and the menu. ZelmoraManager's TryToConnect and Initialize forward here; the
// hub keeps the results (startupStep, storeUnavailable, gameServicesUnavailable) for the top bar
// and the tests. `live` is the hub's life token: a step that resumes after the hub is gone stops.
#pragma once

#include "engine/task/Task.h"

#include <memory>

namespace Zelmora::Game {

class ZelmoraManager;

class StartupSequence {
public:
    // Checks the connection, then starts the trusted clock and Initialize, or shows the
    // network-error window.
    static Engine::Task<> TryToConnect(ZelmoraManager& hub, std::shared_ptr<bool> live);
    // The steps from the loading bar to the menu. A later call starts again.
    static Engine::Task<> Initialize(ZelmoraManager& hub, std::shared_ptr<bool> live);
};

}  // namespace Zelmora::Game
