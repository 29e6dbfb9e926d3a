// The food field: laying out, the volume's radius factors, the pick-up timelines (flight, hiding,
// coming back or going for good), ghost food's own end, and drawing only inside the visibility box.
#include "tests/legacy/Field/FieldWorld.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "legacy/Scripts/FoodItem.h"
#include "legacy/Scripts/FoodSpawner.h"

#include <glm/geometric.hpp>

namespace Zelmora::Game {
namespace {

using Engine::GameObject;
using Types = FoodItem::FoodTypes;

// Exercises food items by making them through a real FoodSpawner, stepping frames by hand and
// reading the result back from the item, the spawner's counters or a handle. Apart from the layout
// test, the tests get their item from Item(), and the pick-up and flight tests then pass it to
// Absorb with the shared eater. The template has to be registered before anything is spawned and
// unregistered while the hub still exists. Times are checked a little before and a little after
// the expected moment, because state only moves on in whole frames.
class FoodTest : public FieldWorld {
protected:
    void SetUp() override {
        FieldWorld::SetUp();
        FoodItem::RegisterTemplate(config().foodTemplate);
        spawner = GameObject::Create("Foods")->AddComponent<FoodSpawner>();
        eater = GameObject::Create("Eater");
        // Ten units to the right of the origin, where Item() puts food by default, so a flight
        // runs along x from 0 to 10. The flight tests' bounds on x depend on this.
        eater->transform().SetPosition({10.0f, 0.0f, 0.0f});
        Frames(1);
    }
    void TearDown() override {
        // Must come before the base TearDown: config() reads through ZelmoraManager::Ref, and the
        // base destroys that manager.
        Engine::Templates::Unregister(config().foodTemplate);
        FieldWorld::TearDown();
    }

    // One item of the type at a point, made the way the spawner makes them.
    FoodItem* Item(Types type, glm::vec3 at = glm::vec3(0.0f)) {
        // Ghost food is found by a name ending in the current food count, while the last normal
        // food ends in the count less one. After one normal food the names are Food-0 and
        // GhostFood-1.
        if (type == Types::PlayerFood) {
            spawner->SpawnGhostFood(at);
            return Engine::SceneManager::Find("GhostFood-" + std::to_string(spawner->availableFoodsInScene))
                ->GetComponent<FoodItem>();
        }
        // Laying out a single food makes the last index also the only one from this call. The
        // spawner picks the place itself, so the position is overwritten afterwards.
        GameScene::maximumFoods = 1;
        spawner->SpawnInitialFoods();
        GameObject* object = Engine::SceneManager::Find("Food-" + std::to_string(spawner->availableFoodsInScene - 1));
        object->transform().SetPosition(at);
        return object->GetComponent<FoodItem>();
    }

    // Reads whether the shape object is switched on, which is separate from whether its renderer
    // is enabled. A lying item outside the visibility box can have the first without the second.
    static bool Shown(const FoodItem& item) { return item.shape->activeSelf(); }

