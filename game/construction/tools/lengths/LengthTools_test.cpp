// The length tools: taps on segments and circles while the tool is current, and
// what ExecuteRule builds or refuses.
#include "game/construction/display/picking/SnapManager.h"
#include "game/testing/ConstructionBoard.h"
#include "game/construction/tools/lengths/RlCircleToLength.h"
#include "game/construction/tools/lengths/RlCopyLength.h"
#include "game/construction/tools/lengths/RlCreateLength.h"
#include "game/construction/tools/lengths/RlLengthToEquil.h"
#include "game/construction/tools/RuleManager.h"
#include "game/foundation/buttons/Button.h"
#include "game/elements/ElementFunction.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementLengthManager.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/shapes/ElementShapeTriEquil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using namespace Mirabon::Zovudedu::Core;
using Elements::ElementCircle;
using Elements::ElementLength;
using Elements::ElementLineSegment;
using Platform::Core::Vector2;
using Rules::RlBase;
using Testing::ConstructionBoard;
using Testing::ElementBase;
using Testing::EltState;
using Testing::MouseController;

// Board with shortcuts for the length tools. Tools are stepped directly through UpdateMouse, and
// lengths are placed by hand so that each test chooses the groups it compares.
class LengthTools : public ConstructionBoard {
protected:
    // Two points and the segment between them.
    void Drawn(Vector2 a, Vector2 b)
    {
        Point(a);
        Point(b);
        Segment(a, b);
    }
    // The group is set after the insertion, so the requested number is the last one written
    // whatever AddElt did with it.
    std::shared_ptr<ElementLength> LengthOn(Vector2 a, Vector2 b, int group)
    {
        auto length = ElementBase::Make<ElementLength>(a, b, EltState::Constructed, false);
        graph->AddElt(length, 0, {}, true, false);
        length->SetGroupID(group);
        return length;
    }
    // An emitted tap at the position, then one step of the tool.
    void Tap(RlBase& tool, Vector2 at)
    {
        // The event must be in place before the step, because the tool reads it during
        // UpdateMouse.
        Finger(at, MouseController::Type::ClicUp);
        tool.UpdateMouse();
    }
    std::size_t Lengths() const { return graph->elementLengthManager->m_LEltLength.size(); }
    std::shared_ptr<ElementLength> LengthAt(Vector2 a, Vector2 b) const
    {
        return graph->elementLengthManager->FindSegmentLength(a, b);
    }
};

// Rejected input comes first, while the tool must stay in Started; then one valid tap builds the
// length and finishes the tool.
TEST_F(LengthTools, CreateLengthPutsALengthOfItsOwnGroupOnATappedSegment)
{
    Drawn({100, 100}, {300, 100});
    // Occupies group 4 elsewhere on the board, so that the new length has a group it must avoid.
    LengthOn({500, 500}, {600, 500}, 4);
    Rules::RlCreateLength tool;
    tool.Start();
    // Only 10 units from the segment and so within the picking distance of 20: the event type
    // alone has to reject it.
    Finger({200, 110}, MouseController::Type::DragEnd);
    tool.UpdateMouse();
    // A real tap this time, but 50 units from the segment, so the distance has to reject it.
    Tap(tool, {200, 150});
    EXPECT_EQ(tool.m_State, RlBase::State::Started) << "drags and taps far from a segment are ignored";
    EXPECT_EQ(Lengths(), 1u);

    Tap(tool, {200, 110});
    EXPECT_EQ(tool.m_State, RlBase::State::JustFinished);
    const auto made = LengthAt({100, 100}, {300, 100});
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetState(), EltState::Constructed);
    EXPECT_NE(made->m_GroupID, -1);
    EXPECT_NE(made->m_GroupID, 4) << "a group of its own";
    EXPECT_FALSE(tool.ExecuteRule(*graph, {})) << "exactly one segment";
    // One element, but a length and not a segment.
    EXPECT_FALSE(tool.ExecuteRule(*graph, {made}));
}

// Starts each test with a source of 100 units in group 3 and a running tool that has picked
// nothing yet.
class CopyLength : public LengthTools {
protected:
    void SetUp() override
    {
        LengthTools::SetUp();
        Drawn({100, 100}, {200, 100});
        source = LengthOn({100, 100}, {200, 100}, 3);
        tool.Start();
    }
    Rules::RlCopyLength tool;
    std::shared_ptr<ElementLength> source;
};

