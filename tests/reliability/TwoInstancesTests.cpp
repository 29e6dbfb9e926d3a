// Two games at once on one player's folder: the second start says the game is already running
// and stops without reading or writing the folder, while the first plays on untouched; once the
// first has ended (even killed), the next start is an ordinary returning start.
#include "tests/engine/platform/TempFolder.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/GameProcess.h"
#include "tests/support/ToolRun.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using Zelmora::Engine::Testing::TempFolder;
using Zelmora::Testing::FolderSnapshot;
using Zelmora::Testing::RunTool;

TEST(TwoInstances, TheSecondStartSaysSoAndLeavesTheFolderAlone) {
    TempFolder temp;
    const fs::path player = temp / "player";
    const fs::path first = temp / "first.json";
    // At the menu, then idle far longer than the test takes.
    std::ofstream(first) << R"({"steps": [{"tapIfShown": "ModalCanvas/GdprModal/Body/AcceptButton", "within": 3},
                                          {"expectShown": "MenuCanvas/Menu/PlayButton", "within": 15},
                                          {"wait": 100000}]})";
    const fs::path second = temp / "second.json";
    std::ofstream(second) << R"({"steps": [{"expectShown": "MenuCanvas/Menu/PlayButton", "within": 15}]})";

    Zelmora::Testing::GameProcess game(player, first);
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(game.WaitFor("ok    step 2")) << "the first game reached its menu";
    // Held still, so whatever changes in the folder now is the second start's doing.
    ::kill(game.Pid(), SIGSTOP);
    const auto before = FolderSnapshot(player);
    // In English, as the system's language names none of the game's and the player chose none.
    const auto run = Zelmora::Testing::RunCommand("env -u LANGUAGE LANG=C " + std::string(SQUIRMIX_BIN_DIR) + "/squirmix-drive --data " +
                                                  player.string() + " " + second.string());
    EXPECT_EQ(run.status, 2) << run.out;
    EXPECT_NE(run.out.find("already running"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("step 1"), std::string::npos) << "it stopped before the game started:\n" << run.out;
    EXPECT_EQ(FolderSnapshot(player), before);

    // The first one ends the hard way; the lock goes with it and the next start is a returning one.
    game.Kill();
    const auto after = RunTool("drive", "--data " + player.string() + " " + second.string());
    EXPECT_EQ(after.status, 0) << after.out;
}

}  // namespace
