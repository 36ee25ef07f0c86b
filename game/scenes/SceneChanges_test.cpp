#include "game/editor/DebugConsoleManager.h"
#include "game/editor/DebugManager.h"
#include "game/foundation/audio/AudioPlayer.h"
#include "game/foundation/buttons/Button.h"
#include "game/foundation/buttons/ButtonManager.h"
#include "game/foundation/drawing/FontManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/progress/PlayerStatus.h"
#include "game/levels/progress/ProgressionStatusManager.h"
#include "game/scenes/FadeLevelManager.h"
#include "game/scenes/FadeLevelWithCurrentScreenSimple.h"
#include "game/scenes/GOLoader.h"
#include "game/scenes/ProfileContext.h"
#include "game/scenes/ScBase.h"
#include "game/scenes/ScLoading.h"
#include "game/testing/GameState.h"

#include "platform/audio/AudioSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/input/InputInjector.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/screen/Screen.h"
#include "platform/testing/HeadlessWindow.h"
#include "platform/testing/PixelColour.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Scenes {
namespace {

// The initializer runs before main, so the window is registered before any test starts; the value
// itself is not used.
const bool g_Window = Platform::Testing::HeadlessWindow::Register();

using Display::Buttons::ButtonManager;
using Platform::Engine::GameObject;
using Platform::Engine::SceneManager;

// A controller with nothing of its own but hooks, so a test can act from inside the controller's
// update or GUI pass and count the updates that got through.
class TestController : public ScBase {
public:
    TestController() : ScBase("TestController") {}
    bool returnsWhereItBelongs = false;
    int updates = 0;
    // Run once, in the controller's next frame step.
    std::function<void()> onNextUpdate;
    // The screen's own drawing in each GUI pass.
    std::function<void()> onGUI;
    bool BackButtonReturnsWhereItBelongs() override { return returnsWhereItBelongs; }

protected:
    void InternalUpdate() override
    {
        ++updates;
        // The hook is emptied before it runs, so it runs once, and a step may set a new hook for
        // the following frame.
        if (auto step = std::exchange(onNextUpdate, nullptr)) {
            step();
        }
    }
    void InternalOnGUI() override
    {
        if (onGUI) {
            onGUI();
        }
    }
};

// Fills the screen with one colour in each GUI pass.
class Painter : public Platform::Engine::Component {
public:
    Platform::Core::Color colour;
    void OnGUI() override { Platform::Render::Graphics::Clear(colour); }
};

const std::vector<std::string> SceneNames{"ScWorldMap", "ScMenuLevel", "ScOption", "ScTower", "Intro"};

// Each registered scene gets a button manager and a test controller. Tests add the shield or the
// fade themselves, and without either a change is a direct load.
class SceneChangeTest : public Testing::GameStateTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        loop = std::make_unique<Platform::Testing::TestLoop>();
        // The size of the test binary's window, whose pixels are read back.
        Platform::Screen::Screen::SetSize(320, 240);
        for (const auto& name : SceneNames) {
            // The builder runs at each load of the scene, not here. A colour must therefore be in
            // paint before LoadScene is called, and the fixture must outlive the loads.
            SceneManager::Register(name, [this, name](Platform::Engine::Scene&) {
                GameObject::Create("Buttons")->AddComponent<ButtonManager>();
                auto root = GameObject::Create(name);
                root->AddComponent<TestController>();
                // Looked up with count first, since the index operator would add an entry for a
                // scene that is to stay unpainted.
                if (paint.count(name) != 0) {
                    root->AddComponent<Painter>()->colour = paint[name];
                }
            });
        }
        SceneManager::Register(ScLoading::SceneName, [](Platform::Engine::Scene&) { ScLoading::BuildScene(); });
    }
    void TearDown() override
    {
        // The loop goes before the audio system and the base state, the reverse of the order in
        // which they came up.
        loop.reset();
        Platform::Audio::AudioSystem::Shutdown();
        GameStateTest::TearDown();
    }

    static std::string Active()
    {
        auto* scene = SceneManager::GetActiveScene();
        return scene != nullptr ? scene->name : "";
    }
    // Needs a loaded scene with a test controller, or it dereferences null. The reference belongs
    // to the current scene, so it has to be fetched again after a change.
    static TestController& Controller() { return *dynamic_cast<TestController*>(ScBase::m_ScBaseInst); }
    static std::shared_ptr<GOLoader> MakeShield()
    {
        return GameObject::Create(GOLoader::ObjectName)->AddComponent<GOLoader>();
    }
    // Manager and animation sit on the same object; the test with only the base animation shows
    // what happens when the right one is missing.
    static std::shared_ptr<FadeLevelWithCurrentScreenSimple> MakeFade()
    {
        auto object = GameObject::Create("FadeLevel");
        object->AddComponent<FadeLevelManager>();
        return object->AddComponent<FadeLevelWithCurrentScreenSimple>();
    }
    static int SoundsPlaying()
    {
        return static_cast<int>(Platform::Engine::World::FindObjectsOfType<Audio::AudioPlayer>(true).size());
    }

    // The key is down for one step of the loop and is released afterwards, so that a later call
    // counts as a new press.
    void PressBack()
    {
        Platform::Input::InputInjector in;
        in.PressKey(Platform::Input::KeyCode::Escape);
        loop->Step(0.01);
        in.EndFrame();
        in.ReleaseKey(Platform::Input::KeyCode::Escape);
        in.EndFrame();
    }
    // With the default step, 10 frames are 0.2 s, the length of the capture fade.
    void Frames(int n, double seconds = 0.02) { loop->Steps(n, seconds); }

    std::unique_ptr<Platform::Testing::TestLoop> loop;
    std::map<std::string, Platform::Core::Color> paint;
};