// The source is 100 long and lengths may differ by 0.1. The candidates are 100.05, which passes,
// and 100.2, which does not; the third segment, 80 long, serves as a first tap on something
// without a length.
TEST_F(CopyLength, DestinationsWithinATenthOfTheSourceLengthTakeItsGroup)
{
    Drawn({100, 300}, {200.05f, 300});
    Drawn({100, 400}, {200.2f, 400});
    Drawn({400, 100}, {400, 180});

    // About 100 units from the nearest segment end, so nothing is picked and the tool keeps
    // waiting for its source.
    Tap(tool, {300, 300});
    EXPECT_EQ(tool.m_State, RlBase::State::Started);
    Tap(tool, {400, 140});
    EXPECT_EQ(tool.m_State, RlBase::State::Started) << "a segment without a length is passed over";
    Tap(tool, {150, 105});
    ASSERT_EQ(tool.m_State, RlBase::State::Clic1Done);
    EXPECT_EQ(tool.elementLenSrc, source);
    EXPECT_TRUE(source->m_IsSelected);

    // Equal in length to the source, of course, so the refusal has to come from comparing the
    // positions. The tool keeps its source after a refusal and the next tap can try another
    // segment.
    Tap(tool, {150, 100});
    EXPECT_EQ(tool.m_State, RlBase::State::Clic1Done) << "the source's own segment is refused";
    Tap(tool, {150, 400});
    EXPECT_EQ(tool.m_State, RlBase::State::Clic1Done) << "100.2 is too long";
    EXPECT_FALSE(LengthAt({100, 400}, {200.2f, 400}));

    // The same source is still held after two refusals, so this tap completes the copy: the new
    // length takes group 3 and the source loses its selection mark.
    Tap(tool, {150, 300});
    EXPECT_EQ(tool.m_State, RlBase::State::JustFinished) << "100.05 is the same length";
    const auto copy = LengthAt({100, 300}, {200.05f, 300});
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->m_GroupID, 3);
    EXPECT_FALSE(source->m_IsSelected);
}

TEST_F(CopyLength, AParallelCopyInTheSameDirectionIsAcceptedAndALengthThereIsRegrouped)
{
    Drawn({100, 200}, {200, 200});
    // With a length of group 7 already on the destination, ExecuteRule takes its regrouping
    // branch: the count stays at two and this same object changes from 7 to 3.
    const auto there = LengthOn({100, 200}, {200, 200}, 7);
    Tap(tool, {150, 100});
    Tap(tool, {150, 200});
    EXPECT_EQ(tool.m_State, RlBase::State::JustFinished);
    EXPECT_EQ(Lengths(), 2u) << "no new length";
    EXPECT_EQ(there->m_GroupID, 3);

    // Abort clears both picks, and ExecuteRule reads those instead of its list, so the call after
    // it has nothing to work on and returns false.
    tool.Abort();
    EXPECT_FALSE(tool.elementLenSrc);
    EXPECT_FALSE(tool.ExecuteRule(*graph, {})) << "nothing picked";
}

