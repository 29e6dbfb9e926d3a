/*
 * Signs the player in to the platform's game services, sends scores and achievement unlocks, and
 * caches a top page for each leaderboard. The platform answers a sign-in through an event, so
 * Initialize raises loginInProcess, TryToLogIn waits for it to fall, and OnAuthenticationStatus
 * lowers it once the result is stored. Sends run as forgotten tasks that hold no pointer to the
 * manager; an accepted score finds the current one through the static live pointer. The flags,
 * player scores and load counters of a leaderboard are reached through the index that Slot gives.
 */
#include "framework/Scripts/GameServicesManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/task/TaskScheduler.h"

namespace Zelmora::Game {

using Engine::Log;
using Engine::Task;

namespace {

constexpr std::array<LeaderboardType, 3> kLeaderboards = {LeaderboardType::LevelRanked, LeaderboardType::KillsRanked,
                                                          LeaderboardType::FoodRanked};

// A free function holding only the platform and a copied type, so the forgotten task does not
// depend on the manager still existing; the platform must outlive it.
Task<> SendUnlock(Engine::GameServices& platform, AchievementType type) {
    const Engine::GameServicesReport report = co_await platform.ReportProgress(std::string(ToString(type)), 100.0);
    if (report.Succeeded()) Log::Info("Request to submit progress finished successfully.");
    else Log::Warning("Request to submit progress failed with error. Error: {}", report.error);
}

}  // namespace

// The manager constructed last becomes the live one.
GameServicesManager::GameServicesManager(Engine::GameServices& platform) : platform(platform) {
    authentication = platform.AuthenticationStatusChanged.Subscribe([this](Engine::AuthenticationResult r) { OnAuthenticationStatus(r); });
    live = this;
}

// Clears the pointer only if it is still its own, so destroying an older manager does not
// unregister a newer one.
GameServicesManager::~GameServicesManager() {
    if (live == this) live = nullptr;
}

Task<bool> GameServicesManager::Initialize() {
    if (loginCompleted) co_return true;
    // A second start-up run while the first still signs in waits for that sign-in instead of
    // asking the platform again.
    if (loginInProcess) {
        co_await Engine::WaitWhile([this] { return loginInProcess; });
        co_return loginCompleted;
    }
    // Must be raised before TryToLogIn runs: that method waits only while the flag is set, and
    // OnAuthenticationStatus drops any answer that arrives without it. After a failed attempt both
    // flags are false, so a later call tries again.
    loginInProcess = true;
    co_return co_await TryToLogIn();
}

Task<bool> GameServicesManager::TryToLogIn() {
    if (platform.IsAvailable()) {
        platform.Authenticate();
    } else {
        // No status will ever come: fail now rather than keep the start-up waiting.
        Log::Warning("[AccountManager] Failed login: the game services are not available on this device");
        loginInProcess = false;
    }
    // The wait ends at the answer or at the deadline, whichever comes first: begun at 42 seconds
    // of real time, it gives up at 52.
    const double deadline = Engine::Clock::realTime + kLoginTimeoutSeconds;
    co_await Engine::WaitWhile([this, deadline] { return loginInProcess && Engine::Clock::realTime < deadline; });
    // A flag still set here means that no answer came. Lowering it also makes a late answer be
    // ignored, so an attempt reported as failed cannot turn into a success afterwards.
    if (loginInProcess) {
        Log::Warning("[AccountManager] Failed login: no answer within {} seconds", kLoginTimeoutSeconds);
        loginInProcess = false;
    }
    // Runs after a failed sign-in too, so later page loads have a leaderboard to ask for. The
    // returned struct holds references, so the assignment reaches the member itself.
    for (const LeaderboardType type : kLeaderboards)
        GetLeaderboardData(type).leaderboard = Engine::Leaderboard{std::string(ToString(type)), Engine::LeaderboardTimeScope::AllTime, kPageSize};
    co_return loginCompleted;
}

// The flag falls last, after the player and loginCompleted are stored, so the coroutines waiting
// on it find the finished result. An error text outweighs the status, even an authenticated one.
void GameServicesManager::OnAuthenticationStatus(const Engine::AuthenticationResult& result) {
    if (!loginInProcess) return;
    if (!result.error.empty()) {
        Log::Warning("[AccountManager] Failed login: {}", result.error);
    } else if (result.status == Engine::AuthenticationStatus::Authenticated) {
        localPlayer = result.player;
        loginCompleted = true;
    } else {
        Log::Warning("[AccountManager] Failed login: ");
    }
    loginInProcess = false;
}

bool GameServicesManager::IsAvailable() const { return platform.IsAvailable(); }

std::string GameServicesManager::GetPlayerName() const { return localPlayer ? localPlayer->displayName : std::string(); }

// Static, because the manager may be gone by the time the platform answers; live is therefore read
// again after the wait, not remembered from before it.
Task<> GameServicesManager::SendScore(Engine::GameServices& platform, LeaderboardType type, int64_t score, std::string tag) {
    const Engine::GameServicesReport report = co_await platform.ReportScore(std::string(ToString(type)), score, std::move(tag));
    if (!report.Succeeded()) {
        Log::Warning("Failed to submit score to {0}: {1}", ToString(type), report.error);
        co_return;
    }
    Log::Info("Score {0} submitted to {1} leaderboard.", score, ToString(type));
    // The cached page was loaded before this score: the next display loads it again, so the
    // player finds their new score instead of the old list.
    if (live) live->SetReloadFlag(type, true);
}

void GameServicesManager::ReportToLeaderboard(LeaderboardType type, int64_t score, std::string tag) {
    if (!live) {
        Log::Warning("Failed to submit score to {0}: {1}", ToString(type), "the game services are not running");
        return;
    }
    SendScore(live->platform, type, score, std::move(tag)).Forget();
}

void GameServicesManager::UnlockAchievement(AchievementType type) { SendUnlock(platform, type).Forget(); }

// This order must match the two flag tables and the Player...Score getters: KillsRanked gives 1,
// which selects isKillsLoading, shouldReloadKills and playerScores[1].
size_t GameServicesManager::Slot(LeaderboardType type) {
    switch (type) {
        case LeaderboardType::KillsRanked: return 1;
        case LeaderboardType::FoodRanked: return 2;
        default: return 0;
    }
}

GameServicesManager::LeaderboardData GameServicesManager::GetLeaderboardData(LeaderboardType type) {
    switch (Slot(type)) {
        case 1: return {killsLeaderboard, killsScores};
        case 2: return {foodLeaderboard, foodScores};
        default: return {levelLeaderboard, levelScores};
    }
}

bool GameServicesManager::GetLoadingFlag(LeaderboardType type) const { return this->*kLoadingFlags[Slot(type)]; }

void GameServicesManager::SetLoadingFlag(LeaderboardType type, bool value) { this->*kLoadingFlags[Slot(type)] = value; }

bool GameServicesManager::GetReloadFlag(LeaderboardType type) const { return this->*kReloadFlags[Slot(type)]; }

void GameServicesManager::SetReloadFlag(LeaderboardType type, bool value) { this->*kReloadFlags[Slot(type)] = value; }

Task<> GameServicesManager::ShowLeaderboard(LeaderboardType type, bool forceReload) {
    const LeaderboardData data = GetLeaderboardData(type);
    // Pointed at the cache before any loading, so SelectedScores is empty during a load and shows
    // the page once it is filled in.
    selectedScores = &data.scores;
    if (!forceReload) {
        if (!data.scores.empty()) co_return;
        // Joins a load already under way instead of starting a second one, and does not retry if
        // that load fails.
        if (GetLoadingFlag(type)) {
            co_await WaitForLeaderboardLoad(type);
            co_return;
        }
    }
    SetLoadingFlag(type, true);
    data.scores.clear();
    // Taken before the wait to recognise an overtaken load: if this one holds 4 and a forced
    // reload raises the counter to 5, the answer to 4 is dropped, and the loading flag stays up
    // for load 5.
    const uint64_t generation = ++loadGeneration[Slot(type)];
    Engine::LeaderboardPage page;
    if (data.leaderboard) page = co_await platform.LoadTopScores(*data.leaderboard);
    else page.error = "the leaderboard is not created before the sign-in";
    if (generation != loadGeneration[Slot(type)]) co_return;  // a later load fills the cache
    SetLoadingFlag(type, false);
    if (!page.Succeeded()) Log::Warning("Failed to load leaderboard {0}: {1}", ToString(type), page.error);
    else data.scores.insert(data.scores.end(), page.scores.begin(), page.scores.end());
    // Cleared after a failure as well; the cache is then empty, so the next display asks the
    // platform again even without forcing.
    SetReloadFlag(type, false);
}

Task<> GameServicesManager::WaitForLeaderboardLoad(LeaderboardType type) {
    co_await Engine::WaitWhile([this, type] { return GetLoadingFlag(type); });
}

// An earlier entry in playerScores stays when the load fails or no row carries the player's id.
Task<> GameServicesManager::LoadPlayerScoreAndRank(LeaderboardType type) {
    const LeaderboardData data = GetLeaderboardData(type);
    if (!data.leaderboard) {
        Log::Warning("Leaderboard {0} not initialized.", ToString(type));
        co_return;
    }
    const Engine::LeaderboardPage page = co_await platform.LoadPlayerCenteredScores(*data.leaderboard);
    if (!page.Succeeded()) {
        Log::Warning("Failed to load player-centered score for {0}: {1}", ToString(type), page.error);
        co_return;
    }
    // A page around the player starts above them; their own row is the one with their id.
    const std::string playerId = localPlayer ? localPlayer->id : std::string();
    for (const Engine::LeaderboardScore& score : page.scores) {
        if (score.player.id != playerId) continue;
        playerScores[Slot(type)] = score;
        Log::Info("[Leaderboard: {0}] {1} Rank: {2}, Score: {3}", ToString(type), score.player.displayName, score.rank, score.value);
        co_return;
    }
}

// Loads one leaderboard after another; a failure is logged inside the call and does not stop the
// rest.
Task<> GameServicesManager::LoadAllPlayerRanks() {
    for (const LeaderboardType type : kLeaderboards) co_await LoadPlayerScoreAndRank(type);
}

}  // namespace Zelmora::Game