// [SECTION] Back key and back button

TEST_F(SceneChangeTest, TheBackKeyWhileTheShieldRunsIsSwallowedWithoutASecondChangeOrSound)
{
    // The test counts players of sounds, so it needs a running audio system.
    ASSERT_TRUE(Platform::Audio::AudioSystem::Init());
    MakeShield();
    SceneManager::LoadScene("ScWorldMap");
    Controller().CreateScBackButton("ScMenuLevel");
    Frames(1);
    // Taken after the scene has settled, so that only sounds caused by the key are counted.
    const int before = SoundsPlaying();
    PressBack();
    ASSERT_TRUE(GOLoader::m_IsLoading) << "the shield took the change";
    EXPECT_EQ(SoundsPlaying(), before + 1) << "the back sound";
    EXPECT_EQ(ScLoading::ToLoad, "ScMenuLevel");
    auto& leaving = Controller();
    // The counter is the proof that the controller stands still: the second press runs a frame,
    // yet InternalUpdate is not reached.
    const int updates = leaving.updates;
    PressBack();
    EXPECT_EQ(SoundsPlaying(), before + 1) << "no second sound";
    EXPECT_EQ(leaving.updates, updates) << "a leaving scene does not step";

    // Shield in, the loading scene, the target at 0.9, shield out.
    for (int i = 0; i < 100 && Active() != "ScMenuLevel"; ++i) {
        Frames(1);
    }
    EXPECT_EQ(Active(), "ScMenuLevel");
    EXPECT_TRUE(GOLoader::m_IsLoading) << "the shield still shrinks away";
    // 40 frames of 0.02 s give the shield 0.8 s to shrink away, and a wrongly queued second change
    // time to show itself.
    Frames(40);
    EXPECT_FALSE(GOLoader::m_IsLoading);
    EXPECT_EQ(Active(), "ScMenuLevel") << "no second change";
}

TEST_F(SceneChangeTest, TheOptionsGoBackToTheRecordedReturnSceneElseToTheirOwn)
{
    struct Case {
        std::string recorded;
        bool belongs;
        std::string expected;
    };
    // The recorded scene wins only if it is not empty and the controller returns where it belongs;
    // in the other two cases the button's own target, ScMenuLevel, is loaded.
    for (const auto& c : std::vector<Case>{
             {"ScTower", true, "ScTower"}, {"", true, "ScMenuLevel"}, {"ScTower", false, "ScMenuLevel"}}) {
        SCOPED_TRACE(c.recorded + (c.belongs ? " belongs" : " own"));
        SceneManager::LoadScene("ScOption");
        ScBase::m_SceneToLoadBackOnReturn = c.recorded;
        Controller().returnsWhereItBelongs = c.belongs;
        Controller().CreateScBackButton("ScMenuLevel");
        PressBack();
        Frames(1);
        EXPECT_EQ(Active(), c.expected);
    }
}

