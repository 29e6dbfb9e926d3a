// Scenes and the match curtain in a headless application: the curtain's cover in 1.75 s and a
// second request dropped while it runs; a menu swap that keeps the old scene until the new one is
// in, drops a second request, and gives the old scene's controller one more late start; the
// order of a scene controller's hooks; the bobbing logo; a scene button finishing animations.
#include "engine/app/HeadlessDriver.h"
#include "engine/core/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/Scripts/ContentManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Animations/LogoAnimation.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/GameLoop/ModernTransitionPanel.h"
#include "game/Scripts/Managers/SceneController.h"
#include "game/Scripts/SceneButton.h"
#include "game/Scripts/Scenes/ZelmoraScene.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace Zelmora::Game {
namespace {

// A scene controller that writes its hooks into a shared log, prefixed with its scene's name.
class LoggingScene : public ZelmoraScene {
public:
    static inline std::vector<std::string>* log = nullptr;
    std::string name;
    void ZelmoraAwake() override { Note("Awake"); }
    void ZelmoraStart() override { Note("Start"); }
    void ZelmoraLateStart() override { Note("LateStart"); }
    void ZelmoraDestroy() override { Note("Destroy"); }

private:
    void Note(const char* hook) {
        if (log) log->push_back(name + "." + hook);
    }
};

class SceneWorld : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.ok());
        ZelmoraManager::Create(GameConfig{});
        LoggingScene::log = &log;
        for (SceneType type : {SceneType::ZE_Menu, SceneType::ZE_Shop, SceneType::ZE_Rank}) {
            const std::string name(ToString(type));
            Engine::SceneManager::RegisterScene(name, static_cast<int>(type), [name](Engine::Scene&) {
                Engine::GameObject* object = Engine::GameObject::Create(name + "Controller");
                object->AddComponent<LoggingScene>()->name = name;
            });
        }
    }
    void TearDown() override {
        LoggingScene::log = nullptr;
        Engine::SceneManager::Reset();
        ZelmoraManager::Destroy();
        Engine::SceneManager::ClearRegistrations();
    }
    std::vector<std::string> Loaded() const {
        std::vector<std::string> names;
        for (Engine::Scene* scene : Engine::SceneManager::LoadedScenes()) names.push_back(scene->name);
        return names;
    }

    Engine::HeadlessDriver driver{false};
    std::vector<std::string> log;
};

using TransitionTest = SceneWorld;

TEST_F(TransitionTest, TheCurtainCoversIn175SecondsAndASecondRequestIsDropped) {
    ModernTransitionPanel* panel = ModernTransitionPanel::Build();
    ContentManager& content = *ZelmoraManager::Ref->Content;
    int covered = 0;
    double coveredAt = -1.0;
    content.startTransitionAnimation = [panel, &covered, &coveredAt](std::function<void()>) {
        panel->StartAnimation([&covered, &coveredAt] {
            ++covered;
            coveredAt = Engine::Clock::time;
        });
    };
    const double start = Engine::Clock::time;
    content.StartTransitionAnim();
    content.StartTransitionAnim();
    EXPECT_TRUE(panel->IsCovering());
    driver.RunFrames(104);  // 1.733 s
    EXPECT_EQ(covered, 0);
    driver.RunFrames(4);
    EXPECT_EQ(covered, 1);
    EXPECT_NEAR(coveredAt - start, ModernTransitionPanel::kCoverSeconds, 1.5 / 60.0);
    EXPECT_FLOAT_EQ(ModernTransitionPanel::kCoverSeconds, 1.75f);
    // Covered: both curtains closed, the circle over the screen, the spinner up.
    EXPECT_FLOAT_EQ(panel->topGradient->transform().GetLocalScale().y, 1.0f);
    EXPECT_FLOAT_EQ(panel->bottomGradient->transform().GetLocalScale().y, 1.0f);
    EXPECT_FLOAT_EQ(panel->waveImage->transform().GetLocalScale().x, ModernTransitionPanel::kWaveScale);
    EXPECT_FLOAT_EQ(panel->loadingCircle->alpha, 1.0f);

    panel->ReverseAnimation();
    driver.RunFrames(20);
    EXPECT_FALSE(panel->IsCovering());
    EXPECT_FALSE(panel->rotation.IsActive()) << "the spinner stops with the curtain";
}

