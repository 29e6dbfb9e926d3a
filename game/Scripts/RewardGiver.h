// Pays a RewardPayout through the hub's wallet (coins, gems, keys, boosters, a worm skin), so the
// top bar counts and the achievements hear of every coin, as with any other reward. The
// calendar, the wheel and the missions' main reward pay what their rules answer through it.
#pragma once

#include "game/Scripts/Rules/RewardPayout.h"

namespace Zelmora::Game {

class ZelmoraManager;

class RewardGiver {
public:
    static void Pay(ZelmoraManager& hub, const RewardPayout& payout);
};

}  // namespace Zelmora::Game
