// The shop and the collection screens in a headless application: a bare hub on the shipped
// catalogue with a new player's profile, the top bar, and the real scenes registered under their
// names. Saves go to a device store that counts its writes and the synchronisations asked for, so
// a case sees what reached the profile. Taps go through the event system as a finger's would.
#pragma once

#include "engine/app/HeadlessDriver.h"
#include "engine/core/Input.h"
#include "engine/platform/FakeCloudKeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/ContentManager.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/MonetizationManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Configs/CatalogueLoader.h"
#include "game/Scripts/Panels/TopBar.h"
#include "game/Scripts/Scenes/GameScenes.h"
#include "game/Scripts/Scenes/ShopScene.h"
#include "tests/support/GamePictures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Zelmora::Game {

class ShopWorld : public ::testing::Test {
protected:
    static inline const std::string kSections = "ShopCanvas/Screen/Sections/Viewport/Content/";

    void SetUp() override { Open(false); }

    void Open(bool rendering, glm::ivec2 screen = {1280, 720}) {
        driver = std::make_unique<Engine::HeadlessDriver>(rendering, screen);
        ASSERT_TRUE(driver->ok());
        Engine::Input::Reset();
        const auto catalogue = CatalogueLoader::Load();
        ASSERT_TRUE(catalogue) << catalogue.error;
        hub = &ZelmoraManager::Create(*catalogue.config);
        hub->Data->SetStore(&store);
        if (rendering) {
            ASSERT_TRUE(Testing::PaintGameArt(hub->gameConfig));
        }
        hub->topBar = Engine::HandleOf(TopBar::Build());
        hub->topBar->SetActive(true);
        hub->topBar->Fade(true, false);
        GameScenes::RegisterScenes();
    }

    void TearDown() override {
        Engine::SceneManager::Reset();
        Engine::SceneManager::ClearRegistrations();
        ZelmoraManager::Destroy();
        driver.reset();
    }

    // Loads a scene by its type and lets its first frames run.
    void Load(SceneType type) {
        Engine::SceneManager::LoadScene(std::string(ToString(type)));
        driver->RunFrames(3);
    }
    void OpenShop(ShopSectionType section) {
        ShopScene::SelectedSection = static_cast<int>(section);
        Load(SceneType::ZE_Shop);
        driver->RunFrames(3);
    }
    std::string SlotPath(int section, const std::string& slot) {
        return kSections + "SectionCell " + std::to_string(section) + "/Row/" + slot;
    }

    bool Tap(const std::string& path) { return driver->Tap(path); }
    bool Shown(const std::string& path) {
        Engine::GameObject* object = driver->Find(path);
        if (!object || !object->activeInHierarchy()) return false;
        auto* group = object->GetComponent<Engine::CanvasGroup>();
        return !group || group->alpha > 0.0f;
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
    bool WindowGoes(const std::string& name) {
        const std::string path = std::string(ContentManager::kCanvasName) + "/" + name;
        return driver->RunUntil([&] { return !driver->Find(path); }, 60);
    }
    // Taps a window's button twice in one frame's time, as a quick double tap would.
    void DoubleTap(const std::string& window, const std::string& button) {
        const std::string path = std::string(ContentManager::kCanvasName) + "/" + window + "/Body/" + button;
        EXPECT_TRUE(Tap(path));
        Tap(path);
        driver->RunFrames(30);
    }

    std::unique_ptr<Engine::HeadlessDriver> driver;
    ZelmoraManager* hub = nullptr;
    // The player's device store: what was written and how often the cloud copy was asked for.
    Engine::FakeCloudKeyValueStore store;
};

}  // namespace Zelmora::Game
