// The game's command line as a player meets it: the options it lists, its version, what it says
// to an option it does not know, and a start where no window can be opened.
#include "tests/support/ToolRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <unistd.h>

using Zelmora::Testing::RunCommand;

namespace {
const std::string kGame = std::string(SQUIRMIX_BIN_DIR) + "/squirmix";

int LineCount(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}
}  // namespace

TEST(CommandLine, HelpListsEveryOptionAndVersionNamesTheGame) {
    const auto help = RunCommand(kGame + " --help");
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"--help", "--version", "--windowed", "--fullscreen", "--data"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option << " missing from\n" << help.out;

    const auto version = RunCommand(kGame + " --version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("squirmix ") + SQUIRMIX_VERSION + "\n");
}

TEST(CommandLine, WrongOptionsPrintTheUsageAndExitWithTwo) {
    for (const char* arguments : {"--bogus", "--windowed --fullscreen", "--data", "stray-word"}) {
        const auto run = RunCommand(kGame + " " + arguments);
        EXPECT_EQ(run.status, 2) << arguments << ":\n" << run.out;
        EXPECT_NE(run.out.find("Usage:"), std::string::npos) << arguments;
        EXPECT_NE(run.out.find("--windowed"), std::string::npos) << arguments;
    }
}

// Without a display the game says so in one line and stops, leaving the player's folder unmade.
TEST(CommandLine, NoDisplayExitsWithOneLineAndWritesNothing) {
    const auto folder = std::filesystem::temp_directory_path() / ("squirmix-nodisplay-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    // No X or Wayland server; and SDL's dummy driver, which opens a window nobody sees.
    for (const char* environment : {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER",
                                    "env SDL_VIDEODRIVER=dummy"}) {
        // timeout only guards the suite against a game that would run on blind.
        const auto run = RunCommand(std::string(environment) + " timeout 20 " + kGame + " --data " + folder.string());
        EXPECT_EQ(run.status, 1) << environment << ":\n" << run.out;
        EXPECT_EQ(LineCount(run.out), 1) << environment << ":\n" << run.out;
        EXPECT_NE(run.out.find("no display"), std::string::npos) << run.out;
        EXPECT_FALSE(std::filesystem::exists(folder)) << environment;
    }
}
