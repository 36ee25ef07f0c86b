/*
 * Draws GUI calls into a small offscreen target and compares single pixels, pixel counts or whole
 * pictures with what the geometry predicts. GuiPass owns the target and puts screen size, GUI
 * state and input back around each test, because they are global. Controls adds injected input: a
 * test injects events, calls the control as a frame's GUI pass would, and then ends the frame, so
 * the order inject, call, NextFrame matters. Control tests check the answers and the focus, not
 * the pixels.
 */
#include "platform/gui/GUI.h"

#include "platform/input/Input.h"
#include "platform/input/InputInjector.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"
#include "platform/screen/Screen.h"

#include "platform/testing/PixelColour.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

using namespace Platform::Gui;
using Platform::Core::Color;
using Platform::Core::Color32;
using Platform::Core::Rect;
using Platform::Core::Vector2;
using Platform::Input::InputInjector;
using Platform::Input::KeyCode;
using Platform::Render::FilterMode;
using Platform::Render::Graphics;
using Platform::Render::RenderTexture;
using Platform::Render::Texture;
using Platform::Screen::Screen;

namespace {

constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

// A 64 x 64 screen drawn into a black render texture of the same size, so that
// GUI pixel (x, y) is target pixel (x, 63 - y).
struct GuiPass : ::testing::Test {
    std::shared_ptr<RenderTexture> target = RenderTexture::Create(64, 64, 0, FilterMode::Point);

    // The reset comes before drawing so that an earlier test's tint or matrix cannot leak in. The
    // target is made active after the Blit, and tests that blit again activate it again, so that
    // GUI draws go there whatever the Blit leaves active.
    GuiPass()
    {
        Screen::SetSize(64, 64);
        GUI::Reset();
        Platform::Input::Input::Reset();
        Graphics::Blit(Texture::Black(), target);
        RenderTexture::SetActive(target);
    }
    // Lets go of the target first, as the fixture is about to give it up, then undoes the global
    // state for whichever test runs next.
    ~GuiPass() override
    {
        RenderTexture::SetActive(nullptr);
        GUI::Reset();
        Platform::Input::Input::Reset();
        Screen::Reset();
    }

    // Target rows count from the bottom: GUI row 20 is target row 63 - 20 = 43.
    Color32 At(int x, int y) const { return target->GetPixel32(x, 63 - y); }

    // Looks at the whole target, so it catches pixels drawn where no test thought to probe.
    int CountNot(Color32 c) const
    {
        int n = 0;
        for (const auto p : target->ReadAll()) {
            n += p == c ? 0 : 1;
        }
        return n;
    }

    static std::shared_ptr<Texture> Solid(int w, int h, Color32 c)
    {
        auto t = Texture::Create(w, h, FilterMode::Point);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                t->SetPixel32(x, y, c);
            }
        }
        t->Apply();
        return t;
    }
};

TEST_F(GuiPass, TintColoursExactlyTheRect)
{
    // The rect covers x 10 to 17 and y 20 to 23. The probes just past those ends fix the edges,
    // and the count of 32 rules out stray pixels elsewhere.
    GUI::SetColor(Color::red());
    GUI::DrawTexture(Rect(10, 20, 8, 4), Texture::White());
    EXPECT_EQ(At(10, 20), kRed) << "top-left pixel of the rect";
    EXPECT_EQ(At(17, 23), kRed) << "bottom-right pixel of the rect";
    EXPECT_EQ(At(18, 23), kBlack);
    EXPECT_EQ(At(10, 24), kBlack) << "y runs down";
    EXPECT_EQ(At(10, 19), kBlack);
    EXPECT_EQ(CountNot(kBlack), 8 * 4);

    // Half-transparent tint blends over what is there.
    GUI::SetColor({0, 0, 1, 0.5f});
    GUI::DrawTexture(Rect(40, 40, 4, 4), Texture::White());
    // An alpha of 0.5 is 128 of 255 after rounding; the tolerance of 1 leaves room for how the
    // target rounds the blend.
    EXPECT_TRUE(Platform::Testing::RgbNear(At(41, 41), Platform::Testing::Over({0, 0, 255, 128}, kBlack), 1));
}

