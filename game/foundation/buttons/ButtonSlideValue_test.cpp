/*
 * Exercises the slider by setting its fraction (m_Value, 0 at the left end and 1 at the right) or
 * by scripted mouse input, then compares the mapped value from GetValue and the drawn places in
 * pixels. Sliders added to the manager advance with Frames or Run, while an unregistered one
 * advances through direct UpdateSlide calls. GetValue follows a new fraction only after such a
 * step, so a test must step before it reads the result.
 */
#include "game/foundation/buttons/ButtonSlideValue.h"

#include "game/elements/ElementBase.h"
#include "game/foundation/buttons/ButtonsTestSupport.h"
#include "platform/render/Texture.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <string>

namespace Mirabon::Zovudedu::Display::Buttons::Testing {
namespace {

using Platform::Input::InputInjector;
using EltState = Core::Elements::ElementBase::State;

// A bar of 200 centred on the screen: its left end at x 412, its right end at
// 612; the value button (40 x 30) rides 1.5 cursor heights above its top edge.
template <class T>
std::shared_ptr<ButtonSlideValue<T>> MakeSlider(T start, T minimum, T maximum)
{
    return std::make_shared<ButtonSlideValue<T>>(start, minimum, maximum, 200.0f, "S", Vector2{0.5f, 0.5f},
                                                 Vector2{40, 30});
}

class ButtonSlideValueTest : public ButtonScreen {
protected:
    // Gives the slider to the manager so that Frames and Run step it and the scripted mouse
    // reaches it. The check is an EXPECT because gtest's ASSERT macros return without a value and
    // cannot be used in a function that returns one.
    template <class T>
    std::shared_ptr<ButtonSlideValue<T>> Registered(T start, T minimum, T maximum)
    {
        auto s = MakeSlider(start, minimum, maximum);
        EXPECT_TRUE(manager->AddButton(s));
        return s;
    }
    // Where the value button's centre is drawn, in pixels.
    template <class T>
    static Vector2 ValueCentre(const ButtonSlideValue<T>& s)
    {
        return s.m_BtValue->GetScreenRect().center();
    }
};

// The start value 2 does not set the fraction: that is still 0, so the first step maps it to the
// minimum and GetValue drops from 2 to 0.
TEST_F(ButtonSlideValueTest, TheStartValueIsShownUntilTheFirstStepThenTheFraction)
{
    auto s = Registered(2, 0, 4);
    EXPECT_EQ(s->GetValue(), 2);
    EXPECT_EQ(s->m_VType, "int32");
    Frames(1);
    EXPECT_EQ(s->GetValue(), 0) << "the fraction starts at the left end";
    EXPECT_FLOAT_EQ(ValueCentre(*s).x, 412.0f);
    // Sits above the bar; the cursor is centred under it, one cursor height lower.
    const Rect b = s->m_BtValue->GetRect();
    const float cursorH = s->m_RctCurseur.height;
    // With a height of 0 the offsets below would vanish and the checks would say little about the
    // layout, so the test stops here.
    ASSERT_GT(cursorH, 0.0f) << "the cursor image is supplied";
    EXPECT_FLOAT_EQ(b.yMax(), s->GetRect().y - cursorH * 1.5f);
    EXPECT_FLOAT_EQ(s->m_RctCurseur.center().x, b.center().x);
    // Taken with the check on b.yMax(), this puts the cursor's top half a cursor height above the
    // bar's top edge (-1.5 + 1), so the cursor straddles that edge.
    EXPECT_FLOAT_EQ(s->m_RctCurseur.y, b.yMax() + cursorH);
}

// With a range of 0 to 4, 0.625 gives 2.5 and shows 2, while 0.875 gives 3.5 and shows 4: a half
// goes to the even neighbour. 0.1 gives 0.4 and shows 0.
TEST_F(ButtonSlideValueTest, FractionsBecomeWholeNumbersHalvesToEven)
{
    auto s = Registered(0, 0, 4);
    struct Case {
        float fraction;
        int shown;
    };
    for (const Case c :
         {Case{0.0f, 0}, Case{0.625f, 2}, Case{0.875f, 4}, Case{0.5f, 2}, Case{1.0f, 4}, Case{0.1f, 0}}) {
        s->m_Value = c.fraction;
        Frames(1);
        EXPECT_EQ(s->GetValue(), c.shown) << c.fraction;
        // Rounding touches only the shown value. Writing 2 / 4 back for 0.625 would make the
        // button jump to 0.5.
        EXPECT_FLOAT_EQ(s->m_Value, c.fraction) << "the value button stays where the fraction put it";
    }
}

// Covers a whole and a fractional type side by side. At 0.5 the whole slider gives 10 + 5 = 15 and
// the fractional one -1 + 1 = 0; the chosen fractions land on exact whole numbers, so rounding
// plays no part.
TEST_F(ButtonSlideValueTest, ANonzeroMinimumMapsTheLeftEndToIt)
{
    auto whole = Registered(10, 10, 20);
    auto fraction = MakeSlider(0.0f, -1.0f, 1.0f);
    for (const float f : {0.0f, 0.5f, 1.0f}) {
        whole->m_Value = f;
        whole->UpdateSlide();
        fraction->m_Value = f;
        fraction->UpdateSlide();
        EXPECT_EQ(whole->GetValue(), static_cast<int>(10 + 10 * f)) << f;
        EXPECT_FLOAT_EQ(fraction->GetValue(), -1.0f + 2.0f * f) << f;
    }
}

// Both ends must stay inside the enumeration: fraction 1.0 gives the same last member as 0.99, not
// one past it. The start value Target is replaced by Starter at fraction 0.
TEST_F(ButtonSlideValueTest, EnumerationsTakeTheMemberUnderTheFraction)
{
    auto s = MakeSlider(EltState::Target, EltState::Starter, EltState::Contextible);
    struct Case {
        float fraction;
        EltState shown;
    };
    for (const Case c : {Case{0.0f, EltState::Starter}, Case{0.2f, EltState::Target},
                         Case{0.99f, EltState::Contextible}, Case{1.0f, EltState::Contextible}}) {
        s->m_Value = c.fraction;
        s->UpdateSlide();
        EXPECT_EQ(s->GetValue(), c.shown) << c.fraction;
    }
}

TEST_F(ButtonSlideValueTest, OtherKindsAreLoggedAtEveryStepAndLeftAlone)
{
    // Capturing starts before the slider is made, so a line logged while building or registering
    // it would be counted too. Exactly 3 lines for 3 frames therefore means one per step and none
    // from the setup.
    Platform::Testing::LogCapture log;
    auto s = Registered(std::string("a"), std::string("a"), std::string("z"));
    Frames(3);
    EXPECT_EQ(s->GetValue(), "a");
    int lines = 0;
    for (const auto& l : log.lines()) {
        lines += l.message == "Le type T:string n'est pas pris en compte par ButtonValue<T>" ? 1 : 0;
    }
    EXPECT_EQ(lines, 3);
}

// Drags the value button from its place to x, then lets go.
void DragValueTo(Platform::Input::InputScript& script, Vector2 from, float x)
{
    // The script runs later, after this function has returned, so the lambdas capture their
    // coordinates by value. The y stays that of the press, which makes the movement purely
    // sideways.
    script.Then([from](InputInjector& in) { in.PressMouseButton(0, from); }).Wait(2);
    for (int i = 1; i <= 10; ++i) {
        // Ten equal moves rather than one jump: from 512 to 462 the pointer passes 507, 502 and so
        // on, and the last move lands exactly on x.
        const float at = from.x + (x - from.x) * static_cast<float>(i) / 10.0f;
        script.Then([at, from](InputInjector& in) { in.MoveMouse({at, from.y}); });
    }
    script.Wait(2).Then([x, from](InputInjector& in) { in.ReleaseMouseButton(0, Vector2{x, from.y}); });
}

TEST_F(ButtonSlideValueTest, DraggingTheValueButtonSnapsToTheEndsWithinTheirMargins)
{
    auto s = Registered(0, 0, 4);
    s->m_Value = 0.5f;
    Frames(1);
    struct Case {
        float dropX;
        float centreX;
        int shown;
        const char* what;
    };
    // Positions between the margins map straight to a fraction: 462 is 50 / 200 = 0.25 and shows
    // 1, 590 is 178 / 200 = 0.89, so 3.56 shows 4. The margins differ: 9 pixels from the left end
    // snaps and 11 does not, while on the right 19 snaps and 22 does not.
    const Case cases[] = {
        {421, 412, 0, "within one border of the left end"},       {462, 462, 1, "between the margins it stays"},
        {593, 612, 4, "within two borders of the right end"},     {590, 590, 4, "outside the right margin: 0.89 of 4"},
        {423, 423, 0, "outside the left margin, fraction 0.055"},
    };
    for (const Case& c : cases) {
        // The cases share one slider, so each drag has to start where the previous one left the
        // button; its centre is read anew every time.
        DragValueTo(script, ValueCentre(*s), c.dropX);
        Run(2);
        EXPECT_NEAR(ValueCentre(*s).x, c.centreX, 0.01f) << c.what;
        EXPECT_EQ(s->GetValue(), c.shown) << c.what;
    }
    EXPECT_FLOAT_EQ(s->GetRect().center().x, 512.0f) << "the bar itself did not move";
}

TEST_F(ButtonSlideValueTest, HoldingTheBarDragsTheWholeSliderAndTheValueFollows)
{
    auto s = Registered(0, 0, 4);
    s->m_Value = 0.25f;
    Frames(1);
    const Vector2 bar = s->GetScreenRect().center();
    // The press stays still for 60 steps before the first move, so that it counts as holding the
    // bar. The value button sits above the bar and is not under this point.
    script.Then([bar](InputInjector& in) { in.PressMouseButton(0, bar); }).Wait(60);
    for (int i = 1; i <= 10; ++i) {
        // Each move adds 6 pixels to the left and 4 down, reaching (-60, 40) at the tenth, the
        // same point where the button is released.
        script.Then([bar, i](InputInjector& in) { in.MoveMouse(bar + Vector2{-6.0f * i, 4.0f * i}); });
    }
    script.Then([bar](InputInjector& in) { in.ReleaseMouseButton(0, bar + Vector2{-60, 40}); });
    Run(2);
    EXPECT_NEAR(s->GetScreenRect().center().x, bar.x - 60.0f, 0.5f);
    EXPECT_NEAR(s->GetScreenRect().center().y, bar.y + 40.0f, 0.5f);
    // The fraction is relative to the bar: 0.25 of its 200 pixels is 50 from the left end wherever
    // the bar goes, and the value stays 0.25 * 4 = 1.
    EXPECT_NEAR(ValueCentre(*s).x, s->GetRect().x + 50.0f, 0.01f) << "a quarter along the moved bar";
    EXPECT_EQ(s->GetValue(), 1);
}

// The release time is checked before the slider joins the manager. After one step the value is 2,
// the middle of the five keys in the image map, and key 2 must hold the very texture that loading
// Fun2 returns.
TEST_F(ButtonSlideValueTest, FunEvalShowsTheMiddleFaceAfterItsFirstStep)
{
    auto fun = std::make_shared<ButtonFunEval>();
    EXPECT_EQ(fun->name, "BtFunEval");
    EXPECT_EQ(fun->m_SizeSlider, 220.0f);
    EXPECT_EQ(fun->m_BtValue->releaseTime, 0.0f);
    ASSERT_TRUE(manager->AddButton(fun));
    Frames(1);
    EXPECT_EQ(fun->GetValue(), 2);
    const auto face = Platform::Render::Texture::Load("Std/Tex/Dialog/Fun2");
    ASSERT_TRUE(face);
    ASSERT_TRUE(fun->m_BtValue->m_DTex);
    EXPECT_EQ(fun->m_BtValue->m_DTex->at(2), face);
    EXPECT_EQ(fun->m_BtValue->m_DTex->size(), 5u);
}

} // namespace
} // namespace Mirabon::Zovudedu::Display::Buttons::Testing
