/*
 * Checks scene loading, unloading and templates against the objects actually found in the world.
 * The fixture registers three small scenes, and each test loads them directly, from inside a
 * component's Update, or through an asynchronous operation. Calls made between steps take effect
 * at once, while queued and asynchronous ones need the loop to be stepped, so the number of steps
 * is part of what is tested. One test also counts how often freed memory is returned around a
 * scene change.
 */
#include "platform/engine/SceneManager.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PersistentSingleton.h"
#include "platform/engine/World.h"
#include "platform/core/FreedMemory.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

using namespace Platform::Engine;
using Platform::Testing::LogCapture;
using Platform::Testing::TestLoop;

namespace {

struct Keeper : PersistentSingleton<Keeper> {};

// Registering again for each test simply replaces the builders of the same names, which outlive a
// reset of the scene manager.
struct SceneTest : ::testing::Test {
    TestLoop loop;
    void SetUp() override
    {
        SceneManager::Register("First", [](Scene&) {
            GameObject::Create("FirstObject");
            GameObject::Create("Keeper")->AddComponent<Keeper>();
        });
        SceneManager::Register("Second", [](Scene&) { GameObject::Create("SecondObject"); });
        SceneManager::Register("Overlay", [](Scene&) { GameObject::Create("OverlayObject"); });
    }
    // The singleton's instance is shared by the whole class, so it is dropped here or the next
    // test would start with the old keeper.
    void TearDown() override { Keeper::ResetInstance(); }
};

} // namespace

TEST_F(SceneTest, WholeLoadReplacesEverythingButProcessWideObjects)
{
    ASSERT_TRUE(SceneManager::LoadScene("First"));
    EXPECT_EQ(SceneManager::GetActiveScene()->name, "First");
    auto keeper = World::Find("Keeper");
    ASSERT_NE(keeper, nullptr);
    SceneManager::LoadScene("Second");
    EXPECT_EQ(World::Find("FirstObject"), nullptr);
    EXPECT_NE(World::Find("SecondObject"), nullptr);
    EXPECT_EQ(World::Find("Keeper"), keeper) << "the process-wide object survives";
    EXPECT_EQ(SceneManager::GetActiveScene()->name, "Second");
    // Loading First again makes a second keeper, which destroys itself at once.
    SceneManager::LoadScene("First");
    // A step of zero seconds runs a full frame without moving game time, so that the duplicate's
    // removal is finished before counting.
    loop.Step(0.0);
    int keepers = 0;
    for (const auto& go : World::Instance().Objects()) {
        // Destroyed objects may still be in the list, so they are left out of the count.
        keepers += go->name() == "Keeper" && !go->IsDestroyed();
    }
    EXPECT_EQ(keepers, 1);
    // Shows that the survivor is the first keeper, not the one built by the second load.
    EXPECT_EQ(Keeper::Instance(), keeper->GetComponent<Keeper>().get());
}