TEST_F(GuiPass, RotationAboutAPivotMovesTheDrawing)
{
    const auto saved = GUI::matrix();
    // A bar from (10, 10) to (30, 14), turned a quarter clockwise about (10, 10):
    // it then hangs down from the pivot, to the left of it.
    GUI::RotateAroundPivot(90.0f, {10, 10});
    // A quarter clockwise takes (10 + a, 10 + b) to (10 - b, 10 + a), so the 20 x 4 bar lands on x
    // 6 to 10 and y 10 to 30.
    GUI::SetColor(Color::green());
    GUI::DrawTexture(Rect(10, 10, 20, 4), Texture::White());
    GUI::SetMatrix(saved);
    EXPECT_EQ(At(8, 20), kGreen) << "the turned bar";
    EXPECT_EQ(At(7, 28), kGreen);
    EXPECT_EQ(At(20, 12), kBlack) << "where the bar would be unturned";
    EXPECT_EQ(At(11, 20), kBlack) << "right of the pivot";
    EXPECT_EQ(CountNot(kBlack), 20 * 4);

    // Restored: the next drawing is upright again.
    GUI::DrawTexture(Rect(40, 50, 4, 2), Texture::White());
    EXPECT_EQ(At(43, 51), kGreen);
}

TEST_F(GuiPass, RotationAboutTheCentreKeepsTheCentre)
{
    // The bar spans x 22 to 42 and y 30 to 34, centred on the pivot, so turned it spans x 30 to 34
    // and y 22 to 42. The black probes lie where it would be unturned.
    GUI::RotateAroundPivot(90.0f, {32, 32});
    GUI::DrawTexture(Rect(22, 30, 20, 4), Texture::White());
    GUI::SetMatrix(Platform::Render::Matrix4::identity());
    EXPECT_TRUE(Platform::Testing::ColourNear(At(32, 24), kWhite, 8)) << "vertical now";
    EXPECT_TRUE(Platform::Testing::ColourNear(At(32, 40), kWhite, 8));
    EXPECT_EQ(At(24, 32), kBlack);
    EXPECT_EQ(At(40, 32), kBlack);
}

TEST_F(GuiPass, ScaleAboutAPivotGrowsAwayFromIt)
{
    // The corner (14, 14) goes to (18, 22) while (10, 10) stays, so the last lit pixel is (17, 21)
    // and the area is 8 x 12.
    GUI::ScaleAroundPivot({2, 3}, {10, 10});
    GUI::DrawTexture(Rect(10, 10, 4, 4), Texture::White());
    GUI::SetMatrix(Platform::Render::Matrix4::identity());
    EXPECT_TRUE(Platform::Testing::ColourNear(At(17, 21), kWhite, 8));
    EXPECT_EQ(At(18, 21), kBlack);
    EXPECT_EQ(At(17, 22), kBlack);
    EXPECT_EQ(CountNot(kBlack), 8 * 12);
}

TEST_F(GuiPass, ScaleModesFitOrCropTheImage)
{
    // 4 x 2 image: left half red, right half green.
    auto image = Texture::Create(4, 2, FilterMode::Point);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            image->SetPixel32(x, y, x < 2 ? kRed : kGreen);
        }
    }
    image->Apply();

    // The image is twice as wide as high, so it fits as 20 x 10, on rows 5 to 14 of the square.
    GUI::DrawTexture(Rect(0, 0, 20, 20), image, ScaleMode::ScaleToFit);
    EXPECT_EQ(At(2, 2), kBlack) << "letterbox above";
    EXPECT_EQ(At(2, 6), kRed);
    EXPECT_EQ(At(18, 13), kGreen);
    EXPECT_EQ(At(18, 16), kBlack) << "letterbox below";

    // Cropped: the middle half of the image fills the square.
    GUI::DrawTexture(Rect(30, 30, 20, 20), image, ScaleMode::ScaleAndCrop);
    // The crop shows u 0.25 to 0.75 over 20 pixels, which puts the seam of red and green in the
    // middle, at x = 40.
    EXPECT_EQ(At(30, 30), kRed);
    EXPECT_EQ(At(39, 49), kRed);
    EXPECT_EQ(At(40, 30), kGreen);
    EXPECT_EQ(At(49, 49), kGreen);

    // Stretched: the whole image.
    GUI::DrawTexture(Rect(0, 40, 8, 8), image, ScaleMode::StretchToFill);
    EXPECT_EQ(At(3, 44), kRed);
    EXPECT_EQ(At(4, 44), kGreen);
}

