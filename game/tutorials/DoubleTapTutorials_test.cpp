// The double-tap shape tutorials in the real play scene of the shipped book's
// proof levels, with the shape they teach put on the board: the demonstrated
// double tap reaching the proof engine once, what the hand-over takes off the
// board again, the help text of the triangle tutorial, the proof context of the
// equilateral one, and the wait in the intro on a board over the limit.

#include "game/elements/ElementLengthManager.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/elements/shapes/ElementShapeQuadParallelogram.h"
#include "game/elements/shapes/ElementShapeTriBase.h"
#include "game/elements/shapes/ElementShapeTriIso.h"
#include "game/foundation/buttons/Button.h"
#include "game/foundation/buttons/ButtonManager.h"
#include "game/proofs/ComboContextManager.h"
#include "game/proofs/ComboManager.h"
#include "game/tutorials/TutoDbleClickOnParallelogram.h"
#include "game/tutorials/TutoDbleClickOnTriEquil.h"
#include "game/tutorials/TutoDbleClickOnTriangle.h"
#include "game/tutorials/TutoPlayFixture.h"

#include <vector>

namespace Mirabon::Zovudedu::Core::Tutorials {
namespace {

using Elements::ElementBase;
using State = TutoDbleClickBase::State;
using Zovudedu::Display::Buttons::ButtonManager;

// Follows the double-tap tutorials through their states, from the intro over the hand's double tap
// to the hand-over and the first replay. The helpers put a suitable shape on the board before the
// tutorial is started by name, so that the tutorial has something to point at. The tests then step
// until a state is reached and read the markers or the proof context at that moment. The times
// given to StepUntil are upper bounds, so the order of the waits matters more than their length.
class DoubleTapTutorials : public TutoPlayFixture {
protected:
    std::vector<std::shared_ptr<Elements::ElementMacaron>> Markers()
    {
        return Graph().GetElementFromType<Elements::ElementMacaron>();
    }
    // The parallelogram level with a parallelogram over its quadrilateral and
    // that many of its four markers left.
    TutoDbleClickOnParallelogram& PlayParallelogram(std::size_t markersKept)
    {
        OpenBare("Ch4Parallelogram");
        auto markers = Markers();
        EXPECT_EQ(markers.size(), 4u);
        // Removal starts at the index markersKept: 0 clears the four markers, 3 takes the last one
        // off, and 4 leaves the board as it is.
        for (std::size_t i = markersKept; i < markers.size(); ++i) {
            Graph().RemoveElt(markers[i], false);
        }
        // A true parallelogram: two sides run 250 units across and the other two are offset by 50
        // across and 200 up.
        Graph().AddElt(ElementBase::Make<Elements::ElementShapeQuadParallelogram>(
            Vector2{362, 484}, Vector2{612, 484}, Vector2{662, 284}, Vector2{412, 284}, ElementBase::State::Starter));
        EXPECT_TRUE(Tutorials().StartTutorial("TutoDbleClickOnParallelogram"));
        // A cast to a reference throws when another kind of tutorial is running, so a mix-up ends
        // the test instead of giving a wrong object.
        return dynamic_cast<TutoDbleClickOnParallelogram&>(*Tutorials().currentTutorial);
    }
    // The first isosceles level with its triangle made isosceles, so that a double tap shows something.
    void OpenIsoTriangle()
    {
        OpenBare("Ch3TriIso");
        // The plain triangle has to go first, or the board would hold two and the tutorial might
        // pick the wrong one.
        for (const auto& t : Graph().GetElementFromType<Elements::ElementShapeTriBase>()) {
            Graph().RemoveElt(t, false);
        }
        // The sides from (512, 234) to the two lower corners both span 100 across and 250 down,
        // about 269 units, which makes them equal.
        Graph().AddElt(ElementBase::Make<Elements::ElementShapeTriIso>(Vector2{512, 234}, Vector2{412, 484},
                                                                       Vector2{612, 484}, ElementBase::State::Starter));
    }
    const Proofs::ComboContextManager& Context() { return *Board().comboManager->contextManager; }
};

TEST_F(DoubleTapTutorials, TheDoubleTapReachesTheProofEngineOnceAndTheHandOverTakesItsMarkersOff)
{
    auto& tuto = PlayParallelogram(0);
    ASSERT_TRUE(tuto.m_Parallelogram);
    ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::MoveToShape; }, 3.0f));
    // Copied before the tap, so that the comparison below shows whether the tutorial has changed
    // the context.
    const auto context = Context().currentContextElements;
    ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::DoubleClick; }, 1.0f));
    EXPECT_EQ(Context().currentContextElements, context) << "no context of its own";
    // The wait ends at whichever comes first, a marker or the end of the DoubleClick state. A
    // marker shown too early would stop it while the state is still DoubleClick, and the next line
    // would fail.
    ASSERT_TRUE(StepUntil([&] { return tuto.m_State != State::DoubleClick || !Markers().empty(); }, 2.0f));
    EXPECT_EQ(tuto.m_State, State::FadeOut) << "sent when the hand has tapped twice, not before";
    EXPECT_EQ(Markers().size(), 4u) << "both pairs of opposite sides shown";
    ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::InGame; }, 3.0f));
    EXPECT_TRUE(Markers().empty()) << "taken off for the player to find";
    EXPECT_TRUE(tuto.m_CanBeInterrupted);

    // A replay shows the hand only.
    ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::FadeIn; }, 4.0f));
    // Stopping at the first marker covers the whole replay, not merely its end. The state check
    // afterwards confirms that the replay ran through to InGame.
    ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::InGame || !Markers().empty(); }, 5.0f));
    EXPECT_TRUE(Markers().empty());
    EXPECT_EQ(tuto.m_State, State::InGame);
}

