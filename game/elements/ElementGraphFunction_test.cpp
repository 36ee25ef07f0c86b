#include "game/elements/ElementGraphFunction.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementLineHalf.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/skins/SkinManager.h"

#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

using namespace Mirabon::Zovudedu::Core::Elements;
using Mirabon::Zovudedu::Skins::SkinManager;
using Platform::Core::Vector2;
using State = ElementBase::State;
using F = ElementGraphFunction;

class GraphFunctionTest : public testing::Test {
protected:
    void SetUp() override { SkinManager::ResetInstance(); }
    void TearDown() override
    {
        SkinManager::ResetInstance();
        Platform::Core::Time::Reset();
    }
    template <class T>
    static std::shared_ptr<T> L(Vector2 a, Vector2 b, State st = State::Starter)
    {
        return ElementBase::Make<T>(a, b, st);
    }
    static std::shared_ptr<ElementCircle> C(Vector2 centre, float radius, State st = State::Starter)
    {
        return ElementBase::Make<ElementCircle>(centre, centre + Vector2{radius, 0}, st);
    }
};

struct Case {
    std::string rule;  // what the case says, shown when it fails
    std::function<F::PointList()> run;
    std::size_t points;
};

TEST_F(GraphFunctionTest, BoundaryCasesOfPairs)
{
    const auto seg = L<ElementLineSegment>({0, 0}, {10, 0});
    const auto circle = C({0, 0}, 10);
    const Case cases[] = {
        // Segments: the crossing must lie in both bands, ends included.
        {"Segments crossing inside both should meet.", [&] { return F::DetectIntersectLineLine(*seg, *L<ElementLineSegment>({5, -5}, {5, 5})); }, 1},
        {"A new segment ending on the other should meet it at that end.", [&] { return F::DetectIntersectLineLine(*seg, *L<ElementLineSegment>({5, 0}, {5, 10})); }, 1},
        {"A new segment stopping short of the other should not meet it.", [&] { return F::DetectIntersectLineLine(*seg, *L<ElementLineSegment>({5, 0.01f}, {5, 10})); }, 0},
        {"Crossing exactly at the existing segment's end should meet.", [&] { return F::DetectIntersectLineLine(*seg, *L<ElementLineSegment>({10, -5}, {10, 5})); }, 1},
        {"Crossing beyond the existing segment's end should not meet.", [&] { return F::DetectIntersectLineLine(*seg, *L<ElementLineSegment>({10.01f, -5}, {10.01f, 5})); }, 0},
        // Half-lines: only ahead of their origin.
        {"A half-line crossing ahead of its origin should meet.", [&] { return F::DetectIntersectLineLine(*seg, *L<ElementLineHalf>({5, 1}, {5, -10})); }, 1},
        {"A half-line whose origin lies on the segment should meet.", [&] { return F::DetectIntersectLineLine(*seg, *L<ElementLineHalf>({5, 0}, {5, 10})); }, 1},
        {"A half-line crossing behind its origin should not meet.", [&] { return F::DetectIntersectLineLine(*seg, *L<ElementLineHalf>({5, 0.01f}, {5, 10})); }, 0},
        {"An existing half-line is crossed only ahead of its origin.", [&] { return F::DetectIntersectLineLine(*L<ElementLineHalf>({5, 1}, {5, 10}), *L<ElementLine>({0, 0}, {10, 0})); }, 0},
        // Lines.
        {"Collinear elements should never meet.", [&] { return F::DetectIntersectLineLine(*seg, *L<ElementLine>({20, 0}, {30, 0})); }, 0},
        {"Parallel lines should not meet.", [&] { return F::DetectIntersectLineLine(*seg, *L<ElementLine>({0, 3}, {10, 3})); }, 0},
        // Line and circle: tangent at exactly the radius.
        {"A line through the centre should meet the circle twice.", [&] { return F::DetectIntersectLineCircle(*L<ElementLine>({-20, 0}, {20, 0}), *circle); }, 2},
        {"A line at exactly the radius should touch the circle once.", [&] { return F::DetectIntersectLineCircle(*L<ElementLine>({-20, 10}, {20, 10}), *circle); }, 1},
        {"A line just outside the radius should miss the circle.", [&] { return F::DetectIntersectLineCircle(*L<ElementLine>({-20, 10.01f}, {20, 10.01f}), *circle); }, 0},
        {"A nearly tangent line's two points within 1 unit should count once.", [&] { return F::DetectIntersectLineCircle(*L<ElementLine>({-20, 9.99f}, {20, 9.99f}), *circle); }, 1},
        {"A line cutting further in should give two points.", [&] { return F::DetectIntersectLineCircle(*L<ElementLine>({-20, 9.9f}, {20, 9.9f}), *circle); }, 2},
        {"A segment reaching only one side of the circle should meet it once.", [&] { return F::DetectIntersectLineCircle(*L<ElementLineSegment>({0, 0}, {20, 0}), *circle); }, 1},
        {"A segment inside the circle should not meet it.", [&] { return F::DetectIntersectLineCircle(*L<ElementLineSegment>({-5, 0}, {5, 0}), *circle); }, 0},
        // Circles: centres closer than 1 unit never meet.
        {"Circles with centres 0.9 apart should not meet.", [&] { return F::DetectIntersectCircleCircle(*circle, *C({0.9f, 0}, 10.5f)); }, 0},
        {"Circles with centres 1.1 apart should meet twice.", [&] { return F::DetectIntersectCircleCircle(*circle, *C({1.1f, 0}, 10.5f)); }, 2},
        {"Circles touching from outside should meet once.", [&] { return F::DetectIntersectCircleCircle(*circle, *C({20, 0}, 10)); }, 1},
        {"Circles apart should not meet.", [&] { return F::DetectIntersectCircleCircle(*circle, *C({20.5f, 0}, 10)); }, 0},
    };
    for (const auto& c : cases) {
        const auto points = c.run();
        EXPECT_EQ(points.size(), c.points) << c.rule;
        for (const auto& p : points) {
            EXPECT_EQ(p->GetState(), State::Constructed) << c.rule;
            EXPECT_EQ(p->m_ID, "NA") << "not inserted: " << c.rule;
        }
    }
}

