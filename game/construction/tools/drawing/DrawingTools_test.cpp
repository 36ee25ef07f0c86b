// The drawing tools: what ExecuteRule builds or refuses, the eraser, and the
// pointer steps of the segment, point and eraser tools while current.
#include "game/construction/display/picking/SnapManager.h"
#include "game/testing/ConstructionBoard.h"
#include "game/construction/tools/drawing/RlCircle.h"
#include "game/construction/tools/drawing/RlEraser.h"
#include "game/construction/tools/drawing/RlLine.h"
#include "game/construction/tools/drawing/RlLineHalf.h"
#include "game/construction/tools/drawing/RlLineSegment.h"
#include "game/construction/tools/drawing/RlPoint.h"
#include "game/elements/ElementLengthManager.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementLineHalf.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/foundation/actions/ActionManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace Mirabon::Zovudedu::Core;
using Platform::Core::Vector2;
using Rules::RlBase;
using Testing::ConstructionBoard;
using Testing::ElementBase;
using Testing::ElementPoint;
using Testing::EltState;
using Testing::MouseController;

using DrawingTools = ConstructionBoard;

// Makes a point that is not in the graph, so it can be handed to a tool without changing the
// counts under test.
std::shared_ptr<ElementPoint> Loose(Vector2 at)
{
    return ElementBase::Make<ElementPoint>(at, EltState::Constructed);
}

// Compares exact class names over the full element list, so each kind of line is counted apart
// from the others.
int CountOf(Elements::ElementGraphManager& graph, const std::string& name)
{
    int n = 0;
    for (const auto& e : graph.GetFullElements(true)) {
        n += e->GetClassName() == name ? 1 : 0;
    }
    return n;
}

// Separates two kinds of refusal: the tool's own distance check answers false, while a refusal
// inside the graph still answers true and shows only in the unchanged point count.
TEST_F(DrawingTools, ThePointToolRefusesAPointAtAnExistingOnesPlaceAndLeavesTheRestToTheGraph)
{
    Rules::RlPoint tool;
    Point({0.5f, 0.5f});
    // The gap is 0.000005, half of the tool's limit.
    EXPECT_FALSE(tool.ExecuteRule(*graph, {Loose({0.500005f, 0.5f})})) << "closer than 0.00001";
    EXPECT_EQ(graph->GetLPoint().size(), 1u);
    // A gap of 0.02 passes the tool's limit, so the answer is true, yet the count stays at one.
    EXPECT_TRUE(tool.ExecuteRule(*graph, {Loose({0.52f, 0.5f})})) << "the graph's own test refuses it";
    EXPECT_EQ(graph->GetLPoint().size(), 1u);

    const auto given = Loose({300, 200});
    EXPECT_TRUE(tool.ExecuteRule(*graph, {given}));
    ASSERT_EQ(graph->GetLPoint().size(), 2u);
    // Compares pointers, not positions: the inserted point must be another object, and the
    // caller's point must come back unaltered.
    EXPECT_NE(graph->GetLPoint()[1], given) << "a copy goes in";
    EXPECT_FALSE(given->IsMinimized());
    EXPECT_FALSE(tool.ExecuteRule(*graph, {Loose({1, 1}), Loose({2, 2})})) << "one point only";
    EXPECT_FALSE(tool.ExecuteRule(*graph, {})) << "one point only";
}

// Each instance of this template has the same signature, which lets the table below store a plain
// function pointer for each kind.
template <class Kind>
std::shared_ptr<ElementBase> Expected(Vector2 a, Vector2 b)
{
    return ElementBase::Make<Kind>(a, b, EltState::Constructed);
}

