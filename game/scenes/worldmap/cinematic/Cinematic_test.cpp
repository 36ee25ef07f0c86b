// The intro cut-scene in a small test scene of its own: a cut-scene camera, a shot
// with its two camera marks, the fade, the skip button and a stand-in map scene.

#include "game/scenes/worldmap/cinematic/BT_LaunchVideoIntro.h"
#include "game/scenes/worldmap/cinematic/BT_SkipCinematic.h"
#include "game/scenes/worldmap/cinematic/Cinematic_Intro.h"
#include "game/scenes/worldmap/cinematic/Shepherd.h"
#include "game/scenes/worldmap/cinematic/Shoots.h"
#include "game/scenes/worldmap/decorations/WorldMapLinks.h"

#include "game/foundation/display/GUIAnchor.h"
#include "game/testing/GameState.h"

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/input/InputInjector.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/testing/HeadlessWindow.h"
#include "platform/testing/TestLoop.h"
#include "platform/video/VideoPlayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace Mirabon::Zovudedu::Scenes {
namespace {

// Initialised for the effect of the call, which happens with the other statics, before a test body
// runs.
const bool g_Window = Platform::Testing::HeadlessWindow::Register();

using Platform::Core::Color;
using Platform::Core::Vector3;
using Platform::Engine::GameObject;
using Platform::Engine::SceneManager;

// The marks differ by 10 in x and in y and share their z, so the halfway point is (15, -5, -10).
const Vector3 Pos1{10, 0, -10};
const Vector3 Pos2{20, -10, -10};

// An object whose renderer has a material, which Tint needs to read a colour and the skip button
// needs to be shown or hidden.
std::shared_ptr<GameObject> Drawn(const std::string& name)
{
    auto go = GameObject::Create(name);
    go->AddComponent<Platform::Render::MeshRenderer>()->SetMaterial(
        std::make_shared<Platform::Render::Material>("Unlit/Transparent"));
    return go;
}

Color Tint(const std::shared_ptr<GameObject>& go)
{
    return go->GetComponent<Platform::Render::MeshRenderer>()->material()->GetColor("_TintColor");
}

// A test calls Open to build the scene, adds its own objects, then calls Play to attach a shot and
// start the cut-scene, and Until to let time pass. Open must come first, because Play uses the
// objects that Build stores in the fixture.
class CinematicTest : public Testing::GameStateTest {
public:
    void SetUp() override
    {
        GameStateTest::SetUp();
        loop = std::make_unique<Platform::Testing::TestLoop>();
        // The map scene only counts its loads, so a reload shows up as a number.
        SceneManager::Register("ScWorldMap", [this](Platform::Engine::Scene&) { ++mapLoads; });
        SceneManager::Register("CinematicTest", [this](Platform::Engine::Scene&) { Build(); });
    }
    void TearDown() override
    {
        loop.reset();
        GameStateTest::TearDown();
    }

