// The per-frame hooks reach exactly the components that override them, in the order they became
// live, however the components that override nothing (or only some hooks) come and go.
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Zelmora::Engine;

namespace {

// Shared log that the test components append to as "id.Hook". It is global, so SetUp and Frame
// clear it.
std::vector<std::string> calls;

// Overrides all three per-frame hooks, so it shows up once in each phase.
class EveryHook : public Component {
public:
    explicit EveryHook(std::string id) : id(std::move(id)) {}
    std::string id;
    void FixedUpdate() override { calls.push_back(id + ".Fixed"); }
    void Update() override { calls.push_back(id + ".Update"); }
    void LateUpdate() override { calls.push_back(id + ".Late"); }
};

class LateOnly : public Component {
public:
    explicit LateOnly(std::string id) : id(std::move(id)) {}
    std::string id;
    void LateUpdate() override { calls.push_back(id + ".Late"); }
};

// Leaves no trace in the log. It takes up places between the other components, so skipping it must
// not disturb their order.
class NoHooks : public Component {};

// Overrides nothing itself: what it inherits decides.
class DerivedLate : public LateOnly {
public:
    // LateUpdate comes from LateOnly, so a check for overrides must look at the whole inheritance
    // chain, not just the most derived class.
    DerivedLate() : LateOnly("d") {}
};

class FrameHookTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Reset();
        calls.clear();
    }
    void TearDown() override { SceneManager::Reset(); }
    // Runs one frame by hand with exactly one fixed step and returns a copy of that frame's calls.
    // Destroyed objects are flushed last, so something destroyed before the frame still awaits its
    // flush while the hooks run.
    static std::vector<std::string> Frame() {
        calls.clear();
        SceneManager::RunStarts();
        SceneManager::RunFixedUpdate();
        SceneManager::RunUpdate();
        SceneManager::RunLateUpdate();
        SceneManager::FlushDestroyed();
        return calls;
    }
};

TEST_F(FrameHookTest, OverridersKeepTheirHooksAndTheirOrderAcrossFrames) {
    GameObject::Create("a")->AddComponent<EveryHook>("a");
    GameObject::Create("n")->AddComponent<NoHooks>();
    GameObject::Create("l")->AddComponent<LateOnly>("l");
    GameObject::Create("d")->AddComponent<DerivedLate>();
    GameObject::Create("b")->AddComponent<EveryHook>("b");
    // Each phase finishes for every component before the next begins; within a phase the order is
    // that of creation.
    const std::vector<std::string> expected{"a.Fixed", "b.Fixed", "a.Update", "b.Update", "a.Late", "l.Late", "d.Late", "b.Late"};
    // The first frame finds out who overrides what; later frames must call the same hooks.
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(Frame(), expected) << "frame " << frame;
}

TEST_F(FrameHookTest, AComponentEnabledAgainGetsItsHooksBackAtTheEnd) {
    auto* a = GameObject::Create("a")->AddComponent<EveryHook>("a");
    auto* n = GameObject::Create("n")->AddComponent<NoHooks>();
    GameObject* lateObject = GameObject::Create("l");
    lateObject->AddComponent<LateOnly>("l");
    GameObject::Create("b")->AddComponent<EveryHook>("b");
    // Run once so the changes below meet components whose hooks are already known.
    Frame();

    a->SetEnabled(false);
    // Two ways of going quiet are covered: a is disabled as a component, while l goes with its
    // object.
    lateObject->SetActive(false);
    n->SetEnabled(false);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"b.Fixed", "b.Update", "b.Late"}));

    // The order of these calls matters: l returns before a, and both line up behind b, which
    // stayed live throughout. That gives b, l, a in the late phase.
    lateObject->SetActive(true);
    a->SetEnabled(true);
    n->SetEnabled(true);
    const std::vector<std::string> expected{"b.Fixed", "a.Fixed", "b.Update", "a.Update", "b.Late", "l.Late", "a.Late"};
    EXPECT_EQ(Frame(), expected);
    // A second frame shows that the new order lasts.
    EXPECT_EQ(Frame(), expected);
}

TEST_F(FrameHookTest, ComponentsDestroyedAmongSkippedOnesLeaveTheRestCalled) {
    std::vector<GameObject*> plain;
    for (int i = 0; i < 4; ++i) {
        plain.push_back(GameObject::Create("n"));
        plain.back()->AddComponent<NoHooks>();
    }
    GameObject* doomed = GameObject::Create("x");
    doomed->AddComponent<EveryHook>("x");
    GameObject::Create("l")->AddComponent<LateOnly>("l");
    Frame();
    GameObject::Destroy(doomed);
    // Removes a hookless component from the middle of the list, along with x further on. The
    // pointer must not be used after the next Frame, which flushes it.
    GameObject::Destroy(plain[1]);
    // x is silent although it is flushed only at the end of this frame, so Destroy stops its hooks
    // right away.
    EXPECT_EQ(Frame(), (std::vector<std::string>{"l.Late"}));
    GameObject::Create("c")->AddComponent<EveryHook>("c");
    // c joined last, so its late call follows l's, though l has no calls in the earlier phases.
    EXPECT_EQ(Frame(), (std::vector<std::string>{"c.Fixed", "c.Update", "l.Late", "c.Late"}));
}

}  // namespace
