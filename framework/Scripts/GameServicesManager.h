// Sign-in, leaderboards and achievements: the hub's GameServices service. The start-up signs the
// player in through Initialize and reads the display name for the profile; the result panel
// reports scores through the class-wide ReportToLeaderboard; the achievement logic reports
// unlocks; the ranking screen shows the three leaderboards from the caches kept here, which live
// for the whole run and are shared by every visit.
//
// The platform's game services may be missing, refuse the sign-in, or never answer it. Every one
// of these ends the sign-in promptly with false and one logged line, so the start-up can go on
// without them (IsAvailable tells the first apart); reports and page loads then fail softly with
// their logged reasons.
#pragma once

#include "engine/core/Event.h"
#include "engine/platform/GameServices.h"
#include "engine/task/Task.h"
#include "framework/Scripts/Vocabulary/Enums.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zelmora::Game {

class GameServicesManager {
public:
    static constexpr int kPageSize = 25;
    // A sign-in that has not answered after this many real seconds counts as failed, so the
    // start-up never waits for ever on a service that does not reply.
    static constexpr float kLoginTimeoutSeconds = 10.0f;

    // One leaderboard (not created before the first sign-in attempt) and its cached top page.
    struct LeaderboardData {
        std::optional<Engine::Leaderboard>& leaderboard;
        std::vector<Engine::LeaderboardScore>& scores;
    };

    explicit GameServicesManager(Engine::GameServices& platform);
    ~GameServicesManager();
    GameServicesManager(const GameServicesManager&) = delete;
    GameServicesManager& operator=(const GameServicesManager&) = delete;

    // Start-up's sign-in; true at once when already signed in.
    Engine::Task<bool> Initialize();
    Engine::Task<bool> TryToLogIn();
    // False when the device has no game services at all (not merely a failed sign-in).
    bool IsAvailable() const;
    // The signed-in player's display name; empty when nobody is signed in.
    std::string GetPlayerName() const;

    // Sends a score to the leaderboard of `type` through the live manager, without waiting.
    static void ReportToLeaderboard(LeaderboardType type, int64_t score, std::string tag);
    // Reports the achievement as complete, without waiting.
    void UnlockAchievement(AchievementType type);

    // Makes SelectedScores hold the top page of `type`: from the cache when it has scores,
    // otherwise (or when forced) from the platform.
    Engine::Task<> ShowLeaderboard(LeaderboardType type, bool forceReload);
    Engine::Task<> WaitForLeaderboardLoad(LeaderboardType type);
    // Any value other than KillsRanked and FoodRanked gives the level leaderboard.
    LeaderboardData GetLeaderboardData(LeaderboardType type);
    bool GetLoadingFlag(LeaderboardType type) const;
    void SetLoadingFlag(LeaderboardType type, bool value);
    // The stale flag: set by the daily reset and by the player's own accepted report, cleared
    // when a page load of that leaderboard ends.
    bool GetReloadFlag(LeaderboardType type) const;
    void SetReloadFlag(LeaderboardType type, bool value);

    // Loads the signed-in player's own entry of `type`.
    Engine::Task<> LoadPlayerScoreAndRank(LeaderboardType type);
    Engine::Task<> LoadAllPlayerRanks();

    const std::vector<Engine::LeaderboardScore>& SelectedScores() const { return *selectedScores; }
    const std::optional<Engine::LeaderboardScore>& PlayerLevelScore() const { return playerScores[0]; }
    const std::optional<Engine::LeaderboardScore>& PlayerKillsScore() const { return playerScores[1]; }
    const std::optional<Engine::LeaderboardScore>& PlayerFoodScore() const { return playerScores[2]; }
    const std::optional<Engine::GameServicesPlayer>& Player() const { return localPlayer; }

    bool loginInProcess = false;
    bool loginCompleted = false;
    std::optional<Engine::GameServicesPlayer> localPlayer;
    std::optional<Engine::Leaderboard> levelLeaderboard;
    std::optional<Engine::Leaderboard> killsLeaderboard;
    std::optional<Engine::Leaderboard> foodLeaderboard;
    std::vector<Engine::LeaderboardScore> levelScores;
    std::vector<Engine::LeaderboardScore> killsScores;
    std::vector<Engine::LeaderboardScore> foodScores;
    bool isLevelLoading = false;
    bool isKillsLoading = false;
    bool isFoodLoading = false;
    bool shouldReloadLevel = false;
    bool shouldReloadKills = false;
    bool shouldReloadFood = false;

private:
    static Engine::Task<> SendScore(Engine::GameServices& platform, LeaderboardType type, int64_t score, std::string tag);
    void OnAuthenticationStatus(const Engine::AuthenticationResult& result);
    // Level 0, kills 1, food 2; any other value is the level leaderboard's.
    static size_t Slot(LeaderboardType type);

    static constexpr bool GameServicesManager::*kLoadingFlags[] = {&GameServicesManager::isLevelLoading, &GameServicesManager::isKillsLoading,
                                                                   &GameServicesManager::isFoodLoading};
    static constexpr bool GameServicesManager::*kReloadFlags[] = {&GameServicesManager::shouldReloadLevel, &GameServicesManager::shouldReloadKills,
                                                                  &GameServicesManager::shouldReloadFood};

    // The live manager, for the class-wide report.
    static inline GameServicesManager* live = nullptr;

    Engine::GameServices& platform;
    Engine::Subscription authentication;
    std::vector<Engine::LeaderboardScore> noScores;
    const std::vector<Engine::LeaderboardScore>* selectedScores = &noScores;
    std::array<std::optional<Engine::LeaderboardScore>, 3> playerScores;
    // Counts page loads per leaderboard; only the answer to the latest one fills the cache, so a
    // forced reload during a load never leaves the page twice in the list.
    std::array<uint64_t, 3> loadGeneration{};
};

}  // namespace Zelmora::Game