TEST_F(GuiPass, TexCoordsPickThePartOfTheTexture)
{
    // Quarters: bottom-left red, bottom-right green, top-left blue, top-right white.
    auto quarters = Texture::Create(2, 2, FilterMode::Point);
    quarters->SetPixel32(0, 0, kRed);
    quarters->SetPixel32(1, 0, kGreen);
    quarters->SetPixel32(0, 1, kBlue);
    quarters->SetPixel32(1, 1, {255, 255, 255, 255});
    quarters->Apply();
    // Texture coordinates start at the bottom left, so (0, 0.5) begins the top left quarter, the
    // blue texel.
    GUI::DrawTextureWithTexCoords(Rect(0, 0, 10, 10), quarters, Rect(0, 0.5f, 0.5f, 0.5f));
    GUI::DrawTextureWithTexCoords(Rect(20, 0, 10, 10), quarters, Rect(0.5f, 0, 0.5f, 0.5f));
    EXPECT_EQ(At(5, 5), kBlue);
    EXPECT_EQ(At(25, 5), kGreen);
    // Whole texture: its top row is at the top of the rect.
    GUI::DrawTextureWithTexCoords(Rect(0, 20, 10, 10), quarters, Rect(0, 0, 1, 1));
    // Were v upside down, the first probe would find red and the second white.
    EXPECT_EQ(At(1, 21), kBlue);
    EXPECT_EQ(At(8, 28), kGreen);
}

TEST_F(GuiPass, NineSliceKeepsTheBordersInPixels)
{
    // 12 x 12: a 3-pixel red frame around green.
    auto frame = Texture::Create(12, 12, FilterMode::Point);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            frame->SetPixel32(x, y, (x < 3 || y < 3 || x >= 9 || y >= 9) ? kRed : kGreen);
        }
    }
    frame->Apply();
    GUI::DrawTexture(Rect(4, 4, 40, 30), frame, Rect(0, 0, 1, 1), 3, 3, 3, 3, Color::white());
    // The rect covers x 4 to 43 and y 4 to 33, so each border is probed inward from its own edge,
    // one pixel at a time, away from the corners.
    for (int d : {0, 1, 2}) {
        EXPECT_EQ(At(4 + d, 20), kRed) << "left border column " << d;
        EXPECT_EQ(At(43 - d, 20), kRed) << "right border column " << d;
        EXPECT_EQ(At(20, 4 + d), kRed) << "top border row " << d;
        EXPECT_EQ(At(20, 33 - d), kRed) << "bottom border row " << d;
    }
    EXPECT_EQ(At(7, 20), kGreen) << "the middle starts right after the border";
    EXPECT_EQ(At(40, 30), kGreen);
    EXPECT_EQ(At(44, 20), kBlack);
}

