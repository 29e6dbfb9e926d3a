/*
 * Drives objects, components, templates and scene loading by hand and checks what happens and
 * when. A test builds objects, calls Frame to play one frame's phases in order, and reads the
 * effect from handles, lookups or the journal, a shared list into which Recorder writes a line for
 * each hook it receives. Effects that come at once, such as Awake, are checked before Frame;
 * deferred ones, such as destruction and loading, after it. The fixture resets the scene manager
 * around each test, so tests do not build on each other's objects.
 */
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Zelmora::Engine;

namespace {

// Shared by every Recorder, so the hooks of several objects appear in the order they ran. SetUp
// empties it, and tests clear it midway to look at one stretch alone.
std::vector<std::string> journal;

class Recorder : public Component {
public:
    explicit Recorder(std::string id = "r") : id(std::move(id)) {}
    std::string id;
    void Awake() override { journal.push_back(id + ".Awake"); }
    void OnEnable() override { journal.push_back(id + ".OnEnable"); }
    void Start() override { journal.push_back(id + ".Start"); }
    void FixedUpdate() override { journal.push_back(id + ".FixedUpdate"); }
    void Update() override { journal.push_back(id + ".Update"); }
    void LateUpdate() override { journal.push_back(id + ".LateUpdate"); }
    void OnDisable() override { journal.push_back(id + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(id + ".OnDestroy"); }
};

// Looks for its sibling in Awake: inside a template the sibling must already exist.
class NeedsSibling : public Component {
public:
    bool foundSibling = false;
    void Awake() override { foundSibling = gameObject().GetComponent<Recorder>() != nullptr; }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Reset();
        SceneManager::ClearRegistrations();
        journal.clear();
    }
    void TearDown() override { SceneManager::Reset(); }
    // Loads come first and starts before updates, so an object built by a load can start and
    // update in the same frame. Destruction is flushed last, so a queued object exists until then.
    // The clock is not advanced here: a test that needs time to pass changes Clock::time itself.
    static void Frame() {
        SceneManager::ProcessLoads();
        SceneManager::RunStarts();
        SceneManager::RunFixedUpdate();
        SceneManager::RunUpdate();
        SceneManager::RunLateUpdate();
        SceneManager::FlushDestroyed();
    }
};

TEST_F(SceneTest, HooksRunInLifecycleOrderAndDestructionWaitsForTheEndOfTheFrame) {
    GameObject* go = GameObject::Create("thing");
    go->AddComponent<Recorder>();
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.FixedUpdate", "r.Update",
                                                 "r.LateUpdate"}));
    journal.clear();
    Handle<GameObject> handle = go->GetHandle();
    GameObject::Destroy(go);
    EXPECT_TRUE(handle);  // still there until the frame ends
    SceneManager::RunUpdate();
    EXPECT_TRUE(journal.empty()) << "a destroyed object gets no more updates";
    SceneManager::FlushDestroyed();
    EXPECT_EQ(journal, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle.Get(), nullptr);
}

TEST_F(SceneTest, ComponentAddedDuringUpdateStartsBeforeItsFirstUpdateNextFrame) {
    struct Spawner : Component {
        bool done = false;
        void Update() override {
            // Adds to the object whose component is being updated at that moment. The done flag
            // keeps the second frame from adding another Recorder.
            if (!done) gameObject().AddComponent<Recorder>("late");
            done = true;
        }
    };
    GameObject::Create()->AddComponent<Spawner>();
    Frame();
    // RunStarts had passed when the Recorder arrived, so it gets neither Update nor LateUpdate in
    // this frame, though RunLateUpdate was still to come.
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    journal.clear();
    Frame();
    EXPECT_EQ(journal.front(), "late.Start");
}

TEST_F(SceneTest, DeactivatingAParentDisablesChildrenAndHandlesOfChildrenExpireWithIt) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->transform());
    auto* rec = child->AddComponent<Recorder>("c");
    Frame();
    journal.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // activeSelf keeps the child's own setting, while activeInHierarchy depends on the parent too;
    // that is why reactivating the parent below is enough to enable the child again.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable"}));
    Frame();
    EXPECT_EQ(journal.size(), 1u) << "no updates while inactive";
    parent->SetActive(true);
    EXPECT_EQ(journal.back(), "c.OnEnable");
    Handle<Recorder> h = HandleOf(rec);
    GameObject::Destroy(parent);
    Frame();
    EXPECT_FALSE(h);
}

