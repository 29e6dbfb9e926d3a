// Game services for tests of the code that uses them. Sign-in answers what the test set in
// `signInAnswer` (or nothing at all when it is empty, as a service that never replies); pages
// come from the scores the test put in `boards`, in the order given, with ranks counted from 1.
// Answers come at the next frame, or, while `holdAnswers` is set, at the first frame after it is
// cleared, so a case can look at the caller while a request is under way. A test reads what was
// asked.
#pragma once

#include "engine/platform/GameServices.h"

#include <map>
#include <optional>

namespace Zelmora::Engine {

class GameServicesTestDouble : public GameServices {
public:
    struct ScoreReport {
        std::string leaderboardId;
        int64_t score;
        std::string tag;
    };
    struct ProgressReport {
        std::string achievementId;
        double percent;
    };

    bool IsAvailable() const override { return available; }
    void Authenticate() override;
    GameServicesPlayer LocalPlayer() const override { return signedIn; }

    Task<LeaderboardPage> LoadTopScores(Leaderboard leaderboard) override;
    Task<LeaderboardPage> LoadPlayerCenteredScores(Leaderboard leaderboard) override;
    Task<GameServicesReport> ReportScore(std::string leaderboardId, int64_t score, std::string tag) override;
    Task<GameServicesReport> ReportProgress(std::string achievementId, double percent) override;
    Task<std::vector<AchievementProgress>> LoadAchievements() override;

    bool available = true;
    std::optional<AuthenticationResult> signInAnswer;
    // Non-empty: page loads fail with this error.
    std::string loadError;
    // Non-empty: score and progress reports fail with this error.
    std::string reportError;
    bool holdAnswers = false;
    // Scores by board id, best first, for both kinds of page; a rank of 0 reads as the position
    // in the list.
    std::map<std::string, std::vector<LeaderboardScore>> boards;

    int authenticateCalls = 0;
    int topScoreLoads = 0;
    int playerCenteredLoads = 0;
    std::vector<Leaderboard> requestedBoards;
    std::vector<ScoreReport> scoreReports;
    std::vector<ProgressReport> progressReports;

private:
    Task<> Answer();
    LeaderboardPage Page(const Leaderboard& leaderboard) const;

    GameServicesPlayer signedIn;
};

}  // namespace Zelmora::Engine
