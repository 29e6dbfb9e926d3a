// The scripted flows of tests/flows, each run by the built drive tool in a process of its own, as
// a player's starts are: a table names the flows that share one player folder, in order, so a
// second start finds what the first one left. Also how the tool reports a step that fails and a
// script it cannot read, and what the steps that read the profile or tap what may not come answer.
#include "tests/engine/platform/TempFolder.h"

#include "tests/support/ToolRun.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using DriveRun = Zelmora::Testing::ToolRun;

// The arguments go through a shell as one string, so it is the shell that splits them at spaces; a
// path handed in must hold no space or shell character unless the caller quotes it.
DriveRun Drive(const std::string& arguments) { return Zelmora::Testing::RunTool("drive", arguments); }

// Takes the bare name: "first-start" becomes flows/first-start.json under SQUIRMIX_TEST_DIR.
// Nothing here checks that the file exists; a misspelt name shows up as the tool's exit status 2.
std::string Flow(const std::string& name) { return std::string(SQUIRMIX_TEST_DIR) + "/flows/" + name + ".json"; }

// One row of the table, run as one test with a player folder to itself. A flow that needs what
// another left behind must stand after it in the same row, since nothing passes from row to row.
struct FlowCase {
    // Becomes the end of the test's name, so it must be unique among the rows and hold only
    // letters, digits and underscores, as GoogleTest demands.
    const char* name;
    std::vector<const char*> flows;  // run one after the other on the same player folder
};

class FlowTest : public ::testing::TestWithParam<FlowCase> {};

TEST_P(FlowTest, EveryStepPasses) {
    // Made once, outside the loop, so that each flow of the row gets the same --data: second-start
    // opens the player that first-start saved. Made inside the loop, it would give each flow a new
    // player.
    Zelmora::Engine::Testing::TempFolder folder;
    for (const char* flow : GetParam().flows) {
        // The shots go to the folder itself and the player's data to a subfolder of it, which
        // keeps the pictures out of the data the next flow starts from.
        const DriveRun run = Drive("--data " + (folder / "player").string() + " --shots " + folder.Path().string() + " " +
                              Flow(flow));
        // An assertion rather than an expectation, because the flows after this one build on its
        // result: when core-loop fails, core-loop-again and ranking-after-a-match are not run.
        ASSERT_EQ(run.status, 0) << flow << "\n" << run.out;
        // The line breaks on both sides ask for a line that holds this word alone, so a step's
        // line that merely contains it does not count.
        EXPECT_NE(run.out.find("\npassed\n"), std::string::npos) << run.out;
    }
}

// The last argument names each test after its row instead of its index, so one can be picked with
// a filter such as Flows/FlowTest.EveryStepPasses/PauseAndBack.
INSTANTIATE_TEST_SUITE_P(Flows, FlowTest,
                         ::testing::Values(FlowCase{"FirstThenSecondStart", {"first-start", "second-start"}},
                                           FlowCase{"NoConnection", {"no-connection"}},
                                           FlowCase{"QuickMatchFromTheMenu", {"play-quick-match"}},
                                           FlowCase{"ShopAndBack", {"shop-and-back"}},
                                           FlowCase{"CoreLoopSecondStartThenRanking", {"core-loop", "core-loop-again", "ranking-after-a-match"}},
                                           FlowCase{"CalendarAfterTheThirdMatchNotAgainThatDay", {"daily-login-third-game", "daily-login-same-day"}},
                                           FlowCase{"WheelSpinsCompleteTheirMission", {"wheel-spins-complete-their-mission"}},
                                           FlowCase{"GemsHuntWithoutKey", {"gems-hunt-without-key"}},
                                           FlowCase{"GemsHuntWithOneKey", {"gems-hunt-with-key"}},
                                           FlowCase{"BuyAKeyThenGemsHunt", {"buy-key-then-gems-hunt"}},
                                           FlowCase{"FreeCoinsAndAGemPack", {"shop-free-coins-and-gem-pack"}},
                                           FlowCase{"BuyAndSelectASkinThenRestart", {"skins-buy-and-select", "skins-selection-kept"}},
                                           FlowCase{"BuyAFoodAndAFloor", {"customize-buy-food-and-floor"}},
                                           FlowCase{"LanguageKeptAndFollowedAtOnce",
                                                    {"language-slovak", "language-slovak-again"}},
                                           FlowCase{"PauseAndBack", {"pause-and-back"}},
                                           FlowCase{"FocusLossSaves", {"focus-loss-saves", "focus-loss-saves-again"}},
                                           FlowCase{"AControllerAloneStartsAMatch", {"controller-only"}},
                                           FlowCase{"AControllerThroughTheLongLists", {"controller-through-lists"}},
                                           FlowCase{"AControllerThroughTheShopInPortrait", {"controller-shop-portrait"}},
                                           FlowCase{"LayoutSixteenByNine", {"layout-16x9"}},
                                           FlowCase{"LayoutFourByThree", {"layout-4x3"}},
                                           FlowCase{"LayoutUltraWide", {"layout-21x9"}},
                                           FlowCase{"LayoutSmallPortrait", {"layout-540x720"}},
                                           FlowCase{"LayoutTallPortrait", {"layout-720x1280"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DriveTest, AFailingStepEndsTheRunWithTheRestSkipped) {
    Zelmora::Engine::Testing::TempFolder folder;
    const auto script = folder / "fails.json";
    // The unnamed stream closes at the end of this statement, so the whole script is on disk
    // before the tool reads it. Step 1 can pass, step 2 waits 0.2 seconds for a path that is not
    // there, and step 3 is there only to be skipped.
    std::ofstream(script) << R"({"steps": [{"wait": 0.1}, {"expectShown": "Nowhere/AtAll", "within": 0.2},
                                            {"tap": "MenuCanvas/Menu/PlayButton"}]})";
    const DriveRun run = Drive(script.string());
    // Status 1 means that a step failed; a script that cannot be read gives 2.
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_NE(run.out.find("ok    step 1"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("FAIL  step 2"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("skip  step 3"), std::string::npos) << run.out;
}

// A fresh player at the menu, then one step under test; what the tool answers for it.
struct StepCase {
    const char* name;
    const char* step;
    // 0 when the step under test passes, 1 when it fails; the two steps before it must pass in
    // either case.
    int status;
    const char* seen;  // a part of the step's line
};

class StepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepTest, AnswersForTheFreshProfile) {
    Zelmora::Engine::Testing::TempFolder folder;
    const auto script = folder / "step.json";
    // The case's step is pasted in as the third element of the array, so it must be a single JSON
    // object without a trailing comma.
    std::ofstream(script) << R"({"steps": [{"tapIfShown": "ModalCanvas/GdprModal/Body/AcceptButton", "within": 3},
                                            {"expectShown": "MenuCanvas/Menu/PlayButton", "within": 10}, )"
                          << GetParam().step << "]}";
    const DriveRun run = Drive(script.string());
    EXPECT_EQ(run.status, GetParam().status) << run.out;
    // The exit status cannot show that the player was fresh, because tapIfShown also passes when
    // nothing comes. Only the word "tapped" proves that the modal was there. The tool prints the
    // step back without the script's spaces, hence the compact form.
    EXPECT_NE(run.out.find("ok    step 1: {\"tapIfShown\":\"ModalCanvas/GdprModal/Body/AcceptButton\",\"within\":3} -- tapped"),
              std::string::npos)
        << run.out;
    const auto from = run.out.find("step 3:");
    // Must stop the test here: substr throws when it is given npos as its start.
    ASSERT_NE(from, std::string::npos) << run.out;
    // Cuts out step 3's line alone, so that a short text such as "after" cannot be matched in
    // another step's line.
    const std::string line = run.out.substr(from, run.out.find('\n', from) - from);
    EXPECT_NE(line.find(GetParam().seen), std::string::npos) << run.out;
}

