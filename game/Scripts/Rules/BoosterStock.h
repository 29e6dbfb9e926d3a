// The player's stock of the five in-match boosters, as the profile owns it (the data manager's
// `boosters`, saved as `boostersValues`). The booster bar spends through here: one booster per
// tap, taken from the profile's own count and never below zero, and nothing at all while there
// is no worm to use it on (a revive offer pending, the match over), so a tap at such a moment
// costs the player nothing. Nothing is saved here; the match result saves the profile.
//
// Made on the spot over the profile and the catalogue (`BoosterStock(profile, catalogue).SpendOne(
// type, playable)`), holding nothing of its own, with nothing of SDL or the interface in it.
#pragma once

#include "framework/Scripts/Vocabulary/Enums.h"

namespace Zelmora::Game {

class DataManager;
struct GameConfig;

class BoosterStock {
public:
    BoosterStock(DataManager& profile, const GameConfig& catalogue);

    // The owned count of one booster kind; 0 for a value that is no booster (Random and beyond).
    int Owned(BoosterType type) const;
    // Spends one booster of this kind when the player has a worm to use it on and owns one; answers
    // whether it spent one.
    bool SpendOne(BoosterType type, bool playable);
    // Sets every kind's count (the match runner's starting stock).
    void SetAll(int amount);

    // Whether the value names one of the five boosters.
    static bool IsBooster(int value);

private:
    DataManager& profile;
    const GameConfig& catalogue;
};

}  // namespace Zelmora::Game
