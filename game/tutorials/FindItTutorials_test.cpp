// The find-it tutorials in the real play scene of the shipped book: the label's
// timing, the hand-over and the label's return in the player's turn, what ends
// it, the target tests of the angle, rhombus and rectangle classes on boards
// built for them, the plain fallback's single label, and the intro that waits
// while the shape is on the board already.

#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/shapes/ElementShapeQuadDiamond.h"
#include "game/elements/shapes/ElementShapeQuadRect.h"
#include "game/foundation/buttons/Button.h"
#include "game/foundation/buttons/ButtonManager.h"
#include "game/tutorials/TutoFindIt.h"
#include "game/tutorials/TutoPlayFixture.h"

#include <vector>

namespace Mirabon::Zovudedu::Core::Tutorials {
namespace {

using Elements::ElementBase;
using Platform::Core::Vector2;
using State = TutoFindIt::State;
using Zovudedu::Display::Buttons::ButtonManager;

// A level with no tutorial of its own, which the scene would start over ours.
constexpr const char* Plain = "Ch4TriIsoAngles";

// The helpers change the element graph directly, without player input, and add their elements in
// the Starter state. They act on the board that is open, so a test calls Open first.
class FindItTutorials : public TutoPlayFixture {
protected:
    template <class T>
    void RemoveAll()
    {
        // The loop relies on GetElementFromType handing back a list that RemoveElt does not change
        // while it is being walked.
        for (const auto& e : Graph().GetElementFromType<T>()) {
            Graph().RemoveElt(e, false);
        }
    }
    // The arms are directions from the vertex, not points on the board: callers pass unit vectors
    // or differences such as next - at.
    void AddAngle(Vector2 vertex, Vector2 arm1, Vector2 arm2)
    {
        Graph().AddElt(ElementBase::Make<Elements::ElementAngleBase>(vertex, arm1, arm2, ElementBase::State::Starter));
    }
    // A rhombus on the board with lengths on that many of its sides.
    void AddRhombus(std::size_t sidesWithLength)
    {
        // The centre is (512, 384) with half diagonals of 160 and 120, so each side is 200 long,
        // as 160² + 120² = 200².
        const std::vector<Vector2> p{{512, 264}, {672, 384}, {512, 504}, {352, 384}};
        Graph().AddElt(
            ElementBase::Make<Elements::ElementShapeQuadDiamond>(p[0], p[1], p[2], p[3], ElementBase::State::Starter));
        // Sides are taken in corner order and k = 3 wraps back to p[0]. With 3 lengths, the side
        // from (352, 384) to (512, 264) stays bare. The count must not exceed 4, the number of
        // corners.
        for (std::size_t k = 0; k < sidesWithLength; ++k) {
            AddLength(p[k], p[(k + 1) % 4]);
        }
    }
    void AddLength(Vector2 a, Vector2 b)
    {
        Graph().AddElt(ElementBase::Make<Elements::ElementLength>(a, b, ElementBase::State::Starter, false));
    }
    // The button is looked up by name and used directly, so a tutorial that registers "CloseTuto"
    // must be running.
    static void PressStop() { ButtonManager::Instance()->GetButton("CloseTuto")->SimulateClickedUp(); }
};

TEST_F(FindItTutorials, TheLabelComesAfterTheIntroReleasesTheBoardAndReturnsUntilATouch)
{
    auto& tuto = OpenWith<TutoPopupRect>("Ch4Rectangle");
    // The delay is counted from the tutorial's own start time, because opening the scene may
    // already have run frames before the test gets control.
    const float start = tuto.m_StartTime;
    ASSERT_TRUE(StepUntil([&] { return tuto.m_State != State::Intro; }, 2.0f));
    EXPECT_EQ(tuto.m_State, State::Wait);
    EXPECT_NEAR(Now() - start, 1.0f, 0.03f) << "the label 1.0 s after the start";
    EXPECT_FALSE(tuto.m_CanBeInterrupted) << "shown with the board blocked";

    const float shown = Now();
    ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::InGame; }, 4.0f));
    EXPECT_NEAR(Now() - shown, 3.0f, 0.03f);
    EXPECT_TRUE(tuto.m_CanBeInterrupted);
    EXPECT_EQ(Texts("Tuto.YourTurn"), 1);
    // Kept to compare identity later: a second hand-over that made a new text would change this
    // pointer.
    const auto yourTurn = tuto.m_ActTextYourTurn;

    // No rectangle is on the board, so after three seconds of the player's turn the label comes
    // back. Unlike the first time, the board stays open to touches.
    const float released = Now();
    ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::Wait; }, 4.0f)) << "no rectangle yet";
    EXPECT_NEAR(Now() - released, 3.0f, 0.03f);
    EXPECT_TRUE(tuto.m_CanBeInterrupted) << "the board is not blocked again";

    script->Click(Vector2{150.0f, 650.0f});
    // The limit of 0.2 s is far below the 3 s the first label lasted, so the change can only be
    // put down to the touch.
    ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::InGame; }, 0.2f)) << "a touch ends the label";
    EXPECT_EQ(tuto.m_ActTextYourTurn, yourTurn) << "no second hand-over text";
}

