/*
 * Runs profile start-up and saving on the real desktop store, with a folder for each device and
 * one shared cloud folder acting as the account. A profile saved on one device reaches another
 * only after polled frames have pushed it to the cloud folder, which is why saves meant for
 * another device are followed by a loop of frames. Inner blocks close one store before the next
 * opens or the file is edited. The last test covers how the cloud folder is read from settings.
 */
#include "tests/engine/platform/TempFolder.h"
#include "tests/framework/Data/ProfileWorld.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/platform/DesktopCloudKeyValueStore.h"

#include <sqlite3.h>

#include <fstream>

namespace Zelmora::Game::Testing {
namespace {

using Engine::LogCapture;
using Engine::LogLevel;
using Engine::Testing::TempFolder;

class DesktopProfileTest : public ProfileTest {
protected:
    // Starts a run on the real store and answers once the profile is in place.
    bool StartUp(Engine::DesktopCloudKeyValueStore& device, GameRun& run) {
        run.data.InitializeBaseData();
        auto ready = run.data.Initialize();
        // Waits at most 120 frames, two seconds of game time, so a stuck start-up gives false
        // instead of hanging. Result is read only once the task is complete.
        for (int i = 0; i < 120 && !ready.IsCompleted(); ++i) PollFrame(device);
        return ready.IsCompleted() && ready.Result();
    }
    // Polls before stepping the scheduler, so what the store delivers can be handled by waiting
    // tasks in the same frame.
    void PollFrame(Engine::DesktopCloudKeyValueStore& device) {
        Engine::Clock::BeginFrame(1.0f / 60.0f);
        device.Poll();
        Engine::TaskScheduler::Step();
    }
    TempFolder folder;
};

TEST_F(DesktopProfileTest, ASecondDeviceOnTheSameAccountStartsWithTheFirstOnesProfile) {
    {
        Engine::DesktopCloudKeyValueStore phone(folder / "phone", folder / "cloud");
        GameRun run(catalogue, phone, today);
        ASSERT_TRUE(StartUp(phone, run));
        run.data.zelmorasBasic = 4321;
        run.data.unlockedWorms.push_back("W3");
        run.data.SaveGameData(true);
        for (int i = 0; i < 60; ++i) PollFrame(phone);  // the probe listens, then the push
    }
    Engine::DesktopCloudKeyValueStore tablet(folder / "tablet", folder / "cloud");
    GameRun run(catalogue, tablet, today);
    // The tablet's own folder is new, so the 4321 coins can only come through the shared cloud
    // folder.
    ASSERT_TRUE(StartUp(tablet, run));
    EXPECT_EQ(run.data.zelmorasBasic, 4321);
    EXPECT_THAT(run.data.unlockedWorms, ::testing::ElementsAre("W0", "W3"));

    // And the tablet's own restart reads its device copy without waiting for the cloud.
    run.data.SaveGameData(false);
    // Opened on the same folder while the first tablet store still exists, so the save just made
    // must already be readable from the file.
    Engine::DesktopCloudKeyValueStore reopened(folder / "tablet", folder / "cloud");
    GameRun again(catalogue, reopened, today);
    again.data.InitializeBaseData();
    auto ready = again.data.Initialize();
    ASSERT_TRUE(ready.IsCompleted());
    EXPECT_EQ(again.data.zelmorasBasic, 4321);
}

// The device copy damaged behind the store's back (a truncated write, a bad disk) while the
// account still holds the good profile: the cloud's copy is the profile, and the next synced save
// sends that profile, not a new player's, back to the account.
TEST_F(DesktopProfileTest, AnUnreadableDeviceCopyGivesWayToTheCloudsProfile) {
    {
        Engine::DesktopCloudKeyValueStore phone(folder / "phone", folder / "cloud");
        GameRun run(catalogue, phone, today);
        ASSERT_TRUE(StartUp(phone, run));
        run.data.zelmorasBasic = 4321;
        // A second marker beside the coins, raised to 41 later to tell the recovered profile from
        // an untouched cloud copy.
        run.data.profileTotalGames = 40;
        run.data.SaveGameData(true);
        for (int i = 0; i < 60; ++i) PollFrame(phone);
    }
    sqlite3* db = nullptr;
    const auto file = folder / "phone" / Engine::DesktopCloudKeyValueStore::kDeviceFile;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // Keeps only the first half of the stored text, which leaves its JSON unclosed. The cloud
    // folder is not touched.
    ASSERT_EQ(sqlite3_exec(db, "UPDATE kv SET text = substr(text, 1, length(text) / 2) WHERE key = 'Squirmix'", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    // Releases the file before the store opens it again.
    sqlite3_close(db);

    {
        Engine::DesktopCloudKeyValueStore phone(folder / "phone", folder / "cloud");
        GameRun run(catalogue, phone, today);
        LogCapture log;
        ASSERT_TRUE(StartUp(phone, run));
        EXPECT_EQ(run.data.zelmorasBasic, 4321) << "the cloud's profile, not a new player's";
        EXPECT_EQ(run.data.profileTotalGames, 40);
        EXPECT_TRUE(log.Contains(DataManager::kBackupKey, LogLevel::Error)) << "the damaged copy is kept aside";
        run.data.profileTotalGames += 1;
        run.data.SaveGameData(true);
        for (int i = 0; i < 60; ++i) PollFrame(phone);
    }
    Engine::DesktopCloudKeyValueStore tablet(folder / "tablet", folder / "cloud");
    GameRun run(catalogue, tablet, today);
    ASSERT_TRUE(StartUp(tablet, run));
    EXPECT_EQ(run.data.zelmorasBasic, 4321);
    // 40 came back from the cloud and one game was added, so 41 shows that the save after recovery
    // reached the account.
    EXPECT_EQ(run.data.profileTotalGames, 41);
}

TEST_F(DesktopProfileTest, CloudFolderComesFromTheSettings) {
    struct Case {
        const char* json;
        std::filesystem::path expected;
    };
    // Relative cloud folders are resolved against this directory, so it must be set before the
    // cases run.
    Engine::Paths::SetPlayerDir(folder / "player");
    // An absolute path is taken as it is, and a relative one is normalised and must stay below the
    // player folder. For example, account/../../elsewhere climbs one level above it and gives an
    // empty path, as do the folder itself, a missing or non-text value and unreadable JSON.
    const Case cases[] = {
        {R"({"cloud":{"folder":"account"}})", folder / "player" / "account"},
        {R"({"cloud":{"folder":"/srv/shared/account"}})", "/srv/shared/account"},
        {R"({"cloud":{"folder":"a/../account/"}})", folder / "player" / "account/"},
        {R"({"cloud":{"folder":"../../../tmp/evil"}})", ""},
        {R"({"cloud":{"folder":"account/../../elsewhere"}})", ""},
        {R"({"cloud":{"folder":"."}})", ""},
        {R"({"cloud":{}})", ""},
        {R"({"cloud":{"folder":7}})", ""},
        {"not json", ""},
    };
    for (const Case& c : cases) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // CloudFolder reads it; each case replaces the previous one.
        std::ofstream(folder / "settings.json") << c.json;
        EXPECT_EQ(DataManager::CloudFolder(folder / "settings.json"), c.expected) << c.json;
    }
    // Checks the settings file that comes with the game, not a made-up one: both endpoints and a
    // usable cloud folder must be present.
    const auto shipped = NetworkManager::Endpoints::Load(Engine::Paths::Data("settings.json"));
    EXPECT_NE(shipped.publicEndpoint.find("https://"), std::string::npos);
    EXPECT_NE(shipped.zelmoraEndpoint.find("/wp-json/zelmora/v1/utc-time"), std::string::npos);
    EXPECT_FALSE(DataManager::CloudFolder(Engine::Paths::Data("settings.json")).empty());
}

}  // namespace
}  // namespace Zelmora::Game::Testing
