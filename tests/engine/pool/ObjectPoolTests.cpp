/*
 * Checks that the object pool hands out instances built from templates, takes them back and keeps
 * them as spares. Coin counts the pool's hooks and its own Awake, which shows whether an instance
 * was reused or built anew. An instance goes from Take to the active scene or a given parent, and
 * from Return to the persistent scene, switched off. Pool, scenes, templates and clock are static
 * state, so the fixture resets them around each test, and Frame runs the steps that delayed
 * returns, scene loads and destruction wait for.
 */
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/pool/ObjectPool.h"
#include "engine/pool/Poolable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"

#include <gtest/gtest.h>

using namespace Zelmora::Engine;

namespace {

// Counts its hooks and notes where it woke.
class Coin : public Component, public Poolable {
public:
    int taken = 0, returned = 0, awakenings = 0;
    // Starts at a value no test places a coin at, so an Awake that never ran shows up in the
    // position check.
    glm::vec3 wokeAt{-1.0f};
    void Awake() override {
        ++awakenings;
        wokeAt = transform().GetPosition();
    }
    void OnTaken() override {
        ++taken;
        EXPECT_TRUE(gameObject().activeInHierarchy()) << "told once it is on";
    }
    void OnReturned() override {
        ++returned;
        EXPECT_TRUE(gameObject().activeInHierarchy()) << "told while still on";
    }
};

// The scale of 0.5 differs from the default, so a test can tell a restored template scale from a
// plain reset to 1. The child carries a Coin too, to show whether the hooks reach below the root.
GameObject* BuildCoin(Transform* parent) {
    GameObject* coin = GameObject::Create("Coin", parent);
    coin->transform().SetLocalScale(glm::vec3(0.5f));
    coin->AddComponent<Coin>();
    GameObject::Create("Shine", &coin->transform())->AddComponent<Coin>();
    return coin;
}

class ObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::Reset();
        SceneManager::Reset();
        SceneManager::ClearRegistrations();
        Templates::Register("coin", BuildCoin);
        SceneManager::RegisterScene("Menu", 0, [](Scene&) {});
        SceneManager::RegisterScene("Match", 1, [](Scene&) {});
    }
    void TearDown() override {
        // The pool goes first because its instances sit in scenes: spares in the persistent one,
        // taken ones in the active one or under their parent.
        ObjectPool::Reset();
        SceneManager::Reset();
        SceneManager::ClearRegistrations();
        Templates::Unregister("coin");
        Clock::Reset();
    }
    // Loads come first, so a scene asked for before the call is active in the same frame, and
    // destroyed objects go last, so handles to them are empty once this returns. The pool has no
    // step of its own here; its delayed returns must come due through these calls.
    static void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            Clock::BeginFrame(1.0f / 60.0f);
            SceneManager::ProcessLoads();
            SceneManager::RunStarts();
            SceneManager::RunUpdate();
            SceneManager::FlushDestroyed();
        }
    }
};

TEST_F(ObjectPoolTest, AReturnedInstanceIsTakenAgainAsAFreshOneWouldBe) {
    GameObject* first = ObjectPool::Take("coin", glm::vec3(3, 4, 0));
    ASSERT_NE(first, nullptr);
    Coin* coin = first->GetComponent<Coin>();
    EXPECT_EQ(coin->wokeAt, glm::vec3(3, 4, 0)) << "placed before it woke";
    EXPECT_EQ(coin->taken, 1);
    EXPECT_EQ(first->scene(), SceneManager::GetActiveScene());
    // A change the user of the instance leaves behind; the next Take has to undo it.
    first->transform().SetLocalScale(glm::vec3(0.0f));  // shrunk away by an animation

    EXPECT_TRUE(ObjectPool::Return(first));
    EXPECT_EQ(coin->returned, 1);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->scene(), SceneManager::PersistentScene()) << "spares outlive scene changes";
    EXPECT_EQ(ObjectPool::SpareCount("coin"), 1);

    Coin* again = ObjectPool::Take<Coin>("coin", glm::vec3(-1, 2, 0));
    ASSERT_EQ(again, coin);
    EXPECT_TRUE(first->activeInHierarchy());
    EXPECT_EQ(first->scene(), SceneManager::GetActiveScene());
    EXPECT_EQ(first->transform().GetParent(), nullptr);
    EXPECT_EQ(first->transform().GetPosition(), glm::vec3(-1, 2, 0));
    EXPECT_EQ(first->transform().GetLocalScale(), glm::vec3(0.5f)) << "as the template built it";
    EXPECT_EQ(coin->taken, 2);
    // Reuse switches the same object on again without waking it anew, so per-use setup belongs in
    // OnTaken and not in Awake.
    EXPECT_EQ(coin->awakenings, 1);
    Coin* shine = first->transform().Find("Shine")->gameObject().GetComponent<Coin>();
    EXPECT_EQ(shine->taken, 2) << "children hear it too";
    EXPECT_EQ(ObjectPool::SpareCount("coin"), 0);
    EXPECT_EQ(ObjectPool::TakenCount("coin"), 1);
}

