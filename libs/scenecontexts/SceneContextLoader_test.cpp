/*
 * Runs scene loads on a hand-stepped loop and checks which scenes remain, in what order others go,
 * and which container becomes the parent of the new scene's container. The fixture registers small
 * scenes whose context installs its own loader, so the loader answered by one load can start the
 * next and a test builds its tree step by step. Loads start from the project container's loader,
 * which has no scene context. The tests of the mono loader fill g_MonoSettings before they load
 * scene M, because M's builder reads it while the scene is being built.
 */
#include "libs/scenecontexts/SceneContextLoader.h"

#include "libs/scenecontexts/ISceneContextLoaderExtensions.h"
#include "libs/scenecontexts/SceneContextExtensions.h"
#include "libs/scenecontexts/SceneContextMonoLoader.h"
#include "libs/scenecontexts/SceneContextSettingsInstaller.h"
#include "platform/async/TaskLoop.h"
#include "platform/di/ProjectContext.h"
#include "platform/di/SceneContext.h"
#include "platform/di/SceneContextRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/input/InputInjector.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace HLDN::SceneContexts;
using Platform::Async::Task;
using Platform::Di::DiContainer;
using Platform::Di::LoadSceneRelationship;
using Platform::Di::ProjectContext;
using Platform::Di::SceneContext;
using Platform::Di::SceneContextRegistry;
using Platform::Engine::GameObject;
using Platform::Engine::LoadSceneMode;
using Platform::Engine::LoadSceneParameters;
using Platform::Engine::SceneManager;
using Platform::Testing::LogCapture;
using Platform::Testing::TestLoop;

namespace {

// What every scene context of the tests installs: its own loader.
struct LoaderInstaller : Platform::Di::Installer {
    // The loader is bound under its interface as well as its own type, as the tests resolve it as
    // ISceneContextLoader. It is bound in the container of the scene's context, so a request made
    // through it is anchored at that scene.
    void InstallBindings() override { Container().BindInterfacesAndSelfTo<SceneContextLoader>().AsSingle(); }
};

std::shared_ptr<SceneContextSettingsInstaller> g_Settings;
// The builder of M dereferences this when the scene is built, so it must be set before M is
// loaded. Tests that never load M leave it null.
std::shared_ptr<SceneContextMonoLoader::Settings> g_MonoSettings;

// A scene holding one context with the contract of its own name.
void ContextScene(Platform::Engine::Scene& scene, std::vector<std::string> parentContracts = {})
{
    auto go = GameObject::Create("Context " + scene.name);
    std::vector<std::shared_ptr<Platform::Di::IInstaller>> installers{std::make_shared<LoaderInstaller>()};
    // The scene's name is its only contract, so a search for "A" matches the same context whether
    // it goes by contract or by scene name.
    go->AddComponent<SceneContext>(installers, std::vector<std::string>{scene.name}, std::move(parentContracts));
}

struct SceneContextLoaderTest : ::testing::Test {
    TestLoop loop;
    // Scene names in the order their unload events arrive. Tests clear it just before the load
    // they examine, so that unloads from the setup don't count.
    std::vector<std::string> unloaded;

    SceneContextLoaderTest()
    {
        // The queue is reset through the class, not through one loader: requests made on different
        // loaders wait in the same queue, and each test has to start with a fresh one.
        SceneContextLoader::ResetQueue();
        // These five name no parent contract, so their parents come from the relationship given
        // with the request alone.
        for (const char* name : {"A", "B", "C", "D", "E"}) {
            SceneManager::Register(name, [](auto& scene) { ContextScene(scene); });
        }
        // The context of P asks for the contract "A" by itself, which matches the entry for P in
        // the scene settings below.
        SceneManager::Register("P", [](auto& scene) { ContextScene(scene, {"A"}); });
        // The lambda reads g_MonoSettings when M is built, not when it is registered here. Each
        // load of M therefore gets the settings of the moment, which lets a test load M again with
        // others.
        SceneManager::Register("M", [](auto& scene) {
            ContextScene(scene);
            GameObject::Create("Loader")->AddComponent<SceneContextMonoLoader>(*g_MonoSettings);
        });
        // The project's context hands every loader the scene settings: P finds its parent by contract.
        g_Settings = Platform::Engine::ScriptableObject::Create<SceneContextSettingsInstaller>(
            "Scenes", [](SceneContextSettingsInstaller& s) {
                SceneContextLoader::SceneSettings p;
                p.scene = HLDN::SceneField("P");
                p.contract = "P";
                p.parentContract = "A";
                s.scenes = SceneContextLoader::Settings({p});
            });
        ProjectContext::Container()->Install(*g_Settings);
        // The project container gets a loader too. It is the starting point of the tests, since no
        // scene context exists before the first load.
        ProjectContext::Container()->BindInterfacesAndSelfTo<SceneContextLoader>().AsSingle();
        SceneManager::sceneUnloaded().Add([this](const std::string& name) { unloaded.push_back(name); });
    }
    ~SceneContextLoaderTest() override { g_Settings.reset(); }

