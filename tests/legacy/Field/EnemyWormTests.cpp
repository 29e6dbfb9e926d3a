// Computer worms: where the next target lies with a threat or food near, evasion of what the
// sensor sees (but not of the worm's own body), boosting and its cost, turning the short way,
// and the contacts that kill one worm and reward another.
#include "tests/legacy/Field/FieldWorld.h"

#include "legacy/Scripts/BotSensorController.h"
#include "legacy/Scripts/EnemyWormController.h"

#include <glm/geometric.hpp>

namespace Zelmora::Game {
namespace {

using Engine::GameObject;

constexpr const char* kBotTemplate = "FieldTestBot";

class EnemyWormTest : public FieldWorld {
protected:
    void SetUp() override {
        FieldWorld::SetUp();
        EnemyWormController::RegisterTemplate(kBotTemplate);
        // Worms hold still until a test lets the match run.
        GameScene::isGameStarted = false;
    }
    void TearDown() override {
        Engine::Templates::Unregister(kBotTemplate);
        FieldWorld::TearDown();
    }

    // A computer worm with its head at `at`, heading `degrees` about z, its body laid out straight
    // behind it so nothing of it overlaps what the test puts around the head. It is born out of
    // everyone's way, since a new worm's body starts at its head.
    EnemyWormController* Bot(glm::vec2 at, float degrees = 0.0f) {
        const glm::vec3 birth(-100.0f + 12.0f * static_cast<float>(born++), 110.0f, 0.0f);
        GameObject* object = Engine::Templates::Instantiate(kBotTemplate, birth, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        auto* bot = object->GetComponent<EnemyWormController>();
        Frames(1);
        object->transform().SetPosition(glm::vec3(at, 0.0f));
        object->transform().SetRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
        const glm::vec3 back = -object->transform().GetRight();
        for (size_t i = 0; i < bot->bodyParts.size(); ++i)
            bot->SetBodyPartPosition(i, glm::vec2(at) + glm::vec2(back) * (3.0f + 0.6f * float(i)));
        return bot;
    }

    int born = 0;

    // Runs enough frames for two physics steps, so volumes placed now are seen by queries.
    void Settle() { Frames(3); }
};

struct ThreatCase {
    const char* name;
    const char* tag;     // of the volume 3 units from the head, or nullptr for none
    bool ownedByItself;  // a BotBody of the worm itself
    bool headsForFood;
};

class EnemyTargetTest : public EnemyWormTest, public ::testing::WithParamInterface<ThreatCase> {};

TEST_P(EnemyTargetTest, GoesForTheNearestFoodOnlyWithoutAThreatNear) {
    const ThreatCase& c = GetParam();
    EnemyWormController* bot = Bot({20.0f, 20.0f});
    Volume("Food", kFoodLayer, {23.5f, 20.0f}, 0.3f);
    Volume("Food", kFoodLayer, {22.0f, 20.0f}, 0.3f);  // the nearer one
    if (c.tag) {
        WormController* owner = bot;
        if (!c.ownedByItself) owner = GameObject::Create("Other")->AddComponent<WormController>();
        Segment(owner, c.tag, {20.0f, 23.0f});
    }
    Settle();
    for (int draw = 0; draw < 5; ++draw) {
        const glm::vec3 target = bot->CalculateNewTarget();
        if (c.headsForFood) {
            EXPECT_EQ(target, glm::vec3(22.0f, 20.0f, 0.0f));
        } else {
            EXPECT_NE(target, glm::vec3(22.0f, 20.0f, 0.0f));
            EXPECT_NE(target, glm::vec3(23.5f, 20.0f, 0.0f));
            EXPECT_GE(target.x, config().minimumFieldX);
            EXPECT_LE(target.x, config().maximumFieldX);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Threats, EnemyTargetTest,
    ::testing::Values(ThreatCase{"NobodyNear", nullptr, false, true},
                      ThreatCase{"AnotherWormsBody", "BotBody", false, false},
                      ThreatCase{"ThePlayersBody", "PlayerBody", false, false},
                      ThreatCase{"ThePlayersHead", "PlayerHead", false, false},
                      ThreatCase{"ItsOwnBody", "BotBody", true, true},
                      ThreatCase{"AnotherWormsHeadIsNoThreat", "BotHead", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemyWormTest, WithoutFoodOrWithAThreatTheTargetIsARandomPoint) {
    EnemyWormController* bot = Bot({-40.0f, -40.0f});
    Settle();
    const glm::vec3 a = bot->CalculateNewTarget();
    const glm::vec3 b = bot->CalculateNewTarget();
    EXPECT_NE(a, b);
    EXPECT_EQ(a.z, 0.0f);
}

TEST_F(EnemyWormTest, AnObstacleSixUnitsAheadSendsTheTargetFifteenBehind) {
    EnemyWormController* bot = Bot({0.0f, 0.0f});
    // Its own body lies between the head and the border: the sensor sees it first and ignores it.
    bot->SetBodyPartPosition(0, {3.0f, 0.0f});
    Settle();
    Volume("Border", kSnakeLayer, {6.5f, 0.0f}, 0.5f);
    bot->SpeedBoost();
    Settle();
    auto* sensor = bot->gameObject().GetComponentInChildren<BotSensorController>();
    ASSERT_NE(sensor, nullptr);
    EXPECT_FALSE(sensor->isTouchingAnything);
    EXPECT_EQ(bot->currentTargetWorldPos, glm::vec3(0.0f));
    EXPECT_TRUE(bot->isBoosting);

    bot->SetBodyPartPosition(0, {-3.0f, 0.0f});
    Settle();
    EXPECT_TRUE(sensor->isTouchingAnything);
    EXPECT_NEAR(sensor->collisionPoint.x, 6.0f, 1e-3f);
    EXPECT_NEAR(bot->currentTargetWorldPos.x, -15.0f, 1e-3f);
    EXPECT_NEAR(bot->currentTargetWorldPos.y, 0.0f, 1e-3f);
    EXPECT_FALSE(bot->isBoosting) << "evading ends the boost";
    EXPECT_FLOAT_EQ(bot->boostMultiplier, 1.0f);
}

TEST_F(EnemyWormTest, ABoostLastsThreeSecondsFromTheFirstTimer) {
    EnemyWormController* bot = Bot({0.0f, 0.0f});
    bot->SpeedBoost();
    EXPECT_FLOAT_EQ(bot->boostMultiplier, GameScene::moveSpeedBoostMax);
    EXPECT_FLOAT_EQ(bot->bodypartsFollowDelay, GameScene::bodypartsFollowDelayBoost);
    Seconds(1.5f);
    bot->SpeedBoost();  // the first timer still ends the boost
    Seconds(1.45f);
    EXPECT_TRUE(bot->isBoosting);
    Seconds(0.1f);
    EXPECT_FALSE(bot->isBoosting);
    EXPECT_FLOAT_EQ(bot->bodypartsFollowDelay, GameScene::bodypartsFollowDelayNormal);
}

TEST_F(EnemyWormTest, EverySeventiethBoostCostsOneSegment) {
    EnemyWormController* bot = Bot({0.0f, 0.0f});
    const int length = bot->totalBodyParts;
    for (int i = 0; i < 69; ++i) bot->ReduceBodyparts();
    EXPECT_EQ(bot->totalBodyParts, length);
    bot->ReduceBodyparts();
    EXPECT_EQ(bot->totalBodyParts, length - 1);
    EXPECT_EQ(bot->bodyReduceCounter, 0);
}

struct TurnCase {
    float heading;
    float towards;
    float after;  // one frame of 1/60 s at rotationSpeed 4.5: 7.5 % of the way
};

class EnemyTurnTest : public EnemyWormTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(EnemyTurnTest, TurnsTheShortWayRound) {
    const TurnCase& c = GetParam();
    EnemyWormController* bot = Bot({0.0f, 0.0f}, c.heading);
    const float a = glm::radians(c.towards);
    bot->myDirection = glm::vec3(std::cos(a), std::sin(a), 0.0f);
    bot->RotateTowardsInput();
    float z = bot->transform().GetEulerAngles().z;
    z -= std::floor(z / 360.0f) * 360.0f;
    EXPECT_NEAR(z, c.after, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Turns, EnemyTurnTest,
                         ::testing::Values(TurnCase{170.0f, -170.0f, 171.5f}, TurnCase{10.0f, -10.0f, 8.5f},
                                           TurnCase{350.0f, 30.0f, 353.0f}, TurnCase{90.0f, 90.0f, 90.0f}));

TEST_F(EnemyWormTest, HeadOnBothDie) {
    const auto a = Engine::HandleOf(Bot({0.0f, 0.0f}, 0.0f));
    const auto b = Engine::HandleOf(Bot({0.8f, 0.0f}, 180.0f));
    Settle();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

TEST_F(EnemyWormTest, AHeadOnAnotherBodyDiesAndFeedsIt) {
    EnemyWormController* victim = Bot({40.0f, 40.0f});
    EnemyWormController* hunter = Bot({-40.0f, -40.0f});
    const int victimLength = victim->totalBodyParts;
    const int hunterLength = hunter->totalBodyParts;
    const int hunterScore = hunter->score;
    const auto victimHandle = Engine::HandleOf(victim);
    // The victim's head on the hunter's third segment.
    victim->transform().SetPosition(hunter->bodyParts[2].position);
    Settle();
    EXPECT_FALSE(victimHandle);
    EXPECT_EQ(hunter->totalBodyParts, hunterLength + std::max(1, victimLength / 10));
    EXPECT_EQ(hunter->score, hunterScore + 1);
}

}  // namespace
}  // namespace Zelmora::Game
