/*
 * Tests the transitioners that copy a scene object, in their plain, component and settings-asset
 * forms, and the installer that binds one. A fake curtain writes its calls to a shared trace,
 * while a count of live objects shows when a copy appears and goes. The loop is stepped by hand,
 * so tasks and delayed destruction move on only when a test steps it.
 */
#include "libs/transitions/SceneTransitioner.h"

#include "libs/transitions/SceneMonoTransitioner.h"
#include "libs/transitions/ScriptableSceneTransitioner.h"
#include "libs/transitions/TransitionerManager.h"
#include "libs/transitions/TransitionerMonoInstaller.h"
#include "platform/di/DiContainer.h"
#include "platform/async/TaskLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Mirabon::Transitions;
using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Engine::GameObject;
using Platform::Engine::ObjectTemplates;
using Platform::Engine::SceneManager;
using Platform::Engine::World;
using Platform::Testing::TestLoop;

namespace {

// Global because the curtains are made inside the code under test, where no trace can be handed to
// them. The fixture clears it before each test.
std::vector<std::string> g_Trace;

// A transition object's component: each half takes one frame.
struct Curtain : MonoTransitioner {
    Task<> Intro(CancellationToken token) override
    {
        g_Trace.push_back("curtain intro");
        co_await Platform::Async::NextFrame(token);
    }
    Task<> Outro(CancellationToken token) override
    {
        g_Trace.push_back("curtain outro");
        co_await Platform::Async::NextFrame(token);
    }
    void Dispose() override { g_Trace.push_back("curtain dispose"); }
};

// The transitioner goes on a child named Cloth, not on the object itself, so the tests also cover
// the search through children and destruction from the root. Curtains() counts by this name, so
// the two must match.
void BuildCurtain(GameObject& go)
{
    auto child = GameObject::Create("Cloth", &go.transform());
    child->AddComponent<Curtain>();
}

struct SceneTransitionerTest : ::testing::Test {
    TestLoop loop;
    SceneTransitionerTest()
    {
        g_Trace.clear();
        ObjectTemplates::Register("Test/Transitions/Curtain", BuildCurtain);
        SceneManager::Register("A", [](auto&) { GameObject::Create("InA"); });
        SceneManager::Register("B", [](auto&) { GameObject::Create("InB"); });
    }
    void Run(const Task<>& task)
    {
        // At most 50 steps of 0.02 s, which is 1 s of loop time, so a task that never ends fails
        // instead of hanging the test.
        for (int i = 0; i < 50 && !task.IsCompleted(); ++i) {
            loop.Step(0.02);
        }
        // A fatal assertion leaves only this helper; the calling test goes on after it.
        ASSERT_TRUE(task.IsCompleted());
    }
    static int Curtains()
    {
        int n = 0;
        for (const auto& go : World::Instance().Objects()) {
            // The condition adds 1 or 0, so an object that is still listed but already destroyed
            // is not counted.
            n += go->name() == "Cloth" && !go->IsDestroyed();
        }
        return n;
    }
};

} // namespace

TEST_F(SceneTransitionerTest, TheCopyLivesFromIntroToOutroAcrossASceneChange)
{
    SceneManager::LoadScene("A");
    loop.Step(0.02);
    // The path is set in both rounds. In the first the template is set as well and takes
    // precedence; in the second it stays empty, and the copy comes from the builder registered
    // under the path.
    for (const bool fromTemplate : {true, false}) {
        SCOPED_TRACE(fromTemplate ? "template" : "resource path");
        g_Trace.clear();
        SceneTransitioner::Settings settings{"Test/Transitions/Curtain", nullptr, false};
        if (fromTemplate) {
            settings._template = BuildCurtain;
        }
        auto transitioner = std::make_shared<SceneTransitioner>(settings);
        // The factory returns the same object that the test holds, so its state can still be read
        // after the manager has let go of it.
        TransitionerManager manager([transitioner] { return transitioner; });
        Task<> t = manager.Transition([](CancellationToken) -> Task<> {
            EXPECT_EQ(Curtains(), 1) << "covered during the task";
            SceneManager::LoadScene("B");
            // One frame gives the scene change time to happen before the copy is counted again.
            co_await Platform::Async::NextFrame();
            EXPECT_EQ(Curtains(), 1) << "the copy survives the scene change";
        });
        Run(t);
        EXPECT_TRUE(t.IsCompletedSuccessfully());
        EXPECT_EQ(g_Trace, (std::vector<std::string>{"curtain intro", "curtain outro"}))
            << "the copy's own Dispose is not called";
        // Destruction waits for the end of the frame, so the count falls only after another step.
        loop.Step(0.02);
        EXPECT_EQ(Curtains(), 0) << "destroyed after its outro";
        EXPECT_EQ(transitioner->Transitioner(), nullptr);
    }
}