    // One press and release of the back key, a frame each.
    void ReleaseBack(Platform::Input::InputInjector& input)
    {
        // Each key change is followed by a step before EndFrame, so the components' Update runs
        // while the change still belongs to the current frame. The press alone starts nothing; the
        // load begins in the second step.
        input.PressKey(Platform::Input::KeyCode::Escape);
        loop.Step(0.02);
        input.EndFrame();
        input.ReleaseKey(Platform::Input::KeyCode::Escape);
        loop.Step(0.02);
        input.EndFrame();
    }

    // Steps the loop until the task ends, for at most 100 frames of 0.02, which is 2 seconds of
    // game time. GetResult rethrows the exception of a faulted task, so tests that expect a
    // failure look at the task themselves when the load needs frames to fail.
    template <typename T>
    T Run(Task<T> task)
    {
        for (int i = 0; i < 100 && !task.IsCompleted(); ++i) {
            loop.Step(0.02);
        }
        EXPECT_TRUE(task.IsCompleted());
        return task.GetResult();
    }
    static std::shared_ptr<SceneContext> ContextOf(const std::string& scene)
    {
        return SceneContextRegistry::GetSceneContextForScene(scene);
    }
    static std::shared_ptr<ISceneContextLoader> LoaderOf(const std::string& scene)
    {
        return ContextOf(scene)->Container()->Resolve<ISceneContextLoader>();
    }
    // Answers the loader of the new scene's context, not the one passed in, so calls can be
    // chained to build a deeper tree.
    std::shared_ptr<ISceneContextLoader> Load(const std::shared_ptr<ISceneContextLoader>& loader,
                                              const std::string& scene, LoadSceneMode mode,
                                              LoadSceneRelationship relationship)
    {
        return Run(ISceneContextLoaderExtensions::LoadSceneAsync(loader, scene, mode, relationship));
    }
    // The scene must be loaded, as its context is dereferenced. The result holds pointers, so
    // comparing two lists checks that they name the very same containers.
    static std::vector<std::shared_ptr<DiContainer>> ParentsOf(const std::string& scene)
    {
        return ContextOf(scene)->Container()->ParentContainers();
    }
    // The names come in the scene manager's order, which the expectations rely on: loading A, C, E
    // and D gives exactly that list, whatever the parents are.
    static std::vector<std::string> Loaded()
    {
        std::vector<std::string> names;
        for (int i = 0; i < SceneManager::sceneCount(); ++i) {
            names.push_back(SceneManager::GetSceneAt(i)->name);
        }
        return names;
    }
};

} // namespace

// Builds A with the children C and D, and E beneath C, then replaces everything under A with one
// Single load. The tree has two levels so that the order between branches and the order within a
// branch both show.
TEST_F(SceneContextLoaderTest, ASingleChildLoadUnloadsTheAnchorsSubtreeNewestAndDeepestFirst)
{
    const auto project = ProjectContext::Container()->Resolve<ISceneContextLoader>();
    EXPECT_EQ(project->Context(), nullptr);
    auto a = Load(project, "A", LoadSceneMode::Single, LoadSceneRelationship::Child);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Context(), ContextOf("A")) << "the answer is the new context's loader";
    EXPECT_EQ(ParentsOf("A"), std::vector{ProjectContext::Container()}) << "no context: the project's";
    auto c = Load(a, "C", LoadSceneMode::Additive, LoadSceneRelationship::Child);
    Load(c, "E", LoadSceneMode::Additive, LoadSceneRelationship::Child); // a grandchild of A
    Load(a, "D", LoadSceneMode::Additive, LoadSceneRelationship::Child);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"A", "C", "E", "D"}));
    EXPECT_TRUE(SceneContextExtensions::IsAncestorOf(ContextOf("A"), ContextOf("E")));
    EXPECT_EQ(SceneContextExtensions::GetParentContext(ContextOf("E"), SceneContextRegistry::Instance()),
              ContextOf("C"));
    // Ancestors are listed from the outermost inwards and without the context itself: for E that
    // is A, then C.
    EXPECT_EQ(SceneContextExtensions::GetAncestorContexts(ContextOf("E"), SceneContextRegistry::Instance()),
              (std::vector{ContextOf("A"), ContextOf("C")}));

    unloaded.clear();
    // The asking loader belongs to A and the relationship is Child, so A is the anchor and only
    // what hangs beneath it goes. D was loaded last and leaves first; then comes the branch of C,
    // where the child E has to go before its parent C.
    Load(a, "B", LoadSceneMode::Single, LoadSceneRelationship::Child);
    EXPECT_EQ(unloaded, (std::vector<std::string>{"D", "E", "C"}));
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"A", "B"})) << "B loads additively, A stays";
    EXPECT_EQ(ParentsOf("B"), std::vector{ContextOf("A")->Container()});
}

