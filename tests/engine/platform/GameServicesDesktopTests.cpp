/*
 * Runs the desktop game services on a real temporary folder and checks sign-in, leaderboards,
 * achievements and closing. A test signs a player in, runs a frame so that the sign-in is
 * answered, and then awaits the task each request returns; a request made before signing in
 * answers with an error. Players in a test share the folder, so scores left by one services object
 * are ranked by the next, and opening the same user again stands for a restart. Seeded boards give
 * each player a known rank, which lets the page tests compare plain lists of numbers.
 */
#include "GameServicesFrames.h"
#include "TempFolder.h"

#include "engine/platform/GameServicesDesktop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Zelmora::Engine {
namespace {

using Testing::Await;
using Testing::Frame;
using Testing::TempFolder;

// Game services on one temporary folder; Open signs in a player by name, as another system user
// of the same machine would be.
class GameServicesDesktopTest : public Testing::FrameTest {
protected:
    // Sign-in is answered at the next frame, so Open runs one before returning; without it the
    // first report would answer that the player is not signed in. The services close when the
    // caller lets go of the pointer.
    std::unique_ptr<GameServicesDesktop> Open(const std::string& user, GameServicesDesktop::Options options = {}) {
        options.userName = user;
        auto services = std::make_unique<GameServicesDesktop>(temp.Path(), options);
        EXPECT_TRUE(services->IsOpen());
        services->Authenticate();
        Frame();
        return services;
    }
    // Each score is sent by services opened just for it and closed on return, so it has to come
    // back from the folder. A failed ASSERT leaves this helper but not the test that called it.
    void Submit(const std::string& user, const std::string& board, int64_t value, const std::string& tag = "0") {
        const auto services = Open(user);
        ASSERT_TRUE(Await(services->ReportScore(board, value, tag)).Succeeded());
    }
    // Players p1..pN with scores N*10 down to 10, so pK has rank K.
    void Seed(const std::string& board, int players) {
        // With 30 players p1 gets 300 and p30 gets 10. The scores are all different, so ranks
        // never depend on how ties are settled.
        for (int i = 1; i <= players; ++i) Submit("p" + std::to_string(i), board, (players - i + 1) * 10);
    }
    static std::vector<int> Ranks(const LeaderboardPage& page) {
        std::vector<int> ranks;
        for (const LeaderboardScore& s : page.scores) ranks.push_back(s.rank);
        return ranks;
    }
    // Both ends are included: Range(1, 25) holds 25 ranks.
    static std::vector<int> Range(int first, int last) {
        std::vector<int> r;
        for (int i = first; i <= last; ++i) r.push_back(i);
        return r;
    }

    TempFolder temp;
    // The 25 is the page size: a board with more scores than that is cut to it.
    Leaderboard level{"LevelRanked", LeaderboardTimeScope::AllTime, 25};
};

TEST_F(GameServicesDesktopTest, SignInAnswersAtTheNextFrameWithTheSystemUserOrTheReasonItFailed) {
    struct Case {
        const char* what;
        bool available;
        const char* signInError;
        AuthenticationStatus status;
        const char* error;
    };
    // A refusal passes on the text from the options, while services that are absent answer with a
    // fixed message of their own.
    const Case cases[] = {
        {"signed in", true, "", AuthenticationStatus::Authenticated, ""},
        {"refused", true, "The account is locked", AuthenticationStatus::Unauthenticated, "The account is locked"},
        {"absent", false, "", AuthenticationStatus::Unauthenticated, "The game services are not available"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameServicesDesktop services(temp.Path(), {c.available, c.signInError, "", {}});
        EXPECT_EQ(services.IsAvailable(), c.available);
        std::vector<AuthenticationResult> answers;
        // Subscribed before Authenticate, so an answer given too early, inside the call, would be
        // caught as well.
        auto s = services.AuthenticationStatusChanged.Subscribe([&](AuthenticationResult r) { answers.push_back(r); });
        services.Authenticate();
        EXPECT_TRUE(answers.empty()) << "never inside the call that asked";
        Frame();
        // Exactly one answer is due for one request. The assertion is fatal because the lines
        // below read answers[0].
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].status, c.status);
        EXPECT_EQ(answers[0].error, c.error);
        if (c.status == AuthenticationStatus::Authenticated) {
            EXPECT_EQ(answers[0].player.displayName, GameServicesDesktop::SystemUserName());
            EXPECT_FALSE(answers[0].player.displayName.empty());
            EXPECT_EQ(services.LocalPlayer().id, answers[0].player.id);
        } else {
            // A failed sign-in leaves no local player behind, which shows as an empty id.
            EXPECT_TRUE(services.LocalPlayer().id.empty());
        }
    }
}