TEST_F(SceneTransitionerTest, UnloadAssetsReleasesAfterTheOutroAndAMissingSourceFailsTheIntro)
{
    // What earlier tests left unheld goes first, so that only this test's release counts.
    Platform::Engine::Resources::UnloadUnusedAssets();
    const auto before = Platform::Engine::Resources::ReleasedAssetCount();
    // Releasers stay registered for the process: the count outlives the test.
    auto releases = std::make_shared<int>(0);
    Platform::Engine::Resources::AddUnusedAssetsReleaser([releases] {
        ++*releases;
        // Reporting nothing released keeps the released count at its earlier value, while the
        // shared counter still shows that the releaser was called.
        return std::size_t{0};
    });
    auto transitioner =
        std::make_shared<SceneTransitioner>(SceneTransitioner::Settings{"Test/Transitions/Curtain", nullptr, true});
    Task<> covered = transitioner->Intro({});
    Run(covered);
    Task<> uncovered = transitioner->Outro({});
    Run(uncovered);
    EXPECT_TRUE(uncovered.IsCompletedSuccessfully());
    // The intro must not unload anything: the single call comes from the outro.
    EXPECT_EQ(*releases, 1);
    EXPECT_EQ(Platform::Engine::Resources::ReleasedAssetCount(), before);

    // The next lookup is meant to miss, so its log is turned off, and turned on again at the end
    // for the tests that follow.
    Platform::Engine::Resources::SetLogMisses(false);
    auto missing = std::make_shared<SceneTransitioner>(SceneTransitioner::Settings{"Test/Transitions/None", {}, false});
    Task<> failed = missing->Intro({});
    // No step is needed: the intro runs up to its first wait when called, and it fails in MakeCopy
    // before reaching one. The error is kept in the task until GetResult throws it.
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.GetResult(), std::runtime_error);
    Platform::Engine::Resources::SetLogMisses(true);
}

TEST_F(SceneTransitionerTest, ComponentAndSettingsAssetForms)
{
    auto holder = GameObject::Create("Holder");
    auto mono = holder->AddComponent<SceneMonoTransitioner>(
        SceneTransitioner::Settings{"Test/Transitions/Curtain", nullptr, false});
    // No step has run since the component was added, so waking happens inside AddComponent.
    ASSERT_NE(mono->Transitioner(), nullptr) << "made when the component wakes";
    Task<> in = mono->Intro({});
    Run(in);
    EXPECT_EQ(Curtains(), 1);
    // Disposing without an outro must still remove the copy, once the next step has carried out
    // the destruction.
    mono->Dispose();
    loop.Step(0.02);
    EXPECT_EQ(Curtains(), 0);

    g_Trace.clear();
    auto asset = Platform::Engine::ScriptableObject::Create<ScriptableSceneTransitioner>(
        "Wall", [](ScriptableSceneTransitioner& a) { a.settings.resourcePath = "Test/Transitions/Curtain"; });
    TransitionerManager manager([asset] { return asset; });
    Task<> both = manager.Transition([](CancellationToken) -> Task<> { co_return; });
    Run(both);
    EXPECT_TRUE(both.IsCompletedSuccessfully());
    // Dispose runs twice on the asset, once at the end of its outro and once from the manager, yet
    // the copy's own Dispose is traced once because the asset remembers that it has destroyed the
    // copy.
    EXPECT_EQ(g_Trace, (std::vector<std::string>{"curtain intro", "curtain outro", "curtain dispose"}))
        << "the settings asset disposes the copy before destroying it";
    loop.Step(0.02);
    EXPECT_EQ(Curtains(), 0);
    EXPECT_NE(asset->Transitioner(), nullptr) << "it still names the destroyed copy";
}

TEST_F(SceneTransitionerTest, TheMonoInstallerBindsItsTransitionerUnderItsInterfaces)
{
    auto go = GameObject::Create("Installer");
    auto curtain = go->AddComponent<Curtain>();
    auto installer = go->AddComponent<TransitionerMonoInstaller>();
    installer->monoTransitioner = curtain;
    Platform::Di::DiContainer container;
    container.Install(*installer);
    // The cast takes the address of the curtain's ITransitioner part, which is the pointer the
    // container hands out for that interface.
    EXPECT_EQ(container.Resolve<ITransitioner>().get(), static_cast<ITransitioner*>(curtain.get()));
    EXPECT_EQ(container.Resolve<MonoTransitioner>(), curtain);
    // Exactly one entry, although the curtain is bound under several types, so that disposing the
    // container disposes it once.
    ASSERT_EQ(container.ResolveAll<Platform::Di::IDisposable>().size(), 1u);
    g_Trace.clear();
    container.Dispose();
    EXPECT_EQ(g_Trace, std::vector<std::string>{"curtain dispose"}) << "disposed with the container";
}
