// The other players on the leaderboards of a device without an online service: forty made-up
// players with handles in the style of the arena's computer worms, each with a level, an
// elimination total and a food total that fit one another, and the worm or food they play with
// as the tag the ranking shows. The list is the same on every machine and every start (its own
// fixed generator, not the match's random source), so a player's rank among them moves only
// with the player's own scores.
#pragma once

#include "engine/platform/GameServices.h"

#include <vector>

namespace Zelmora::Game {

struct GameConfig;

class LeaderboardRivals {
public:
    static constexpr int kCount = 40;
    // Player ids are this prefix and the rival's number, never a system user's name.
    static constexpr const char* kIdPrefix = "rival-";

    // One score per rival on each of the three leaderboards (board ids are the LeaderboardType
    // names); tags name a worm the computer worms wear (level and kills) or a food (food).
    static std::vector<Engine::LeaderboardScore> Make(const GameConfig& config);
};

}  // namespace Zelmora::Game
