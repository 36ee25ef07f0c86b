/*
 * Drives value fields of several types through scripted mouse and keyboard input, then checks the
 * value and text they hold; the last two tests check images and drawing instead. Fields go into
 * the screen's manager at one shared spot, so a test removes one field before it registers the
 * next. Input is queued in a script and nothing reaches a field until the script is run frame by
 * frame. The rounding test calls static functions alone, and the drawing test reads back pixels
 * without a manager.
 */
#include "game/foundation/buttons/ButtonValue.h"

#include "game/elements/ElementBase.h"
#include "game/foundation/buttons/ButtonsTestSupport.h"
#include "game/foundation/drawing/GuiDrawingFixture.h"
#include "platform/render/Graphics.h"
#include "platform/input/KeyCode.h"
#include "platform/render/Texture.h"
#include "platform/testing/PixelColour.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace Mirabon::Zovudedu::Display::Buttons::Testing {
namespace {

using Platform::Input::InputInjector;
using Platform::Input::KeyCode;
using EltState = Core::Elements::ElementBase::State;

// The fields sit at the centre of the screen, 200 x 40.
constexpr Vector2 kCentre{512, 384};

// The relative position 0.5, 0.5 on the 1024 x 768 screen is pixel 512, 384, which is kCentre; a
// click there hits the field only while these two agree.
template <class T>
std::shared_ptr<ButtonValue<T>> MakeValue(T start, bool writable = true, bool option = false)
{
    return std::make_shared<ButtonValue<T>>(start, "V", Vector2{0.5f, 0.5f}, Vector2{200, 40}, writable, option);
}

class ButtonValueTest : public ButtonScreen {
protected:
    // Hides the base class function of the same name. The frame run after adding lets the manager
    // step the field once before any input is scripted.
    template <class T>
    std::shared_ptr<ButtonValue<T>> Registered(T start, bool writable = true, bool option = false)
    {
        auto b = MakeValue(start, writable, option);
        EXPECT_TRUE(manager->AddButton(b));
        Frames(1);
        return b;
    }
    // Gives the field the keyboard.
    void Focus()
    {
        script.Click(kCentre);
        Run();
    }
    // Queues the whole text before running it, so a check after the call sees only the final
    // state; tests that care about a state in between split the text over several calls.
    void Type(const std::string& text)
    {
        for (const char c : text) {
            script.Type(std::string(1, c));
        }
        Run();
    }
    void Erase(int count)
    {
        for (int i = 0; i < count; ++i) {
            script.Key(KeyCode::Backspace);
        }
        Run();
    }
};

// The kind string follows from the template argument alone, while an enumeration also lists its
// names, in the order in which clicks step through them.
TEST_F(ButtonValueTest, KindsAreTakenFromTheValueType)
{
    EXPECT_EQ(MakeValue(true)->m_VType, "bool");
    EXPECT_EQ(MakeValue(3)->m_VType, "int32");
    EXPECT_EQ(MakeValue(2.5f)->m_VType, "float");
    EXPECT_EQ(MakeValue(std::string("a"))->m_VType, "string");
    const auto e = MakeValue(EltState::Target);
    EXPECT_EQ(e->m_VType, "Enum");
    EXPECT_EQ(e->m_EnumValue, (std::vector<std::string>{"Starter", "Target", "Target2", "TargetComplete", "Constructed",
                                                        "Contextible"}));
    EXPECT_EQ(e->ValueText(), "Target");
    EXPECT_EQ(MakeValue(2.5f)->ValueText(), "2.5") << "culture-independent";
    EXPECT_EQ(MakeValue(-7)->ValueText(), "-7");
}

TEST_F(ButtonValueTest, ClicksToggleFlagsAndStepEnumerationsWhenWritable)
{
    auto flag = Registered(true);
    const std::vector<std::string> shown{flag->ValueText()};
    std::vector<std::string> seen = shown;
    for (int i = 0; i < 2; ++i) {
        script.Click(kCentre).Wait(40); // apart, so not a double click
        Run();
        seen.push_back(flag->ValueText());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"True", "False", "True"}));
    manager->RemoveButton(flag);
    // 40 frames of 0.02 s put 0.8 s between the last click on the old field and the first on the
    // new one at the same spot, so the two do not pair up as a double click.
    Frames(40);

    // The owner's click handler, added later, already sees the stepped value.
    auto state = MakeValue(EltState::Constructed);
    std::vector<EltState> ownerSaw;
    // Captures by reference: the handler is stored inside the button, and a captured shared
    // pointer would make the button own itself and never be freed.
    state->InputUp.Add([&] { ownerSaw.push_back(state->GetValue()); });
    manager->AddButton(state);
    Frames(1);
    for (int i = 0; i < 2; ++i) {
        script.Click(kCentre).Wait(40);
        Run();
    }
    // From Constructed, the fifth of six names, the first click gives Contextible, the last, and
    // the second returns to Starter. Values from before the step would have read Constructed,
    // Contextible.
    EXPECT_EQ(ownerSaw, (std::vector<EltState>{EltState::Contextible, EltState::Starter}))
        << "the last wraps to the first";
}