TEST_F(SceneContextLoaderTest, SiblingsShareParentsAndAParentContractImposesNone)
{
    auto a = Load(ProjectContext::Container()->Resolve<ISceneContextLoader>(), "A", LoadSceneMode::Single,
                  LoadSceneRelationship::None);
    auto c = Load(a, "C", LoadSceneMode::Additive, LoadSceneRelationship::Child);
    // A sibling takes over the parents of the asking loader's context. C asks, and C's parent is
    // A, so D ends up under A and not under C.
    auto d = Load(c, "D", LoadSceneMode::Additive, LoadSceneRelationship::Sibling);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"A", "C", "D"})) << "the loader's own scene stays";
    EXPECT_EQ(ParentsOf("D"), ParentsOf("C"));
    EXPECT_EQ(ParentsOf("D"), std::vector{ContextOf("A")->Container()});

    // P is listed with the parent contract "A": asked as D's child it finds A itself.
    auto p = Load(d, "P", LoadSceneMode::Additive, LoadSceneRelationship::Child);
    EXPECT_EQ(ParentsOf("P"), std::vector{ContextOf("A")->Container()});
    // The relationship patch is called on the concrete class, so the interface pointer is cast
    // down first.
    const auto* loader = dynamic_cast<SceneContextLoader*>(d.get());
    ASSERT_NE(loader, nullptr);
    // P has a parent contract in the settings, so the requested Sibling is replaced by None and
    // the contract alone decides the parent. B has no entry there, and its request passes through
    // unchanged.
    EXPECT_EQ(loader->GetLoadSceneRelationshipPatch("P", LoadSceneRelationship::Sibling), LoadSceneRelationship::None);
    EXPECT_EQ(loader->GetLoadSceneRelationshipPatch("B", LoadSceneRelationship::Sibling),
              LoadSceneRelationship::Sibling);
    // Its anchor still follows the request: a Single load as D's child keeps A and C.
    unloaded.clear();
    // The anchor is D, and nothing hangs beneath D because P went under A. The Single load
    // therefore unloads nothing and B is simply added at the end.
    Load(d, "B", LoadSceneMode::Single, LoadSceneRelationship::Child);
    EXPECT_EQ(unloaded, std::vector<std::string>{}) << "P is A's child, not D's";
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"A", "C", "D", "P", "B"}));
}

TEST_F(SceneContextLoaderTest, LoadingUnderAnAncestorFoundByContractOrSceneName)
{
    auto a = Load(ProjectContext::Container()->Resolve<ISceneContextLoader>(), "A", LoadSceneMode::Single,
                  LoadSceneRelationship::None);
    auto c = Load(a, "C", LoadSceneMode::Additive, LoadSceneRelationship::Child);
    // The request starts at C, yet the load is handed to the loader of the ancestor that matches
    // "A". Child is then meant relative to A, which is why D does not become a child of C.
    Run(ISceneContextLoaderExtensions::LoadSceneInAncestorContext(c, "A", "D", {LoadSceneMode::Additive},
                                                                  LoadSceneRelationship::Child));
    EXPECT_EQ(ParentsOf("D"), std::vector{ContextOf("A")->Container()}) << "loaded through A's loader";
    // The search begins with the asking context itself, so naming C from C's own loader is valid
    // and makes E its child.
    Run(ISceneContextLoaderExtensions::LoadSceneInAncestorContext(c, "C", "E", {LoadSceneMode::Additive},
                                                                  LoadSceneRelationship::Child));
    EXPECT_EQ(ParentsOf("E"), std::vector{ContextOf("C")->Container()}) << "its own name: the loader itself";

    // The task is not passed to Run: with no matching ancestor it must already be faulted when the
    // call returns, before the loop makes a step.
    Task<> none = ISceneContextLoaderExtensions::LoadSceneInAncestorContext(c, "Z", "B", {LoadSceneMode::Additive},
                                                                            LoadSceneRelationship::Child);
    ASSERT_TRUE(none.IsFaulted());
    try {
        none.GetResult();
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Scene C has no ancestor with contract Z");
    }
}

