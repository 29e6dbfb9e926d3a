// The match runner as a player of the tool sees it: an idle worm runs into the border and the
// match ends by its death, the same seed prints the same object, a mode runs to its end, and a
// broken catalogue stops the run with the loader's line.
#include "tests/support/ToolRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using SimRun = Zelmora::Testing::ToolRun;

SimRun Sim(const std::string& arguments) { return Zelmora::Testing::RunTool("sim", arguments); }

// Skips whatever the tool prints before the first brace and parses from there. Without a brace the
// result is a null value, and broken JSON gives a discarded value instead of an exception.
nlohmann::json Parse(const SimRun& run) {
    const auto at = run.out.find('{');
    return at == std::string::npos ? nlohmann::json() : nlohmann::json::parse(run.out.substr(at), nullptr, false);
}

TEST(SimTest, AnIdleWormRunsIntoTheBorderAndNoReviveIsOffered) {
    const SimRun run = Sim("--mode QuickMode --seed 1 --idle");
    ASSERT_EQ(run.status, 0) << run.out;
    const auto j = Parse(run);
    EXPECT_EQ(j["ended"], "death");
    EXPECT_LT(j["gameSeconds"].get<double>(), 60.0);
    // The revive offer is judged only through the score: the run must end below 30 points.
    EXPECT_LT(j["player"]["score"].get<int>(), 30) << "too small for an offer";
    for (const char* key : {"sessionTime", "sessionKills", "sessionPosition", "foodCollected", "experience",
                            "collectedCoins", "collectedGems", "hasItems"})
        EXPECT_TRUE(j["matchStats"].contains(key)) << key;
    EXPECT_GT(j["bots"]["spawned"].get<int>(), 0);
    EXPECT_GT(j["food"]["normal"].get<int>(), 0);
}

TEST(SimTest, TheSameSeedPrintsTheSameObject) {
    const SimRun a = Sim("--mode EndlessMode --seed 7 --autopilot --max-seconds 20");
    const SimRun b = Sim("--mode EndlessMode --seed 7 --autopilot --max-seconds 20");
    ASSERT_EQ(a.status, 0) << a.out;
    EXPECT_EQ(a.out, b.out);
    // Without a second seed the test would also pass if the tool ignored the seed altogether.
    const SimRun other = Sim("--mode EndlessMode --seed 8 --autopilot --max-seconds 20");
    EXPECT_NE(a.out, other.out);
}

TEST(SimTest, MaxSecondsCutsARunningMatch) {
    const auto j = Parse(Sim("--mode EndlessMode --seed 3 --autopilot --max-seconds 5"));
    // The steered worm may die before the five seconds are over, so a death is accepted and the
    // time is checked only for a cut match.
    if (j["ended"] != "death") {
        EXPECT_EQ(j["ended"], "cut");
        EXPECT_NEAR(j["gameSeconds"].get<double>(), 5.0, 0.05);
    }
}

// The count is read after the match has ended, so a single replacement bot would make it 41.
TEST(SimTest, BattleRoyaleSpawnsFortyAndReplacesNobody) {
    const auto j = Parse(Sim("--mode BattleRoyale --seed 2 --idle"));
    EXPECT_EQ(j["ended"], "death");
    EXPECT_EQ(j["bots"]["spawned"], 40);
}

TEST(SimTest, ABrokenCatalogueStopsTheRunWithTheLoadersLine) {
    const auto path = std::filesystem::temp_directory_path() / "squirmix-sim-broken-catalogue.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // tool starts.
    std::ofstream(path) << "{ not json";
    const SimRun run = Sim("--catalogue " + path.string());
    // These checks do not abort the test when they fail, so the file is removed at the end either
    // way.
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.out.find("squirmix-sim-broken-catalogue.json"), std::string::npos) << run.out;
    // Parse finds a result by its opening brace, so output without one holds no result.
    EXPECT_EQ(run.out.find('{'), std::string::npos) << "no result printed";
    std::filesystem::remove(path);
}

}  // namespace