// The expected values are those of a fresh profile. With accountLevel 1 and keys 0, neither
// "accountLevel 5" nor "keys at least 3" holds, so that anyOf fails and its line names both
// values. In the last row the menu is already up, so "until" has to end the wait; otherwise the
// step would sit out its 600 seconds.
INSTANTIATE_TEST_SUITE_P(
    Steps, StepTest,
    ::testing::Values(
        StepCase{"ProfileFieldsByTheirSavedNames",
                 R"({"expectProfile": {"profileTotalGames": 0, "accountLevel": {"atLeast": 1, "atMost": 1},
                                       "anyOf": [{"accountLevel": 5}, {"accountExperience": 0}]}, "within": 0})",
                 0, "after 0.00 s"},
        StepCase{"ProfileShortOfABoundSaysWhatItHolds",
                 R"({"expectProfile": {"profileTotalGames": 0, "profileKills": {"atLeast": 1}}, "within": 0.2})", 1,
                 "profileKills is 0"},
        StepCase{"ProfileFieldThatDoesNotExistFailsAtOnce", R"({"expectProfile": {"kills": 1}, "within": 3})", 1,
                 "the profile has no field kills"},
        StepCase{"ProfileWithNoAlternativeMet",
                 R"({"expectProfile": {"anyOf": [{"accountLevel": 5}, {"keys": {"atLeast": 3}}]}, "within": 0})", 1,
                 "accountLevel is 1 and keys is 0"},
        StepCase{"TextAgainstAPattern",
                 R"({"expectText": "TopBarCanvas/TopBar/Right/Coins/Value", "matches": "[0-9]+", "within": 1})", 0, "after"},
        StepCase{"TextAgainstABrokenPattern",
                 R"({"expectText": "TopBarCanvas/TopBar/Right/Coins/Value", "matches": "[0-9", "within": 1})", 1,
                 "no regular expression"},
        StepCase{"GrantOfSomethingTheWalletDoesNotHold", R"({"grant": {"lives": 1}})", 1, "cannot grant 1 lives"},
        StepCase{"TapIfShownPassesWhenNothingCame", R"({"tapIfShown": "ModalCanvas/LevelUpModal/Body/ClaimButton", "within": 0.3})",
                 0, "not shown within 0.3 s"},
        StepCase{"TapIfShownStopsWaitingWhenTheNextScreenIsUp",
                 R"({"tapIfShown": "ModalCanvas/LevelUpModal/Body/ClaimButton", "until": ["Canvas/MatchResultPanel", "MenuCanvas/Menu/PlayButton"], "within": 600})",
                 0, "MenuCanvas/Menu/PlayButton came instead"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DriveTest, AScriptThatCannotBeReadExitsWithTwo) {
    Zelmora::Engine::Testing::TempFolder folder;
    const auto script = folder / "broken.json";
    std::ofstream(script) << "{ not json";
    // The file exists but is not JSON; the next check covers a path with no file, which must give
    // the same status.
    EXPECT_EQ(Drive(script.string()).status, 2);
    EXPECT_EQ(Drive((folder / "missing.json").string()).status, 2);
}

}  // namespace
