/*
 * Checks the commands run around a shell's modal screen, the scene loader that works between two
 * transitions, and the conversion of a legacy texture's inset to pixels. The fixture registers
 * small scenes under the names the code loads and advances them by hand in steps of 0.05 s, so
 * each wait can be counted in frames. Results are read from the active scene's name, the captured
 * log and static flags such as ScIntro::DisableGUI, which have to be reset between cases.
 */
#include "game/foundation/buttons/ButtonManager.h"
#include "game/foundation/legacygui/GUITextureReplacement.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/scenes/AfterCloseUIModalCommand.h"
#include "game/scenes/BeforeShowUIModalCommand.h"
#include "game/scenes/GOLoader.h"
#include "game/scenes/ScBase.h"
#include "game/scenes/ScIntro.h"
#include "game/scenes/ScLoading.h"
#include "game/scenes/SceneMonoLoader.h"
#include "game/testing/GameState.h"

#include "libs/transitions/SceneMonoTransitioner.h"

#include "platform/async/CancellationToken.h"
#include "platform/async/TaskLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/screen/Screen.h"
#include "platform/testing/HeadlessWindow.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Scenes {
namespace {

// Initialised as the program starts, so the headless window is registered before a test body runs.
const bool g_Window = Platform::Testing::HeadlessWindow::Register();

using Platform::Engine::GameObject;
using Platform::Engine::SceneManager;

// A bare scene controller: the commands need a current ScBase to ask for a change of scene, and
// nothing more of it.
class Controller : public ScBase {
public:
    Controller() : ScBase("Controller") {}
};

class HostScenesTest : public Testing::GameStateTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        ScIntro::DisableGUI = false;
        loop = std::make_unique<Platform::Testing::TestLoop>();
        // The three game scenes share one builder, so only their names tell them apart. This
        // "Intro" holds no ScIntro; the tests look at the active scene and the static DisableGUI
        // instead.
        for (const char* name : {"Intro", "ScWorldMap", "ScTower"}) {
            SceneManager::Register(name, [](Platform::Engine::Scene&) {
                GameObject::Create("Buttons")->AddComponent<Display::Buttons::ButtonManager>();
                GameObject::Create("Root")->AddComponent<Controller>();
            });
        }
        // Has no controller and no button manager, as opposed to the game scenes above.
        SceneManager::Register("QuilletFamilyLaunchpad", [](Platform::Engine::Scene&) { GameObject::Create("Shell"); });
        SceneManager::Register(ScLoading::SceneName, [](Platform::Engine::Scene&) { ScLoading::BuildScene(); });
    }
    void TearDown() override
    {
        loop.reset();
        ScIntro::DisableGUI = false;
        GameStateTest::TearDown();
    }

public:
    // Public and static because RecordingTransitioner, which is not part of the fixture, calls it
    // too. With no active scene it gives an empty string.
    static std::string Active()
    {
        auto* scene = SceneManager::GetActiveScene();
        return scene != nullptr ? scene->name : "";
    }

protected:
    // Frames until the task ends, at most n.
    void RunUntilDone(const Platform::Async::Task<>& task, int n = 200)
    {
        // With the default bound this gives up after 200 steps, 10 s of loop time. Giving up is no
        // failure here, so callers check the outcome themselves.
        for (int i = 0; i < n && !task.IsCompleted(); ++i) {
            loop->Step(0.05);
        }
    }
    std::unique_ptr<Platform::Testing::TestLoop> loop;
};

// [SECTION] Commands around the shell's modal screens