// Covers the tool itself, then its two static helpers: the arc filter used for sweeps and the
// search for the circle a length belongs to.
TEST_F(LengthTools, CircleToLengthMakesOneGroupOfItsRadiiAndFinishesWithoutAny)
{
    const Vector2 c{300, 300};
    Point(c);
    auto circle = ElementBase::Make<ElementCircle>(c, Vector2{400, 300}, EltState::Constructed);
    graph->AddElt(circle, 0, {}, true, false);
    Rules::RlCircleToLength tool;
    tool.Start();
    // The circle has radius 100 and this tap is 95 from its centre, so it lies 5 units from the
    // curve and picks the circle.
    Tap(tool, {300, 395});
    EXPECT_EQ(tool.m_State, RlBase::State::JustFinished) << "no radius: nothing made, but done";
    EXPECT_EQ(Lengths(), 0u);

    Drawn(c, {400, 300});
    Drawn(c, {300, 400});
    // Starts at the centre but ends about 56.6 units from it, well short of the radius of 100.
    Drawn(c, {340, 340}); // not a radius
    // The tool is in JustFinished after the first tap and would ignore another one; Start makes it
    // listen again.
    tool.Start();
    Tap(tool, {300, 205});
    ASSERT_EQ(tool.m_State, RlBase::State::JustFinished);
    EXPECT_EQ(tool.m_Circle, circle);
    ASSERT_EQ(Lengths(), 2u);
    const auto a = LengthAt(c, {400, 300});
    const auto b = LengthAt(c, {300, 400});
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->m_GroupID, b->m_GroupID);
    EXPECT_NE(a->m_GroupID, -1);

    // A sweep whose two positions coincide takes no radius.
    Rules::RlCircleToLength::ConstraintArc still;
    // Both positions sit exactly on the end of an existing radius, so even the best placed radius
    // must be left out when the finger has not moved.
    still.m_PntPrecedent = still.m_PntActual = {400, 300};
    Rules::RlCircleToLength::LengthList found, created;
    Rules::RlCircleToLength::FindAndCreateSnakesOnCircle(*circle, found, created, &still);
    EXPECT_TRUE(created.empty());
    // From (400, 300) to just past (300, 400): only the lower radius.
    Rules::RlCircleToLength::ConstraintArc sweep;
    // Angles are measured from the centre: the sweep goes from 1.3 to 1.55 radians and reaches 0.1
    // further, to 1.65. The radius to (300, 400) is at about 1.571 and falls inside, the one to
    // (400, 300) is at 0 and does not.
    sweep.m_PntPrecedent = {300 + 100 * std::cos(1.3f), 300 + 100 * std::sin(1.3f)};
    sweep.m_PntActual = {300 + 100 * std::cos(1.55f), 300 + 100 * std::sin(1.55f)};
    // The routine does not look at lengths already on the board, so it makes a new one here
    // although the tool has put one on the same radius.
    Rules::RlCircleToLength::FindAndCreateSnakesOnCircle(*circle, found, created, &sweep);
    ASSERT_EQ(created.size(), 1u);
    // Drawn stored the centre as the first end, and the new length keeps the segment's order, so
    // the point on the circle is its second end.
    EXPECT_EQ(created[0]->m_P2, Vector2(300, 400));

    // The circle a length is a radius of: either end at the centre, within 0.1 of the radius.
    const auto other = ElementBase::Make<ElementCircle>(Vector2{700, 300}, Vector2{750, 300}, EltState::Constructed);
    // The circle that does not match comes first, so a search that merely returned the first entry
    // would fail the next check.
    const std::vector<std::shared_ptr<ElementCircle>> circles{other, circle};
    auto radius = [](Vector2 p1, Vector2 p2) {
        return ElementBase::Make<Elements::ElementLength>(p1, p2, EltState::Constructed, false);
    };
    // The length is 100.05 against a radius of 100, off by 0.05 and accepted; the 100.2 further
    // down is off by 0.2 and refused.
    EXPECT_EQ(Rules::RlCircleToLength::GetLengthCircle(*radius(c, {400.05f, 300}), circles), circle);
    EXPECT_EQ(Rules::RlCircleToLength::GetLengthCircle(*radius({300, 400}, c), circles), circle) << "inwards";
    EXPECT_EQ(Rules::RlCircleToLength::GetLengthCircle(*radius({700, 300}, {700, 350}), circles), other);
    EXPECT_EQ(Rules::RlCircleToLength::GetLengthCircle(*radius(c, {400.2f, 300}), circles), nullptr) << "too long";
    // Both ends lie on the circle but neither is at the centre.
    EXPECT_EQ(Rules::RlCircleToLength::GetLengthCircle(*radius({400, 300}, {300, 400}), circles), nullptr) << "a chord";
}

// Proofs of equal radii tap them by colour: a radius must keep one length, in
// the circle's one group, however often the tool is used on the circle.
TEST_F(LengthTools, CircleToLengthAgainKeepsOneLengthOnEachRadiusInOneGroup)
{
    const Vector2 c{300, 300};
    Point(c);
    graph->AddElt(ElementBase::Make<ElementCircle>(c, Vector2{400, 300}, EltState::Constructed), 0, {}, true, false);
    Drawn(c, {400, 300});
    Drawn(c, {300, 400});
    // One radius has a length of group 4 before the tool is used at all, which makes 4 the group
    // the others must join.
    const auto held = LengthOn(c, {400, 300}, 4);
    Rules::RlCircleToLength tool;
    // Each use needs its own Start, since the tool takes a tap only in the Started state and ends
    // in JustFinished.
    auto use = [&] {
        tool.Start();
        Tap(tool, {300, 205});
        EXPECT_EQ(tool.m_State, RlBase::State::JustFinished);
    };

    use();
    EXPECT_EQ(Lengths(), 2u) << "the radius with a length gets no second one";
    const auto lower = LengthAt(c, {300, 400});
    ASSERT_TRUE(lower);
    EXPECT_EQ(lower->m_GroupID, 4) << "the other radius joins its group";

    use();
    EXPECT_EQ(Lengths(), 2u) << "nothing new on the circle: nothing added";

    // The offset from the centre is (-60, -80), whose length is exactly 100, so this segment is a
    // third radius.
    const Vector2 upper{240, 220};
    Drawn(c, upper);
    use();
    EXPECT_EQ(Lengths(), 3u) << "only the radius drawn since";
    const auto added = LengthAt(c, upper);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->m_GroupID, 4);
    // Compares the objects themselves: the earlier lengths must still be the same ones, not
    // replacements with equal ends and group.
    EXPECT_EQ(LengthAt(c, {400, 300}), held);
    EXPECT_EQ(held->m_GroupID, 4);
    EXPECT_EQ(LengthAt(c, {300, 400}), lower);
    EXPECT_EQ(lower->m_GroupID, 4);
}

