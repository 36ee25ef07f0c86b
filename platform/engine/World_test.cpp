/*
 * Drives World through a TestLoop and checks which callbacks run, and in what order. Probe
 * components write their calls to g_Calls, and a test clears that list when it wants to look at
 * just the calls that follow. The cases cover activation, deferred and delayed destruction,
 * component lookup, transform poses, exceptions and application events.
 */
#include "platform/engine/World.h"

#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Platform::Engine;
using Platform::Testing::LogCapture;
using Platform::Testing::TestLoop;

namespace {

// Shared by all probes, so the order of calls across different objects can be compared. SetUp
// empties it, as it outlives a single test.
std::vector<std::string> g_Calls;

struct Probe : Component {
    std::string tag;
    explicit Probe(std::string t = "p") : tag(std::move(t)) {}
    void Note(const char* what) { g_Calls.push_back(tag + ":" + what); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnGUI() override { Note("OnGUI"); }
    void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool f) override { Note(f ? "Focus" : "Blur"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

struct WorldTest : ::testing::Test {
    TestLoop loop;
    void SetUp() override { g_Calls.clear(); }
};

} // namespace

TEST_F(WorldTest, CallbackOrderOverSeveralFrames)
{
    auto go = GameObject::Create("a");
    go->AddComponent<Probe>("a");
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"a:Awake", "a:OnEnable"})) << "created and enabled at once";
    g_Calls.clear();
    loop.Step(0.0);  // stamp 0: no fixed step
    loop.Step(0.03); // one fixed step
    // Start appears once, ahead of the first Update. In the second step FixedUpdate comes before
    // Update.
    const std::vector<std::string> expected = {"a:Start",       "a:Update", "a:LateUpdate", "a:OnGUI",
                                               "a:FixedUpdate", "a:Update", "a:LateUpdate", "a:OnGUI"};
    EXPECT_EQ(g_Calls, expected);
}

TEST_F(WorldTest, ObjectsAreCalledInCreationOrderAndInactiveOnesAreSkipped)
{
    auto a = GameObject::Create("a");
    a->AddComponent<Probe>("a");
    auto b = GameObject::Create("b");
    b->AddComponent<Probe>("b");
    auto child = GameObject::Create("c", &a->transform());
    child->AddComponent<Probe>("c");
    loop.Step(0.0);
    g_Calls.clear();
    a->SetActive(false); // takes the child with it
    // The refresh handles the object's own components before its children, hence a before c.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"a:OnDisable", "c:OnDisable"}));
    g_Calls.clear();
    loop.Step(0.01);
    // Start is missing because b had it in the earlier step, before the list was cleared.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"b:Update", "b:LateUpdate", "b:OnGUI"}));
    EXPECT_FALSE(child->activeInHierarchy());
    // Deactivating the parent leaves the child's own flag alone; only its state in the hierarchy
    // changes.
    EXPECT_TRUE(child->activeSelf());
}

TEST_F(WorldTest, AwakeWaitsForTheObjectToBecomeActive)
{
    auto go = GameObject::Create("a");
    go->SetActive(false);
    go->AddComponent<Probe>("a");
    EXPECT_TRUE(g_Calls.empty());
    go->SetActive(true);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
}

TEST_F(WorldTest, DestructionIsDeferredToTheEndOfTheFrame)
{
    auto go = GameObject::Create("a");
    auto probe = go->AddComponent<Probe>("a");
    struct Killer : Component {
        std::shared_ptr<GameObject> victim;
        // Queues the request with no delay, so it falls due in the EndOfFrame of the same step.
        void Update() override { World::Destroy(victim.get()); }
    };
    auto killerObject = GameObject::Create("k");
    auto killer = killerObject->AddComponent<Killer>();
    killer->victim = go;
    g_Calls.clear();
    loop.Step(0.0);
    // Destroyed during Update, the object still runs its LateUpdate and GUI pass.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"a:Start", "a:Update", "a:LateUpdate", "a:OnGUI", "a:OnDisable",
                                                 "a:OnDestroy"}));
    // The test's own shared pointer keeps the object readable after World has dropped it.
    EXPECT_TRUE(go->IsDestroyed());
    EXPECT_EQ(World::Find("a"), nullptr);
    EXPECT_EQ(probe->gameObject(), nullptr) << "a dropped component no longer reaches its object";
}

