// The board gesture tutorials: where their hands stand, what counts as the pan or
// the zoom they teach (also the real zoom in the play scene of the shipped book),
// and which shrunken point the point tutorial taps as the player restores them.

#include "game/elements/ElementGraphManager.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/foundation/buttons/Button.h"
#include "game/foundation/input/MouseController.h"
#include "game/tutorials/TutoMaximizePt.h"
#include "game/tutorials/TutoPinch.h"
#include "game/tutorials/TutoPlayFixture.h"
#include "game/tutorials/TutoTranslate.h"

#include "platform/screen/Screen.h"

#include <vector>

namespace Mirabon::Zovudedu::Core::Tutorials {
namespace {

using Input::MouseController;
using Platform::Core::Vector2;
using Utilities::GUIUtility;

// Checks the gesture tutorials at two levels. Two tests build TutoTranslate and TutoPinch directly
// and set the class-wide screen size or zoom position themselves, so they put the old value back
// at the end. The others run a tutorial in the play scene, wait for one of its states or for
// m_CanBeInterrupted, which marks the player's turn, and then play scripted input. Input queued
// before that wait ends would test the blocked demonstration instead of the turn.
class BoardTutorials : public TutoPlayFixture {};

TEST_F(BoardTutorials, HandsStandHigherAboveTheCentreOnScreensOtherThanFourByThree)
{
    const int width = Platform::Screen::Screen::width(), height = Platform::Screen::Screen::height();
    const struct {
        int w, h;
        float above;
    } cases[] = {{1024, 768, 50.0f}, {2048, 1536, 50.0f}, {1280, 720, 160.0f}, {768, 1024, 160.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        // The size has to be set before the two tutorials are made: their hand positions are read
        // straight after construction, with no frame in between.
        Platform::Screen::Screen::SetSize(c.w, c.h);
        // Board units stay 1024 x 768 whatever the pixels, and a smaller y is higher: 384 - 50 =
        // 334 on both 4:3 sizes, 384 - 160 = 224 on the others.
        const Vector2 want{512.0f, 384.0f - c.above};
        TutoTranslate translate;
        TutoPinch pinch;
        EXPECT_EQ(translate.m_HandStartPos, want);
        EXPECT_EQ(translate.m_HandEndPos, (Vector2{want.x - 200.0f, want.y}));
        EXPECT_EQ(pinch.m_HandStartPos, want);
    }
    Platform::Screen::Screen::SetSize(width, height);
}

TEST_F(BoardTutorials, OnlyAPanOfTheCentreToTheRightByMoreThanAHundredCounts)
{
    const Vector2 keep = GUIUtility::zoomPosition;
    // Each row: the board centre after each of a few pans, from (512, 384) at creation.
    const struct {
        const char* what;
        std::vector<Vector2> pans;
        bool counts;
    } cases[] = {
        {"to smaller x", {{350.0f, 384.0f}}, false},
        {"vertical", {{512.0f, 600.0f}}, false},
        {"exactly 100", {{612.0f, 384.0f}}, false},
        {"just over 100", {{612.5f, 384.0f}}, true},
        {"small pans add up", {{562.0f, 384.0f}, {590.0f, 384.0f}, {630.0f, 384.0f}}, true},
        {"one long pan", {{700.0f, 384.0f}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the tutorial is made, because it takes its start position at construction.
        GUIUtility::zoomPosition = {512.0f, 384.0f};
        TutoTranslate tuto;
        // The centre is now 188 right of the start, far enough to count, so only the unset
        // m_ZoomPosChanged keeps the latch off.
        GUIUtility::zoomPosition = {700.0f, 384.0f};
        tuto.ComputeIsTranslateDone();
        EXPECT_FALSE(tuto.m_IsTranslateDone) << "not in a frame without a pan";
        for (const Vector2 at : c.pans) {
            GUIUtility::zoomPosition = at;
            // Raised just around the call, as in a frame with a pan. The distance is taken from
            // the creation point and not between pans: 562, 590 and 630 are 50, 78 and 118 away
            // from 512, so only the third passes 100.
            MouseController::m_ZoomPosChanged = true;
            tuto.ComputeIsTranslateDone();
            MouseController::m_ZoomPosChanged = false;
        }
        EXPECT_EQ(tuto.m_IsTranslateDone, c.counts);
        // A pan to 412 left of the start neither clears a latch that is set nor sets one that is
        // not.
        GUIUtility::zoomPosition = {100.0f, 384.0f};
        MouseController::m_ZoomPosChanged = true;
        tuto.ComputeIsTranslateDone();
        MouseController::m_ZoomPosChanged = false;
        EXPECT_EQ(tuto.m_IsTranslateDone, c.counts) << "a latch stays";
        EXPECT_EQ(tuto.FindTargetForAction(), !c.counts);
    }
    GUIUtility::zoomPosition = keep;
}

TEST_F(BoardTutorials, ThePanCountsInThePlayersTurnOnlyAndShowsBravo)
{
    auto& tuto = OpenWith<TutoTranslate>("Ch1Lines");
    using Platform::Input::KeyCode;
    // The arrow keys pan the board, 350 units a second.
    ASSERT_TRUE(StepUntil([&] { return tuto.m_State == TutoTranslate::State::ClickMove; }, 4.0f));
    // The direction that counts later in this test, so the false below comes from the blocked turn
    // and not from the way of the pan.
    script->Key(KeyCode::LeftArrow, 25);
    PlayScript();
    EXPECT_FALSE(tuto.m_IsTranslateDone) << "no pan while blocked";

    ASSERT_TRUE(StepUntil([&] { return tuto.m_CanBeInterrupted; }, 8.0f));
    script->Key(KeyCode::RightArrow, 25);
    PlayScript();
    Frames(2, 0.02);
    EXPECT_FALSE(tuto.m_IsTranslateDone) << "the other way";
    EXPECT_EQ(Texts("Tuto.Bravo"), 0);
    // Held longer than the 25 to the right, since the distance runs from m_StartZoomPos and lost
    // ground has to be won back first.
    script->Key(KeyCode::LeftArrow, 40);
    ASSERT_TRUE(StepUntil([&] { return tuto.m_IsTranslateDone; }, 2.0f));
    EXPECT_GT(GUIUtility::zoomPosition.x - tuto.m_StartZoomPos.x, tuto.m_DistMin);
    // The wait above can end while the key is still scripted, so the rest is played out before the
    // text is counted.
    PlayScript();
    Frames(2, 0.02);
    EXPECT_EQ(Texts("Tuto.Bravo"), 1);
}

TEST_F(BoardTutorials, ThePinchCountsAtTheFirstZoomInOfThePlayersTurnAndShowsBravo)
{
    auto& tuto = OpenWith<TutoPinch>("Ch1Rings");
    const Vector2 centre{static_cast<float>(Platform::Screen::Screen::width()) / 2.0f,
                         static_cast<float>(Platform::Screen::Screen::height()) / 2.0f};
    // The desktop's zoom gesture: the wheel over the board, a few notches.
    auto zoom = [&](float notches) {
        // Only queues the steps; nothing moves until frames run. The mouse goes to the centre
        // first so that the wheel turns over the board. Positive notches zoom in, negative ones
        // out.
        script->Then([centre](Platform::Input::InputInjector& in) { in.MoveMouse(centre); });
        for (int i = 0; i < 4; ++i) {
            script->Wheel({0.0f, notches});
        }
    };
    // Zooming during the blocked demonstration changes nothing.
    ASSERT_TRUE(StepUntil([&] { return tuto.m_State == TutoPinch::State::PinchIn; }, 4.0f));
    const float before = GUIUtility::zoomFactor;
    zoom(1.0f);
    PlayScript();
    EXPECT_EQ(GUIUtility::zoomFactor, before);
    EXPECT_FALSE(tuto.m_IsZoomDone);

    ASSERT_TRUE(StepUntil([&] { return tuto.m_CanBeInterrupted; }, 8.0f));
    // The board as a level that starts zoomed in shows it: room to zoom out.
    GUIUtility::zoomFactor = 2.0f;
    // The factor was written directly, so these frames show that a changed factor without a wheel
    // gesture does not set the latch.
    Frames(5, 0.02);
    EXPECT_FALSE(tuto.m_IsZoomDone) << "a zoom without a gesture";
    // Zooming out alone never counts.
    zoom(-1.0f);
    PlayScript();
    Frames(3, 0.02);
    // Without a real zoom out, the two checks below would pass without proving anything.
    ASSERT_LT(GUIUtility::zoomFactor, 2.0f) << "zoomed out";
    EXPECT_FALSE(tuto.m_IsZoomDone);
    EXPECT_EQ(Texts("Tuto.Bravo"), 0);

    // Back in: the latch is set in the first frame in which the factor grows.
    zoom(1.0f);
    float last = GUIUtility::zoomFactor;
    bool grewWithoutLatch = false;
    while (!script->Done()) {
        // One frame at a time, so that the growth of the factor and the latch are compared within
        // the same frame.
        Frames(1, 0.02);
        if (GUIUtility::zoomFactor > last && !tuto.m_IsZoomDone) {
            grewWithoutLatch = true;
        }
        // Leaves only after the check above has seen this frame; growth after the latch is of no
        // interest.
        if (tuto.m_IsZoomDone) {
            break;
        }
        last = GUIUtility::zoomFactor;
    }
    // The loop also ends when the script runs out, and a factor that never grew would leave
    // grewWithoutLatch false, so the latch is checked on its own.
    EXPECT_TRUE(tuto.m_IsZoomDone);
    EXPECT_FALSE(grewWithoutLatch);
    PlayScript();
    Frames(2, 0.02);
    EXPECT_EQ(Texts("Tuto.Bravo"), 1);
    EXPECT_FALSE(tuto.FindTargetForAction());
    const auto state = tuto.m_State;
    // 250 frames of 0.02 s are 5 s of play.
    Frames(250, 0.02);
    EXPECT_EQ(tuto.m_State, state) << "no replay after the success";
}

TEST_F(BoardTutorials, ThePointTutorialTapsTheSecondPointOnlyOnceTheFirstIsRestored)
{
    const struct {
        const char* what;
        bool restoreFirst;
    } cases[] = {{"first restored", true}, {"second restored", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& tuto = OpenAs<TutoMaximizePt>("Ch1Points", "TutoMaximizePt");
        ASSERT_TRUE(tuto.m_P1 && tuto.m_P2);
        EXPECT_TRUE(tuto.m_P1->IsMinimized() && tuto.m_P2->IsMinimized());
        // Taken while both points are still shrunken, in the units of GetClickPos; the click below
        // goes through ScreenOf instead, as the mouse works in screen pixels.
        const Vector2 p1 = GUIUtility::AdaptRealToStd(tuto.m_P1->m_Pos);
        const Vector2 p2 = GUIUtility::AdaptRealToStd(tuto.m_P2->m_Pos);
        ASSERT_TRUE(StepUntil([&] { return tuto.m_State == TutoMaximizePt::State::Click; }, 4.0f));
        EXPECT_EQ(tuto.GetClickPos(), p1);

        ASSERT_TRUE(StepUntil([&] { return tuto.m_CanBeInterrupted; }, 4.0f));
        EXPECT_EQ(tuto.m_DelayBeforeNextAction, 3.0f);
        // Read before the click is played, so the frames of the click are part of the 3 s.
        const float handOver = Now();
        const auto& restored = c.restoreFirst ? tuto.m_P1 : tuto.m_P2;
        script->Click(ScreenOf(restored->m_Pos));
        PlayScript();
        ASSERT_FALSE(restored->IsMinimized()) << "the tap restores the point";
        ASSERT_TRUE(StepUntil([&] { return tuto.m_State == TutoMaximizePt::State::FadeIn; }, 5.0f));
        EXPECT_NEAR(Now() - handOver, 3.0f, 0.1f) << "the first replay after 3 s";
        EXPECT_EQ(tuto.m_DelayBeforeNextAction, 2.0f);
        ASSERT_TRUE(StepUntil([&] { return tuto.m_State == TutoMaximizePt::State::Click; }, 4.0f));
        // With the first point restored the hand moves on to p2; with only the second restored, p1
        // is still shrunken and stays the target. Without a hand the zero vector fails the check
        // instead of a crash.
        EXPECT_EQ(tuto.m_TutoClickHand ? tuto.GetClickPos() : Vector2{}, c.restoreFirst ? p2 : p1);
        ASSERT_TRUE(StepUntil([&] { return tuto.m_State == TutoMaximizePt::State::InGame; }, 4.0f));
        const float ended = Now();
        ASSERT_TRUE(StepUntil([&] { return tuto.m_State == TutoMaximizePt::State::FadeIn; }, 4.0f));
        EXPECT_NEAR(Now() - ended, 2.0f, 0.1f) << "then every 2 s";
        // Ends this row's tutorial before the next row opens its own.
        Tutorials().EndTutorial();
    }
}

TEST_F(BoardTutorials, WithFewerThanTwoShrunkenPointsThePointTutorialWaitsForTheStopButton)
{
    // The book's first level has no shrunken point.
    ASSERT_TRUE(Tutorials().StartTutorial("TutoMaximizePt"));
    auto& tuto = *Current<TutoMaximizePt>();
    EXPECT_FALSE(tuto.m_P2);
    // 2 s of frames, in which the state must not leave InGame although the player's turn has not
    // begun.
    Frames(100, 0.02);
    EXPECT_EQ(tuto.m_State, TutoMaximizePt::State::InGame);
    EXPECT_FALSE(tuto.m_CanBeInterrupted) << "still blocked";
    EXPECT_EQ(tuto.m_TutoObjective, nullptr) << "nothing shown";
    // Calls the button directly, without mouse input; no frame runs before the checks, so the turn
    // has to be handed over within this call.
    tuto.m_BtCloseTuto->SimulateClickedUp();
    EXPECT_TRUE(tuto.m_CanBeInterrupted);
    EXPECT_EQ(Texts("Tuto.YourTurn"), 1);
}

} // namespace
} // namespace Mirabon::Zovudedu::Core::Tutorials
