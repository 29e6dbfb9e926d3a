// The one way a counter of the profile grows towards a limit (a daily mission's target, an
// achievement's goal): a report adds to it and it stops at the limit.
#pragma once

namespace Zelmora::Game {

class ProgressCounter {
public:
    // The sum is taken wide, so a huge report (a big coin payout towards Coin_Magnet) cannot wrap
    // the counter round to a negative value.
    static int AddCapped(int progress, int amount, int limit);
};

}  // namespace Zelmora::Game
