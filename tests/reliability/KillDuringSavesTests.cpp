// The real game (the drive tool's headless run) killed with SIGKILL around the save of a match's
// result, then started again on the same player's folder, many times over: every start finds a
// store that opens, nothing set aside as damaged, and a profile that is the one before the match
// or the one after it (the games played never go back, nor jump by two). A kill before the save
// must find the old profile and one after it the new one. The kills are aimed by the save's own
// marks (SaveMarks), not by time, so they land around the save however slow the build; each run
// says on which side of the save its kill fell. At the end an ordinary start plays on from there.
// The suite kills a few times; scripts/soak many (SQUIRMIX_KILL_RUNS, SQUIRMIX_KILL_SEED).
#include "engine/core/Log.h"
#include "engine/core/SaveMarks.h"
#include "engine/platform/DesktopCloudKeyValueStore.h"
#include "framework/Scripts/GameData.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/support/GameProcess.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace Zelmora::Game {
namespace {

namespace fs = std::filesystem;
using Engine::Testing::TempFolder;

// A quick match played by the autopilot to its result, then back to the menu.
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

// Where a kill can fall, as the save's marks tell it: before the save began, in it (begun, not
// yet confirmed), or after it.
enum Window { kBefore, kDuring, kAfter };
constexpr const char* kWindowNames[] = {"before", "during", "after"};

// How a run is killed: the game stops itself at this mark of the match's save, and is killed
// there or, with goOn, let go on for a random moment first, up to the save's length (as the
// unkilled run measured it), so most kills from its beginning fall inside it.
struct Aim {
    const char* mark;
    bool goOn;
};
constexpr std::array<Aim, 4> kAims{{{"begin", false}, {"begin", true}, {"end", false}, {"end", true}}};

// The marks a run left for the save of `games`: when it began and ended, in microseconds, 0
// for a mark it did not reach.
struct SaveSpan {
    long long begin = 0, end = 0;
};

SaveSpan ReadMarks(const fs::path& marks, int games) {
    SaveSpan span;
    std::ifstream in(marks);
    std::string event;
    long long value = 0, micros = 0;
    while (in >> event >> value >> micros) {
        if (value != games) continue;
        if (event == "begin" && span.begin == 0) span.begin = micros;
        if (event == "end" && span.end == 0 && span.begin != 0) span.end = micros;
    }
    return span;
}

Window Landed(const SaveSpan& span) { return span.end ? kAfter : span.begin ? kDuring : kBefore; }

std::string Setting(const char* name, const fs::path& value) { return std::string(name) + "=" + value.string(); }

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

// Plays the flow to its end with marks; its exit status.
int RunToTheEnd(const fs::path& player, const fs::path& flow, const fs::path& marks, std::string& out) {
    Testing::GameProcess game(player, flow, {Setting(Engine::SaveMarks::kMarksVariable, marks)});
    for (std::string line; game.ReadLine(line);) out += line;
    return game.Wait();
}

TEST(KillDuringSaves, EveryStartFindsTheProfileBeforeOrAfterTheMatch) {
    const char* setting = std::getenv("SQUIRMIX_KILL_RUNS");
    const int kills = setting && *setting ? std::atoi(setting) : static_cast<int>(kAims.size());
    TempFolder temp;
    const fs::path player = temp / "player";
    const fs::path flow = temp / "match.json";
    const fs::path marks = temp / "marks.txt";
    std::ofstream(flow) << kFlow;

    // An unkilled run first: its marks give the length of the match's save on this build.
    std::string out;
    ASSERT_EQ(RunToTheEnd(player, flow, marks, out), 0) << out;
    int games = GamesPlayed(player);
    ASSERT_EQ(games, 1);
    const SaveSpan reference = ReadMarks(marks, 1);
    ASSERT_GT(reference.end, 0) << "the match's save left no marks";
    const long long saveMicros = std::max(1LL, reference.end - reference.begin);

    // Campaigns run side by side give each its own moments (SQUIRMIX_KILL_SEED).
    const char* seed = std::getenv("SQUIRMIX_KILL_SEED");
    std::mt19937 random(seed && *seed ? static_cast<unsigned>(std::atol(seed)) : 20261226u);
    std::array<int, 3> landed{};
    for (int k = 0; k < kills; ++k) {
        const Aim aim = kAims[static_cast<size_t>(k) % kAims.size()];
        const int next = games + 1;
        fs::remove(marks);
        {
            Testing::GameProcess game(player, flow,
                                      {Setting(Engine::SaveMarks::kMarksVariable, marks),
                                       std::string(Engine::SaveMarks::kStopVariable) + "=" + aim.mark + ":" + std::to_string(next)});
            ASSERT_TRUE(game.WaitForStop()) << "kill " << k << ": the game ended without saving game " << next;
            if (aim.goOn) {
                const auto moment = std::uniform_int_distribution<long long>(0, saveMicros)(random);
                game.Continue();
                std::this_thread::sleep_for(std::chrono::microseconds(moment));
            }
            game.Kill();
        }
        const Window window = Landed(ReadMarks(marks, next));
        ++landed[window];
        const int now = GamesPlayed(player);
        SCOPED_TRACE(::testing::Message() << "kill " << k << " " << kWindowNames[window] << " the save: " << games
                                          << " games before, " << now << " after");
        if (window == kBefore) EXPECT_EQ(now, games);
        else if (window == kAfter) EXPECT_EQ(now, next);
        else EXPECT_TRUE(now == games || now == next);
        games = std::max(games, now);
    }
    out.clear();
    EXPECT_EQ(RunToTheEnd(player, flow, marks, out), 0) << out;
    EXPECT_EQ(GamesPlayed(player), games + 1);
    // The aims at the save's two ends land on their sides whatever the build; only the kills let
    // go on fall where they may.
    if (kills >= static_cast<int>(kAims.size())) {
        EXPECT_GT(landed[kBefore], 0);
        EXPECT_GT(landed[kAfter], 0);
    }
    std::cout << "killed " << kills << " times around the match's save: " << landed[kBefore] << " before it, "
              << landed[kDuring] << " during it, " << landed[kAfter] << " after it\n";
}

}  // namespace
}  // namespace Zelmora::Game