    FoodSpawner* spawner = nullptr;
    GameObject* eater = nullptr;
};

TEST_F(FoodTest, LaysOutTheNormalFoodInsideTheArena) {
    GameScene::maximumFoods = 25;
    spawner->SpawnInitialFoods();
    EXPECT_EQ(spawner->availableFoodsInScene, 25);
    EXPECT_EQ(spawner->NormalFoodInArena(), 25);
    // Names count from zero, so 25 foods are Food-0 to Food-24. The limits are inclusive on both
    // sides.
    for (int i = 0; i < 25; ++i) {
        GameObject* food = Engine::SceneManager::Find("Food-" + std::to_string(i));
        ASSERT_NE(food, nullptr) << i;
        EXPECT_EQ(food->tag, "Food");
        const glm::vec3 p = food->transform().GetPosition();
        EXPECT_GE(p.x, config().minimumFieldX);
        EXPECT_LE(p.x, config().maximumFieldX);
        EXPECT_GE(p.y, config().minimumFieldY);
        EXPECT_LE(p.y, config().maximumFieldY);
    }
}

// The normal factor enters twice for normal food and once for ghost food, since the template
// already carries it. With a template radius of 0.5, a normal factor of 2 and a ghost factor of 3,
// say, the radii would be 0.5 * 2 * 2 = 2 and 0.5 * 2 * 3 = 3.
TEST_F(FoodTest, TheRadiusCarriesTheTemplatesFactorAndItsOwn) {
    const FoodItem* normal = Item(Types::NormalFood);
    const FoodItem* ghost = Item(Types::PlayerFood);
    const float base = FoodItem::kTemplateRadius * config().normalFoodRadius;
    EXPECT_FLOAT_EQ(normal->myCollider->radius, base * config().normalFoodRadius);
    EXPECT_FLOAT_EQ(ghost->myCollider->radius, base * config().ghostFoodRadius);
    EXPECT_EQ(ghost->gameObject().tag, "PlayerFood");
    EXPECT_EQ(spawner->availableGhostFoodsInScene, 1);
    EXPECT_FLOAT_EQ(normal->GetAnimSpeed(), normal->normalAnimSpeed + normal->rndAnimSpeed);
}

// One pick-up and its outcome. A case sets either removedAt or lyingAgainAt and leaves the other
// at -1. The test reads only the sign of removedAt, while lyingAgainAt also sets how long it
// waits, with exactly 0 meaning that the item lies again before Absorb returns.
struct PickUpCase {
    const char* name;
    Types type;
    bool eaterVisible;
    bool respawn;           // canSpawnNewFoodFromPickedupFoods
    float removedAt;        // seconds after the pick-up, or -1
    float lyingAgainAt;     // seconds after the pick-up, or -1
};

class FoodPickUpTest : public FoodTest, public ::testing::WithParamInterface<PickUpCase> {};

TEST_P(FoodPickUpTest, FollowsItsTimeline) {
    const PickUpCase& c = GetParam();
    GameScene::canSpawnNewFoodFromPickedupFoods = c.respawn;
    FoodItem* item = Item(c.type);
    // The handle tells whether the item still exists. The raw pointer cannot, and must not be
    // followed once the handle is false.
    const auto handle = Engine::HandleOf(item);
    const glm::vec3 before = item->transform().GetPosition();
    item->Absorb(eater, c.eaterVisible);

    // No frame is run here: the item has to be shown, lying and in a new place as soon as Absorb
    // returns.
    if (c.lyingAgainAt == 0.0f) {
        EXPECT_TRUE(item->IsLying());
        EXPECT_TRUE(Shown(*item));
        EXPECT_NE(item->transform().GetPosition(), before);
        return;
    }
    EXPECT_FALSE(item->IsLying());
    if (c.eaterVisible) {
        // The flight is caught at 0.2 s, still under way, and again at 0.3 s, when it is over.
        Seconds(0.2f);
        ASSERT_TRUE(handle);
        EXPECT_TRUE(Shown(*item)) << "still flying";
        EXPECT_TRUE(item->trail->activeSelf());
        Seconds(0.1f);
    } else {
        Frames(1);
    }
    // The return matters, since everything below follows the item pointer, which is dead in these
    // cases.
    if (c.removedAt >= 0.0f) {
        EXPECT_FALSE(handle) << "gone for good";
        return;
    }
    ASSERT_TRUE(handle);
    EXPECT_FALSE(Shown(*item)) << "hidden after the flight";
    // 0.3 s have already passed, so for 2.25 this waits 1.9 s and looks at 2.2 s, then at 2.3 s.
    Seconds(c.lyingAgainAt - 0.3f - 0.05f);
    EXPECT_FALSE(item->IsLying());
    Seconds(0.1f);
    EXPECT_TRUE(item->IsLying());
    EXPECT_TRUE(Shown(*item));
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// made of letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    PickUps, FoodPickUpTest,
    ::testing::Values(PickUpCase{"VisibleNormalComesBackAfterTwoAndAQuarter", Types::NormalFood, true, true, -1, 2.25f},
                      PickUpCase{"InvisibleNormalComesBackAtOnce", Types::NormalFood, false, true, -1, 0.0f},
                      PickUpCase{"VisibleNormalWithoutRespawnGoes", Types::NormalFood, true, false, 0.25f, -1},
                      PickUpCase{"InvisibleNormalWithoutRespawnGoes", Types::NormalFood, false, false, 0.0f, -1},
                      PickUpCase{"VisibleGhostGoes", Types::PlayerFood, true, true, 0.25f, -1},
                      PickUpCase{"InvisibleGhostGoes", Types::PlayerFood, false, true, 0.0f, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// Looks at 11.9 s and at 12.1 s, either side of the twelve seconds. The spawner's ghost count must
// fall along with the item.
TEST_F(FoodTest, UneatenGhostFoodLeavesAfterTwelveSeconds) {
    const auto ghost = Engine::HandleOf(Item(Types::PlayerFood, {5.0f, 5.0f, 0.0f}));
    Seconds(11.9f);
    EXPECT_TRUE(ghost);
    Seconds(0.2f);
    EXPECT_FALSE(ghost);
    EXPECT_EQ(spawner->availableGhostFoodsInScene, 0);
}

TEST_F(FoodTest, AFlightEndsInTheEatersHeadWhereverItWent) {
    ZelmoraManager::Ref->gameConfig.normalFoodMoveSpeed = 4.0f;  // a quarter-second flight
    FoodItem* item = Item(Types::NormalFood);
    item->Absorb(eater, true);
    EXPECT_TRUE(item->isMoving);
    // Seven of the fifteen frames in a quarter second, so the item is clearly between its start
    // and the eater. Nine more make sixteen, just past the end. The eater moves in between, so
    // landing on it shows that the target is followed during the flight, not fixed at the start.
    Frames(7);
    const glm::vec3 halfway = item->transform().GetPosition();
    EXPECT_GT(halfway.x, 0.5f);
    EXPECT_LT(halfway.x, 9.5f);
    eater->transform().SetPosition({10.0f, 6.0f, 0.0f});
    Frames(9);
    EXPECT_FALSE(item->isMoving);
    EXPECT_NEAR(glm::distance(item->transform().GetPosition(), eater->transform().GetPosition()), 0.0f, 1e-4f);
    // A second flight while one runs is ignored; here none runs, and the item is hidden anyway.
    EXPECT_FALSE(Shown(*item));
}

TEST_F(FoodTest, AFlightStopsWhereItIsWhenTheEaterDies) {
    FoodItem* item = Item(Types::NormalFood);
    item->Absorb(eater, true);
    Frames(5);
    // The eater dies five frames into the flight. All the frames here come to eleven, about 0.18
    // s, which is shorter than a flight, so one that carried on would still change the position
    // and fail the comparison.
    GameObject::Destroy(eater);
    Frames(1);
    const glm::vec3 stopped = item->transform().GetPosition();
    Frames(5);
    EXPECT_EQ(item->transform().GetPosition(), stopped);
    EXPECT_GT(stopped.x, 0.0f);
    EXPECT_LT(stopped.x, 10.0f);
}

TEST_F(FoodTest, DrawnAndPulsingOnlyInsideTheVisibilityBox) {
    FoodItem* item = Item(Types::NormalFood, {30.0f, 30.0f, 0.0f});
    Frames(3);
    EXPECT_FALSE(item->isVisible);
    EXPECT_FALSE(item->shapeRenderer->enabled());

    // Contacts are found at a physics step, and a single frame need not run one, so every change
    // of the box's position or of its presence is followed by several frames before the test
    // looks.
    GameObject* box = Volume("ProximityChecker", 0, {30.0f, 30.0f}, 6.0f, true);
    Frames(3);
    EXPECT_TRUE(item->isVisible);
    EXPECT_TRUE(item->shapeRenderer->enabled());
    EXPECT_TRUE(item->scaleTween.IsActive());

    // Eaten in view: the flight stays drawn though the item's volume is off.
    item->Absorb(eater, true);
    // The renderer stays on for the flight, but the pulse must have stopped.
    Frames(3);
    EXPECT_TRUE(item->shapeRenderer->enabled());
    EXPECT_FALSE(item->scaleTween.IsActive());

    // Back in the arena while the box is elsewhere: not drawn until the box comes by.
    box->transform().SetPosition({-80.0f, -80.0f, 0.0f});
    // With the three frames above this is 2.45 s after the pick-up, past the 2.25 s at which an
    // item lies again. The test does not set the respawn flag, so it relies on the value
    // ResetClassState leaves.
    Seconds(2.4f);
    ASSERT_TRUE(item->IsLying());
    EXPECT_FALSE(item->shapeRenderer->enabled());
    // The item comes back somewhere else, so the box has to go to its present position and not to
    // the old one.
    box->transform().SetPosition(item->transform().GetPosition());
    Frames(3);
    EXPECT_TRUE(item->shapeRenderer->enabled());
    box->transform().SetPosition({-80.0f, -80.0f, 0.0f});
    Frames(3);
    EXPECT_FALSE(item->isVisible);
    EXPECT_FALSE(item->shapeRenderer->enabled());
    EXPECT_FALSE(item->scaleTween.IsActive());
}

}  // namespace
}  // namespace Zelmora::Game
