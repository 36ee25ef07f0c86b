// The end video's controller on the virtual clock, in front of a stand-in world
// map, and the fit of a 16:10 video plane to other screens.

#include "game/scenes/video/ScVideoEnd.h"
#include "game/scenes/video/WMResizeVideo169.h"

#include "game/testing/GameState.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/input/InputInjector.h"
#include "platform/screen/Screen.h"
#include "platform/testing/HeadlessWindow.h"
#include "platform/testing/TestLoop.h"
#include "platform/video/VideoPlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Mirabon::Zovudedu::Scenes {
namespace {

// The bool exists to make the call run while the globals are initialised, ahead of the test bodies
// that load scenes.
const bool g_Window = Platform::Testing::HeadlessWindow::Register();

using Platform::Core::Vector3;
using Platform::Engine::SceneManager;
using Ratio = Display::ScreenManager::RATIO;

TEST(WMResizeVideo169, FitsAPlaneMadeFor16By10ToTheScreen)
{
    struct Case {
        float width, height;
        Vector3 scale, fitted;
    };
    // Worked with r = height / width x 1.6: 1920 x 1080 gives 0.9, so x becomes z x 1.6; 1024 x
    // 768 gives 1.2, so x is 2 / 1.2 = 1.6667 and z is 1 / 1.2 = 0.8333.
    const Case cases[] = {
        {1920, 1080, {2, 1, 1}, {1.6f, 1, 1}},         // wider: the width follows the height
        {1024, 768, {2, 1, 1}, {1.6667f, 1, 0.8333f}}, // taller: width and height shrink alike
        {1280, 800, {1.6f, 1, 1}, {1.6f, 1, 1}},       // the plane's own ratio
        {0, 0, {2, 1, 1}, {2, 1, 1}},                  // no screen yet: left alone
    };
    for (const auto& c : cases) {
        // The sizes share the same expectations, so the trace names the screen that a failure
        // belongs to.
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const Vector3 got = WMResizeVideo169::FittedScale(c.scale, c.width, c.height);
        EXPECT_NEAR(got.x, c.fitted.x, 1e-3);
        EXPECT_NEAR(got.y, c.fitted.y, 1e-3);
        EXPECT_NEAR(got.z, c.fitted.z, 1e-3);
    }
}

// Registers the end video's scene and a map scene made of one object, so a test can tell where the
// controller went from the active scene's name alone. The loop drives the frames and is dropped
// before the base fixture's own clean-up.
class ScVideoEndTest : public Testing::GameStateTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        loop = std::make_unique<Platform::Testing::TestLoop>();
        // A 4:3 screen is taller than 16:10: r is 0.75 x 1.6 = 1.2, so the scene tests go through
        // the branch that shrinks the plane.
        Platform::Screen::Screen::SetSize(320, 240);
        SceneManager::Register(ScVideoEnd::SceneName, ScVideoEnd::BuildScene);
        SceneManager::Register(ScVideoEnd::NextScene,
                               [](Platform::Engine::Scene&) { Platform::Engine::GameObject::Create("Map"); });
    }
    void TearDown() override
    {
        loop.reset();
        GameStateTest::TearDown();
    }
    static std::string Active()
    {
        auto* scene = SceneManager::GetActiveScene();
        return scene != nullptr ? scene->name : "";
    }
    // The cast is dereferenced without a test, so call this only while the end video's controller
    // is the current one.
    static ScVideoEnd& Controller() { return *dynamic_cast<ScVideoEnd*>(ScBase::m_ScBaseInst); }
    std::unique_ptr<Platform::Testing::TestLoop> loop;
};

TEST_F(ScVideoEndTest, PlaysTheVideoFittedToTheScreenAndReturnsToTheMapAfterItsLength)
{
    SceneManager::LoadScene(ScVideoEnd::SceneName);
    auto plane = Controller().VideoPlane;
    ASSERT_TRUE(plane);
    EXPECT_FALSE(plane->activeSelf());
    // The plane is shown in the first frame and starts in the next one.
    loop->Steps(2, 0.02);
    EXPECT_TRUE(plane->activeSelf());
    const auto player = plane->GetComponent<Platform::Video::VideoPlayer>();
    EXPECT_TRUE(player->isPlaying());
    // 320 x 240 is 4:3: the 16:10 plane keeps its shape and fills the width.
    EXPECT_NEAR(plane->transform().localScale().x, 1.6f / 1.2f, 1e-3);
    EXPECT_NEAR(plane->transform().localScale().z, 1.0f / 1.2f, 1e-3);

    // The first two steps took 0.04 s, so this stops just short of the 20.5 s; the three steps
    // further down reach 20.54 s and cross it.
    loop->Steps(202, 0.1); // 20.24 s
    EXPECT_EQ(Active(), ScVideoEnd::SceneName);
    EXPECT_GT(player->framesShown(), 200);
    loop->Steps(3, 0.1);
    EXPECT_EQ(Active(), ScVideoEnd::NextScene);
}

TEST_F(ScVideoEndTest, TheBackKeySkipsToTheMap)
{
    SceneManager::LoadScene(ScVideoEnd::SceneName);
    loop->Steps(10, 0.1);
    Platform::Input::InputInjector in;
    in.PressKey(Platform::Input::KeyCode::Escape);
    // The frame runs between the press and EndFrame, so it sees the key go down.
    loop->Step(0.02);
    in.EndFrame();
    in.ReleaseKey(Platform::Input::KeyCode::Escape);
    in.EndFrame();
    loop->Step(0.02);
    EXPECT_EQ(Active(), ScVideoEnd::NextScene);
}

TEST_F(ScVideoEndTest, AVideoThatCannotBePlayedGoesToTheMapAfterALog)
{
    Platform::Testing::LogCapture log;
    SceneManager::LoadScene(ScVideoEnd::SceneName);
    // Swapped before the first frame, while the plane is still hidden and its video has not
    // started.
    Controller().VideoPlane->GetComponent<Platform::Video::VideoPlayer>()->clip = "Video/NoSuchClip";
    loop->Steps(2, 0.02);
    EXPECT_EQ(Active(), ScVideoEnd::NextScene);
    EXPECT_TRUE(log.Contains("Video not found: Video/NoSuchClip"));
    EXPECT_TRUE(log.Contains("The end video cannot be played: going back to ScWorldMap"));
}

TEST_F(ScVideoEndTest, AnIgnoredScreenRatioLeavesThePlaneAsItIs)
{
    // The ratio and the ignore list are both in place before the first frame, because the plane's
    // Start reads them; a ratio that is not ignored would make x 1.6 / 1.2 = 1.3333 here.
    Display::ScreenManager::m_Ratio = Ratio::W4H3;
    SceneManager::LoadScene(ScVideoEnd::SceneName);
    Controller().VideoPlane->GetComponent<WMResizeVideo169>()->m_IgnoreRatio = {Ratio::W4H3};
    loop->Step(0.02);
    EXPECT_NEAR(Controller().VideoPlane->transform().localScale().x, 1.6f, 1e-6);
    EXPECT_NEAR(Controller().VideoPlane->transform().localScale().z, 1.0f, 1e-6);
}

} // namespace
} // namespace Mirabon::Zovudedu::Scenes