TEST_F(WorldTest, DelayedDestructionWaitsForTheFrameStamp)
{
    auto go = GameObject::Create("a");
    World::Destroy(go.get(), 0.1f);
    loop.Step(0.0);
    // Steps add up: after 0.05 the delay of 0.1 is still running, and after 0.05 + 0.06 = 0.11 it
    // has passed.
    loop.Step(0.05);
    EXPECT_FALSE(go->IsDestroyed());
    loop.Step(0.06);
    EXPECT_TRUE(go->IsDestroyed());
}

TEST_F(WorldTest, ComponentsAreFoundOnChildrenAndParents)
{
    struct Marker : Component {};
    auto root = GameObject::Create("root");
    auto mid = GameObject::Create("mid", &root->transform());
    auto leaf = GameObject::Create("leaf", &mid->transform());
    auto m = mid->AddComponent<Marker>();
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), m);
    EXPECT_EQ(leaf->GetComponentInParent<Marker>(), m);
    EXPECT_EQ(root->GetComponent<Marker>(), nullptr);
    mid->SetActive(false);
    // The marker itself is still enabled; it is hidden because its object is inactive, and passing
    // true finds it again.
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), m);
    EXPECT_EQ(World::FindObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(World::FindObjectOfType<Marker>(true), m);
}

TEST_F(WorldTest, TransformHierarchyComposesPoses)
{
    auto parent = GameObject::Create("p");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    parent->transform().SetLocalEulerAngles({0, 0, 90});
    auto child = GameObject::Create("c", &parent->transform());
    child->transform().SetLocalPosition({1, 0, 0});
    const auto world = child->transform().position();
    // The parent scales (1, 0, 0) to (2, 0, 0), turns it 90 degrees about z to (0, 2, 0), and adds
    // its position (10, 0, 0), giving (10, 2, 0).
    EXPECT_NEAR(world.x, 10.0f, 1e-4f);
    EXPECT_NEAR(world.y, 2.0f, 1e-4f);
    // Re-parenting keeps the world pose by default.
    child->transform().SetParent(nullptr);
    // Without a parent, local and world values are the same, so the child takes over the world
    // height 2 and the world scale 1 * 2 = 2.
    EXPECT_NEAR(child->transform().localPosition().y, 2.0f, 1e-4f);
    EXPECT_NEAR(child->transform().localScale().x, 2.0f, 1e-4f);
    // Sibling order.
    auto a = GameObject::Create("a", &parent->transform());
    auto b = GameObject::Create("b", &parent->transform());
    // The list goes from a, b to b, a, which pushes a from index 0 to 1.
    b->transform().SetSiblingIndex(0);
    EXPECT_EQ(parent->transform().GetChild(0), &b->transform());
    EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
}

TEST_F(WorldTest, AnExceptionInACallbackIsLoggedAndOthersStillRun)
{
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("thrown in Update"); }
    };
    LogCapture log;
    // Created before the probe and so called first: if the exception left the pass, the probe's
    // Update would not be recorded. The test keeps no pointer to this object, as World owns it.
    GameObject::Create("t")->AddComponent<Thrower>();
    auto after = GameObject::Create("a");
    after->AddComponent<Probe>("a");
    loop.Step(0.0);
    EXPECT_TRUE(log.Contains("thrown in Update"));
    EXPECT_NE(std::find(g_Calls.begin(), g_Calls.end(), "a:Update"), g_Calls.end());
}

TEST_F(WorldTest, PauseAndFocusReachEnabledComponents)
{
    auto go = GameObject::Create("a");
    go->AddComponent<Probe>("a");
    g_Calls.clear();
    // Invoked without a frame step, so the probe has not had Start. These events ask for an
    // enabled component, not a started one.
    Platform::Core::Application::OnPause().Invoke(true);
    Platform::Core::Application::OnFocus().Invoke(false);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"a:Pause", "a:Blur"}));
}