// Each input used here would show on a writable field: the click would step Target to Target2 or
// turn false to true, and the keys would turn 12 into 7 and "abc" into "abcd".
TEST_F(ButtonValueTest, ReadOnlyValuesIgnoreClicksAndTyping)
{
    auto e = Registered(EltState::Target, false);
    script.Click(kCentre);
    Run();
    EXPECT_EQ(e->GetValue(), EltState::Target);
    manager->RemoveButton(e);
    Frames(40);
    auto flag = Registered(false, false);
    script.Click(kCentre);
    Run();
    EXPECT_FALSE(flag->GetValue());
    manager->RemoveButton(flag);
    Frames(40);

    auto whole = Registered(12, false);
    Focus();
    Erase(2);
    Type("7");
    EXPECT_EQ(whole->GetValue(), 12);
    manager->RemoveButton(whole);
    Frames(40);

    auto text = Registered(std::string("abc"), false);
    Focus();
    Type("d");
    EXPECT_EQ(text->GetValue(), "abc");
}

// Typing, one character per frame, from a start value: what each field holds.
TEST_F(ButtonValueTest, TypingEditsNumbersAndTexts)
{
    {
        auto whole = Registered(42);
        Focus();
        Erase(2);
        EXPECT_EQ(whole->GetValue(), 0) << "a cleared whole-number field is 0";
        Type("-");
        EXPECT_EQ(whole->GetValue(), 0) << "a lone sign changes nothing";
        Type("15");
        EXPECT_EQ(whole->GetValue(), -15) << "the sign was kept while typing";
        Type("x");
        EXPECT_EQ(whole->GetValue(), -15) << "text that does not parse is dropped";
        Type("3");
        EXPECT_EQ(whole->GetValue(), -153);
        // Seven of the ten nines fit: -153 grows to -1539999999. An eighth would give
        // -15399999999, below the 32-bit minimum of -2147483648, so it and the rest are refused
        // and the value is neither clamped nor wrapped.
        Type("9999999999");
        EXPECT_EQ(whole->GetValue(), -1539999999) << "past the 32-bit range the value stays";
        manager->RemoveButton(whole);
        Frames(1);
    }
    {
        auto fraction = Registered(0.0f);
        Focus();
        Erase(1);
        // On the way the text reads "-1." and "-1.0", which both have the value -1. The field has
        // to keep the typed text, since reprinting the value as "-1" would make the final 5 give
        // -15.
        Type("-1.05");
        EXPECT_FLOAT_EQ(fraction->GetValue(), -1.05f) << "sign and point typed a character at a time";
        script.Key(KeyCode::Return);
        Run(2);
        EXPECT_FLOAT_EQ(fraction->GetValue(), -1.05f);
        manager->RemoveButton(fraction);
        Frames(1);
    }
    {
        auto text = Registered(std::string("ab"));
        Focus();
        Erase(1);
        Type("cd");
        EXPECT_EQ(text->GetValue(), "acd");
        Erase(3);
        EXPECT_EQ(text->GetValue(), "");
    }
}