TEST_F(DoubleTapTutorials, TheHandOverTakesOffOnlyWhatTheDoubleTapAdded)
{
    // The three cases differ in what the hand-over has to remove: the one marker that the tap
    // added, or nothing at all because the tap never came. With three kept and the demonstration
    // run through, the board goes from three to four and back to three.
    const struct {
        const char* what;
        std::size_t kept;
        bool stopBeforeTheTap;
    } cases[] = {
        {"three markers before, the demonstration run through: the tap marks the fourth side only", 3, false},
        {"three markers before, stopped before the tap", 3, true},
        {"none before, stopped before the tap", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& tuto = PlayParallelogram(c.kept);
        const auto before = Markers();
        if (c.stopBeforeTheTap) {
            ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::MoveToShape; }, 3.0f));
            // Closing while the hand is still on its way means the double tap has not been sent.
            // The hand-over must then leave the kept markers alone.
            ButtonManager::Instance()->GetButton("CloseTuto")->SimulateClickedUp();
        }
        ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::InGame; }, 6.0f));
        EXPECT_TRUE(tuto.m_CanBeInterrupted);
        // The lists hold shared pointers, so equality means the same objects in the same order,
        // not merely the same number.
        EXPECT_EQ(Markers(), before) << "the markers of before, and only they";
        Tutorials().EndTutorial();
        Frames(1, 0.02);
    }
}

TEST_F(DoubleTapTutorials, ABoardOverTheLimitKeepsTheTutorialBlockedInItsIntro)
{
    {
        SCOPED_TRACE("four markers");
        auto& tuto = PlayParallelogram(4);
        // 150 frames of 0.02 are three seconds, the time within which the tutorial without markers
        // has left its intro and reached MoveToShape.
        Frames(150, 0.02);
        EXPECT_EQ(tuto.m_State, State::Intro);
        EXPECT_FALSE(tuto.m_CanBeInterrupted);
        Tutorials().EndTutorial();
    }
    {
        SCOPED_TRACE("five angle markers");
        // A level without a tutorial of its own, which the scene would start over ours.
        Open("Ch4TriIsoAngles");
        auto angles = Graph().GetElementFromType<Elements::ElementAngleBase>();
        ASSERT_EQ(angles.size(), 2u);
        // Three more angles on top of the two of the level give the five that keep the tutorial
        // waiting.
        for (const Vector2 vertex : {Vector2{412, 284}, Vector2{612, 284}, Vector2{512, 384}}) {
            Graph().AddElt(ElementBase::Make<Elements::ElementAngleBase>(vertex, Vector2{1, 0}, Vector2{0, 1},
                                                                         ElementBase::State::Starter));
        }
        ASSERT_EQ(Graph().GetElementFromType<Elements::ElementAngleBase>().size(), 5u);
        ASSERT_TRUE(Tutorials().StartTutorial("TutoDbleClickOnTriEquil"));
        auto& tuto = dynamic_cast<TutoDbleClickOnTriEquil&>(*Tutorials().currentTutorial);
        // A triangle has been found, so the wait in the intro cannot be blamed on a missing shape.
        ASSERT_TRUE(tuto.m_Triangle);
        Frames(150, 0.02);
        EXPECT_EQ(tuto.m_State, State::Intro);
        EXPECT_FALSE(tuto.m_CanBeInterrupted);
    }
}

TEST_F(DoubleTapTutorials, TheTriangleTutorialShowsItsHelpTextForThreeSecondsOnItsFirstRunOnly)
{
    auto& tuto = Play<TutoDbleClickOnTriangle>("Ch3TriIso", "TutoDbleClickOnTriangle");
    ASSERT_TRUE(tuto.m_Triangle);
    // Waiting for the end of the intro rather than for TextHelp itself shows that the help text is
    // the very next state.
    ASSERT_TRUE(StepUntil([&] { return tuto.m_State != State::Intro; }, 2.0f));
    EXPECT_EQ(tuto.m_State, State::TextHelp);
    const float shown = Now();
    ASSERT_TRUE(StepUntil([&] { return tuto.m_State != State::TextHelp; }, 4.0f));
    EXPECT_EQ(tuto.m_State, State::FadeIn);
    EXPECT_NEAR(Now() - shown, 3.0f, 0.05f);

    ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::InGame; }, 5.0f));
    bool helpAgain = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            // The flag is updated at each evaluation, so a help text that came and went before
            // FadeIn would still be remembered.
            helpAgain = helpAgain || tuto.m_State == State::TextHelp;
            return tuto.m_State == State::FadeIn;
        },
        4.0f));
    EXPECT_FALSE(helpAgain) << "a replay goes straight to the hand";
}

TEST_F(DoubleTapTutorials, OnlyTheEquilateralTutorialMakesTheTriangleTheContext)
{
    OpenIsoTriangle();
    ASSERT_TRUE(Tutorials().StartTutorial("TutoDbleClickOnTriEquil"));
    auto& tuto = dynamic_cast<TutoDbleClickOnTriEquil&>(*Tutorials().currentTutorial);
    ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::DoubleClick; }, 3.0f));
    // Asserted, since the next line reads element 0 and an empty context would make that access
    // invalid. The parallelogram tutorial's counterpart is the unchanged context in the first
    // test.
    ASSERT_EQ(Context().currentContextElements.size(), 1u);
    EXPECT_EQ(Context().currentContextElements[0], tuto.m_Triangle);
    ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::InGame; }, 4.0f));
    EXPECT_TRUE(Context().currentContextElements.empty()) << "cancelled at the hand-over";

    // Replays set no context.
    ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::DoubleClick; }, 5.0f));
    EXPECT_TRUE(Context().currentContextElements.empty());
}

} // namespace
} // namespace Mirabon::Zovudedu::Core::Tutorials
