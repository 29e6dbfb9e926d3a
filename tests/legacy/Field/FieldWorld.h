// A headless arena for the field's tests: the application without drawing or sound at the fixed
// frame time, a seeded random source, the "Snake" layer on 8 (where the sensor ray looks) and
// "Food" on 9, a hub with a small catalogue and one food skin, a running match as far as the
// class-wide flags say, and builders for the volumes the rules react to. Frames are stepped by
// hand, then the test looks.
#pragma once

#include "engine/app/HeadlessDriver.h"
#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/GameLoop/GameScene.h"
#include "engine/physics/ChainCollider.h"
#include "game/Scripts/GameLoop/WormBody.h"
#include "tests/support/SmallCatalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace Zelmora::Game {

class FieldWorld : public ::testing::Test {
public:
    static constexpr int kSnakeLayer = 8;
    static constexpr int kFoodLayer = 9;

protected:
    void SetUp() override {
        driver = std::make_unique<Engine::HeadlessDriver>(false, glm::ivec2(1920, 1080));
        ASSERT_TRUE(driver->ok());
        Engine::Input::Reset();
        Engine::Random::InitState(1234);
        Engine::Layers::Register(kSnakeLayer, "Snake");
        Engine::Layers::Register(kFoodLayer, "Food");
        Engine::Physics::Configure({glm::vec2(-120.0f), glm::vec2(120.0f), 2.0f});
        GameScene::ResetClassState();
        GameScene::isGameStarted = true;
        ZelmoraManager::Create(Catalogue());
    }

    void TearDown() override {
        driver.reset();
        Engine::Input::Reset();
        ZelmoraManager::Destroy();
        GameScene::ResetClassState();
    }

    // The catalogue the tests run with; its one food skin has two pictures.
    static GameConfig Catalogue() { return Zelmora::Testing::SmallCatalogue(2); }

    const GameConfig& config() const { return ZelmoraManager::Ref->gameConfig; }

    void Frames(int count) { driver->RunFrames(count); }
    // Frames covering this much game time at the fixed frame time.
    void Seconds(float seconds) {
        Frames(static_cast<int>(std::lround(seconds / Engine::Application::kHeadlessFrameTime)));
    }

    // A still volume with a tag, on a layer, at a point. It wakes only once its radius and
    // listening are set: a collider enters the physics world as it is when enabled and is brought
    // up to date at the next physics step, and whether the first frame runs a step depends on the
    // fixed-step time left over from earlier tests in the process. Woken with the default radius,
    // a volume would be missed by any overlap check made before that step.
    Engine::GameObject* Volume(const char* tag, int layer, glm::vec2 at, float radius = 0.5f, bool listens = false) {
        Engine::SceneManager::ConstructionScope scope;
        Engine::GameObject* object = Engine::GameObject::Create(tag);
        object->tag = tag;
        object->layer = layer;
        object->transform().SetPosition(glm::vec3(at, 0.0f));
        auto* volume = object->AddComponent<Engine::CircleCollider>();
        volume->radius = radius;
        volume->listens = listens;
        return object;
    }

    // A segment of `owner`'s body at a point, as contacts and the look-around see it: a body
    // holder of one volume.
    Engine::GameObject* Segment(WormController* owner, const char* tag, glm::vec2 at) {
        Engine::GameObject* object = Engine::GameObject::Create(tag);
        object->tag = tag;
        object->layer = kSnakeLayer;
        auto* body = object->AddComponent<WormBody>();
        body->wormController = owner;
        body->volumes = object->AddComponent<Engine::ChainCollider>();
        body->volumes->Add(at, 0.5f);
        return object;
    }

    std::unique_ptr<Engine::HeadlessDriver> driver;

};

}  // namespace Zelmora::Game
