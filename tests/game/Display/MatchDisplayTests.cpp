// The match display in the real match scene: the joystick under a still finger, the crown, the
// pooled name tags, the elimination banner, the camera shake, the computer worms' skins and the
// place a won battle royale records.
#include "engine/app/HeadlessDriver.h"
#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/pool/ObjectPool.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework/Scripts/Audio/AudioManager.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/GameLoop/GameScene.h"
#include "game/Scripts/GameLoop/MatchLeaderboard.h"
#include "game/Scripts/GameLoop/TweenShaker.h"
#include "game/Scripts/KillAnnouncer.h"
#include "game/Scripts/NameTag.h"
#include "game/Scripts/NameTagManager.h"
#include "game/Scripts/Scenes/GameScenes.h"
#include "legacy/Scripts/CrownController.h"
#include "legacy/Scripts/EnemyWormController.h"
#include "legacy/Scripts/IngameVirtualJoystick.h"
#include "legacy/Scripts/JoystickPositionController.h"
#include "legacy/Scripts/PlayerCamera.h"
#include "legacy/Scripts/PlayerController.h"
#include "tests/support/Pictures.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Zelmora::Game {
namespace {

using Engine::GameObject;

class MatchDisplayTest : public ::testing::Test {
protected:
    void Open(GameModeType mode, bool rendering = false) {
        driver = std::make_unique<Engine::HeadlessDriver>(rendering, glm::ivec2(1280, 720));
        ASSERT_TRUE(driver->ok());
        Engine::Input::SetTouchSupported(true);
        Engine::Random::InitState(9);
        GameScene::ResetClassState();
        ASSERT_TRUE(GameScenes::Boot());
        ZelmoraManager& hub = ZelmoraManager::Create(*GameScenes::Catalogue().config);
        hub.Data->selectedGameMode = mode;
        hub.Data->selectedWorm = 0;
        if (!Engine::EventSystem::current) {
            Engine::EventSystem* events = Engine::EventSystem::Create();
            Engine::SceneManager::DontDestroyOnLoad(&events->gameObject());
        }
        Engine::SceneManager::LoadScene(ToString(SceneType::ZE_Game));
        driver->RunSeconds(1.5f);
        scene = GameScene::Ref;
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(scene->playerController, nullptr);
    }
    void TearDown() override {
        driver.reset();
        ZelmoraManager::Destroy();
        GameScene::ResetClassState();
    }

    std::vector<EnemyWormController*> Bots() const {
        std::vector<EnemyWormController*> bots;
        for (WormController* worm : scene->otherWorms)
            if (auto* bot = dynamic_cast<EnemyWormController*>(worm); bot && !bot->isDead()) bots.push_back(bot);
        return bots;
    }