TEST_F(HostScenesTest, BeforeAShellModalTheTitleIsSilencedAndBroughtBackOnlyWhenNeeded)
{
    // start is the scene the command finds, after the one that must be active in the end, and
    // waited whether the command had to bring the title back first, as from ScWorldMap.
    struct Case {
        const char* start;
        bool shield;
        const char* after;
        bool waited;
    };
    const Case cases[] = {
        {"QuilletFamilyLaunchpad", true, "QuilletFamilyLaunchpad", false},
        {"Intro", true, "Intro", false},
        {"ScWorldMap", true, "Intro", true},
        {"ScWorldMap", false, "Intro", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + (c.shield ? " with the shield" : " without it"));
        // The command of the previous case left this true, which would make the check after
        // Execute pass for nothing.
        ScIntro::DisableGUI = false;
        std::shared_ptr<GOLoader> shield = c.shield ? GOLoader::Create() : nullptr;
        SceneManager::LoadScene(c.start);
        loop->Step(0.05);
        // Capturing begins after the start scene has loaded, so a "FadeLevelComplete" found in the
        // log belongs to the command.
        Platform::Testing::LogCapture log;
        BeforeShowUIModalCommand command;
        auto task = command.Execute({}, nullptr);
        // No frame has run since Execute, so the title must be silenced in the command's first
        // stretch, before it waits for anything.
        EXPECT_TRUE(ScIntro::DisableGUI);
        if (c.shield && c.waited) {
            loop->Step(0.05);
            EXPECT_FALSE(task.IsCompleted()) << "waits for the title behind the shield";
        }
        RunUntilDone(task);
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        EXPECT_TRUE(log.Contains("BeforeShowUIModalCommand"));
        EXPECT_EQ(log.Contains("FadeLevelComplete"), c.waited);
        // Two more seconds would bring out a second or late load, which would change the active
        // scene after the task ended.
        loop->Steps(40, 0.05);
        EXPECT_EQ(Active(), c.after) << "loaded once, and only where needed";
        if (shield) {
            // The shield outlives the scene changes, so it is destroyed and the ScBase statics are
            // reset before the next case makes its own choice.
            Platform::Engine::World::Destroy(shield->gameObject());
            loop->Step(0.05);
            ScBase::ResetStatics();
        }
    }

    AfterCloseUIModalCommand after;
    Platform::Testing::LogCapture log;
    auto done = after.Execute({}, nullptr);
    // Done without a single frame: closing has nothing to wait for. DisableGUI was still true from
    // the last case, so the next check shows that this command clears it.
    EXPECT_TRUE(done.IsCompletedSuccessfully());
    EXPECT_FALSE(ScIntro::DisableGUI);
    EXPECT_TRUE(log.Contains("AfterCloseUIModalCommand"));
}

TEST_F(HostScenesTest, TheWaitForTheTitleEndsOnCancellationOrAfterItsBound)
{
    GOLoader::Create();
    SceneManager::LoadScene("ScWorldMap");
    loop->Step(0.05);
    Platform::Async::CancellationTokenSource cancel;
    BeforeShowUIModalCommand command;
    auto task = command.Execute(cancel.Token(), nullptr);
    loop->Step(0.05);
    ASSERT_FALSE(task.IsCompleted());
    cancel.Cancel();
    // One frame is enough for the wait to notice the cancellation.
    loop->Step(0.05);
    EXPECT_TRUE(task.IsCanceled()) << "ends at once";
    // Cancelling ends the command's wait but not the scene change, so the test waits for the
    // loader itself before it looks at the active scene.
    RunUntilDone(Platform::Async::WaitUntil([] { return !GOLoader::m_IsLoading; }));
    EXPECT_EQ(Active(), "Intro") << "the change it asked for goes on";

    // A title nobody loads: no scene controller asks for it.
    SceneManager::LoadScene("ScTower");
    loop->Step(0.05);
    // Cleared after the step that set up the tower, so the command finds no controller to ask and
    // the title never comes.
    ScBase::m_ScBaseInst = nullptr;
    // A bound of 1 s is 20 steps of 0.05 s: after 10 steps the command still waits, and the 30
    // allowed next are more than it needs.
    command.IntroWaitSeconds = 1.0f;
    Platform::Testing::LogCapture log;
    auto bounded = command.Execute({}, nullptr);
    loop->Steps(10, 0.05);
    EXPECT_FALSE(bounded.IsCompleted());
    RunUntilDone(bounded, 30);
    // Running into the bound counts as success, with a log line, so the modal can still be shown.
    EXPECT_TRUE(bounded.IsCompletedSuccessfully());
    EXPECT_TRUE(log.Contains("BeforeShowUIModalCommand: \"Intro\" is not loaded after 1 s; going on"));
}

// [SECTION] Scene loader between transitions

class RecordingTransitioner : public Transitions::SceneMonoTransitioner {
public:
    // Not owned. It must be set before the loader starts, and the vector must outlive this
    // component.
    std::vector<std::string>* calls = nullptr;
    Platform::Async::Task<> Intro(Platform::Async::CancellationToken) override
    {
        // Noting the active scene with each call shows on which side of the load it came.
        calls->push_back("intro in " + HostScenesTest::Active());
        // Taking a frame to finish makes the loader really wait for the intro instead of finding
        // it already complete.
        co_await Platform::Async::NextFrame();
    }
    Platform::Async::Task<> Outro(Platform::Async::CancellationToken) override
    {
        calls->push_back("outro in " + HostScenesTest::Active());
        co_return;
    }
};

