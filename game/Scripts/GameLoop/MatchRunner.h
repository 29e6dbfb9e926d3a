// Plays one whole match headless at the fixed frame time, from a seed, and reports what happened:
// the match runner tool prints its result as JSON, the benchmarks and the runner's tests call it
// directly. The application must already be open headless (with rendering when screenshots are
// wanted); Run installs a hub with the given catalogue, loads ZE_Game, steers the player's worm
// with the Autopilot or leaves it without input, lets a final death end the match, runs an ended
// match on until its experience is computed, and unloads the scene again.
#pragma once

#include "game/Scripts/Configs/GameConfig.h"
#include "framework/Scripts/Vocabulary/Enums.h"
#include "game/Scripts/GameLoop/MatchStats.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Zelmora::Game {

class MatchRunner {
public:
    // An untimed match that nobody ends stops here, reported as cut.
    static constexpr float kSafetyLimitSeconds = 3600.0f;

    struct Screenshot {
        float seconds = 0.0f;
        std::string path;
    };

    struct Options {
        GameModeType mode = GameModeType::QuickMode;
        uint64_t seed = 1;
        bool autopilot = false;
        // Boosters of each type the player owns at the start.
        int boosters = 0;
        // Game seconds after which a running match is cut.
        std::optional<float> maxSeconds;
        std::vector<Screenshot> screenshots;
        // Called after every frame (benchmarks time frames through it).
        std::function<void(long long frame)> afterFrame;
    };

    struct Result {
        GameModeType mode = GameModeType::QuickMode;
        uint64_t seed = 0;
        long long frames = 0;
        double gameSeconds = 0.0;
        std::string ended;  // "time", "royale", "death" or "cut"
        MatchStats matchStats;
        int playerScore = 0;
        int playerSegments = 0;
        int botsSpawned = 0;
        int botsAlive = 0;
        int botsDied = 0;
        int normalFood = 0;
        int ghostFood = 0;
        // Taken in the arena by the player's head.
        int pickedBoosters = 0;
        // Spent from the stock through the booster bar, by BoosterType value.
        std::array<int, 5> boostersUsed{};

        nlohmann::ordered_json ToJson() const;
    };

    // Registers the sprites of the catalogue with the application's library and builds them.
    static bool PrepareArt(const GameConfig& config);
    static Result Run(const GameConfig& config, const Options& options);
};

}  // namespace Zelmora::Game