// Runs the same checks on four tools: wrong input builds nothing, right input builds the expected
// kind, and a repeat is harmless.
TEST_F(DrawingTools, TwoPointToolsBuildTheirKindAndRefuseOtherInput)
{
    using Maker = std::shared_ptr<ElementBase> (*)(Vector2, Vector2);
    struct Case {
        std::shared_ptr<RlBase> tool;
        Maker expected;
    };
    const std::vector<Case> cases{{std::make_shared<Rules::RlLineSegment>(), &Expected<Elements::ElementLineSegment>},
                                  {std::make_shared<Rules::RlLineHalf>(), &Expected<Elements::ElementLineHalf>},
                                  {std::make_shared<Rules::RlLine>(), &Expected<Elements::ElementLine>},
                                  {std::make_shared<Rules::RlCircle>(), &Expected<Elements::ElementCircle>}};
    const auto accept = Display::SnapManager::AcceptSnap::All;
    // Each round moves down by 100 so that every tool gets its own pair of points. The circle
    // comes fourth, at y = 400, and the radius and centre checks after the loop depend on that
    // place in the table.
    float y = 100.0f;
    for (const Case& c : cases) {
        const std::string name = c.tool->GetClassName();
        const auto a = Point({100, y});
        const auto b = Point({300, y + 10.0f});
        // This line stays outside the graph, so it does not disturb the count taken next. It gives
        // the tool a list of the right length with a wrong kind in it, which a check of the size
        // alone would let through.
        const auto line = ElementBase::Make<Elements::ElementLine>(Vector2{0, 0}, Vector2{0, 50}, EltState::Starter);
        const int before = graph->GetEltCount();
        EXPECT_FALSE(c.tool->ExecuteRule(*graph, {a})) << name;
        EXPECT_FALSE(c.tool->ExecuteRule(*graph, {a, line})) << name;
        EXPECT_EQ(graph->GetEltCount(), before) << name << ": nothing built";
        // The same element is looked up before and after the rule runs, so the later match can
        // only come from what the tool inserted.
        const auto wanted = c.expected(a->m_Pos, b->m_Pos);
        EXPECT_FALSE(graph->FindIfEltAlreadyExist(wanted, accept)) << name;
        // The tool's own list works as input.
        c.tool->m_LEltClicked = {a, b};
        EXPECT_TRUE(c.tool->ExecuteRule(*graph, c.tool->m_LEltClicked)) << name;
        EXPECT_TRUE(graph->FindIfEltAlreadyExist(wanted, accept)) << name << ": its kind from the first point";
        // Assigning a list to itself must not lose its entries, so both picks have to be there
        // still.
        EXPECT_EQ(c.tool->m_LEltClicked.size(), 2u);
        EXPECT_TRUE(c.tool->ExecuteRule(*graph, {a, b})) << name << ": a refused duplicate still answers true";
        y += 100.0f;
    }
    const auto circles = graph->GetLCircle();
    // The circle rule ran successfully twice on the same points, and a single circle shows that
    // the repeat was not inserted.
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_FLOAT_EQ(circles[0]->m_Radius, Vector2::Distance({100, 400}, {300, 410}));
    EXPECT_EQ(circles[0]->m_Center, (Vector2{100, 400}));
}

// A length is held in two places, the graph and the length manager, and both must let go of it.
TEST_F(DrawingTools, TheEraserRemovesALengthFromTheGraphAndTheLengthManager)
{
    const auto a = Point({100, 100});
    const auto b = Point({300, 100});
    Segment({100, 100}, {300, 100});
    auto length =
        ElementBase::Make<Elements::ElementLength>(Vector2{100, 100}, Vector2{300, 100}, EltState::Starter, false);
    ASSERT_TRUE(graph->AddElt(length, 0, {}, true, false));
    ASSERT_EQ(level->GetEltLengthMgr()->m_LEltLength.size(), 1u);

    Rules::RlEraser eraser;
    EXPECT_FALSE(eraser.ExecuteRule(*graph, {}));
    // The list mixes a length with an ordinary point, to show that each entry is removed and that
    // the point needs no length manager.
    EXPECT_TRUE(eraser.ExecuteRule(*graph, {length, a}));
    EXPECT_TRUE(level->GetEltLengthMgr()->m_LEltLength.empty());
    EXPECT_EQ(graph->GetFullElements(false).size(), static_cast<std::size_t>(graph->GetEltCount()))
        << "no length left in the full list";
    // Only a was in the list, so b must be the point that stays.
    ASSERT_EQ(graph->GetLPoint().size(), 1u);
    EXPECT_EQ(graph->GetLPoint()[0], b);
}

// Covers the tap and the drag way of building a segment, with an abort between them, on one and
// the same tool object.
TEST_F(DrawingTools, TheSegmentToolBuildsFromTwoPicksAndAbortsOnTheFirstPointAgain)
{
    Point({100, 100});
    Point({400, 100});
    tools->Start(mouse.get());
    const auto segment = tools->GetRuleByName("RlLineSegment");
    tools->StartRule(segment);

    // About 11 units from the point at (100, 100), which is near enough to pick it.
    Finger({110, 105}, MouseController::Type::ClicUp);
    tools->Update();
    EXPECT_EQ(segment->m_State, RlBase::State::Clic1Done);
    // Five units to the other side of the same point, so the second pick finds the first point
    // again.
    Finger({95, 100}, MouseController::Type::ClicUp);
    tools->Update();
    EXPECT_EQ(segment->m_State, RlBase::State::UnSelected) << "the first point again aborts";
    EXPECT_EQ(tools->currentRule, nullptr) << "an aborted tool stays current no longer";
    EXPECT_EQ(CountOf(*graph, "ElementLineSegment"), 0);

    // Starting the tool again after the abort also checks that no pick is left over from the first
    // attempt.
    tools->StartRule(segment);
    Finger({102, 98}, MouseController::Type::DragStart);
    tools->Update();
    // The pointer is 20 units short of (400, 100), so an end exactly on the point can only come
    // from snapping.
    Finger({380, 100}, MouseController::Type::DragMove);
    tools->Update();
    EXPECT_EQ(std::static_pointer_cast<Rules::RlLineSegment>(segment)->P2, (Vector2{400, 100})) << "snaps the free end";
    // The release is about 14 units from the second point. The last argument is where the gesture
    // began; the second pick must use the release position instead.
    Finger({390, 110}, MouseController::Type::DragEnd, true, {102, 98});
    tools->Update();
    EXPECT_EQ(CountOf(*graph, "ElementLineSegment"), 1);
    EXPECT_EQ(tools->currentRule, nullptr) << "one element per activation";
    EXPECT_EQ(segment->m_State, RlBase::State::UnSelected);
}

