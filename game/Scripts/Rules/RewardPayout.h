// What one claim pays: coins, gems, keys, boosters by kind and at most one worm skin. The
// calendar, the wheel and the missions' main reward work out a payout from the profile and the
// catalogue; the screen that made the claim then pays it through the wallet (RewardGiver), so
// every coin still passes the hub's counters and achievement reports.
#pragma once

#include "framework/Scripts/Vocabulary/Enums.h"

#include <array>
#include <string>

namespace Zelmora::Game {

struct RewardPayout {
    static constexpr int kBoosterKinds = 5;

    int coins = 0;
    int gems = 0;
    int keys = 0;
    // Owned boosters to add, in BoosterType order.
    std::array<int, kBoosterKinds> boosters{};
    // The pseudo identifier of a worm skin to unlock, or empty.
    std::string wormID;

    void AddBooster(BoosterType type, int amount) {
        const int i = static_cast<int>(type);
        if (i >= 0 && i < kBoosterKinds) boosters[static_cast<size_t>(i)] += amount;
    }
    int BoosterTotal() const {
        int total = 0;
        for (int b : boosters) total += b;
        return total;
    }
    bool IsEmpty() const { return coins == 0 && gems == 0 && keys == 0 && BoosterTotal() == 0 && wormID.empty(); }
};

}  // namespace Zelmora::Game
