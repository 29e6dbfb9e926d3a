// World values are kept between reads; every change above or here must still show in them. Two
// equal trees get the same changes, one read after every change (its kept values are used and
// refreshed), the other read only at the end (worked out afresh): the values must be the same.
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Zelmora::Engine;

namespace {

// Plain pointers that free nothing. The leaf hangs under middle and middle under root, so a change
// to either must reach the leaf.
struct Tree {
    GameObject* root;
    GameObject* middle;
    GameObject* leaf;
    GameObject* other;  // a second parent to move the leaf under
};

// Each call builds the same starting tree, so two of them can be compared. The leaf starts at (1,
// 2, 0) + (0, 3, 0) plus (2, 0, 0) turned by 30 degrees, about (2.73, 6, 0). other has a scale of
// 3, so moving the leaf there with its world values kept needs new local ones.
Tree MakeTree() {
    Tree t;
    t.root = GameObject::Create("root");
    t.middle = GameObject::Create("middle", &t.root->transform());
    t.leaf = GameObject::Create("leaf", &t.middle->transform());
    t.other = GameObject::Create("other");
    t.root->transform().SetLocalPosition({1, 2, 0});
    t.middle->transform().SetLocalPosition({0, 3, 0});
    t.middle->transform().SetLocalEulerAngles({0, 0, 30});
    t.leaf->transform().SetLocalPosition({2, 0, 0});
    t.other->transform().SetLocalPosition({-4, 0, 0});
    t.other->transform().SetLocalScale({3, 3, 1});
    return t;
}

struct Reading {
    glm::vec3 position;
    glm::quat rotation;
    glm::vec3 scale;
    glm::vec3 point;
};

// Calls each world getter, so it also brings the kept values up to date; callers that drop the
// result need just that. The point lies off the origin, so it depends on position, rotation and
// scale together.
Reading Read(const Transform& t) {
    return {t.GetPosition(), t.GetRotation(), t.GetLossyScale(), t.TransformPoint({0.5f, 0, 0})};
}

// apply takes the tree as an argument, so one change can be played on several trees.
struct Change {
    std::string what;
    std::function<void(Tree&)> apply;
};

class TransformCacheTest : public ::testing::Test {
protected:
    void SetUp() override { SceneManager::Reset(); }
    void TearDown() override { SceneManager::Reset(); }
};

TEST_F(TransformCacheTest, KeptWorldValuesFollowEveryChangeAboveAndHere) {
    // The order counts: other turns while the leaf is under it, and root turns again after the
    // leaf has returned, so a kept value that still followed the former parent would show.
    const std::vector<Change> changes{
        {"root turns", [](Tree& t) { t.root->transform().SetLocalEulerAngles({0, 0, 45}); }},
        {"root grows", [](Tree& t) { t.root->transform().SetLocalScale({2, 0.5f, 1}); }},
        {"middle moves", [](Tree& t) { t.middle->transform().SetLocalPosition({-1, 1, 0}); }},
        {"root moves", [](Tree& t) { t.root->transform().SetPosition({7, -3, 0}); }},
        {"leaf turns", [](Tree& t) { t.leaf->transform().Rotate(20.0f); }},
        {"middle shrinks", [](Tree& t) { t.middle->transform().SetLocalScale({0.5f, 0.5f, 1}); }},
        {"leaf moves to other, world kept", [](Tree& t) { t.leaf->transform().SetParent(&t.other->transform(), true); }},
        {"other turns", [](Tree& t) { t.other->transform().SetLocalEulerAngles({0, 0, -60}); }},
        {"leaf back, local kept", [](Tree& t) { t.leaf->transform().SetParent(&t.middle->transform(), false); }},
        {"root turns again", [](Tree& t) { t.root->transform().SetLocalEulerAngles({0, 0, 10}); }},
    };
    Tree warm = MakeTree();
    Tree cold = MakeTree();
    for (const Change& change : changes) {
        // Fills the kept values just before the change, so a change that failed to mark them as
        // outdated could leave old ones in the final reading.
        Read(warm.leaf->transform());
        Read(warm.middle->transform());
        change.apply(warm);
        change.apply(cold);
    }
    const Reading w = Read(warm.leaf->transform());
    const Reading c = Read(cold.leaf->transform());
    // Compared exactly, with no tolerance: kept and fresh values have to come out of the same
    // arithmetic.
    EXPECT_EQ(w.position, c.position);
    EXPECT_EQ(w.rotation, c.rotation);
    EXPECT_EQ(w.scale, c.scale);
    EXPECT_EQ(w.point, c.point);
}

TEST_F(TransformCacheTest, TheChangeStampOfReadValuesMovesWithAnyChangeAboveOrHere) {
    const std::vector<Change> changes{
        {"root moves", [](Tree& t) { t.root->transform().SetLocalPosition({5, 5, 0}); }},
        {"middle grows", [](Tree& t) { t.middle->transform().SetLocalScale({2, 2, 1}); }},
        {"root turns", [](Tree& t) { t.root->transform().SetLocalEulerAngles({0, 0, 90}); }},
        {"leaf moves", [](Tree& t) { t.leaf->transform().SetLocalPosition({0, 1, 0}); }},
        {"leaf changes parent", [](Tree& t) { t.leaf->transform().SetParent(&t.other->transform()); }},
    };
    Tree t = MakeTree();
    const Transform& leaf = t.leaf->transform();
    for (const Change& change : changes) {
        Read(leaf);
        // Taken after a read, so it belongs to up-to-date values. A second read must leave it
        // alone, while a change must move it at once, before anything is read again.
        const uint64_t before = leaf.changeStamp();
        Read(leaf);
        EXPECT_EQ(leaf.changeStamp(), before) << "reading before " << change.what;
        change.apply(t);
        EXPECT_NE(leaf.changeStamp(), before) << change.what;
    }
    Read(leaf);
    const uint64_t before = leaf.changeStamp();
    t.middle->transform().SetLocalPosition({9, 9, 0});  // no longer above the leaf
    EXPECT_EQ(leaf.changeStamp(), before);
}

}  // namespace