    // The scene; the shot is added by the test before the cut-scene starts.
    void Build()
    {
        auto main = GameObject::Create("Main Camera");
        main->SetTag("MainCamera");
        main->AddComponent<Platform::Render::Camera>();
        main->transform().SetPosition({0, 0, -10});
        camera = GameObject::Create("CinematicCamera")->AddComponent<Platform::Render::Camera>();
        // Away from both marks, so finding the camera at Pos1 later proves that the shot put it
        // there.
        camera->transform().SetPosition({1, 2, 3});
        // Init looks up World, Tower and Shepherd by these names, and the shot looks up Fade.
        GameObject::Create("World");
        GameObject::Create("Tower");
        shepherd = GameObject::Create("Shepherd");
        fade = Drawn("Fade");
        shotObject = GameObject::Create("Shot");
        GameObject::Create("Pos1", &shotObject->transform())->transform().SetPosition(Pos1);
        GameObject::Create("Pos2", &shotObject->transform())->transform().SetPosition(Pos2);
        intro = GameObject::Create("Cinematic_Intro")->AddComponent<Cinematic_Intro>();
        intro->m_Camera = camera;
        skipObject = Drawn("BT_SkipCinematic");
        skipObject->AddComponent<Display::GUIAnchor>();
        skip = skipObject->AddComponent<BT_SkipCinematic>();
    }
    void Open() { SceneManager::LoadScene("CinematicTest"); }
    template <typename Shot>
    std::shared_ptr<Shot> Play(float duration, const std::function<void(Shot&)>& configure = {})
    {
        auto shot = shotObject->AddComponent<Shot>();
        shot->m_Duration = duration;
        // Runs before Init, because the shots read their switches and objects while they build the
        // sequence.
        if (configure) {
            configure(*shot);
        }
        intro->m_CamSettings = shot;
        // The frame comes before Init and none follows, so the time a test reads right after Play
        // is the moment the sequence began.
        loop->Step(0.02);
        intro->Init();
        return shot;
    }
    // Steps frames until the game time reaches `seconds` after `from`.
    void Until(double from, double seconds)
    {
        // Steps only while the next frame still ends inside the limit, so it never overshoots;
        // 1e-9 absorbs rounding. From the start, 2.0 s takes 100 frames. The limit counts from
        // `from`, so repeated calls with the same start do not add up.
        while (Platform::Core::Time::timeAsDouble() + 0.02 <= from + seconds + 1e-9) {
            loop->Step(0.02);
        }
    }
    Vector3 CameraAt() const { return camera->transform().position(); }

