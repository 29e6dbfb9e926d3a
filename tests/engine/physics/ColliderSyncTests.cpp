// A collider tells the world its geometry again only when its transform, offset or size changed
// since the last step; each of those, and a move of any parent, must still reach the world.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Zelmora::Engine;

namespace {

struct Rig {
    GameObject* holder;
    GameObject* part;
    CircleCollider* circle;
    BoxCollider* box;
};

struct Case {
    std::string what;
    std::function<void(Rig&)> change;
    glm::vec2 circleNow;  // a point only the changed circle covers
    glm::vec2 boxNow;     // a point only the changed box covers
};

class ColliderSyncTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Reset();
        Physics::Reset();
    }
    void TearDown() override {
        SceneManager::Reset();
        Physics::Reset();
    }
    static bool Covers(const Collider* c, glm::vec2 point) {
        for (Collider* found : Physics::OverlapCircle(point, 0.0f, ~0u))
            if (found == c) return true;
        return false;
    }
};

TEST_F(ColliderSyncTest, EveryChangeOfPlaceOrSizeReachesTheWorldAtTheNextStep) {
    // Unchanged, the circle covers (0.9, 0) but not (1.6, 0), and the box (0, 0.9) but not (0, 1.6).
    const std::vector<Case> cases{
        {"holder moves", [](Rig& r) { r.holder->transform().SetPosition({10, 0, 0}); }, {10.9f, 0}, {10, 0.9f}},
        {"holder grows", [](Rig& r) { r.holder->transform().SetLocalScale({2, 2, 1}); }, {1.6f, 0}, {0, 1.6f}},
        {"part moves", [](Rig& r) { r.part->transform().SetLocalPosition({0, -5, 0}); }, {0.9f, -5}, {0, -4.1f}},
        {"offset changes", [](Rig& r) { r.circle->center = {3, 0, 0}; r.box->center = {0, 3, 0}; }, {3.9f, 0}, {0, 3.9f}},
        {"size changes", [](Rig& r) { r.circle->radius = 2.0f; r.box->size = {4, 4, 1}; }, {1.6f, 0}, {0, 1.6f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneManager::Reset();
        Physics::Reset();
        Rig r;
        r.holder = GameObject::Create("holder");
        r.part = GameObject::Create("part", &r.holder->transform());
        r.circle = r.part->AddComponent<CircleCollider>();
        r.circle->radius = 1.0f;
        r.box = r.part->AddComponent<BoxCollider>();
        r.box->size = {2, 2, 1};
        // Two steps standing still, so the second one keeps what the first worked out.
        Physics::Simulate();
        Physics::Simulate();
        ASSERT_TRUE(Covers(r.circle, {0.9f, 0}));
        ASSERT_FALSE(Covers(r.circle, {1.6f, 0}));
        c.change(r);
        Physics::Simulate();
        EXPECT_TRUE(Covers(r.circle, c.circleNow));
        EXPECT_TRUE(Covers(r.box, c.boxNow));
    }
}

// The step syncs only the colliders that are switched on; one switched off, changed while off and
// switched on again, within a frame or across steps, must still be found where it is now.
TEST_F(ColliderSyncTest, AColliderChangedWhileSwitchedOffIsFoundWhereItIsOnceBackOn) {
    struct OffCase {
        std::string what;
        bool stepWhileOff;
        std::function<void(Rig&, bool off)> toggle;  // off, or on again
    };
    const std::vector<OffCase> cases{
        {"the collider, within a frame", false, [](Rig& r, bool off) { r.circle->SetEnabled(!off); }},
        {"the collider, across a step", true, [](Rig& r, bool off) { r.circle->SetEnabled(!off); }},
        {"the object, within a frame", false, [](Rig& r, bool off) { r.part->SetActive(!off); }},
        {"the object, across a step", true, [](Rig& r, bool off) { r.part->SetActive(!off); }},
        {"the holder, across a step", true, [](Rig& r, bool off) { r.holder->SetActive(!off); }},
    };
    for (const OffCase& c : cases) {
        SCOPED_TRACE(c.what);
        SceneManager::Reset();
        Physics::Reset();
        Rig r{};
        r.holder = GameObject::Create("holder");
        r.part = GameObject::Create("part", &r.holder->transform());
        r.circle = r.part->AddComponent<CircleCollider>();
        r.circle->radius = 1.0f;
        Physics::Simulate();
        Physics::Simulate();
        c.toggle(r, true);
        if (c.stepWhileOff) {
            Physics::Simulate();
            EXPECT_FALSE(Covers(r.circle, {0.9f, 0}));
        }
        r.holder->transform().SetPosition({10, 0, 0});
        r.circle->radius = 2.0f;
        c.toggle(r, false);
        Physics::Simulate();
        EXPECT_TRUE(Covers(r.circle, {11.9f, 0}));
        EXPECT_FALSE(Covers(r.circle, {0.9f, 0}));
        // And it keeps following its transform and fields afterwards.
        r.holder->transform().SetPosition({-10, 0, 0});
        r.circle->center = {0, 1, 0};
        Physics::Simulate();
        EXPECT_TRUE(Covers(r.circle, {-10, 2.9f}));
        EXPECT_FALSE(Covers(r.circle, {11.9f, 0}));
    }
}

// A setting written between two steps, however it is written, reaches the world at the next one
// even though neither transform moved.
TEST_F(ColliderSyncTest, SettingsWrittenBetweenStepsReachTheWorld) {
    GameObject* a = GameObject::Create("a");
    auto* listener = a->AddComponent<CircleCollider>();
    GameObject* b = GameObject::Create("b");
    b->transform().SetPosition({1, 0, 0});
    auto* other = b->AddComponent<CircleCollider>();
    Physics::Simulate();
    Physics::Simulate();
    ASSERT_FALSE(listener->IsTouching(*other));

    const std::vector<std::pair<std::string, std::function<bool()>>> writes{
        {"listening switched on", [&] { listener->listens = true; return true; }},
        {"both in one group", [&] { listener->group = 5; other->group = 5; return false; }},
        {"group left", [&] { listener->group = 0; return true; }},
        {"mask without the layer", [&] { listener->listenMask = 0u; return false; }},
        {"layer added to the mask", [&] { listener->listenMask |= 1u; return true; }},
        {"other shrunk in place", [&] { other->radius *= 0.5f; return false; }},
        {"offset brings it back", [&] { other->center = {-0.5f, 0, 0}; return true; }},
    };
    for (const auto& [what, write] : writes) {
        SCOPED_TRACE(what);
        const bool touches = write();
        Physics::Simulate();
        EXPECT_EQ(listener->IsTouching(*other), touches);
    }
}

}  // namespace
