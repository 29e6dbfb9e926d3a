// Pictures of the end of a real match, written to the build's screenshots folder for a person to
// look at: a short Gold Rush played by the autopilot on the shipped catalogue, ending in a level
// up; the level-up window, then the result panel its claim opens. The checks only make sure the
// screens are there and drawn.
#include "engine/app/HeadlessDriver.h"
#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Image.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UIResources.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/Art/GameArt.h"
#include "game/Scripts/Configs/CatalogueLoader.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/GameLoop/Autopilot.h"
#include "game/Scripts/GameLoop/GameScene.h"
#include "game/Scripts/GameLoop/MatchScene.h"
#include "game/Scripts/Panels/MatchResultPanel.h"
#include "legacy/Scripts/PlayerController.h"
#include "tests/support/GamePictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace Zelmora::Game {
namespace {


TEST(ResultPictures, ARealMatchEndsInTheLevelUpWindowThenTheResults) {
    auto driver = std::make_unique<Engine::HeadlessDriver>(true, glm::ivec2(1280, 720));
    ASSERT_TRUE(driver->ok());
    auto loaded = CatalogueLoader::Load();
    ASSERT_TRUE(loaded);
    GameConfig config = *loaded.config;
    config.quickModeTime = 25.0f;
    Engine::Input::Reset();
    Engine::Input::SetTouchSupported(true);
    Engine::Random::InitState(5);
    GameScene::ResetClassState();
    ZelmoraManager& hub = ZelmoraManager::Create(config);
    ASSERT_TRUE(Zelmora::Testing::PaintGameArt(config));
    hub.Data->InitializeBaseData();
    hub.Data->selectedGameMode = GameModeType::GoldRush;
    // A few experience short of the next level, so any match raises it.
    hub.Data->accountExperience = 270;

    MatchScene::Register();
    Engine::SceneManager::LoadScene(ToString(SceneType::ZE_Game));
    bool piloted = false;
    ASSERT_TRUE(driver->RunUntil(
        [&] {
            if (!piloted && GameScene::Ref && GameScene::Ref->playerController) {
                Autopilot::Attach(*GameScene::Ref->playerController);
                piloted = true;
            }
            return driver->Find("ModalCanvas/LevelUpModal/Body/ClaimButton") != nullptr;
        },
        60 * 60));
    driver->RunSeconds(0.6f);
    EXPECT_TRUE(driver->Screenshot(Zelmora::Testing::ScreenshotDir() / "levelup-window.png"));

    ASSERT_TRUE(driver->Tap("ModalCanvas/LevelUpModal/Body/ClaimButton"));
    driver->RunSeconds(0.8f);
    Engine::GameObject* panel = driver->Find("Canvas/MatchResultPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeInHierarchy());
    EXPECT_TRUE(driver->Screenshot(Zelmora::Testing::ScreenshotDir() / "result-panel.png"));

    // The same match had it picked up coins and gems (the arena has no pickups of its own yet):
    // a second panel over the first, with the rewards row instead of the no-rewards line.
    panel->SetActive(false);
    MatchStats rewarded = GameScene::Ref->matchStats;
    rewarded.sessionPosition = 4;
    rewarded.collectedCoins = 40;
    rewarded.collectedGems = 6;
    rewarded.hasItems = true;
    MatchResultPanel* second = MatchResultPanel::Build(*panel->transform().GetParent());
    second->OpenMatchResult(rewarded);
    driver->RunSeconds(0.8f);
    EXPECT_TRUE(driver->Screenshot(Zelmora::Testing::ScreenshotDir() / "result-panel-rewards.png"));

    Engine::SceneManager::Reset();
    Engine::Physics::Reset();
    GameScene::ResetClassState();
    ZelmoraManager::Destroy();
}

}  // namespace
}  // namespace Zelmora::Game
