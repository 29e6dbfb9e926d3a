/*
 * Tests physics as game objects meet it: colliders on objects, trigger hooks on components, and
 * queries that answer with colliders. Physics::Simulate brings transforms, layers and collider
 * fields into the trigger world and then calls the hooks. Witness components write each hook to
 * the shared journal, which the fixture's Step clears, fills by one simulation and returns. Scene
 * and physics state is global, so the fixture resets both before and after each test.
 */
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/physics/TestLayers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Zelmora::Engine;
using namespace Zelmora::Engine::PhysicsTesting;

namespace {

// Kept outside the fixture so that components, which have no link to the running test, can write
// to it.
std::vector<std::string> journal;

// Writes "<own object> enter <other object>" for every trigger hook it hears.
class Witness : public Component {
public:
    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }

private:
    // Copies both names into the line, so the journal stays readable after either object is
    // destroyed.
    void Note(const char* what, Collider& other) {
        journal.push_back(gameObject().name + " " + what + " " + other.gameObject().name);
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Reset();
        Physics::Reset();
        journal.clear();
    }
    void TearDown() override {
        SceneManager::Reset();
        Physics::Reset();
    }
    // Gives passive circles a Witness as well, because the side that does not listen is also told
    // of a contact. With listens left false, two such circles report nothing to each other.
    static GameObject* Circle(const std::string& name, glm::vec3 at, float radius, int layer, bool listens = false) {
        GameObject* go = GameObject::Create(name);
        go->layer = layer;
        go->transform().SetPosition(at);
        auto* c = go->AddComponent<CircleCollider>();
        c->radius = radius;
        c->listens = listens;
        go->AddComponent<Witness>();
        return go;
    }
    // Clearing first leaves only the hooks of this one simulation in the result, in the order they
    // were called.
    static std::vector<std::string> Step() {
        journal.clear();
        Physics::Simulate();
        return journal;
    }
    using Lines = std::vector<std::string>;
};

// The radii add up to 0.75. The distance goes 3, 0.5, 0.25 and 3: apart, enter, still touching and
// so silent, exit.
TEST_F(PhysicsTest, BothSidesHearAContactOnceAndPositionsComeFromTheTransform) {
    GameObject* head = Circle("head", {-3, 0, 0}, 0.5f, kSnake, true);
    Circle("food", {0, 0, 0}, 0.25f, kFood);
    EXPECT_EQ(Step(), Lines{});
    head->transform().SetPosition({-0.5f, 0, 0});
    EXPECT_EQ(Step(), (Lines{"head enter food", "food enter head"}));
    head->transform().SetPosition({-0.25f, 0, 0});
    EXPECT_EQ(Step(), Lines{});
    head->transform().SetPosition({3, 0, 0});
    EXPECT_EQ(Step(), (Lines{"head exit food", "food exit head"}));
}

// Each circle finds the other as a listener and is also the other's partner, yet the contact must
// not be told twice to either side.
TEST_F(PhysicsTest, TwoListenersHearEachOtherOnceEach) {
    Circle("a", {0, 0, 0}, 0.5f, kSnake, true);
    Circle("b", {0.5f, 0, 0}, 0.5f, kSnake, true);
    EXPECT_EQ(Step(), (Lines{"a enter b", "b enter a"}));
}

// All three circles overlap the head. The segment fails the layer mask and "food" shares the
// head's group 3, which leaves only "other food".
TEST_F(PhysicsTest, ListenMaskAndGroupFilterWhatIsReported) {
    GameObject* head = Circle("head", {0, 0, 0}, 1.0f, kSnake, true);
    head->GetComponent<CircleCollider>()->listenMask = 1u << kFood;
    head->GetComponent<CircleCollider>()->group = 3;
    Circle("segment", {0.5f, 0, 0}, 0.5f, kSnake);
    Circle("food", {-0.5f, 0, 0}, 0.25f, kFood)->GetComponent<CircleCollider>()->group = 3;
    Circle("other food", {0, 0.5f, 0}, 0.25f, kFood);
    EXPECT_EQ(Step(), (Lines{"head enter other food", "other food enter head"}));
}