TEST_F(HostScenesTest, TheSceneLoaderLoadsBetweenTheTransitionsIntroAndAStillLivingOutro)
{
    struct Case {
        bool transitioner;
        bool persistent;
        std::vector<std::string> calls;
    };
    // A lasting transitioner plays both parts. The scene's own is destroyed by the load, so the
    // loader's weak pointer yields no outro, and with none at all the scene is just loaded.
    const Case cases[] = {
        {true, true, {"intro in ScWorldMap", "outro in ScTower"}},
        {true, false, {"intro in ScWorldMap"}},
        {false, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.transitioner ? (c.persistent ? "a lasting" : "the scene's") : "no") +
                     " transitioner");
        SceneManager::LoadScene("ScWorldMap");
        std::vector<std::string> calls;
        auto object = GameObject::Create("Loader");
        if (c.transitioner) {
            auto holder = GameObject::Create("Transition");
            if (c.persistent) {
                // Keeps the holder through the single-scene load, which is what lets the outro run
                // in ScTower.
                Platform::Engine::World::DontDestroyOnLoad(holder.get());
            }
            auto t = holder->AddComponent<RecordingTransitioner>();
            t->calls = &calls;
            object->AddComponent<Riraza::App::ServiceLayers::QuilletFamily::SceneMonoLoader>();
            object->GetComponent<Riraza::App::ServiceLayers::QuilletFamily::SceneMonoLoader>()->transitioner = t;
        } else {
            object->AddComponent<Riraza::App::ServiceLayers::QuilletFamily::SceneMonoLoader>();
        }
        // Set after the component is added but before the loop steps, in time for Start to read
        // it.
        object->GetComponent<Riraza::App::ServiceLayers::QuilletFamily::SceneMonoLoader>()->sceneField =
            HLDN::SceneField("ScTower");
        loop->Steps(10, 0.05);
        EXPECT_EQ(Active(), "ScTower");
        EXPECT_EQ(calls, c.calls);
        // The lasting holder would survive into the next case with a pointer to this case's calls,
        // so it is destroyed while the vector still exists.
        if (auto lasting = Platform::Engine::World::Find("Transition")) {
            Platform::Engine::World::Destroy(lasting.get());
            loop->Step(0.05);
        }
    }

    // "Nowhere" is not registered, so the load yields nothing and the routine throws. As no one
    // awaits it, the error shows only in the log, and ScTower from the last case stays active.
    Platform::Testing::LogCapture log;
    GameObject::Create("Loader")
        ->AddComponent<Riraza::App::ServiceLayers::QuilletFamily::SceneMonoLoader>()
        ->sceneField = HLDN::SceneField("Nowhere");
    loop->Steps(3, 0.05);
    EXPECT_TRUE(log.Contains("SceneMonoLoader: the scene 'Nowhere' cannot be loaded"));
    EXPECT_EQ(Active(), "ScTower");
}

// [SECTION] Scene objects placed in reference units

TEST_F(HostScenesTest, FindAndAdaptToScreenRTurnsALegacyTexturesInsetIntoScreenPixels)
{
    // Twice the reference screen: every reference unit is two pixels.
    Platform::Screen::Screen::SetSize(2048, 1536);
    // Brings GUIUtility up to date with the new size before anything is converted; 2048 / 1024 and
    // 1536 / 768 both give a factor of 2.
    Utilities::GUIUtility::RefreshVisibleScreenState();
    auto placed = GameObject::Create("Logo");
    auto texture = placed->AddComponent<LegacyGUIElements::GUITextureReplacement>();
    texture->pixelInset = {10.0f, 20.0f, 30.0f, 40.0f};
    GameObject::Create("Plain");

    EXPECT_EQ(ScBase::FindAndAdaptToScreenR("Logo"), placed);
    // The inset is rewritten on the component itself, position and size alike: 10, 20, 30, 40
    // becomes 20, 40, 60, 80.
    EXPECT_EQ(texture->pixelInset, (Platform::Core::Rect{20.0f, 40.0f, 60.0f, 80.0f}));
    EXPECT_NE(ScBase::FindAndAdaptToScreenR("Plain"), nullptr)
        << "an object without a legacy texture is found as it is";
    EXPECT_EQ(ScBase::FindAndAdaptToScreenR("Missing"), nullptr);
}

} // namespace
} // namespace Mirabon::Zovudedu::Scenes
