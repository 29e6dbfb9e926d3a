// The revive offer in a real match drawn headless, with the desktop's sandbox ad: the player's
// worm dies with a score of 30, the offer pops up over the running arena, the player accepts,
// sits through the sandbox video and closes it, and the worm is back, protected, with 90 s more
// on the clock. Pictures go to the build's screenshots folder for a person to look at; the checks
// only make sure the offer is drawn where it should be.
#include "engine/app/HeadlessDriver.h"
#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/platform/AdsSandboxSdk.h"
#include "engine/render/Image.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/MonetizationManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/GameLoop/GameScene.h"
#include "game/Scripts/Panels/ReviveOffer.h"
#include "game/Scripts/Scenes/GameScenes.h"
#include "legacy/Scripts/PlayerController.h"
#include "tests/support/Pictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace Zelmora::Game {
namespace {

using Engine::GameObject;


class ReviveSandbox : public ::testing::Test {
protected:
    void SetUp() override {
        driver = std::make_unique<Engine::HeadlessDriver>(true, glm::ivec2(1280, 720));
        ASSERT_TRUE(driver->ok());
        Engine::Input::SetTouchSupported(true);
        Engine::Random::InitState(5);
        GameScene::ResetClassState();
        ASSERT_TRUE(GameScenes::Boot());
        ZelmoraManager& hub = ZelmoraManager::Create(*GameScenes::Catalogue().config);
        hub.Data->selectedGameMode = GameModeType::QuickMode;
        if (!Engine::EventSystem::current) {
            Engine::EventSystem* events = Engine::EventSystem::Create();
            Engine::SceneManager::DontDestroyOnLoad(&events->gameObject());
        }
        auto init = hub.Monetization->Initialize();
        ASSERT_TRUE(driver->RunUntil([&] { return init.IsCompleted() && hub.Monetization->IsAdReady(); }, 240));

        Engine::SceneManager::LoadScene(ToString(SceneType::ZE_Game));
        driver->RunSeconds(3.0f);
        ASSERT_NE(GameScene::Ref, nullptr);
        scene = GameScene::Ref;
        ASSERT_NE(scene->playerController, nullptr);
    }
    void TearDown() override {
        driver.reset();
        ZelmoraManager::Destroy();
        GameScene::ResetClassState();
    }

    // Feeds the player's worm to a score of 30 and lets it run into a computer worm's head.
    void DieWithEnoughScore() {
        PlayerController* player = scene->playerController;
        GameObject* food = GameObject::Create("PlayerFood");
        food->tag = "PlayerFood";
        for (int i = 0; i < 30; ++i) player->HandleContact(*food);
        driver->RunFrames(40);
        GameObject* head = GameObject::Create("BotHead");
        head->tag = "BotHead";
        player->HandleContact(*head);
    }

    SDL_Color Picture(const char* name, glm::ivec2 probe) {
        const auto file = Zelmora::Testing::ScreenshotDir() / name;
        EXPECT_TRUE(driver->Screenshot(file));
        auto image = Engine::Image::LoadPng(file.string());
        EXPECT_TRUE(image.has_value());
        return image ? image->GetPixel(probe.x, probe.y) : SDL_Color{};
    }

    std::unique_ptr<Engine::HeadlessDriver> driver;
    GameScene* scene = nullptr;
};

TEST_F(ReviveSandbox, WatchingTheVideoToTheEndBringsTheWormBackWithNinetySecondsMore) {
    DieWithEnoughScore();
    driver->RunSeconds(2.6f);
    ASSERT_NE(driver->Find("Canvas/ReviveOffer/Body/Counter"), nullptr);
    // The green revive button sits low in the middle of the screen.
    const SDL_Color accept = Picture("revive-offer.png", {780, 560});
    EXPECT_GT(accept.g, accept.r + 40);
    driver->RunSeconds(1.0f);
    Picture("revive-offer-counting.png", {640, 360});

    PlayerController* player = scene->playerController;
    const float before = scene->remainingGameTime;
    const double tappedAt = Engine::Clock::time;
    ASSERT_TRUE(driver->Tap("Canvas/ReviveOffer/Body/AcceptButton"));
    auto& sandbox = static_cast<Engine::AdsSandboxSdk&>(ZelmoraManager::Ref->Monetization->Ads());
    ASSERT_TRUE(driver->RunUntil([&] { return sandbox.Showing() && sandbox.Showing()->finished; }, 60 * 20));
    Picture("revive-sandbox-ad.png", {640, 360});
    ASSERT_TRUE(driver->Tap("SandboxAd/Panel/CloseButton"));
    driver->RunFrames(2);
    // The match clock ran on through the offer and the video.
    const float watched = static_cast<float>(Engine::Clock::time - tappedAt);

    EXPECT_FALSE(scene->reviveOffer->gameObject().activeInHierarchy()) << "the offer is gone";
    EXPECT_TRUE(player->gameObject().activeSelf());
    EXPECT_TRUE(player->isImmortal);
    EXPECT_NEAR(scene->remainingGameTime, before + 90.0f - watched, 0.1f);
    driver->RunSeconds(0.5f);
    Picture("revive-back-protected.png", {640, 360});
    driver->RunSeconds(5.0f);
    EXPECT_FALSE(player->isImmortal);
}

}  // namespace
}  // namespace Zelmora::Game
