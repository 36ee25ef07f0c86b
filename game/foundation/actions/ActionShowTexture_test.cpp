/*
 * Checks the texture action's movement, fading, rotation and ending, with the clock set by hand
 * through Frame. Fields such as m_Pos and m_Alpha show what a step computed, while the lit pixels
 * show what a GUI pass really drew. Some tests drive the action through an ActionManager, which
 * also covers its removal at the end; the others call StartAction, Update_LL and OnGUI themselves,
 * in that order. The clock has to be set before the start, because the start time is read from it.
 */
#include "game/foundation/actions/ActionShowTexture.h"

#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/TimedActionsTestSupport.h"

#include "platform/gui/GUI.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/testing/PixelColour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace Mirabon::Zovudedu::Actions;
using Platform::Core::Color;
using Platform::Core::Color32;
using Platform::Core::Rect;
using Platform::Core::Vector2;
using Platform::Gui::GUI;
using Platform::Render::Texture;
using Platform::Testing::Over;
using Platform::Testing::RgbNear;
using Eq = ActionShowTexture::Equations;

std::shared_ptr<Texture> Solid(int w, int h, Color32 c)
{
    auto t = Texture::Create(w, h);
    t->SetPixels32(std::vector<Color32>(static_cast<size_t>(w * h), c));
    t->Apply();
    return t;
}

// The white texture is 8 by 8, so a zoom of 1 draws 8 pixels and the expected sizes are multiples
// of that.
struct ShowTexture : Testing::TimedDrawingTest {
    std::shared_ptr<Texture> white = Solid(8, 8, {255, 255, 255, 255});

    static void ExpectAt(const ActionShowTexture& a, Vector2 p, const char* what)
    {
        EXPECT_NEAR(a.m_Pos.x, p.x, 1e-3f) << what;
        EXPECT_NEAR(a.m_Pos.y, p.y, 1e-3f) << what;
    }
    static void ExpectRect(Rect got, Rect want, float tolerance = 1.0f)
    {
        EXPECT_NEAR(got.x, want.x, tolerance);
        EXPECT_NEAR(got.y, want.y, tolerance);
        EXPECT_NEAR(got.width, want.width, tolerance);
        EXPECT_NEAR(got.height, want.height, tolerance);
    }
};

// From 16 by 16 to 48 by 32 the zoom goes from (2, 2) to (6, 4). Half way it is (4, 3), which
// draws 32 by 24 pixels at (55, 55).
TEST_F(ShowTexture, TwoRectsMoveAndGrowThenEndWithoutAFinalPlacement)
{
    Frame(4.0);
    ActionManager manager;
    auto a =
        std::make_shared<ActionShowTexture>(Rect(10, 10, 16, 16), Rect(100, 100, 48, 32), white, 2.0f, Color::white());
    manager.Add(a);
    // Drawn before any step, so this shows the state left by construction.
    manager.OnGUI();
    ExpectRect(LitPixels().bounds, {10, 10, 16, 16});

    Frame(5.0);
    manager.Update();
    ExpectAt(*a, {55, 55}, "half way");
    EXPECT_FLOAT_EQ(a->m_Zoom.x, 4.0f) << "(2 + 6) / 2";
    EXPECT_FLOAT_EQ(a->m_Zoom.y, 3.0f) << "(2 + 4) / 2";
    Wipe();
    manager.OnGUI();
    ExpectRect(LitPixels().bounds, {55, 55, 32, 24});

    // 2 s after the start the step returns false before it computes anything, so the position from
    // 5.0 stays.
    Frame(6.0);
    manager.Update();
    ExpectAt(*a, {55, 55}, "the step at the duration does not place it");
    EXPECT_EQ(manager.GetNbAction(), 0);
    EXPECT_FALSE(a->m_Tex) << "the texture is forgotten";
    Wipe();
    EXPECT_FALSE(a->OnGUI());
    EXPECT_FALSE(a->Update_LL());
    EXPECT_EQ(LitPixels().count, 0);
}

