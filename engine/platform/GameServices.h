// The platform's game services as the game sees them: signing the player in, the signed-in
// player's name, leaderboards by id (pages of top scores and of the scores around the player,
// score reports with a short text tag) and achievement progress by id. The game-services manager
// is its only caller; leaderboard and achievement ids are plain names here.
//
// Sign-in answers through AuthenticationStatusChanged; the other requests answer through the task
// they return. Every answer comes on the main thread, from the frame's task phase, never inside
// the call that asked, so a caller may set its own flags after asking.
#pragma once

#include "engine/core/Event.h"
#include "engine/task/Task.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Zelmora::Engine {

enum class AuthenticationStatus { Unauthenticated, Authenticated };

struct GameServicesPlayer {
    std::string id;
    std::string displayName;
};

// One answer to a sign-in. A non-empty error means the sign-in failed for that reason.
struct AuthenticationResult {
    AuthenticationStatus status = AuthenticationStatus::Unauthenticated;
    GameServicesPlayer player;
    std::string error;
};

enum class LeaderboardTimeScope { AllTime };

// What a page request asks for: which leaderboard, over which period, how many rows.
struct Leaderboard {
    std::string id;
    LeaderboardTimeScope timeScope = LeaderboardTimeScope::AllTime;
    int pageSize = 25;
};

struct LeaderboardScore {
    std::string leaderboardId;
    GameServicesPlayer player;
    int64_t value = 0;
    std::string tag;
    // 1 for the best score.
    int rank = 0;
};

// Scores in rank order, or the reason there are none.
struct LeaderboardPage {
    std::vector<LeaderboardScore> scores;
    std::string error;
    bool Succeeded() const { return error.empty(); }
};

struct AchievementProgress {
    std::string id;
    double percent = 0.0;
    bool completed = false;
};

// The outcome of a report: empty error on success.
struct GameServicesReport {
    std::string error;
    bool Succeeded() const { return error.empty(); }
};

class GameServices {
public:
    virtual ~GameServices() = default;

    // False when this device has no game services at all (signing in cannot even start).
    virtual bool IsAvailable() const = 0;
    // Starts a sign-in; the first AuthenticationStatusChanged after it is its answer.
    virtual void Authenticate() = 0;
    // The signed-in player, or an empty one.
    virtual GameServicesPlayer LocalPlayer() const = 0;

    virtual Task<LeaderboardPage> LoadTopScores(Leaderboard leaderboard) = 0;
    // A page around the signed-in player's own score (the player's row among them); empty when
    // the player has no score on that leaderboard yet.
    virtual Task<LeaderboardPage> LoadPlayerCenteredScores(Leaderboard leaderboard) = 0;
    // Keeps the player's best score on the leaderboard; a lower score changes nothing.
    virtual Task<GameServicesReport> ReportScore(std::string leaderboardId, int64_t score, std::string tag) = 0;
    // Progress only grows; 100 percent or more completes the achievement.
    virtual Task<GameServicesReport> ReportProgress(std::string achievementId, double percent) = 0;
    virtual Task<std::vector<AchievementProgress>> LoadAchievements() = 0;

    Event<AuthenticationResult> AuthenticationStatusChanged;
};

}  // namespace Zelmora::Engine