TEST_F(GameServicesDesktopTest, NothingIsKeptForAPlayerWhoIsNotSignedIn) {
    // Authenticate is never called on these services. Requests must still complete with a reason
    // and not leave their tasks waiting.
    GameServicesDesktop services(temp.Path());
    EXPECT_EQ(Await(services.ReportScore("LevelRanked", 5, "1")).error, "The player is not signed in");
    EXPECT_EQ(Await(services.ReportProgress("Ad_Watcher", 100)).error, "The player is not signed in");
    EXPECT_EQ(Await(services.LoadTopScores(level)).error, "The player is not signed in");

    // Signing in on the same folder shows that the refused score and progress were not stored for
    // later.
    const auto signedIn = Open("ann");
    EXPECT_TRUE(Await(signedIn->LoadTopScores(level)).scores.empty());
    EXPECT_TRUE(Await(signedIn->LoadAchievements()).empty());
}

TEST_F(GameServicesDesktopTest, TopPageHoldsTheBestTwentyFiveInRankOrder) {
    // Five more players than a page holds, so p26 to p30 have to fall off the end.
    Seed("LevelRanked", 30);
    // If boards were mixed, p1 would lead with 999 and not with the 300 expected below.
    Submit("p1", "KillsRanked", 999);  // another board's scores stay out
    const auto services = Open("p1");
    const LeaderboardPage page = Await(services->LoadTopScores(level));
    ASSERT_TRUE(page.Succeeded()) << page.error;
    EXPECT_EQ(Ranks(page), Range(1, 25));
    EXPECT_EQ(page.scores.front().player.displayName, "p1");
    EXPECT_EQ(page.scores.front().value, 300);
    EXPECT_EQ(page.scores.back().player.displayName, "p25");
    EXPECT_EQ(page.scores.back().leaderboardId, "LevelRanked");
}

TEST_F(GameServicesDesktopTest, PlayerCenteredPageSurroundsThePlayerWithoutRunningPastEitherEnd) {
    struct Case {
        int players;
        int playerRank;
        int first;
        int last;
    };
    // A page of 25 puts 12 places on either side of the player: rank 30 gives 18 to 42. Near an
    // end the window slides and does not shrink: rank 3 would start at -9 and becomes 1 to 25, and
    // rank 28 of 30 would end at 40 and becomes 6 to 30. Only a board with fewer than 25 players
    // gives a shorter page.
    const Case cases[] = {{60, 30, 18, 42}, {60, 3, 1, 25}, {30, 28, 6, 30}, {10, 7, 1, 10}, {1, 1, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.players << " players, rank " << c.playerRank);
        // Each case needs a board of its own, such as "Board60-3", because the folder keeps the
        // scores of the cases before it.
        const std::string board = "Board" + std::to_string(c.players) + "-" + std::to_string(c.playerRank);
        Seed(board, c.players);
        const auto services = Open("p" + std::to_string(c.playerRank));
        const LeaderboardPage page = Await(services->LoadPlayerCenteredScores({board, LeaderboardTimeScope::AllTime, 25}));
        ASSERT_TRUE(page.Succeeded()) << page.error;
        EXPECT_EQ(Ranks(page), Range(c.first, c.last));
        const auto own = std::find_if(page.scores.begin(), page.scores.end(), [&](const LeaderboardScore& s) { return s.player.id == services->LocalPlayer().id; });
        // Fatal, since the next line reads through the iterator and must not do so at the end of
        // the list.
        ASSERT_NE(own, page.scores.end());
        EXPECT_EQ(own->rank, c.playerRank);
    }
}