TEST_F(LengthTools, LengthToEquilTakesThreeEqualLengthsEndToEnd)
{
    // The base is 200 long and the height 100 times the root of 3, about 173.2, which puts c near
    // (200, 126.8) and makes all three sides 200.
    const Vector2 a{100, 300}, b{300, 300}, c{200, 300 - 100 * std::sqrt(3.0f)};
    Drawn(a, b);
    Drawn(b, c);
    Drawn(c, a);
    Drawn({500, 500}, {700, 500});
    LengthOn(a, b, 2);
    LengthOn(b, c, 2);
    LengthOn(c, a, 2);
    // As long as the sides but in group 5, so equal size alone must not be enough to pick it.
    LengthOn({500, 500}, {700, 500}, 5);
    Rules::RlLengthToEquil tool;
    tool.Start();
    Tap(tool, {200, 305});
    ASSERT_EQ(tool.m_State, RlBase::State::Clic1Done);
    Tap(tool, {600, 500});
    EXPECT_EQ(tool.m_State, RlBase::State::Clic1Done) << "another group does not close the triangle";
    // Midpoints are tapped for the two remaining sides: there the tap lies on the wanted side and
    // far from the others.
    Tap(tool, (b + c) * 0.5f);
    ASSERT_EQ(tool.m_State, RlBase::State::Clic2Done);
    EXPECT_TRUE(tool.elementLen1->m_IsSelected && tool.elementLen2->m_IsSelected);
    Tap(tool, (c + a) * 0.5f);
    ASSERT_EQ(tool.m_State, RlBase::State::JustFinished);
    const auto triangles = graph->GetLTriangle();
    ASSERT_EQ(triangles.size(), 1u);
    EXPECT_TRUE(triangles[0]->IsExactly<Elements::ElementShapeTriEquil>());
    // The corners are compared as an area, so the test does not depend on which corner the tool
    // lists first.
    EXPECT_TRUE(Elements::ElementFunction::IsSameArea(triangles[0]->m_LPnt, {a, b, c}));
    EXPECT_FALSE(tool.elementLen1->m_IsSelected);

    tool.Abort();
    EXPECT_FALSE(tool.elementLen1);
}

// Three equal radii meet two by two, all at the centre: no triangle closes.
TEST_F(LengthTools, LengthToEquilRefusesThreeLengthsFromOneEnd)
{
    // Three radii of 120 at 0, 0.7 and 1.4 radians. They share a group and touch each other at o,
    // so a check of groups and shared ends alone would accept them.
    const Vector2 o{300, 300}, p{420, 300}, q{300 + 120 * std::cos(0.7f), 300 - 120 * std::sin(0.7f)},
        r{300 + 120 * std::cos(1.4f), 300 - 120 * std::sin(1.4f)};
    Point(o);
    for (const Vector2 end : {p, q, r}) {
        Drawn(o, end);
        LengthOn(o, end, 3);
    }
    Rules::RlLengthToEquil tool;
    tool.Start();
    Tap(tool, (o + p) * 0.5f);
    Tap(tool, (o + q) * 0.5f);
    ASSERT_EQ(tool.m_State, RlBase::State::Clic2Done);
    // The third tap is refused without losing the first two picks: the state stays at Clic2Done.
    Tap(tool, (o + r) * 0.5f);
    EXPECT_EQ(tool.m_State, RlBase::State::Clic2Done);
    EXPECT_TRUE(graph->GetLTriangle().empty()) << "no equilateral triangle of two radii";
}

