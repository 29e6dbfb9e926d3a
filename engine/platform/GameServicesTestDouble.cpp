/*
 * Every request is recorded first, then waits in Answer, then replies from the public fields the
 * test has set. Since most replies are built after the wait, a test can still change boards,
 * loadError or reportError while an answer is held; the sign-in answer and the achievement list
 * are fixed when the request starts.
 */
#include "engine/platform/GameServicesTestDouble.h"

#include "engine/task/TaskScheduler.h"

#include <algorithm>

namespace Zelmora::Engine {

Task<> GameServicesTestDouble::Answer() {
    co_await NextFrame();
    // The hold is looked at only after the frame has passed, so it can also be set just after the
    // request.
    co_await WaitWhile([this] { return holdAnswers; });
}

void GameServicesTestDouble::Authenticate() {
    ++authenticateCalls;
    if (!signInAnswer) return;
    // A lambda without captures: its arguments are copied into the coroutine, while captures would
    // die with the temporary lambda at the first wait.
    [](GameServicesTestDouble* self, AuthenticationResult answer) -> Task<> {
        co_await self->Answer();
        if (answer.status == AuthenticationStatus::Authenticated) self->signedIn = answer.player;
        self->AuthenticationStatusChanged.Invoke(answer);
    }(this, *signInAnswer)
                                                                   .Forget();
}

LeaderboardPage GameServicesTestDouble::Page(const Leaderboard& leaderboard) const {
    LeaderboardPage page;
    if (!loadError.empty()) {
        page.error = loadError;
        return page;
    }
    const auto board = boards.find(leaderboard.id);
    if (board == boards.end()) return page;
    // A negative page size becomes 0 before the cast, which would otherwise make it a huge count.
    const size_t count = std::min(board->second.size(), static_cast<size_t>(std::max(0, leaderboard.pageSize)));
    for (size_t i = 0; i < count; ++i) {
        LeaderboardScore score = board->second[i];
        score.leaderboardId = leaderboard.id;
        if (score.rank == 0) score.rank = static_cast<int>(i) + 1;
        page.scores.push_back(std::move(score));
    }
    return page;
}

Task<LeaderboardPage> GameServicesTestDouble::LoadTopScores(Leaderboard leaderboard) {
    ++topScoreLoads;
    requestedBoards.push_back(leaderboard);
    co_await Answer();
    co_return Page(leaderboard);
}

Task<LeaderboardPage> GameServicesTestDouble::LoadPlayerCenteredScores(Leaderboard leaderboard) {
    ++playerCenteredLoads;
    requestedBoards.push_back(leaderboard);
    co_await Answer();
    co_return Page(leaderboard);
}

Task<GameServicesReport> GameServicesTestDouble::ReportScore(std::string leaderboardId, int64_t score, std::string tag) {
    scoreReports.push_back({leaderboardId, score, tag});
    co_await Answer();
    co_return GameServicesReport{reportError};
}

Task<GameServicesReport> GameServicesTestDouble::ReportProgress(std::string achievementId, double percent) {
    progressReports.push_back({achievementId, percent});
    co_await Answer();
    co_return GameServicesReport{reportError};
}

Task<std::vector<AchievementProgress>> GameServicesTestDouble::LoadAchievements() {
    std::vector<AchievementProgress> list;
    // Lists each report as it came, so an achievement reported twice appears twice.
    for (const ProgressReport& r : progressReports) list.push_back({r.achievementId, r.percent, r.percent >= 100.0});
    co_await Answer();
    co_return list;
}

}  // namespace Zelmora::Engine
