// STAND-IN: the attention badges, the hub's UINotification service until the badges are built.
#pragma once

#include "framework/Scripts/Hub/ServiceStandIn.h"

namespace Zelmora::Game {

class UINotificationService : public ServiceStandIn {
public:
    void Initialize();
};

}  // namespace Zelmora::Game
