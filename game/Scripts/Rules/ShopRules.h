// The shop's money rules over the profile and the catalogue, without any screen: what a slot
// costs, whether the player can pay it, whether a day's free claim is used, and what a purchase of
// a worm, a food or a background needs before it may go ahead. The shop's slots and the buy
// buttons ask here before they open a confirmation and again when it is confirmed, so a balance
// that dropped in between, or an item bought meanwhile, never charges.
#pragma once

#include "framework/Scripts/Vocabulary/Enums.h"
#include "framework/Scripts/Vocabulary/ShopSectionType.h"

namespace Zelmora::Game {

class DataManager;
struct GameConfig;

class ShopRules {
public:
    // What stands in the way of a purchase.
    enum class Check { Ok, NotEnough, Owned, NotForSale };

    ShopRules(DataManager& data, const GameConfig& config) : data(data), config(config) {}

    // Whether the balance of the currency covers a price; an advertisement costs nothing, a
    // negative price is no price.
    bool CanPay(int price, CurrencyType currency) const;
    // Whether today's free claim of a section (Boosters, Coins or Gems) is used.
    bool FreeClaimTaken(ShopSectionType section) const;

    // The gem price of a booster slot (-1 past the catalogue).
    int BoosterPrice(int slot) const;
    // Whether a coin pack is claimed with an advertisement: by its own record.
    bool IsFreeCoinPack(int slot) const;

    // A worm skin bought with its own currency (coins or gems); special worms are not sold.
    Check CheckWormPurchase(int index) const;
    // Foods and backgrounds are paid in coins whatever their currency says.
    Check CheckFoodPurchase(int index) const;
    Check CheckBackgroundPurchase(int index) const;
    // The currency a worm is paid in: gems for GEMS, coins for anything else.
    static CurrencyType WormCurrency(CurrencyType listed);

private:
    DataManager& data;
    const GameConfig& config;
};

}  // namespace Zelmora::Game
