/*
 * Plays scripted mouse, touch, wheel and key input through a MouseController frame by frame and
 * checks the events, zoom and pan that come out. A script step such as a press, a move or a
 * release takes one frame, and Run(n) plays the queued steps followed by n idle frames. A snapshot
 * of each frame is stored in frames after the controller has updated; Emitted and EmittedFrames
 * pick out those in which an event was published. Expectations can thus be tied to frame indices,
 * while the board's zoom and pan are read from GUIUtility's shared fields.
 */
#include "game/composition/AppContextScriptableInstaller.h"
#include "game/foundation/input/InputTestSupport.h"
#include "game/foundation/input/MouseMultiTouch.h"

#include <cmath>

namespace Mirabon::Zovudedu::Input::Testing {
namespace {

using Platform::Input::InputInjector;
using Platform::Input::KeyCode;
using Utilities::GUIUtility;

using Taps = PointerBoard;

// The press is frame 0 and the release frame 1. The recorded state is the one left after the event
// was handled, so the ClicUp frame already reads Waiting.
TEST_F(Taps, ShortPressAndReleaseIsClicDownThenClicUp)
{
    script.Click({300, 200});
    Run(2);
    ASSERT_EQ(Emitted(), (std::vector<Type>{Type::ClicDown, Type::ClicUp}));
    EXPECT_EQ(frames[0].state, State::AfterClic);
    EXPECT_EQ(frames[1].state, State::Waiting);
    EXPECT_EQ(frames[1].pos, (Vector2{300, 200}));
    EXPECT_FALSE(frames[2].emit) << "a click is published once";
    EXPECT_FALSE(frames[1].doubleClic);
}

// The rows vary one condition at a time around the 45 px limit: 44 px away still pairs, 46 px does
// not, and a pause of 20 frames makes the second release too late even though the press is on the
// same spot.
TEST_F(Taps, DoubleClickNeedsTheSecondPressNearAndTheReleaseSoon)
{
    struct Case {
        const char* what;
        Vector2 second;
        int pause;
        bool doubleClic;
    };
    const Case cases[] = {
        {"second press 20 px away, quickly", {320, 200}, 2, true},
        {"second press 44 px away", {344, 200}, 2, true},
        {"second press 46 px away", {346, 200}, 2, false},
        {"second release after the delay", {300, 200}, 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The last press and the double-click flag live in the controller, so each case gets a
        // fresh one. The screen size is set before it is created, because creation scales the
        // thresholds.
        ResetAll();
        Platform::Screen::Screen::SetSize(1024, 768);
        GUIUtility::ResetToFirstUse();
        frames.clear();
        mc = Platform::Engine::GameObject::Create("Mouse")->AddComponent<MouseController>();
        ASSERT_FLOAT_EQ(mc->m_ThresholdDistDoubleClic, 45.0f);
        // Far from the origin, where the first click of a session has its reference.
        script.Wait(20).Click({300, 200}).Wait(c.pause).Click(c.second);
        Run(2);
        const auto ev = EmittedFrames();
        // Two clicks give four events: index 1 is the first ClicUp and index 3 the second, the one
        // that can complete a double click.
        ASSERT_EQ(ev.size(), 4u);
        EXPECT_FALSE(ev[1].doubleClic);
        EXPECT_EQ(ev[3].type, Type::ClicUp);
        EXPECT_EQ(ev[3].doubleClic, c.doubleClic);
        EXPECT_FALSE(frames.back().doubleClic) << "cleared in the next waiting frame";
    }
}

// The thresholds are read without running a frame, so the scaling must be done by the time
// AddComponent returns. This screen is twice as wide as the 1024 one where the double-click limit
// is 45, hence 90, and the 10 px movement threshold becomes 20.
TEST_F(Taps, ThresholdsScaleWithTheScreenWidth)
{
    ResetAll();
    Platform::Screen::Screen::SetSize(2048, 1536);
    GUIUtility::ResetToFirstUse();
    mc = Platform::Engine::GameObject::Create("Mouse")->AddComponent<MouseController>();
    EXPECT_FLOAT_EQ(mc->m_ThresholdMovement, 20.0f);
    EXPECT_FLOAT_EQ(mc->m_ThresholdDistDoubleClic, 90.0f);
    EXPECT_EQ(MouseController::Instance(), mc.get());
}

// One press, 20 held frames, one release and two idle frames make 24. The press is frame 0, so f *
// kFrame is how long the button has been down in frame f. LongHold is published again in each held
// frame past the delay, so a consumer that wants to react once has to remember that it did.
TEST_F(Taps, StillPressBecomesLongHoldEveryFrameThenLongClic)
{
    script.Then([](InputInjector& i) { i.PressMouseButton(0, Vector2{300, 200}); }).Wait(20);
    script.Then([](InputInjector& i) { i.ReleaseMouseButton(0); });
    Run(2);
    ASSERT_EQ(frames.size(), 24u);
    EXPECT_EQ(frames[0].type, Type::ClicDown);
    for (int f = 1; f <= 20; ++f) {
        const float t = static_cast<float>(f * kFrame);
        SCOPED_TRACE(f);
        // The delay is 0.2 s. A frame between 0.19 and 0.21 is left unchecked, since rounding
        // could put it on either side of the limit.
        if (t < 0.19f) {
            EXPECT_FALSE(frames[f].emit) << "no event before the long-hold delay";
        } else if (t > 0.21f) {
            EXPECT_TRUE(frames[f].emit);
            EXPECT_EQ(frames[f].type, Type::LongHold);
            EXPECT_EQ(frames[f].state, State::AfterClic);
        }
    }
    EXPECT_TRUE(frames[21].emit);
    EXPECT_EQ(frames[21].type, Type::LongClic);
    EXPECT_EQ(frames[21].state, State::Waiting);
    EXPECT_FALSE(frames[22].emit);
}

// The 30 px move is past the 10 px movement threshold, so a press that has already turned into a
// LongHold can still become a drag. The release follows in the next frame, which gives DragEnd
// with no DragMove in between.
TEST_F(Taps, MovingDuringALongHoldStartsADrag)
{
    script.Then([](InputInjector& i) { i.PressMouseButton(0, Vector2{300, 200}); }).Wait(15);
    script.Then([](InputInjector& i) { i.MoveMouse({330, 200}); });
    script.Then([](InputInjector& i) { i.ReleaseMouseButton(0); });
    Run(1);
    const auto ev = Emitted();
    ASSERT_GE(ev.size(), 3u);
    // The number of LongHold frames depends on the frame length, so the order is checked backwards
    // from the end.
    EXPECT_EQ(ev[ev.size() - 3], Type::LongHold);
    EXPECT_EQ(ev[ev.size() - 2], Type::DragStart);
    EXPECT_EQ(ev.back(), Type::DragEnd);
}

// The second press is on the spot of the first and soon after it, and 30 px is inside the 45 px
// double-click limit, so it is the movement that rules out a double click. The same 30 px would
// start a drag, but a release seen in that frame takes precedence over DragStart.
TEST_F(Taps, ReleaseInTheFrameThePressFirstMovesIsAClickWhereItEnded)
{
    script.Wait(20).Click({300, 200}).Wait(2);
    script.Then([](InputInjector& i) { i.PressMouseButton(0, Vector2{300, 200}); });
    script.Then([](InputInjector& i) { i.ReleaseMouseButton(0, Vector2{330, 200}); });
    Run(1);
    const auto ev = EmittedFrames();
    ASSERT_EQ(ev.size(), 4u);
    EXPECT_EQ(ev[3].type, Type::ClicUp);
    EXPECT_EQ(ev[3].pos, (Vector2{330, 200}));
    EXPECT_FALSE(ev[3].doubleClic) << "a moved release never completes a double click";
    // The 20 waits, the click's two frames and the two further waits are frames 0 to 23, so the
    // second press is frame 24 and the release frame 25.
    EXPECT_FLOAT_EQ(mc->m_CurrentEvt.m_Time, static_cast<float>(24 * kFrame)) << "keeps the press time";
}

using Drags = PointerBoard;

// Five steps of 20 px: the first one passes the movement threshold and gives DragStart, the other
// four give DragMove, and the release gives DragEnd. The duration runs from DragStart in frame 1
// to DragEnd in frame 6, so it is 5 frames and leaves out the press frame.
TEST_F(Drags, DragGivesStartMovesAndEndWithItsLengthAndDuration)
{
    script.Drag({100, 100}, {200, 100}, 5);
    Run(1);
    EXPECT_EQ(Emitted(), (std::vector<Type>{Type::ClicDown, Type::DragStart, Type::DragMove, Type::DragMove,
                                            Type::DragMove, Type::DragMove, Type::DragEnd}));
    const Seen end = EmittedFrames().back();
    EXPECT_EQ(end.pos, (Vector2{200, 100}));
    EXPECT_EQ(end.startPos, (Vector2{100, 100}));
    EXPECT_EQ(end.state, State::Waiting);
    EXPECT_NEAR(mc->m_DragDist, 100.0f, 1e-3f);
    EXPECT_NEAR(mc->m_CurrentEvt.GetDragTime(), 5 * kFrame, 1e-4);
    EXPECT_NEAR(mc->GetScreenMagnitude(), 100.0f, 1e-3f);
    EXPECT_NEAR(mc->GetRealXMagnitude(), 100.0f, 1e-3f);
    EXPECT_NEAR(mc->GetStandardYMagnitude(), 0.0f, 1e-3f);
    EXPECT_FALSE(frames.back().emit);
}

// A drag by (300, 400) px is 500 px long, so x, y and total all differ and a swapped axis or a
// missing scale shows up in its own row.
TEST_F(Drags, MagnitudesMeasureTheDragInPixelsStandardUnitsAndTheBoard)
{
    // Twice the standard screen: a pixel is half a standard unit; the board at
    // zoom 1 is in standard units.
    Platform::Screen::Screen::SetSize(2048, 1536);
    GUIUtility::ResetToFirstUse();
    BoardControls(false, false);
    script.Drag({100, 100}, {400, 500}, 5);
    Run(1);
    ASSERT_EQ(mc->m_CurrentEvt.m_Type, Type::DragEnd);
    struct Case {
        const char* name;
        float (MouseController::*magnitude)() const;
        float expected;
    };
    const Case cases[] = {
        {"screen", &MouseController::GetScreenMagnitude, 500.0f},
        {"screen x", &MouseController::GetScreenXMagnitude, 300.0f},
        {"screen y", &MouseController::GetScreenYMagnitude, 400.0f},
        {"standard", &MouseController::GetStandardMagnitude, 250.0f},
        {"standard x", &MouseController::GetStandardXMagnitude, 150.0f},
        {"standard y", &MouseController::GetStandardYMagnitude, 200.0f},
        {"board", &MouseController::GetRealMagnitude, 250.0f},
        {"board x", &MouseController::GetRealXMagnitude, 150.0f},
        {"board y", &MouseController::GetRealYMagnitude, 200.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR((mc.get()->*c.magnitude)(), c.expected, 1e-2f) << c.name;
    }
}

// Frame 1 is DragStart, frames 2 and 3 are DragMove. The call after frame 3 only leaves a request,
// which frame 4 turns into DragEnd although the mouse is still moving with the button down. From
// then on the held button counts for nothing until it is pressed anew.
TEST_F(Drags, CancelDragEndsTheDragNextFrameEvenWithTheButtonDown)
{
    script.Then([](InputInjector& i) { i.PressMouseButton(0, Vector2{100, 100}); });
    for (int k = 1; k <= 6; ++k) {
        script.Then([k](InputInjector& i) { i.MoveMouse({100.0f + 20.0f * static_cast<float>(k), 100.0f}); });
    }
    script.Wait(3).Then([](InputInjector& i) { i.ReleaseMouseButton(0); });
    onFrame = [this](int f) {
        // A request stored this early would stay pending and end the drag as soon as it got going,
        // so CancelDrag must leave the flag false here.
        if (f == 0 || f == 1) {
            mc->CancelDrag(); // ClicDown, DragStart: nothing to cancel
            EXPECT_FALSE(mc->m_CancelCurrentDrag);
        }
        if (f == 3) {
            mc->CancelDrag();
        }
    };
    Run(2);
    EXPECT_EQ(Emitted(),
              (std::vector<Type>{Type::ClicDown, Type::DragStart, Type::DragMove, Type::DragMove, Type::DragEnd}));
    EXPECT_EQ(frames[4].type, Type::DragEnd);
    for (size_t f = 5; f < frames.size(); ++f) {
        EXPECT_FALSE(frames[f].emit) << "the held button and its release are ignored, frame " << f;
    }
}

// A consumer can drop a drag by writing Waiting into the current event. The button stays down in
// frames 3 and 4 and goes up in frame 5, yet nothing is published, because Waiting reacts to a new
// press and not to a held button. No DragEnd comes either, so code that began something at
// DragStart must not count on one.
TEST_F(Drags, ConsumerDroppingADragSeesNothingUntilTheNextPress)
{
    script.Then([](InputInjector& i) { i.PressMouseButton(0, Vector2{100, 100}); });
    for (int k = 1; k <= 4; ++k) {
        script.Then([k](InputInjector& i) { i.MoveMouse({100.0f + 20.0f * static_cast<float>(k), 100.0f}); });
    }
    script.Then([](InputInjector& i) { i.ReleaseMouseButton(0, Vector2{180, 100}); }).Wait(2);
    script.Click({400, 300});
    onFrame = [this](int f) {
        if (f == 2) {
            // A failing ASSERT leaves just this lambda: the state then stays untouched and the
            // test body goes on.
            ASSERT_EQ(mc->m_CurrentEvt.m_Type, Type::DragMove);
            mc->m_CurrentEvt.m_State = State::Waiting; // the drag began on a button
        }
    };
    Run(1);
    const auto ev = EmittedFrames();
    ASSERT_EQ(ev.size(), 5u);
    EXPECT_EQ(ev[2].type, Type::DragMove);
    EXPECT_EQ(ev[3].type, Type::ClicDown);
    EXPECT_EQ(ev[3].pos, (Vector2{400, 300})) << "the new press is where the pointer is now";
    EXPECT_EQ(ev[4].type, Type::ClicUp);
}

TEST_F(Drags, SwipeHandlersRunOnFastFramesAndOnceAtTheEndOfASteadyFlick)
{
    int calls = 0;
    std::vector<int> callFrames;
    mc->AddSwipeFunc([&] {
        ++calls;
        // Handlers run during the controller's update, before the frame is recorded, so the
        // current size of frames is the index of the frame in progress.
        callFrames.push_back(static_cast<int>(frames.size()));
    });
    // Accelerating: every sample at least six times the mean before it.
    script.Then([](InputInjector& i) { i.PressMouseButton(0, Vector2{100, 100}); });
    float x = 100.0f;
    // The press is frame 0. The 20 px step starts the drag in frame 1, and the steps of 10, 100
    // and 1000 px fall in frames 3, 4 and 5, the ones that call the handler. The release in frame
    // 6 adds no further call.
    for (const float step : {20.0f, 1.0f, 10.0f, 100.0f, 1000.0f}) {
        x += step;
        script.Then([x](InputInjector& i) { i.MoveMouse({x, 100.0f}); });
    }
    script.Then([](InputInjector& i) { i.ReleaseMouseButton(0); });
    Run(1);
    EXPECT_EQ(callFrames, (std::vector<int>{3, 4, 5})) << "the frames whose fast-sample count exceeds 1";

    // Steady: one fast frame, then the release.
    calls = 0;
    callFrames.clear();
    frames.clear();
    // Three equal steps of 100 px fill frames 1 to 3 and the release is frame 4, so the single
    // call has to come together with DragEnd.
    script.Drag({100, 100}, {400, 100}, 3);
    Run(1);
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(callFrames.size(), 1u);
    EXPECT_EQ(frames[static_cast<size_t>(callFrames[0])].type, Type::DragEnd);

    mc->ClearSwipeFunc();
    calls = 0;
    script.Drag({100, 100}, {400, 100}, 3);
    Run(1);
    EXPECT_EQ(calls, 0);
}

// The angle picks the type: 57.7 / 100 is just under tan 30 degrees (0.5774) and still counts as
// along the axis, while 45 degrees is diagonal. y grows downwards, so a positive y is Down. A
// gesture with no movement is classified too, as Horizontal and Left, so the type alone does not
// prove that the pointer moved.
TEST_F(Drags, HasSwipeTimingClassifiesDirectionsAndLimits)
{
    struct Case {
        Vector2 to;
        MouseController::SwipeType type;
        MouseController::SwipeDirection dir;
    };
    using ST = MouseController::SwipeType;
    using SD = MouseController::SwipeDirection;
    const Case cases[] = {
        {{0, -100}, ST::Vertical, SD::Up},         {{0, 100}, ST::Vertical, SD::Down},
        {{100, 0}, ST::Horizontal, SD::Right},     {{-100, 0}, ST::Horizontal, SD::Left},
        {{100, 57.7f}, ST::Horizontal, SD::Right}, {{57.7f, 100}, ST::Vertical, SD::Down},
        {{100, 100}, ST::Diagonal, SD::DownRight}, {{-100, 100}, ST::Diagonal, SD::DownLeft},
        {{100, -100}, ST::Diagonal, SD::UpRight},  {{-100, -100}, ST::Diagonal, SD::UpLeft},
        {{0, 0}, ST::Horizontal, SD::Left},
    };
    // The duration is the current time minus m_Time, so the clock is pinned: a start at 9.5 with
    // the clock at 10 means 0.5 s. The longest rows, 100 by 100, measure 141.4 units and stay
    // below the 150 limit.
    Platform::Core::Time::SetForTesting(10.0, 10.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.to.x << "," << c.to.y);
        MouseController::Evt e;
        e.m_StartRealPos = {500, 500};
        e.m_RealPos = Vector2{500, 500} + c.to;
        e.m_Time = 9.5f;
        EXPECT_TRUE(MouseController::HasSwipeTiming(e));
        EXPECT_EQ(MouseController::m_SwipeType, c.type);
        EXPECT_EQ(MouseController::m_SwipeDirection, c.dir);
    }
    // Both limits are inclusive: 150 units and 1.0 s pass, 151 units fail, and so do 1.1 s. The
    // time limit in force is the soft one of 1 s, not the 0.2 s one.
    MouseController::Evt e;
    e.m_StartRealPos = {500, 500};
    e.m_RealPos = {650, 500};
    e.m_Time = 9.0f;
    EXPECT_TRUE(MouseController::HasSwipeTiming(e)) << "150 units in 1 s is still a swipe";
    e.m_RealPos = {651, 500};
    EXPECT_FALSE(MouseController::HasSwipeTiming(e)) << "too long";
    e.m_RealPos = {600, 500};
    e.m_Time = 8.9f;
    EXPECT_FALSE(MouseController::HasSwipeTiming(e)) << "too slow";
}

// Coordinates are printed with one decimal, so 34.26 becomes 34.3. The same two times give -1
// while the type is DragMove and 1.75 - 1.0 = 0.75 once it is DragEnd: the type decides whether
// they are used.
TEST_F(Drags, EventRecordTextAndDragTime)
{
    MouseController::Evt e;
    e.m_Time = 1.5f;
    e.m_State = State::Draging;
    e.m_Type = Type::DragMove;
    e.m_MousePos = {12, 34.26f};
    e.m_DragStartTime = 1.0f;
    e.m_DragEndTime = 1.75f;
    EXPECT_EQ(e.ToString(), "Evt: 1.5 0 Draging DragMove (12.0, 34.3)");
    EXPECT_FLOAT_EQ(e.GetDragTime(), -1.0f);
    e.m_Type = Type::DragEnd;
    EXPECT_FLOAT_EQ(e.GetDragTime(), 0.75f);
    const MouseController::Evt copy = e.Clone();
    EXPECT_EQ(copy.ToString(), e.ToString());
}

using Touches = PointerBoard;

// One finger yields the same event sequence as the mouse: the four drag steps are one DragStart
// and three DragMove. A master finger of -1 means that none is held.
TEST_F(Touches, TapAndDragWithOneFinger)
{
    TouchMode();
    script.TouchTap({300, 200}).Wait(1).TouchDrag({100, 100}, {200, 100}, 4);
    Run(2);
    EXPECT_EQ(Emitted(), (std::vector<Type>{Type::ClicDown, Type::ClicUp, Type::ClicDown, Type::DragStart,
                                            Type::DragMove, Type::DragMove, Type::DragMove, Type::DragEnd}));
    EXPECT_EQ(EmittedFrames().back().pos, (Vector2{200, 100}));
    EXPECT_EQ(MouseFingerAdv::m_MasterFinger, -1) << "released in the next waiting frame";
}

// The second finger arrives in frame 1 and turns the pending click into a special move without
// publishing anything. The event comes when that move ends, with the state already back at
// Waiting. The first finger then moves 60 px, well past the drag threshold, and lifts, but gives
// neither a drag nor a click, since it was down before Waiting began.
TEST_F(Touches, SecondFingerTurnsAClickIntoASpecialMove)
{
    TouchMode();
    // A touch id exists only once its step runs, long after the script is built, so the steps pass
    // it on through shared storage.
    auto a = std::make_shared<int>(-1);
    auto b = std::make_shared<int>(-1);
    script.Then([a](InputInjector& i) { *a = i.BeginTouch({300, 300}); });
    script.Then([b](InputInjector& i) { *b = i.BeginTouch({400, 300}); });
    script.Wait(3);
    script.Then([b](InputInjector& i) { i.EndTouch(*b); });
    script.Wait(3);
    script.Then([a](InputInjector& i) { i.MoveTouch(*a, {360, 300}); });
    script.Then([a](InputInjector& i) { i.EndTouch(*a); });
    script.Wait(1).TouchTap({500, 500});
    Run(2);
    const auto ev = EmittedFrames();
    ASSERT_EQ(ev.size(), 4u);
    EXPECT_EQ(ev[0].type, Type::ClicDown);
    EXPECT_EQ(ev[1].type, Type::SpecialMove) << "no ClicUp for the first finger";
    EXPECT_EQ(ev[1].state, State::Waiting);
    EXPECT_EQ(frames[1].state, State::SpecialMove);
    EXPECT_FALSE(frames[1].emit);
    EXPECT_EQ(ev[2].type, Type::ClicDown) << "the remaining finger was ignored until lifted";
    EXPECT_EQ(ev[2].pos, (Vector2{500, 500}));
    EXPECT_EQ(ev[3].type, Type::ClicUp);
}

// The zoom's reports go to the debug tools, as the game's start hooks them in.
class Zooming : public PointerBoard {
protected:
    void SetUp() override
    {
        PointerBoard::SetUp();
        // Without the hook the zoom's reports go nowhere, and the tests that count log lines would
        // find 0 instead of 1.
        App::AppContextScriptableInstaller::HookFoundation();
    }
};

float BoardXUnder(Vector2 pixel)
{
    return GUIUtility::AdaptScreenToReal(pixel).x;
}

// The fingers part by 10 px a frame. The first movement, at 110 px, becomes the reference, so the
// final factor is 200 / 110 = 1.818 and not 2. Keeping the board point under the midpoint in place
// means that the pan has to be corrected along with the factor.
TEST_F(Zooming, PinchZoomsAboutItsMidpoint)
{
    TouchMode();
    BoardControls();
    const Vector2 centre{300, 200};
    const Vector2 before = GUIUtility::AdaptScreenToReal(centre);
    script.Pinch(centre, 100, 200, 10);
    Run(2);
    // The ratio is measured from the first movement, where the fingers were 110 apart.
    EXPECT_NEAR(GUIUtility::zoomFactor, 200.0f / 110.0f, 1e-4f);
    const Vector2 after = GUIUtility::AdaptScreenToReal(centre);
    EXPECT_NEAR(after.x, before.x, 1e-2f);
    EXPECT_NEAR(after.y, before.y, 1e-2f);
    for (const Seen& s : frames) {
        EXPECT_TRUE(!s.emit || s.type == Type::SpecialMove);
    }
    const auto ev = EmittedFrames();
    ASSERT_EQ(ev.size(), 1u) << "one SpecialMove at the end of the move";
    EXPECT_EQ(ev[0].state, State::Waiting);
}

TEST_F(Zooming, PinchIsClampedToItsLimitsAndStopsReportingChanges)
{
    TouchMode();
    struct Case {
        float from, to;
        float limit;
    };
    for (const Case c : {Case{50, 600, 5.0f}, Case{400, 20, 0.2f}}) {
        SCOPED_TRACE(c.limit);
        BoardControls();
        frames.clear();
        script.Pinch({512, 384}, c.from, c.to, 20);
        Run(2);
        int atLimit = 0;
        for (size_t f = 0; f < frames.size(); ++f) {
            const Seen& s = frames[f];
            EXPECT_GE(s.zoom, 0.2f - 1e-6f);
            EXPECT_LE(s.zoom, 5.0f + 1e-6f);
            // Comparing floats exactly relies on the clamp storing the limit itself. The check
            // starts one frame after the limit was reached, because reaching it is still a change.
            if (f > 0 && frames[f - 1].zoom == c.limit) {
                ++atLimit;
                EXPECT_EQ(s.zoom, c.limit);
                EXPECT_FALSE(s.zoomChanged) << "frame " << f;
            }
        }
        EXPECT_GT(atLimit, 3);
        EXPECT_FLOAT_EQ(GUIUtility::zoomFactor, c.limit);
    }
}

TEST_F(Zooming, ZoomControlOffLeavesTheFactorButPanStillWorks)
{
    TouchMode();
    BoardControls(/*zoom=*/false, /*move=*/true);
    auto ids = std::make_shared<std::pair<int, int>>();
    script.Then([ids](InputInjector& i) {
        ids->first = i.BeginTouch({400, 300});
        ids->second = i.BeginTouch({600, 300});
    });
    // The second finger starts at 600 but moves from 650, so the mean goes from (500, 300) to
    // ((450 + 700) / 2, 400) = (575, 400). Dragging the board right and down lowers its position
    // by the same (75, 100), as one pixel is one board unit here.
    for (int k = 1; k <= 5; ++k) {
        script.Then([ids, k](InputInjector& i) {
            const float dx = 10.0f * static_cast<float>(k);
            i.MoveTouch(ids->first, {400 + dx, 300 + dx * 2});
            i.MoveTouch(ids->second, {650 + dx, 300 + dx * 2});
        });
    }
    script.Then([ids](InputInjector& i) {
        i.EndTouch(ids->first);
        i.EndTouch(ids->second);
    });
    Run(2);
    EXPECT_FLOAT_EQ(GUIUtility::zoomFactor, 1.0f);
    // The mean moved by (25 + 50, 100) px from the start: the board followed it.
    EXPECT_NEAR(GUIUtility::zoomPosition.x, 512.0f - 75.0f, 1e-3f);
    EXPECT_NEAR(GUIUtility::zoomPosition.y, 384.0f - 100.0f, 1e-3f);
    EXPECT_TRUE(std::any_of(frames.begin(), frames.end(), [](const Seen& s) { return s.zoomPosChanged; }));
}

// A wheel step of 2 at sensitivity 0.2 takes the factor from 1 to 1.4. The mouse is placed in
// frame 0 and the wheel turns in frame 2, so the change flag must be set there and be gone in
// frame 3.
TEST_F(Zooming, WheelZoomsAboutThePointerWithinLimits)
{
    BoardControls();
    const Vector2 mouse{200, 100};
    script.Then([=](InputInjector& i) { i.MoveMouse(mouse); }).Wait(1);
    script.Wheel({0, 2});
    Run(1);
    EXPECT_NEAR(GUIUtility::zoomFactor, 1.4f, 1e-5f);
    EXPECT_NEAR(BoardXUnder(mouse), 200.0f, 1e-2f) << "the board point under the mouse stays there";
    EXPECT_NEAR(GUIUtility::AdaptScreenToReal(mouse).y, 100.0f, 1e-2f);
    EXPECT_TRUE(frames[2].zoomChanged);
    EXPECT_FALSE(frames[3].zoomChanged) << "the change flag lasts one frame";

    // These are far more steps than the range needs, so the result comes from the clamp and not
    // from where the steps happen to end.
    for (int k = 0; k < 40; ++k) {
        script.Wheel({0, 3});
    }
    Run(1);
    EXPECT_FLOAT_EQ(GUIUtility::zoomFactor, 5.0f);
    for (int k = 0; k < 60; ++k) {
        script.Wheel({0, -3});
    }
    Run(1);
    EXPECT_FLOAT_EQ(GUIUtility::zoomFactor, 0.2f);
}

TEST_F(Zooming, WheelWithZoomControlOffOrNoInitialFactorChangesNothing)
{
    BoardControls(/*zoom=*/false);
    script.Wheel({0, 2});
    Run(1);
    EXPECT_FLOAT_EQ(GUIUtility::zoomFactor, 1.0f);

    Platform::Testing::LogCapture log;
    BoardControls();
    // This goes after BoardControls, which sets a usable initial factor. With 0 the zoom must hold
    // back: a factor of 0 reaching the board transform would make its results infinite or NaN,
    // hence the isfinite check.
    MouseController::m_ZoomFactorInitial = 0.0f; // no level has set it yet
    script.Wheel({0, 2}).Wheel({0, 2});
    Run(1);
    EXPECT_FLOAT_EQ(GUIUtility::zoomFactor, 1.0f);
    EXPECT_TRUE(std::isfinite(GUIUtility::AdaptScreenToReal({10, 10}).x));
    int reports = 0;
    // Two wheel steps meet the same problem, but the report is made once per key, so one line is
    // expected. It is matched by its beginning because the rest of the text may vary.
    for (const auto& l : log.lines()) {
        reports += l.message.find("Zoom m_ZoomFactorInitial : ") == 0 ? 1 : 0;
    }
    EXPECT_EQ(reports, 1) << "reported once";
}

// Holding a page key changes the factor by 1 per second, so ten frames up and five down leave 1 +
// 5 * kFrame.
TEST_F(Zooming, PageKeysZoomAboutTheScreenCentre)
{
    BoardControls();
    // Starting away from (512, 384) tells a position that is kept from one that is reset to the
    // middle of the screen.
    GUIUtility::zoomPosition = {500, 380};
    script.Wait(1).Key(KeyCode::PageUp, 10);
    Run(1);
    EXPECT_NEAR(GUIUtility::zoomFactor, 1.0f + 10 * kFrame, 1e-4f);
    EXPECT_NEAR(GUIUtility::zoomPosition.x, 500.0f, 1e-3f);
    EXPECT_NEAR(GUIUtility::zoomPosition.y, 380.0f, 1e-3f);
    script.Key(KeyCode::PageDown, 5);
    Run(1);
    EXPECT_NEAR(GUIUtility::zoomFactor, 1.0f + 5 * kFrame, 1e-4f);
}

// Each frame with an arrow key held moves the board position by 7, so five frames of LeftArrow
// give 512 + 35 = 547. The whole hold counts as one special move and publishes a single event when
// it ends.
TEST_F(Zooming, ArrowKeysPanAndStayWithinHalfAScreen)
{
    struct Case {
        KeyCode key;
        Vector2 step;
    };
    const Case cases[] = {{KeyCode::LeftArrow, {7, 0}},
                          {KeyCode::RightArrow, {-7, 0}},
                          {KeyCode::UpArrow, {0, 7}},
                          {KeyCode::DownArrow, {0, -7}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        BoardControls();
        frames.clear();
        script.Wait(1).Key(c.key, 5);
        Run(1);
        EXPECT_NEAR(GUIUtility::zoomPosition.x, 512.0f + 5 * c.step.x, 1e-3f);
        EXPECT_NEAR(GUIUtility::zoomPosition.y, 384.0f + 5 * c.step.y, 1e-3f);
        const auto ev = EmittedFrames();
        ASSERT_EQ(ev.size(), 1u);
        EXPECT_EQ(ev[0].type, Type::SpecialMove);
        EXPECT_EQ(ev[0].state, State::Waiting);
    }
    BoardControls();
    // 200 frames would move the board by 1400, but the pan stops at 512, half the screen width,
    // from the centre. At zoom 0.5 half a screen covers twice as much board, so the vertical bound
    // becomes 384 / 0.5 = 768 and the position ends at -384.
    script.Key(KeyCode::LeftArrow, 200);
    Run(1);
    EXPECT_FLOAT_EQ(GUIUtility::zoomPosition.x, 512.0f + 512.0f);
    GUIUtility::zoomFactor = 0.5f; // zoomed out: the bound is measured at the current zoom
    script.Key(KeyCode::DownArrow, 300);
    Run(1);
    EXPECT_FLOAT_EQ(GUIUtility::zoomPosition.y, 384.0f - 384.0f / 0.5f);
}

// Button 2 is the one set for special moves, so this drag pans and publishes no ClicDown or drag
// events. The board point first under (300, 300) must end up under (380, 260).
TEST_F(Zooming, MiddleButtonDragPansWithTheBoardUnderThePointer)
{
    BoardControls();
    const Vector2 from{300, 300};
    const Vector2 to{380, 260};
    const Vector2 boardBefore = GUIUtility::AdaptScreenToReal(from);
    script.Drag(from, to, 4, /*button=*/2);
    Run(1);
    const Vector2 boardAfter = GUIUtility::AdaptScreenToReal(to);
    EXPECT_NEAR(boardAfter.x, boardBefore.x, 1e-3f);
    EXPECT_NEAR(boardAfter.y, boardBefore.y, 1e-3f);
    EXPECT_EQ(Emitted(), (std::vector<Type>{Type::SpecialMove}));

    // BoardControls also puts the board back to its centre, so the second drag, with panning off,
    // must leave exactly (512, 384).
    BoardControls(/*zoom=*/true, /*move=*/false);
    script.Drag(from, to, 4, /*button=*/2);
    Run(1);
    EXPECT_EQ(GUIUtility::zoomPosition, (Vector2{512, 384}));
}

// With the touch count set to 1, a single finger runs the special move while zooming is still on.
// The pinch needs two fingers to measure a distance, so it reports that once and leaves the factor
// alone, and the pan still follows the finger: 40 px right gives 512 - 40 = 472.
TEST_F(Zooming, PinchWithOneTouchReportsOnceAndKeepsTheZoom)
{
    TouchMode();
    BoardControls();
    MouseController::m_SpecialMoveNbrTouch = 1; // a scrolling screen with zoom left on
    Platform::Testing::LogCapture log;
    script.TouchDrag({300, 300}, {340, 300}, 4);
    Run(1);
    EXPECT_FLOAT_EQ(GUIUtility::zoomFactor, 1.0f);
    EXPECT_NEAR(GUIUtility::zoomPosition.x, 512.0f - 40.0f, 1e-3f);
    int reports = 0;
    for (const auto& l : log.lines()) {
        reports +=
            l.message == "ZoomNRE m_MouseMulti.m_LTouch.Count issue : m_MouseMulti.m_LTouch has less than 2 elements"
                ? 1
                : 0;
    }
    EXPECT_EQ(reports, 1);
}

} // namespace
} // namespace Mirabon::Zovudedu::Input::Testing
