// A monetisation service on the scripted SDK and store, with a hub (for the profile's removeAds),
// local preferences in a fresh folder, and frames stepped by hand. The test raises the SDK's and
// the store's answers itself and watches RewardVideoCompleted and the claim flag.
#pragma once

#include "engine/core/Clock.h"
#include "engine/core/LocalPreferences.h"
#include "engine/core/Paths.h"
#include "engine/platform/AdsTestSdk.h"
#include "engine/platform/StoreTestPlatform.h"
#include "engine/task/TaskScheduler.h"
#include "framework/Scripts/MonetizationManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Zelmora::Game {

class MonetizationWorld : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Clock::Reset();
        Engine::TaskScheduler::Reset();
        Engine::Paths::SetPlayerDir(folder.Path());
        ASSERT_TRUE(Engine::LocalPreferences::Open(folder / "preferences.db"));
        MonetizationManager::claimFlag = {};
        MonetizationManager::SetClaimingReward(false);
        ZelmoraManager::Create(GameConfig{});
        Make();
        completed = MonetizationManager::RewardVideoCompleted.Subscribe([this](PlacementType p) {
            paid.push_back(p);
            claimingWhenPaid = MonetizationManager::IsClaimingReward();
        });
    }
    void TearDown() override {
        manager.reset();
        Frames(1);  // a start-up still waiting sees the service gone and ends
        ZelmoraManager::Destroy();
        Engine::LocalPreferences::Close();
        Engine::TaskScheduler::Reset();
        Engine::Clock::Reset();
    }

    static MonetizationSettings Settings() {
        MonetizationSettings s;
        s.appKey = "0a1b2c3d4";
        s.interstitialAdUnitId = "interstitial0001";
        s.bannerAdUnitId = "banner0000000001";
        return s;
    }

    void Make() {
        manager.reset();
        auto a = std::make_unique<Engine::AdsTestSdk>();
        auto s = std::make_unique<Engine::StoreTestPlatform>();
        sdk = a.get();
        store = s.get();
        manager = std::make_unique<MonetizationManager>(std::move(a), std::move(s), Settings());
    }

    static void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            Engine::Clock::BeginFrame(1.0f / 60.0f);
            Engine::TaskScheduler::Step();
        }
    }

    // Runs Initialize with the store listing these products and the SDK coming up; answers its result.
    bool Start(const std::vector<Engine::StoreProduct>& listed = {{"Gems_Pack_Small", "$0.99"}, {"Remove_Ads", "$2.99"}}) {
        auto init = manager->Initialize();
        Frames(1);
        store->CompleteInit(listed);
        sdk->CompleteInit();
        Frames(1);
        EXPECT_TRUE(init.IsCompleted());
        return init.IsCompleted() && init.Result();
    }

    bool Claiming() const { return MonetizationManager::IsClaimingReward(); }

    Engine::Testing::TempFolder folder;
    std::unique_ptr<MonetizationManager> manager;
    Engine::AdsTestSdk* sdk = nullptr;
    Engine::StoreTestPlatform* store = nullptr;
    std::vector<PlacementType> paid;
    bool claimingWhenPaid = false;
    Engine::Subscription completed;
};

}  // namespace Zelmora::Game
