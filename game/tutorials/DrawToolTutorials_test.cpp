// The construction tool tutorials in the real play scene of the shipped book's
// drawing levels that name them, with the player's strokes as scripted mouse
// input: the blocked demonstration that leaves the board as it was, the checks
// of the player's turn and their intervals, replays cut short by a key, the
// hand following a pan, the switch to the second pair of points once the first
// is drawn, and the segment lesson played through to "Tuto.Bravo".

#include "game/elements/kinds/ElementLineHalf.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/foundation/buttons/Button.h"
#include "game/foundation/buttons/ButtonManager.h"
#include "game/tutorials/TutoCreatePoint.h"
#include "game/tutorials/TutoDbleClickOnParallelogram.h"
#include "game/tutorials/TutoDbleClickOnTriangle.h"
#include "game/tutorials/TutoFadePointingAnim.h"
#include "game/tutorials/TutoMoveHandAnim.h"
#include "game/tutorials/TutoPlayFixture.h"
#include "game/tutorials/TutoRlCircle.h"
#include "game/tutorials/TutoRlLineHalf.h"
#include "game/tutorials/TutoSegmentLine.h"
#include "game/tutorials/TutoTriangleLine.h"

#include "platform/input/KeyCode.h"

#include <cmath>
#include <map>
#include <numbers>
#include <vector>

namespace Mirabon::Zovudedu::Core::Tutorials {
namespace {

using State = TutoDrawToolBase::State;
using Utilities::GUIUtility;

// Watches the construction tutorials through their state, their current move and the positions of
// the hand, while simulated time passes and scripted strokes play the child. A lesson demonstrates
// on a blocked board, hands over in the InGame state, and from then on checks at intervals whether
// to show the hand again. Element positions are kept in board coordinates and converted at the
// moment of use, to compare with the hand or to place the mouse. The hand is mostly held to this
// tolerance of a hundredth of a unit.
constexpr float Near = 0.01f;

void ExpectAt(Vector2 got, Vector2 want, const char* what)
{
    EXPECT_NEAR(got.x, want.x, Near) << what;
    EXPECT_NEAR(got.y, want.y, Near) << what;
}

class DrawToolTutorials : public TutoPlayFixture {
protected:
    // The level's own tutorial, once the goal introduction has started it.
    template <typename Tuto>
    Tuto& OpenLesson(const std::string& level)
    {
        Open(level);
        // The pointer cast gives null both while no tutorial runs and while one of another type
        // does, so the wait continues in either case until the lesson itself has started.
        EXPECT_TRUE(
            StepUntil([&] { return dynamic_cast<Tuto*>(Tutorials().currentTutorial.get()) != nullptr; }, 10.0f));
        return dynamic_cast<Tuto&>(*Tutorials().currentTutorial);
    }
    // The shared base type lets the table-driven tests treat different lessons alike.
    TutoDrawToolBase& Current() { return dynamic_cast<TutoDrawToolBase&>(*Tutorials().currentTutorial); }

    // The hand's animations work in these coordinates, while the mouse input goes through Screen.
    // Converting at each call means a changed pan or zoom is taken into account.
    static Vector2 Std(const TutoDrawToolBase::PointPtr& p) { return GUIUtility::AdaptRealToStd(p->m_Pos); }
    static Vector2 Screen(Vector2 board) { return GUIUtility::AdaptRealToScreen(board); }

    // A player's stroke through board points, pressed at the first.
    void Stroke(const std::vector<Vector2>& board)
    {
        // This just queues the stroke; it is played while Settle steps the scene.
        QueueDrag(board);
        Settle();
    }
    void Tap(Vector2 board)
    {
        script->Click(Screen(board));
        Settle();
    }
    void Settle()
    {
        // First the queue has to run empty, then ten more frames, 0.2 seconds, let the board and
        // the tutorial respond to the last input.
        EXPECT_TRUE(StepUntil([&] { return script->Done(); }, 5.0f));
        Frames(10, 0.02);
    }
    // Every element of the board with its state, to tell that nothing changed.
    std::map<const Elements::ElementBase*, Elements::ElementBase::State> BoardState()
    {
        // Comparing two of these maps reveals an element that was added, removed or given another
        // state. The addresses serve as keys and are never followed.
        std::map<const Elements::ElementBase*, Elements::ElementBase::State> out;
        for (const auto& e : Graph().GetFullElements(true)) {
            out[e.get()] = e->m_State;
        }
        return out;
    }
};

TEST_F(DrawToolTutorials, EachLessonDemonstratesWithoutTouchingTheBoardThenChecksAtItsInterval)
{
    // The half-line lesson is the odd one out: it checks every half second, the others every two
    // seconds.
    const struct {
        const char* level;
        float interval;
    } cases[] = {
        {"Ch1Circle", 2.0f},   {"Ch1HalfCross", 0.5f},    {"Ch1Points", 2.0f},
        {"Ch1Triangle", 2.0f}, {"Ch1SegmentCross", 2.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Open(c.level);
        ASSERT_TRUE(StepUntil([&] { return Tutorials().IsBlocking(); }, 10.0f));
        auto& tuto = Current();
        const auto before = BoardState();
        ASSERT_TRUE(StepUntil([&] { return tuto.m_State != State::Intro; }, 2.0f));
        // Going from the intro straight to InGame would mean that there was nothing to
        // demonstrate.
        EXPECT_NE(tuto.m_State, State::InGame) << "its points are found";
        ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::InGame; }, 10.0f));
        EXPECT_TRUE(tuto.m_CanBeInterrupted) << "handed over";
        EXPECT_EQ(BoardState(), before) << "a picture only";

