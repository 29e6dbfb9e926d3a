// The four sections of the shop, in the order they stand in its list and its row of navigation
// buttons. The top bar asks for one by value (more keys: Offers, more coins: Coins, more gems: Gems).
#pragma once

namespace Zelmora::Game {

enum class ShopSectionType { Offers = 0, Boosters = 1, Coins = 2, Gems = 3 };

inline constexpr int kShopSectionCount = 4;

}  // namespace Zelmora::Game
