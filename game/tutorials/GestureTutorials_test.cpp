// The gesture practice tutorials, which no level can name, put on the tutorial
// manager of the real play scene by hand: where the hand comes from and goes,
// how long each gesture holds and moves, and the replays of the player's turn
// with what ends them.

#include "game/tutorials/TutoClickHandAnim.h"
#include "game/tutorials/TutoGesturePractice.h"
#include "game/tutorials/TutoMoveHandAnim.h"
#include "game/tutorials/TutoPlayFixture.h"

#include "platform/screen/Screen.h"

namespace Mirabon::Zovudedu::Core::Tutorials {
namespace {

using Platform::Core::Vector2;
using State = TutoGesturePractice::State;

class GestureTutorials : public TutoPlayFixture {
protected:
    // Made on a screen of that size, then run on the level's board.
    template <class T>
    T& Run(int width = 1024, int height = 768)
    {
        // The changed size applies only while the tutorial is constructed. It is put back before
        // the level opens, so the board is laid out at the usual size.
        const int w = Platform::Screen::Screen::width(), h = Platform::Screen::Screen::height();
        Platform::Screen::Screen::SetSize(width, height);
        auto tuto = std::make_shared<T>();
        Platform::Screen::Screen::SetSize(w, h);
        Open("Ch4TriIsoAngles");
        // The level must be open first, since the manager belongs to its scene. The manager then
        // shares ownership, and the returned reference stays good only while the tutorial is held
        // there.
        Tutorials().currentTutorial = tuto;
        Tutorials().isTutorialOpen = true;
        Tutorials().RestartTutorial();
        return *tuto;
    }
    // Seconds from now until the state is left.
    float TimeLeft(const TutoGesturePractice& tuto, State state)
    {
        // If the state is never left, the call fails its check and returns about 5 s. If the
        // tutorial is not in that state to begin with, it returns almost at once.
        const float from = Now();
        EXPECT_TRUE(StepUntil([&] { return tuto.m_State != state; }, 5.0f));
        return Now() - from;
    }
};

TEST_F(GestureTutorials, TheHandComesFromItsStartCornerOfTheScreenToTheGesture)
{
    // The size differs from Run's default so that the start is seen to depend on the screen. Here
    // it is 2048 - 200 = 1848 across and 1536 - 220 = 1316 down the other axis.
    auto& tuto = Run<TutoMoveAndClick>(2048, 1536);
    ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::PointAndMove; }, 2.0f));
    ASSERT_TRUE(tuto.m_TutoMoveHand);
    EXPECT_EQ(tuto.m_TutoMoveHand->m_StartPos, (Vector2{1848.0f, 1316.0f}));
    EXPECT_EQ(tuto.m_TutoMoveHand->m_EndPos, (Vector2{200.0f, 200.0f}));
    EXPECT_FALSE(tuto.m_CanBeInterrupted);
    ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::Click; }, 2.0f));
    ASSERT_TRUE(tuto.m_TutoClickHand);
    EXPECT_EQ(tuto.m_TutoClickHand->m_ClickPos, (Vector2{200.0f, 200.0f}));
    EXPECT_FALSE(tuto.m_TutoClickHand->m_OptionDoubleClick);
}

TEST_F(GestureTutorials, TheDragHoldsAtBothEndsWithATrailTheSwipeOnlyAtItsEnd)
{
    {
        SCOPED_TRACE("drag and drop");
        auto& tuto = Run<TutoDragAndDrop>();
        ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::DragMove; }, 3.0f));
        const float entered = Now();
        // This copy of the shared pointer keeps the hand alive for the checks below, even if the
        // tutorial lets go of it when the state changes.
        const auto kept = tuto.m_TutoMoveHand;
        ASSERT_TRUE(kept);
        const auto& hand = *kept;
        EXPECT_EQ(hand.m_StartPos, TutoGesturePractice::GetDragPosStart());
        EXPECT_EQ(hand.m_EndPos, TutoGesturePractice::GetDragPosEnd());
        EXPECT_FLOAT_EQ(hand.m_IdlePhase1Duration, 0.333f);
        EXPECT_FLOAT_EQ(hand.m_IdlePhase3Duration, 0.333f);
        Frames(2, 0.02);
        EXPECT_TRUE(hand.m_SwipeTrail) << "a finger trail";
        // The returned time is ignored because two frames have already passed since the state was
        // entered. The total is measured from that moment instead: hold, move and hold at 0.333 s
        // each, about 1 s.
        TimeLeft(tuto, State::DragMove);
        EXPECT_NEAR(Now() - entered, 3 * 0.333f, 0.05f);
        EXPECT_EQ(tuto.m_State, State::FadeOut);
        Tutorials().EndTutorial();
    }
    {
        SCOPED_TRACE("swipe");
        auto& tuto = Run<TutoSwipe>();
        ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::DragMove; }, 3.0f));
        const auto kept = tuto.m_TutoMoveHand;
        ASSERT_TRUE(kept);
        const auto& hand = *kept;
        EXPECT_EQ(hand.m_EndPos, TutoGesturePractice::GetDragPosEnd());
        EXPECT_FLOAT_EQ(hand.m_IdlePhase1Duration, 0.0f);
        EXPECT_FLOAT_EQ(hand.m_MvtPhase2Duration, 0.05f);
        EXPECT_FLOAT_EQ(hand.m_IdlePhase3Duration, 0.075f);
        // There is no hold at the start, so the time is 0 + 0.05 + 0.075 = 0.125 s.
        EXPECT_NEAR(TimeLeft(tuto, State::DragMove), 0.125f, 0.05f);
    }
}

TEST_F(GestureTutorials, ReplaysComeThreeSecondsAfterTheHandOverThenTwoAfterATouch)
{
    auto& tuto = Run<TutoMoveAndDoubleClick>();
    ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::InGame; }, 5.0f));
    EXPECT_TRUE(tuto.m_CanBeInterrupted);
    EXPECT_EQ(Texts("Tuto.YourTurn"), 1);
    // The first replay is timed from the moment the hand-over is seen, with no touch in between.
    const float handedOver = Now();
    ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::PointAndMove; }, 4.0f));
    EXPECT_NEAR(Now() - handedOver, 3.0f, 0.05f);

    ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::Click; }, 2.0f));
    EXPECT_TRUE(tuto.m_TutoClickHand->m_OptionDoubleClick);
    // The touch comes in the middle of the replay, during the click. The wait that follows is
    // counted from the return to the player's turn and is one second shorter than the first.
    script->Click(Vector2{150.0f, 650.0f});
    ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::InGame; }, 0.2f)) << "a touch ends the replay";
    const float touched = Now();
    ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::PointAndMove; }, 4.0f));
    EXPECT_NEAR(Now() - touched, 2.0f, 0.05f);
    // The success test is called by hand while a replay runs, and the flag stays down. These
    // gestures are practice with no goal to reach.
    tuto.TestBravo();
    EXPECT_FALSE(tuto.m_ShowBravo) << "its success test never passes";
}

} // namespace
} // namespace Mirabon::Zovudedu::Core::Tutorials