TEST_F(SceneContextLoaderTest, BadRequestsFailTheirTask)
{
    const auto project = ProjectContext::Container()->Resolve<ISceneContextLoader>();
    auto a = Load(project, "A", LoadSceneMode::Single, LoadSceneRelationship::None);

    // The value 7 is none of the enumerators. The call itself does not throw; the exception is
    // kept in the task and comes out at GetResult.
    auto badRelationship = a->LoadSceneAsync("B", {}, static_cast<LoadSceneRelationship>(7));
    ASSERT_TRUE(badRelationship.IsFaulted());
    EXPECT_THROW(badRelationship.GetResult(), std::out_of_range);

    // Sibling means sharing the parents of the asking loader's scene context, and the project's
    // loader has no such context.
    auto sibling = project->LoadSceneAsync("B", {LoadSceneMode::Additive}, LoadSceneRelationship::Sibling);
    ASSERT_TRUE(sibling.IsFaulted());
    try {
        sibling.GetResult();
        ADD_FAILURE();
    } catch (const Platform::Di::DiException& e) {
        EXPECT_STREQ(e.what(), "Cannot use LoadSceneRelationship.Sibling when loading scenes from ProjectContext");
    }

    LogCapture log;
    // This request is well formed and names a scene that was never registered, so it gets up to
    // ten frames to fail. Run would not do here, because its GetResult would rethrow the failure.
    auto unknown = a->LoadSceneAsync("Nowhere", {LoadSceneMode::Additive}, LoadSceneRelationship::Child);
    for (int i = 0; i < 10 && !unknown.IsCompleted(); ++i) {
        loop.Step(0.02);
    }
    EXPECT_TRUE(unknown.IsFaulted());
    // The next load is not held up by the failed one.
    Load(a, "B", LoadSceneMode::Additive, LoadSceneRelationship::Child);
    EXPECT_EQ(ParentsOf("B"), std::vector{ContextOf("A")->Container()});
}

TEST_F(SceneContextLoaderTest, LoadsAskedTogetherRunOneAfterTheOtherWithTheirOwnParents)
{
    auto a = Load(ProjectContext::Container()->Resolve<ISceneContextLoader>(), "A", LoadSceneMode::Single,
                  LoadSceneRelationship::None);
    auto c = Load(a, "C", LoadSceneMode::Additive, LoadSceneRelationship::Child);
    // Both requests are made before the loop takes another step, and by different loaders, so the
    // second one is waiting while the first is under way.
    auto first = a->LoadSceneAsync("D", {LoadSceneMode::Additive}, LoadSceneRelationship::Child);
    auto second = c->LoadSceneAsync("E", {LoadSceneMode::Additive}, LoadSceneRelationship::Child);
    Run(std::move(first));
    Run(std::move(second));
    // Each load keeps the parent of the loader it was asked from: D goes under A and E under C.
    // Queuing must not let one request pick up the parents of the other.
    EXPECT_EQ(ParentsOf("D"), std::vector{ContextOf("A")->Container()});
    EXPECT_EQ(ParentsOf("E"), std::vector{ContextOf("C")->Container()});
}

