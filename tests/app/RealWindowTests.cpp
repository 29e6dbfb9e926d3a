// The game in a real window on a virtual X display, quit the way a desktop quits it (the system
// asks it to end): the stores it wrote close cleanly, so no journal files stay beside them for the
// next start to replay.
#include "tests/support/ToolRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

using Zelmora::Testing::RunCommand;

namespace {

namespace fs = std::filesystem;

bool Have(const std::string& program) { return RunCommand("command -v " + program + " >/dev/null").status == 0; }

TEST(RealWindow, AQuitLeavesNoJournalsBesideTheStores) {
    if (!Have("xvfb-run") || !Have("xdotool")) GTEST_SKIP() << "xvfb or xdotool missing (scripts/setup installs them)";
    const fs::path folder = fs::temp_directory_path() / ("squirmix-window-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Started (on the X display, whatever driver the tests run with), its window waited for, a
    // moment to open its stores, then asked to end. Leak checking is off for this one run: under
    // the sanitizers the X and D-Bus libraries behind a real window keep allocations to the end of
    // the process that are theirs, not ours (the headless runs keep checking the game's own).
    const std::string game = std::string(SQUIRMIX_BIN_DIR) + "/squirmix --windowed --data " + folder.string();
    const auto run = RunCommand("env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 xvfb-run -a sh -c '" + game +
                                " & pid=$!; timeout 30 xdotool search --sync --name Squirmix >/dev/null; sleep 1;"
                                " kill -TERM $pid; wait $pid' 2>&1");
    ASSERT_EQ(run.status, 0) << run.out;
    int stores = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".db")) ++stores;
        EXPECT_FALSE(name.ends_with("-wal") || name.ends_with("-shm")) << name << " left behind";
    }
    EXPECT_GE(stores, 1) << "the game wrote no store at all";
    fs::remove_all(folder);
}

}  // namespace