using SceneControllerTest = SceneWorld;

TEST_F(SceneControllerTest, ASwapKeepsTheOldSceneUntilTheNewIsInAndDropsASecondRequest) {
    Engine::SceneManager::LoadScene(ToString(SceneType::ZE_Menu));
    driver.RunFrames(2);
    log.clear();
    SceneController& scenes = *ZelmoraManager::Ref->Scene;
    scenes.LoadScene(SceneType::ZE_Shop);
    scenes.LoadScene(SceneType::ZE_Rank);
    EXPECT_TRUE(scenes.isLoading);
    bool bothLoaded = false;
    for (int i = 0; i < 10 && scenes.isLoading; ++i) {
        driver.RunFrames(1);
        bothLoaded = bothLoaded || Loaded() == std::vector<std::string>{"ZE_Menu", "ZE_Shop"};
    }
    EXPECT_FALSE(scenes.isLoading);
    EXPECT_TRUE(bothLoaded) << "the menu stays until the shop is in";
    driver.RunFrames(5);
    EXPECT_EQ(Loaded(), std::vector<std::string>{"ZE_Shop"});
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->name, "ZE_Shop");
    // The shop's own hooks in order; the menu heard the shop's load once before it went.
    const std::vector<std::string> expected = {"ZE_Shop.Awake", "ZE_Menu.LateStart", "ZE_Shop.LateStart",
                                               "ZE_Shop.Start", "ZE_Menu.Destroy"};
    EXPECT_EQ(log, expected);

    // Idle again: the next request is taken.
    scenes.LoadScene(SceneType::ZE_Rank);
    driver.RunFrames(10);
    EXPECT_EQ(Loaded(), std::vector<std::string>{"ZE_Rank"});
}

TEST_F(SceneControllerTest, TwoSceneButtonsTappedTogetherLoadTheFirstAndFinishRunningTweens) {
    Engine::SceneManager::LoadScene(ToString(SceneType::ZE_Menu));
    driver.RunFrames(2);
    Engine::GameObject* holder = Engine::GameObject::Create("Buttons");
    std::vector<SceneButton*> buttons;
    for (SceneType target : {SceneType::ZE_Rank, SceneType::ZE_Shop}) {
        auto* b = Engine::GameObject::Create("Button", &holder->transform())->AddComponent<SceneButton>();
        b->sceneToLoad = target;
        buttons.push_back(b);
    }
    float counter = 0.0f;
    Engine::Tween::Value<float>(0.0f, 250.0f, 3.0f, [&counter](float v) { counter = v; });
    driver.RunFrames(3);
    buttons[0]->LoadScene();
    EXPECT_FLOAT_EQ(counter, 250.0f) << "left in its end state";
    buttons[1]->LoadScene();
    driver.RunFrames(10);
    EXPECT_EQ(Loaded(), std::vector<std::string>{"ZE_Rank"});
}

TEST_F(SceneControllerTest, TheLogoBobsFortyUnitsDownAndBackEveryTwoSeconds) {
    Engine::GameObject* logo = Engine::GameObject::Create("Logo");
    logo->transform().SetLocalPosition({0.0f, 300.0f, 0.0f});
    logo->AddComponent<LogoAnimation>();
    float lowest = 300.0f;
    int lowestFrame = 0;
    for (int frame = 1; frame <= 120; ++frame) {
        driver.RunFrames(1);
        const float y = logo->transform().GetLocalPosition().y;
        if (y < lowest) {
            lowest = y;
            lowestFrame = frame;
        }
    }
    EXPECT_NEAR(lowest, 300.0f - LogoAnimation::kDrop, 0.5f);
    // The in-sine ease over the whole cycle holds the first half back: the bottom comes late.
    EXPECT_GT(lowestFrame, 60);
    EXPECT_NEAR(logo->transform().GetLocalPosition().y, 300.0f, 0.5f);
    driver.RunFrames(60);
    EXPECT_LT(logo->transform().GetLocalPosition().y, 299.0f) << "it goes on";
}

}  // namespace
}  // namespace Zelmora::Game
