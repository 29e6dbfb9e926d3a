// The player's collection: which worm skins, foods and backgrounds the profile owns (by their
// pseudoID in its unlocked lists) and has selected (by catalogue index), granting them, drawing a
// random item that can still be given away, whether anything is left to sell, and the day's
// discounted worm. The hub's unlock methods of the same names forward here.
//
// A grant of an item already owned changes nothing; a new one counts towards its collection
// achievement (Collector, Food_Stylist, Map_Skinner). Nothing is saved here. The starting worm
// (index 0) and the special worms are never drawn; an empty draw logs a warning and answers -1 or
// nothing.
#pragma once

#include "game/Scripts/Rules/RuleListener.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zelmora::Game {

class DataManager;
struct FoodConfig;
struct GameConfig;
struct WormConfig;

class Collection {
public:
    Collection(DataManager& profile, const GameConfig& catalogue, const RuleListener& listener = RuleListener::Silent());

    void AddWorm(const std::string& id);
    void AddFood(const std::string& id);
    void AddBackground(const std::string& id);
    bool IsWormUnlocked(std::string_view id) const;
    bool IsFoodUnlocked(std::string_view id) const;
    bool IsBackgroundUnlocked(std::string_view id) const;
    bool IsWormSelected(int index) const;
    bool IsFoodSelected(int index) const;
    bool IsBackgroundSelected(int index) const;

    // Index of a random worm that can still be given away, or -1.
    int GetRandomLockedWormSkin() const;
    // The same draw over any catalogue and list of owned skins: a worm that is neither the
    // starting one, special nor owned, or -1 (logged) when none is left.
    static int RandomLockedWormSkin(const GameConfig& config, const std::vector<std::string>& unlockedWorms);
    std::optional<WormConfig> UnlockRandomWorm();
    int GetRandomLockedFoodSkin() const;
    std::optional<FoodConfig> UnlockRandomFood();

    // No worm is left to sell or give away (the special ones count as owned).
    bool WormsSoldOut() const;
    bool IsFoodSoldOut() const;
    // Draws today's discounted worm into wormDiscountIndex; keeps the old one when none is left.
    void GenerateWormDiscount();

private:
    DataManager& profile;
    const GameConfig& catalogue;
    const RuleListener& listener;
};

}  // namespace Zelmora::Game