TEST_F(PhysicsTest, SwitchingAColliderOffEndsItsContactsAndOnStartsThemAgain) {
    Circle("head", {0, 0, 0}, 0.5f, kSnake, true);
    GameObject* food = Circle("food", {0.5f, 0, 0}, 0.25f, kFood);
    Step();
    std::vector<Collider*> found;
    Physics::OverlapCircle({0, 0}, 2.0f, 1u << kFood, found);
    EXPECT_EQ(found, std::vector<Collider*>{food->GetComponent<CircleCollider>()});
    // Deactivating the object and, further down, disabling only the collider must both end the
    // contact with one exit for each side.
    food->SetActive(false);
    EXPECT_EQ(Step(), (Lines{"head exit food", "food exit head"}));
    EXPECT_EQ(Step(), Lines{});
    food->SetActive(true);
    EXPECT_EQ(Step(), (Lines{"head enter food", "food enter head"}));
    food->GetComponent<CircleCollider>()->SetEnabled(false);
    EXPECT_EQ(Step(), (Lines{"head exit food", "food exit head"}));
    // The same vector still holds the food from the first query, so the query has to empty it
    // before filling it.
    Physics::OverlapCircle({0, 0}, 2.0f, 1u << kFood, found);
    EXPECT_TRUE(found.empty());
    EXPECT_FALSE(Physics::AnyOverlapCircle({0, 0}, 2.0f, 1u << kFood));
}

TEST_F(PhysicsTest, ALayerChangeOnTheObjectIsPickedUpAtTheNextStep) {
    GameObject* head = Circle("head", {0, 0, 0}, 0.5f, kSnake, true);
    head->GetComponent<CircleCollider>()->listenMask = 1u << kFood;
    GameObject* thing = Circle("thing", {0.5f, 0, 0}, 0.25f, kFood);
    Step();
    // Nothing moves here. The head's mask holds only kFood, so the new layer alone ends the
    // contact.
    thing->layer = kSnake;
    EXPECT_EQ(Step(), (Lines{"head exit thing", "thing exit head"}));
}

TEST_F(PhysicsTest, DestroyingAnObjectInAHandlerIsSafe) {
    // The head eats what it touches on the spot; the second piece must still be heard of, and
    // nobody may hear of the eaten one again.
    class Eater : public Component {
    public:
        void OnTriggerEnter(Collider& other) override {
            journal.push_back("ate " + other.gameObject().name);
            // Destroys the partner while the step is still handing out hooks. The eaten object's
            // own Witness must then stay silent, which the exact journal below checks.
            GameObject::DestroyImmediate(&other.gameObject());
        }
    };
    GameObject* head = GameObject::Create("head");
    auto* c = head->AddComponent<CircleCollider>();
    c->listens = true;
    head->AddComponent<Eater>();
    Circle("food1", {0.2f, 0, 0}, 0.25f, kFood);
    Circle("food2", {-0.2f, 0, 0}, 0.25f, kFood);
    EXPECT_EQ(Step(), (Lines{"ate food1", "ate food2"}));
    EXPECT_EQ(Physics::World().Count(), 1u);
    // Moving away would give exits if the head still counted the eaten food among its contacts.
    head->transform().SetPosition({10, 0, 0});
    EXPECT_EQ(Step(), Lines{});
}

TEST_F(PhysicsTest, DestroyedCollidersLeaveTheWorld) {
    Circle("head", {0, 0, 0}, 0.5f, kSnake, true);
    GameObject* food = Circle("food", {0.5f, 0, 0}, 0.25f, kFood);
    Step();
    GameObject::Destroy(food);
    // Destroy only marks the object; the flush carries it out and takes the collider from the
    // world.
    SceneManager::FlushDestroyed();
    EXPECT_EQ(Physics::World().Count(), 1u);
    // The trigger world itself does report an exit for a removed volume, but the hook needs a
    // living collider to pass on.
    EXPECT_EQ(Step(), Lines{}) << "there is nobody left to name in an exit";
}

