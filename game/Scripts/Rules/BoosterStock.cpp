/*
 * Reads and changes the profile's booster counts, using the booster kind's number as the index
 * into the list.
 */
#include "game/Scripts/Rules/BoosterStock.h"

#include "framework/Scripts/DataManager.h"

#include <algorithm>

namespace Zelmora::Game {

BoosterStock::BoosterStock(DataManager& profile, const GameConfig& catalogue) : profile(profile), catalogue(catalogue) {}

bool BoosterStock::IsBooster(int value) { return value >= 0 && value < static_cast<int>(BoosterType::Random); }

int BoosterStock::Owned(BoosterType type) const {
    const int i = static_cast<int>(type);
    if (!IsBooster(i) || i >= static_cast<int>(profile.boosters.size())) return 0;
    // A negative stored count reads as 0, so SpendOne refuses it.
    return std::max(0, profile.boosters[static_cast<size_t>(i)].ownedTotal);
}

bool BoosterStock::SpendOne(BoosterType type, bool playable) {
    if (!playable || Owned(type) <= 0) return false;
    // Owned answered above zero, so type is a valid index here; a count of 1 becomes 0.
    profile.boosters[static_cast<size_t>(type)].ownedTotal = Owned(type) - 1;
    return true;
}

void BoosterStock::SetAll(int amount) {
    for (auto& booster : profile.boosters) booster.ownedTotal = std::max(0, amount);
}

}  // namespace Zelmora::Game
