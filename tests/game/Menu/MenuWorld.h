// The menu scene in a headless application: a bare hub with a new player's profile, the top bar
// on its own canvas, and the real ZE_Menu scene loaded. The match curtain is replaced by a
// recorder that notes each start and what the top bar's key counter read at that moment, so a
// case sees what the player would have seen just before the match. Taps go through the event
// system as a finger's would.
#pragma once

#include "engine/app/HeadlessDriver.h"
#include "engine/core/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/ContentManager.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/Managers/MenuScene.h"
#include "game/Scripts/Panels/TopBar.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Zelmora::Game {

class MenuWorld : public ::testing::Test {
protected:
    void SetUp() override { Open(false, {1280, 720}, GameConfig{}); }

    void Open(bool rendering, glm::ivec2 screen, GameConfig config) {
        driver = std::make_unique<Engine::HeadlessDriver>(rendering, screen);
        ASSERT_TRUE(driver->ok());
        Engine::Input::Reset();
        hub = &ZelmoraManager::Create(std::move(config));
        hub->topBar = Engine::HandleOf(TopBar::Build());
        hub->topBar->SetActive(true);
        hub->topBar->Fade(true, false);
        hub->Content->startTransitionAnimation = [this](std::function<void()>) {
            keyLabelAtTransition.push_back(hub->topBar->keyValue->text());
        };
        Engine::SceneManager::RegisterScene(ToString(SceneType::ZE_Menu), static_cast<int>(SceneType::ZE_Menu),
                                            MenuScene::Build);
    }

    void TearDown() override {
        Engine::SceneManager::Reset();
        Engine::SceneManager::ClearRegistrations();
        ZelmoraManager::Destroy();
        driver.reset();
    }

    // Loads the menu and lets its start hook run.
    MenuScene* LoadMenu() {
        Engine::SceneManager::LoadScene(ToString(SceneType::ZE_Menu));
        driver->RunFrames(2);
        return MenuScene::Ref;
    }

    // A player some way into the game; the profile test reads these figures back.
    void SeasonedProfile() {
        DataManager& data = *hub->Data;
        data.playerName = "Wiggler";
        data.accountLevel = 3;
        data.accountExperience = 100;
        data.keys = 2;
        data.profileKills = 41;
        data.profileTotalGames = 12;
        data.profileBestScore = 2380;
        data.profileFoodCollected = 5120;
        data.victories = 2;
        data.profileTop3 = 5;
        data.profileTop10 = 9;
        data.profileTotalPlaytime = 3725;
        // The login calendar has had its turn this run, so the menu is seen on its own.
        data.dailyLoginForced = true;
    }

    bool Tap(const std::string& path) { return driver->Tap(path); }
    bool Shown(const std::string& path) {
        Engine::GameObject* object = driver->Find(path);
        return object && object->activeInHierarchy();
    }
    std::string Text(const std::string& path) {
        Engine::GameObject* object = driver->Find(path);
        Engine::UIText* label = object ? object->GetComponent<Engine::UIText>() : nullptr;
        return label ? label->text() : "<no label at " + path + ">";
    }
    // Runs frames until a window of that name is on the window canvas (or a second has passed).
    bool WindowAppears(const std::string& name) {
        const std::string path = std::string(ContentManager::kCanvasName) + "/" + name;
        return driver->RunUntil([&] { return Shown(path); }, 60);
    }

    std::unique_ptr<Engine::HeadlessDriver> driver;
    ZelmoraManager* hub = nullptr;
    std::vector<std::string> keyLabelAtTransition;
};

}  // namespace Zelmora::Game