TEST_F(GameServicesDesktopTest, PlayerCenteredPageIsEmptyBeforeThePlayerHasAScore) {
    Seed("LevelRanked", 5);
    const auto services = Open("newcomer");
    // Having no score yet is not a failure: the request succeeds with an empty page, even though
    // the board holds five others.
    const LeaderboardPage page = Await(services->LoadPlayerCenteredScores(level));
    EXPECT_TRUE(page.Succeeded());
    EXPECT_TRUE(page.scores.empty());
}

TEST_F(GameServicesDesktopTest, TheBestScoreIsKeptWithItsTagAcrossRestarts) {
    {
        // These services close at the end of the block, so the checks that follow read what was
        // kept in the folder.
        const auto services = Open("ann");
        EXPECT_TRUE(Await(services->ReportScore("KillsRanked", 40, "3")).Succeeded());
        // Success means the report was taken, not that it changed anything: 25 does not replace
        // 40.
        EXPECT_TRUE(Await(services->ReportScore("KillsRanked", 25, "7")).Succeeded()) << "a lower score is accepted";
    }
    const auto reopened = Open("ann");
    LeaderboardPage page = Await(reopened->LoadTopScores({"KillsRanked", LeaderboardTimeScope::AllTime, 25}));
    ASSERT_EQ(page.scores.size(), 1u);
    EXPECT_EQ(page.scores[0].value, 40);
    EXPECT_EQ(page.scores[0].tag, "3") << "the tag of the kept score, not of the lower one";

    // A better score replaces value and tag together, and the player still has a single entry.
    EXPECT_TRUE(Await(reopened->ReportScore("KillsRanked", 41, "12")).Succeeded());
    page = Await(reopened->LoadTopScores({"KillsRanked", LeaderboardTimeScope::AllTime, 25}));
    ASSERT_EQ(page.scores.size(), 1u);
    EXPECT_EQ(page.scores[0].value, 41);
    EXPECT_EQ(page.scores[0].tag, "12");
}

TEST_F(GameServicesDesktopTest, OfTwoEqualScoresTheOneReachedFirstRanksHigher) {
    // The player "late" is on the board first, but with 1, and reaches 50 only after "first" has.
    // The tie must follow when the score was reached, not who joined the board earlier.
    Submit("late", "FoodRanked", 1);
    Submit("first", "FoodRanked", 50);
    Submit("late", "FoodRanked", 50);
    const auto services = Open("first");
    const LeaderboardPage page = Await(services->LoadTopScores({"FoodRanked", LeaderboardTimeScope::AllTime, 25}));
    ASSERT_EQ(page.scores.size(), 2u);
    EXPECT_EQ(page.scores[0].player.displayName, "first");
    EXPECT_EQ(page.scores[1].player.displayName, "late");
    // Equal scores do not share a rank; the later one takes the next number.
    EXPECT_EQ(page.scores[1].rank, 2);
}