    std::unique_ptr<Platform::Testing::TestLoop> loop;
    std::shared_ptr<Platform::Render::Camera> camera;
    std::shared_ptr<GameObject> shepherd, fade, shotObject, skipObject;
    std::shared_ptr<Cinematic_Intro> intro;
    std::shared_ptr<BT_SkipCinematic> skip;
    int mapLoads = 0;
};

void ExpectNear(Vector3 got, Vector3 want, float tolerance)
{
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
}

// [SECTION] Shots

TEST_F(CinematicTest, EveryShotKindPutsTheCameraAtItsFirstMarkAndMovesItToTheSecond)
{
    struct Case {
        const char* what;
        // Play returns a different pointer type for each kind; the function type turns them all
        // into the base pointer.
        std::function<std::shared_ptr<Cinematic_Shoot>(CinematicTest&)> play;
    };
    const Case cases[] = {
        {"title", [](CinematicTest& t) { return t.Play<Shoot_Title>(4.0f); }},
        {"cloud", [](CinematicTest& t) { return t.Play<Shoot_Cloud>(4.0f); }},
        {"travelling down", [](CinematicTest& t) { return t.Play<Shoot_TravellingDown>(4.0f); }},
        {"boss", [](CinematicTest& t) { return t.Play<Shoot_Boss>(4.0f); }},
        {"eye, with the movie",
         [](CinematicTest& t) { return t.Play<Shoot_Eye>(4.0f, [](Shoot_Eye& e) { e.m_VideoFeature = true; }); }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // Builds the scene afresh for each case, replacing the fixture's pointers, so no shot
        // inherits a moved camera or a hidden shepherd.
        Open();
        const auto shot = k.play(*this);
        const double start = Platform::Core::Time::timeAsDouble();
        // No frame has run since Init: the first step has to act as soon as the sequence is put on
        // the timeline.
        ExpectNear(CameraAt(), Pos1, 1e-4f);
        EXPECT_FLOAT_EQ(camera->orthographicSize(), 15.0f);
        // Nothing assigned Fade, so this shows that the base step found it by name.
        EXPECT_EQ(shot->Fade, fade);
        EXPECT_TRUE(intro->IsPlaying);
        EXPECT_FALSE(shepherd->activeSelf());
        Until(start, 2.0);
        // Halfway, give or take the frame the first step takes.
        ExpectNear(CameraAt(), (Pos1 + Pos2) * 0.5f, 0.15f);
        Until(start, 3.9);
        // With 0.1 s left the camera is about 0.25 short of the mark on x and y, well inside 0.6.
        ExpectNear(CameraAt(), Pos2, 0.6f);
    }
}

TEST_F(CinematicTest, TheTitleShotLogsItsStartAndTheBossShotClearsTheFog)
{
    // Has to exist before Play, since the message is logged while Init builds the sequence.
    Platform::Testing::LogCapture log;
    Open();
    Play<Shoot_Title>(4.0f);
    EXPECT_TRUE(log.Contains("init"));

    Open();
    // Created after the second Open so that it belongs to the scene the boss shot plays in.
    auto fog = Drawn("Fog");
    Play<Shoot_Boss>(6.0f, [&](Shoot_Boss& b) { b.Fog = fog; });
    const double start = Platform::Core::Time::timeAsDouble();
    // 1.52 s of the 3 s fog tween is t = 0.507; the ease gives about 0.513, leaving an alpha near
    // 0.243.
    Until(start, 1.52);
    EXPECT_NEAR(Tint(fog).a, 0.25f, 0.02f); // eased halfway from 0.5 to 0
    // Past the fog's 3 s but well before the camera's 6 s, so the fog must keep its own time
    // beside the move.
    Until(start, 3.2);
    EXPECT_NEAR(Tint(fog).a, 0.0f, 1e-4f);
}

TEST_F(CinematicTest, AFadeInClearsTheFadeFromHalfGreyOverTwoSecondsAfterTheShotsMoves)
{
    Open();
    const auto shot = Play<Shoot_Title>(1.0f);
    // Play has already started the sequence, so this also checks that a step can be appended to a
    // running one.
    shot->addFadeIn();
    const double start = Platform::Core::Time::timeAsDouble();
    // The move ends at 1 s, so this is 1 s into the fade: alpha 0.25, falling by 0.005 a frame.
    // The grey itself must not change.
    Until(start, 2.0);
    const Color halfway = Tint(fade);
    EXPECT_NEAR(halfway.a, 0.25f, 0.03f) << "a second into the 2 s after the 1 s move";
    EXPECT_NEAR(halfway.r, 0.5f, 1e-4f);
    EXPECT_NEAR(halfway.g, 0.5f, 1e-4f);
    EXPECT_NEAR(halfway.b, 0.5f, 1e-4f);
    Until(start, 3.2);
    EXPECT_NEAR(Tint(fade).a, 0.0f, 1e-4f);
}

TEST_F(CinematicTest, TheEyeShotShowsItsWindowAfterItsDurationWithOrWithoutTheMovie)
{
    for (const bool video : {true, false}) {
        SCOPED_TRACE(video ? "video on" : "video off");
        Open();
        auto window = GameObject::Create("Window");
        // Starts hidden, so that only the shot's own step can make it active.
        window->SetActive(false);
        auto movie = Drawn("Movie");
        movie->AddComponent<Platform::Video::VideoPlayer>()->clip = "Video/EndVideo";
        const auto eye = Play<Shoot_Eye>(5.0f, [&](Shoot_Eye& e) {
            e.m_VideoFeature = video;
            e.Window = window;
            e.Movie = movie;
        });
        const double start = Platform::Core::Time::timeAsDouble();
        // The 32 s belong to the movie alone; the window is still expected at 5 s, when the shot's
        // duration is over.
        EXPECT_FLOAT_EQ(eye->m_VideoDuration, video ? 32.0f : 0.0f);
        EXPECT_EQ(movie->activeSelf(), video);
        EXPECT_EQ(movie->GetComponent<Platform::Video::VideoPlayer>()->isPlaying(), video);
        // With the video off the early check at 0.5 s matters: a wait of zero would have opened
        // the window by then.
        Until(start, video ? 4.9 : 0.5);
        EXPECT_FALSE(window->activeSelf());
        Until(start, 5.2);
        EXPECT_TRUE(window->activeSelf());
    }
}

// [SECTION] When the cut-scene plays

TEST(CinematicRules, APlayerWhoNeverWonSeesItAtEveryStartButTheOneAfterSkipping)
{
    // This test does not use the fixture, so it resets the static flags itself, before and after.
    Cinematic_Intro::ResetStatics();
    struct Start {
        const char* what;
        std::function<void()> before;
        bool tester, console, firstLevelDone;
        bool plays;
    };
    // Never started or attached to an object; it serves only to call Stop, which changes the
    // static flags.
    Cinematic_Intro player;
    const auto skipped = [&] { player.Stop(); };
    const auto launched = [] {
        Cinematic_Intro::AutoPlay = true;
        Cinematic_Intro::Force = true;
    };
    // The order of the rows matters, since the flags carry over. Skipping clears AutoPlay, the
    // refused start in the same row sets it again, and the third row therefore plays. Force stays
    // set until the next skip, which is why the sixth row begins with one.
    const Start starts[] = {
        {"first start", nullptr, false, false, false, true},
        {"right after skipping", skipped, false, false, false, false},
        {"the start after", nullptr, false, false, false, true},
        {"level 1 won", nullptr, false, false, true, false},
        {"launch button after a win", launched, false, false, true, true},
        {"after the forced one was skipped", skipped, false, false, true, false},
        {"a tester", nullptr, true, false, false, false},
        {"a chapter opened by the console", nullptr, false, true, false, false},
        {"launch button for a tester", launched, true, false, false, true},
    };
    for (const auto& s : starts) {
        SCOPED_TRACE(s.what);
        // Calling an empty std::function throws, and rows without a preparation hold one.
        if (s.before) {
            s.before();
        }
        EXPECT_EQ(Cinematic_Intro::ShouldPlay(s.tester, s.console, s.firstLevelDone), s.plays);
    }
    Cinematic_Intro::ResetStatics();
}

// [SECTION] Skip and launch buttons

TEST_F(CinematicTest, TheSkipButtonIsHiddenAndInertWithoutACutScene)
{
    Open();
    // Play is not called, so IsPlaying stays false while the button updates.
    loop->Steps(2, 0.02);
    EXPECT_FALSE(skipObject->GetComponent<Platform::Render::MeshRenderer>()->enabled());
    skip->Press();
    Platform::Input::InputInjector in;
    // Press and release fall into separate frames, so a button that reacts to either would be
    // caught.
    in.PressKey(Platform::Input::KeyCode::Escape);
    loop->Step(0.02);
    in.EndFrame();
    in.ReleaseKey(Platform::Input::KeyCode::Escape);
    loop->Step(0.02);
    in.EndFrame();
    loop->Step(0.02);
    EXPECT_EQ(mapLoads, 0);
    // Stop would have cleared the flag, so its value shows that neither the press nor the key
    // reached it.
    EXPECT_TRUE(Cinematic_Intro::AutoPlay);
}

TEST_F(CinematicTest, SkippingStopsTheCutSceneAndReloadsTheMapUnlessAPartyRuns)
{
    bool party = true;
    int partyEnds = 0;
    // The hooks refer to this test's locals, so they must not be called after it returns.
    WorldMapLinks::PartyGameRunning = [&] { return party; };
    WorldMapLinks::EndPartyGame = [&] {
        ++partyEnds;
        // Ending the party changes what the running check answers, so the next press takes the
        // cut-scene's path.
        party = false;
    };
    WorldMapLinks::FirstChapterTarget = [] { return std::optional<Vector3>(Vector3{0, 40, -10}); };
    Open();
    Play<Shoot_Title>(10.0f);
    // The button shows and places itself in Update, so it needs a frame after the cut-scene
    // starts.
    loop->Step(0.02);
    EXPECT_TRUE(skipObject->GetComponent<Platform::Render::MeshRenderer>()->enabled());
    EXPECT_EQ(skipObject->GetComponent<Display::GUIAnchor>()->m_ViewportPosition, (Vector3{0.1f, 0.9f, 1.0f}));

    skip->Press();
    EXPECT_EQ(partyEnds, 1);
    // The first press was used up by the party; the cut-scene goes on.
    EXPECT_TRUE(intro->IsPlaying);
    loop->Step(0.02);
    EXPECT_EQ(skipObject->GetComponent<Display::GUIAnchor>()->m_ViewportPosition, (Vector3{0.9f, 0.07f, 1.0f}));

    // The back key's release is a press.
    Platform::Input::InputInjector in;
    in.PressKey(Platform::Input::KeyCode::Escape);
    loop->Step(0.02);
    in.EndFrame();
    in.ReleaseKey(Platform::Input::KeyCode::Escape);
    // The injected release is not seen until the next frame, so nothing has been reloaded yet.
    EXPECT_EQ(mapLoads, 0);
    loop->Step(0.02);
    in.EndFrame();
    EXPECT_EQ(mapLoads, 1);
    EXPECT_FALSE(Cinematic_Intro::AutoPlay);
    EXPECT_FALSE(Cinematic_Intro::Force);
    // Still one: the second press did not end a party again.
    EXPECT_EQ(partyEnds, 1);
}

TEST_F(CinematicTest, TheLaunchButtonForcesTheCutSceneAndIsGoneWithoutTheVideoFeature)
{
    Open();
    auto off = GameObject::Create("Launch");
    off->AddComponent<BT_LaunchVideoIntro>();
    // The video switch has its default here, and the button turns its object off as soon as it is
    // added.
    EXPECT_FALSE(off->activeSelf());

    Cinematic_Intro::AutoPlay = false;
    auto on = GameObject::Create("Launch2");
    // Inactive while the component is added, so the switch can be set before the button acts on
    // it.
    on->SetActive(false);
    auto button = on->AddComponent<BT_LaunchVideoIntro>();
    button->m_VideoFeature = true;
    on->SetActive(true);
    EXPECT_TRUE(on->activeSelf());
    button->Press();
    EXPECT_TRUE(Cinematic_Intro::AutoPlay);
    EXPECT_TRUE(Cinematic_Intro::Force);
    // With the first level done AutoPlay is not enough, so only Force can make this true.
    EXPECT_TRUE(Cinematic_Intro::ShouldPlay(false, false, true));
}

// [SECTION] Shepherds

TEST_F(CinematicTest, ShepherdsLoopTheirIdleMoves)
{
    Open();
    auto shield = GameObject::Create("Shield");
    auto body = GameObject::Create("Body");
    auto cross = GameObject::Create("Cross");
    auto s1 = shield->AddComponent<Shepherd_1>();
    // The effect is chosen before the first frame, because Fill reads it when it builds the loop.
    body->AddComponent<Shepherd_3>()->m = Shepherd_1::Effect::Body;
    cross->AddComponent<Shepherd_5>()->m = Shepherd_1::Effect::Cross;
    loop->Step(0.02);
    const double start = Platform::Core::Time::timeAsDouble();
    // The end of the outward half, where each figure is furthest from rest.
    Until(start, 2.0);
    EXPECT_NEAR(shield->transform().localPosition().y, -0.5f, 0.01f);
    EXPECT_NEAR(body->transform().localScale().y, 0.95f, 0.001f);
    EXPECT_NEAR(cross->transform().localEulerAngles().z, 4.0f, 0.05f);
    Until(start, 4.1);
    // One loop takes 4 s, so the second has just been built. The shield is 0.1 s into it and has
    // moved only about 0.0025.
    EXPECT_EQ(s1->builds(), 2);
    EXPECT_NEAR(shield->transform().localPosition().y, 0.0f, 0.01f);
}

} // namespace
} // namespace Mirabon::Zovudedu::Scenes