TEST_F(SceneContextLoaderTest, AMonoLoaderOnEscapeLoadsOnTheReleaseOfTheBackKey)
{
    // The relationship is left at its default, so the check further down that B's parent is M's
    // container also covers that default.
    g_MonoSettings = std::make_shared<SceneContextMonoLoader::Settings>();
    g_MonoSettings->loadOnEvent = SceneContextMonoLoader::LoadEvent::Escape;
    g_MonoSettings->sceneToLoad = HLDN::SceneField("B");
    g_MonoSettings->parameters.loadSceneMode = LoadSceneMode::Additive;
    Load(ProjectContext::Container()->Resolve<ISceneContextLoader>(), "M", LoadSceneMode::Single,
         LoadSceneRelationship::None);
    auto mono = Platform::Engine::World::FindObjectOfType<SceneContextMonoLoader>();
    ASSERT_NE(mono, nullptr);
    ASSERT_NE(mono->loader, nullptr) << "injected by its scene's context";

    Platform::Input::InputInjector input;
    input.PressKey(Platform::Input::KeyCode::Escape);
    // The key stays down for three frames without a release, so Update has several chances to
    // react to the press wrongly.
    loop.Steps(3, 0.02);
    input.EndFrame();
    EXPECT_FALSE(mono->IsLoaded()) << "pressing is not enough";
    LogCapture log;
    input.ReleaseKey(Platform::Input::KeyCode::Escape);
    loop.Step(0.02);
    input.EndFrame();
    // The load needs some frames after the release. The loop stops as soon as the component
    // reports success, and gives up after 20 frames.
    for (int i = 0; i < 20 && !mono->IsLoaded(); ++i) {
        loop.Step(0.02);
    }
    EXPECT_TRUE(mono->IsLoaded());
    EXPECT_EQ(ParentsOf("B"), std::vector{ContextOf("M")->Container()}) << "a child by default";

    // B exists by now and the first load has ended, so this release is stopped by the check for an
    // existing scene, not by the one for a load under way.
    ReleaseBack(input);
    EXPECT_TRUE(log.Contains("Scene B already loaded, skipping load"));
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"M", "B"}));
    g_MonoSettings.reset();
}

TEST(SceneContextLoaderSettings, TheMapIsRebuiltAfterEveryReadAndALaterEntryWins)
{
    SceneContextLoader::SceneSettings first;
    first.scene = HLDN::SceneField("Profile");
    first.parentContract = "Account";
    // The copy keeps the scene name "Profile", so both entries compete for the same key. They
    // differ only in the parent contract, which is cleared in the second.
    SceneContextLoader::SceneSettings second = first;
    second.parentContract.clear();
    SceneContextLoader::Settings settings({first});
    EXPECT_TRUE(settings.HasParentContract("Profile"));
    EXPECT_FALSE(settings.HasParentContract("Menu"));
    // Adding to the list directly leaves the lookup map as it was, so the answer below still comes
    // from the first entry.
    settings.scenes.push_back(second);
    EXPECT_TRUE(settings.HasParentContract("Profile")) << "the map is not rebuilt until a read";
    // Rebuilding goes through the list in order: the two entries fall on one key, leaving a map of
    // size 1 that holds the later entry, the one with no parent contract.
    settings.OnAfterDeserialize();
    EXPECT_EQ(settings.sceneSettingsMap.size(), 1u);
    EXPECT_FALSE(settings.HasParentContract("Profile")) << "the later entry replaced the earlier one";
    // A loader may be made with neither a context nor settings; both accessors must still work.
    SceneContextLoader loader(nullptr, nullptr);
    EXPECT_TRUE(loader.GetSettings().scenes.empty()) << "no settings given: an empty record";
    EXPECT_EQ(loader.Context(), nullptr);
}

namespace {

// Writes down how many scenes are loaded at each call, which shows whether the load really ran
// between the covering and the uncovering. The trace is borrowed: it must be set before the first
// Intro and outlive the calls.
struct NotingTransitioner : Mirabon::Transitions::ITransitioner {
    std::vector<std::string>* trace = nullptr;
    // Frames the covering takes; none by default.
    int introFrames = 0;
    Task<> Intro(Platform::Async::CancellationToken) override
    {
        trace->push_back("intro with " + std::to_string(SceneManager::sceneCount()) + " scenes");
        // Waiting here keeps the component's load under way for a known number of frames, so that
        // a test can trigger it again in the meantime.
        if (introFrames > 0) {
            co_await Platform::Async::DelayFrame(introFrames);
        }
    }
    Task<> Outro(Platform::Async::CancellationToken) override
    {
        trace->push_back("outro with " + std::to_string(SceneManager::sceneCount()) + " scenes");
        co_return;
    }
    void Dispose() override {}
};

} // namespace