    std::unique_ptr<Engine::HeadlessDriver> driver;
    GameScene* scene = nullptr;
};

TEST_F(MatchDisplayTest, AStillFingerKeepsTheJoystickAndTheDirection) {
    Open(GameModeType::QuickMode);
    auto* feeder = JoystickPositionController::Instance;
    ASSERT_NE(feeder, nullptr);
    const glm::vec2 down(400.0f, 400.0f);
    driver->Touch(0, down, Engine::TouchPhase::Began);
    driver->RunFrames(1);
    // Dragged to the right, then held still while the worm covers more than 72 arena units.
    driver->Touch(0, down + glm::vec2(60.0f, 0.0f), Engine::TouchPhase::Moved);
    driver->RunFrames(1);
    const float input = feeder->ingameVirtualJoystick->Horizontal();
    ASSERT_GT(input, 0.3f);
    const glm::vec3 start = scene->playerController->transform().GetPosition();
    for (int frame = 0; frame < 60 * 9; ++frame) {
        driver->Touch(0, down + glm::vec2(60.0f, 0.0f), Engine::TouchPhase::Stationary);
        driver->RunFrames(1);
        if (GameScene::isGameFinished) break;
    }
    ASSERT_FALSE(GameScene::isGameFinished);
    EXPECT_GT(glm::length(scene->playerController->transform().GetPosition() - start), 72.0f);
    EXPECT_NEAR(feeder->ingameVirtualJoystick->Horizontal(), input, 1e-4f) << "the joystick stayed under the finger";
    EXPECT_NEAR(feeder->GetDirection().x, 1.0f, 1e-4f);
    // So the worm, held on one direction, heads that way.
    EXPECT_NEAR(glm::normalize(glm::vec2(scene->playerController->transform().GetRight())).x, 1.0f, 1e-3f);
}

TEST_F(MatchDisplayTest, TheLastWormAliveOfABattleRoyaleIsFirst) {
    Open(GameModeType::BattleRoyale);
    scene->playerController->isImmortal = true;
    driver->RunSeconds(5.0f);
    ASSERT_NE(scene->playerController, nullptr);
    // The last refresh ranks the player last of all.
    scene->playerController->score = 0;
    for (EnemyWormController* bot : Bots()) bot->score = 500;
    driver->RunSeconds(1.1f);
    ASSERT_GT(scene->matchStats.sessionPosition, 1);
    for (EnemyWormController* bot : Bots()) bot->Die();
    driver->RunFrames(2);
    ASSERT_EQ(scene->endReason, "royale");
    EXPECT_EQ(scene->matchStats.sessionPosition, 1);
}

TEST_F(MatchDisplayTest, TheCrownSitsOnTheLeaderAndWaitsOffViewWhenItDies) {
    Open(GameModeType::QuickMode);
    std::vector<EnemyWormController*> bots = Bots();
    ASSERT_FALSE(bots.empty());
    EnemyWormController* leader = bots.front();
    leader->score = 900;
    driver->RunSeconds(1.1f);
    CrownController* crown = nullptr;
    for (GameObject* object : Engine::SceneManager::GetActiveScene()->AllObjects())
        if (auto* c = object->GetComponent<CrownController>()) crown = c;
    ASSERT_NE(crown, nullptr);
    EXPECT_EQ(crown->target.Get(), &leader->gameObject());
    // Placed after the frame's updates, at most one frame's way behind the head.
    EXPECT_LT(glm::distance(crown->transform().GetPosition(), leader->transform().GetPosition()), 0.5f);
    leader->Die();
    driver->RunFrames(2);
    EXPECT_TRUE(crown->IsParked());
}

TEST_F(MatchDisplayTest, NameTagsArePooledOnePerWormAndReturnedAtDeath) {
    Open(GameModeType::QuickMode);
    NameTagManager* tags = scene->nameTagManager;
    ASSERT_NE(tags, nullptr);
    EXPECT_EQ(tags->activeNameTags.size(), scene->otherWorms.size());
    NameTag* own = scene->playerController->nameTag.Get()->GetComponent<NameTag>();
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->isPlayer);
    EXPECT_EQ(own->shownName(), scene->playerController->nickname);
    EnemyWormController* bot = Bots().front();
    GameObject* tag = bot->nameTag.Get();
    ASSERT_NE(tag, nullptr);
    const int spare = Engine::ObjectPool::SpareCount(NameTagManager::kNameTagTemplate);
    bot->Die();
    driver->RunFrames(1);
    EXPECT_EQ(Engine::ObjectPool::SpareCount(NameTagManager::kNameTagTemplate), spare + 1) << "back in the pool, not destroyed";
    EXPECT_FALSE(tag->activeSelf());
}

TEST_F(MatchDisplayTest, ComputerWormsNeverWearThePlayersSkin) {
    Open(GameModeType::BattleRoyale);
    driver->RunSeconds(2.0f);
    const std::vector<EnemyWormController*> bots = Bots();
    ASSERT_GE(bots.size(), 30u);
    for (const EnemyWormController* bot : bots) EXPECT_NE(bot->skinID, scene->playerController->skinID);
}

TEST_F(MatchDisplayTest, AShakeRidesOnTheFollowAndEndsWithoutASnap) {
    Open(GameModeType::QuickMode);
    ASSERT_NE(TweenShaker::instance, nullptr);
    PlayerCamera* camera = PlayerCamera::instance;
    TweenShaker::instance->ForceShake(1.2f, 0.25f);
    driver->RunFrames(10);
    EXPECT_GT(glm::length(TweenShaker::instance->offset), 0.0f);
    const glm::vec3 during = camera->transform().GetPosition();
    driver->RunSeconds(1.3f);
    EXPECT_FALSE(TweenShaker::instance->IsShaking());
    EXPECT_EQ(TweenShaker::instance->offset, glm::vec3(0.0f));
    const glm::vec3 after = camera->transform().GetPosition();
    EXPECT_NEAR(glm::distance(after, camera->followPosition), 0.0f, 1e-4f);
    EXPECT_GT(glm::distance(after, during), 5.0f) << "the view kept following the worm instead of going back";
}

TEST_F(MatchDisplayTest, TwoEliminationsInQuickSuccessionRestartOneBannerWithTwoSounds) {
    Open(GameModeType::QuickMode, true);
    KillAnnouncer* banner = scene->killAnnouncer;
    ASSERT_NE(banner, nullptr);
    AudioManager& audio = *ZelmoraManager::Ref->Audio;
    const int sounds = audio.PlayCount(SoundType::EliminationSound);
    banner->PlayElimination();
    driver->RunSeconds(0.3f);
    banner->PlayElimination();
    driver->RunSeconds(0.2f);
    EXPECT_TRUE(driver->Screenshot(Testing::ScreenshotDir() / "match-kill-banner.png"));
    EXPECT_EQ(audio.PlayCount(SoundType::EliminationSound), sounds + 2);
    driver->RunSeconds(0.9f);
    EXPECT_TRUE(banner->IsShowing()) << "the first announcement's end no longer counts";
    driver->RunSeconds(0.3f);
    EXPECT_FALSE(banner->IsShowing());
    EXPECT_FALSE(banner->banner->activeSelf());
}

}  // namespace
}  // namespace Zelmora::Game