        const float handOver = Now();
        ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::FadeIn; }, 4.0f));
        // The wait after the first demonstration is three seconds for each lesson in the table,
        // whatever its own interval.
        EXPECT_NEAR(Now() - handOver, 3.0f, 0.05f) << "the first wait";
        ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::InGame; }, 10.0f));
        // Measured from the end of the replay, so the replay's own length does not enter into the
        // interval.
        const float replayed = Now();
        ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::FadeIn; }, 4.0f));
        EXPECT_NEAR(Now() - replayed, c.interval, 0.05f) << "then the lesson's interval";
        Tutorials().EndTutorial();
    }
}

TEST_F(DrawToolTutorials, AReplayCutShortKeepsItsMoveAndTheNextComesOneIntervalLater)
{
    // The two numbers in a row add up to the length of the full demonstration: two moves for the
    // circle, three for the triangle.
    const struct {
        const char* level;
        int movesBeforeTheCut;
        int movesLeft;
    } cases[] = {
        {"Ch1Circle", 1, 1},
        {"Ch1Triangle", 1, 2},
        {"Ch1Triangle", 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " cut after " + std::to_string(c.movesBeforeTheCut));
        Open(c.level);
        ASSERT_TRUE(StepUntil([&] { return Tutorials().IsBlocking(); }, 10.0f));
        auto& tuto = Current();
        // The first demonstration has to be over, since the key is meant to cut a replay.
        ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::InGame; }, 12.0f));
        ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::DragMove; }, 5.0f));
        for (int i = 0; i < c.movesBeforeTheCut; ++i) {
            const auto hand = tuto.m_TutoMoveHand;
            // A new move comes with a new animation object. Holding the old one by shared pointer
            // keeps its address from being used again, so a different pointer really means the
            // next move.
            ASSERT_TRUE(StepUntil([&] { return tuto.m_TutoMoveHand != hand; }, 2.0f));
        }
        ASSERT_EQ(tuto.m_State, State::DragMove);
        // Read just before the key, this is the start of the interrupted move, where the next
        // replay must begin.
        const Vector2 moveStart = tuto.GetDragPosStart();
        script->Key(Platform::Input::KeyCode::Space);
        ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::InGame; }, 0.1f)) << "ended at once";
        const float cut = Now();

        ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::FadeIn; }, 3.0f));
        // The cut replay is followed by the lesson's interval of two seconds, not by the three
        // seconds of the first wait.
        EXPECT_NEAR(Now() - cut, 2.0f, 0.06f);
        ExpectAt(tuto.m_TutoFadeHand->m_StartPos, moveStart, "fades in at the kept move's start");
        int drags = 0;
        std::shared_ptr<TutoMoveHandAnim> hand;
        ASSERT_TRUE(StepUntil(
            [&] {
                // The local pointer starts out null, so the first move counts as well, and a later
                // one counts when its animation object replaces the last. A triangle cut after one
                // move must give two here.
                if (tuto.m_State == State::DragMove && tuto.m_TutoMoveHand != hand) {
                    hand = tuto.m_TutoMoveHand;
                    ++drags;
                }
                return tuto.m_State == State::FadeOut;
            },
            5.0f));
        EXPECT_EQ(drags, c.movesLeft) << "only what remains";
        Tutorials().EndTutorial();
    }
}