TEST_F(DrawingTools, ThePointToolMakesAPointPerTapWithACreationPulse)
{
    tools->Start(mouse.get());
    tools->StartRule(tools->GetRuleByName("RlPoint"));
    Finger({500, 300}, MouseController::Type::ClicUp);
    tools->Update();
    // The third argument switches emission off, so the tool must ignore this event.
    Finger({500, 300}, MouseController::Type::ClicUp, false);
    tools->Update();
    ASSERT_EQ(graph->GetLPoint().size(), 1u) << "only emitted events count";
    EXPECT_EQ(graph->GetLPoint()[0]->m_Pos, (Vector2{500, 300}));
    EXPECT_EQ(level->actionManager->GetNbAction(), 1);
    // The pointer is already at (700, 300) while the gesture began at (650, 320). The two differ
    // so that the check below can tell which one the tool used.
    Finger({700, 300}, MouseController::Type::DragStart, true, {650, 320});
    tools->Update();
    ASSERT_EQ(graph->GetLPoint().size(), 2u);
    EXPECT_EQ(graph->GetLPoint()[1]->m_Pos, (Vector2{650, 320})) << "where the gesture began";
}

// The eraser acts on the element the snapper has locked, so the snapper has to update before the
// tools in each step here.
TEST_F(DrawingTools, TheEraserWhileCurrentRemovesTheHoveredElement)
{
    Point({100, 100});
    const auto kept = Point({400, 100});
    tools->Start(mouse.get());
    tools->StartRule(tools->eraserRule);
    // A press is not among the event types the eraser reacts to, even with an element locked.
    Finger({105, 100}, MouseController::Type::ClicDown);
    snap->Update();
    tools->Update();
    EXPECT_EQ(graph->GetLPoint().size(), 2u) << "a press alone erases nothing";
    Finger({105, 100}, MouseController::Type::ClicUp);
    snap->Update();
    tools->Update();
    ASSERT_EQ(graph->GetLPoint().size(), 1u);
    EXPECT_EQ(graph->GetLPoint()[0], kept);
    // One removal ends the activation, so a further tap would need the tool to be started again.
    EXPECT_EQ(tools->currentRule, nullptr);
}

// As on the board scene: the eraser is made current whenever no tool is.
class LiveEraser : public Testing::LiveBoard {
protected:
    void SetUp() override
    {
        LiveBoard::SetUp();
        tools->Start(mouse.get());
        // The eraser stops being current after a removal, so each step restarts it if needed.
        // Within a step the tools update first, so the eraser reads the lock before the snapper
        // refreshes it.
        stepper.step = [this] {
            if (!tools->currentRule) {
                tools->StartRule(tools->eraserRule);
            }
            tools->Update();
            snap->Update();
        };
    }
};

// Two removals in a row show that the restart in the step function works, and the last tap shows
// that a live eraser with nothing near does no harm.
TEST_F(LiveEraser, EachTapRemovesTheElementUnderTheFinger)
{
    const auto first = Point({300, 300});
    const auto second = Point({600, 300});
    const auto kept = Point({600, 600});
    TapAt({305, 302}, 20);
    EXPECT_EQ(graph->GetLPoint(), (std::vector<std::shared_ptr<ElementPoint>>{second, kept}));
    TapAt({590, 300}, 20);
    EXPECT_EQ(graph->GetLPoint(), (std::vector<std::shared_ptr<ElementPoint>>{kept})) << "the next tap too";
    TapAt({900, 100}, 20);
    EXPECT_EQ(graph->GetLPoint().size(), 1u) << "a tap on empty board removes nothing";
    (void)first;
}

// Both elements run between the same two ends, so distance alone cannot decide which goes first.
TEST_F(LiveEraser, ALengthIsErasedBeforeTheSegmentItLiesOn)
{
    Point({300, 300});
    Point({600, 300});
    Segment({300, 300}, {600, 300});
    auto length =
        ElementBase::Make<Elements::ElementLength>(Vector2{300, 300}, Vector2{600, 300}, EltState::Constructed, false);
    ASSERT_TRUE(graph->AddElt(length, 0, {}, true, false));
    // These are functions rather than stored numbers, so every check reads the current count.
    const auto lengths = [this] { return level->GetEltLengthMgr()->m_LEltLength.size(); };
    const auto segments = [this] { return graph->GetLLineSegment().size(); };
    ASSERT_EQ(segments(), 1u);

    // Halfway along and 4 units off the line, far from both end points. The second tap uses the
    // same spot, so only the absence of the length changes the outcome.
    TapAt({450, 304}, 20);
    EXPECT_EQ(lengths(), 0u) << "the length on top goes first";
    EXPECT_EQ(segments(), 1u);
    TapAt({450, 304}, 20);
    EXPECT_EQ(segments(), 0u) << "then the segment under it";
}

} // namespace