TEST_F(GuiPass, ANineSliceIsOneDrawBlendingEveryPixelAsACellByCellDrawDoes)
{
    // Translucent and bilinear, so that a pixel blended twice or missed shows.
    auto frame = Texture::Create(12, 12, FilterMode::Bilinear);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            // Red, green and alpha vary with the position, so a wrong texture coordinate shows as
            // well. Alpha runs from 90 to 240: 10 * (x + y) is taken modulo 160 before 90 is
            // added.
            frame->SetPixel32(x, y,
                              {static_cast<unsigned char>(20 * x), static_cast<unsigned char>(20 * y), 200,
                               static_cast<unsigned char>(90 + 10 * (x + y) % 160)});
        }
    }
    frame->Apply();
    // Fractional bounds put cell edges inside pixels, where a seam between neighbouring triangles
    // would show.
    const Rect where(5.5f, 4.25f, 41.3f, 33.7f);
    // The cells the slice is made of: 4-pixel borders of the 12-pixel texture.
    const float xs[4] = {where.x, where.x + 4, where.xMax() - 4, where.xMax()};
    const float ys[4] = {where.y, where.y + 4, where.yMax() - 4, where.yMax()};
    const float us[4] = {0, 4.0f / 12, 8.0f / 12, 1};
    const float vs[4] = {1, 8.0f / 12, 4.0f / 12, 0};
    for (const float angle : {0.0f, 17.0f}) {
        GUI::Reset();
        GUI::RotateAroundPivot(angle, {32, 32});
        Graphics::Clear({0.2f, 0.3f, 0.1f, 1});
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                GUI::DrawTextureWithTexCoords(Rect::MinMaxRect(xs[i], ys[j], xs[i + 1], ys[j + 1]), frame,
                                              Rect::MinMaxRect(us[i], vs[j + 1], us[i + 1], vs[j]));
            }
        }
        const auto cellByCell = target->ReadAll();
        Graphics::Clear({0.2f, 0.3f, 0.1f, 1});
        const long long before = Graphics::drawCalls();
        GUI::DrawTexture(where, frame, Rect(0, 0, 1, 1), 4, 4, 4, 4, Color::white());
        EXPECT_EQ(Graphics::drawCalls() - before, 1);
        EXPECT_EQ(target->ReadAll(), cellByCell) << "turned by " << angle;
    }
}

TEST_F(GuiPass, MaterialDrawUsesTheMaterialsColour)
{
    auto mat = std::make_shared<Platform::Render::Material>("Anims/Shader/ActionShowTextureBlend");
    // Blue comes from the material alone. Were the red GUI colour multiplied in, the pixel would
    // be black.
    mat->SetColor({0, 0, 1, 1});
    GUI::SetColor(Color::red()); // not applied to the explicit-colour form
    GUI::DrawTexture(Rect(0, 0, 10, 10), Texture::White(), Rect(0, 0, 1, 1), 0, 0, 0, 0, Color::white(), mat);
    EXPECT_EQ(At(5, 5), kBlue);
}

TEST_F(GuiPass, LabelsFollowTheirAlignmentColourAndClipping)
{
    GUIStyle style;
    style.fontSize = 14;
    style.normal.textColor = Color::green();
    style.alignment = TextAnchor::LowerRight;
    GUI::Label(Rect(0, 0, 64, 64), "Hi", style);
    // Collects the bounding corner of the lit pixels. Red and blue must stay 0 everywhere, since
    // glyph edges blend green over black.
    int minX = 64, minY = 64, count = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const Color32 c = At(x, y);
            EXPECT_EQ(c.r, 0);
            EXPECT_EQ(c.b, 0);
            if (c.g > 0) {
                minX = std::min(minX, x);
                minY = std::min(minY, y);
                ++count;
            }
        }
    }
    // Guards the checks after it: with nothing drawn, minX and minY would stay at 64 and pass.
    EXPECT_GT(count, 10);
    EXPECT_GT(minX, 40) << "right-aligned";
    EXPECT_GT(minY, 40) << "at the bottom";

    // The GUI colour tints the text too: green times red is nothing.
    Graphics::Blit(Texture::Black(), target);
    RenderTexture::SetActive(target);
    GUI::SetColor(Color::red());
    GUI::Label(Rect(0, 0, 64, 64), "Hi", style);
    EXPECT_EQ(CountNot(kBlack), 0);
    GUI::SetColor(Color::white());

    // A clipped label leaves nothing outside its rect.
    Graphics::Blit(Texture::Black(), target);
    RenderTexture::SetActive(target);
    style.alignment = TextAnchor::UpperLeft;
    style.fontSize = 30;
    style.clipping = TextClipping::Clip;
    // Text of 30 pixels in a rect 20 x 12 has to overflow to the right and below. There is no
    // padding, so the clip is the rect itself.
    GUI::Label(Rect(10, 10, 20, 12), "WWWWWW", style);
    int inside = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            if (At(x, y) != kBlack) {
                ASSERT_TRUE(x >= 10 && x < 30 && y >= 10 && y < 22) << x << "," << y;
                ++inside;
            }
        }
    }
    // Without this an empty label would pass the loop.
    EXPECT_GT(inside, 20);
}