TEST_F(SceneChangeTest, ASecondBackButtonOnlyChangesTheTarget)
{
    SceneManager::LoadScene("ScWorldMap");
    auto& controller = Controller();
    controller.CreateScBackButton("ScMenuLevel");
    auto first = controller.backButton;
    ASSERT_NE(first, nullptr);
    Frames(1);
    // The button is reused and only m_SceneToLoadBack changes. Its handler must therefore read the
    // target at the click: had it kept the first one, ScMenuLevel would load below.
    controller.CreateScBackButton("ScTower");
    EXPECT_EQ(controller.backButton, first) << "the same button";
    EXPECT_EQ(controller.m_SceneToLoadBack, "ScTower");
    first->SimulateClickedUp();
    Frames(2);
    EXPECT_EQ(Active(), "ScTower") << "the one handler loads the new target";
}

// [SECTION] Loading shield

TEST_F(SceneChangeTest, WithTheShieldTheFadeFlagIsIgnoredAndASecondChangeInTheFrameIsDropped)
{
    MakeShield();
    auto fade = MakeFade();
    SceneManager::LoadScene("ScWorldMap");
    Frames(1);
    Controller().LoadLevel("ScTower", true);
    // No frame runs between the two calls, so the second meets a scene that is already leaving.
    Controller().LoadLevel("ScMenuLevel", true);
    EXPECT_EQ(ScLoading::ToLoad, "ScTower") << "the second change is dropped";
    EXPECT_EQ(fade->m_State, FadeLevelAnim::FadingState::Done) << "no capture fade";
    auto shield = std::dynamic_pointer_cast<GOLoader>(ScBase::m_Loader.lock());
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(shield->PlayingClip(), GOLoader::FadeInClip);
    // Asked directly, past the controller's own check, the shield refuses as well while it is
    // still growing.
    EXPECT_FALSE(shield->LoadLevel("ScOption")) << "the shield drops it too";
    for (int i = 0; i < 100 && Active() != "ScTower"; ++i) {
        Frames(1);
    }
    EXPECT_EQ(Active(), "ScTower");
}

TEST_F(SceneChangeTest, AChangeAskedWhileTheShieldShrinksWaitsForItAndTheLatestWins)
{
    MakeShield();
    SceneManager::LoadScene("ScWorldMap");
    Frames(1);
    Controller().LoadLevel("ScTower", true);
    // The loop stops in the frame in which the target becomes active. The shield has only just
    // begun its fade-out then, which is the moment this test needs.
    for (int i = 0; i < 100 && Active() != "ScTower"; ++i) {
        Frames(1);
    }
    ASSERT_EQ(Active(), "ScTower");
    auto shield = std::dynamic_pointer_cast<GOLoader>(ScBase::m_Loader.lock());
    ASSERT_NE(shield, nullptr);
    ASSERT_EQ(shield->PlayingClip(), GOLoader::FadeOutClip) << "the shield still shrinks over the new scene";
    ASSERT_NE(ScBase::m_ScBaseInst, nullptr);

    // A tap on the uncovered scene (a map icon, the title's Play), then a later request.
    Controller().LoadLevel("ScMenuLevel", true);
    EXPECT_TRUE(Controller().IsLeavingScene()) << "the change was taken";
    // This goes straight to the shield because the controller, already leaving, would drop it. It
    // replaces the waiting ScMenuLevel.
    EXPECT_TRUE(shield->LoadLevel("ScOption")) << "kept, not dropped";
    EXPECT_EQ(ScLoading::ToLoad, "ScTower") << "nothing starts under the shrinking shield";
    // The limit is twice the usual one: the rest of the shrink has to pass before a whole new
    // change, shield and loading scene included, can run.
    for (int i = 0; i < 200 && Active() != "ScOption"; ++i) {
        Frames(1);
    }
    EXPECT_EQ(Active(), "ScOption") << "the latest request, once the shrink is over";
    Frames(40);
    EXPECT_FALSE(GOLoader::m_IsLoading);
    EXPECT_EQ(Active(), "ScOption") << "no further change";
}

