// Checks a loaded catalogue against the shapes the rest of the game indexes blindly: array
// lengths by enumeration, the special worms at the end of the worm list, the free shop packs in
// slot 0, seven login days, eight wheel segments with ascending thresholds, unique identifiers,
// coin prices for foods and backgrounds, and the values whose misuse would crash or pay the
// player by mistake (empty picture lists, discounts above 100 %, unreachable goals, negative
// prices and amounts, counts and sizes beyond the bounds below). Called by
// CatalogueLoader after reading; answers the first fault as "field[index].member must ...".
#pragma once

#include "game/Scripts/Configs/GameConfig.h"

#include <optional>
#include <string>

namespace Zelmora::Game {

class CatalogueValidator {
public:
    // The shipped catalogue holds this many worms: 14 on sale, the all-achievements worm and the
    // login worm, which bots never wear, so both sit at the end.
    static constexpr int kMinimumWorms = 16;
    static constexpr int kRarityCount = 5;
    static constexpr int kBoosterCount = 5;
    static constexpr int kLeaderboardCount = 3;
    static constexpr int kAchievementCount = 20;
    static constexpr int kMissionTypeCount = 7;
    static constexpr int kMissionCategoryCount = 3;
    // Upper bounds of the numbers a match or the economy works with, far above the shipped ones
    // (20 worms, 600 food, 5 body parts, a 180-wide field, prices in the thousands) and far below
    // where a match would not finish or a sum of two would leave the int range.
    static constexpr int kMaximumPlayers = 100;
    static constexpr int kMaximumFoodSpawn = 20000;
    static constexpr int kMaximumBodyParts = 10000;
    static constexpr int kMaximumAmount = 100000000;
    static constexpr float kMaximumMatchSeconds = 3600.0f;
    static constexpr float kMaximumFieldExtent = 10000.0f;

    // Nothing when the catalogue is sound; otherwise the first fault found.
    static std::optional<std::string> FindFault(const GameConfig& config);
};

}  // namespace Zelmora::Game