TEST_F(SceneTest, OnTopLoadKeepsTheOthersAndUnloadRemovesOnlyItsObjects)
{
    SceneManager::LoadScene("First");
    SceneManager::LoadScene("Overlay", LoadSceneMode::Additive);
    // Counts First and Overlay only; the persistent scene is not in the list of loaded scenes.
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_NE(World::Find("FirstObject"), nullptr);
    EXPECT_NE(World::Find("OverlayObject"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->name, "First");
    EXPECT_TRUE(SceneManager::UnloadScene("Overlay"));
    EXPECT_EQ(World::Find("OverlayObject"), nullptr);
    EXPECT_NE(World::Find("FirstObject"), nullptr);
    // The scene has left the list, so a second unload finds no such name and reports false.
    EXPECT_FALSE(SceneManager::UnloadScene("Overlay"));
}

TEST_F(SceneTest, LoadInsideAFrameHappensAtItsEnd)
{
    struct Loader : Component {
        // Starts as true so that the check below also fails if Update never ran.
        bool sawSecond = true;
        void Update() override
        {
            SceneManager::LoadScene("Second");
            // Looks directly after the request, while the frame is still running and the load is
            // only queued.
            sawSecond = World::Find("SecondObject") != nullptr;
        }
    };
    SceneManager::LoadScene("First");
    auto loader = World::Find("FirstObject")->AddComponent<Loader>();
    loop.Step(0.0);
    EXPECT_FALSE(loader->sawSecond);
    EXPECT_NE(World::Find("SecondObject"), nullptr);
}

// The freed pages go back once a loaded scene has drawn its first frame, and
// only then: not while it loads, not on every frame after.
TEST_F(SceneTest, FreedMemoryGoesBackOnceAfterTheLoadedScenesFirstFrame)
{
    struct Loader : Component {
        void Update() override { SceneManager::LoadScene("Second"); }
    };
    SceneManager::LoadScene("First");
    // Loading First sets the countdown to two frame ends; these two steps use it up, so its own
    // return falls before the starting count is read.
    loop.Steps(2, 0.0);
    World::Find("FirstObject")->AddComponent<Loader>();
    // The counter may already hold earlier returns, so only the difference from this value is
    // checked.
    const auto before = Platform::Core::FreedMemoryReturns();
    // Second is loaded at the end of this frame, which sets the countdown to 2; the same frame's
    // end lowers it to 1, so nothing is returned yet.
    loop.Step(0.0);
    EXPECT_EQ(Platform::Core::FreedMemoryReturns(), before) << "the frame that loaded Second";
    // This frame end takes the countdown from 1 to 0, which triggers the single return. The Loader
    // went away with First, so no new load restarts it.
    loop.Step(0.0);
    EXPECT_EQ(Platform::Core::FreedMemoryReturns(), before + 1) << "Second's first frame";
    loop.Steps(3, 0.0);
    EXPECT_EQ(Platform::Core::FreedMemoryReturns(), before + 1);
}

TEST_F(SceneTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed)
{
    SceneManager::LoadScene("First");
    std::string loadedName;
    SceneManager::sceneLoaded().Add([&](Scene& s, LoadSceneMode) { loadedName = s.name; });
    auto op = SceneManager::LoadSceneAsync("Second");
    ASSERT_NE(op, nullptr);
    // Must come before the steps: otherwise the first would bring progress to 0.9 and the second
    // would load the scene.
    op->SetAllowSceneActivation(false);
    bool completed = false;
    op->completed().Add([&] { completed = true; });
    // The first step moves progress from 0 to 0.9; the other four find activation held and change
    // nothing.
    loop.Steps(5, 0.02);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(World::Find("SecondObject"), nullptr);
    op->SetAllowSceneActivation(true);
    // One step is enough, since progress already stands at 0.9: it loads the scene, then marks the
    // operation done and calls its handlers.
    loop.Step(0.02);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(loadedName, "Second");
    EXPECT_EQ(SceneManager::GetActiveScene()->name, "Second");
}

TEST_F(SceneTest, UnknownScenesAndTemplatesAreLoggedNotFatal)
{
    LogCapture log;
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(ObjectTemplates::Instantiate("Prefabs/Nothing"), nullptr);
    EXPECT_TRUE(log.Contains("Nowhere"));
    EXPECT_TRUE(log.Contains("Prefabs/Nothing"));
}

TEST_F(SceneTest, TemplatesAreInstantiatedByResourcePath)
{
    ObjectTemplates::Register("Prefabs/Spark", [](GameObject& go) { go.SetLayer(5); });
    auto a = ObjectTemplates::Instantiate("Prefabs/Spark");
    auto b = ObjectTemplates::Instantiate("Prefabs/Spark");
    ASSERT_NE(a, nullptr);
    // Each call makes a new object, so the two results must differ although they share a template
    // and a name.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->name(), "Spark");
    EXPECT_EQ(a->layer(), 5);
}

TEST_F(SceneTest, AsynchronousUnloadHappensAtTheStartOfTheNextFrame)
{
    SceneManager::LoadScene("First");
    SceneManager::LoadScene("Overlay", LoadSceneMode::Additive);
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Nowhere"), nullptr);
    // The option is passed only to show that it is accepted; it does not change what is unloaded.
    auto op = SceneManager::UnloadSceneAsync("Overlay", UnloadSceneOptions::UnloadAllEmbeddedSceneObjects);
    ASSERT_NE(op, nullptr);
    EXPECT_FALSE(op->isDone());
    EXPECT_NE(World::Find("OverlayObject"), nullptr) << "not before the next frame";
    // The request is carried out during this step, so the operation is done and only Overlay's
    // object is gone.
    loop.Step(0.02);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(SceneManager::GetSceneByName("Overlay"), nullptr);
    EXPECT_EQ(World::Find("OverlayObject"), nullptr);
    EXPECT_NE(World::Find("FirstObject"), nullptr);
}
