// The shared worm rules: starting length, growth events and the length cap, size and speed as a
// function of length, the kill reward, what a dead worm leaves, and the follow step.
#include "tests/game/GameLoop/MatchWorld.h"

#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "legacy/Scripts/FoodSpawner.h"

#include <vector>

namespace Zelmora::Game {
namespace {

using WormTest = MatchWorld;

TEST_F(WormTest, SizeAndSpeedFollowTheLength) {
    hub().gameConfig.maximalWormSize = 2000;
    struct Case {
        int segments;
        float scale;
        float speed;
    };
    for (const Case c : std::vector<Case>{{10, 1.07f, 8.985f}, {20, 1.14f, 8.97f}, {100, 1.7f, 8.85f}, {1000, 8.0f, 7.5f}}) {
        SCOPED_TRACE(c.segments);
        TestWorm* worm = Worm(c.segments);
        EXPECT_EQ(worm->score, 1);
        EXPECT_EQ(worm->totalBodyParts, c.segments);
        EXPECT_NEAR(worm->transform().GetLocalScale().x, c.scale, 1e-4f);
        EXPECT_NEAR(worm->bodyParts.back().scale.x, c.scale, 1e-4f);
        EXPECT_NEAR(worm->currentMoveSpeed, c.speed, 1e-4f);
    }
}

TEST_F(WormTest, SpeedHasAFloorOfOne) {
    hub().gameConfig.maximalWormSize = 6000;
    EXPECT_FLOAT_EQ(Worm(5400)->currentMoveSpeed, 1.0f);
}

TEST_F(WormTest, GrowthStopsAtTheMaximumLengthButTheScoreStillRises) {
    const int max = hub().gameConfig.maximalWormSize;
    TestWorm* worm = Worm(max - 1);
    worm->AddBodypartsImmediate(3);
    EXPECT_EQ(worm->totalBodyParts, max);
    EXPECT_EQ(worm->score, 2);
    EXPECT_TRUE(worm->gotMaxSize);
    worm->AddBodypartsImmediate(3);
    EXPECT_EQ(worm->totalBodyParts, max);
    EXPECT_EQ(worm->score, 3);
}

TEST_F(WormTest, PastTheMaximumTheScaleFollowsTheScore) {
    const int max = hub().gameConfig.maximalWormSize;
    TestWorm* worm = Worm(max);
    ASSERT_TRUE(worm->gotMaxSize);
    // Shrinking below the maximum keeps the score-driven scale once the score is high enough.
    worm->score = max + 10;
    worm->RemoveLastBodyPart();
    worm->UpdateVisualSizeAndSpeed(worm->totalBodyParts);
    EXPECT_NEAR(worm->transform().GetLocalScale().x, 1.0f + 0.007f * (max + 9), 1e-3f);
}

TEST_F(WormTest, KillRewardIsATenthOfTheVictimAtLeastOne) {
    struct Case {
        int victim;
        int gained;
    };
    for (const Case c : std::vector<Case>{{25, 2}, {9, 1}, {137, 13}, {19, 1}, {20, 2}, {0, 1}}) {
        SCOPED_TRACE(c.victim);
        TestWorm* worm = Worm(5);
        worm->ConvertKillRewardToBodyParts(c.victim);
        EXPECT_EQ(worm->totalBodyParts, 5 + c.gained);
        EXPECT_EQ(worm->score, 2);
    }
}

TEST_F(WormTest, RemovingFromAnEmptyChainDoesNothing) {
    TestWorm* worm = Worm(1);
    worm->RemoveLastBodyPart();
    worm->RemoveLastBodyPart();
    EXPECT_EQ(worm->totalBodyParts, 0);
    EXPECT_EQ(worm->LastBodypart(), nullptr);
    EXPECT_EQ(worm->score, 0);
}

TEST_F(WormTest, DeadWormsLeaveGhostFoodAtEverySecondSegment) {
    struct Case {
        int segments;
        int ghosts;
    };
    GameScene::maximumFoods = 0;
    auto* spawner = Engine::GameObject::Create("Foods")->AddComponent<FoodSpawner>();
    Frames(1);
    for (const Case c : std::vector<Case>{{7, 4}, {1, 1}, {2, 1}, {0, 0}, {10, 5}}) {
        SCOPED_TRACE(c.segments);
        EXPECT_EQ(WormController::GhostFoodCountFor(c.segments), c.ghosts);
        const int before = spawner->availableGhostFoodsInScene;
        Worm(c.segments, {10.0f, 10.0f})->Die();
        EXPECT_EQ(spawner->availableGhostFoodsInScene - before, c.ghosts);
    }
    GameScene::canTurnDeadSnakesIntoGhostfood = false;
    const int before = spawner->availableGhostFoodsInScene;
    Worm(7)->Die();
    EXPECT_EQ(spawner->availableGhostFoodsInScene, before) << "the mode says no ghost food";
}

TEST_F(WormTest, DeathRemovesTheWormAndItsBody) {
    TestWorm* worm = Worm(6);
    auto holder = worm->bodyPartsHolder;
    auto self = worm->gameObject().GetHandle();
    worm->Die();
    Frames(1);
    EXPECT_FALSE(self);
    EXPECT_FALSE(holder);
    EXPECT_TRUE(scene->otherWorms.empty());
}

TEST_F(WormTest, ADeadWormsSegmentsLeaveTheWorld) {
    const size_t before = Engine::Physics::World().Count();
    GameScene::initialBodyParts = 4;
    Engine::GameObject* object = Engine::GameObject::Create("Bot");
    auto* worm = object->AddComponent<TestWorm>();
    worm->CreateWorm(*object, true);
    const int length = worm->totalBodyParts;
    ASSERT_GE(length, 5);
    EXPECT_EQ(Engine::Physics::World().Count(), before + static_cast<size_t>(length)) << "one volume per segment";
    worm->Die();
    Frames(1);
    EXPECT_EQ(Engine::Physics::World().Count(), before);
}

TEST_F(WormTest, SegmentsCloserThanTheThresholdStayPut) {
    TestWorm* worm = Worm(1);
    WormBodyPart& part = worm->bodyParts.front();
    worm->bodypartsFollowDelay = 0.107f;
    struct Case {
        float gap;
        bool moves;
    };
    for (const Case c : std::vector<Case>{{0.031f, false}, {0.032f, true}, {1.0f, true}}) {
        SCOPED_TRACE(c.gap);
        worm->SetBodyPartPosition(0, {c.gap, 0.0f});
        worm->transform().SetPosition({0.0f, 0.0f, 0.0f});
        Engine::Clock::deltaTime = 1.0f / 60.0f;
        worm->FollowBodyParts();
        EXPECT_EQ(part.position.x != c.gap, c.moves);
    }
}

TEST_F(WormTest, EachSegmentChasesWhereItsLeaderGotToThisFrame) {
    TestWorm* worm = Worm(3);
    worm->bodypartsFollowDelay = 0.107f;
    worm->transform().SetPosition({5.0f, 0.0f, 0.0f});
    Engine::Clock::deltaTime = 1.0f / 60.0f;
    worm->FollowBodyParts();
    const float first = worm->bodyParts[0].position.x;
    const float second = worm->bodyParts[1].position.x;
    EXPECT_GT(first, 0.0f);
    EXPECT_GT(second, 0.0f) << "the second segment saw the first one's new place";
    EXPECT_GT(first, second);
}

}  // namespace
}  // namespace Zelmora::Game
