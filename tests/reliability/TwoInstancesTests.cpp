// Two games at once on one player's folder: the second start says the game is already running
// and stops without reading or writing the folder, while the first plays on untouched; once the
// first has ended (even killed), the next start is an ordinary returning start.
#include "tests/engine/platform/TempFolder.h"
#include "tests/support/GameProcess.h"
#include "tests/support/ToolRun.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;
using Zelmora::Engine::Testing::TempFolder;
using Zelmora::Testing::RunTool;

// Every file below the folder with its size and change time, to see whether anything touched it.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        struct stat s {};
        ::stat(entry.path().c_str(), &s);
        files[entry.path().string()] = std::to_string(s.st_size) + "@" + std::to_string(s.st_mtim.tv_sec) + "." +
                                       std::to_string(s.st_mtim.tv_nsec) + "/" + std::to_string(s.st_ctim.tv_nsec);
    }
    return files;
}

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
    const auto before = Snapshot(player);
    const auto run = RunTool("drive", "--data " + player.string() + " " + second.string());
    EXPECT_EQ(run.status, 2) << run.out;
    EXPECT_NE(run.out.find("already running"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("step 1"), std::string::npos) << "it stopped before the game started:\n" << run.out;
    EXPECT_EQ(Snapshot(player), before);

    // The first one ends the hard way; the lock goes with it and the next start is a returning one.
    game.Kill();
    const auto after = RunTool("drive", "--data " + player.string() + " " + second.string());
    EXPECT_EQ(after.status, 0) << after.out;
}

}  // namespace