TEST(GuiStyles, TextSizeGrowsWithLengthAndSizeAndWrapsAtTheWidth)
{
    GUIStyle style;
    style.fontSize = 20;
    const Vector2 shortSize = style.CalcSize("Draw");
    EXPECT_GT(style.CalcSize("Draw a circle").x, shortSize.x);
    style.fontSize = 40;
    // 1.8 and not 2, as font metrics need not double exactly with the size.
    EXPECT_GT(style.CalcSize("Draw").y, shortSize.y * 1.8f);
    EXPECT_GT(style.CalcSize("Draw").x, shortSize.x * 1.8f);

    style.fontSize = 20;
    // 3 above and 3 below make 6 of vertical padding. Two lines need 2 * (oneLine - 6) + 6, which
    // is the 2 * oneLine - 6 expected below.
    style.padding = {2, 2, 3, 3};
    const float oneLine = style.CalcSize("Draw a circle").y;
    const float wide = style.CalcSize("Draw a circle").x;
    style.wordWrap = true;
    EXPECT_FLOAT_EQ(style.CalcHeight("Draw a circle", wide + 1.0f), oneLine) << "fits on one line";
    EXPECT_FLOAT_EQ(style.CalcHeight("Draw a circle", wide * 0.7f), 2.0f * oneLine - 6.0f) << "wraps once";
    style.wordWrap = false;
    EXPECT_FLOAT_EQ(style.CalcHeight("Draw a circle", wide * 0.7f), oneLine) << "no wrap without word wrap";
    EXPECT_FLOAT_EQ(style.CalcSize("a\nb").y, 2.0f * oneLine - 6.0f) << "explicit breaks";
}

struct Controls : GuiPass {
    InputInjector inject;
    Rect button{10, 10, 30, 20};

    // Ends the injected frame, after which a press or release no longer counts as new.
    void NextFrame() { inject.EndFrame(); }
};

TEST_F(Controls, ButtonAnswersTrueOnceWhenPressedAndReleasedInside)
{
    // Each case runs four frames: press, hold, release, idle. A click may come in the third alone.
    // The edge case uses the button's own corners, (10, 10) and (40, 30).
    struct Case {
        const char* what;
        Vector2 press;
        Vector2 release;
        bool clicked;
    } cases[] = {
        {"press and release inside", {20, 20}, {25, 22}, true},
        {"release outside", {20, 20}, {50, 50}, false},
        {"press outside, release inside", {50, 50}, {20, 20}, false},
        {"on the edge counts as inside", {10, 10}, {40, 30}, true},
    };
    for (const auto& c : cases) {
        // Cases share one fixture, so the press and the mouse button are put back by hand.
        GUI::Reset();
        Platform::Input::Input::Reset();
        inject.PressMouseButton(0, c.press);
        EXPECT_FALSE(GUI::Button(button, "OK")) << c.what << ": not on the press";
        NextFrame();
        inject.MoveMouse(c.release);
        EXPECT_FALSE(GUI::Button(button, "OK")) << c.what << ": not while held";
        NextFrame();
        inject.ReleaseMouseButton(0, c.release);
        EXPECT_EQ(GUI::Button(button, "OK"), c.clicked) << c.what;
        NextFrame();
        EXPECT_FALSE(GUI::Button(button, "OK")) << c.what << ": only once";
    }
}

TEST_F(Controls, AQuickTapInOneFrameStillClicks)
{
    inject.PressMouseButton(0, Vector2{20, 20});
    inject.ReleaseMouseButton(0, Vector2{20, 20});
    // Both events are injected before this call, but it sees the press alone and records it; the
    // release comes a frame later and finds that press.
    EXPECT_FALSE(GUI::Button(button, "OK"));
    NextFrame();
    EXPECT_TRUE(GUI::Button(button, "OK")) << "the release is seen the frame after";
}

TEST_F(Controls, TouchesPressButtonsToo)
{
    const int finger = inject.BeginTouch({20, 20});
    EXPECT_FALSE(GUI::Button(button, "OK"));
    NextFrame();
    inject.EndTouch(finger, Vector2{21, 21});
    EXPECT_TRUE(GUI::Button(button, "OK"));
}

