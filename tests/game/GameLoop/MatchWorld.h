// A headless world for the match's rules: the application without drawing or sound at the fixed
// frame time, a seeded random source, the match's layers and templates, a hub with a small
// catalogue, and a match controller for the chosen mode. Worms are built from the real
// templates; frames are stepped by hand, then the test looks.
#pragma once

#include "engine/app/HeadlessDriver.h"
#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "framework/Scripts/Audio/AudioManager.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/GameLoop/GameScene.h"
#include "game/Scripts/GameLoop/MatchScene.h"
#include "game/Scripts/GameLoop/WormBody.h"
#include "game/Scripts/GameLoop/WormController.h"
#include "legacy/Scripts/PlayerController.h"
#include "tests/support/SmallCatalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace Zelmora::Game {

// A worm with no steering of its own, built from the computer worms' segment template.
class TestWorm : public WormController {
public:
    void Die() { HandleDeath(); }
};

class MatchWorld : public ::testing::Test {
protected:
    void SetUp() override { Open(GameModeType::QuickMode); }

    void Open(GameModeType mode, GameConfig config = Catalogue()) {
        driver = std::make_unique<Engine::HeadlessDriver>(false, glm::ivec2(1280, 720));
        ASSERT_TRUE(driver->ok());
        Engine::Input::Reset();
        Engine::Input::SetTouchSupported(true);
        Engine::Random::InitState(77);
        Engine::Physics::Configure({glm::vec2(-120.0f), glm::vec2(120.0f), 2.0f});
        GameScene::ResetClassState();
        ZelmoraManager::Create(std::move(config));
        hub().Data->selectedGameMode = mode;
        MatchScene::RegisterLayers();
        MatchScene::RegisterTemplates();

        Engine::GameObject* object = Engine::GameObject::Create("GameScene");
        scene = object->AddComponent<GameScene>();
        Frames(1);
    }

    void TearDown() override {
        driver.reset();
        Engine::Input::Reset();
        ZelmoraManager::Destroy();
        GameScene::ResetClassState();
    }

    // The game's defaults with a few worm skins, one food and one background.
    static GameConfig Catalogue() { return Zelmora::Testing::SmallCatalogue(1); }

    static ZelmoraManager& hub() { return *ZelmoraManager::Ref; }
    static AudioManager& audio() { return *ZelmoraManager::Ref->Audio; }

    void Frames(int count) { driver->RunFrames(count); }
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / Engine::Application::kHeadlessFrameTime))); }

    // A computer-worm-like body of `segments` segments at a point, started on the next frame.
    TestWorm* Worm(int segments, glm::vec2 at = {0.0f, 0.0f}, const char* name = "Worm") {
        GameScene::initialBodyParts = segments;
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->tag = "BotHead";
        object->layer = MatchScene::kSnakeLayer;
        object->transform().SetPosition(glm::vec3(at, 0.0f));
        auto* worm = object->AddComponent<TestWorm>();
        worm->CreateWorm(*object, false);
        scene->AddWorm(worm);
        return worm;
    }

    // The player's worm from the match's template, with `segments` starting segments, started.
    PlayerController* Player(int segments, glm::vec2 at = {0.0f, 0.0f}) {
        GameScene::initialBodyParts = segments;
        Engine::GameObject* object = Engine::Templates::Instantiate(MatchScene::kPlayerWormTemplate);
        object->transform().SetPosition(glm::vec3(at, 0.0f));
        auto* player = object->GetComponent<PlayerController>();
        Frames(1);
        return player;
    }

    // A still object with a tag, standing for whatever the head touches.
    static Engine::GameObject* Thing(const char* tag) {
        Engine::GameObject* object = Engine::GameObject::Create(tag);
        object->tag = tag;
        return object;
    }

    std::unique_ptr<Engine::HeadlessDriver> driver;
    GameScene* scene = nullptr;
};

}  // namespace Zelmora::Game
