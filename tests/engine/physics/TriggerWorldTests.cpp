/*
 * Tests TriggerWorld directly, without game objects: volumes are added, moved and switched, Step
 * compares them, and Events lists the contacts that began or ended. Listening volumes report
 * others whose layer is in their mask and which are not in their own group; circle, box and ray
 * queries ask about the volumes directly. The fixture numbers each volume through its user value
 * so that events can be read as names. The last test replays random changes against a plain
 * comparison of all pairs.
 */
#include "engine/core/Log.h"
#include "engine/physics/TriggerWorld.h"
#include "tests/engine/physics/TestLayers.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace Zelmora::Engine;
using namespace Zelmora::Engine::PhysicsTesting;

namespace {

constexpr int kOther = 3;
// Valid for layers 0 to 31 only, as a shift by 32 or more is undefined for a 32-bit value.
constexpr uint32_t Bit(int layer) { return 1u << layer; }

// A world whose volumes carry names, so events read as "enter head food".
class TriggerWorldTest : public ::testing::Test {
protected:
    // The grid covers -50 to 50 on both axes. Some tests place volumes beyond it on purpose, since
    // those must still be found.
    TriggerWorld world{TriggerWorld::Settings{{-50.0f, -50.0f}, {50.0f, 50.0f}, 2.0f}};
    std::vector<std::string> names;

    // The user value is the index the name is about to get, so it has to be read before the push.
    // The name is kept even if the world refuses the volume, which leaves later indexes correct.
    VolumeId Add(const std::string& name, TriggerVolume v) {
        v.user = names.size();
        names.push_back(name);
        return world.Add(v);
    }
    std::vector<std::string> Step() {
        world.Step();
        return Journal();
    }
    // Reads the events of the last step without running a new one, so a test can check that the
    // list is unchanged after it alters the world.
    std::vector<std::string> Journal() const {
        std::vector<std::string> lines;
        for (const TriggerEvent& e : world.Events())
            lines.push_back(std::string(e.type == TriggerEventType::Enter ? "enter " : "exit ") +
                            names[e.listenerUser] + " " + names[e.otherUser]);
        return lines;
    }
    using Lines = std::vector<std::string>;
};

TEST_F(TriggerWorldTest, ContactGivesOneEnterWhileTouchingAndOneExit) {
    const VolumeId head = Add("head", TriggerVolume::Circle({-5, 0}, 0.5f, kSnake).Listening());
    Add("food", TriggerVolume::Circle({0, 0}, 0.25f, kFood));
    std::vector<Lines> perStep;
    // 0.25 is exact in binary, so the positions carry no rounding error and the touching distance
    // is hit exactly.
    for (float x = -5.0f; x <= 5.0f; x += 0.25f) {
        world.SetCenter(head, {x, 0.0f});
        perStep.push_back(Step());
    }
    int enters = 0, exits = 0, firstEnter = -1, firstExit = -1;
    for (int i = 0; i < static_cast<int>(perStep.size()); ++i)
        for (const std::string& line : perStep[static_cast<size_t>(i)]) {
            // The counter rises on each match, but only the first match records its step; a
            // repeated event would therefore show in the count.
            if (line == "enter head food" && enters++ == 0) firstEnter = i;
            if (line == "exit head food" && exits++ == 0) firstExit = i;
        }
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
    // Touching at distance 0.75 counts: x = -0.75 is step 17, x = 1.0 the first step apart.
    EXPECT_EQ(firstEnter, 17);
    // At step 23 the head is at x = 0.75, exactly touching, so the exit has to wait for step 24.
    EXPECT_EQ(firstExit, 24);
}

struct ShapeCase {
    const char* name;
    TriggerVolume listener;
    TriggerVolume other;
    glm::vec2 touching;  // listener centre where the shapes just touch
    glm::vec2 apart;     // listener centre where they do not
};

// Joins the named world of the fixture with a gtest parameter, so each shape pair runs as a test
// of its own on a fresh world.
class ShapePairs : public TriggerWorldTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ShapePairs, TouchAndSeparate) {
    const ShapeCase& c = GetParam();
    const VolumeId l = Add("l", c.listener);
    Add("o", c.other);
    // Both volumes are created at the origin and overlap there. Moving the listener away before
    // the first step keeps that overlap from being reported.
    world.SetCenter(l, c.apart);
    EXPECT_EQ(Step(), Lines{});
    world.SetCenter(l, c.touching);
    EXPECT_EQ(Step(), Lines{"enter l o"});
    world.SetCenter(l, c.apart);
    EXPECT_EQ(Step(), Lines{"exit l o"});
}