TEST_F(SceneChangeTest, TheGamesShieldCoversTheScreenDuringTheLoadingSceneAndNoSceneCameraSeesIt)
{
    auto loader = GOLoader::Create();
    ASSERT_TRUE(loader->m_Cam && loader->m_BouclierRenderer);
    SceneManager::LoadScene("ScWorldMap");
    Frames(1);
    const int w = Platform::Screen::Screen::width();
    const int h = Platform::Screen::Screen::height();
    // One camera's picture over red; read-back rows run up.
    auto picture = [w, h](Platform::Render::Camera& camera) {
        // A camera that draws nothing leaves exactly this red, so the checks for a hidden shield
        // can use a tolerance of 0.
        Platform::Render::Graphics::Clear({1.0f, 0.0f, 0.0f, 1.0f});
        camera.Render();
        auto shot = Platform::Render::Texture::Create(w, h);
        shot->ReadPixels(Platform::Core::Rect(0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h)), 0, 0);
        return shot;
    };
    const Platform::Core::Color32 red{255, 0, 0, 255};
    // The flat middle of the shield's picture; only rounding moves it.
    const Platform::Core::Color32 fill{244, 162, 89, 255};
    EXPECT_TRUE(Platform::Testing::ColourNear(picture(*loader->m_Cam)->GetPixel32(w / 2, h / 2), red, 0))
        << "hidden until a change starts";

    Controller().LoadLevel("ScTower", true);
    for (int i = 0; i < 100 && Active() != ScLoading::SceneName; ++i) {
        Frames(1);
    }
    ASSERT_EQ(Active(), ScLoading::SceneName);
    EXPECT_NE(ButtonManager::Instance(), nullptr) << "the loading scene's button manager draws the shield";
    const auto covered = picture(*loader->m_Cam);
    EXPECT_TRUE(Platform::Testing::ColourNear(covered->GetPixel32(w / 2, h / 2), fill, 3));
    // The corners show that the shield reaches the edges of the screen. Its colour there is not
    // fixed, so they only have to be clearly different from red.
    for (auto [x, y] : {std::pair{0, 0}, std::pair{w - 1, 0}, std::pair{0, h - 1}, std::pair{w - 1, h - 1}}) {
        EXPECT_FALSE(Platform::Testing::ColourNear(covered->GetPixel32(x, y), red, 60)) << "corner " << x << ", " << y;
    }

    // A scene camera as the scenes place theirs, while the shield is shown.
    auto sceneCamera = GameObject::Create("Main Camera");
    sceneCamera->transform().SetPosition({0.0f, 0.0f, -10.0f});
    auto camera = sceneCamera->AddComponent<Platform::Render::Camera>();
    // The size is half the height of the view: 120 for the 240 pixel screen, which makes one unit
    // one pixel.
    camera->SetOrthographicSize(static_cast<float>(h) / 2.0f);
    // The camera must not clear, or it would wipe the red that stands for an empty picture.
    camera->SetClearFlags(Platform::Render::CameraClearFlags::Nothing);
    // Without this the next check would prove nothing, since a disabled renderer is invisible to
    // any camera.
    ASSERT_TRUE(loader->m_BouclierRenderer->enabled());
    EXPECT_TRUE(Platform::Testing::ColourNear(picture(*camera)->GetPixel32(w / 2, h / 2), red, 0))
        << "the shield stands behind every scene camera";
    for (int i = 0; i < 100 && GOLoader::m_IsLoading; ++i) {
        Frames(1);
    }
    EXPECT_EQ(Active(), "ScTower");
    EXPECT_FALSE(loader->m_BouclierRenderer->enabled()) << "hidden again once it has shrunk away";
}

// [SECTION] Screen-capture fade