// Each leg lasts 1 s from the start at 1.0, so the turns come at 2.0, 3.0 and 4.0. At 3.25 a
// quarter of the way from A to B gives (45, 42.5).
TEST_F(ShowTexture, PingPongTurnsAtEachDurationAndNeverEnds)
{
    Frame(1.0);
    ActionManager manager;
    const Vector2 A{20, 30}, B{120, 80};
    auto a = std::make_shared<ActionShowTexture>(A, B, Vector2{1, 1}, white, 1.0f, true);
    manager.Add(a);
    struct Case {
        double time;
        Vector2 at;
    };
    for (const Case& c : {Case{1.5, {70, 55}}, {2.0, B}, {2.5, {70, 55}}, {3.0, A}, {3.25, {45, 42.5f}}, {4.0, B}}) {
        Frame(c.time);
        manager.Update();
        ExpectAt(*a, c.at, "ping-pong");
    }
    // A gap of 56 s is taken as a single turn, and the action is still in the manager.
    Frame(60.0);
    manager.Update();
    EXPECT_EQ(manager.GetNbAction(), 1);

    // Emptied key points leave it as it is instead of reading past the list.
    a->m_LPosTarget.clear();
    const Vector2 there = a->m_Pos;
    // 60.5 and 61.5 fall inside a leg, while 61.0 is a turn, so the empty list is met both when
    // interpolating and when swapping the end keys.
    for (double t : {60.5, 61.0, 61.5}) {
        Frame(t);
        manager.Update();
        ExpectAt(*a, there, "no key points");
    }
}

// The sweep is twice the half angle, here a full turn in 1 s. At 0.75 a quarter is done and the
// texture is above the centre, at y 128 - 50 = 78. The last case stops just short of 1.5, where
// the step would return false.
TEST_F(ShowTexture, ArcWithTheDefaultHalfAngleMakesOneTurnOverItsDuration)
{
    Frame(0.5);
    ActionShowTexture a({0, 0}, {0, 0}, {128, 128}, 50.0f, 3.1415927f, 0.0f, {1, 1}, white, 1.0f, false);
    EXPECT_TRUE(a.m_IsCircleMotion);
    a.StartAction();
    struct Case {
        double time;
        Vector2 at;
    };
    for (const Case& c :
         {Case{0.5, {178, 128}}, {0.75, {128, 78}}, {1.0, {78, 128}}, {1.25, {128, 178}}, {1.4999, {178, 128}}}) {
        Frame(c.time);
        ASSERT_TRUE(a.Update_LL());
        EXPECT_NEAR(a.m_Pos.x, c.at.x, 0.05f) << c.time;
        EXPECT_NEAR(a.m_Pos.y, c.at.y, 0.05f) << c.time << " (y grows downwards)";
    }

    ActionShowTexture straight({10, 10}, {30, 10}, {128, 128}, 0.0f, 1.0f, 0.0f, {1, 1}, white, 1.0f, false);
    EXPECT_FALSE(straight.m_IsCircleMotion) << "a radius of 0 is the straight movement";
}

// One second into a 2 s fade from 0 to 1 the alpha is 0.5. The texture covers 40 to 72 on both
// axes, so the sampled pixel (56, 56) is its middle.
TEST_F(ShowTexture, FadeTakesTheTintAndTheKeyAlphas)
{
    Frame(2.0);
    ActionShowTexture a({40, 40}, {4, 4}, 0.0f, 1.0f, white, 2.0f, false);
    EXPECT_EQ(a.m_Alpha, 0.0f);
    a.m_TextColor = Color(1.0f, 0.0f, 0.0f, 1.0f);
    a.StartAction();
    Frame(3.0);
    ASSERT_TRUE(a.Update_LL());
    EXPECT_FLOAT_EQ(a.m_Alpha, 0.5f);
    a.OnGUI();
    // Within 3 per channel: the half alpha rounds to 127 or 128.
    const Color32 black{0, 0, 0, 255};
    EXPECT_TRUE(RgbNear(At(56, 56), Over({255, 0, 0, 128}, black), 3)) << "tinted once, at half opacity over black";

    Wipe();
    a.m_TextColor = Color(0.0f, 0.0f, 0.0f, 0.0f);
    // The GUI alpha of 0.25 differs from the key's 0.5 on purpose: if it were used, the green
    // would come out near 64 instead of 128.
    GUI::SetColor(Color(0.0f, 1.0f, 0.0f, 0.25f));
    a.OnGUI();
    EXPECT_EQ(GUI::color().a, 0.25f) << "the GUI colour is restored";
    EXPECT_TRUE(RgbNear(At(56, 56), Over({0, 255, 0, 128}, black), 3))
        << "the GUI colour's green with the key alpha, not the GUI alpha";
    EXPECT_EQ(a.m_TexMat->GetColor("_Color").g, 1.0f);
    EXPECT_EQ(a.m_TexMat->mainTexture(), white);
}