// The touching centres lie on or just inside the limit. For the two circles, (0.75, 1) has length
// 1.25 = 0.75 + 0.5. At the corner, (2.3, 1.3) is about 0.42 from (2, 1) and touches with radius
// 0.5, while (2.4, 1.4) is about 0.57 away and does not, although the bounds still overlap. The
// final lambda turns each case's name into the test name.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapePairs,
    ::testing::Values(
        ShapeCase{"CircleCircle", TriggerVolume::Circle({}, 0.75f, 0).Listening(), TriggerVolume::Circle({}, 0.5f, 0),
                  {0.75f, 1.0f}, {0.75f, 1.0625f}},
        ShapeCase{"CircleBoxSide", TriggerVolume::Circle({}, 0.5f, 0).Listening(),
                  TriggerVolume::Box({}, {2.0f, 1.0f}, 0), {2.5f, 0.0f}, {2.6f, 0.0f}},
        // Near a corner the circle must reach the corner itself, not just the box's bounds.
        ShapeCase{"CircleBoxCorner", TriggerVolume::Circle({}, 0.5f, 0).Listening(),
                  TriggerVolume::Box({}, {2.0f, 1.0f}, 0), {2.3f, 1.3f}, {2.4f, 1.4f}},
        ShapeCase{"BoxListenerCircle", TriggerVolume::Box({}, {3.0f, 3.0f}, 0).Listening(),
                  TriggerVolume::Circle({}, 0.5f, 0), {3.5f, 0.0f}, {3.6f, 0.0f}},
        ShapeCase{"BoxBox", TriggerVolume::Box({}, {1.0f, 1.0f}, 0).Listening(), TriggerVolume::Box({}, {1.0f, 2.0f}, 0),
                  {2.0f, 3.0f}, {2.0f, 3.1f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerWorldTest, PassiveVolumesNeverReportEachOther) {
    const VolumeId a = Add("a", TriggerVolume::Circle({0, 0}, 1.0f, kSnake));
    Add("b", TriggerVolume::Circle({0.5f, 0}, 1.0f, kSnake));
    Add("c", TriggerVolume::Box({0, 0.5f}, {1, 1}, kFood));
    EXPECT_EQ(Step(), Lines{});
    // At x = 3 volume a is clear of both others and at 0.2 it overlaps them again, so neither the
    // end nor the start of an overlap is reported without a listener.
    world.SetCenter(a, {3, 0});
    EXPECT_EQ(Step(), Lines{});
    world.SetCenter(a, {0.2f, 0});
    EXPECT_EQ(Step(), Lines{});
}

// All four others overlap the head. The pickup's layer is not in the mask and "own segment" shares
// group 7; group 8 does not hold "other segment" back.
TEST_F(TriggerWorldTest, ListenerReportsOnlyTheLayersInItsMaskAndNotItsGroup) {
    Add("head", TriggerVolume::Circle({0, 0}, 1.0f, kSnake).Listening(Bit(kFood) | Bit(kSnake)).InGroup(7));
    Add("food", TriggerVolume::Circle({0.5f, 0}, 0.25f, kFood));
    Add("own segment", TriggerVolume::Circle({-0.5f, 0}, 0.4f, kSnake).InGroup(7));
    Add("other segment", TriggerVolume::Circle({0, 0.5f}, 0.4f, kSnake).InGroup(8));
    Add("pickup", TriggerVolume::Circle({0, -0.5f}, 0.4f, kOther));
    EXPECT_EQ(Step(), (Lines{"enter head food", "enter head other segment"}));
}

TEST_F(TriggerWorldTest, TwoListenersEachGetTheirOwnEvents) {
    const VolumeId a = Add("a", TriggerVolume::Circle({0, 0}, 1.0f, kSnake).Listening(Bit(kSnake)));
    Add("b", TriggerVolume::Circle({1, 0}, 1.0f, kSnake).Listening(Bit(kSnake)));
    // c listens, but not to a's layer: a reports c, c does not report a.
    Add("c", TriggerVolume::Circle({-1, 0}, 1.0f, kOther).Listening(Bit(kFood)));
    EXPECT_EQ(Step(), (Lines{"enter a b", "enter b a"}));
    // An event is mirrored when the other volume reports the same contact from its side, as a and
    // b do here.
    for (const TriggerEvent& e : world.Events()) EXPECT_TRUE(e.mirrored);

    // Setting the listening anew restarts the contacts of a, so the pair with b ends and begins
    // again on both sides. Exits come before enters, and within each kind the events follow the
    // order of listener and then other.
    world.SetListening(a, true, Bit(kSnake) | Bit(kOther));
    EXPECT_EQ(Step(), (Lines{"exit a b", "exit b a", "enter a b", "enter a c", "enter b a"}));
    for (const TriggerEvent& e : world.Events())
        EXPECT_EQ(e.mirrored, names[e.otherUser] != "c") << names[e.listenerUser] << " " << names[e.otherUser];
}

TEST_F(TriggerWorldTest, DisablingEndsContactsAndEnablingStartsThemAgain) {
    const VolumeId head = Add("head", TriggerVolume::Circle({0, 0}, 1.0f, kSnake).Listening());
    const VolumeId food = Add("food", TriggerVolume::Circle({0.5f, 0}, 0.25f, kFood));
    Add("seg", TriggerVolume::Circle({-0.5f, 0}, 0.25f, kSnake));
    EXPECT_EQ(Step(), (Lines{"enter head food", "enter head seg"}));

    // The change takes effect at the next step, which reports the exit, and queries skip the
    // volume from then on.
    world.SetEnabled(food, false);
    EXPECT_EQ(Step(), Lines{"exit head food"});
    EXPECT_FALSE(world.IsTouching(head, food));
    EXPECT_EQ(Step(), Lines{});
    EXPECT_TRUE(world.OverlapCircle({0, 0}, 2.0f, Bit(kFood)).empty());

    world.SetEnabled(food, true);
    EXPECT_EQ(Step(), Lines{"enter head food"});

    // Switched off and on between two steps: the contact still ends and starts afresh.
    world.SetEnabled(food, false);
    world.SetEnabled(food, true);
    EXPECT_EQ(Step(), (Lines{"exit head food", "enter head food"}));

    // A disabled listener hears the end of each of its contacts, then nothing.
    world.SetEnabled(head, false);
    EXPECT_EQ(Step(), (Lines{"exit head food", "exit head seg"}));
    // The food still overlaps the head after this move, so silence shows that the disabled
    // listener is left out altogether.
    world.SetCenter(food, {0.1f, 0});
    EXPECT_EQ(Step(), Lines{});
}

TEST_F(TriggerWorldTest, ALayerChangeRestartsTheContactUnderTheNewFilter) {
    Add("head", TriggerVolume::Circle({0, 0}, 1.0f, kSnake).Listening(Bit(kFood) | Bit(kSnake)));
    const VolumeId thing = Add("thing", TriggerVolume::Circle({0.5f, 0}, 0.25f, kFood));
    Step();
    // The new layer is not in the head's mask, so the old contact ends and no new one starts. The
    // later change to kSnake passes the mask and gives an enter without an exit.
    world.SetLayer(thing, kOther);
    EXPECT_EQ(Step(), Lines{"exit head thing"});
    world.SetLayer(thing, kSnake);
    EXPECT_EQ(Step(), Lines{"enter head thing"});
}

TEST_F(TriggerWorldTest, HandlersMayRemoveAndAddWhileReadingEvents) {
    const VolumeId head = Add("head", TriggerVolume::Circle({0, 0}, 1.0f, kSnake).Listening());
    std::vector<VolumeId> food;
    // The centres are 0, 0.2, 0.4 and 0.6 from the head, all within its radius of 1.
    for (int i = 0; i < 4; ++i)
        food.push_back(Add("food" + std::to_string(i), TriggerVolume::Circle({0.2f * static_cast<float>(i), 0}, 0.25f, kFood)));
    world.Step();
    ASSERT_EQ(world.Events().size(), 4u);

    // Eat everything the head touched, and drop a fresh piece on the same spot each time.
    std::vector<VolumeId> fresh;
    // The loop walks the world's own event list while removing and adding volumes, so neither call
    // may change that list; only the next step does.
    for (const TriggerEvent& e : world.Events()) {
        EXPECT_TRUE(world.Remove(e.other));
        EXPECT_FALSE(world.Contains(e.other));
        // Dropping the first four letters of "food2" leaves its number, so the new piece becomes
        // "fresh2".
        fresh.push_back(Add("fresh" + names[e.otherUser].substr(4), TriggerVolume::Circle({0.1f, 0}, 0.25f, kFood)));
    }
    EXPECT_EQ(Journal().size(), 4u);
    // The head and the four fresh pieces; removed volumes no longer count although their exits are
    // still to be reported.
    EXPECT_EQ(world.Count(), 5u);
    // A removed volume's slot stays reserved until its exits are out. Reusing it earlier would let
    // one id slot mean both the old and the new food in the same step.
    for (const VolumeId& f : fresh)
        for (const VolumeId& old : food) EXPECT_NE(f.slot, old.slot);

    EXPECT_EQ(Step(), (Lines{"exit head food0", "exit head food1", "exit head food2", "exit head food3",
                             "enter head fresh0", "enter head fresh1", "enter head fresh2", "enter head fresh3"}));
    // Once reported, a removed slot serves again, under a new generation.
    const VolumeId reused = Add("reused", TriggerVolume::Circle({20, 20}, 0.25f, kFood));
    // The slot freed last is handed out first. The generation is what tells the old id from the
    // new one, so the stale id is refused below instead of moving the new volume.
    EXPECT_EQ(reused.slot, food.back().slot);
    EXPECT_NE(reused.generation, food.back().generation);
    {
        LogCapture quiet;
        EXPECT_FALSE(world.SetCenter(food.back(), {0, 0}));
    }
    EXPECT_EQ(Step(), Lines{});
    EXPECT_TRUE(world.Remove(head));
    // Removing a listener ends its contacts too, with one exit for each, reported at the next
    // step.
    EXPECT_EQ(Step(), (Lines{"exit head fresh0", "exit head fresh1", "exit head fresh2", "exit head fresh3"}));
}

// Refused calls answer false or an empty id and change nothing. A bad value is logged as an error,
// a stale or empty id as a warning.
TEST_F(TriggerWorldTest, StaleIdsAndBadValuesAreRefusedAndLogged) {
    LogCapture log;
    EXPECT_TRUE(Add("bad layer", TriggerVolume::Circle({}, 1.0f, 32)).IsNone());
    EXPECT_TRUE(Add("bad radius", TriggerVolume::Circle({}, -1.0f, 0)).IsNone());
    EXPECT_TRUE(Add("bad centre", TriggerVolume::Circle({NAN, 0}, 1.0f, 0)).IsNone());
    const VolumeId v = Add("v", TriggerVolume::Circle({}, 1.0f, 0));
    EXPECT_FALSE(world.SetCenter(v, {INFINITY, 0}));
    // The volume is a circle, so it has no half extents to set.
    EXPECT_FALSE(world.SetHalfExtents(v, {1, 1}));
    EXPECT_FALSE(world.SetLayer(v, -1));
    EXPECT_EQ(world.Get(v)->center, glm::vec2(0));
    EXPECT_TRUE(world.Remove(v));
    EXPECT_FALSE(world.Remove(v));
    EXPECT_FALSE(world.SetEnabled(v, false));
    EXPECT_FALSE(world.SetCenter(VolumeId{}, {0, 0}));
    EXPECT_FALSE(world.Get(v).has_value());
    // The errors are the three refused adds and the three bad setter values. The warnings are the
    // second Remove, SetEnabled on the removed id and SetCenter on the empty one; Get answers
    // empty without logging.
    EXPECT_EQ(log.Count(LogLevel::Error), 6);
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}

TEST_F(TriggerWorldTest, OverlapCircleFindsTouchingVolumesOfTheMaskInSlotOrder) {
    const VolumeId wall = Add("wall", TriggerVolume::Box({0, 30}, {40, 1}, kOther));  // wider than a cell
    const VolumeId near = Add("near", TriggerVolume::Circle({1, 0}, 0.5f, kFood));
    const VolumeId touching = Add("touching", TriggerVolume::Circle({0, 2.5f}, 0.5f, kFood));
    Add("far", TriggerVolume::Circle({0, 3.1f}, 0.5f, kFood));
    Add("snake", TriggerVolume::Circle({0, 0}, 0.5f, kSnake));
    const VolumeId outside = Add("outside", TriggerVolume::Circle({80, 80}, 0.5f, kFood));
    const VolumeId disabled = Add("disabled", TriggerVolume::Circle({-1, 0}, 0.5f, kFood));
    world.SetEnabled(disabled, false);

    // With radii 2 and 0.5 the limit is 2.5: "near" is at 1, "touching" exactly at 2.5 and "far"
    // at 3.1. The snake fails the mask and the disabled volume is skipped.
    EXPECT_EQ(world.OverlapCircle({0, 0}, 2.0f, Bit(kFood)), (std::vector<VolumeId>{near, touching}));
    // The wall's centre is 5 away, yet its lower edge at y = 29 runs from x = -40 to 40. Finding
    // it shows that a wide volume is not looked up by its centre alone.
    EXPECT_EQ(world.OverlapCircle({5, 29.5f}, 0.5f, Bit(kOther) | Bit(kFood)), std::vector<VolumeId>{wall});
    // The centres are about 1.41 apart and the radii add up to 1.5, so a volume off the grid is
    // found by its true distance.
    EXPECT_EQ(world.OverlapCircle({79, 79}, 1.0f, Bit(kFood)), std::vector<VolumeId>{outside});
    // The box spans x from -1 to 1 and y from 0 to 2, so "touching" is met exactly at its lowest
    // point, (0, 2).
    EXPECT_EQ(world.OverlapBox({0, 1}, {1.0f, 1.0f}, Bit(kFood)), (std::vector<VolumeId>{near, touching}));
}

// The any-overlap query stops at its first find, in whatever order the cells hold volumes, so it
// is checked against the full query: the same yes or no for every circle and mask.
TEST_F(TriggerWorldTest, AnyOverlapCircleAnswersAsTheFullQueryDoes) {
    Add("wall", TriggerVolume::Box({0, 30}, {40, 1}, kOther));  // wider than a cell
    Add("crate", TriggerVolume::Box({-10, -10}, {1, 0.5f}, kFood));
    Add("food", TriggerVolume::Circle({1, 0}, 0.5f, kFood));
    Add("snake", TriggerVolume::Circle({0, 0}, 0.5f, kSnake));
    Add("outside", TriggerVolume::Circle({80, 80}, 0.5f, kFood));
    world.SetEnabled(Add("disabled", TriggerVolume::Circle({-3, 0}, 0.5f, kSnake)), false);
    struct Case {
        glm::vec2 center;
        float radius;
        uint32_t mask;
        bool any;
    };
    // The numbers sit close to the limits. The wall's lower edge is at y = 29, so radius 0.5
    // reaches it from 28.5 but not from 28.4. From (-8.6, -11) the crate's corner at (-9, -10.5)
    // is about 0.64 away, beyond 0.5. Radius zero is allowed and asks about a single point.
    const Case cases[] = {
        {{0, 0}, 0.1f, Bit(kSnake), true},
        {{0, 0}, 0.1f, Bit(kOther), false},                 // only other layers there
        {{2, 0}, 0.5f, Bit(kFood), true},                   // edges touching
        {{2.01f, 0}, 0.5f, Bit(kFood), false},
        {{-3, 0}, 1.0f, Bit(kSnake), false},                // only a disabled volume
        {{5, 28.5f}, 0.5f, Bit(kOther), true},              // the wide wall, far from its centre
        {{5, 28.4f}, 0.5f, Bit(kOther), false},
        {{-8.5f, -10}, 0.5f, Bit(kFood), true},             // a box's side
        {{-8.6f, -11}, 0.5f, Bit(kFood), false},            // clear of a box's corner
        {{79, 79}, 1.0f, Bit(kFood), true},                 // beyond the grid
        {{0, 0}, 40.0f, 0u, false},                         // an empty mask
        {{0, 0}, 0.0f, ~0u, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "circle (" << c.center.x << ", " << c.center.y << ") r " << c.radius);
        EXPECT_EQ(world.AnyOverlapCircle(c.center, c.radius, c.mask), c.any);
        EXPECT_EQ(!world.OverlapCircle(c.center, c.radius, c.mask).empty(), c.any);
    }
    LogCapture log;
    // A negative radius or a centre that is not a number is an error and answers false, unlike
    // radius zero above.
    EXPECT_FALSE(world.AnyOverlapCircle({0, 0}, -1.0f, ~0u));
    EXPECT_FALSE(world.AnyOverlapCircle({std::nanf(""), 0}, 1.0f, ~0u));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(TriggerWorldTest, RaycastReturnsTheNearestHitOfTheMask) {
    Add("masked", TriggerVolume::Circle({2, 0}, 0.5f, kOther));
    Add("far", TriggerVolume::Circle({9, 0}, 0.5f, kSnake));
    const VolumeId nearest = Add("nearest", TriggerVolume::Circle({6, 0.3f}, 0.5f, kSnake));
    Add("box", TriggerVolume::Box({7, 0}, {0.5f, 2.0f}, kSnake));

    // The direction has length 2, but distances come back in world units, so the ray is normalised
    // first.
    const auto hit = world.Raycast({0, 0}, {2, 0}, 20.0f, Bit(kSnake));
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->volume, nearest);
    EXPECT_EQ(names[hit->user], "nearest");
    // The ray passes 0.3 below the centre, so it enters sqrt(0.25 - 0.09) = 0.4 before x = 6. The
    // box's face at 6.5 is farther and loses. The normal's x is (5.6 - 6) / 0.5 = -0.8.
    EXPECT_NEAR(hit->distance, 6.0f - 0.4f, 1e-5f);
    EXPECT_NEAR(hit->point.x, 5.6f, 1e-5f);
    EXPECT_NEAR(hit->point.y, 0.0f, 1e-5f);
    EXPECT_NEAR(hit->normal.x, -0.8f, 1e-5f);

    EXPECT_FALSE(world.Raycast({0, 0}, {1, 0}, 5.0f, Bit(kSnake)).has_value());  // too short
    EXPECT_FALSE(world.Raycast({0, 0}, {-1, 0}, 50.0f, Bit(kSnake)).has_value());  // behind
    // A direction of length zero points nowhere and gives no hit.
    EXPECT_FALSE(world.Raycast({0, 0}, {0, 0}, 50.0f, Bit(kSnake)).has_value());

    const auto masked = world.Raycast({0, 0}, {1, 0}, 20.0f, Bit(kOther));
    ASSERT_TRUE(masked.has_value());
    EXPECT_EQ(names[masked->user], "masked");

    // From inside the nearest circle the ray leaves it unseen and meets the box's face.
    const auto inside = world.Raycast({6, 0}, {1, 0}, 20.0f, Bit(kSnake));
    ASSERT_TRUE(inside.has_value());
    EXPECT_EQ(names[inside->user], "box");
    EXPECT_NEAR(inside->distance, 0.5f, 1e-5f);
    EXPECT_EQ(inside->normal, glm::vec2(-1, 0));
}

TEST_F(TriggerWorldTest, RaycastReachesAcrossAndBeyondTheGrid) {
    Add("beyond", TriggerVolume::Circle({0, 90}, 1.0f, kSnake));
    Add("across", TriggerVolume::Circle({45, -45}, 1.0f, kFood));
    Add("wall", TriggerVolume::Box({-70, 0}, {1, 100}, kOther));
    Add("outpost", TriggerVolume::Circle({-120, 0}, 1.0f, kFood));

    // The ray leaves the grid at y = 50 and meets the circle at 89, which is 129 from -40. An
    // infinite length must not keep the search from ending.
    const auto up = world.Raycast({0, -40}, {0, 1}, INFINITY, Bit(kSnake));
    ASSERT_TRUE(up.has_value());
    EXPECT_NEAR(up->distance, 129.0f, 1e-4f);
    const auto diagonal = world.Raycast({-45, 45}, {1, -1}, 1000.0f, Bit(kFood));
    ASSERT_TRUE(diagonal.has_value());
    // From corner to corner the centres are 90 * sqrt(2) apart, less the radius of 1.
    EXPECT_NEAR(diagonal->distance, 90.0f * std::sqrt(2.0f) - 1.0f, 1e-3f);
    // The ray starts outside the grid and meets the wall's outer face at x = -71, before it ever
    // reaches the grid.
    const auto fromOutside = world.Raycast({-200, 0}, {1, 0}, 1000.0f, Bit(kOther));
    ASSERT_TRUE(fromOutside.has_value());
    EXPECT_NEAR(fromOutside->distance, 129.0f, 1e-4f);
    const auto beforeTheGrid = world.Raycast({-200, 0}, {1, 0}, 1000.0f, Bit(kFood));
    ASSERT_TRUE(beforeTheGrid.has_value());
    // The outpost's near side is at -121, 79 from the start, and both lie off the grid.
    EXPECT_NEAR(beforeTheGrid->distance, 79.0f, 1e-4f);
}

// A non-finite centre is refused wherever the volume sits: inside the grid, in an edge cell (open
// outward, so an infinity must not pass for a point in it) or off the grid; the volume stays
// where it was and queries still find it there.
TEST_F(TriggerWorldTest, NonFiniteMovesLeaveTheVolumeWhereItWas) {
    LogCapture quiet;
    const glm::vec2 places[] = {{3, 3}, {-49.5f, 49.5f}, {-70, -70}, {70, 0}};
    const glm::vec2 bad[] = {{NAN, 0}, {0, NAN}, {INFINITY, 0}, {-INFINITY, 0}, {0, INFINITY}, {0, -INFINITY}};
    for (const glm::vec2 at : places) {
        const VolumeId v = Add("v", TriggerVolume::Circle(at, 0.5f, kFood));
        for (const glm::vec2 to : bad) {
            EXPECT_FALSE(world.SetCenter(v, to)) << at.x << "," << at.y << " to " << to.x << "," << to.y;
            EXPECT_EQ(world.CenterOf(v), at);
            EXPECT_EQ(world.OverlapCircle(at, 0.1f, Bit(kFood)), std::vector<VolumeId>{v});
        }
        // A proper move must still work after the refusals and clear the old place, or the volume
        // would be found twice or in the wrong spot.
        EXPECT_TRUE(world.SetCenter(v, at + glm::vec2(2.5f, -2.5f)));
        EXPECT_EQ(world.OverlapCircle(at + glm::vec2(2.5f, -2.5f), 0.1f, Bit(kFood)), std::vector<VolumeId>{v});
        EXPECT_TRUE(world.OverlapCircle(at, 0.1f, Bit(kFood)).empty());
        world.Remove(v);
    }
}

// Volumes of every size wander across cells, in and out of the grid, switching on and off; the
// contacts the world reports, and what circles asked about find, must be exactly what comparing
// every listener (or circle) with every volume gives, step after step.
TEST(TriggerWorldAgainstAllPairs, ReportsExactlyTheTouchingPairs) {
    // The fixed seed repeats the same run, so a failing step can be reproduced.
    std::mt19937 rng(1234);
    // Positions reach 25 while the grid ends at 20, so some volumes start outside it.
    std::uniform_real_distribution<float> pos(-25.0f, 25.0f), step(-1.5f, 1.5f), size(0.05f, 1.5f);
    TriggerWorld world(TriggerWorld::Settings{{-20.0f, -20.0f}, {20.0f, 20.0f}, 1.0f});
    // A plain copy of what the world should hold. Index i means the same volume here, in ids and
    // in the user value, which lets events be compared with pairs of indexes.
    std::vector<TriggerVolume> mirror;
    std::vector<VolumeId> ids;
    for (int i = 0; i < 300; ++i) {
        TriggerVolume v = i % 3 == 0 ? TriggerVolume::Box({pos(rng), pos(rng)}, {size(rng), size(rng)}, i % 4)
                                     : TriggerVolume::Circle({pos(rng), pos(rng)}, size(rng), i % 4);
        if (i % 50 == 0) v.halfExtents = {6.0f, 0.5f};  // wider than a cell
        // The masks take in layers 0 and 1 or layers 0 to 3; the volumes themselves use layers 0
        // to 3.
        if (i % 7 == 0) v.Listening(i % 2 ? 0x3u : 0xFu);
        v.group = i % 11 == 0 ? 1 : 0;
        v.user = static_cast<uint64_t>(i);
        ids.push_back(world.Add(v));
        mirror.push_back(v);
    }
    // Built from events alone, so it equals the true contacts only if no enter or exit is missing
    // or repeated.
    std::set<std::pair<size_t, size_t>> touching;
    // The reference test for touching, with edges that just meet counted as touching. Squared
    // distances avoid a square root.
    const auto overlaps = [](const TriggerVolume& a, const TriggerVolume& b) {
        const glm::vec2 d = a.center - b.center;
        if (a.shape == VolumeShape::Circle && b.shape == VolumeShape::Circle)
            return glm::dot(d, d) <= (a.radius + b.radius) * (a.radius + b.radius);
        if (a.shape == VolumeShape::Box && b.shape == VolumeShape::Box)
            return std::abs(d.x) <= a.halfExtents.x + b.halfExtents.x && std::abs(d.y) <= a.halfExtents.y + b.halfExtents.y;
        const TriggerVolume& c = a.shape == VolumeShape::Circle ? a : b;
        const TriggerVolume& box = a.shape == VolumeShape::Circle ? b : a;
        // Clamping the circle's centre to the box gives the box's nearest point. For a centre
        // inside, that is the centre itself and the distance is zero.
        const glm::vec2 g = c.center - glm::clamp(c.center, box.center - box.halfExtents, box.center + box.halfExtents);
        return glm::dot(g, g) <= c.radius * c.radius;
    };
    for (int s = 0; s < 200; ++s) {
        for (size_t i = 0; i < mirror.size(); ++i) {
            if (rng() % 3 == 0) {
                mirror[i].center += glm::vec2(step(rng), step(rng));
                // The world gets the sum already stored in the mirror, so both hold the same
                // floats and borderline contacts cannot differ by rounding.
                world.SetCenter(ids[i], mirror[i].center);
            }
            if (rng() % 40 == 0) {
                mirror[i].enabled = !mirror[i].enabled;
                world.SetEnabled(ids[i], mirror[i].enabled);
            }
            if (rng() % 60 == 0 && mirror[i].shape == VolumeShape::Circle) {
                mirror[i].radius = size(rng);
                world.SetRadius(ids[i], mirror[i].radius);
            }
        }
        world.Step();
        std::set<std::pair<size_t, size_t>> expected;
        for (size_t l = 0; l < mirror.size(); ++l) {
            const TriggerVolume& a = mirror[l];
            if (!a.listens || !a.enabled) continue;
            for (size_t o = 0; o < mirror.size(); ++o) {
                const TriggerVolume& b = mirror[o];
                // Group 0 means no group, so two volumes that both have 0 may still report each
                // other.
                if (o == l || !b.enabled || !(a.listenMask & Bit(b.layer)) || (a.group && a.group == b.group)) continue;
                if (overlaps(a, b)) expected.insert({l, o});
            }
        }
        for (const TriggerEvent& e : world.Events()) {
            const std::pair<size_t, size_t> pair{e.listenerUser, e.otherUser};
            // An exit must name a pair now touching, and an enter one that is not; a second enter
            // fails here even though the set itself would hide it.
            if (e.type == TriggerEventType::Exit) EXPECT_EQ(touching.erase(pair), 1u) << "step " << s;
            else EXPECT_TRUE(touching.insert(pair).second) << "step " << s;
        }
        // Asserts rather than expects, because a wrong set would carry over and make each later
        // step fail as well.
        ASSERT_EQ(touching, expected) << "step " << s;
        // Circles of every size, in and out of the grid, find what comparing with every volume finds.
        for (int q = 0; q < 5; ++q) {
            const TriggerVolume probe = TriggerVolume::Circle({pos(rng), pos(rng)}, 3.0f * size(rng), 0);
            // The first circle asks for all layers, the others for a random non-empty choice of
            // layers 0 to 3.
            const uint32_t mask = q == 0 ? ~0u : 1u + rng() % 15u;
            std::vector<VolumeId> want;
            for (size_t o = 0; o < mirror.size(); ++o)
                if (mirror[o].enabled && (mask & Bit(mirror[o].layer)) && overlaps(probe, mirror[o])) want.push_back(ids[o]);
            // The query returns ids in slot order, so the wanted ones are sorted before the lists
            // are compared.
            std::sort(want.begin(), want.end());
            ASSERT_EQ(world.OverlapCircle(probe.center, probe.radius, mask), want) << "step " << s;
            ASSERT_EQ(world.AnyOverlapCircle(probe.center, probe.radius, mask), !want.empty()) << "step " << s;
        }
        // Reads back a different volume each step, to show that the stored centre and switch still
        // match the mirror.
        const size_t k = static_cast<size_t>(s) % mirror.size();
        EXPECT_EQ(world.Get(ids[k])->center, mirror[k].center);
        EXPECT_EQ(world.Get(ids[k])->enabled, mirror[k].enabled);
    }
}

}  // namespace