TEST_F(SceneChangeTest, TheCaptureFadeCoversTheLoadWithTheLastFramesPixelsAndFadesIn)
{
    const Platform::Core::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    // Set before the scene is loaded, because the scene's builder reads it.
    paint["ScWorldMap"] = red;
    auto fade = MakeFade();
    SceneManager::LoadScene("ScWorldMap");
    Controller().CreateScBackButton("ScTower");
    Frames(2);
    Controller().LoadLevel("ScMenuLevel", true);
    // The picture can only be taken once the frame is fully drawn, so the fade is not ready in the
    // call that starts it.
    EXPECT_FALSE(fade->IsReadyForFade()) << "waiting for the end of the frame";
    Frames(1);
    ASSERT_TRUE(fade->m_CapturedTexture);
    // This keeps the photograph alive for the checks, whatever the fade does with its own pointer.
    const auto photo = fade->m_CapturedTexture;
    EXPECT_EQ(photo->width(), Platform::Screen::Screen::width());
    for (auto [x, y] : {std::pair{0, 0}, std::pair{photo->width() / 2, photo->height() / 2}}) {
        const auto p = photo->GetPixel32(x, y);
        EXPECT_TRUE(Platform::Testing::ColourNear(p, {255, 0, 0, 255}, 1)) << "an opaque photograph of the red";
    }
    // Fixed step: FadeWait; frame: the load, the buttons cleared; the new scene: FadeIn.
    Frames(2);
    EXPECT_EQ(Active(), "ScMenuLevel");
    EXPECT_EQ(fade->m_State, FadeLevelAnim::FadingState::FadeIn);
    // Five frames are 0.1 s, about half of the 0.2 s fade, so the alpha must lie strictly between
    // 1 and 0. The ten frames that follow take it past the end.
    Frames(5);
    EXPECT_LT(fade->m_FadeInColor.a, 1.0f);
    EXPECT_GT(fade->m_FadeInColor.a, 0.0f);
    Frames(10);
    EXPECT_TRUE(FadeLevelManager::Instance()->IsFadeLevelCompleted()) << "0.2 s of fixed steps";
}

TEST_F(SceneChangeTest, AFadeStartedDuringFadeInRestartsFromANewCaptureAndTheFirstTargetStays)
{
    auto fade = MakeFade();
    SceneManager::LoadScene("ScWorldMap");
    Frames(1);
    Controller().LoadLevel("ScMenuLevel", true);
    // One frame for the capture, then two for the wait, the load and the start of the fade-in.
    Frames(3);
    ASSERT_EQ(fade->m_State, FadeLevelAnim::FadingState::FadeIn);
    // Holding the first texture also keeps its address from being used again, so the comparison
    // below really tells two photographs apart.
    const auto first = fade->m_CapturedTexture;
    Controller().LoadLevel("ScTower", true);
    Frames(1);
    EXPECT_NE(fade->m_CapturedTexture, first) << "a new photograph";
    EXPECT_EQ(Active(), "ScMenuLevel") << "the first target stays until the second loads";
    Frames(2);
    EXPECT_EQ(Active(), "ScTower");
    Frames(15);
    EXPECT_TRUE(fade->IsFadeLevelCompleted());
}

TEST_F(SceneChangeTest, AFadeManagerWithOnlyTheBaseAnimationIsRefusedAndTheChangeStillHappens)
{
    auto object = GameObject::Create("FadeLevel");
    auto manager = object->AddComponent<FadeLevelManager>();
    object->AddComponent<FadeLevelAnim>();
    // Called directly, the manager throws. Through LoadLevel below the same refusal becomes a log
    // entry and the scene is loaded without a fade.
    EXPECT_THROW(manager->StartFadeLevel([](const std::string&) {}, "ScTower"), FadeLevelError);

    SceneManager::LoadScene("ScWorldMap");
    Frames(1);
    Platform::Testing::LogCapture log;
    Controller().LoadLevel("ScTower", true);
    Frames(1);
    EXPECT_TRUE(log.Contains("FadeLevelManager needs a fade animation"));
    EXPECT_EQ(Active(), "ScTower");
}

