// The statistics of one match, one record per match scene (GameScene::matchStats). The worms,
// the live ranking and the end of the match write it; the experience, the revive offer and the
// result panel read it. Every field starts at 0 or false.
#pragma once

namespace Zelmora::Game {

struct MatchStats {
    // Whole seconds from scene load to the end of the match.
    int sessionTime = 0;
    // Computer worms that died on the player's body.
    int sessionKills = 0;
    // The player's last rank in the live ranking, 1-based.
    int sessionPosition = 0;
    // Food items eaten by the player, each counted once.
    int foodCollected = 0;
    int experience = 0;
    int collectedCoins = 0;
    int collectedGems = 0;
    // At least one coin or gem was picked up.
    bool hasItems = false;
};

}  // namespace Zelmora::Game
