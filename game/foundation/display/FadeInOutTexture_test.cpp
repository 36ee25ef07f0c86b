/*
 * Checks the fade by setting the clock by hand and calling the GUI pass directly, so each opacity
 * belongs to an exact time. One fixture looks only at the numbers, the completion flag, the log
 * and the scene-load handler; the other draws into a small render texture and reads pixels back.
 * Because the opacity is kept in a static colour, both fixtures reset shared state when they end.
 */
#include "game/foundation/display/FadeInOutTexture.h"

#include "game/foundation/drawing/GuiDrawingFixture.h"
#include "game/foundation/logging/LogLevel.h"
#include "game/testing/GameState.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/gui/GUI.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

using Mirabon::Zovudedu::Display::FadeInOutTexture;
using Platform::Core::Color;
using Platform::Core::Time;
using Platform::Engine::GameObject;
using Platform::Engine::SceneManager;
using Platform::Engine::World;
using Platform::Gui::GUI;
using Platform::Render::RenderTexture;
using Platform::Render::Texture;

namespace {

// Game state is reset before the component is created as well as after the test, so neither an
// earlier test's clock nor its static colour leaks in.
struct Fade : ::testing::Test {
    std::shared_ptr<FadeInOutTexture> fade;

    Fade()
    {
        Mirabon::Zovudedu::Testing::ResetGameState();
        fade = GameObject::Create("Fade")->AddComponent<FadeInOutTexture>();
    }
    ~Fade() override { Mirabon::Zovudedu::Testing::ResetGameState(); }

