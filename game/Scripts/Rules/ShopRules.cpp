/*
 * Answers price, free-claim and purchase questions without changing the profile. The three
 * purchase checks share one order: the index range first, then ownership, then the balance through
 * CanPay. An owned item therefore reports Owned even when the player could not afford it.
 */
#include "game/Scripts/Rules/ShopRules.h"

#include "framework/Scripts/DataManager.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/Rules/Collection.h"

namespace Zelmora::Game {

bool ShopRules::CanPay(int price, CurrencyType currency) const {
    // Without this, the -1 that BoosterPrice gives for an unknown slot would count as covered by
    // any balance from zero up.
    if (price < 0) return false;
    switch (currency) {
        // An exact balance is enough: 500 coins pay a price of 500.
        case CurrencyType::COINS: return data.zelmorasBasic >= price;
        case CurrencyType::GEMS: return data.zelmorasPremium >= price;
        case CurrencyType::ADS: return true;
    }
    return false;
}

bool ShopRules::FreeClaimTaken(ShopSectionType section) const {
    switch (section) {
        case ShopSectionType::Boosters: return data.freeBoosterAds > 0;
        case ShopSectionType::Coins: return data.freeCoinsAds > 0;
        case ShopSectionType::Gems: return data.freeGemAds > 0;
        // Offers have no single free-claim counter here; OfferRules keeps a separate answer for
        // each free offer.
        case ShopSectionType::Offers: return false;
    }
    return false;
}

int ShopRules::BoosterPrice(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(config.boosterPrices.size())) return -1;
    return config.boosterPrices[static_cast<size_t>(slot)];
}

bool ShopRules::IsFreeCoinPack(int slot) const {
    return slot >= 0 && slot < static_cast<int>(config.coinPacks.size()) && config.coinPacks[static_cast<size_t>(slot)].isFree;
}

CurrencyType ShopRules::WormCurrency(CurrencyType listed) {
    return listed == CurrencyType::GEMS ? CurrencyType::GEMS : CurrencyType::COINS;
}

ShopRules::Check ShopRules::CheckWormPurchase(int index) const {
    if (index < 0 || index >= static_cast<int>(config.allWorms.size())) return Check::NotForSale;
    const WormConfig& worm = config.allWorms[static_cast<size_t>(index)];
    if (Collection(data, config).IsWormUnlocked(worm.pseudoID)) return Check::Owned;
    // ADS has to be refused before the payment test, because WormCurrency would turn it into COINS
    // and the worm would be sold for coins. An owned special worm has already returned Owned
    // above.
    if (worm.rarity == RarityEnum::Special || worm.currency == CurrencyType::ADS) return Check::NotForSale;
    return CanPay(worm.price, WormCurrency(worm.currency)) ? Check::Ok : Check::NotEnough;
}

ShopRules::Check ShopRules::CheckFoodPurchase(int index) const {
    if (index < 0 || index >= static_cast<int>(config.allFoods.size())) return Check::NotForSale;
    const FoodConfig& food = config.allFoods[static_cast<size_t>(index)];
    if (Collection(data, config).IsFoodUnlocked(food.pseudoID)) return Check::Owned;
    // The currency is fixed to coins here, so the food's own currency field has no effect.
    return CanPay(food.price, CurrencyType::COINS) ? Check::Ok : Check::NotEnough;
}

ShopRules::Check ShopRules::CheckBackgroundPurchase(int index) const {
    if (index < 0 || index >= static_cast<int>(config.allBackgrounds.size())) return Check::NotForSale;
    const BackgroundConfig& background = config.allBackgrounds[static_cast<size_t>(index)];
    if (Collection(data, config).IsBackgroundUnlocked(background.pseudoID)) return Check::Owned;
    return CanPay(background.price, CurrencyType::COINS) ? Check::Ok : Check::NotEnough;
}

}  // namespace Zelmora::Game