TEST_F(FindItTutorials, TheRightAngleTutorialCountsTheAnglesAndLooksAtTheFifthOnesPartner)
{
    Open(Plain);
    const Vector2 v{512, 384}, right{1, 0}, up{0, 1};
    const std::vector<Vector2> elsewhere{{300, 300}, {350, 300}, {400, 300}, {450, 300}, {500, 300}};
    const struct {
        const char* what;
        // Angles that each stand at a vertex of their own. A case with a partner has 3 of these,
        // then the partner and the angle at v, which makes five.
        std::size_t alone;
        // The arms of an angle at the fifth angle's vertex, when there is one.
        std::vector<Vector2> partner;
        // FindTargetForAction returns true while the tutorial still has something for the player
        // to do, and false once the board satisfies it.
        bool toFind;
    } cases[] = {
        {"four angles", 4, {}, true},
        {"six angles", 6, {}, false},
        {"five, the fifth alone at its vertex", 5, {}, true},
        {"five, the partner's bisector opposite", 3, {{-1, 0}, {0, -1}}, true},
        {"five, opposite within a degree the other way round", 3, {{-1, 0}, {0, -1.02f}}, true},
        {"five, the partner's bisector at a right angle", 3, {{-1, 0}, {0, 1}}, false},
    };
    // The angle at v has arms (1, 0) and (0, 1), so its bisector points along (1, 1). Partner arms
    // (-1, 0) and (0, -1) give (-1, -1), the exact opposite. With -1.02 the sum of the arms is
    // about 0.57 degrees off that, and (-1, 0) with (0, 1) gives (-1, 1), at 90 degrees.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RemoveAll<Elements::ElementAngleBase>();
        for (std::size_t i = 0; i < c.alone; ++i) {
            // The sixth angle, i = 5, wraps to the first position and gets 40 added to y, landing
            // at (300, 340), so no two of these angles share a vertex.
            AddAngle(elsewhere[i % elsewhere.size()] + Vector2{0.0f, 40.0f * static_cast<float>(i / 5)}, right, up);
        }
        // The partner goes in before the angle at (1, 0) and (0, 1), which makes the latter the
        // fifth one added, the one whose partner is examined.
        if (!c.partner.empty()) {
            AddAngle(v, c.partner[0], c.partner[1]);
            AddAngle(v, right, up);
        }
        ASSERT_EQ(Graph().GetElementFromType<Elements::ElementAngleBase>().size(), c.partner.empty() ? c.alone : 5u);
        // A fresh tutorial that is never started does the check, so nothing carries over from one
        // case to the next.
        EXPECT_EQ(TutoPopupOppositeAngle90().FindTargetForAction(), c.toFind);
    }
}

TEST_F(FindItTutorials, TheRhombusTutorialWantsAllFourLengthsAndThenShowsBravo)
{
    Open(Plain);
    EXPECT_TRUE(TutoDbleClickOnLozenge().FindTargetForAction()) << "no rhombus";
    AddRhombus(3);
    ASSERT_TRUE(Tutorials().StartTutorial("TutoDbleClickOnLozenge"));
    auto& tuto = *Current<TutoDbleClickOnLozenge>();
    EXPECT_TRUE(tuto.FindTargetForAction()) << "three sides with lengths";
    ASSERT_TRUE(StepUntil([&] { return tuto.m_State == State::InGame; }, 5.0f));
    tuto.TestBravo();
    EXPECT_FALSE(tuto.m_ShowBravo);

    // This is the side AddRhombus(3) left out, from the last corner back to the first.
    AddLength(Vector2{352, 384}, Vector2{512, 264});
    EXPECT_FALSE(tuto.FindTargetForAction()) << "all four";
    tuto.TestBravo();
    EXPECT_TRUE(tuto.m_ShowBravo);
    EXPECT_EQ(Texts("Tuto.Bravo"), 1);
}

