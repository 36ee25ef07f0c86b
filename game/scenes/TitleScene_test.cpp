// The title scene as the game builds it, in a run composed as the game composes
// it, on a 1024 x 768 screen with presses and keys played as input.

#include "game/scenes/AgeGatePopUp.h"
#include "game/scenes/IAppContextServiceLayer.h"
#include "game/scenes/ScIntro.h"
#include "game/scenes/TitleButtons.h"
#include "game/scenes/menus/ScMenuChapter.h"
#include "game/scenes/worldmap/ScWorldMap.h"
#include "game/scenes/worldmap/cinematic/Cinematic_Intro.h"
#include "game/testing/PlayScene.h"

#include "platform/core/Application.h"
#include "platform/input/InputInjector.h"
#include "platform/os/RuntimePlatform.h"

#include <gtest/gtest.h>

namespace Mirabon::Zovudedu::Scenes {
namespace {

using Platform::Core::Vector2;
using Platform::Os::RuntimePlatform;

// A host that guards its own parent area, as the family shell does; it counts
// the visits to that area.
class GuardingHost : public IAppContextServiceLayer {
public:
    // No profile is selected in this host, so code that asks for one gets null.
    std::shared_ptr<Quillet::Profiles::IProfile> SelectedProfile() const override { return nullptr; }
    bool IsRequestRateAppEnabled() const override { return false; }
    bool HasExternalServiceOptionButton() const override { return true; }
    bool UsesExternalParentGate() const override { return true; }
    bool ShowParentZoneButton() const override { return true; }
    ServiceLayer Type() const override { return ServiceLayer::Quillet; }
    // Counting, rather than setting a flag, lets the test tell one visit per tap from a repeated
    // one.
    void GoToParentArea() override { ++parentAreaVisits; }
    Platform::Async::Task<> RequestRateApp() override { co_return; }
    std::shared_ptr<Platform::Di::IDisposable> SetupLanguage(std::function<void(Language)>) override { return nullptr; }
    int parentAreaVisits = 0;
};

// Plays the title with scripted input: OpenTitle builds a fresh title, Tap and Back queue input
// and run the frames that answer it, and the tests then read the title's state. The points below
// are places on the 1024 x 768 screen that SetUp and OpenTitle set.
class TitleTest : public Testing::PlaySceneTest {
protected:
    void SetUp() override
    {
        Testing::PlaySceneTest::SetUp();
        // The running test's name is part of the game's name here, so no two tests of this fixture
        // share one.
        SetUpGame("zov-title-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        loop = std::make_unique<Platform::Testing::TestLoop>();
        input = std::make_unique<Platform::Input::InputSystem>(nullptr);
        script = std::make_unique<Platform::Input::InputScript>();
        loop->loop().AddClient(input.get());
        loop->loop().AddClient(script.get());
        Platform::Screen::Screen::SetSize(1024, 768);
        session = std::make_unique<Testing::PlaySession>();
    }
    void TearDown() override
    {
        // The platform override, DisableGUI and the application's quit request are static state
        // that outlives the fixture, so they are put back for the next test.
        Platform::Os::Runtime::SetPlatformForTesting(std::nullopt);
        ScIntro::DisableGUI = false;
        Platform::Core::Application::Reset();
        Testing::PlaySceneTest::TearDown();
    }
    // The title on the platform, optionally in a host that guards its parent area.
    ScIntro& OpenTitle(RuntimePlatform platform = RuntimePlatform::LinuxPlayer,
                       std::shared_ptr<GuardingHost> host = nullptr)
    {
        // A test may open the title more than once, so each opening starts by resetting the game
        // state, then sets the screen, platform and host again before the scene is loaded.
        Testing::ResetGameState();
        Platform::Screen::Screen::SetSize(1024, 768);
        Platform::Os::Runtime::SetPlatformForTesting(platform);
        if (host) {
            // Bound before the scene loads, so the host is already in place when the title is
            // built.
            Platform::Di::ProjectContext::Container()->Bind<IAppContextServiceLayer>().FromInstance(host);
        }
        Platform::Engine::SceneManager::Register(ScIntro::SceneName, ScIntro::BuildScene);
        Platform::Engine::SceneManager::Register(ScMenuChapter::SceneName, ScMenuChapter::BuildScene);
        Platform::Engine::SceneManager::LoadScene(ScIntro::SceneName);
        Frames(2, kFrame);
        EXPECT_NE(ScIntro::instance, nullptr);
        // The reference is to the title that is current now; a test must not use it after a later
        // OpenTitle or another scene load.
        return *ScIntro::instance;
    }
    void Tap(Vector2 at)
    {
        script->Then([at](Platform::Input::InputInjector& in) { in.PressMouseButton(0, at); });
        script->Then([at](Platform::Input::InputInjector& in) { in.ReleaseMouseButton(0, at); });
        Frames(3, kFrame);
    }
    void Back()
    {
        script->Key(Platform::Input::KeyCode::Escape);
        Frames(3, kFrame);
    }
    template <typename T>
    std::shared_ptr<T> Find() const
    {
        return Platform::Engine::World::FindObjectOfType<T>();
    }

    // Seconds per frame: 19 frames make 1.9 s and 25 make 2.5 s, either side of the gate's 2 s
    // hold time.
    static constexpr double kFrame = 0.1;
    static constexpr Vector2 kPlay{512.0f, 470.0f};
    static constexpr Vector2 kOptions{60.0f, 708.0f};
    static constexpr Vector2 kAbout{964.0f, 708.0f};
    // The centre of the screen. kPlay lies 86 pixels away in y and already counts as beside the
    // gate.
    static constexpr Vector2 kGate{512.0f, 384.0f};
};

TEST_F(TitleTest, TheGatePassesOnlyWhenHeldPastItsHoldTimeAndOnceWithTheFingerStillDown)
{
    // The hold time is 2 s; frames of 0.1 s.
    struct Case {
        const char* what;
        int heldFrames;
        bool disabled;
        int actions;
    };
    const Case cases[] = {
        {"released one frame before the hold time", 19, false, 0},
        {"held past the hold time, not yet released", 25, false, 1},
        {"pressed while the title is silenced", 25, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& title = OpenTitle();
        int actions = 0;
        // Opened before the title is silenced, so the third case begins with an open gate that
        // then ignores the press.
        title.m_AgeGatePopUp->Open([&actions] { ++actions; });
        ScIntro::DisableGUI = c.disabled;
        script->Then([](Platform::Input::InputInjector& in) { in.PressMouseButton(0, kGate); });
        Frames(c.heldFrames, kFrame);
        // In the second case the action has already run once although the button is still down:
        // the hold time triggers it, not the release.
        EXPECT_EQ(actions, c.actions);
        if (c.actions == 0 && !c.disabled) {
            EXPECT_TRUE(title.m_AgeGatePopUp->IsOpened()) << "still holding";
            script->Then([](Platform::Input::InputInjector& in) { in.ReleaseMouseButton(0, kGate); });
            // Three more seconds after an early release show that the hold does not go on counting
            // without the finger.
            Frames(30, kFrame);
        }
        // Checked a second time: the count must be the same after the release, so the action
        // neither comes late nor repeats.
        EXPECT_EQ(actions, c.actions);
        EXPECT_EQ(title.m_AgeGatePopUp->IsOpened(), c.disabled) << "a silenced title's gate stays as it was";
        EXPECT_EQ(title.m_AgeGatePopUp->IsHolding(), false);
        // Lifts the button for the cases that still hold it, so the next case starts with a fresh
        // press.
        script->Then([](Platform::Input::InputInjector& in) { in.ReleaseMouseButton(0, kGate); });
        Frames(2, kFrame);
        ScIntro::DisableGUI = false;
    }
}

TEST_F(TitleTest, WithTheMapOffPlayOpensTheChapterListAndTheAboutButtonTheGateUnlessSilenced)
{
    // The first half taps everything while DisableGUI is set and expects no change; the second
    // half opens a new title and shows that the same taps work.
    auto& silenced = OpenTitle();
    ScIntro::DisableGUI = true;
    Tap(kAbout);
    EXPECT_FALSE(silenced.m_AgeGatePopUp->IsOpened());
    Tap(kOptions);
    Tap(kPlay);
    // Called directly, since silencing must also stop the quit question itself and not just the
    // buttons that lead to it.
    silenced.OnApplicationQuitConfirm();
    EXPECT_EQ(silenced.state, ScIntro::State::Intro);
    EXPECT_FALSE(silenced.IsLeavingScene()) << "play and options do nothing";
    ScIntro::DisableGUI = false;

    auto& title = OpenTitle();
    Tap(kAbout);
    EXPECT_TRUE(title.m_AgeGatePopUp->IsOpened());
    // A press beside the open gate closes it; the buttons wait until it is lifted.
    Tap(kPlay);
    EXPECT_FALSE(title.m_AgeGatePopUp->IsOpened());
    EXPECT_NE(Find<ScIntro>(), nullptr);
    // Gives the buttons time to come out of their wait for the gate, or the next tap on play could
    // be lost.
    Frames(2, kFrame);
    // Turned off only now, so that this tap on play leads to the chapter list instead of the map.
    ScWorldMap::EnableWorldMap = false;
    Tap(kPlay);
    EXPECT_EQ(Find<ScIntro>(), nullptr);
    EXPECT_NE(Find<ScMenuChapter>(), nullptr);
}

TEST_F(TitleTest, WithTheMapOnAsAtStartPlayOpensTheMap)
{
    bool mapBuilt = false;
    OpenTitle();
    // The map's builder only sets a flag, so the test learns that play asked for this scene
    // without building the real map.
    Platform::Engine::SceneManager::Register(ScWorldMap::SceneName, [&](Platform::Engine::Scene&) { mapBuilt = true; });
    ASSERT_TRUE(ScWorldMap::EnableWorldMap);
    // Left cleared by the options button or a change of difficulty on the title.
    Cinematic_Intro::AutoPlay = false;
    Tap(kPlay);
    // Two seconds of frames leave time for the change of scene to finish before the flag is read.
    Frames(20, kFrame);
    EXPECT_TRUE(mapBuilt);
    EXPECT_TRUE(Cinematic_Intro::AutoPlay) << "the map that play opens starts on its intro cut-scene";
    EXPECT_EQ(Find<ScMenuChapter>(), nullptr);
}

TEST_F(TitleTest, AHostThatGuardsItsParentAreaIsOpenedInsteadOfTheGate)
{
    auto host = std::make_shared<GuardingHost>();
    auto& title = OpenTitle(RuntimePlatform::LinuxPlayer, host);
    Tap(kAbout);
    // The tap reaches the host exactly once, and the gate stays shut because the host guards the
    // area itself.
    EXPECT_EQ(host->parentAreaVisits, 1);
    EXPECT_FALSE(title.m_AgeGatePopUp->IsOpened());
}

// Back depends on the platform and on what is open: it quits on Android, opens or closes the
// question on desktop, and closes an open gate before anything else.
TEST_F(TitleTest, BackQuitsOnAndroidAndAsksOnDesktopWhereASecondBackClosesTheQuestion)
{
    auto& android = OpenTitle(RuntimePlatform::Android);
    EXPECT_FALSE(Find<BT_Quit>()->m_Visible) << "no quit button on Android";
    Back();
    EXPECT_TRUE(Platform::Core::Application::QuitRequested());
    EXPECT_TRUE(android.IsLeavingScene());
    // Clears the quit request made on Android; otherwise the check that desktop has not quit would
    // see the old one.
    Platform::Core::Application::Reset();

    auto& desktop = OpenTitle(RuntimePlatform::LinuxPlayer);
    EXPECT_TRUE(Find<BT_Quit>()->m_Visible);
    Back();
    EXPECT_EQ(desktop.state, ScIntro::State::Question);
    EXPECT_FALSE(Find<BT_Quit>()->m_Visible) << "hidden while the question shows";
    EXPECT_FALSE(Platform::Core::Application::QuitRequested());
    // The buttons beside the question are hidden with it, and take no tap.
    Tap(kOptions);
    // Comparing the address shows that it is still the same title, not a new one built after a
    // visit to the options. ASSERT stops here because the lines below use desktop.
    ASSERT_EQ(Find<ScIntro>().get(), &desktop) << "the options did not open";
    EXPECT_EQ(desktop.state, ScIntro::State::Question);
    Back();
    EXPECT_EQ(desktop.state, ScIntro::State::Intro);
    EXPECT_FALSE(Platform::Core::Application::QuitRequested());
    // BT_Quit works out m_Visible in its Step, so it needs an Update after the state is back to
    // Intro before it shows again.
    Frames(1, kFrame);
    EXPECT_TRUE(Find<BT_Quit>()->m_Visible);

    // With the gate open, back closes the gate and leaves the title as it is.
    desktop.OpenAgeGatePopUp("ScParentsCorner");
    Back();
    EXPECT_FALSE(desktop.m_AgeGatePopUp->IsOpened());
    EXPECT_EQ(desktop.state, ScIntro::State::Intro);
}

} // namespace
} // namespace Mirabon::Zovudedu::Scenes
