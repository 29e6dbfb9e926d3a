// The real first scene in a headless application, with the hub wired to test doubles: game
// services whose sign-in answer the test picks, notifications that are always permitted, a store
// the test completes (or leaves absent) and a network switched by a flag. Frames step at the fixed
// frame time; Record runs frames and notes, per frame, what the player would see.
#pragma once

#include "engine/app/HeadlessDriver.h"
#include "engine/core/Clock.h"
#include "engine/core/LocalPreferences.h"
#include "engine/core/Paths.h"
#include "engine/platform/AdsTestSdk.h"
#include "engine/platform/FakeCloudKeyValueStore.h"
#include "engine/platform/GameServicesTestDouble.h"
#include "engine/platform/LocalNotificationsTestDouble.h"
#include "engine/platform/StoreTestPlatform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/AdsConsentManager.h"
#include "framework/Scripts/GdprModal.h"
#include "framework/Scripts/Modals/NetworkErrorModal.h"
#include "framework/Scripts/MonetizationManager.h"
#include "framework/Scripts/NetworkManager.h"
#include "framework/Scripts/Preloader.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/Panels/TopBar.h"
#include "game/Scripts/Scenes/GameScenes.h"
#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Zelmora::Game {

class HubWorld : public ::testing::Test {
protected:
    class FlagReachability : public NetworkManager::Reachability {
    public:
        explicit FlagReachability(const bool& online) : online(online) {}
        void Start() override {}
        void Stop() override {}
        bool IsInternetActive() override { return online; }
        bool IsHostReachable() override { return online; }
        const bool& online;
    };

    // What one frame showed.
    struct Seen {
        float time;
        std::string barText;  // empty while the bar is hidden
        bool menu;
        bool topBar;
        float barFill = 0.0f;  // the slider's value while the bar shows
    };

    // The options a case sets before Launch.
    bool online = true;
    bool servicesAvailable = true;
    bool signInSucceeds = true;
    bool storeAvailable = true;

    void SetUp() override {
        Engine::Paths::SetPlayerDir(folder.Path());
        Engine::LocalPreferences::Close();
        NetworkErrorModal::checkConnection = nullptr;
    }

    void TearDown() override {
        driver.reset();
        GameScenes::wireHub = nullptr;
        GdprModal::tryToConnect = nullptr;
        NetworkErrorModal::checkConnection = nullptr;
        NetworkErrorModal::startInitialize = nullptr;
        Engine::LocalPreferences::Close();
        Engine::Paths::SetPlayerDir({});
    }

    // The privacy terms were accepted on an earlier start unless a case says otherwise; the
    // window itself is the consent work's to test.
    bool termsAccepted = true;
    // Anything a case adds to the hub once it is wired (a real web client, say).
    std::function<void(ZelmoraManager&)> wireMore;

    void Launch() {
        driver = std::make_unique<Engine::HeadlessDriver>(false);
        ASSERT_TRUE(driver->ok());
        GdprModal::SetGDPR(termsAccepted);
        GameScenes::wireHub = [this](ZelmoraManager& hub, GameConfig config) {
            auto gs = std::make_unique<Engine::GameServicesTestDouble>();
            gs->available = servicesAvailable;
            Engine::AuthenticationResult answer;
            if (signInSucceeds) answer = {Engine::AuthenticationStatus::Authenticated, {"p1", "Wiggler"}, {}};
            else answer.error = "refused";
            gs->signInAnswer = answer;
            services = gs.get();
            auto n = std::make_unique<Engine::LocalNotificationsTestDouble>();
            notifications = n.get();
            auto st = std::make_unique<Engine::StoreTestPlatform>();
            st->available = storeAvailable;
            store = st.get();
            auto m = std::make_unique<MonetizationManager>(std::make_unique<Engine::AdsTestSdk>(), std::move(st),
                                                           MonetizationSettings{});
            hub.Wire(std::move(config), std::move(gs), std::move(n), std::move(m),
                     std::make_unique<Engine::FakeCloudKeyValueStore>());
            hub.Network->SetReachability(std::make_unique<FlagReachability>(online));
            if (wireMore) wireMore(hub);
        };
        ASSERT_TRUE(GameScenes::Boot());
        Engine::SceneManager::LoadScene(ToString(SceneType::ZE_Preloader));
    }

    // Completes the store's initialisation as soon as the start-up asks for it.
    void AnswerStore() {
        if (store && store->initializeCalls > 0 && !store->initialized)
            store->CompleteInit({{"Gems_Pack_Small", "0,99 €"}});
    }

    std::vector<Seen> Record(float seconds) {
        std::vector<Seen> seen;
        const int frames = static_cast<int>(seconds * 60.0f);
        for (int i = 0; i < frames; ++i) {
            driver->RunFrames(1);
            AnswerStore();
            Seen s{static_cast<float>(Engine::Clock::time), "", Engine::SceneManager::GetSceneByName("ZE_Menu") != nullptr, false};
            if (Preloader* p = Preloader::Ref; p && p->loadingBar && p->loadingBar->gameObject().activeInHierarchy())
            {
                s.barText = p->textLoadingBar->text();
                s.barFill = p->sliderLoadingBar->value();
            }
            if (ZelmoraManager* hub = ZelmoraManager::Ref; hub && hub->topBar)
                s.topBar = hub->topBar->gameObject().activeInHierarchy();
            seen.push_back(s);
        }
        return seen;
    }

    // The first frame at which the bar read text, or -1.
    static int FirstWith(const std::vector<Seen>& seen, const std::string& text) {
        for (size_t i = 0; i < seen.size(); ++i)
            if (seen[i].barText == text) return static_cast<int>(i);
        return -1;
    }

    Engine::Testing::TempFolder folder;
    std::unique_ptr<Engine::HeadlessDriver> driver;
    Engine::GameServicesTestDouble* services = nullptr;
    Engine::LocalNotificationsTestDouble* notifications = nullptr;
    Engine::StoreTestPlatform* store = nullptr;
};

}  // namespace Zelmora::Game