TEST_F(ObjectPoolTest, NewInstancesAreBuiltWhileNoneIsFreeAndKeysDoNotMix) {
    GameObject* parent = GameObject::Create("Tags");
    // A template can be passed directly with its own key instead of being registered by name. The
    // tags have no Poolable component, which the pool does not require.
    const PoolTemplate tag{"nameTag", [](Transform* p) { return GameObject::Create("Tag", p); }};
    GameObject* a = ObjectPool::Take(tag, &parent->transform());
    GameObject* b = ObjectPool::Take(tag, &parent->transform());
    GameObject* c = ObjectPool::Take("coin");
    EXPECT_NE(a, b);
    EXPECT_EQ(a->transform().GetParent(), &parent->transform());
    ObjectPool::Return(a);
    // At this point a tag is spare but no coin is, so a new coin has to be built.
    GameObject* d = ObjectPool::Take("coin");
    EXPECT_NE(d, a) << "a spare tag is never handed out as a coin";
    EXPECT_NE(d, c);
    EXPECT_NE(d->GetComponent<Coin>(), nullptr);
    EXPECT_EQ(ObjectPool::SpareCount("nameTag"), 1);
    EXPECT_EQ(ObjectPool::Take(tag, &parent->transform()), a);
}

TEST_F(ObjectPoolTest, AReturnAfterADelayWaitsForGameTimeAndSkipsALaterTake) {
    Clock::timeScale = 0.5f;
    GameObject* marker = ObjectPool::Take("coin");
    ObjectPool::Return(marker, 1.0f);
    // At half speed a frame adds 1/120 s of game time: 119 frames make about 0.99 s, and the next
    // one reaches the full second.
    Frame(119);
    EXPECT_TRUE(marker->activeSelf()) << "1 s of game time is 2 s of real time here";
    Frame(1);
    EXPECT_FALSE(marker->activeSelf());

    GameObject* again = ObjectPool::Take("coin");
    ASSERT_EQ(again, marker);
    // This delay would end after 60 frames. The immediate return and the new take come before
    // that, so the 120 frames below run well past the moment the stale return was due.
    ObjectPool::Return(again, 0.5f);
    ObjectPool::Return(again);
    EXPECT_EQ(ObjectPool::Take("coin"), marker);  // taken anew before the old delay ran out
    Frame(120);
    EXPECT_TRUE(marker->activeSelf()) << "the earlier take's return does not end this one";
}

TEST_F(ObjectPoolTest, ReturnAllPutsEveryInstanceAway) {
    GameObject* a = ObjectPool::Take("coin");
    GameObject* b = ObjectPool::Take("coin");
    ObjectPool::ReturnAll();
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(ObjectPool::SpareCount("coin"), 2);
    EXPECT_EQ(ObjectPool::TakenCount("coin"), 0);
}

TEST_F(ObjectPoolTest, WhenASceneEndsWhatItTookComesBack) {
    GameObject* hub = GameObject::Create("Hub");
    SceneManager::DontDestroyOnLoad(hub);
    SceneManager::LoadScene("Match");
    Frame();
    // Parented to an object that survives scene loads, so it is not destroyed with the match
    // scene. It was taken while that scene was active, though, and must come back when the scene
    // ends.
    GameObject* sound = ObjectPool::Take("coin", &hub->transform());  // lives with the hub
    // Held by handle, since the object is destroyed below and a plain pointer would dangle.
    const Handle<GameObject> pickup = ObjectPool::Take("coin", glm::vec3(1, 1, 0))->GetHandle();
    EXPECT_EQ(pickup->scene(), SceneManager::GetSceneByName("Match"));
    Coin* soundCoin = sound->GetComponent<Coin>();

    SceneManager::LoadScene("Menu");
    Frame();
    EXPECT_EQ(soundCoin->returned, 1);
    EXPECT_FALSE(sound->activeSelf());
    EXPECT_FALSE(pickup) << "it lived in the match scene and ended with it";
    // Just the sound comes back as a spare; the destroyed pickup counts neither as spare nor as
    // taken.
    EXPECT_EQ(ObjectPool::SpareCount("coin"), 1);
    EXPECT_EQ(ObjectPool::TakenCount("coin"), 0);

    GameObject* menuCoin = ObjectPool::Take("coin");
    EXPECT_EQ(menuCoin, sound);
    EXPECT_EQ(menuCoin->scene(), SceneManager::GetSceneByName("Menu"));
}

TEST_F(ObjectPoolTest, FailuresLogOneLine) {
    LogCapture log;
    EXPECT_EQ(ObjectPool::Take("nothing"), nullptr);
    EXPECT_TRUE(log.Contains("There is no template named \"nothing\"", LogLevel::Error));

    const PoolTemplate empty{"empty", [](Transform*) -> GameObject* { return nullptr; }};
    EXPECT_EQ(ObjectPool::Take(empty), nullptr);
    EXPECT_TRUE(log.Contains("built nothing", LogLevel::Error));

    GameObject* stranger = GameObject::Create("Stranger");
    const Handle<GameObject> handle = stranger->GetHandle();
    // An object the pool did not hand out is destroyed instead of kept. That takes effect at the
    // end of the frame, hence the Frame call before the handle is checked.
    EXPECT_FALSE(ObjectPool::Return(stranger));
    EXPECT_TRUE(log.Contains("was not taken from the pool", LogLevel::Warning));
    Frame();
    EXPECT_FALSE(handle);
}

}  // namespace