TEST_F(Controls, ACancelledTouchLetsGoOfTheButtonWithoutAClick)
{
    const int first = inject.BeginTouch({20, 20});
    GUI::Button(button, "OK");
    NextFrame();
    inject.CancelTouch(first); // the window lost focus
    // The cancelled flag clears the stored press without a click, which the rest of the test
    // depends on.
    EXPECT_FALSE(GUI::Button(button, "OK")) << "a touch taken away is no tap";
    NextFrame();
    EXPECT_FALSE(GUI::Button(button, "OK"));
    NextFrame();

    // The next touch starts away from the button and lifts on it.
    const int second = inject.BeginTouch({50, 50});
    GUI::Button(button, "OK");
    NextFrame();
    inject.MoveTouch(second, {20, 20});
    GUI::Button(button, "OK");
    NextFrame();
    inject.EndTouch(second, Vector2{20, 20});
    // The finger lifts inside, so a press left over from the first touch would click here.
    EXPECT_FALSE(GUI::Button(button, "OK")) << "the cancelled press is not finished by another touch";
}

TEST_F(Controls, RotatedButtonIsHitWhereItIsDrawn)
{
    // Turned a quarter about its top-left corner, the button hangs below-left of it.
    GUI::RotateAroundPivot(90.0f, {10, 10});
    // The turned button covers x -10 to 10 and y 10 to 40. The inverse matrix takes (0, 30) back
    // to (30, 20), inside the rect, while (30, 15) below goes to (15, -10), outside.
    inject.PressMouseButton(0, Vector2{0, 30});
    GUI::Button(button, "OK");
    NextFrame();
    inject.ReleaseMouseButton(0, Vector2{0, 30});
    EXPECT_TRUE(GUI::Button(button, "OK"));
    NextFrame();
    inject.PressMouseButton(0, Vector2{30, 15}); // the unturned place
    GUI::Button(button, "OK");
    NextFrame();
    inject.ReleaseMouseButton(0, Vector2{30, 15});
    EXPECT_FALSE(GUI::Button(button, "OK"));
}

TEST_F(Controls, TextFieldTakesTypedTextWhileFocused)
{
    const Rect field{4, 4, 56, 16};
    std::string text = "Ann";
    inject.TypeText("x");
    text = GUI::TextField(field, text);
    EXPECT_EQ(text, "Ann") << "no focus, no typing";
    NextFrame();

    inject.PressMouseButton(0, Vector2{10, 10});
    text = GUI::TextField(field, text);
    EXPECT_TRUE(GUI::HasKeyboardFocus(field));
    NextFrame();
    inject.ReleaseMouseButton(0, Vector2{10, 10});
    inject.TypeText("é!");
    text = GUI::TextField(field, text);
    // Two characters but three bytes, which the Backspace steps below take off one character at a
    // time.
    EXPECT_EQ(text, "Anné!");
    NextFrame();
    inject.PressKey(KeyCode::Backspace);
    text = GUI::TextField(field, text);
    EXPECT_EQ(text, "Anné");
    NextFrame();
    // The key has to come up first, as the field reacts to a new key press and not to a held key.
    inject.ReleaseKey(KeyCode::Backspace);
    inject.PressKey(KeyCode::Backspace);
    text = GUI::TextField(field, text);
    EXPECT_EQ(text, "Ann") << "a whole character, not a byte";
    NextFrame();
    inject.ReleaseKey(KeyCode::Backspace);
    inject.TypeText("abcdef");
    // "Ann" has 3 characters, so a limit of 5 admits a and b and refuses the other four.
    text = GUI::TextField(field, text, 5);
    EXPECT_EQ(text, "Annab") << "length limit in characters";
    NextFrame();
    inject.PressKey(KeyCode::Return);
    text = GUI::TextField(field, text);
    EXPECT_FALSE(GUI::HasKeyboardFocus(field));
    NextFrame();
    inject.ReleaseKey(KeyCode::Return);
    inject.TypeText("z");
    EXPECT_EQ(GUI::TextField(field, text), "Annab");
    NextFrame();

    // A press elsewhere also takes the keyboard away.
    inject.PressMouseButton(0, Vector2{10, 10});
    GUI::TextField(field, text);
    NextFrame();
    inject.ReleaseMouseButton(0, Vector2{10, 10});
    GUI::TextField(field, text);
    NextFrame();
    inject.PressMouseButton(0, Vector2{50, 50});
    GUI::TextField(field, text);
    EXPECT_FALSE(GUI::HasKeyboardFocus(field));
}

} // namespace

