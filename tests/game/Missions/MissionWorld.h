// A bare hub on the shipped catalogue with a new player's profile, a profile store that counts its
// writes and synchronisation requests, and game services that record every achievement report.
// Today's missions are fixed (CollectFood, PlayGames, SpinWheel, each at its first variant) so
// the cases know their targets and rewards.
#pragma once

#include "engine/core/Random.h"
#include "engine/platform/FakeCloudKeyValueStore.h"
#include "engine/platform/GameServicesTestDouble.h"
#include "engine/task/TaskScheduler.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/GameServicesManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Configs/CatalogueLoader.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/Managers/MissionManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace Zelmora::Game {

// A day's mission at its first variant.
inline MissionSave MissionOf(MissionType type, int progress = 0, MissionStatus status = MissionStatus::Open) {
    return MissionSave{static_cast<int>(type), 0, progress, static_cast<int>(status)};
}

class MissionWorld : public ::testing::Test {
protected:
    void SetUp() override {
        auto loaded = CatalogueLoader::Load();
        ASSERT_TRUE(loaded) << loaded.error;
        hub = &ZelmoraManager::Create(std::move(*loaded.config));
        hub->Data->SetStore(&store);
        // The new player's defaults, as the start-up gives them.
        hub->Data->InitializeBaseData();
        services = std::make_unique<GameServicesManager>(platform);
        hub->GameServices = services.get();
        Engine::Random::InitState(11);
        hub->Data->dailyMissions = {MissionOf(MissionType::CollectFood), MissionOf(MissionType::PlayGames),
                                    MissionOf(MissionType::SpinWheel)};
    }

    void TearDown() override {
        // Reports still waiting for the services' answer go before the services do.
        Engine::TaskScheduler::Reset();
        ZelmoraManager::Destroy();
        services.reset();
    }

    MissionSave& Slot(MissionCategoryType category) { return hub->Data->dailyMissions[static_cast<size_t>(category)]; }
    const MissionRewardData& Variant(MissionType type) {
        return hub->gameConfig.allDailyMissions[static_cast<size_t>(type)].parameters[0];
    }
    AchievementSave& Achievement(AchievementType type) { return *hub->Mission->FindAchievement(type).save; }
    AchievementConfig& Goal(AchievementType type) { return hub->gameConfig.allAchievements[static_cast<size_t>(type)]; }

    ZelmoraManager* hub = nullptr;
    Engine::FakeCloudKeyValueStore store;
    Engine::GameServicesTestDouble platform;
    std::unique_ptr<GameServicesManager> services;
};

}  // namespace Zelmora::Game
