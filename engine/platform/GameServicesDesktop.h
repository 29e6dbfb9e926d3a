// Game services on a desktop: the player is signed in under their system user name, and
// leaderboards and achievement progress are kept in an SQLite file in the folder it is given (the
// player's folder in the game), so scores and progress survive restarts. The application creates
// one at start-up and hands it to the game-services manager.
//
// Every report is one transaction in write-ahead mode with full flushing. Several system users
// sharing one folder (or a test signing in under other names) share its leaderboards, which is
// how a ranking of more than one player appears on one machine. Answers come one frame after the
// request, as from a real service.
#pragma once

#include "engine/core/Handle.h"
#include "engine/platform/GameServices.h"

#include <filesystem>
#include <optional>
#include <vector>

struct sqlite3;

namespace Zelmora::Engine {

class GameServicesDesktop : public GameServices {
public:
    static constexpr const char* kDatabaseFile = "services.db";

    struct Options {
        // False: the device has no game services (a setting, to try the game without them).
        bool available = true;
        // Non-empty: every sign-in fails with this error text.
        std::string signInError;
        // Non-empty: sign in under this name instead of the system user's.
        std::string userName;
        // Other players' scores (board, player id and name, value, tag; the rank is ignored) that
        // the service holds beside the ones reported through it, as a real service holds everyone
        // else's. Written when the file opens, each only where that player has no score on that
        // board yet, so they stay as they are across restarts and under a better report.
        std::vector<LeaderboardScore> others;
    };

    explicit GameServicesDesktop(const std::filesystem::path& folder);
    GameServicesDesktop(const std::filesystem::path& folder, Options options);
    ~GameServicesDesktop() override;
    GameServicesDesktop(const GameServicesDesktop&) = delete;
    GameServicesDesktop& operator=(const GameServicesDesktop&) = delete;

    // False when the database could not be opened; reports and loads then fail with a reason.
    bool IsOpen() const { return db != nullptr; }

    bool IsAvailable() const override { return settings.available; }
    void Authenticate() override;
    GameServicesPlayer LocalPlayer() const override { return player ? *player : GameServicesPlayer{}; }

    Task<LeaderboardPage> LoadTopScores(Leaderboard leaderboard) override;
    Task<LeaderboardPage> LoadPlayerCenteredScores(Leaderboard leaderboard) override;
    Task<GameServicesReport> ReportScore(std::string leaderboardId, int64_t score, std::string tag) override;
    Task<GameServicesReport> ReportProgress(std::string achievementId, double percent) override;
    Task<std::vector<AchievementProgress>> LoadAchievements() override;

    // The name of the person running the game: the login name, the password entry's name, or the
    // USER variable, in that order; "Player" when the system tells none of them.
    static std::string SystemUserName();

private:
    // Why a request cannot be served now, or empty.
    std::string Refusal() const;
    LeaderboardPage QueryPage(const Leaderboard& leaderboard, bool aroundPlayer);
    GameServicesReport StoreScore(const std::string& leaderboardId, int64_t score, const std::string& tag);
    GameServicesReport StoreProgress(const std::string& achievementId, double percent);
    std::vector<AchievementProgress> QueryAchievements();
    void StoreOthers();
    int64_t NextStamp();

    Options settings;
    sqlite3* db = nullptr;
    std::optional<GameServicesPlayer> player;
    int64_t lastStamp = 0;
    LifeToken life = MakeLifeToken();
};

}  // namespace Zelmora::Engine