TEST_F(DrawToolTutorials, EveryStepReadsTheBoardPositionsAfreshSoTheHandFollowsAPanAndZoom)
{
    auto& tuto = OpenLesson<TutoTriangleLine>("Ch1Triangle");
    ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::DragMove; }, 8.0f));
    ExpectAt(tuto.m_TutoMoveHand->m_StartPos, Std(tuto.m_P1), "the first side from P1");
    // Kept from before the pan, to prove below that the point really has moved in the hand's
    // coordinates.
    const Vector2 before = Std(tuto.m_P2);
    // A pan and a zoom of the board while the first side is drawn.
    GUIUtility::zoomPosition = GUIUtility::zoomPosition + Vector2{60.0f, -30.0f};
    GUIUtility::zoomFactor *= 1.25f;
    ASSERT_TRUE(StepUntil([&] { return tuto.m_StateMove == TutoTriangleLine::StateMove::Line2; }, 2.0f));
    // Without a clear shift the next checks would also pass for a hand that used the old
    // positions.
    ASSERT_GT(Vector2::Distance(Std(tuto.m_P2), before), 10.0f) << "the board has moved";
    ExpectAt(tuto.m_TutoMoveHand->m_StartPos, Std(tuto.m_P2), "the second side from P2 where it now is");
    ExpectAt(tuto.m_TutoMoveHand->m_EndPos, Std(tuto.m_P3), "to P3");
}

TEST_F(DrawToolTutorials, OnceTheFirstPairIsDrawnTheSecondIsShownEvenAfterItIsErased)
{
    {
        SCOPED_TRACE("half-line");
        auto& tuto = OpenLesson<TutoRlLineHalf>("Ch1HalfCross");
        ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::InGame; }, 10.0f));
        EXPECT_EQ(tuto.m_StateMove, TutoRlLineHalf::StateMove::Line1);
        const Vector2 a = tuto.m_P1->m_Pos;
        const Vector2 b = tuto.m_P2->m_Pos;
        // The stroke runs on past the second point by 0.8 of the distance between the two. With a
        // = (0, 0) and b = (100, 0) it ends at (180, 0).
        Stroke({a, b, b + (b - a) * 0.8f});
        EXPECT_EQ(tuto.m_StateMove, TutoRlLineHalf::StateMove::Line2);
        for (const auto& half : Graph().GetElementFromType<Elements::ElementLineHalf>()) {
            // The goal's own half-lines are spared, so what goes is what the player has drawn.
            if (!half->IsTarget()) {
                Graph().RemoveElt(half, false);
            }
        }
        Frames(5, 0.02);
        // The move is remembered rather than worked out from the board, otherwise erasing the line
        // would send the hand back to the first pair.
        EXPECT_EQ(tuto.m_StateMove, TutoRlLineHalf::StateMove::Line2);
        ExpectAt(tuto.GetDragPosStart(), Std(tuto.m_P3), "from P3");
        ExpectAt(tuto.GetDragPosEnd(), GUIUtility::AdaptRealToStd(tuto.m_EndPosL2), "past P4");
        // The lesson is ended before the next block opens another level.
        Tutorials().EndTutorial();
    }
    {
        SCOPED_TRACE("crossing segments");
        auto& tuto = OpenLesson<TutoCreatePoint>("Ch1SegmentCross");
        ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::InGame; }, 10.0f));
        EXPECT_EQ(tuto.m_StateMove, TutoCreatePoint::StateMove::Line1);
        Stroke({tuto.m_P1->m_Pos, tuto.m_P2->m_Pos});
        EXPECT_EQ(tuto.m_StateMove, TutoCreatePoint::StateMove::Line2);
        for (const auto& segment : Graph().GetElementFromType<Elements::ElementLineSegment>()) {
            Graph().RemoveElt(segment, false);
        }
        Frames(5, 0.02);
        EXPECT_EQ(tuto.m_StateMove, TutoCreatePoint::StateMove::Line2);
        ExpectAt(tuto.GetDragPosStart(), Std(tuto.m_P3), "from P3");
        // A segment stops at its second point, so the drag ends on P4 itself, unlike that of the
        // half-line.
        ExpectAt(tuto.GetDragPosEnd(), Std(tuto.m_P4), "to P4");
    }
}

