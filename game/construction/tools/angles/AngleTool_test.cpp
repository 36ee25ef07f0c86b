// The angle tool: the kind an angle gets from its size, the angle between two
// lines in either order, the opposite-angle copies and the two picks.
#include "game/construction/display/picking/SnapManager.h"
#include "game/testing/ConstructionBoard.h"
#include "game/construction/tools/angles/RlCreateAngle.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/angles/ElementAngle30.h"
#include "game/elements/angles/ElementAngle45.h"
#include "game/elements/angles/ElementAngle60.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/angles/ElementAngleFlat.h"
#include "game/elements/angles/ElementAngleRight.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementLineBase.h"
#include "game/elements/picking/ElementCollisionColorManager.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/proofs/ComboContextManager.h"
#include "game/proofs/ComboManager.h"
#include "game/proofs/definitions/ActionSwipeOnLine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <typeinfo>

namespace {

using namespace Mirabon::Zovudedu::Core;
using Elements::ElementAngleBase;
using Elements::ElementLineBase;
using Mirabon::Zovudedu::Actions::ActionSwipeOnLine;
using Platform::Core::Vector2;
using Rules::RlBase;
using Rules::RlCreateAngle;
using Testing::ConstructionBoard;
using Testing::ElementBase;
using Testing::EltState;
using Testing::MouseController;

constexpr float kRad = 3.14159265358979f / 180.0f;

// Helpers shared by the angle tests. LineThrough inserts the line it makes into the graph, while
// SegmentPiece only builds an object to hand to ExecuteRule, so a pair of lines can be tried
// without being in the graph.
class AngleTool : public ConstructionBoard {
protected:
    std::shared_ptr<ElementLineBase> LineThrough(Vector2 a, Vector2 b)
    {
        auto line = ElementBase::Make<Elements::ElementLine>(a, b, EltState::Constructed);
        graph->AddElt(line, 0, {}, true, false);
        return line;
    }
    std::shared_ptr<ElementLineBase> SegmentPiece(Vector2 a, Vector2 b)
    {
        return ElementBase::Make<Elements::ElementLineSegment>(a, b, EltState::Constructed);
    }
    // A segment with its end points, as the drawing tools leave it.
    void Drawn(Vector2 a, Vector2 b)
    {
        Point(a);
        Point(b);
        Segment(a, b);
    }
    std::vector<std::shared_ptr<ElementAngleBase>> Angles() const { return graph->GetLAngle(); }
    // The swipes started since the last call.
    std::vector<std::shared_ptr<ActionSwipeOnLine>> Swipes()
    {
        // Relies on the list keeping old actions in order: with 2 swipes already seen, a list of 4
        // yields its last two. If the list shrank between calls, the start would lie past the end.
        const auto all = level->actionManager->GetActionsOfType<ActionSwipeOnLine>();
        std::vector<std::shared_ptr<ActionSwipeOnLine>> fresh(all.begin() + static_cast<long>(seenSwipes), all.end());
        seenSwipes = all.size();
        return fresh;
    }
    std::size_t seenSwipes = 0;
    // The crossing at (300, 300) of a horizontal line and one at the given
    // angle from it, counter-clockwise on the screen (y down).
    std::shared_ptr<ElementAngleBase> AngleOfLinesAt(float degrees)
    {
        const Vector2 v{300, 300};
        // The sine is negated because y grows downwards: 90 degrees gives (0, -1), straight up on
        // the screen.
        const Vector2 d{std::cos(degrees * kRad), -std::sin(degrees * kRad)};
        // Both pieces reach 50 behind the crossing and 200 beyond it, so ExecuteRule takes the
        // ends at 200 and measures the given angle instead of its supplement.
        RlCreateAngle tool;
        // Each line's far end from the crossing gives its side.
        tool.ExecuteRule(*graph, {SegmentPiece({250, 300}, {500, 300}), SegmentPiece(v - d * 50.0f, v + d * 200.0f)});
        const auto angles = Angles();
        // After a refused insertion the last angle would be an older one, so callers start from an
        // emptied graph.
        return angles.empty() ? nullptr : angles.back();
    }
};

// A tie goes to the even neighbour: 89.5 gives 90, 44.5 gives 44 and 60.5 gives 60. The kind then
// needs an exact match on the whole number, so 44, 46 and 89 stay plain.
TEST_F(AngleTool, TheKindFollowsTheWholeNumberOfDegreesWithHalvesToEven)
{
    struct Case {
        float degrees;
        int whole;
    };
    for (const Case c : {Case{89.5f, 90}, Case{44.5f, 44}, Case{45.5f, 46}, Case{30.4f, 30}, Case{179.6f, 180},
                         Case{60.5f, 60}, Case{90.5f, 90}, Case{0.0f, 0}}) {
        EXPECT_EQ(RlCreateAngle::WholeDegrees(c.degrees), c.whole) << c.degrees;
    }
    struct KindCase {
        int whole;
        const std::type_info& kind;
    };
    for (const KindCase& c :
         {KindCase{30, typeid(Elements::ElementAngle30)}, KindCase{45, typeid(Elements::ElementAngle45)},
          KindCase{60, typeid(Elements::ElementAngle60)}, KindCase{90, typeid(Elements::ElementAngleRight)},
          KindCase{180, typeid(Elements::ElementAngleFlat)}, KindCase{44, typeid(ElementAngleBase)},
          KindCase{46, typeid(ElementAngleBase)}, KindCase{89, typeid(ElementAngleBase)}}) {
        // The directions are (1, 0) and (0, 1) in each case, yet the kind varies: MakeAngleOfKind
        // goes by the number it is given and measures nothing itself.
        const auto angle = RlCreateAngle::MakeAngleOfKind(c.whole, {0, 0}, {1, 0}, {0, 1}, EltState::Constructed);
        EXPECT_EQ(typeid(*angle), c.kind) << c.whole;
    }
    EXPECT_EQ(RlCreateAngle::AngleDegrees({0, 0}, {1, 0}), 0.0f) << "a degenerate side measures 0";
    EXPECT_NEAR(RlCreateAngle::AngleDegrees({2, 0}, {-3, 0}), 180.0f, 1e-3f);
}

TEST_F(AngleTool, LinesAtAGivenSizeGiveTheirKind)
{
    // The measured size of the inserted angle decides: a right angle for
    // perpendicular lines and for 89.5, plain angles beside 45.
    struct Case {
        float degrees;
        const std::type_info& kind;
        int whole;
    };
    for (const Case& c :
         {Case{90.0f, typeid(Elements::ElementAngleRight), 90}, Case{89.5f, typeid(Elements::ElementAngleRight), 90},
          Case{44.0f, typeid(ElementAngleBase), 44}, Case{46.0f, typeid(ElementAngleBase), 46},
          Case{60.0f, typeid(Elements::ElementAngle60), 60}}) {
        // Each case crosses at the same point, so the graph is emptied first; otherwise the last
        // angle could belong to an earlier case.
        graph->Reset();
        const auto angle = AngleOfLinesAt(c.degrees);
        ASSERT_TRUE(angle) << c.degrees;
        EXPECT_EQ(typeid(*angle), c.kind) << c.degrees;
        EXPECT_EQ(RlCreateAngle::WholeDegrees(RlCreateAngle::AngleDegrees(angle->m_Seg1, angle->m_Seg2)), c.whole)
            << c.degrees;
        EXPECT_EQ(angle->GetState(), EltState::Constructed);
        EXPECT_TRUE(Vector2::Distance(angle->m_Pnt, {300, 300}) < 1e-3f);
    }
}

TEST_F(AngleTool, SidesMeasuringExactlyAHalfDegreeRoundToEven)
{
    // Directions whose measure is exactly 89.5 and 44.5 in single precision.
    const Vector2 at89_5{0.00872656144f, 0.999961913f};
    const Vector2 at44_5{0.713250458f, 0.700909257f};
    // Guards the test data: if a direction measured 89.49999 instead, the test would no longer
    // reach the tie and the results below would prove nothing about it.
    ASSERT_EQ(RlCreateAngle::AngleDegrees({1, 0}, at89_5), 89.5f);
    ASSERT_EQ(RlCreateAngle::AngleDegrees({1, 0}, at44_5), 44.5f);
    const auto right = RlCreateAngle::AddAngleToGraphMgr(*graph, {100, 100}, {1, 0}, at89_5, EltState::Contextible);
    ASSERT_TRUE(right);
    EXPECT_EQ(typeid(*right), typeid(Elements::ElementAngleRight));
    EXPECT_EQ(right->GetState(), EltState::Contextible);
    const auto plain = RlCreateAngle::AddAngleToGraphMgr(*graph, {300, 100}, {1, 0}, at44_5, EltState::Constructed);
    ASSERT_TRUE(plain);
    EXPECT_EQ(typeid(*plain), typeid(ElementAngleBase)) << "44, not 45";
    EXPECT_FALSE(RlCreateAngle::AddAngleToGraphMgr(*graph, {300, 100}, {1, 0}, at44_5, EltState::Constructed))
        << "a duplicate is refused";
    EXPECT_EQ(Angles().size(), 2u);
}

TEST_F(AngleTool, ParallelSegmentsMakeAFlatAngleOnlyAtAnEndTheyShare)
{
    RlCreateAngle tool;
    const unsigned before = graph->elementColorCollisionManager->m_ComputeCollision;
    // The first piece ends where the second begins. Seen from (300, 200) the far ends are (100,
    // 200) and (500, 200), which gives the sides (-1, 0) and (1, 0). They keep the order of the
    // lines, because the swap applies only to lines that cross.
    EXPECT_TRUE(tool.ExecuteRule(*graph, {SegmentPiece({100, 200}, {300, 200}), SegmentPiece({300, 200}, {500, 200})}));
    const auto angles = Angles();
    ASSERT_EQ(angles.size(), 1u);
    EXPECT_EQ(typeid(*angles[0]), typeid(Elements::ElementAngleFlat));
    EXPECT_EQ(angles[0]->m_Pnt, Vector2(300, 200)) << "at the shared end";
    EXPECT_EQ(angles[0]->m_Seg1, Vector2(-1, 0));
    EXPECT_EQ(angles[0]->m_Seg2, Vector2(1, 0));
    EXPECT_GT(graph->elementColorCollisionManager->m_ComputeCollision, before) << "a new picking picture";

    EXPECT_FALSE(tool.ExecuteRule(*graph, {SegmentPiece({100, 400}, {300, 400}), SegmentPiece({320, 400}, {500, 400})}))
        << "no shared end";
    EXPECT_FALSE(
        tool.ExecuteRule(*graph, {SegmentPiece({100, 500}, {300, 500}), SegmentPiece({100, 520}, {300, 520})}));
    EXPECT_EQ(Angles().size(), 1u);
}

TEST_F(AngleTool, CrossingLinesGiveTheSameAngleInEitherOrder)
{
    const auto a = SegmentPiece({100, 100}, {500, 500});
    const auto b = SegmentPiece({100, 500}, {500, 100});
    RlCreateAngle tool;
    // The ends are equally far from the crossing at (300, 300), and such a tie takes m_P1 of
    // either line. The sides are (-0.707, -0.707) for a and (-0.707, 0.707) for b; their cross
    // product is -1, so they are swapped and b's side comes first.
    ASSERT_TRUE(tool.ExecuteRule(*graph, {a, b}));
    const auto first = Angles().back();
    EXPECT_GE(first->m_Seg1.x * first->m_Seg2.y - first->m_Seg1.y * first->m_Seg2.x, 0.0f);
    EXPECT_FALSE(tool.ExecuteRule(*graph, {b, a})) << "the same angle again is a duplicate";
    // This pointer keeps the removed angle alive for the comparison, and only with it out of the
    // graph can the reversed pair be inserted.
    graph->RemoveElt(first);
    ASSERT_TRUE(tool.ExecuteRule(*graph, {b, a}));
    const auto second = Angles().back();
    EXPECT_EQ(first->m_Pnt, second->m_Pnt);
    EXPECT_EQ(first->m_Seg1, second->m_Seg1);
    EXPECT_EQ(first->m_Seg2, second->m_Seg2);

    EXPECT_FALSE(tool.ExecuteRule(*graph, {a})) << "exactly two lines";
    EXPECT_FALSE(tool.ExecuteRule(*graph, {a, Point({10, 10})}));
}

TEST_F(AngleTool, AnAngleMadeCancelsTheProofContextAndADuplicateLeavesIt)
{
    const auto a = LineThrough({100, 300}, {500, 300});
    const auto b = LineThrough({300, 100}, {300, 500});
    auto& context = *level->comboManager->contextManager;
    context.InitNewContext({a});
    ASSERT_TRUE(context.contextDefine);
    RlCreateAngle tool;
    // The rule gets the tool's own pick list by reference, as UpdateMouse passes it, and empties
    // that list on success.
    tool.m_LEltClicked = {a, b};
    ASSERT_TRUE(tool.ExecuteRule(*graph, tool.m_LEltClicked));
    EXPECT_TRUE(tool.m_LEltClicked.empty());
    EXPECT_FALSE(context.contextDefine);

    // The first angle is still in the graph, so the same lines are refused now. ExecuteRule then
    // returns before it clears the picks or cancels the context.
    context.InitNewContext({a});
    tool.m_LEltClicked = {a, b};
    EXPECT_FALSE(tool.ExecuteRule(*graph, tool.m_LEltClicked));
    EXPECT_TRUE(context.contextDefine) << "a refused angle cancels nothing";
    EXPECT_EQ(tool.m_LEltClicked.size(), 2u);
}

TEST_F(AngleTool, TheOppositeAngleNeedsBothLinesToRunOnThroughTheVertex)
{
    const Vector2 v{300, 300};
    Point(v);
    Drawn({100, 300}, {500, 300});
    Drawn({300, 100}, v); // ends at the vertex
    const auto source = RlCreateAngle::AddAngleToGraphMgr(*graph, v, {1, 0}, {0, -1}, EltState::Constructed);
    ASSERT_TRUE(source);
    // The opposite sides point left and down. The horizontal segment runs on to the left, but
    // nothing lies below the vertex, so one of the two lookups fails and no angle is tried.
    EXPECT_FALSE(RlCreateAngle::CreateOppositeAngle(source, *graph));
    EXPECT_EQ(Angles().size(), 1u) << "nothing built";
    auto swipes = Swipes();
    ASSERT_EQ(swipes.size(), 2u);
    for (const auto& s : swipes) {
        EXPECT_FALSE(s->m_Success);
        EXPECT_EQ(s->m_StartPnt, v);
    }
    // The swipes follow the source's own sides, not the reversed directions that were searched.
    EXPECT_EQ(swipes[0]->m_Direction, Vector2(1, 0));
    EXPECT_EQ(swipes[1]->m_Direction, Vector2(0, -1));
    // Returns before any swipe is played; the count of two further down would show it otherwise.
    EXPECT_FALSE(RlCreateAngle::CreateOppositeAngle(nullptr, *graph));

    Drawn(v, {300, 500});
    ASSERT_TRUE(RlCreateAngle::CreateOppositeAngle(source, *graph));
    const auto angles = Angles();
    ASSERT_EQ(angles.size(), 2u);
    EXPECT_EQ(typeid(*angles[1]), typeid(Elements::ElementAngleRight));
    EXPECT_EQ(angles[1]->m_Pnt, v);
    EXPECT_TRUE((angles[1]->m_Seg1 == Vector2(-1, 0) && angles[1]->m_Seg2 == Vector2(0, 1)) ||
                (angles[1]->m_Seg1 == Vector2(0, 1) && angles[1]->m_Seg2 == Vector2(-1, 0)));
    swipes = Swipes();
    ASSERT_EQ(swipes.size(), 2u);
    EXPECT_TRUE(swipes[0]->m_Success && swipes[1]->m_Success);
    // The result says that both lines run on, not that an angle was added: this call meets the
    // copy already there.
    EXPECT_TRUE(RlCreateAngle::CreateOppositeAngle(source, *graph)) << "true even when the graph refuses the copy";
    EXPECT_EQ(Angles().size(), 2u);
}

TEST_F(AngleTool, ARightAngleDraggedIntoANeighbouringQuadrantMakesTheRightAngleThere)
{
    const Vector2 v{300, 300};
    Point(v);
    Drawn({100, 300}, {500, 300});
    Drawn({300, 100}, {300, 500});
    // Sides right and up (y down): the quadrants beside it are below right and up left.
    const auto source = RlCreateAngle::AddAngleToGraphMgr(*graph, v, {1, 0}, {0, -1}, EltState::Constructed);
    ASSERT_TRUE(source);

    // (350, 250) lies between the source's sides, above right. Neither neighbouring quadrant
    // matches, so no piece is looked up, and the prepared swipe along the first side plays as a
    // success although the method returns false.
    EXPECT_FALSE(RlCreateAngle::CreateOppositeAngleRight(source, {350, 250}, *graph))
        << "inside the source's own quadrant";
    auto swipes = Swipes();
    ASSERT_EQ(swipes.size(), 1u);
    EXPECT_TRUE(swipes[0]->m_Success);
    EXPECT_EQ(swipes[0]->m_Direction, Vector2(1, 0)) << "along the first side";
    EXPECT_EQ(Angles().size(), 1u);

    struct Case {
        Vector2 dragEnd;
        Vector2 side1, side2, swipe;
    };
    // (350, 350) keeps the right side and reverses the up side, and the swipe follows the reversed
    // side in its original direction, (0, -1). (250, 250) keeps up and reverses right, so its
    // swipe is (1, 0).
    for (const Case& c : {Case{{350, 350}, {1, 0}, {0, 1}, {0, -1}}, Case{{250, 250}, {-1, 0}, {0, -1}, {1, 0}}}) {
        const std::size_t before = Angles().size();
        ASSERT_TRUE(RlCreateAngle::CreateOppositeAngleRight(source, c.dragEnd, *graph)) << c.dragEnd.x;
        const auto angles = Angles();
        ASSERT_EQ(angles.size(), before + 1);
        const auto& made = angles.back();
        EXPECT_EQ(typeid(*made), typeid(Elements::ElementAngleRight));
        EXPECT_TRUE(
            made->IsSamePlace(ElementBase::Make<ElementAngleBase>(v, c.side1, c.side2, EltState::Constructed).get()))
            << c.dragEnd.x;
        swipes = Swipes();
        ASSERT_EQ(swipes.size(), 1u);
        EXPECT_TRUE(swipes[0]->m_Success);
        EXPECT_EQ(swipes[0]->m_Direction, c.swipe);
    }
}

class AngleToolPicks : public AngleTool {
protected:
    // The snapper's line under the finger and the interpreter's event of this frame.
    void Over(const std::shared_ptr<ElementBase>& element, MouseController::Type type, bool emit = true)
    {
        // The locked element and the event must be in place before UpdateMouse, which reads both
        // in the same call.
        snap->elementLocked = element;
        Finger({0, 0}, type, emit);
        tool.UpdateMouse();
    }
    RlCreateAngle tool;
};

TEST_F(AngleToolPicks, TwoDifferentLinesPickedInTurnMakeTheirAngle)
{
    const auto a = LineThrough({100, 300}, {500, 300});
    // Slanted on purpose for a plain kind: the lines cross at (320, 300) at roughly 84 or 96
    // degrees, depending on the side, and neither size has its own class.
    const auto b = LineThrough({300, 100}, {340, 500});
    tool.Start();
    Over(a, MouseController::Type::DragMove);
    Over(a, MouseController::Type::ClicUp, false);
    Over(Point({700, 700}), MouseController::Type::ClicUp);
    EXPECT_EQ(tool.m_State, RlBase::State::Started) << "moves, silent taps and points pick nothing";
    Over(a, MouseController::Type::DragStart);
    ASSERT_EQ(tool.m_State, RlBase::State::Clic1Done);

    // The release that follows the first pick can still be over the same line; IsValidLine turns
    // it down so that one gesture does not fill both picks.
    Over(a, MouseController::Type::ClicUp);
    Over(b, MouseController::Type::DragStart);
    EXPECT_EQ(tool.m_State, RlBase::State::Clic1Done) << "the same line again, or a drag start, is not the second";
    EXPECT_FALSE(tool.IsValidLine(nullptr));
    // A drag end over another line completes the pair. UpdateMouse sets JustFinished and runs the
    // rule in the same call, so the angle is there at once.
    Over(b, MouseController::Type::DragEnd);
    EXPECT_EQ(tool.m_State, RlBase::State::JustFinished);
    ASSERT_EQ(Angles().size(), 1u);
    EXPECT_EQ(typeid(*Angles()[0]), typeid(ElementAngleBase));
}

} // namespace
