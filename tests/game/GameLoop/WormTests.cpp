// The shared worm rules: starting length, growth events and the length cap, size and speed as a
// function of length, the kill reward, what a dead worm leaves, and the follow step.
#include "tests/game/GameLoop/MatchWorld.h"

#include "engine/physics/ChainCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "legacy/Scripts/FoodSpawner.h"

#include <vector>

namespace Zelmora::Game {
namespace {

using WormTest = MatchWorld;

// Builds worms of an exact length and checks the numbers that follow from it. Most tests call
// growth, removal, death or the follow step directly on a worm and read its fields at once; a few
// run a frame first, for instance to let a destruction be carried through. The follow tests set
// Engine::Clock::deltaTime themselves, since no frame supplies it. Limits and mode switches live
// in the hub's config and in GameScene's static fields, so a test sets them before it makes or
// kills the worms they apply to.
TEST_F(WormTest, SizeAndSpeedFollowTheLength) {
    hub().gameConfig.maximalWormSize = 2000;
    struct Case {
        int segments;
        float scale;
        float speed;
    };
    // The figures fit scale = 1 + 0.007 * segments and speed = 9 - 0.0015 * segments: 100 segments
    // give 1.7 and 8.85.
    for (const Case c : std::vector<Case>{{10, 1.07f, 8.985f}, {20, 1.14f, 8.97f}, {100, 1.7f, 8.85f}, {1000, 8.0f, 7.5f}}) {
        SCOPED_TRACE(c.segments);
        TestWorm* worm = Worm(c.segments);
        // Score counts growth events, not segments, so a new worm of 1000 also starts at 1.
        EXPECT_EQ(worm->score, 1);
        EXPECT_EQ(worm->totalBodyParts, c.segments);
        EXPECT_NEAR(worm->transform().GetLocalScale().x, c.scale, 1e-4f);
        EXPECT_NEAR(worm->bodyParts.back().scale.x, c.scale, 1e-4f);
        EXPECT_NEAR(worm->currentMoveSpeed, c.speed, 1e-4f);
    }
}

TEST_F(WormTest, SpeedHasAFloorOfOne) {
    // The cap must lie above 5400 for the worm to reach that length. By the length rule its speed
    // would be 9 - 0.0015 * 5400 = 0.9, which the floor lifts to 1.
    hub().gameConfig.maximalWormSize = 6000;
    EXPECT_FLOAT_EQ(Worm(5400)->currentMoveSpeed, 1.0f);
}

TEST_F(WormTest, GrowthStopsAtTheMaximumLengthButTheScoreStillRises) {
    const int max = hub().gameConfig.maximalWormSize;
    TestWorm* worm = Worm(max - 1);
    // One place is left, so one of the three segments is added; the score still goes from 1 to 2
    // because the call is one growth event.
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
    // Takes off a segment and a point: length max - 1, score max + 9. A scale taken from the
    // length would come out 0.07 smaller, far outside the tolerance.
    worm->RemoveLastBodyPart();
    worm->UpdateVisualSizeAndSpeed(worm->totalBodyParts);
    EXPECT_NEAR(worm->transform().GetLocalScale().x, 1.0f + 0.007f * (max + 9), 1e-3f);
}

TEST_F(WormTest, KillRewardIsATenthOfTheVictimAtLeastOne) {
    struct Case {
        int victim;
        int gained;
    };
    // Whole-number division by ten with a floor of one: 137 gives 13, 19 gives 1, and 0 still
    // gives 1.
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
    // Half the length rounded up, because the count begins with the first segment: 7 leaves 4, 2
    // leaves 1.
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
    // Handles turn false once their object is destroyed, where a raw pointer would dangle; they
    // have to be taken before Die.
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
    // The head is put at the origin, so the gap is the distance to it; the threshold for this
    // delay falls between 0.031 and 0.032. The != check can be exact, as a segment left alone
    // keeps the very same float.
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
    // One call walks from the head to the tail. Were the second segment chasing the first one's
    // old place, it would still be at 0 after this step.
    worm->FollowBodyParts();
    const float first = worm->bodyParts[0].position.x;
    const float second = worm->bodyParts[1].position.x;
    EXPECT_GT(first, 0.0f);
    EXPECT_GT(second, 0.0f) << "the second segment saw the first one's new place";
    EXPECT_GT(first, second);
}

// Chains stepped side by side (more worms than lanes, of lengths down to one, the longest
// finishing alone) end exactly where each worm stepped on its own does, volumes included; entries
// without a worm, a head or a body are passed over.
TEST_F(WormTest, WormsFollowingTogetherMatchEachFollowingAlone) {
    const std::vector<int> lengths{1, 2, 3, 5, 8, 13, 21, 34, 4, 1, 40, 7};
    struct Pair {
        TestWorm* together;
        TestWorm* alone;
    };
    std::vector<Pair> pairs;
    for (const int length : lengths) {
        // The size is read after the push, so the smoothing times run from 0.06 to 0.17 over the
        // twelve pairs; a batch that used one worm's time for its neighbours would not match.
        pairs.push_back({Worm(length), Worm(length)});
        // Each worm its own smoothing time.
        pairs.back().together->bodypartsFollowDelay = pairs.back().alone->bodypartsFollowDelay =
            0.05f + 0.01f * static_cast<float>(pairs.size());
    }
    TestWorm* headless = Worm(3);
    headless->headPart = nullptr;
    const std::vector<WormBodyPart> headlessBefore = headless->bodyParts;
    std::vector<WormController*> batch{nullptr, headless, Worm(0)};
    for (const Pair& p : pairs) batch.push_back(p.together);

    Engine::Clock::deltaTime = 1.0f / 60.0f;
    for (int frame = 0; frame < 120; ++frame) {
        for (size_t k = 0; k < pairs.size(); ++k) {
            // Each head circles at its own rate (the first stands still), turning with its path;
            // halfway through, every other one turns back, so carried velocities meet a leader
            // coming the other way.
            const float rate = static_cast<float>(k) * 0.7f * (frame > 60 && k % 2 ? -1.0f : 1.0f);
            const float angle = rate * static_cast<float>(frame) / 60.0f;
            const glm::vec3 at(3.0f * std::cos(angle) + static_cast<float>(k), 3.0f * std::sin(angle), 0.0f);
            const glm::quat turn = glm::angleAxis(angle + 1.5708f, glm::vec3(0.0f, 0.0f, 1.0f));
            for (TestWorm* worm : {pairs[k].together, pairs[k].alone}) {
                worm->transform().SetPosition(at);
                worm->transform().SetRotation(turn);
            }
        }
        WormController::FollowBodyParts(batch);
        for (const Pair& p : pairs) p.alone->FollowBodyParts();
    }

    for (size_t k = 0; k < pairs.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "worm of " << lengths[k]);
        const auto& together = pairs[k].together->bodyParts;
        const auto& alone = pairs[k].alone->bodyParts;
        const auto* volumes = pairs[k].together->bodyPartsHolder.Get()->GetComponent<WormBody>()->volumes;
        ASSERT_EQ(together.size(), alone.size());
        for (size_t i = 0; i < together.size(); ++i) {
            SCOPED_TRACE(i);
            // Compared without a tolerance: a rounding difference between the two paths is a
            // failure, so a change to the arithmetic or its order in one may have to be made in
            // the other as well.
            EXPECT_EQ(together[i].position, alone[i].position);
            EXPECT_EQ(together[i].rotation, alone[i].rotation);
            EXPECT_EQ(together[i].velX, alone[i].velX);
            EXPECT_EQ(together[i].velY, alone[i].velY);
            EXPECT_EQ(volumes->Center(static_cast<int>(i)), glm::vec2(together[i].position));
        }
    }
    // Guards the comparison above, which would also pass if neither copy had moved.
    EXPECT_NE(pairs[5].together->bodyParts.back().position, glm::vec3(0.0f)) << "the bodies did move";
    for (size_t i = 0; i < headless->bodyParts.size(); ++i)
        EXPECT_EQ(headless->bodyParts[i].position, headlessBefore[i].position) << "a worm without a head stays";
}

}  // namespace
}  // namespace Zelmora::Game
