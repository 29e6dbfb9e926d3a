// One coin pack of the shop, by slot. Slot 0 is the free pack, claimed with a rewarded ad once a
// day; the others are bought with gems. Read by the shop's coin section.
#pragma once

namespace Zelmora::Game {

struct CoinPackConfig {
    int amount = 0;       // coins paid out
    bool isFree = false;  // claimed with an ad instead of gems
    int priceValue = 0;   // gem price when not free
};

}  // namespace Zelmora::Game