TEST_F(SceneTest, TemplateBuildsTheWholeTreeBeforeAnyComponentWakes) {
    Templates::Register("pair", [](Transform* parent) {
        GameObject* go = GameObject::Create("pair", parent);
        // The order matters: if Awake ran inside AddComponent here, as it does outside a template,
        // the Recorder would not exist yet and foundSibling would stay false.
        auto* needs = go->AddComponent<NeedsSibling>();
        go->AddComponent<Recorder>();
        (void)needs;
        return go;
    });
    GameObject* a = Templates::Instantiate("pair", glm::vec3(3, 4, 0), glm::quat(1, 0, 0, 0));
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->GetComponent<NeedsSibling>()->foundSibling);
    EXPECT_EQ(a->transform().GetPosition(), glm::vec3(3, 4, 0));
    LogCapture log;
    EXPECT_EQ(Templates::Instantiate("no such template"), nullptr);
    EXPECT_TRUE(log.Contains("no such template", LogLevel::Error));
}

TEST_F(SceneTest, TransformDerivesWorldValuesFromParents) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", &parent->transform());
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetLocalScale({2, 2, 1});
    parent->transform().SetEulerAngles({0, 0, 90});
    // The local point (1, 0, 0) is scaled by 2 to (2, 0, 0), turned 90 degrees about z to (0, 2,
    // 0) and moved by the parent's (10, 0, 0), giving (10, 2, 0). The child's up axis turns the
    // same way, from (0, 1, 0) to (-1, 0, 0).
    child->transform().SetLocalPosition({1, 0, 0});
    const glm::vec3 p = child->transform().GetPosition();
    EXPECT_NEAR(p.x, 10.0f, 1e-4f);
    EXPECT_NEAR(p.y, 2.0f, 1e-4f);
    EXPECT_NEAR(child->transform().GetUp().x, -1.0f, 1e-4f);
    child->transform().SetParent(nullptr, true);  // world stays
    EXPECT_NEAR(child->transform().GetPosition().y, 2.0f, 1e-4f);
    // With no parent left to supply the factor 2, the child's own scale has to take it over.
    EXPECT_NEAR(child->transform().GetLocalScale().x, 2.0f, 1e-4f);
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", &a->transform());
    GameObject::Create("c", &b->transform());
    // Find on a transform takes a path below it, without its own name; SceneManager::Find starts
    // with the root's name.
    EXPECT_NE(a->transform().Find("b/c"), nullptr);
    EXPECT_EQ(a->transform().Find("b/x"), nullptr);
    EXPECT_EQ(SceneManager::Find("a/b/c"), &b->transform().GetChild(0)->gameObject());
}