// The other players a service holds: there from the first open, kept as they were when the
// list changes or their id reports, and ranked with the player's own score.
TEST_F(GameServicesDesktopTest, OtherPlayersAreHeldOnceAndRankWithThePlayer) {
    GameServicesDesktop::Options first;
    // The rivals' 30 and 10 lie around the 20 that ann reports, so the ranking has to merge both
    // sources.
    first.others = {{"LevelRanked", {"rival-1", "Kazo"}, 30, "2", 0},
                    {"LevelRanked", {"rival-2", "Mira"}, 10, "5", 0},
                    {"KillsRanked", {"rival-1", "Kazo"}, 400, "2", 0}};
    {
        const auto services = Open("ann", first);
        EXPECT_TRUE(Await(services->ReportScore("LevelRanked", 20, "1")).Succeeded());
    }
    GameServicesDesktop::Options second;
    // The second list changes the held 30 of rival-1 to 5, leaves out rival-2 and adds a board.
    // Only the addition may have an effect.
    second.others = {{"LevelRanked", {"rival-1", "Kazo"}, 5, "0", 0}, {"FoodRanked", {"rival-3", "Tolo"}, 900, "4", 0}};
    const auto services = Open("ann", second);
    const LeaderboardPage page = Await(services->LoadTopScores(level));
    ASSERT_TRUE(page.Succeeded()) << page.error;
    // Three entries, because Mira stays held although the new list no longer names her.
    ASSERT_EQ(page.scores.size(), 3u);
    EXPECT_EQ(page.scores[0].player.displayName, "Kazo");
    EXPECT_EQ(page.scores[0].value, 30) << "a score already held is not replaced";
    EXPECT_EQ(page.scores[0].tag, "2");
    EXPECT_EQ(page.scores[1].player.id, "ann");
    EXPECT_EQ(page.scores[2].player.displayName, "Mira");
    const LeaderboardPage food = Await(services->LoadTopScores({"FoodRanked", LeaderboardTimeScope::AllTime, 25}));
    ASSERT_EQ(food.scores.size(), 1u) << "a board new to the list is filled";
    EXPECT_EQ(food.scores[0].value, 900);
}

TEST_F(GameServicesDesktopTest, AchievementProgressOnlyGrowsCompletesAtAHundredAndIsKeptPerPlayer) {
    {
        const auto ann = Open("ann");
        // Progress goes to 40, stays there when 20 arrives, and is then capped at 100 by 150. All
        // three reports succeed.
        for (double percent : {40.0, 20.0, 150.0}) EXPECT_TRUE(Await(ann->ReportProgress("Worm_Buster", percent)).Succeeded());
        EXPECT_TRUE(Await(ann->ReportProgress("Ad_Watcher", 60.0)).Succeeded());
        // NaN compares false with every number, so it needs a refusal of its own; the 60 already
        // stored must survive it.
        EXPECT_FALSE(Await(ann->ReportProgress("Ad_Watcher", std::nan(""))).Succeeded());
        // Bob reports into the same folder while ann's services are still open. His achievement
        // must not show up in her list, which holds two entries.
        const auto bob = Open("bob");
        EXPECT_TRUE(Await(bob->ReportProgress("Collector", 100.0)).Succeeded());
    }
    const auto reopened = Open("ann");
    const std::vector<AchievementProgress> list = Await(reopened->LoadAchievements());
    ASSERT_EQ(list.size(), 2u);
    // Ad_Watcher comes first although Worm_Buster was reported before it, so the list does not
    // follow the order of reports.
    EXPECT_EQ(list[0].id, "Ad_Watcher");
    EXPECT_DOUBLE_EQ(list[0].percent, 60.0);
    EXPECT_FALSE(list[0].completed);
    EXPECT_EQ(list[1].id, "Worm_Buster");
    EXPECT_DOUBLE_EQ(list[1].percent, 100.0);
    EXPECT_TRUE(list[1].completed);
}

TEST_F(GameServicesDesktopTest, ARequestStillWaitingWhenTheServicesCloseAnswersThatTheyClosed) {
    auto services = Open("ann");
    // No frame runs between the report and the reset, so the request is still waiting when its
    // services are destroyed.
    Task<GameServicesReport> report = services->ReportScore("LevelRanked", 3, "0");
    // The task outlives the services, so closing must settle it with an error; otherwise whoever
    // awaits it would never get an answer.
    services.reset();
    EXPECT_EQ(Await(std::move(report)).error, "The game services have closed");
}

}  // namespace
}  // namespace Zelmora::Engine
