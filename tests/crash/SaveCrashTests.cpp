// A process killed at any moment while it saves must leave a store that opens, a profile that
// loads, and at least the last save it finished. A child process saves increasing counters in a
// loop, reporting each finished save through a pipe; the parent kills it at a random moment,
// reopens the store and checks, many times over on the same store.
#include "engine/core/Log.h"
#include "engine/platform/DesktopCloudKeyValueStore.h"
#include "framework/Scripts/GameData.h"
#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

namespace Zelmora::Game {
namespace {

using Engine::CloudChangeReason;
using Engine::DesktopCloudKeyValueStore;
using Engine::LogCapture;
using Engine::LogLevel;

// A profile of realistic size whose counters all carry n.
GameData ProfileNumber(int n) {
    GameData d;
    d.zelmorasBasic = n;
    d.keys = n;
    d.profileKills = n;
    d.unlockedWorms = std::vector<std::string>(40, "worm_skin_identifier");
    d.unlockedFood = std::vector<std::string>(20, "food_skin_identifier");
    d.unlockedBackgrounds = std::vector<std::string>(10, "background_identifier");
    for (int i = 0; i < 20; ++i) d.achievements.push_back({i, i % 2 == 0, false, n});
    d.dailyMissions = {{0, 1, n, 0}, {1, 0, 0, 1}, {2, 2, 3, 2}};
    d.dailyMainReward = DailyMainReward{100, 5, 1, false};
    return d;
}

[[noreturn]] void SaveForever(const std::filesystem::path& device, const std::filesystem::path& cloud, int from, int reportFd) {
    Engine::Log::SetSink([](LogLevel, std::string_view) {});
    DesktopCloudKeyValueStore store(device, cloud);
    for (int n = from;; ++n) {
        const bool saved = store.SetString(GameData::kSaveKey, ProfileNumber(n).ToJson()) &&
                           store.SetLong(GameData::kSaveTimeKey, n);
        if (!saved) ::_exit(2);
        // Every few saves a synchronisation, so kills also land inside the cloud folder's write.
        if (n % 3 == 0) {
            store.Synchronize();
            store.Poll();
        }
        if (::write(reportFd, &n, sizeof n) != sizeof n) ::_exit(3);
    }
}

TEST(SaveCrash, KilledWhileSavingNeverLosesTheLastFinishedSave) {
    Engine::Testing::TempFolder temp;
    const auto device = temp / "device";
    const auto cloud = temp / "cloud";
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> killAfterMicros(0, 15000);
    // What the store held after the previous kill; the child goes on from savedText + 1.
    int savedText = 0;
    int64_t savedTime = 0;
    constexpr int kRuns = 60;
    int killedMidway = 0;

    for (int run = 0; run < kRuns; ++run) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            SaveForever(device, cloud, savedText + 1, fds[1]);
        }
        ::close(fds[1]);
        // Wait for the child's first finished save before the random delay, so that every kill
        // lands in a stream of saves however loaded the machine is.
        int reported = 0;
        ASSERT_EQ(::read(fds[0], &reported, sizeof reported), static_cast<ssize_t>(sizeof reported));
        std::this_thread::sleep_for(std::chrono::microseconds(killAfterMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the saving child stopped by itself: " << status;

        // the last save the child finished (both keys written)
        for (int n = 0; ::read(fds[0], &n, sizeof n) == sizeof n;) reported = n;
        ::close(fds[0]);

        LogCapture log;
        DesktopCloudKeyValueStore store(device, cloud);
        ASSERT_TRUE(store.IsOpen());
        const auto text = store.GetString(GameData::kSaveKey);
        const auto time = store.GetLong(GameData::kSaveTimeKey);
        // killed before the very first text was written
        if (!text && savedText == 0 && reported == 0) continue;
        ASSERT_TRUE(GameData::IsValidProfileText(text)) << "run " << run;
        const auto profile = GameData::FromJson(*text);
        ASSERT_TRUE(profile) << "run " << run;
        // The text is written before the time, so a kill between the two leaves a text one save
        // ahead of the time; neither is ever older than what was finished before.
        EXPECT_GE(profile->keys, std::max(savedText, reported)) << "run " << run;
        EXPECT_LE(profile->keys, std::max(savedText, reported) + 1) << "run " << run;
        EXPECT_EQ(*profile, ProfileNumber(profile->keys)) << "run " << run;
        if (time || savedTime > 0 || reported > 0) {
            ASSERT_TRUE(time) << "run " << run;
            EXPECT_GE(*time, std::max<int64_t>(savedTime, reported)) << "run " << run;
            EXPECT_LE(*time, profile->keys) << "run " << run;
            savedTime = *time;
        }

        // the cloud folder also stays readable: a synchronisation reaches it without finding damage
        bool reached = false;
        auto onComplete = store.SynchronizeCompleted.Subscribe([&](bool ok) { reached = ok; });
        store.Synchronize();
        store.Poll();
        EXPECT_TRUE(reached) << "run " << run;
        EXPECT_FALSE(log.Contains("damaged")) << "run " << run;
        killedMidway += profile->keys > savedText ? 1 : 0;
        savedText = profile->keys;
    }
    // Every run saved something before its kill, or the test proved little.
    EXPECT_EQ(killedMidway, kRuns);
}

}  // namespace
}  // namespace Zelmora::Game