TEST_F(SceneChangeTest, AChangeAskedWhileLeavingIsLoggedAndDropped)
{
    SceneManager::LoadScene("ScWorldMap");
    Frames(1);
    Platform::Testing::LogCapture log;
    auto& controller = Controller();
    // Both requests are made inside one update of the controller, so the scene cannot have been
    // replaced between them. The first marks it as leaving, and the second is the one named in the
    // log.
    controller.onNextUpdate = [&controller] {
        controller.LoadLevel("ScTower", false);
        controller.LoadLevel("ScMenuLevel", false);
    };
    Frames(1);
    EXPECT_TRUE(log.Contains("Trying to load _LevelName ScMenuLevel while leaving scene"));
    EXPECT_EQ(Active(), "ScTower");
}

// [SECTION] Debug overlay and console

TEST_F(SceneChangeTest, TheDebugOverlayIsDrawnFirstInTheGUIPassAndNotWhileLeavingOrFrozen)
{
    Utilities::FontManager fonts;
    fonts.Initialize();
    SceneManager::LoadScene("ScWorldMap");
    auto& controller = Controller();
    Editor::DebugManager::m_ShowDebug = Editor::DebugManager::ShowDebugStatus::All;
    // White label pixels in the overlay's "Last Mouse events:" header, drawn over black.
    auto headerPixels = [&controller] {
        Platform::Render::Graphics::Clear({0.0f, 0.0f, 0.0f, 1.0f});
        // The GUI pass is called by hand, so the pixels come from this controller alone and not
        // from a frame of the loop.
        controller.OnGUI();
        const int w = Platform::Screen::Screen::width();
        const int h = Platform::Screen::Screen::height();
        auto shot = Platform::Render::Texture::Create(w, h);
        shot->ReadPixels(Platform::Core::Rect(0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h)), 0, 0);
        int n = 0;
        for (int y = 8; y < 28; ++y) {
            for (int x = 80; x < 240; ++x) {
                // Screen rows run down and read-back rows run up: on the 240 pixel screen, row 8
                // is read at 240 - 1 - 8 = 231.
                const auto p = shot->GetPixel32(x, h - 1 - y);
                // All three channels must be bright. White text counts, while the red of the
                // covering screen, with green and blue at 0, does not.
                n += (p.r > 128 && p.g > 128 && p.b > 128) ? 1 : 0;
            }
        }
        return n;
    };
    struct Case {
        const char* what;
        std::function<void()> setUp;
        bool shown;
    };
    // The cases share one controller and run in order. Each undoes the setting of the one before,
    // so that a single cause is tested at a time.
    const Case cases[] = {
        {"a screen that draws nothing", [] {}, true},
        {"a screen that covers it: the overlay came first",
         [&controller] { controller.onGUI = [] {
                             Platform::Render::Graphics::Clear({1.0f, 0.0f, 0.0f, 1.0f});
                         }; },
         false},
        {"a frozen screen",
         [&controller] {
             controller.onGUI = nullptr;
             controller.m_IsFrozen = true;
         },
         false},
        {"a leaving screen",
         [&controller] {
             controller.m_IsFrozen = false;
             controller.m_IsLeavingScene = true;
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.setUp();
        if (c.shown) {
            EXPECT_GT(headerPixels(), 0);
        } else {
            EXPECT_EQ(headerPixels(), 0);
        }
    }
    // Leaving would hide the overlay too, so it is switched off first; the 0 below then comes from
    // the mode alone.
    controller.m_IsLeavingScene = false;
    Editor::DebugManager::m_ShowDebug = Editor::DebugManager::ShowDebugStatus::Nothing;
    EXPECT_EQ(headerPixels(), 0) << "mode Nothing draws nothing";
    fonts.Dispose();
}

TEST_F(SceneChangeTest, EveryControllerStartAddsTheConsolesControlsOnItsOwnLayerOnce)
{
    auto console = GameObject::Create("Console")->AddComponent<Editor::DebugConsoleManager>();
    // The same console has to live through both loads, since the test is about each new controller
    // asking it for its controls.
    Platform::Engine::World::DontDestroyOnLoad(console->gameObject());
    // A position other than zero makes the clearing at wake-up visible.
    Editor::DebugManager::m_LastCardPos = {3.0f, 4.0f};
    for (const char* scene : {"ScWorldMap", "ScTower"}) {
        SCOPED_TRACE(scene);
        SceneManager::LoadScene(scene);
        EXPECT_EQ(Editor::DebugManager::m_LastCardPos, (Platform::Core::Vector2{0.0f, 0.0f})) << "cleared at wake-up";
        Frames(2);
        auto buttons = ButtonManager::Instance();
        ASSERT_NE(buttons, nullptr);
        for (const char* name : {"console", "consoleValid", "consoleCancel"}) {
            auto button = buttons->GetButton(name);
            ASSERT_NE(button, nullptr) << name;
            EXPECT_EQ(button->Layer(), Editor::DebugConsoleManager::ConsoleLayer);
        }
        EXPECT_FALSE(buttons->IsLayerEnabled(Editor::DebugConsoleManager::ConsoleLayer))
            << "off until the console opens";
        Controller().CreateScBackButton("ScMenuLevel");
        Frames(1);
        // The back button is already counted here, so a difference after AddButtons can only come
        // from the console's controls being added twice.
        const size_t count = buttons->buttons.size();
        console->AddButtons();
        Frames(1);
        EXPECT_EQ(buttons->buttons.size(), count) << "not twice";
        // With false as the second argument the console's layer is spared while the scene's own
        // buttons go, hence the two opposite checks below.
        buttons->ClearAllBt(true, false);
        Frames(1);
        EXPECT_NE(buttons->GetButton("consoleValid"), nullptr) << "its layer outlives the clearing";
        EXPECT_EQ(buttons->GetButton("Back"), nullptr);
    }
}

// [SECTION] Coin counter

TEST_F(SceneChangeTest, TheCoinCounterShowsOnlyCoinsThatAreThere)
{
    Utilities::FontManager fonts;
    fonts.Initialize();
    ProfileContext context(ProfileContext::MakeDefaultStore(), nullptr);
    auto progress = context.progressionStatusManager;
    ASSERT_TRUE(progress && progress->Status());
    progress->Status()->SetCoins(0);
    SceneManager::LoadScene("ScWorldMap");
    auto& controller = Controller();
    // The counter draws its text with the controller's font manager, which the test supplies
    // itself.
    controller.fontManager = &fonts;
    ASSERT_TRUE(controller.m_TexCoinsBg);
    // The controller's rectangles are in reference units; the same conversion as in drawing gives
    // the screen pixels to search.
    const auto bg = Utilities::GUIUtility::AdaptToScreenR(controller.m_RectCoinBgTex, false);
    const auto label = Utilities::GUIUtility::AdaptToScreenR(controller.m_RectCoinLabel, false);
    auto draw = [&] {
        // White paper: a pixel counts as changed when any channel falls below 200, so whatever the
        // counter draws in a darker or coloured tone is found.
        Platform::Render::Graphics::Clear({1.0f, 1.0f, 1.0f, 1.0f});
        controller.DrawCoinsCounter();
        auto shot =
            Platform::Render::Texture::Create(Platform::Screen::Screen::width(), Platform::Screen::Screen::height());
        shot->ReadPixels(
            Platform::Core::Rect(0.0f, 0.0f, static_cast<float>(shot->width()), static_cast<float>(shot->height())), 0,
            0);
        return shot;
    };
    // Screen y runs down; read-back rows run up.
    auto changed = [](const std::shared_ptr<Platform::Render::Texture>& shot, Platform::Core::Rect r) {
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
                const auto p = shot->GetPixel32(x, shot->height() - 1 - y);
                n += (p.r < 200 || p.g < 200 || p.b < 200) ? 1 : 0;
            }
        }
        return n;
    };
    EXPECT_EQ(changed(draw(), bg), 0) << "0 coins: no counter";
    progress->Status()->SetCoins(7);
    // One picture serves both checks, so background and text are shown to appear in the same draw.
    const auto shot = draw();
    EXPECT_GT(changed(shot, bg), 0) << "the counter's background";
    EXPECT_GT(changed(shot, label), 0) << "the text \"x 7\"";
    fonts.Dispose();
}

} // namespace
} // namespace Mirabon::Zovudedu::Scenes