namespace {

TEST_F(GuiPass, TheScreenSpansTheWholeActiveTarget)
{
    // Drawing into a smaller target (a half-size picking picture) scales the screen down.
    auto half = RenderTexture::Create(32, 32, 0, FilterMode::Point);
    Graphics::Blit(Texture::Black(), half);
    RenderTexture::SetActive(half);
    GUI::SetColor(Color::red());
    // A 64-pixel screen on 32 target pixels halves lengths, so a 32 x 32 rect covers 16 x 16.
    GUI::DrawTexture(Rect(0, 0, 32, 32), Texture::White());
    RenderTexture::SetActive(target);
    int red = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            red += half->GetPixel32(x, y) == kRed ? 1 : 0;
        }
    }
    EXPECT_EQ(red, 16 * 16);
    EXPECT_EQ(half->GetPixel32(4, 31 - 4), kRed) << "top-left quarter";
    EXPECT_EQ(half->GetPixel32(20, 31 - 4), kBlack);
}

TEST_F(GuiPass, RepeatingTexturesTileBeyondOneAndClampedOnesStretchTheirEdge)
{
    // 2 x 1: red then green.
    auto stripes = Texture::Create(2, 1, FilterMode::Point);
    stripes->SetPixel32(0, 0, kRed);
    stripes->SetPixel32(1, 0, kGreen);
    stripes->Apply();
    stripes->SetWrapMode(Platform::Render::TextureWrapMode::Repeat);
    // Two texture widths over 40 pixels make 20 per repeat and 10 per texel.
    GUI::DrawTextureWithTexCoords(Rect(0, 0, 40, 4), stripes, Rect(0, 0, 2, 1));
    EXPECT_EQ(At(5, 1), kRed);
    EXPECT_EQ(At(15, 1), kGreen);
    EXPECT_EQ(At(25, 1), kRed) << "second repeat";
    EXPECT_EQ(At(35, 1), kGreen);

    stripes->SetWrapMode(Platform::Render::TextureWrapMode::Clamp);
    // Beyond u = 1, at x = 20, the last texel carries on, which is green.
    GUI::DrawTextureWithTexCoords(Rect(0, 10, 40, 4), stripes, Rect(0, 0, 2, 1));
    EXPECT_EQ(At(5, 11), kRed);
    EXPECT_EQ(At(25, 11), kGreen) << "the edge texel stretches";
    EXPECT_EQ(At(35, 11), kGreen);
}

// 32 x 32, bilinear, clear but for a block of texels from (10, 12) to (17, 21)
// (rows from the bottom) and a half-clear column beside it.
std::shared_ptr<Texture> ClearBorderedBlock()
{
    auto t = Texture::Create(32, 32, FilterMode::Bilinear);
    for (int y = 12; y <= 21; ++y) {
        for (int x = 10; x <= 17; ++x) {
            // The half-clear column belongs to the visible part, which therefore cannot go by
            // fully opaque texels alone.
            t->SetPixel32(x, y, {200, 80, 40, static_cast<std::uint8_t>(x == 17 ? 100 : 255)});
        }
    }
    t->Apply();
    return t;
}