// An undo puts copies of the board back and may take a picked length away: the
// picks taken before it must not close a triangle over a side without a length.
TEST_F(LengthTools, LengthToEquilStartsOverWhenAPickedLengthLeavesTheBoard)
{
    const Vector2 a{100, 300}, b{300, 300}, c{200, 300 - 100 * std::sqrt(3.0f)};
    Drawn(a, b);
    Drawn(b, c);
    Drawn(c, a);
    const auto ab = LengthOn(a, b, 2);
    const auto bc = LengthOn(b, c, 2);
    const auto ca = LengthOn(c, a, 2);
    Rules::RlLengthToEquil tool;
    tool.Start();
    Tap(tool, (a + b) * 0.5f);
    Tap(tool, (b + c) * 0.5f);
    ASSERT_EQ(tool.m_State, RlBase::State::Clic2Done);
    // The removal falls between the second and third tap, when the tool still holds bc as its
    // second pick.
    ASSERT_TRUE(graph->RemoveElt(bc));

    Tap(tool, (c + a) * 0.5f);
    EXPECT_TRUE(graph->GetLTriangle().empty()) << "b-c carries no length any more";
    EXPECT_EQ(tool.m_State, RlBase::State::Clic1Done) << "the tap is the first pick of a new start";
    // The tap that would have closed the triangle is not wasted: it becomes the first pick, while
    // ab loses its mark and the second pick is empty.
    EXPECT_EQ(tool.elementLen1, ca);
    EXPECT_FALSE(tool.elementLen2);
    EXPECT_FALSE(ab->m_IsSelected);
    ASSERT_EQ(tool.m_LEltClicked.size(), 1u) << "the old picks are gone";
}

// The three lengths are set by hand, without taps, to reach an order of ends that is awkward for
// finding the third corner.
TEST_F(LengthTools, LengthToEquilPassesOverEndsOfTheFirstLength)
{
    Rules::RlLengthToEquil tool;
    const Vector2 a{0, 0}, b{100, 0}, c{50, 86.6f};
    tool.elementLen1 = ElementBase::Make<ElementLength>(a, b, EltState::Constructed, false);
    // The first length again with its ends swapped, so it offers no new corner. The third one
    // starts at a, which has to be skipped too, leaving c.
    tool.elementLen2 = ElementBase::Make<ElementLength>(b, a, EltState::Constructed, false);
    tool.elementLen3 = ElementBase::Make<ElementLength>(a, c, EltState::Constructed, false);
    const auto seg = ElementBase::Make<ElementLineSegment>(a, b, EltState::Constructed);
    EXPECT_FALSE(tool.ExecuteRule(*graph, {seg, seg})) << "three elements";
    // The same segment three times satisfies the count; the corners come from the lengths set
    // above, since a triangle with corner c results.
    EXPECT_TRUE(tool.ExecuteRule(*graph, {seg, seg, seg}));
    const auto triangles = graph->GetLTriangle();
    ASSERT_EQ(triangles.size(), 1u);
    EXPECT_TRUE(Elements::ElementFunction::IsSameArea(triangles[0]->m_LPnt, {a, b, c}))
        << "the second length's ends are A and B: C is the third's first end that is neither";
}

// Runs the tool through the rule manager: the button makes it current, Update steps it, and
// finishing must release it.
TEST_F(LengthTools, FromTheToolBarCircleToLengthBuildsOnceAndIsDropped)
{
    const Vector2 c{300, 300};
    Point(c);
    graph->AddElt(ElementBase::Make<ElementCircle>(c, Vector2{400, 300}, EltState::Constructed), 0, {}, true, false);
    Drawn(c, {400, 300});
    tools->Start(mouse.get());
    tools->SetActiveRules({"Circle To Length"}, {});
    // The button is found by the class name, whereas the rule was activated by its displayed name.
    tools->ruleButtonMap.at("RlCircleToLength").button->SimulateClickedUp();
    const auto tool = tools->GetRuleByName("RlCircleToLength");
    ASSERT_EQ(tools->currentRule, tool);

    Finger({300, 205}, MouseController::Type::ClicUp);
    tools->Update();
    EXPECT_EQ(Lengths(), 1u);
    EXPECT_EQ(tools->currentRule, nullptr) << "a finished tool is aborted and dropped";
    EXPECT_EQ(tool->m_State, RlBase::State::UnSelected);
    // With no current rule there is nothing left to step, so a second Update must not build again.
    tools->Update();
    EXPECT_EQ(Lengths(), 1u) << "one build per activation";
}

} // namespace