// A sign still pending after Return would turn the later 7 into -7, so the result 7 shows that the
// field went back to the text of its value, which is 0 after the erase.
TEST_F(ButtonValueTest, ASignLeftAloneDisappearsOnceTheFieldLetsGo)
{
    auto whole = Registered(5);
    Focus();
    Erase(1);
    Type("-");
    script.Key(KeyCode::Return);
    Run(2);
    // The field shows the value again: typing on after a new focus starts from "0".
    Focus();
    Type("7");
    EXPECT_EQ(whole->GetValue(), 7) << "\"0\" then \"7\" reads 07";
}

// Holds the press for more than the hold delay, then moves sideways in steps.
void HoldAndSlide(Platform::Input::InputScript& script, float toX, int moves)
{
    // The press stays on the centre long enough to count as a hold before the first move, so the
    // movement is taken as a drag.
    script.Then([](InputInjector& in) { in.PressMouseButton(0, kCentre); }).Wait(60);
    for (int i = 1; i <= moves; ++i) {
        // Even steps from the centre to the target: for 900 in 20 moves each is (900 - 512) / 20 =
        // 19.4 pixels, and the last lands exactly on 900.
        const float x = kCentre.x + (toX - kCentre.x) * static_cast<float>(i) / static_cast<float>(moves);
        // The position is captured by value because the step runs later, when the script is played
        // and this function has already returned.
        script.Then([x](InputInjector& in) { in.MoveMouse({x, kCentre.y}); });
    }
    script.Wait(10);
    // The field spans x 412 to 612, so a release at 900 or 100 happens outside it and the drag
    // must end without the pointer being over the button.
    script.Then([toX](InputInjector& in) { in.ReleaseMouseButton(0, Vector2{toX, kCentre.y}); });
}

TEST_F(ButtonValueTest, SidewaysDragChangesNumbersOnlyWithTheDragSwitch)
{
    // The same gesture without the switch is the control case: the changes below then come from
    // the switch and not from the hold or the movement.
    auto plain = Registered(10);
    HoldAndSlide(script, 900, 20);
    Run(3);
    EXPECT_EQ(plain->GetValue(), 10);
    manager->RemoveButton(plain);
    Frames(1);

    auto right = Registered(10, true, true);
    HoldAndSlide(script, 900, 20);
    Run(3);
    EXPECT_GT(right->GetValue(), 10);
    EXPECT_FALSE(right->m_drag) << "letting go outside the button ended the drag";
    const int after = right->GetValue();
    // With the drag over, 20 idle frames must add nothing more to the value.
    Frames(20);
    EXPECT_EQ(right->GetValue(), after);
    manager->RemoveButton(right);
    Frames(1);

    auto left = Registered(1.0f, true, true);
    HoldAndSlide(script, 100, 20);
    Run(3);
    EXPECT_LT(left->GetValue(), 1.0f);
    const float thousandths = left->GetValue() * 1000.0f;
    EXPECT_NEAR(thousandths, std::round(thousandths), 1e-3f) << "at most 3 decimals";
}

// Rounding half to even would turn 2.5 into 2, so the expected 3 and -3 pin the rule for both
// signs. Sums beyond the int range, such as 3e9 against 2147483647, stop at the limit. Fractions
// keep three decimals: 1.2345 becomes 1.235 and 0.0004 becomes 0.
TEST(ButtonValueRounding, RunningSumsRoundHalfAwayFromZero)
{
    struct Whole {
        float sum;
        int shown;
    };
    for (const Whole c : {Whole{2.5f, 3}, Whole{-2.5f, -3}, Whole{2.49f, 2}, Whole{-0.4f, 0}, Whole{3e9f, INT_MAX},
                          Whole{-3e9f, INT_MIN}}) {
        EXPECT_EQ(ButtonValue<int>::RoundIncrement(c.sum), c.shown) << c.sum;
    }
    struct Fraction {
        float sum;
        float shown;
    };
    for (const Fraction c :
         {Fraction{1.2345f, 1.235f}, Fraction{-1.2345f, -1.235f}, Fraction{0.0004f, 0.0f}, Fraction{2.75f, 2.75f}}) {
        EXPECT_FLOAT_EQ(ButtonValue<float>::RoundIncrement(c.sum), c.shown) << c.sum;
    }
}