TEST_F(SceneTest, PlainLoadReplacesScenesAdditiveKeepsThemAndPersistentObjectsSurvive) {
    SceneManager::RegisterScene("One", 0, [](Scene&) { GameObject::Create("fromOne")->AddComponent<Recorder>("one"); });
    SceneManager::RegisterScene("Two", 1, [](Scene&) { GameObject::Create("fromTwo"); });
    SceneManager::LoadScene("One");
    Frame();
    ASSERT_NE(SceneManager::GetSceneByName("One"), nullptr);
    GameObject* keeper = GameObject::Create("keeper");
    SceneManager::DontDestroyOnLoad(keeper);
    // Selects the scene by its registered index, 1 for Two; the second argument makes the load
    // additive. The request is carried out in the next Frame.
    SceneManager::LoadScene(1, true);
    Frame();
    EXPECT_NE(SceneManager::Find("fromOne"), nullptr);
    EXPECT_NE(SceneManager::Find("fromTwo"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->name, "One") << "additive load leaves the active scene";
    journal.clear();
    SceneManager::LoadScene("Two");
    Frame();
    EXPECT_EQ(SceneManager::Find("fromOne"), nullptr);
    EXPECT_NE(SceneManager::Find("keeper"), nullptr);
    EXPECT_EQ(journal.front(), "one.OnDisable");
    LogCapture log;
    SceneManager::LoadScene("Nowhere");
    EXPECT_TRUE(log.Contains("Nowhere", LogLevel::Error));
}

TEST_F(SceneTest, AsyncLoadHoldsActivationUntilAllowed) {
    SceneManager::RegisterScene("Game", 2, [](Scene&) { GameObject::Create("arena"); });
    auto op = SceneManager::LoadSceneAsync("Game", true);
    op->allowSceneActivation = false;
    bool completed = false;
    op->OnCompleted([&] { completed = true; });
    // Without activation the load stops at 0.9 however many of these frames pass, and nothing of
    // the scene can be found yet.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(SceneManager::Find("arena"), nullptr);
    op->allowSceneActivation = true;
    Frame();
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(completed);
    EXPECT_NE(SceneManager::Find("arena"), nullptr);
    auto unload = SceneManager::UnloadSceneAsync("Game");
    Frame();
    EXPECT_TRUE(unload->isDone);
    EXPECT_EQ(SceneManager::Find("arena"), nullptr);
}

TEST_F(SceneTest, ListenedEventsStopWithTheirComponent) {
    // Static because a member function of a local class, here Listener::Awake, cannot use the
    // enclosing function's automatic variables.
    static Event<int> scoreChanged;
    struct Listener : Component {
        int last = 0;
        void Awake() override { Listen(scoreChanged, [this](int v) { last = v; }); }
    };
    GameObject* go = GameObject::Create();
    auto* l = go->AddComponent<Listener>();
    scoreChanged.Invoke(5);
    EXPECT_EQ(l->last, 5);
    EXPECT_EQ(scoreChanged.HandlerCount(), 1u);
    GameObject::Destroy(go);
    Frame();
    EXPECT_EQ(scoreChanged.HandlerCount(), 0u);
    scoreChanged.Invoke(6);  // must not touch the freed listener (sanitizers watch this)
}

// Lookups by type are kept between calls; each answer must follow the object's components as
// they are added, queued for destruction and removed, for absent types and base types too.
TEST_F(SceneTest, ComponentLookupFollowsAddedAndDestroyedComponents) {
    GameObject* go = GameObject::Create();
    // Asked before anything is added, so a kept answer of null has to be dropped once a component
    // of that type, or of a derived one, arrives.
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(go->GetComponent<Component>(), nullptr);
    auto* first = go->AddComponent<Recorder>("first");
    EXPECT_EQ(go->GetComponent<Recorder>(), first);
    EXPECT_EQ(go->GetComponent<NeedsSibling>(), nullptr);
    auto* sibling = go->AddComponent<NeedsSibling>();
    auto* second = go->AddComponent<Recorder>("second");
    EXPECT_EQ(go->GetComponent<NeedsSibling>(), sibling);
    EXPECT_EQ(go->GetComponent<Recorder>(), first);
    // A base type matches all three components, and the earliest added wins: first now, then
    // sibling once first is queued, since sibling was added before second.
    EXPECT_EQ(go->GetComponent<Component>(), first);

    // Queued for destruction, a component is no longer found, even before the frame ends.
    first->Destroy();
    EXPECT_EQ(go->GetComponent<Recorder>(), second);
    EXPECT_EQ(go->GetComponent<Component>(), sibling);
    Frame();
    EXPECT_EQ(go->GetComponent<Recorder>(), second);
    second->Destroy();
    sibling->Destroy();
    Frame();
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(go->GetComponent<Component>(), nullptr);
    auto* third = go->AddComponent<Recorder>("third");
    EXPECT_EQ(go->GetComponent<Recorder>(), third);
}

TEST_F(SceneTest, DelayedDestroyWaitsForGameTime) {
    GameObject* go = GameObject::Create();
    auto h = go->GetHandle();
    GameObject::Destroy(go, 0.5f);
    Frame();
    EXPECT_TRUE(h);
    // Frame leaves the clock alone, so the 0.5 s delay runs out only through this step of 0.6.
    Clock::time += 0.6;
    Frame();
    EXPECT_FALSE(h);
}

}  // namespace
