// The real game (the drive tool's headless run) killed with SIGKILL while a match ends and its
// result is saved, then started again on the same player's folder, many times over: every start
// finds a store that opens, nothing set aside as damaged, and a profile that is the one before
// the match or the one after it (the games played never go back, nor jump by two). At the end an
// ordinary start plays on from there. The suite kills a few times; scripts/soak many
// (SQUIRMIX_KILL_RUNS).
#include "engine/core/Log.h"
#include "engine/platform/DesktopCloudKeyValueStore.h"
#include "framework/Scripts/GameData.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/support/GameProcess.h"

#include <gtest/gtest.h>


#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace Zelmora::Game {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Engine::Testing::TempFolder;

// A quick match played by the autopilot to its result, then back to the menu. Steps 9 to 14 are
// the match's end: the result is saved (and synchronised) between them.
constexpr const char* kFlow = R"({"steps": [
  {"tapIfShown": "ModalCanvas/GdprModal/Body/AcceptButton", "within": 3},
  {"expectShown": "MenuCanvas/Menu/PlayButton", "within": 15},
  {"tapIfShown": "ModalCanvas/DailyLoginModal/Body/AdsContent/ClaimButton", "within": 3},
  {"tapIfShown": "ModalCanvas/RewardConfirmModal/Body/ClaimButton", "within": 1},
  {"wait": 0.5},
  {"autopilot": true},
  {"tap": "MenuCanvas/Menu/PlayButton"},
  {"tap": "MenuCanvas/ModeSelectionPanel/Body/QuickModeButton"},
  {"tapIfShown": "Canvas/ReviveOffer/Body/DeclineButton", "within": 200, "until": ["ModalCanvas/LevelUpModal", "Canvas/MatchResultPanel"]},
  {"tapIfShown": "ModalCanvas/LevelUpModal/Body/ClaimButton", "within": 15, "until": "Canvas/MatchResultPanel"},
  {"expectShown": "Canvas/MatchResultPanel", "within": 15},
  {"wait": 1.5},
  {"tapIfShown": "Canvas/MatchResultPanel/Body/BackButton", "within": 5, "until": "MenuCanvas/Menu/PlayButton"},
  {"expectShown": "MenuCanvas/Menu/PlayButton", "within": 10},
  {"wait": 0.5}]})";

// A whole run: its exit status and when each step's line came, from the start.
struct Timed {
    int status = -1;
    std::vector<double> stepSeconds;
    std::string out;
};

Timed RunToTheEnd(const fs::path& player, const fs::path& flow) {
    const auto begin = Clock::now();
    Testing::GameProcess game(player, flow);
    Timed run;
    for (std::string line; game.ReadLine(line);) {
        run.out += line;
        if (line.find(" step ") != std::string::npos)
            run.stepSeconds.push_back(std::chrono::duration<double>(Clock::now() - begin).count());
    }
    run.status = game.Wait();
    return run;
}

void KillAfter(const fs::path& player, const fs::path& flow, double seconds) {
    Testing::GameProcess game(player, flow);
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    game.Kill();
}

// The games played in the profile the folder holds; -1 when it holds none. Fails the test when
// the store or the cloud folder shows damage.
int GamesPlayed(const fs::path& player) {
    for (const auto& entry : fs::recursive_directory_iterator(player))
        EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
    Engine::LogCapture log;
    Engine::DesktopCloudKeyValueStore store(player, {});
    EXPECT_TRUE(store.IsOpen());
    const auto text = store.GetString(GameData::kSaveKey);
    if (!text) return -1;
    const auto profile = GameData::FromJson(*text);
    EXPECT_TRUE(profile.has_value()) << *text;
    EXPECT_FALSE(store.GetString("SquirmixBackup").has_value()) << "a profile that could not be read was kept aside";
    return profile ? profile->profileTotalGames : -1;
}

TEST(KillDuringSaves, EveryStartFindsTheProfileBeforeOrAfterTheMatch) {
    const char* setting = std::getenv("SQUIRMIX_KILL_RUNS");
    const int kills = setting && *setting ? std::atoi(setting) : 3;
    TempFolder temp;
    const fs::path player = temp / "player";
    const fs::path flow = temp / "match.json";
    std::ofstream(flow) << kFlow;

    // An unkilled run first: it shows where in time the match ends on this machine.
    const Timed reference = RunToTheEnd(player, flow);
    ASSERT_EQ(reference.status, 0) << reference.out;
    ASSERT_EQ(reference.stepSeconds.size(), 15u) << reference.out;
    int games = GamesPlayed(player);
    ASSERT_EQ(games, 1);
    // From just before the match's end to just after the menu is back.
    std::uniform_real_distribution<double> moment(std::max(0.0, reference.stepSeconds[8] - 0.3), reference.stepSeconds[13] + 0.2);
    std::mt19937 random(20261226);
    int advanced = 0;
    for (int k = 0; k < kills; ++k) {
        KillAfter(player, flow, moment(random));
        const int now = GamesPlayed(player);
        EXPECT_TRUE(now == games || now == games + 1) << "kill " << k << ": " << games << " games before, " << now << " after";
        advanced += now > games ? 1 : 0;
        games = std::max(games, now);
    }
    const Timed last = RunToTheEnd(player, flow);
    EXPECT_EQ(last.status, 0) << last.out;
    EXPECT_EQ(GamesPlayed(player), games + 1);
    std::cout << "killed " << kills << " times, " << advanced << " after the result was saved\n";
}

}  // namespace
}  // namespace Zelmora::Game