// The image form applies only while the map holds a non-null image for the current value, so it
// switches with SetValue as well as with the map: 3 has an image, 4 has an entry without one.
TEST_F(ButtonValueTest, AnImageForTheValueReplacesTheTextForm)
{
    auto whole = MakeValue(3);
    EXPECT_FALSE(whole->DrawDico());
    whole->AddTex(3, Platform::Render::Texture::White());
    whole->AddTex(4, nullptr);
    EXPECT_TRUE(whole->DrawDico());
    whole->SetValue(4);
    EXPECT_FALSE(whole->DrawDico()) << "an empty image counts as none";
    whole->SetValue(3);
    whole->RemoveTex(3);
    EXPECT_FALSE(whole->DrawDico());

    // A shared map: later changes show through.
    auto shared = std::make_shared<ButtonValue<int>::TexMap>();
    whole->SetDTex(shared);
    (*shared)[3] = Platform::Render::Texture::White();
    EXPECT_TRUE(whole->DrawDico());
}

struct ValueDrawing : Mirabon::Zovudedu::Testing::GuiDrawingFixture {
    ValueDrawing() : GuiDrawingFixture(128) {}
    void Redraw(Button& b)
    {
        // The field's fill is translucent, so without blacking out the target the previous drawing
        // would show through and alter the next colours.
        Platform::Render::Graphics::Blit(Platform::Render::Texture::Black(), target);
        b.Draw();
    }
};

TEST_F(ValueDrawing, AnImageIsDrawnAloneUnlessBothAreAsked)
{
    auto red = Platform::Render::Texture::Create(1, 1);
    red->SetPixels32({{255, 0, 0, 255}});
    red->Apply();
    auto whole = std::make_shared<ButtonValue<int>>(3, "V", Vector2{0.5f, 0.5f}, Vector2{64, 32});
    const Rect r = whole->GetScreenRect();
    // Guards the sample points: the rect must be wide enough to tell edge from centre and must not
    // start left of the target.
    ASSERT_GT(r.width, 8.0f);
    ASSERT_GE(r.x, 0.0f);
    // Reads the target at the time of the call, so the same lambda serves after every redraw.
    const auto centre = [&] { return At(static_cast<int>(r.center().x), static_cast<int>(r.center().y)); };
    const auto edge = [&] { return At(static_cast<int>(r.x) + 1, static_cast<int>(r.center().y)); };

    using Platform::Testing::Over;
    using Platform::Testing::RgbNear;
    // The text field's fill, a dark grey at 220 of 255 opacity; 3 per channel for rounding.
    const Platform::Core::Color32 fill{16, 16, 16, 220};
    const Platform::Core::Color32 redImage{255, 0, 0, 255};
    whole->AddTex(3, red);
    Redraw(*whole);
    EXPECT_TRUE(RgbNear(centre(), redImage, 3)) << "the image over the whole rect";
    EXPECT_TRUE(RgbNear(edge(), redImage, 3)) << "no field frame over it";

    whole->m_DrawBoth = true;
    Redraw(*whole);
    // With ordinary blending the fill over red comes to about 49, 14, 14 and over black to 14, 14,
    // 14. The gap in red is far above the tolerance of 3, so the two cases cannot be confused.
    EXPECT_TRUE(RgbNear(centre(), Over(fill, redImage), 3)) << "the field is drawn over the image";

    whole->m_DrawBoth = false;
    whole->RemoveTex(3);
    Redraw(*whole);
    EXPECT_TRUE(RgbNear(centre(), Over(fill, {0, 0, 0, 255}), 3)) << "the text form again: the field's grey fill";
}

} // namespace
} // namespace Mirabon::Zovudedu::Display::Buttons::Testing
