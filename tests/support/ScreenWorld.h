// A reward screen (missions, calendar, wheel, ranking) in a headless application: a bare hub on the
// shipped catalogue with a new player's profile, a profile store that counts its writes, scripted
// rewarded videos, and the real scene loaded. Today's missions are fixed (CollectFood, PlayGames,
// SpinWheel at their first variants) so the cases know their targets. Taps go through the event
// system as a finger's would.
#pragma once

#include "engine/app/HeadlessDriver.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/platform/AdsTestSdk.h"
#include "engine/platform/FakeCloudKeyValueStore.h"
#include "engine/platform/StoreTestPlatform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/task/TaskScheduler.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/Audio/AudioManager.h"
#include "framework/Scripts/ContentManager.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/MonetizationManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/Managers/MissionManager.h"
#include "game/Scripts/Managers/UINotificationManager.h"
#include "game/Scripts/Panels/TopBar.h"
#include "game/Scripts/Configs/CatalogueLoader.h"
#include "tests/support/GamePictures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Zelmora::Game {

// Each test gets a fresh world: SetUp runs Open without rendering, and Open(true) builds the same
// world with the game's art painted. A test then calls Load for the screen it wants, acts through
// Tap and the video helpers, and reads the result through Shown and Text, all by object path
// through the one driver. The video helpers play the ad SDK's part by raising its events on the
// shared sdk pointer. TearDown undoes it all, scenes first and the driver last.
class ScreenWorld : public ::testing::Test {
protected:
    void SetUp() override { Open(false); }

    void Open(bool rendering) {
        driver = std::make_unique<Engine::HeadlessDriver>(rendering, glm::ivec2(1280, 720));
        // A failed assertion here leaves only Open, and TearDown still runs, which is why it
        // checks hub for null.
        ASSERT_TRUE(driver->ok());
        Engine::Input::Reset();
        auto loaded = CatalogueLoader::Load();
        ASSERT_TRUE(loaded) << loaded.error;
        // The art is painted while the config is still here, as the hub takes it over by move just
        // below.
        if (rendering) {
            ASSERT_TRUE(Zelmora::Testing::PaintGameArt(*loaded.config));
        }
        hub = &ZelmoraManager::Create(std::move(*loaded.config));
        hub->Data->SetStore(&store);
        hub->Data->InitializeBaseData();
        // A fixed seed makes the random draws after this point repeat from run to run.
        Engine::Random::InitState(5);
        hub->Data->dailyMissions = {Mission(MissionType::CollectFood), Mission(MissionType::PlayGames),
                                    Mission(MissionType::SpinWheel)};
        hub->topBar = Engine::HandleOf(TopBar::Build());
        hub->topBar->SetActive(true);

        auto testSdk = std::make_unique<Engine::AdsTestSdk>();
        // Kept before the move: ads owns the SDK from here on, so this pointer is good only while
        // ads lives.
        sdk = testSdk.get();
        MonetizationSettings settings;
        settings.appKey = "0a1b2c3d4";
        ads = std::make_unique<MonetizationManager>(std::move(testSdk), std::make_unique<Engine::StoreTestPlatform>(), settings);
        ownMonetization = hub->Monetization;
        hub->Monetization = ads.get();
        // The flag is static, so a claim left open by an earlier test in this process would
        // otherwise carry over.
        MonetizationManager::SetClaimingReward(false);
    }

    void TearDown() override {
        Engine::SceneManager::Reset();
        Engine::SceneManager::ClearRegistrations();
        // The hub gets its own manager back before ads is freed, so it never points at a destroyed
        // one.
        if (hub) hub->Monetization = ownMonetization;
        ads.reset();
        Engine::TaskScheduler::Reset();
        ZelmoraManager::Destroy();
        driver.reset();
    }

    // The second field stays 0, the first variant; Mission(MissionType::PlayGames, 2) is an open
    // mission with progress 2.
    static MissionSave Mission(MissionType type, int progress = 0, MissionStatus status = MissionStatus::Open) {
        return MissionSave{static_cast<int>(type), 0, progress, static_cast<int>(status)};
    }

    // Registers and loads a scene, then lets its start hooks run.
    void Load(SceneType type, Engine::SceneManager::Builder build) {
        Engine::SceneManager::RegisterScene(ToString(type), static_cast<int>(type), std::move(build));
        Engine::SceneManager::LoadScene(ToString(type));
        driver->RunFrames(3);
    }

    // The SDK's answers for the one video asked for: earned and closed, or closed early.
    void VideoWatched() {
        ASSERT_FALSE(sdk->rewardedShows.empty());
        // A copy, so both events name the same video even if a handler asks for another in
        // between.
        const std::string placement = sdk->rewardedShows.back();
        sdk->RewardedVideoRewarded.Invoke(placement);
        sdk->RewardedVideoClosed.Invoke(placement);
        driver->RunFrames(1);
    }
    void VideoClosedEarly() {
        ASSERT_FALSE(sdk->rewardedShows.empty());
        sdk->RewardedVideoClosed.Invoke(sdk->rewardedShows.back());
        driver->RunFrames(1);
    }
    int VideosAsked() const { return static_cast<int>(sdk->rewardedShows.size()); }

    bool Tap(const std::string& path) {
        const bool tapped = driver->Tap(path);
        driver->RunFrames(1);
        return tapped;
    }
    // Each CanvasGroup from the object up to the root is tested alone, not multiplied: alphas 0.1
    // and 0.05 count as shown, a single 0.01 does not.
    bool Shown(const std::string& path) {
        Engine::GameObject* object = driver->Find(path);
        if (!object || !object->activeInHierarchy()) return false;
        for (Engine::Transform* t = &object->transform(); t; t = t->GetParent())
            if (auto* group = t->gameObject().GetComponent<Engine::CanvasGroup>(); group && group->alpha <= 0.01f) return false;
        return true;
    }
    std::string Text(const std::string& path) {
        Engine::GameObject* object = driver->Find(path);
        Engine::UIText* label = object ? object->GetComponent<Engine::UIText>() : nullptr;
        if (!label && object) label = object->GetComponentInChildren<Engine::UIText>(true);
        // A missing object or label gives a text naming the path, so a failed comparison tells
        // which one.
        return label ? label->text() : "<no label at " + path + ">";
    }
    void Seconds(float s) { driver->RunSeconds(s); }
    void Picture(const char* name) {
        Seconds(0.6f);
        EXPECT_TRUE(driver->Screenshot(Zelmora::Testing::ScreenshotDir() / name));
    }

    std::unique_ptr<Engine::HeadlessDriver> driver;
    ZelmoraManager* hub = nullptr;
    Engine::FakeCloudKeyValueStore store;
    Engine::AdsTestSdk* sdk = nullptr;
    std::unique_ptr<MonetizationManager> ads;
    MonetizationManager* ownMonetization = nullptr;
};

}  // namespace Zelmora::Game
