// A headless world for the windows: the application at the fixed frame time (drawing only when a
// test wants screenshots), a hub with the default catalogue, and a window manager with its own
// canvas. Frames are stepped by hand; taps go through the event system as a finger's would.
#pragma once

#include "engine/app/HeadlessDriver.h"
#include "engine/core/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "framework/Scripts/ContentManager.h"
#include "framework/Scripts/Modals/BaseModal.h"
#include "framework/Scripts/Modals/NetworkErrorModal.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/Modals/NotEnoughCurrenciesModal.h"
#include "game/Scripts/Modals/NotEnoughKeysModal.h"
#include "game/Scripts/Modals/RoyalWormModal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Zelmora::Game {

class WindowWorld : public ::testing::Test {
protected:
    void SetUp() override { Open(false); }

    void Open(bool rendering) {
        driver = std::make_unique<Engine::HeadlessDriver>(rendering, glm::ivec2(1280, 720));
        ASSERT_TRUE(driver->ok());
        Engine::Input::Reset();
        ResetSeams();
        ZelmoraManager::Create(GameConfig{});
        content = ZelmoraManager::Ref->Content;  // the hub's window manager, as the game uses it
    }

    void TearDown() override {
        content = nullptr;
        ZelmoraManager::Destroy();
        driver.reset();
        ResetSeams();
    }

    static void ResetSeams() {
        NetworkErrorModal::checkConnection = nullptr;
        NetworkErrorModal::reachable = true;
        NetworkErrorModal::startInitialize = nullptr;
        NotEnoughKeysModal::buyMoreKeys = nullptr;
        NotEnoughCurrenciesModal::buyMoreCoins = nullptr;
        NotEnoughCurrenciesModal::buyMoreGems = nullptr;
    }

    void Frames(int n) { driver->RunFrames(n); }
    void Seconds(float s) { driver->RunSeconds(s); }

    // Runs frames until the opening has finished; answers the window (null when it failed).
    template <typename T>
    T* Opened(ModalTask<T>& opening) {
        driver->RunUntil([&] { return opening.IsCompleted(); }, 10);
        return opening.Result();
    }

    // A tap on the dimmed background, in a corner no window covers.
    void TapBackground() { Engine::EventSystem::current->TapAt({8.0f, 8.0f}); }
    bool TapPath(const std::string& path) {
        return driver->Tap(std::string(ContentManager::kCanvasName) + "/" + path);
    }
    Engine::GameObject* Find(const std::string& path) {
        return driver->Find(std::string(ContentManager::kCanvasName) + "/" + path);
    }
    // Closes every window on the canvas and lets them go.
    void ClearWindows() {
        for (BaseModal* window : content->canvasTransform()->gameObject().GetComponentsInChildren<BaseModal>())
            window->ForceCloseModal();
        Seconds(0.3f);
    }
    bool DimmerShown() {
        Engine::CanvasGroup* dim = content->dimmedObject();
        return dim && dim->gameObject().activeSelf() && dim->alpha > 0.0f;
    }

    std::unique_ptr<Engine::HeadlessDriver> driver;
    ContentManager* content = nullptr;
};

}  // namespace Zelmora::Game