TEST_F(FindItTutorials, TheRectangleTutorialWantsAnAngleAtEachCorner)
{
    Open(Plain);
    // Angles that came with the level must not be taken for corner angles, so the count starts
    // from none.
    RemoveAll<Elements::ElementAngleBase>();
    const std::vector<Vector2> q{{362, 284}, {662, 284}, {662, 484}, {362, 484}};
    EXPECT_TRUE(TutoDbleClickOnRectangle().FindTargetForAction()) << "no rectangle";
    Graph().AddElt(
        ElementBase::Make<Elements::ElementShapeQuadRect>(q[0], q[1], q[2], q[3], ElementBase::State::Starter));
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_TRUE(TutoDbleClickOnRectangle().FindTargetForAction()) << k << " corners";
        // Adding 3 modulo 4 steps back one corner without going below zero in unsigned arithmetic:
        // k = 0 gives corner 3. There the arms are (300, 0) and (0, 200).
        const Vector2 at = q[k], next = q[(k + 1) % 4], before = q[(k + 3) % 4];
        AddAngle(at, next - at, before - at);
    }
    EXPECT_FALSE(TutoDbleClickOnRectangle().FindTargetForAction());
}

TEST_F(FindItTutorials, ThePlainFallbackShowsItsLabelOnceThenStaysInThePlayersTurn)
{
    Open(Plain);
    ASSERT_TRUE(Tutorials().StartTutorial("TutoNoSuchTutorial"));
    auto& tuto = *Tutorials().currentTutorial;
    // An unknown name yields the base class itself. Comparing typeid proves that, where a dynamic
    // cast would also accept a derived tutorial.
    ASSERT_EQ(typeid(tuto), typeid(TutoFindIt));
    auto& findIt = static_cast<TutoFindIt&>(tuto);
    ASSERT_TRUE(StepUntil([&] { return findIt.m_State == State::Wait; }, 2.0f));
    ASSERT_TRUE(StepUntil([&] { return findIt.m_State == State::InGame; }, 4.0f));
    EXPECT_TRUE(findIt.m_IsWaitDone);
    // Running into the time limit is the expected result here. Eight seconds is well beyond the 3
    // s after which the rectangle tutorial shows its label again.
    EXPECT_FALSE(StepUntil([&] { return findIt.m_State != State::InGame; }, 8.0f)) << "no second label";
    EXPECT_TRUE(findIt.m_CanBeInterrupted);
}

TEST_F(FindItTutorials, AShapeOnTheBoardFromTheStartKeepsTheIntroBlockedUntilTheStopButtonAfterTheCheck)
{
    Open(Plain);
    Graph().AddElt(ElementBase::Make<Elements::ElementShapeQuadRect>(
        Vector2{362, 284}, Vector2{662, 284}, Vector2{662, 484}, Vector2{362, 484}, ElementBase::State::Starter));
    ASSERT_TRUE(Tutorials().StartTutorial("TutoPopupRect"));
    auto& tuto = *Current<TutoPopupRect>();
    // Ten frames of 0.02 s make 0.2 s, well before the one second at which the label would
    // otherwise appear.
    Frames(10, 0.02);
    PressStop();
    EXPECT_EQ(tuto.m_State, State::Intro) << "before the first check the stop button does nothing";
    EXPECT_FALSE(tuto.m_CanBeInterrupted);

    // Another 3 s pass, far beyond the moment of the first check, yet the state stays in the intro
    // because the rectangle is already there. The same press that did nothing before now hands the
    // board over at once, with no frame in between.
    Frames(150, 0.02);
    EXPECT_EQ(tuto.m_State, State::Intro);
    EXPECT_FALSE(tuto.m_CanBeInterrupted);
    PressStop();
    EXPECT_EQ(tuto.m_State, State::InGame);
    EXPECT_TRUE(tuto.m_CanBeInterrupted);
}

} // namespace
} // namespace Mirabon::Zovudedu::Core::Tutorials