TEST_F(SceneContextLoaderTest, AMonoLoaderOnItsFirstFrameCoversItsLoadAndLogsAFailure)
{
    // The second round loads M with Single from the project's loader, which clears away the scenes
    // of the first round. That is why the intro counts one scene both times.
    for (const char* scene : {"B", "Nowhere"}) {
        SCOPED_TRACE(scene);
        g_MonoSettings = std::make_shared<SceneContextMonoLoader::Settings>();
        g_MonoSettings->loadOnEvent = SceneContextMonoLoader::LoadEvent::OnFirstFrame;
        g_MonoSettings->transitionEnabled = true;
        g_MonoSettings->sceneToLoad = HLDN::SceneField(scene);
        g_MonoSettings->parameters.loadSceneMode = LoadSceneMode::Additive;
        std::vector<std::string> trace;
        auto transitioner = std::make_shared<NotingTransitioner>();
        transitioner->trace = &trace;
        LogCapture log;
        // The extra bindings put the transitioner into the container of M's own context, where the
        // mono loader looks for it on injection.
        Run(ISceneContextLoaderExtensions::LoadSceneAsync(
            ProjectContext::Container()->Resolve<ISceneContextLoader>(), "M", LoadSceneMode::Single,
            LoadSceneRelationship::None, [transitioner](DiContainer& c) {
                c.Bind<Mirabon::Transitions::ITransitioner>().FromInstance(transitioner);
            }));
        auto mono = Platform::Engine::World::FindObjectOfType<SceneContextMonoLoader>();
        ASSERT_NE(mono, nullptr);
        // The number of steps is fixed, because waiting for IsLoaded would never end early in the
        // failing case.
        for (int i = 0; i < 20; ++i) {
            loop.Step(0.02);
        }
        if (std::string(scene) == "B") {
            EXPECT_TRUE(mono->IsLoaded());
            // Only M exists when the intro starts, and M and B exist at the outro, so the load
            // took place while the screen was covered.
            EXPECT_EQ(trace, (std::vector<std::string>{"intro with 1 scenes", "outro with 2 scenes"}));
        } else {
            EXPECT_FALSE(mono->IsLoaded()) << "a failed load leaves it unloaded";
            EXPECT_TRUE(log.Contains("Nowhere")) << "and is logged";
            EXPECT_EQ(trace, std::vector<std::string>{"intro with 1 scenes"}) << "no outro after a failure";
        }
    }
    g_MonoSettings.reset();
}

TEST_F(SceneContextLoaderTest, AMonoLoaderOnEscapeStartsOneLoadForReleasesWhileItsLoadIsUnderWay)
{
    struct Case {
        const char* scene;
        // A second release while the first load still covers the screen, or once it has ended.
        bool whileLoading;
        std::vector<std::string> trace;
        std::vector<std::string> loaded;
    };
    // In the first case the second release is swallowed, so there is one intro and one outro. In
    // the second case both releases start a load and both fail, so there are two intros, no outro
    // and only M remains.
    const Case cases[] = {
        {"B", true, {"intro with 1 scenes", "outro with 2 scenes"}, {"M", "B"}},
        // A failed load does not leave the component deaf: the next release tries again.
        {"Nowhere", false, {"intro with 1 scenes", "intro with 1 scenes"}, {"M"}},
    };
    Platform::Input::InputInjector input;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        g_MonoSettings = std::make_shared<SceneContextMonoLoader::Settings>();
        g_MonoSettings->loadOnEvent = SceneContextMonoLoader::LoadEvent::Escape;
        g_MonoSettings->transitionEnabled = true;
        g_MonoSettings->sceneToLoad = HLDN::SceneField(c.scene);
        g_MonoSettings->parameters.loadSceneMode = LoadSceneMode::Additive;
        std::vector<std::string> trace;
        auto transitioner = std::make_shared<NotingTransitioner>();
        transitioner->trace = &trace;
        // ReleaseBack steps two frames, so a second release right after the first falls well
        // inside these ten frames of covering.
        transitioner->introFrames = 10;
        LogCapture log;
        Run(ISceneContextLoaderExtensions::LoadSceneAsync(
            ProjectContext::Container()->Resolve<ISceneContextLoader>(), "M", LoadSceneMode::Single,
            LoadSceneRelationship::None, [transitioner](DiContainer& container) {
                container.Bind<Mirabon::Transitions::ITransitioner>().FromInstance(transitioner);
            }));

        ReleaseBack(input);
        // Thirty frames outlast the ten of the intro, so the first load has failed and its flag is
        // cleared before the next release.
        if (!c.whileLoading) {
            loop.Steps(30, 0.02);
        }
        ReleaseBack(input);
        loop.Steps(30, 0.02);
        EXPECT_EQ(trace, c.trace);
        EXPECT_EQ(Loaded(), c.loaded);
        // The warning belongs to the overlapping case alone. After a failure neither the flag nor
        // an existing scene stops the second attempt.
        EXPECT_EQ(log.Contains("Scene B already loading, skipping load"), c.whileLoading);
    }
    g_MonoSettings.reset();
}
