// The real game (the drive tool's headless run of it) on a player's folder whose disk refuses
// writes: full, or read-only. The player keeps the profile, is told that nothing is saved this
// run and why, plays on, and once the disk takes writes again the next start finds everything as
// it was: nothing set aside as damaged, nothing lost.
#include "engine/core/Log.h"
#include "engine/platform/DesktopCloudKeyValueStore.h"
#include "framework/Scripts/GameData.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/support/Pictures.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/ToolRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace Zelmora::Game {
namespace {

namespace fs = std::filesystem;
using Engine::Testing::TempFolder;
using Testing::SmallDisk;
using Json = nlohmann::json;

// This and kMenu are bare JSON steps spliced into the lists below, so the commas belong to the
// places that join them. The tap is conditional because both the first and the second start on a
// folder open with it.
constexpr const char* kAccept = R"({"tapIfShown": "ModalCanvas/GdprModal/Body/AcceptButton", "within": 3})";
constexpr const char* kMenu = R"({"expectShown": "MenuCanvas/Menu/PlayButton", "within": 15})";

// A returning player's saved profile: 777 coins.
void SaveProfile(const fs::path& player) {
    // An empty sink keeps the store's log lines out of the test's output.
    Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
    // The store is a local and is gone when the function returns, before the game opens the same
    // folder.
    Engine::DesktopCloudKeyValueStore store(player, {});
    GameData profile;
    // Different from the 350 a new player is expected to show, so the top bar tells a loaded
    // profile from a fresh one.
    profile.zelmorasBasic = 777;
    profile.profileTotalGames = 12;
    store.SetString(GameData::kSaveKey, profile.ToJson());
    store.SetLong(GameData::kSaveTimeKey, 1700000000);
}

// The coins in the profile the device store holds, or -1 when it holds none.
int StoredCoins(const fs::path& player) {
    Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
    Engine::DesktopCloudKeyValueStore store(player, {});
    const auto text = store.GetString(GameData::kSaveKey);
    // A missing profile and one that cannot be parsed both end as -1, so a spoiled save cannot
    // pass for an intact one.
    const auto profile = text ? GameData::FromJson(*text) : std::nullopt;
    return profile ? profile->zelmorasBasic : -1;
}

// One way for the disk to refuse, with the player it happens to. The name ends up in the test's
// name and the screenshot's file name, so it has to be unique and made of letters and digits only.
struct BadDiskCase {
    const char* name;
    bool returningPlayer;
    bool readOnly;  // else full
    // Only a part of the notice's text: the flow looks for it with "contains".
    const char* expectedText;
};

class GameOnABadDisk : public ::testing::TestWithParam<BadDiskCase> {};

TEST_P(GameOnABadDisk, SaysItDoesNotSavePlaysOnAndLosesNothing) {
    const BadDiskCase c = GetParam();
    TempFolder temp;
    // The small disk's place inside the temporary folder. Scripts and the report lie beside it,
    // not on it, so they can still be written while the disk refuses.
    fs::create_directories(temp / "disk");
    // The stream is a temporary that closes at the end of its statement, so the file is complete
    // before the tool reads it.
    const auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(temp / name) << text;
        return (temp / name).string();
    };
    const std::string shot = "save-problem-" + std::string(c.name) + ".png";
    // Told why, closes the notice, and plays on: the coins bought with the wallet still show.
    const std::string onBadDisk = write(
        "bad.json", std::string(R"({"steps": [)") + kAccept + "," +
                        R"({"expectText": "ModalCanvas/SaveProblemModal/Body/DescriptionText", "contains": ")" +
                        c.expectedText + R"(", "within": 15}, {"wait": 0.5}, {"screenshot": ")" + shot + R"("},
                            {"tap": "ModalCanvas/SaveProblemModal/Body/OkButton"}, )" + kMenu +
                        R"(, {"expectText": "TopBarCanvas/TopBar/Right/Coins/Value", "equals": ")" +
                        (c.returningPlayer ? "777" : "350") + R"(", "within": 1},
                            {"expectHidden": "ModalCanvas/SaveProblemModal", "within": 1}]})");
    // After the disk has healed, the notice must be absent: the flow waits a second on the menu
    // and then allows no further time for it to go away.
    const std::string healed = write("healed.json", std::string(R"({"steps": [)") + kAccept + "," + kMenu +
                                                         R"(, {"wait": 1}, {"expectHidden": "ModalCanvas/SaveProblemModal", "within": 0}]})");
    const auto drive = [&](const fs::path& player, const std::string& flow) {
        return Testing::RunTool("drive", "--data " + player.string() + " --shots " + Testing::ScreenshotDir().string() + " " + flow);
    };

    // The body only gathers results into a JSON report, which is read and checked after Run
    // returns. The order inside matters: save and read the profile on a working disk, make the
    // disk refuse, play, read again, heal, play, read once more.
    const auto status = SmallDisk::Run(temp / "disk", 2048, [&](const SmallDisk& disk) {
        const fs::path player = disk.Path() / "player";
        Json report;
        fs::create_directories(player);
        // Must come before the disk turns bad, since saving the profile needs a disk that takes
        // writes.
        if (c.returningPlayer) SaveProfile(player);
        report["coinsBefore"] = StoredCoins(player);
        if (c.readOnly) disk.MakeReadOnly();
        else disk.Fill();
        const auto bad = drive(player, onBadDisk);
        report["bad"] = {bad.status, bad.out};
        // Read before Heal, so it shows what the folder held while the disk still refused.
        report["coinsWhileBad"] = StoredCoins(player);
        disk.Heal();
        const auto again = drive(player, healed);
        report["again"] = {again.status, again.out};
        report["coinsAfter"] = StoredCoins(player);
        std::vector<std::string> names;
        // Looks at the top level of the player's folder only; the names are checked for "damaged"
        // at the end.
        for (const auto& entry : fs::directory_iterator(player)) names.push_back(entry.path().filename().string());
        report["names"] = names;
        std::ofstream(temp / "report.json") << report.dump();
        return 0;
    });
    // An empty status means that the disk could not be set up, which says nothing about the game,
    // so the test is skipped and not failed.
    if (!status) GTEST_SKIP() << "this machine does not let a test mount a small disk";
    ASSERT_EQ(*status, 0);
    std::ifstream in(temp / "report.json");
    const Json report = Json::parse(in);
    // Confirms the starting point, 777 coins or no profile at all; without it the comparisons
    // below would prove nothing.
    ASSERT_EQ(report["coinsBefore"], c.returningPlayer ? 777 : -1);
    // Each run is stored as a pair of exit status and output, so a failure prints what the tool
    // said.
    EXPECT_EQ(report["bad"][0], 0) << report["bad"][1].get<std::string>();
    EXPECT_EQ(report["coinsWhileBad"], report["coinsBefore"]) << "nothing was written while the disk refused";
    EXPECT_EQ(report["again"][0], 0) << report["again"][1].get<std::string>();
    // Asked of a returning player only: a new one had nothing stored before, and the healed run is
    // free to save a first profile.
    if (c.returningPlayer) {
        EXPECT_EQ(report["coinsAfter"], report["coinsBefore"]) << "the profile came back whole";
    }
    for (const std::string name : report["names"]) EXPECT_EQ(name.find("damaged"), std::string::npos) << name;
}

// The last lambda names each test after its case and not by a number. The two read-only cases
// expect the same text and differ in whether a profile was there to begin with.
INSTANTIATE_TEST_SUITE_P(Disks, GameOnABadDisk,
                         ::testing::Values(BadDiskCase{"FullDisk", true, false, "The disk is full"},
                                           BadDiskCase{"ReadOnlyFolder", true, true, "cannot be written to"},
                                           BadDiskCase{"NewPlayerInAReadOnlyFolder", false, true, "cannot be written to"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Zelmora::Game