// Turned by 90 degrees about its corner (100, 100), the strip covers x 90 to 100 and y 100 to 140.
// About its centre (120, 105) it covers x 115 to 125 and y 85 to 125.
TEST_F(ShowTexture, RotationOfTheSegmentsFirstKeyAboutItsPivot)
{
    Frame(1.0);
    ActionShowTexture a({100, 100}, {5, 1.25f}, white, 5.0f); // a 40 x 10 strip
    a.m_LPosTarget.front().angleRotation = 90.0f;
    a.m_LPosTarget.front().rotateArountCenter = false;
    a.StartAction();
    Frame(1.5);
    ASSERT_TRUE(a.Update_LL());
    EXPECT_EQ(a.m_RotAngle, 90.0f);
    const auto before = GUI::matrix();
    a.OnGUI();
    EXPECT_TRUE(GUI::matrix() == before);
    ExpectRect(LitPixels().bounds, {90, 100, 10, 40});

    Wipe();
    a.m_LPosTarget.front().rotateArountCenter = true;
    // The step copies the rotation settings from the key, so without it the draw would still use
    // the corner.
    a.Update_LL();
    a.OnGUI();
    ExpectRect(LitPixels().bounds, {115, 85, 10, 40});
}

TEST_F(ShowTexture, EasedKeyTimeCentredZoomAndSourceRect)
{
    Frame(0.0);
    ActionShowTexture a({0, 0}, {100, 0}, {1, 1}, white, 2.0f, false);
    // Squares the fraction of time: 0.5 becomes 0.25, which is 25 of the 100 pixels.
    a.m_InterpolEq = Eq::QuadEaseIn;
    a.StartAction();
    Frame(1.0);
    a.Update_LL();
    EXPECT_NEAR(a.m_Pos.x, 25.0f, 1e-3f) << "half the time, a quarter of the way";

    // Left half red, right half blue; only the right half is drawn, centred on m_Pos.
    auto two = Texture::Create(8, 8);
    std::vector<Color32> px(64);
    for (int i = 0; i < 64; ++i) {
        px[static_cast<size_t>(i)] = (i % 8) < 4 ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 255};
    }
    two->SetPixels32(px);
    two->Apply();
    ActionShowTexture b({128, 128}, {4, 4}, two, 1.0f, Color::white());
    b.m_DoPosCenteredZoom = true;
    b.m_ImgSrcRect = Rect(0.5f, 0.0f, 0.5f, 1.0f);
    b.StartAction();
    b.OnGUI();
    const auto lit = LitPixels();
    // The size comes from the whole texture, 8 times 4, so the chosen half is stretched over all
    // 32 pixels, starting at 128 - 16.
    ExpectRect(lit.bounds, {112, 112, 32, 32});
    // This point lies near the left edge, which would be red if the source rect were ignored.
    EXPECT_TRUE(RgbNear(At(114, 128), {0, 0, 255, 255}, 4)) << "the blue half, within 4 for the sampling";
}

// The step at 1.02 is far from the 1 s duration, so it is the missing texture that ends the
// action. Building it from a rect also covers the zoom calculation without a texture.
TEST_F(ShowTexture, WithoutATextureItEndsAtItsFirstStepAndDrawsNothing)
{
    Frame(1.0);
    ActionManager manager;
    auto a = std::make_shared<ActionShowTexture>(Rect(10, 10, 20, 20), nullptr, 1.0f, Color::white());
    manager.Add(a);
    manager.OnGUI();
    Frame(1.02);
    manager.Update();
    EXPECT_EQ(manager.GetNbAction(), 0);
    EXPECT_EQ(LitPixels().count, 0);
}

} // namespace