TEST_F(DrawToolTutorials, TheSegmentLessonShowsTheTapThenTheDragAndThePlayersSegmentEarnsBravo)
{
    auto& tuto = OpenLesson<TutoSegmentLine>("Ch1Points");
    ASSERT_TRUE(tuto.m_P1 && tuto.m_P2);
    EXPECT_EQ(tuto.m_TutoStep, TutoSegmentLine::TutoStep::MaximizePt);
    ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::Click; }, 4.0f));
    ExpectAt(tuto.GetClickPos(), Std(tuto.m_P2), "the hand taps the shrunken P2");
    ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::InGame; }, 4.0f));
    // The hand is a picture here too: P2 stays minimized until the player taps it.
    EXPECT_TRUE(tuto.m_P2->IsMinimized()) << "the demonstrated tap changes nothing";

    Tap(tuto.m_P2->m_Pos);
    ASSERT_FALSE(tuto.m_P2->IsMinimized()) << "the player's tap restores it";
    // m_StartTime takes a new value when a check runs, so waiting for it to change catches exactly
    // the next check.
    const float check = tuto.m_StartTime;
    ASSERT_TRUE(StepUntil([&] { return tuto.m_StartTime != check; }, 4.0f));
    // The tap has already done what this step asks for, so the check shows no hand and merely
    // moves the lesson on to drawing.
    EXPECT_EQ(tuto.m_State, State::InGame) << "the check still of the tap finds nothing";
    EXPECT_EQ(tuto.m_TutoStep, TutoSegmentLine::TutoStep::DrawSegment);
    const float next = Now();
    ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::DragMove; }, 4.0f));
    // Two seconds of interval plus about one for the hand to appear before it drags; the tolerance
    // accepts anything from two to four seconds.
    EXPECT_NEAR(Now() - next, 2.0f + 1.0f, 1.0f) << "the check after shows the drag";
    ExpectAt(tuto.m_TutoMoveHand->m_StartPos, Std(tuto.m_P1), "from P1");
    ExpectAt(tuto.m_TutoMoveHand->m_EndPos, Std(tuto.m_P2), "to P2");
    EXPECT_FALSE(tuto.m_ShowBravo);

    Tap(tuto.m_P1->m_Pos);
    Stroke({tuto.m_P1->m_Pos, tuto.m_P2->m_Pos});
    ASSERT_TRUE(StepUntil([&] { return tuto.m_ShowBravo; }, 3.0f));
    EXPECT_EQ(Texts("Tuto.Bravo"), 1);
}

TEST_F(DrawToolTutorials, WithTooFewElementsTheStopButtonDoesNothingUntilTheFirstCheckThenHandsOver)
{
    // The first level holds two points, one target and no shape: the triangle
    // tutorial, too, waits rather than point at a triangle that is not there.
    for (const char* name :
         {"TutoTriangleLine", "TutoCreatePoint", "TutoDbleClickOnParallelogram", "TutoDbleClickOnTriangle"}) {
        // Different kinds of tutorial share this test because they wait in the same way when the
        // board lacks their elements.
        SCOPED_TRACE(name);
        Open("Ch1Segment");
        ASSERT_TRUE(Tutorials().StartTutorial(name));
        auto& tuto = *Tutorials().currentTutorial;
        // The registry takes in a new button at its next pass.
        Frames(1, 0.02);
        const auto stop = Zovudedu::Display::Buttons::ButtonManager::Instance()->GetButton("CloseTuto");
        ASSERT_TRUE(stop);
        // Together with the single frame above this makes half a second, which is still before the
        // first check.
        Frames(24, 0.02);
        stop->SimulateClickedUp();
        EXPECT_FALSE(tuto.m_CanBeInterrupted) << "nothing before the first check";
        // Another second and a half brings the total to two seconds, past the first check, and
        // from then on the button works.
        Frames(75, 0.02);
        EXPECT_FALSE(tuto.m_CanBeInterrupted) << "never demonstrates, still blocked";
        // The text is counted before and after the click, so the result does not depend on any
        // that are already there.
        const int before = Texts("Tuto.YourTurn");
        stop->SimulateClickedUp();
        // Read directly after the click with no frame in between, so the hand-over must happen
        // within the click itself.
        EXPECT_TRUE(tuto.m_CanBeInterrupted);
        EXPECT_EQ(Texts("Tuto.YourTurn"), before + 1);
    }
}

TEST_F(DrawToolTutorials, TheCircleHandTurnsAboutP1FromItsRightAndTheFadeOutStandsWhereItStopped)
{
    auto& tuto = OpenLesson<TutoRlCircle>("Ch1Circle");
    ASSERT_TRUE(StepUntil([&] { return tuto.m_StateMove == TutoRlCircle::StateMove::Circle; }, 8.0f));
    ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::FadeOut; }, 2.0f));
    const Vector2 centre = Std(tuto.m_P1);
    // P2 serves for the radius alone; the angle of the turn is measured from the point straight to
    // the right of P1.
    const float r = Vector2::Distance(Std(tuto.m_P2), centre);
    // The sine and cosine of 45 degrees are equal, so this one factor serves both axes. With r =
    // 100 the hand stops about 70.7 to the right of the centre and 70.7 above it, the minus sign
    // meaning up.
    const float c = std::cos(std::numbers::pi_v<float> / 4.0f);
    // 45 degrees up from the point straight right of P1.
    const Vector2 want = centre + Vector2{r * c, -r * c};
    EXPECT_NEAR(tuto.m_TutoFadeHand->m_StartPos.x, want.x, 0.5f);
    EXPECT_NEAR(tuto.m_TutoFadeHand->m_StartPos.y, want.y, 0.5f);
    // The move is set back by the time the hand fades out, so a replay after a full demonstration
    // begins at the first move again.
    EXPECT_EQ(tuto.m_StateMove, TutoRlCircle::StateMove::Line) << "the next demonstration starts with the radius";
}

} // namespace
} // namespace Mirabon::Zovudedu::Core::Tutorials
