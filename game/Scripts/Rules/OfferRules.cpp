/*
 * Decides which daily offers are still open, from the profile's counters and the catalogue.
 * DiscountWorm is the gate for the discount: the price and the sold-out answer both come from it.
 */
#include "game/Scripts/Rules/OfferRules.h"

#include "framework/Scripts/DataManager.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/Rules/Collection.h"

namespace Zelmora::Game {

int OfferRules::DiscountPrice(const WormConfig& worm) {
    const float factor = 1.0f - static_cast<float>(worm.discountAvailable) / 100.0f;
    // The cast drops the fraction: 999 at 25 percent off is 749.25, so the price is 749.
    return static_cast<int>(static_cast<float>(worm.price) * factor);
}

bool OfferRules::IsSellableWorm(int index) const {
    // The range is tested before the catalogue is read, so a stray stored index is harmless;
    // starting at 1 leaves out worm 0.
    return index >= 1 && index < static_cast<int>(config.allWorms.size()) &&
           config.allWorms[static_cast<size_t>(index)].rarity != RarityEnum::Special;
}

std::optional<int> OfferRules::DiscountWorm() const {
    const int index = data.wormDiscountIndex;
    if (!IsSellableWorm(index)) return std::nullopt;
    if (Collection(data, config).IsWormUnlocked(config.allWorms[static_cast<size_t>(index)].pseudoID)) return std::nullopt;
    if (WormsSoldOut()) return std::nullopt;
    return index;
}

int OfferRules::DiscountWormPrice() const {
    const std::optional<int> worm = DiscountWorm();
    return worm ? DiscountPrice(config.allWorms[static_cast<size_t>(*worm)]) : -1;
}

// Ignores ownership: once the discounted worm is bought, the offer shows sold out and no new draw
// is asked for.
bool OfferRules::NeedsNewDiscount() const { return !IsSellableWorm(data.wormDiscountIndex); }

bool OfferRules::WormsSoldOut() const { return Collection(data, config).WormsSoldOut(); }

bool OfferRules::IsFoodSoldOut() const { return Collection(data, config).IsFoodSoldOut(); }

bool OfferRules::FreeWormFinished() const { return data.randomWormAds >= kRandomWormAds; }

bool OfferRules::FreeFoodTaken() const { return data.randomFoodAds > 0; }

bool OfferRules::FreeKeyTaken() const { return data.freeKeyAds > 0; }

bool OfferRules::DiscountSoldOut() const { return !DiscountWorm().has_value(); }

}  // namespace Zelmora::Game