TEST_F(GuiPass, AQuadLeavesOutItsTexturesClearBorderOnlyWhereItWouldDrawNothingThere)
{
    // A shader that paints its whole geometry red whatever the texture, to show
    // where a quad draws; registered as one whose alpha follows its texture.
    struct Case {
        const char* what;
        bool alphaFromTexture;
        Platform::Render::BlendMode blend;
        Platform::Render::TextureWrapMode wrap;
        int red;
    };
    // The block's texels and one more on each side, and half a texel: GUI
    // (18, 18) to (38, 42) at two pixels a texel.
    const int visible = 20 * 24;
    for (const Case& c :
         {Case{"blended", true, Platform::Render::BlendMode::Alpha, Platform::Render::TextureWrapMode::Clamp, visible},
          {"added", true, Platform::Render::BlendMode::Additive, Platform::Render::TextureWrapMode::Clamp, visible},
          {"opaque", true, Platform::Render::BlendMode::Opaque, Platform::Render::TextureWrapMode::Clamp, 64 * 64},
          {"alpha not from the texture", false, Platform::Render::BlendMode::Alpha,
           Platform::Render::TextureWrapMode::Clamp, 64 * 64},
          {"repeating", true, Platform::Render::BlendMode::Alpha, Platform::Render::TextureWrapMode::Repeat,
           64 * 64}}) {
        Platform::Render::ShaderDefinition def;
        // A name per case keeps the definitions apart, since the material finds its shader by
        // name.
        def.name = std::string("Test/QuadGeometry/") + c.what;
        // Ignores the texture, so the red pixels are exactly the triangles' area and not the
        // block's.
        def.fragmentSource = "void main() { o_Color = vec4(1.0, 0.0, 0.0, 1.0); }\n";
        def.blend = c.blend;
        def.alphaFromMainTexture = c.alphaFromTexture;
        Platform::Render::Shader::Register(def);
        auto material = std::make_shared<Platform::Render::Material>(def.name);
        auto block = ClearBorderedBlock();
        block->SetWrapMode(c.wrap);
        Graphics::Blit(Texture::Black(), target);
        RenderTexture::SetActive(target);
        // Zero borders send NineSlice to Quad, the path that trims.
        GUI::DrawTexture(Rect(0, 0, 64, 64), block, Rect(0, 0, 1, 1), 0, 0, 0, 0, Color::white(), material);
        EXPECT_EQ(CountNot(kBlack), c.red) << c.what;
        if (c.red == visible) {
            // First and last pixel of the trimmed quad, then one step outside it to the left and
            // right.
            EXPECT_EQ(At(18, 18), kRed) << c.what;
            EXPECT_EQ(At(37, 41), kRed) << c.what;
            EXPECT_EQ(At(17, 30), kBlack) << c.what;
            EXPECT_EQ(At(38, 30), kBlack) << c.what;
        }
    }
}

TEST_F(GuiPass, AQuadWithoutItsClearBorderDrawsTheFullQuadsPixels)
{
    // Turned and grown: the repeating copy draws its whole quad, and its clear
    // border samples nothing but clear texels, as the clamped one's does.
    const auto draw = [this](Platform::Render::TextureWrapMode wrap) {
        auto block = ClearBorderedBlock();
        block->SetWrapMode(wrap);
        Graphics::Blit(Texture::Black(), target);
        RenderTexture::SetActive(target);
        GUI::Reset();
        GUI::RotateAroundPivot(30.0f, {32, 32});
        GUI::ScaleAroundPivot({1.3f, 1.3f}, {32, 32});
        // 56 pixels for 32 texels, turned and grown, put texel edges between pixels, so the
        // bilinear rim of the block is tested too.
        GUI::DrawTexture(Rect(4, 6, 56, 50), block);
        GUI::Reset();
        return target->ReadAll();
    };
    // Repeat makes VisiblePart give up, so this is the untrimmed reference.
    const auto full = draw(Platform::Render::TextureWrapMode::Repeat);
    const auto trimmed = draw(Platform::Render::TextureWrapMode::Clamp);
    ASSERT_EQ(full.size(), trimmed.size());
    int lit = 0;
    for (size_t i = 0; i < full.size(); ++i) {
        lit += full[i] == kBlack ? 0 : 1;
        for (const auto& [a, b] : {std::pair{full[i].r, trimmed[i].r},
                                   {full[i].g, trimmed[i].g},
                                   {full[i].b, trimmed[i].b},
                                   {full[i].a, trimmed[i].a}}) {
            // A trimmed quad interpolates from other corners, so its values may differ in the last
            // step. The bytes are widened to int before the subtraction, so a - b can be negative.
            ASSERT_LE(std::abs(a - b), 1) << "pixel " << i;
        }
    }
    // Two black pictures would agree as well.
    EXPECT_GT(lit, 300);
}

} // namespace
