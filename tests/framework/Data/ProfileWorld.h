// A profile and its clock wired as the hub wires them, on test doubles: a small catalogue, the
// in-memory cloud store, a device clock the test sets, and a reachability answer the test picks.
// Frames poll the store and the web client and resume tasks, as the application's frame does.
#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/platform/FakeCloudKeyValueStore.h"
#include "engine/platform/FakeWebRequestClient.h"
#include "engine/task/TaskScheduler.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/NetworkManager.h"
#include "game/Scripts/Configs/GameConfig.h"

#include <date/date.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace Zelmora::Game::Testing {

inline DateTime At(date::year_month_day day, TimeSpan sinceMidnight = TimeSpan::zero()) {
    return DateTime(date::sys_days(day)) + sinceMidnight;
}

// Four worms (the third one special), two foods, two backgrounds, the twenty achievements, a
// seven-day calendar and one mission per category with two variants each.
inline GameConfig SmallCatalogue() {
    GameConfig c;
    for (const char* id : {"W0", "W1", "W2", "W3"}) {
        WormConfig worm;
        worm.pseudoID = id;
        c.allWorms.push_back(worm);
    }
    c.allWorms[2].rarity = RarityEnum::Special;
    c.specialWorms.push_back(c.allWorms[2]);
    for (const char* id : {"F0", "F1"}) {
        FoodConfig food;
        food.pseudoID = id;
        c.allFoods.push_back(food);
    }
    for (const char* id : {"B0", "B1"}) {
        BackgroundConfig background;
        background.pseudoID = id;
        c.allBackgrounds.push_back(background);
    }
    for (int i = 0; i < 20; ++i) c.allAchievements.push_back(AchievementConfig{static_cast<AchievementType>(i), "A", 10, 5});
    c.dailyRewards.resize(GameConfig::kLoginDays);
    const MissionType types[] = {MissionType::PlayGames, MissionType::SpinWheel, MissionType::CollectFood};
    for (int category = 0; category < 3; ++category) {
        DailyMissionConfig mission{types[category], static_cast<MissionCategoryType>(category), {MissionRewardData{}, MissionRewardData{}}};
        c.allDailyMissions.push_back(mission);
        c.dailyMissions.push_back(MissionCategories{"", static_cast<MissionCategoryType>(category), {mission}});
    }
    return c;
}

class FixedReachability : public NetworkManager::Reachability {
public:
    FixedReachability(bool internet, bool host, int* stops) : internet(internet), host(host), stops(stops) {}
    void Start() override { ++starts; }
    void Stop() override {
        if (stops) ++*stops;
    }
    bool IsInternetActive() override { return internet; }
    bool IsHostReachable() override { return host; }
    bool internet, host;
    int* stops;
    int starts = 0;
};

// One run of the game: a profile and its clock over a store that outlives them, so a test can
// close the game and open it again on the same device.
struct GameRun {
    GameRun(const GameConfig& catalogue, Engine::CloudKeyValueStore& store, DateTime now, bool online = true) : deviceNow(now) {
        network.deviceClock = [this] { return deviceNow; };
        network.SetReachability(std::make_unique<FixedReachability>(online, false, nullptr));
        network.SetProfile(&data, &catalogue);
        network.SetWebClient(&web);
        data.SetCatalogue(&catalogue);
        data.SetStore(&store);
        data.SetNetwork(&network);
    }
    DateTime deviceNow;
    Engine::FakeWebRequestClient web;
    DataManager data;
    NetworkManager network;
};

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::TaskScheduler::Reset();
        Engine::Clock::Reset();
        Engine::Random::InitState(7);
    }
    void TearDown() override { Engine::TaskScheduler::Reset(); }

    // One frame of 1/60 s on every clock.
    void Frame(GameRun& run) {
        Engine::Clock::BeginFrame(1.0f / 60.0f);
        run.deviceNow += std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(1.0 / 60.0));
        store.Poll();
        run.web.Poll();
        Engine::TaskScheduler::Step();
        run.network.Update(Engine::Clock::unscaledDeltaTime);
    }
    // Frames until the task ends; a task that never ends fails the test instead of hanging it.
    template <typename T>
    T RunUntilDone(GameRun& run, Engine::Task<T>& task, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) Frame(run);
        EXPECT_TRUE(task.IsCompleted()) << "the task never ended";
        if constexpr (!std::is_void_v<T>) {
            if (!task.IsCompleted()) return T{};
            return task.Result();
        }
    }

    GameConfig catalogue = SmallCatalogue();
    Engine::FakeCloudKeyValueStore store;
    DateTime today = At(date::year{2026} / 3 / 10, std::chrono::hours(12));
};

}  // namespace Zelmora::Game::Testing