TEST_F(PhysicsTest, ShapesFollowScaleOffsetAndParent) {
    GameObject* worm = GameObject::Create("worm");
    worm->transform().SetPosition({10, 5, 0});
    worm->transform().SetLocalScale({2, 3, 1});
    GameObject* part = GameObject::Create("part", &worm->transform());
    part->transform().SetLocalPosition({1, 0, 0});
    auto* circle = part->AddComponent<CircleCollider>();
    circle->radius = 0.5f;
    circle->center = {0, 1, 0};
    auto* box = part->AddComponent<BoxCollider>();
    box->SetSize({2, 2, 1});

    // The part sits at 10 + 2 * 1 = 12 across and 5 up, and the offset (0, 1) scaled by 3 lifts
    // the circle to (12, 8). A circle cannot stretch, so the larger scale counts: 0.5 * 3 = 1.5.
    const Collider::Bounds c = circle->GetBounds();
    EXPECT_EQ(c.min, glm::vec2(12 - 1.5f, 8 - 1.5f));
    EXPECT_EQ(c.max, glm::vec2(12 + 1.5f, 8 + 1.5f));
    // A box scales per axis: 2 by 2 becomes 4 by 6 around (12, 5).
    const Collider::Bounds b = box->GetBounds();
    EXPECT_EQ(b.min, glm::vec2(10, 2));
    EXPECT_EQ(b.max, glm::vec2(14, 8));
    EXPECT_TRUE(b.Intersects(c));
    EXPECT_FALSE(b.Intersects({{14.5f, 0}, {15, 1}}));

    Physics::Simulate();
    // The probe reaches down to 9.3, below the circle's top at 9.5 but clear of the box, which
    // ends at 8.
    const auto near = Physics::OverlapCircle({12, 9.4f}, 0.1f, ~0u);
    ASSERT_EQ(near.size(), 1u);
    EXPECT_EQ(near[0], circle);
}

TEST_F(PhysicsTest, RaycastNamesTheNearestColliderOfTheMask) {
    GameObject* wall = GameObject::Create("wall");
    wall->layer = kFood;
    wall->transform().SetPosition({4, 0, 0});
    // The collider takes full sizes, so the wall is 1 wide and its near face is at x = 3.5.
    wall->AddComponent<BoxCollider>()->SetSize({1, 10, 1});
    Circle("body", {8, 0, 0}, 0.5f, kSnake);
    Physics::Simulate();

    RaycastHit hit;
    // The wall stands in front but is not in the mask, so the ray passes it and meets the body at
    // 8 - 0.5 = 7.5.
    ASSERT_TRUE(Physics::Raycast({0, 0}, {1, 0}, 20.0f, 1u << kSnake, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "body");
    EXPECT_FLOAT_EQ(hit.distance, 7.5f);
    ASSERT_TRUE(Physics::Raycast({0, 0}, {1, 0}, 20.0f, (1u << kSnake) | (1u << kFood), hit));
    EXPECT_EQ(hit.collider->gameObject().name, "wall");
    EXPECT_EQ(hit.point, glm::vec2(3.5f, 0));
    EXPECT_FALSE(Physics::Raycast({0, 0}, {1, 0}, 3.0f, ~0u, hit));
}

TEST_F(PhysicsTest, TheAreaChangesOnlyWhileNoColliderIsInTheWorld) {
    EXPECT_TRUE(Physics::Configure({{-10, -10}, {10, 10}, 1.0f}));
    Circle("food", {0, 0, 0}, 0.25f, kFood);
    LogCapture log;
    // A refused change must leave the world and its collider as they were, which the count below
    // confirms.
    EXPECT_FALSE(Physics::Configure({{-100, -100}, {100, 100}, 4.0f}));
    EXPECT_TRUE(log.Contains("cannot change its area", LogLevel::Error));
    EXPECT_EQ(Physics::World().Count(), 1u);
}

}  // namespace
