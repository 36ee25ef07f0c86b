/*
 * Plays scripted mouse and touch gestures against registered buttons and checks which events
 * Button::Update raises and what press state it leaves. Tests queue input on script, let Run play
 * it through the frames and read the counts from a Probe or from their own handlers. Waits are
 * counted in frames of 0.02 s, so whether a hold passes releaseTime can be worked out from them.
 * Tests that register a new button per case clear the manager and let some frames pass first, so
 * no gesture carries over.
 */
#include "game/foundation/buttons/Button.h"

#include "game/foundation/buttons/ButtonsTestSupport.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

namespace Mirabon::Zovudedu::Display::Buttons::Testing {
namespace {

using Platform::Input::InputInjector;

using ButtonInputTest = ButtonScreen;

TEST_F(ButtonInputTest, PressInvokesInputDownAndReleaseInsideInvokesInputUp)
{
    auto b = Registered("B", {300, 200});
    Probe p;
    p.Attach(*b);
    script.Then([](InputInjector& in) { in.PressMouseButton(0, Vector2{300, 200}); });
    Run(0);
    EXPECT_EQ(p.down, 1);
    EXPECT_EQ(p.up, 0);
    EXPECT_TRUE(b->hasBeenClicked);
    EXPECT_EQ(b->dragDistance, (Vector2{0, 0})) << "pressed on the centre";
    // Off the press point by 10 pixels each way but still on the button, which is all a click
    // needs.
    script.Then([](InputInjector& in) { in.ReleaseMouseButton(0, Vector2{310, 210}); });
    Run(0);
    EXPECT_EQ(p.up, 1);
    EXPECT_EQ(p.dbl, 0);
    EXPECT_FALSE(b->hasBeenClicked);
}

TEST_F(ButtonInputTest, ClicksThatDoNotStartAndEndInsideAreNotClicks)
{
    auto b = Registered("B", {300, 200});
    Probe p;
    p.Attach(*b);
    // Pressed inside, dragged out, released outside: the press is dropped on the way.
    script.Then([](InputInjector& in) {
              in.PressMouseButton(0, Vector2{300, 200});
          })
        .Then([](InputInjector& in) {
            in.MoveMouse({600, 400});
        })
        .Wait(2)
        .Then([](InputInjector& in) {
            in.ReleaseMouseButton(0, Vector2{600, 400});
        });
    Run();
    EXPECT_EQ(p.down, 1);
    EXPECT_EQ(p.up, 0);
    EXPECT_FALSE(b->hasBeenClicked);

    // Pressed outside, released inside.
    script.Then([](InputInjector& in) {
              in.PressMouseButton(0, Vector2{600, 400});
          })
        .Then([](InputInjector& in) {
            in.MoveMouse({300, 200});
        })
        .Then([](InputInjector& in) {
            in.ReleaseMouseButton(0, Vector2{300, 200});
        });
    // Neither condition for a click holds: the press did not set hasBeenClicked, and its start
    // position lies outside the rect.
    Run();
    EXPECT_EQ(p.down, 1);
    EXPECT_EQ(p.up, 0);
}

TEST_F(ButtonInputTest, SecondQuickClickIsADoubleClicOnlyWhenHandled)
{
    struct Case {
        bool handled;
        int up, dbl;
    };
    for (const Case c : {Case{true, 1, 1}, Case{false, 1, 0}}) {
        manager->ClearAllBt(true, true);
        Frames(30); // well past the double-click delay of the previous case
        auto b = Registered("B", {300, 200});
        int up = 0, dbl = 0;
        b->InputUp.Add([&] { ++up; });
        // Update asks whether DoubleClic has handlers, so the second case must add none; its
        // second release then raises neither event.
        if (c.handled) {
            b->DoubleClic.Add([&] { ++dbl; });
        }
        script.Click({300, 200}).Wait(2).Click({300, 200});
        Run();
        EXPECT_EQ(up, c.up) << "handled " << c.handled << ": the second release is never a click";
        EXPECT_EQ(dbl, c.dbl);
    }
}

TEST_F(ButtonInputTest, HeldPressRepeatsEveryStepAfterTheDelay)
{
    auto b = Registered("B", {300, 200});
    Probe p;
    p.Attach(*b);
    float pressedAt = 0.0f;
    script.Then([&](InputInjector& in) {
        in.PressMouseButton(0, Vector2{300, 200});
        pressedAt = Platform::Core::Time::time();
    });
    // 75 frames of 0.02 s make 1.5 s; after the 1 s hold delay about 25 repeats are left, so 20 is
    // a cautious lower bound.
    script.Wait(75);
    Run(0);
    ASSERT_GE(p.inputTimes.size(), 20u);
    EXPECT_GT(p.inputTimes.front() - pressedAt, 1.0f) << "not before the hold delay";
    EXPECT_LT(p.inputTimes.front() - pressedAt, 1.05f);
    for (size_t i = 1; i < p.inputTimes.size(); ++i) {
        // inputInterval is 0 by default, so each frame after the delay repeats.
        EXPECT_NEAR(p.inputTimes[i] - p.inputTimes[i - 1], 0.02f, 1e-4f) << "every step, repeat " << i;
    }
    EXPECT_EQ(p.arg, p.input);
    script.Then([](InputInjector& in) { in.ReleaseMouseButton(0, Vector2{300, 200}); });
    const int before = p.input;
    Run(3);
    EXPECT_EQ(p.input, before) << "no repeat at or after the release";
    EXPECT_EQ(p.up, 1);
}

TEST_F(ButtonInputTest, RepeatsFollowTheIntervalWhenShortened)
{
    // Update zeroes the interval timer in one branch when InputArg has handlers and in another
    // when only Input has; each pass covers one.
    for (const bool withArg : {true, false}) {
        manager->ClearAllBt(true, true);
        Frames(2);
        auto b = Registered("B", {300, 200});
        b->releaseTime = 0.15f;
        b->inputInterval = 0.15f;
        std::vector<float> times;
        b->Input.Add([&] { times.push_back(Platform::Core::Time::time()); });
        if (withArg) {
            b->InputArg.Add([](Button&) {});
        }
        // Of 1.6 s held, 0.15 s go to the delay; the rest holds about nine repeats of 0.16 s, one
        // more than required.
        script.Then([](InputInjector& in) { in.PressMouseButton(0, Vector2{300, 200}); }).Wait(80);
        Run(0);
        script.Then([](InputInjector& in) { in.ReleaseMouseButton(0, Vector2{300, 200}); });
        Run(1);
        ASSERT_GE(times.size(), 8u) << "with InputArg " << withArg;
        for (size_t i = 1; i < times.size(); ++i) {
            // Seven frames make 0.14 s, not yet past 0.15; the eighth makes 0.16.
            EXPECT_NEAR(times[i] - times[i - 1], 0.16f, 0.005f) << "the first frame past 0.15 s, repeat " << i;
        }
    }
}

TEST_F(ButtonInputTest, InvisibleAndGreyedButtonsOnlyRunOnUpdate)
{
    auto hidden = Registered("H", {300, 200});
    auto greyed = Registered("G", {600, 200});
    hidden->visible = false;
    greyed->SetIsGreyed(true);
    Probe ph, pg;
    ph.Attach(*hidden);
    pg.Attach(*greyed);
    script.Click({300, 200}).Click({600, 200});
    Run(1);
    for (const Probe* p : {&ph, &pg}) {
        EXPECT_GT(p->update, 3);
        // Update returns right after onUpdate for both, so neither hover nor press is seen.
        EXPECT_EQ(p->down + p->up + p->enter + p->on + p->exit, 0);
    }
}

TEST_F(ButtonInputTest, GreyingDuringAPressStopsInputButKeepsThePress)
{
    auto b = Registered("B", {300, 200});
    Probe p;
    p.Attach(*b);
    script.Then([](InputInjector& in) { in.PressMouseButton(0, Vector2{300, 200}); });
    Run(0);
    b->SetIsGreyed(true);
    // The greyed button returns from Update before its release step, so this release is not
    // noticed and hasBeenClicked stays set.
    script.Then([](InputInjector& in) { in.ReleaseMouseButton(0, Vector2{300, 200}); });
    Run(1);
    EXPECT_EQ(p.up, 0);
    EXPECT_TRUE(b->hasBeenClicked) << "the press in progress is not cleared";
}

TEST_F(ButtonInputTest, MouseHoverEntersStaysAndExits)
{
    auto b = Registered("B", {300, 200});
    Probe p;
    p.Attach(*b);
    script.Then([](InputInjector& in) { in.MoveMouse({300, 200}); }).Wait(3);
    Run(0);
    EXPECT_EQ(p.enter, 1);
    // The entry frame counts as enter, the three waiting frames as on.
    EXPECT_EQ(p.on, 3);
    EXPECT_TRUE(b->cursorInside);
    script.Then([](InputInjector& in) { in.MoveMouse({700, 600}); });
    Run(2);
    EXPECT_EQ(p.exit, 1);
    EXPECT_EQ(p.on, 3);
    EXPECT_FALSE(b->cursorInside);
}

TEST_F(ButtonInputTest, TouchModeHasNoHoverButTapsClick)
{
    // From here the pointer moved onto the button must raise no hover event, and only the tap that
    // lands on the button counts.
    Input::MouseFinger::m_IsMultiTouch = true;
    auto b = Registered("B", {300, 200});
    Probe p;
    p.Attach(*b);
    script.Then([](InputInjector& in) {
              in.MoveMouse({300, 200});
          })
        .Wait(2)
        .TouchTap({300, 200})
        .Wait(1)
        .TouchTap({800, 600});
    Run(2);
    EXPECT_EQ(p.enter + p.on + p.exit, 0);
    EXPECT_EQ(p.down, 1);
    EXPECT_EQ(p.up, 1);
}

TEST_F(ButtonInputTest, DraggingFollowsThePointerOnItsAxisAndSuppressesTheClick)
{
    struct Case {
        bool x, y;
        Vector2 end;
    };
    for (const Case c : {Case{true, false, {500, 200}}, Case{false, true, {300, 320}}, Case{true, true, {500, 320}}}) {
        manager->ClearAllBt(true, true);
        Frames(2);
        auto b = Registered("B", {300, 200});
        // Pressed 10 pixels left of the centre: the centre keeps that offset.
        Button::SetDragable(*b, c.x, c.y);
        // Called twice on purpose: the handlers are replaced, not added again.
        Button::SetDragable(*b, c.x, c.y);
        EXPECT_EQ(b->InputArg.Count(), static_cast<size_t>(c.x) + static_cast<size_t>(c.y)) << "one handler per axis";
        Probe p;
        p.Attach(*b);
        // 55 frames make 1.1 s, past the 1 s hold delay, so InputArg is already repeating when the
        // pointer moves. Moving earlier could take the pointer off the button and drop the press.
        script.Then([](InputInjector& in) { in.PressMouseButton(0, Vector2{290, 200}); }).Wait(55);
        for (int i = 1; i <= 10; ++i) {
            script.Then([i](InputInjector& in) { in.MoveMouse(Vector2{290 + 20.0f * i, 200 + 12.0f * i}); });
        }
        // The moves end at 290 + 200 = 490 and 200 + 120 = 320. Adding the grab offset of 10 in x
        // puts the centre at (500, 320); an axis without a handler keeps its start value.
        script.Then([](InputInjector& in) { in.ReleaseMouseButton(0, Vector2{490, 320}); });
        Run(2);
        const Rect r = b->GetScreenRect();
        EXPECT_NEAR(r.center().x, c.end.x, 0.5f) << c.x << c.y;
        EXPECT_NEAR(r.center().y, c.end.y, 0.5f) << c.x << c.y;
        EXPECT_EQ(b->PixelInset(), (Vector2{0, 0}));
        EXPECT_EQ(p.up, 0) << "a dragged button is not clicked";
        EXPECT_FALSE(b->isDragging);
        EXPECT_FALSE(b->hasBeenClicked);
    }
}

TEST_F(ButtonInputTest, SecondInputRectLimitsReleasesOnlyWhenAsked)
{
    struct Case {
        bool use;
        Rect band;
        int up;
    };
    // The button's centre is at y 200. The band from 0 to 300 holds it; the band from 300 to 768
    // does not, so there the press is refused and, with useInputRect, the release as well.
    const Case cases[] = {
        {false, {0, 0, 1024, 300}, 1},
        {true, {0, 0, 1024, 300}, 1},
        {true, {0, 300, 1024, 468}, 0}, // the press starts nothing, the release does not count
    };
    for (const Case& c : cases) {
        manager->ClearAllBt(true, true);
        Frames(2);
        auto b = Registered("B", {300, 200});
        b->useInputRect = c.use;
        b->inputRect = c.band;
        int up = 0;
        b->InputUp.Add([&] { ++up; });
        script.Click({300, 200}).Wait(20);
        Run();
        EXPECT_EQ(up, c.up) << "use " << c.use << " band y " << c.band.y;
    }
}

// A 3:4 portrait screen: the standard screen is 1024 x 1365.3 units, 0.75 pixel
// per unit, and the default second input rect ends at 768 units (pixel 576).
struct TallScreen : ButtonScreen {
    int ScreenWidth() const override { return 768; }
    int ScreenHeight() const override { return 1024; }
};

TEST_F(TallScreen, PressBelowTheBandStartsNothingButItsReleaseStillClicks)
{
    const float h = ScreenManager::GetScreenStandard().height;
    ASSERT_NEAR(h, 1365.33f, 0.01f);
    // Positions are fractions of the standard height: unit 1000 lands on pixel 750, below the
    // band's end at 576, and unit 300 on pixel 225, inside it.
    auto low = std::make_shared<Button>("Low", Vector2{0.5f, 1000.0f / h}, Vector2{200, 100});
    auto high = std::make_shared<Button>("High", Vector2{0.5f, 300.0f / h}, Vector2{200, 100});
    low->texture = Platform::Render::Texture::White();
    low->clickTexture = Platform::Render::Texture::Black();
    manager->AddButton(low);
    manager->AddButton(high);
    Frames(1);
    ASSERT_NEAR(low->GetScreenRect().center().y, 750.0f, 0.01f);
    Probe pl, ph;
    pl.Attach(*low);
    ph.Attach(*high);

    // 60 frames are 1.2 s, longer than the hold delay, so a press that had started would have
    // repeated by now.
    script.Then([](InputInjector& in) { in.PressMouseButton(0, Vector2{384, 750}); }).Wait(60);
    Run(0);
    EXPECT_EQ(pl.down, 0);
    EXPECT_FALSE(low->hasBeenClicked) << "so the pressed image is not shown";
    EXPECT_EQ(pl.input, 0) << "no repeats";
    script.Then([](InputInjector& in) { in.ReleaseMouseButton(0, Vector2{384, 750}); });
    Run(0);
    // useInputRect is off, so the release skips the band, and the start position inside the rect
    // is enough although hasBeenClicked was not set.
    EXPECT_EQ(pl.up, 1);

    script.Click({384, 225});
    Run();
    EXPECT_EQ(ph.down, 1) << "above the band a press starts as usual";
    EXPECT_EQ(ph.up, 1);
}

} // namespace
} // namespace Mirabon::Zovudedu::Display::Buttons::Testing