    // One GUI pass at a time stamp; the opacity it left.
    float GuiAt(double t)
    {
        Time::SetForTesting(t, t);
        fade->OnGUI();
        // The pass returns nothing; the opacity is read from the static colour it leaves behind.
        return FadeInOutTexture::m_Color.a;
    }
};

struct FadeCase {
    bool fadeIn;
    bool fast;
    double at; // the fade starts at 10
    float alpha;
    bool completed;
};

TEST_F(Fade, OpacityAndCompletionFollowTheDirectionAndSpeed)
{
    // Times lie on both sides of each end point. For the fast fade-out, 0.16 s x 6 = 0.96 is not
    // finished, while 0.167 s x 6 = 1.002 is clamped to 1 and is. Times before 10 must give the
    // opening opacity of the direction.
    const FadeCase cases[] = {
        // A fade-out takes 0.5 s, a fast one a sixth of a second.
        {false, false, 9.9, 0.0f, false},
        {false, false, 10.0, 0.0f, false},
        {false, false, 10.25, 0.5f, false},
        {false, false, 10.4, 0.8f, false},
        {false, false, 10.5, 1.0f, true},
        {false, true, 10.1, 0.6f, false},
        {false, true, 10.16, 0.96f, false},
        {false, true, 10.167, 1.0f, true},
        // A fade-in takes 1 s, a fast one a third of that.
        {true, false, 9.5, 1.0f, false},
        {true, false, 10.5, 0.5f, false},
        {true, false, 10.99, 0.01f, false},
        {true, false, 11.0, 0.0f, true},
        {true, true, 10.2, 0.4f, false},
        {true, true, 10.34, 0.0f, true},
    };
    for (const FadeCase& c : cases) {
        // Each case goes back to 10 and restarts the fade, which also clears the completion left
        // by the case before it.
        Time::SetForTesting(10.0, 10.0);
        fade->SetFastFading(c.fast);
        c.fadeIn ? fade->FadeIn() : fade->FadeOut();
        EXPECT_FLOAT_EQ(fade->m_StartTime, 10.0f);
        EXPECT_FALSE(fade->IsFadeCompleted()) << "a restart clears the completion";
        EXPECT_NEAR(GuiAt(c.at), c.alpha, 1e-4f)
            << (c.fadeIn ? "in" : "out") << (c.fast ? " fast" : "") << " at " << c.at;
        EXPECT_EQ(fade->IsFadeCompleted(), c.completed) << (c.fadeIn ? "in" : "out") << " at " << c.at;
    }
}

TEST_F(Fade, CompletionStaysUntilTheNextFade)
{
    Time::SetForTesting(10.0, 10.0);
    fade->FadeOut();
    GuiAt(10.6);
    ASSERT_TRUE(fade->IsFadeCompleted());
    // A second pass after the end must not clear the flag; only the restart at 11 does.
    GuiAt(10.7);
    EXPECT_TRUE(fade->IsFadeCompleted());
    Time::SetForTesting(11.0, 11.0);
    fade->FadeIn();
    EXPECT_FALSE(fade->IsFadeCompleted());
    // 0.25 s into a normal fade-in leaves 1 - 0.25 = 0.75, counted from the new start at 11 and
    // not from the old one at 10.
    EXPECT_NEAR(GuiAt(11.25), 0.75f, 1e-5f);
}

TEST_F(Fade, RestartLogsItsDirectionAtDebugLevel)
{
    Platform::Testing::LogCapture log;
    fade->FadeOut();
    EXPECT_FALSE(log.Contains("FadeInOutTexture.ResetStartTime")) << "the component logs at Info";
    // The level is changed on this component's own logger, after which the same call that stayed
    // silent is logged.
    fade->m_Logger.SetLevel(Mirabon::Zovudedu::Logging::LogLevel::Debug);
    fade->FadeOut();
    EXPECT_TRUE(log.Contains("FadeInOutTexture.ResetStartTime: Fade: OUT"));
    fade->FadeIn();
    EXPECT_TRUE(log.Contains("FadeInOutTexture.ResetStartTime: Fade: IN"));
}

TEST_F(Fade, SceneLoadStartsAFadeInUntilTheComponentIsGone)
{
    SceneManager::Register("FadeTarget", [](Platform::Engine::Scene&) {});
    Time::SetForTesting(3.0, 3.0);
    fade->FadeOut();
    // The clock moves on after the fade-out began at 3, so a start time of 4 can come only from
    // the load.
    Time::SetForTesting(4.0, 4.0);
    // An additive load keeps the existing objects, so the component is still there to be inspected
    // afterwards.
    ASSERT_TRUE(SceneManager::LoadScene("FadeTarget", Platform::Engine::LoadSceneMode::Additive));
    EXPECT_TRUE(fade->m_FadeIn);
    EXPECT_FLOAT_EQ(fade->m_StartTime, 4.0f);

    World::DestroyImmediate(fade->gameObject());
    // Drops the test's own reference too, which would otherwise keep the component's memory alive
    // and hide a handler that still pointed at it.
    fade.reset();
    // Nothing is left listening: the load must not reach the destroyed component.
    EXPECT_TRUE(SceneManager::LoadScene("FadeTarget", Platform::Engine::LoadSceneMode::Additive));
}

// A 64 x 64 screen drawn into a white render texture.
struct FadeDrawing : Mirabon::Zovudedu::Testing::GuiDrawingFixture {
    std::shared_ptr<FadeInOutTexture> fade;
    FadeDrawing() : GuiDrawingFixture(64)
    {
        // Black over white makes the opacity readable as a grey level.
        Platform::Render::Graphics::Blit(Texture::White(), target);
        RenderTexture::SetActive(target);
        fade = GameObject::Create("Fade")->AddComponent<FadeInOutTexture>();
    }
    ~FadeDrawing() override
    {
        World::Reset();
        FadeInOutTexture::ResetStatics();
        Time::Reset();
    }
};

TEST_F(FadeDrawing, DrawsTheTextureOverTheWholeScreenAtTheFadeOpacity)
{
    fade->SetDefaultTexture();
    ASSERT_NE(fade->m_Texture, nullptr) << "the black default texture is one of the assets";
    // Unusual values for colour and depth, so that a pass which reset them to defaults instead of
    // restoring them would be noticed.
    GUI::SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    GUI::SetDepth(3);
    Time::SetForTesting(10.0, 10.0);
    fade->FadeOut();
    Time::SetForTesting(10.25, 10.25); // half covered
    fade->OnGUI();

    // Two opposite corners and the middle stand for the whole screen; a rect that is shifted or
    // too small would leave a corner white.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{32, 32}, std::pair{63, 63}}) {
        const auto c = At(x, y);
        // Half-opaque black over white gives 255 x 0.5 = 127.5, hence 128 with a little room for
        // rounding.
        EXPECT_NEAR(c.r, 128, 2) << x << "," << y;
        EXPECT_EQ(c.r, c.g);
        EXPECT_EQ(c.g, c.b);
    }
    EXPECT_EQ(GUI::color(), (Color{0.2f, 0.4f, 0.6f, 1.0f})) << "the GUI colour is left as found";
    EXPECT_EQ(GUI::depth(), 3);
}

// The fixture sets no texture, so the pass stops before drawing; 2 s is past the 1 s fade-in, so
// the opacity is 0 and the fade complete.
TEST_F(Fade, WithoutATextureItStillTracksTheFade)
{
    Time::SetForTesting(0.0, 0.0);
    fade->FadeIn();
    EXPECT_FLOAT_EQ(GuiAt(2.0), 0.0f);
    EXPECT_TRUE(fade->IsFadeCompleted());
}

} // namespace
