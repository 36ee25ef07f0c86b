// The tools that no level lists: what each builds from its picks, what it
// refuses, and the tops and apexes that the quadrilateral and triangle tools
// compute from the pointer.
#include "game/testing/ConstructionBoard.h"
#include "game/construction/tools/angles/RlAngleOpposite.h"
#include "game/construction/tools/angles/RlLineBisector.h"
#include "game/construction/tools/lines/RlLineMed.h"
#include "game/construction/tools/lines/RlLinePara.h"
#include "game/construction/tools/lines/RlLinePerp.h"
#include "game/construction/tools/lines/RlPointMiddle.h"
#include "game/construction/tools/polygons/RlQuadPara.h"
#include "game/construction/tools/polygons/RlQuadRect.h"
#include "game/construction/tools/polygons/RlQuadSquare.h"
#include "game/construction/tools/polygons/RlTriEquil.h"
#include "game/construction/tools/polygons/RlTriangle.h"
#include "game/construction/tools/polygons/RlTriangleIso.h"
#include "game/construction/tools/polygons/RlTriangleRect.h"
#include "game/construction/tools/RuleManager.h"
#include "game/elements/ElementFunction.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementLineHalf.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionSerie.h"

#include "platform/core/TypeRegistry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace Mirabon::Zovudedu::Core::Testing {
namespace {

using Elements::ElementAngleBase;
using Elements::ElementLine;
using Elements::ElementLineBase;

// Gives the tests a way to add full lines and to ask the graph for what a tool built. Most tests
// call ExecuteRule with ready picks; a few drive the tool through Finger and UpdateMouse instead,
// which also exercises its states.
class FurtherTools : public ConstructionBoard {
protected:
    // The returned line is the object handed to the tools as a pick. To check a result, ask
    // LineThrough for the carrier, because the graph does not keep a line whole.
    std::shared_ptr<ElementLine> Line(Vector2 a, Vector2 b)
    {
        auto l = ElementBase::Make<ElementLine>(a, b, EltState::Constructed);
        graph->AddElt(l, 0, {}, true, false);
        return l;
    }
    template <class T>
    std::vector<std::shared_ptr<T>> All() const
    {
        return graph->GetElementFromType<T>();
    }
    // The carrier of a built line: the graph keeps a line as its pieces.
    std::shared_ptr<ElementBase> LineThrough(Vector2 p, Vector2 direction) const
    {
        return graph->GetCargoLineFromPntDirection(p, direction);
    }
    // Compares each axis on its own with a tolerance of 0.001, since the expected corners and
    // directions come from float arithmetic. The text names the failing corner in the output.
    static void ExpectNear(Vector2 actual, Vector2 expected, const char* what)
    {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    }
};

TEST_F(FurtherTools, EachToolAnswersItsOwnClassAndBaseByName)
{
    struct Case {
        std::shared_ptr<Rules::RlBase> tool;
        const char* name;
        const char* base;
    };
    const std::vector<Case> cases{
        {std::make_shared<Rules::RlPointMiddle>(), "RlPointMiddle", "RlBase"},
        {std::make_shared<Rules::RlQuadRect>(), "RlQuadRect", "RlBase"},
        {std::make_shared<Rules::RlQuadPara>(), "RlQuadPara", "RlQuadRect"},
        {std::make_shared<Rules::RlQuadSquare>(), "RlQuadSquare", "RlQuadRect"},
        {std::make_shared<Rules::RlTriangle>(), "RlTriangle", "RlBase"},
        {std::make_shared<Rules::RlTriEquil>(), "RlTriEquil", "RlTriangle"},
        {std::make_shared<Rules::RlTriangleIso>(), "RlTriangleIso", "RlTriEquil"},
        {std::make_shared<Rules::RlTriangleRect>(), "RlTriangleRect", "RlTriEquil"},
        {std::make_shared<Rules::RlAngleOpposite>(), "RlAngleOpposite", "RlBase"},
        {std::make_shared<Rules::RlLineBisector>(), "RlLineBisector", "RlBase"},
        {std::make_shared<Rules::RlLineMed>(), "RlLineMed", "RlLineSegment"},
        {std::make_shared<Rules::RlLinePerp>(), "RlLinePerp", "RlBase"},
        {std::make_shared<Rules::RlLinePara>(), "RlLinePara", "RlLinePerp"},
    };
    using Platform::Core::TypeRegistry;
    // Checks the class name the tool reports, its registration under the full name, its registered
    // parent and its creation from the registry. The parent is the immediate one: RlTriangleIso
    // must answer RlTriEquil, not RlTriangle further up.
    for (const Case& c : cases) {
        EXPECT_EQ(c.tool->GetClassName(), c.name);
        const auto* type = TypeRegistry::FindByFullName(std::string("Mirabon.Zovudedu.Core.Rules.") + c.name);
        ASSERT_NE(type, nullptr) << c.name;
        ASSERT_NE(type->Base(), nullptr) << c.name;
        EXPECT_EQ(type->Base()->Name(), c.base) << c.name;
        const auto made = TypeRegistry::Create<Rules::RlBase>(*type);
        ASSERT_NE(made, nullptr) << c.name;
        EXPECT_EQ(made->m_Name, c.tool->m_Name) << c.name << ": created by class name";
    }
    // Of these only the equilateral triangle has a bar picture.
    EXPECT_TRUE(Rules::RuleManager::RuleHasTexButton(Rules::RlTriEquil{}));
    // RlTriangleIso derives from RlTriEquil but does not inherit its picture, so a new subclass
    // should not be expected to have one either.
    EXPECT_FALSE(Rules::RuleManager::RuleHasTexButton(Rules::RlTriangleIso{}));
}

TEST_F(FurtherTools, MiddleBuildsTheConstructedPointHalfWayFromTwoTappedPoints)
{
    Point({0, 0}, EltState::Constructed);
    Point({100, 0}, EltState::Constructed);
    Rules::RlPointMiddle tool;
    tool.Start();
    // Finger only places the event; the tool reacts when UpdateMouse is called. Each tap must
    // therefore be followed by its own update, and the states are checked in between. The taps are
    // about 2.2 units beside the points.
    Finger({2, 1}, MouseController::Type::ClicUp);
    tool.UpdateMouse();
    EXPECT_EQ(tool.m_State, Rules::RlBase::State::Clic1Done);
    Finger({98, -1}, MouseController::Type::ClicUp);
    tool.UpdateMouse();
    EXPECT_EQ(tool.m_State, Rules::RlBase::State::JustFinished);
    // The middle of x 0 and x 100 is 50. It is looked up in the graph, so the test covers that the
    // point was really added and not just computed.
    const auto middle = graph->GetPoint({50, 0});
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(middle->GetState(), EltState::Constructed);
    EXPECT_FALSE(tool.ExecuteRule(*graph, {middle})) << "one point is not enough";
}

TEST_F(FurtherTools, ParallelLineRefusesAPointOnTheLineAndGoesThroughOneOffIt)
{
    const auto line = Line({0, 100}, {400, 100});
    const auto on = Point({200, 100}, EltState::Constructed);
    const auto off = Point({200, 300}, EltState::Constructed);
    Rules::RlLinePara tool;
    // Taken after the line and both points are in, so any element left behind by the refused call
    // would change the count.
    const std::size_t before = graph->GetFullElements(true).size();
    EXPECT_FALSE(tool.ExecuteRule(*graph, {line, on}));
    EXPECT_EQ(graph->GetFullElements(true).size(), before);
    // IsValidPnt needs the line that was picked before, so it is set by hand here. The query sits
    // exactly on the point (200, 100) with a limit of 60, while the other point is 200 away, so no
    // other point could be accepted instead.
    tool.m_Line = line;
    Vector2 found;
    EXPECT_FALSE(tool.IsValidPnt(found, {200, 100}, 60)) << "not pickable either";

    ASSERT_TRUE(tool.ExecuteRule(*graph, {line, off}));
    // The new line is found by the point it has to pass through and the direction of the original,
    // (1, 0).
    EXPECT_NE(LineThrough({200, 300}, {1, 0}), nullptr);
    EXPECT_FALSE(level->actionManager->GetActionsOfType<Actions::ActionSerie>().empty()) << "it is drawn on";
}

TEST_F(FurtherTools, PerpendicularLineMakesTheFootOrTurnsTheLineAtAPointOnIt)
{
    const auto line = Line({0, 100}, {400, 100});
    Rules::RlLinePerp tool;
    // The foot is the projection of (150, 250) on the line y = 100, which is (150, 100). The tool
    // has to add it as a point of its own besides the vertical line.
    ASSERT_TRUE(tool.ExecuteRule(*graph, {line, Point({150, 250}, EltState::Constructed)}));
    EXPECT_NE(graph->GetPoint({150, 100}), nullptr) << "the foot";
    EXPECT_NE(LineThrough({150, 250}, {0, 1}), nullptr);

    // The point is on the line, so it would be its own foot. The new vertical is at x = 300 and
    // cannot be mistaken for the one built above at x = 150.
    ASSERT_TRUE(tool.ExecuteRule(*graph, {line, Point({300, 100}, EltState::Constructed)}));
    EXPECT_NE(LineThrough({300, 100}, {0, 1}), nullptr) << "a quarter turn of the line at the point";
}

TEST_F(FurtherTools, OppositeAnglesBuildsTwoVerticalAnglesOnCrossingLinesAndNothingOnParallels)
{
    const auto a = Line({0, 100}, {400, 100});
    const auto parallel = Line({0, 300}, {400, 300});
    Rules::RlAngleOpposite tool;
    // Run before the crossing line exists, so the count of 0 belongs to this refusal and the two
    // angles below come from the second call alone.
    EXPECT_FALSE(tool.ExecuteRule(*graph, {a, parallel}));
    EXPECT_EQ(graph->GetNbAngle(), 0);

    const auto crossing = Line({100, 0}, {100, 400});
    ASSERT_TRUE(tool.ExecuteRule(*graph, {a, crossing}));
    const auto angles = graph->GetLAngle();
    ASSERT_EQ(angles.size(), 2u);
    // The lines y = 100 and x = 100 meet at (100, 100). From there the far ends (400, 100) and
    // (100, 400) give the directions (1, 0) and (0, 1), and the second angle has both signs
    // turned.
    ExpectNear(angles[0]->m_Pnt, {100, 100}, "at the crossing");
    ExpectNear(angles[0]->m_Seg1, {1, 0}, "towards the first line's far end");
    ExpectNear(angles[0]->m_Seg2, {0, 1}, "towards the second line's far end");
    ExpectNear(angles[1]->m_Seg1, {-1, 0}, "the opposite angle");
    ExpectNear(angles[1]->m_Seg2, {0, -1}, "the opposite angle");
    for (const auto& angle : angles) {
        EXPECT_EQ(angle->GetState(), EltState::Constructed);
    }
    // The parallel line tool leaves an ActionSerie behind for its drawing. This one must leave
    // none.
    EXPECT_TRUE(level->actionManager->GetActionsOfType<Actions::ActionSerie>().empty()) << "no animation";
}

TEST_F(FurtherTools, BisectorAndMediatriceBuildTheHalvingLines)
{
    const auto a = Line({0, 100}, {400, 100});
    const auto b = Line({100, 0}, {100, 400});
    Rules::RlLineBisector bisector;
    ASSERT_TRUE(bisector.ExecuteRule(*graph, {a, b}));
    ASSERT_NE(bisector.m_BisLine, nullptr);
    ExpectNear(bisector.m_BisLine->m_P1, {100, 100}, "from the crossing");
    // The directions (1, 0) and (0, 1) add up to (1, 1), whose unit vector has about 0.707 on both
    // axes. The built line is normalised before the comparison, so its length does not matter.
    const float half = std::sqrt(0.5f);
    ExpectNear(Elements::ElementFunction::Normalize(bisector.m_BisLine->m_P2 - bisector.m_BisLine->m_P1), {half, half},
               "halving the far ends' angle");

    // The points are halved at (600, 500), and the line through it must be vertical because they
    // lie side by side.
    Rules::RlLineMed mediatrice;
    ASSERT_TRUE(mediatrice.ExecuteRule(
        *graph, {Point({500, 500}, EltState::Constructed), Point({700, 500}, EltState::Constructed)}));
    EXPECT_NE(LineThrough({600, 500}, {0, 1}), nullptr);
}

// A line built from a point and a direction is kept by its carrier as pieces, as
// a line stroked between two board points is: a full line fills every slot, a ray
// the slots from its start on.
TEST_F(FurtherTools, LinesFromAPointAndADirectionGetTheirPiecesLikeAStrokedLine)
{
    // Through and direction describe the line each tool should produce and are used to find its
    // carrier. The ray flag picks which of the two sets of checks applies.
    struct Case {
        const char* tool;
        Vector2 through, direction;
        bool ray;
    };
    const Case cases[] = {
        {"Parallel Line", {200, 300}, {1, 0}, false},
        {"Perpendicular Line at a point on the line", {300, 100}, {0, 1}, false},
        {"Mediatrice", {600, 500}, {0, 1}, false},
        {"Bisector", {100, 100}, {1, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        // Rebuilds the board for each case, so a carrier found below can come from no earlier
        // tool. The framework's own TearDown then closes the board of the last case.
        TearDown();
        SetUp();
        const auto line = Line({0, 100}, {400, 100});
        const std::string name = c.tool;
        // The names choose the tool as well as labelling the trace. A new case with an unknown
        // name would fall into the last branch and run the perpendicular tool.
        if (name == "Parallel Line") {
            Rules::RlLinePara tool;
            ASSERT_TRUE(tool.ExecuteRule(*graph, {line, Point(c.through, EltState::Constructed)}));
        } else if (name == "Mediatrice") {
            Rules::RlLineMed tool;
            ASSERT_TRUE(tool.ExecuteRule(
                *graph, {Point({500, 500}, EltState::Constructed), Point({700, 500}, EltState::Constructed)}));
        } else if (name == "Bisector") {
            // The second line is added just for this case. It crosses the first at (100, 100),
            // which is where the ray is expected to start.
            Rules::RlLineBisector tool;
            ASSERT_TRUE(tool.ExecuteRule(*graph, {line, Line({100, 0}, {100, 400})}));
        } else {
            Rules::RlLinePerp tool;
            ASSERT_TRUE(tool.ExecuteRule(*graph, {line, Point(c.through, EltState::Constructed)}));
        }
        const auto carrier = graph->GetCargoLineFromPntDirection(c.through, c.direction);
        ASSERT_NE(carrier, nullptr);
        // A ray fills the slots on one side of its start, so it is checked for having pieces and
        // exactly one half line. A full line must have no empty slot.
        if (c.ray) {
            EXPECT_GT(carrier->GetNbSubElt(), 0) << "the ray has its pieces";
            EXPECT_EQ(carrier->GetNbHalfLine(), 1) << "up to one world end";
        } else {
            EXPECT_TRUE(carrier->CanShowMacaron()) << "every slot is filled: the whole line is drawn";
        }
    }
}

TEST_F(FurtherTools, TopsAndApexesFollowThePointerSide)
{
    const Vector2 p1{0, 0}, p2{100, 0};
    // Sets both base points before the computation, because ComputeTop derives the free corners
    // from them and the reference. No graph or mouse event is involved.
    auto top = [&](Rules::RlQuadRect& tool, Vector2 reference) {
        tool.m_P1 = p1;
        tool.m_P2 = p2;
        tool.ComputeTop(reference);
    };
    Rules::RlQuadRect rect;
    // Only the height of the pointer counts: its x of 30 is dropped, and the corners stand above
    // the base ends at 100 and 0.
    top(rect, {30, 40});
    ExpectNear(rect.m_P3, {100, 40}, "rectangle P3 at the pointer's height");
    ExpectNear(rect.m_P4, {0, 40}, "rectangle P4");
    top(rect, {30, -40});
    ExpectNear(rect.m_P3, {100, -40}, "rectangle on the other side");
    Rules::RlQuadSquare square;
    // The pointer's height of 10 just chooses the side. The height of the square is the base
    // length, 100.
    top(square, {30, 10});
    ExpectNear(square.m_P3, {100, 100}, "square of the side's length");
    Rules::RlQuadPara para;
    // P3 takes the pointer as it is, and P4 is P3 moved back by the base: 130 - 100 = 30.
    top(para, {130, 50});
    ExpectNear(para.m_P3, {130, 50}, "parallelogram P3 is the pointer");
    ExpectNear(para.m_P4, {30, 50}, "parallelogram P4");

    auto apex = [&](Rules::RlTriangle& tool, Vector2 reference) {
        tool.m_P1 = p1;
        tool.m_P2 = p2;
        tool.ComputeTriangleTop(reference);
        return tool.m_P3;
    };
    Rules::RlTriangle triangle;
    ExpectNear(apex(triangle, {20, 70}), {20, 70}, "triangle apex is the pointer");
    Rules::RlTriEquil equil;
    // The height is 100 times half the root of 3, about 86.6. The pointer at y = -5 makes it
    // negative, and its x of 20 is ignored.
    ExpectNear(apex(equil, {20, -5}), {50, -50.0f * std::sqrt(3.0f)}, "equilateral on the pointer's side");
    Rules::RlTriangleIso iso;
    ExpectNear(apex(iso, {20, 70}), {50, 70}, "isosceles apex over the middle");
    Rules::RlTriangleRect right;
    // The pointer's x of 80 is nearer to P2 at 100 than to P1 at 0, so the apex stands over P2 and
    // keeps the pointer's height of 70.
    ExpectNear(apex(right, {80, 70}), {100, 70}, "right angle at the nearer end");
}

TEST_F(FurtherTools, TheRectangleToolBuildsItsFourSidesFromTwoPointsAndThePointer)
{
    const auto a = Point({100, 100}, EltState::Constructed);
    const auto b = Point({300, 100}, EltState::Constructed);
    Rules::RlQuadRect tool;
    // ExecuteRule receives the two points alone and takes the free corner's side and height from
    // this field, so it has to be set first. With y = 250 the new corners are (300, 250) and (100,
    // 250).
    tool.m_MousePosition = {200, 250};
    ASSERT_TRUE(tool.ExecuteRule(*graph, {a, b}));
    EXPECT_NE(graph->EltLineSegmentExist({300, 100}, {300, 250}), nullptr);
    EXPECT_NE(graph->EltLineSegmentExist({300, 250}, {100, 250}), nullptr);
    EXPECT_NE(graph->EltLineSegmentExist({100, 250}, {100, 100}), nullptr);
    EXPECT_NE(graph->GetPoint({100, 250}), nullptr);
}

// The triangle and rectangle tools: two points, tapped or the second reached by a
// drag from the first, then a tap where the free corner goes builds the shape.
TEST_F(FurtherTools, TheCornerToolsTakeTwoPointsTappedOrDraggedThenTheirFreeCorner)
{
    using Type = MouseController::Type;
    using State = Rules::RlBase::State;
    // Each case on its own two points, apart from the shapes of the others.
    float y = -200.0f;
    for (const bool drag : {false, true}) {
        for (const bool rectangle : {false, true}) {
            SCOPED_TRACE(std::string(rectangle ? "rectangle" : "triangle") + (drag ? ", dragged" : ", tapped"));
            // The bases lie at y = 100, 400, 700 and 1000. A shape reaches 150 beyond its base,
            // which leaves 150 to the next one, so a side found later belongs to the current case.
            y += 300.0f;
            Point({100, y}, EltState::Constructed);
            Point({300, y}, EltState::Constructed);
            std::unique_ptr<Rules::RlBase> tool;
            if (rectangle) {
                tool = std::make_unique<Rules::RlQuadRect>();
            } else {
                tool = std::make_unique<Rules::RlTriangle>();
            }
            tool->Start();
            // Pressing for a drag and releasing a tap both count as the first pick. The finger is
            // slightly beside the point, as in real use.
            Finger({101, y - 1}, drag ? Type::DragStart : Type::ClicUp);
            tool->UpdateMouse();
            EXPECT_EQ(tool->m_State, State::Clic1Done);
            // In the dragged case a DragMove that reaches the second point completes the pick,
            // without waiting for the release. The last argument is where the drag began; the
            // tapped case passes (-1, -1) there.
            Finger({299, y + 1}, drag ? Type::DragMove : Type::ClicUp, true,
                   drag ? Vector2{101, y - 1} : Vector2{-1, -1});
            tool->UpdateMouse();
            EXPECT_EQ(tool->m_State, State::Clic2Done);
            const float corner = y + 150.0f;
            // The last pick is a tap in both variants, on empty board at x = 200, midway between
            // the base points.
            Finger({200, corner}, Type::ClicUp);
            tool->UpdateMouse();
            EXPECT_EQ(tool->m_State, State::JustFinished);
            // The same tap gives different shapes. The rectangle takes just its height, so its
            // sides rise at x = 300 and x = 100, while the triangle uses the tapped position
            // itself as its third corner.
            if (rectangle) {
                EXPECT_NE(graph->EltLineSegmentExist({300, y}, {300, corner}), nullptr);
                EXPECT_NE(graph->EltLineSegmentExist({100, corner}, {100, y}), nullptr);
            } else {
                EXPECT_NE(graph->EltLineSegmentExist({300, y}, {200, corner}), nullptr);
                EXPECT_NE(graph->EltLineSegmentExist({200, corner}, {100, y}), nullptr);
            }
        }
    }
}

} // namespace
} // namespace Mirabon::Zovudedu::Core::Testing