TEST_F(GraphFunctionTest, TangentPointAndCrossingPositions)
{
    const auto tangent = F::DetectIntersectLineCircle(*L<ElementLine>({-20, 10}, {20, 10}), *C({0, 0}, 10));
    ASSERT_EQ(tangent.size(), 1u);
    EXPECT_NEAR(tangent[0]->m_Pos.x, 0.0f, 1e-4f);
    EXPECT_NEAR(tangent[0]->m_Pos.y, 10.0f, 1e-4f);
    const auto cross = F::DetectIntersectLineLine(*L<ElementLineSegment>({0, 0}, {10, 0}),
                                                  *L<ElementLineSegment>({3, -5}, {3, 5}));
    ASSERT_EQ(cross.size(), 1u);
    EXPECT_NEAR(cross[0]->m_Pos.x, 3.0f, 1e-4f);
    EXPECT_NEAR(cross[0]->m_Pos.y, 0.0f, 1e-4f);
}

TEST_F(GraphFunctionTest, FirstPointFoundKeepsItsPlace)
{
    F::PointList list;
    F::AddIfNotInside(list, ElementBase::Make<ElementPoint>(Vector2{0, 0}, State::Constructed));
    F::AddListELtIfNotInside(list, {ElementBase::Make<ElementPoint>(Vector2{0.9f, 0}, State::Constructed),
                                    ElementBase::Make<ElementPoint>(Vector2{1.1f, 0}, State::Constructed)});
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->m_Pos, Vector2(0, 0));
    EXPECT_EQ(list[1]->m_Pos, Vector2(1.1f, 0));
}

TEST_F(GraphFunctionTest, SearchOverAGraphLeavesOutTargetsAndFilteredCandidates)
{
    ElementGraphManager graph(nullptr, false);
    // Points at the ends so that the strokes are filed on their carriers.
    for (Vector2 p : {Vector2{0, 0}, Vector2{100, 0}, Vector2{0, 50}, Vector2{100, 50}}) {
        graph.AddElt(ElementBase::Make<ElementPoint>(p, State::Starter));
    }
    graph.AddElt(L<ElementLineSegment>({0, 0}, {100, 0}));
    const auto goal = L<ElementLineSegment>({0, 50}, {100, 50}, State::Target);
    graph.AddElt(goal, 0, {}, false, false);
    graph.AddElt(C({50, 80}, 5));

    const auto line = L<ElementLine>({50, -10}, {50, 200});
    EXPECT_EQ(F::DetectIntersect(graph, line).size(), 1u + 2u) << "the goal segment gives no point";
    EXPECT_EQ(F::DetectIntersect(graph, line, {L<ElementLineSegment>({0, 0}, {100, 0})}).size(), 2u)
        << "a filtered candidate, matched by class and place, gives no point";
    EXPECT_EQ(F::DetectIntersect(graph, line, {L<ElementLineHalf>({0, 0}, {100, 0})}).size(), 3u)
        << "another class does not match";
    EXPECT_TRUE(F::DetectIntersect(graph, L<ElementLine>({50, -10}, {50, 200}, State::Target)).empty())
        << "a goal line gets no points at all";
    EXPECT_TRUE(F::DetectIntersect(graph, ElementBase::Make<ElementPoint>(Vector2{5, 5}, State::Starter)).empty());
    EXPECT_TRUE(F::DetectIntersect(graph, nullptr).empty());

    const auto circle = C({50, 0}, 10);
    EXPECT_EQ(F::DetectIntersect(graph, circle).size(), 2u) << "the segment; the goal and the far circle give none";
}

} // namespace
