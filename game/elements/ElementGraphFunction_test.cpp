/*
 * Checks where straight strokes and circles cross, first on single pairs with answers worked out
 * by hand, then over whole graphs. For the random graphs, PairwiseCrossings builds the expected
 * answer the slow way, trying the candidates one after another with the pairwise functions, and
 * DetectIntersect must give the same places in the same order. That comparison leans on the
 * pairwise functions being right, which the table of boundary cases checks separately. Two tests
 * change the shared ElementFunction::m_EpsilonDist and put it back at the end. The random tests
 * use fixed seeds and also count the situations they are after, so that they cannot pass merely by
 * comparing empty results.
 */
#include "game/elements/ElementGraphFunction.h"

#include "game/elements/ElementFunction.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementLineHalf.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/skins/SkinManager.h"

#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace Mirabon::Zovudedu::Core::Elements;
using Mirabon::Zovudedu::Skins::SkinManager;
using Platform::Core::Vector2;
using State = ElementBase::State;
using F = ElementGraphFunction;

// Gives each test a fresh SkinManager and short makers for the elements, so that a case fits on
// one line.
class GraphFunctionTest : public testing::Test {
protected:
    void SetUp() override { SkinManager::ResetInstance(); }
    void TearDown() override
    {
        // The skin manager and the clock outlive a test, so what it left in them is cleared here
        // before the next one runs.
        SkinManager::ResetInstance();
        Platform::Core::Time::Reset();
    }
    // The order of a and b matters for a half-line: a is its origin and b only gives the
    // direction. Every kind passes through both points, but only a segment ends at b.
    template <class T>
    static std::shared_ptr<T> L(Vector2 a, Vector2 b, State st = State::Starter)
    {
        return ElementBase::Make<T>(a, b, st);
    }
    // A circle is made from its centre and a point on its rim, here the one straight to the right:
    // centre (50, 80) with radius 5 gives the rim point (55, 80).
    static std::shared_ptr<ElementCircle> C(Vector2 centre, float radius, State st = State::Starter)
    {
        return ElementBase::Make<ElementCircle>(centre, centre + Vector2{radius, 0}, st);
    }
};

// One row of the table. The call is kept as a function and run later in the loop, so that a
// failure is reported under its own rule and the remaining rows still run.
struct Case {
    std::string rule; // what the case says, shown when it fails
    std::function<F::PointList()> run;
    // The count after points at the same place have been merged, which can be lower than the
    // number of geometric crossings.
    std::size_t points;
};

TEST_F(GraphFunctionTest, BoundaryCasesOfPairs)
{
    // The lambdas below capture these two by reference, so the table must not outlive this
    // function. Sharing them is fine because the pairwise functions take their elements as const.
    const auto seg = L<ElementLineSegment>({0, 0}, {10, 0});
    const auto circle = C({0, 0}, 10);
    const Case cases[] = {
        // Segments: the crossing must lie in both bands, ends included.
        {"Segments crossing inside both should meet.",
         [&] {
             return F::DetectIntersectLineLine(*seg, *L<ElementLineSegment>({5, -5}, {5, 5}));
         },
         1},
        {"A new segment ending on the other should meet it at that end.",
         [&] {
             return F::DetectIntersectLineLine(*seg, *L<ElementLineSegment>({5, 0}, {5, 10}));
         },
         1},
        {"A new segment stopping short of the other should not meet it.",
         [&] {
             // The gap is only 0.01, so any tolerance at the ends of a segment has to stay below
             // that for this row to hold.
             return F::DetectIntersectLineLine(*seg, *L<ElementLineSegment>({5, 0.01f}, {5, 10}));
         },
         0},
        {"Crossing exactly at the existing segment's end should meet.",
         [&] {
             return F::DetectIntersectLineLine(*seg, *L<ElementLineSegment>({10, -5}, {10, 5}));
         },
         1},
        {"Crossing beyond the existing segment's end should not meet.",
         [&] {
             return F::DetectIntersectLineLine(*seg, *L<ElementLineSegment>({10.01f, -5}, {10.01f, 5}));
         },
         0},
        // Half-lines: only ahead of their origin.
        {"A half-line crossing ahead of its origin should meet.",
         [&] {
             // The half-line starts 1 unit above the segment and points down, so it reaches (5, 0)
             // ahead of its origin.
             return F::DetectIntersectLineLine(*seg, *L<ElementLineHalf>({5, 1}, {5, -10}));
         },
         1},
        {"A half-line whose origin lies on the segment should meet.",
         [&] {
             return F::DetectIntersectLineLine(*seg, *L<ElementLineHalf>({5, 0}, {5, 10}));
         },
         1},
        {"A half-line crossing behind its origin should not meet.",
         [&] {
             // Pointing up from just above the segment, its infinite line still passes through (5,
             // 0), but that place is 0.01 behind the origin.
             return F::DetectIntersectLineLine(*seg, *L<ElementLineHalf>({5, 0.01f}, {5, 10}));
         },
         0},
        {"An existing half-line is crossed only ahead of its origin.",
         [&] {
             // Here the half-line is the first argument, the existing element, so the sector check
             // is seen to apply to both sides and not only to the new stroke.
             return F::DetectIntersectLineLine(*L<ElementLineHalf>({5, 1}, {5, 10}), *L<ElementLine>({0, 0}, {10, 0}));
         },
         0},
        // Lines.
        {"Collinear elements should never meet.",
         [&] {
             // The line covers the whole segment, since both lie on y = 0. They share endless
             // points but no single crossing, so the answer is empty.
             return F::DetectIntersectLineLine(*seg, *L<ElementLine>({20, 0}, {30, 0}));
         },
         0},
        {"Parallel lines should not meet.",
         [&] {
             return F::DetectIntersectLineLine(*seg, *L<ElementLine>({0, 3}, {10, 3}));
         },
         0},
        // Line and circle: tangent at exactly the radius.
        {"A line through the centre should meet the circle twice.",
         [&] {
             return F::DetectIntersectLineCircle(*L<ElementLine>({-20, 0}, {20, 0}), *circle);
         },
         2},
        {"A line at exactly the radius should touch the circle once.",
         [&] {
             return F::DetectIntersectLineCircle(*L<ElementLine>({-20, 10}, {20, 10}), *circle);
         },
         1},
        {"A line just outside the radius should miss the circle.",
         [&] {
             return F::DetectIntersectLineCircle(*L<ElementLine>({-20, 10.01f}, {20, 10.01f}), *circle);
         },
         0},
        {"A nearly tangent line's two points within 1 unit should count once.",
         [&] {
             // Half the chord is sqrt(100 - 99.8001), about 0.45, so the two crossings lie about
             // 0.89 apart and the second is dropped as the same place.
             return F::DetectIntersectLineCircle(*L<ElementLine>({-20, 9.99f}, {20, 9.99f}), *circle);
         },
         1},
        {"A line cutting further in should give two points.",
         [&] {
             // Half the chord is now sqrt(100 - 98.01), about 1.41, so the points are about 2.8
             // apart and both are kept.
             return F::DetectIntersectLineCircle(*L<ElementLine>({-20, 9.9f}, {20, 9.9f}), *circle);
         },
         2},
        {"A segment reaching only one side of the circle should meet it once.",
         [&] {
             // The infinite line meets the circle at (-10, 0) and (10, 0), but only the second
             // lies between the segment's ends.
             return F::DetectIntersectLineCircle(*L<ElementLineSegment>({0, 0}, {20, 0}), *circle);
         },
         1},
        {"A segment inside the circle should not meet it.",
         [&] {
             return F::DetectIntersectLineCircle(*L<ElementLineSegment>({-5, 0}, {5, 0}), *circle);
         },
         0},
        // Circles: centres closer than 1 unit never meet.
        {"Circles with centres 0.9 apart should not meet.",
         [&] {
             // With radii 10 and 10.5 these circles do cross geometrically, because 0.9 is more
             // than the 0.5 between the radii. The empty answer therefore comes from the rule
             // about close centres, not from the circles missing each other.
             return F::DetectIntersectCircleCircle(*circle, *C({0.9f, 0}, 10.5f));
         },
         0},
        {"Circles with centres 1.1 apart should meet twice.",
         [&] {
             // The same radii just past the limit: the crossings are near (-4.1, 9.1) and (-4.1,
             // -9.1), far too distant from each other to be merged.
             return F::DetectIntersectCircleCircle(*circle, *C({1.1f, 0}, 10.5f));
         },
         2},
        {"Circles touching from outside should meet once.",
         [&] {
             return F::DetectIntersectCircleCircle(*circle, *C({20, 0}, 10));
         },
         1},
        {"Circles apart should not meet.",
         [&] {
             return F::DetectIntersectCircleCircle(*circle, *C({20.5f, 0}, 10));
         },
         0},
    };
    for (const auto& c : cases) {
        const auto points = c.run();
        EXPECT_EQ(points.size(), c.points) << c.rule;
        for (const auto& p : points) {
            // The pairwise functions only compute, so each point must come back in the state
            // Constructed and still without an ID from a graph.
            EXPECT_EQ(p->GetState(), State::Constructed) << c.rule;
            EXPECT_EQ(p->m_ID, "NA") << "not inserted: " << c.rule;
        }
    }
}

TEST_F(GraphFunctionTest, TangentPointAndCrossingPositions)
{
    const auto tangent = F::DetectIntersectLineCircle(*L<ElementLine>({-20, 10}, {20, 10}), *C({0, 0}, 10));
    // ASSERT rather than EXPECT, because the lines below read element 0, which does not exist if
    // the list is empty.
    ASSERT_EQ(tangent.size(), 1u);
    EXPECT_NEAR(tangent[0]->m_Pos.x, 0.0f, 1e-4f);
    EXPECT_NEAR(tangent[0]->m_Pos.y, 10.0f, 1e-4f);
    const auto cross =
        F::DetectIntersectLineLine(*L<ElementLineSegment>({0, 0}, {10, 0}), *L<ElementLineSegment>({3, -5}, {3, 5}));
    ASSERT_EQ(cross.size(), 1u);
    EXPECT_NEAR(cross[0]->m_Pos.x, 3.0f, 1e-4f);
    EXPECT_NEAR(cross[0]->m_Pos.y, 0.0f, 1e-4f);
}

TEST_F(GraphFunctionTest, FirstPointFoundKeepsItsPlace)
{
    F::PointList list;
    F::AddIfNotInside(list, ElementBase::Make<ElementPoint>(Vector2{0, 0}, State::Constructed));
    // A new point is compared only with the points already kept. The one at 0.9 is dropped for
    // being within 1 unit of the origin, and so it does not block the one at 1.1, although the two
    // are only 0.2 apart.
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
    // The vertical line meets the segment at (50, 0) and the circle at (50, 75) and (50, 85). It
    // also passes through the goal at (50, 50), so a total of 4 would mean that the target was not
    // left out.
    EXPECT_EQ(F::DetectIntersect(graph, line).size(), 1u + 2u) << "the goal segment gives no point";
    // The filter entry is a newly made segment, not the object held by the graph, so this only
    // works if entries are matched by what they are and where they lie rather than by pointer.
    EXPECT_EQ(F::DetectIntersect(graph, line, {L<ElementLineSegment>({0, 0}, {100, 0})}).size(), 2u)
        << "a filtered candidate, matched by class and place, gives no point";
    EXPECT_EQ(F::DetectIntersect(graph, line, {L<ElementLineHalf>({0, 0}, {100, 0})}).size(), 3u)
        << "another class does not match";
    EXPECT_TRUE(F::DetectIntersect(graph, L<ElementLine>({50, -10}, {50, 200}, State::Target)).empty())
        << "a goal line gets no points at all";
    EXPECT_TRUE(F::DetectIntersect(graph, ElementBase::Make<ElementPoint>(Vector2{5, 5}, State::Starter)).empty());
    EXPECT_TRUE(F::DetectIntersect(graph, nullptr).empty());

    // This circle crosses the segment at (40, 0) and (60, 0). The goal lies 50 units from its
    // centre, far outside the radius of 10.
    const auto circle = C({50, 0}, 10);
    EXPECT_EQ(F::DetectIntersect(graph, circle).size(), 2u) << "the segment; the goal and the far circle give none";
}

// The crossings as the pairwise functions give them: every candidate of the full
// list in order (elements, then the carriers' pieces), goals and the pieces of a
// straight stroke's own carrier (the one holding its two points) left out, each
// pair's points merged one by one into those found, the first at a place kept.
F::PointList PairwiseCrossings(const ElementGraphManager& graph, const ElementBase& stroke)
{
    ElementBase::ElementList candidates;
    for (int i = 0; i < graph.GetEltCount(); ++i) {
        candidates.push_back(graph.GetElt(i));
    }
    const auto pieces = graph.GetLSubEltFromCargo();
    candidates.insert(candidates.end(), pieces.begin(), pieces.end());
    F::PointList points;
    // At most one of these two casts succeeds. If both give null, no branch below fills a pair and
    // the result stays empty.
    const auto* line = dynamic_cast<const ElementLineBase*>(&stroke);
    const auto* circle = dynamic_cast<const ElementCircle*>(&stroke);
    ElementBase::ElementList own;
    for (int i = 0; line != nullptr && i < graph.GetEltCount(); ++i) {
        const auto carrier = std::dynamic_pointer_cast<ElementCargoLine>(graph.GetElt(i));
        // Both points must be found on the carrier and at different positions. A stroke so short
        // that both its ends match the same carrier point does not count as lying on that carrier.
        if (carrier && carrier->FindPntInList(line->m_P1) >= 0 && carrier->FindPntInList(line->m_P2) >= 0 &&
            carrier->FindPntInList(line->m_P1) != carrier->FindPntInList(line->m_P2)) {
            carrier->AddToListExistingSubElt(own);
        }
    }
    for (const auto& c : candidates) {
        // The stroke's own pieces are recognised by pointer, so own has to hold the very objects
        // that the graph hands out as candidates.
        if (!c || c->IsTarget() || std::find(own.begin(), own.end(), c) != own.end()) {
            continue;
        }
        const auto* otherLine = dynamic_cast<const ElementLineBase*>(c.get());
        const auto* otherCircle = dynamic_cast<const ElementCircle*>(c.get());
        F::PointList pair;
        if (line != nullptr && otherLine != nullptr) {
            // The existing element goes first and the stroke second, as the parameters of
            // DetectIntersectLineLine ask. In the mixed branches the straight element goes first,
            // whichever of the two is the stroke.
            pair = F::DetectIntersectLineLine(*otherLine, *line);
        } else if (line != nullptr && otherCircle != nullptr) {
            pair = F::DetectIntersectLineCircle(*line, *otherCircle);
        } else if (circle != nullptr && otherLine != nullptr) {
            pair = F::DetectIntersectLineCircle(*otherLine, *circle);
        } else if (circle != nullptr && otherCircle != nullptr) {
            pair = F::DetectIntersectCircleCircle(*circle, *otherCircle);
        }
        // Merging must follow the candidate order, since the order decides what survives. With a
        // same-place distance of 1, places 0, 0.9 and 1.8 on a line leave 0 and 1.8, but if 0.9
        // came first it alone would remain.
        F::AddListELtIfNotInside(points, pair);
    }
    return points;
}

// Two searches make separate point objects, so their results are compared by position. Comparing
// the vectors checks count and order as well.
std::vector<Vector2> Places(const F::PointList& points)
{
    std::vector<Vector2> places;
    for (const auto& p : points) {
        places.push_back(p->m_Pos);
    }
    return places;
}

TEST_F(GraphFunctionTest, CrowdedCrossingsKeepTheFirstPointAtEachPlaceInCandidateOrder)
{
    // A fan of segments through one place and a ring of circles around it, so
    // that a stroke near that place meets many of them within the same-place
    // distance of each other, and scattered strokes elsewhere.
    ElementGraphManager graph(nullptr, false);
    // The fixed seed makes a run repeatable. All draws come from this one generator in sequence,
    // so adding or removing a draw changes every later element and may shift the counts checked at
    // the end.
    std::mt19937 random(2026);
    std::uniform_real_distribution<float> pos(100.0f, 900.0f);
    std::uniform_real_distribution<float> jitter(-0.6f, 0.6f);
    const auto segment = [&](Vector2 a, Vector2 b) {
        graph.AddElt(ElementBase::Make<ElementPoint>(a, State::Starter), 0, true, false);
        graph.AddElt(ElementBase::Make<ElementPoint>(b, State::Starter), 0, true, false);
        graph.AddElt(L<ElementLineSegment>(a, b), 0, true, false);
    };
    const Vector2 hub{500, 500};
    // Steps of 0.13 radians over 24 segments reach 2.99, just short of half a turn, so the fan
    // spreads over nearly all directions without two segments sharing one.
    for (int k = 0; k < 24; ++k) {
        const float t = 0.13f * static_cast<float>(k);
        const Vector2 d{std::cos(t), std::sin(t)};
        // The braces guarantee that x is drawn before y. With parentheses the order of the two
        // calls would be left to the compiler.
        const Vector2 off{jitter(random), jitter(random)};
        segment(hub + off - d * 200.0f, hub + off + d * 200.0f);
    }
    for (int k = 0; k < 6; ++k) {
        // The centre lies about 40 units from the hub and the radius is 40, so each rim passes
        // within a unit of the hub, where the segments cross too.
        graph.AddElt(C(hub + Vector2{jitter(random), 40.0f + jitter(random)}, 40.0f), 0, true, false);
    }
    for (int k = 0; k < 20; ++k) {
        const Vector2 a{pos(random), pos(random)};
        segment(a, a + Vector2{jitter(random) * 300.0f, 150.0f});
    }

    // A candidate that matches nothing sends the search over the full list.
    const ElementBase::ElementList nothing{L<ElementLineHalf>({-5000, -5000}, {-4000, -5000})};
    // The distance is a static shared with all other code, so the old value is kept and restored
    // after the loops. Only EXPECT is used in between, because a failing ASSERT would return
    // before the restore.
    const float kept = ElementFunction::m_EpsilonDist;
    std::size_t crowded = 0;
    // The value is compared as a squared distance: 1 means 1 unit and 2.5 about 1.58. With 0,
    // distinct places are no longer merged, so the order of the whole list is compared.
    for (const float epsilon : {1.0f, 2.5f, 0.0f}) {
        ElementFunction::m_EpsilonDist = epsilon;
        for (int k = 0; k < 12; ++k) {
            const float t = 0.37f * static_cast<float>(k);
            const Vector2 d{std::cos(t), std::sin(t)};
            const Vector2 through = hub + Vector2{jitter(random), jitter(random)};
            // All three strokes pass through the same place near the hub. The circle does so
            // because its centre is 40 units away from it and its radius is 40.
            const std::shared_ptr<ElementBase> strokes[] = {
                L<ElementLineSegment>(through - d * 300.0f, through + d * 300.0f),
                L<ElementLine>(through - d, through + d),
                C(through + d * 40.0f, 40.0f),
            };
            for (const auto& stroke : strokes) {
                const auto found = F::DetectIntersect(graph, stroke, nothing);
                const auto pairwise = PairwiseCrossings(graph, *stroke);
                EXPECT_EQ(Places(found), Places(pairwise)) << "epsilon " << epsilon << ", stroke " << k;
                // Counts the strokes with more than 20 separate points, to show below that the
                // comparison was made on crowded lists.
                crowded += pairwise.size() > 20 ? 1 : 0;
            }
        }
    }
    ElementFunction::m_EpsilonDist = kept;
    EXPECT_GT(crowded, 10u) << "the strokes meet many elements";
}

TEST_F(GraphFunctionTest, LinesCrossingAtSmallAnglesMeetUnlessTheyAreTheSameLine)
{
    // Long segments through one place, at angles about the angle epsilon: the
    // crossing counts unless the two lines, as infinite lines, are the same.
    const float base = 0.3f;
    const auto existing = L<ElementLineSegment>(Vector2{std::cos(base), std::sin(base)} * -800.0f,
                                                Vector2{std::cos(base), std::sin(base)} * 800.0f);
    std::size_t met = 0;
    std::size_t same = 0;
    // Most of the small angles lie close around 0.01 radians. The last two do the same from the
    // other side: they are about 0.0101 and 0.01 short of half a turn, where the direction is
    // reversed but the line is nearly the same.
    for (const float angle :
         {0.002f, 0.008f, 0.0099f, 0.0101f, 0.0105f, 0.011f, 0.0115f, 0.013f, 0.02f, 0.2f, 3.1315f, 3.1316f}) {
        const Vector2 d{std::cos(base + angle), std::sin(base + angle)};
        // The shift of 0.3 keeps the crossing away from the middle of the segments. At the angle
        // 0.002 it moves about 0.3 * sin(0.302) / sin(0.002), or 45 units, along the existing one,
        // still well within its 800.
        const auto stroke = L<ElementLineSegment>(d * -900.0f + Vector2{0.3f, 0}, d * 900.0f + Vector2{0.3f, 0});
        // Both segments are copied into plain lines, because the question is whether their
        // infinite lines coincide. Comparing the segments themselves would bring their different
        // ends into it.
        ElementLine a;
        a.m_P1 = existing->m_P1;
        a.m_P2 = existing->m_P2;
        ElementLine b;
        b.m_P1 = stroke->m_P1;
        b.m_P2 = stroke->m_P2;
        Vector2 I;
        const bool crosses = ElementFunction::IntersectLineLine(a.m_P1, a.m_P2, b.m_P1, b.m_P2, I) &&
                             existing->PntIsInSector(I) && stroke->PntIsInSector(I);
        const bool expected = crosses && !a.IsSamePlace(&b);
        EXPECT_EQ(F::DetectIntersectLineLine(*existing, *stroke).size(), expected ? 1u : 0u) << "angle " << angle;
        met += expected ? 1 : 0;
        // Counts only the crossings rejected for being the same line, not strokes that failed to
        // cross. Together with met it proves that the chosen angles fall on both sides of the
        // limit.
        same += crosses && !expected ? 1 : 0;
    }
    EXPECT_GT(met, 3u);
    EXPECT_GT(same, 1u) << "some of them are the same line";
}

TEST_F(GraphFunctionTest, CirclesMeetTheCarriersPiecesWhereverTheyTouchTheirLines)
{
    // Carriers of every direction cut into many pieces by the points of crossing
    // segments, and circles of many sizes placed across them, tangent to them,
    // just beyond them and around their pieces' ends: the search through the
    // index must find what every pair finds, in the same order.
    ElementGraphManager graph(nullptr, false);
    std::mt19937 random(31);
    std::uniform_real_distribution<float> pos(150.0f, 850.0f);
    std::uniform_real_distribution<float> angle(0.0f, 6.2831853f);
    std::vector<std::pair<Vector2, Vector2>> lines;
    for (int k = 0; k < 36; ++k) {
        const Vector2 a{pos(random), pos(random)};
        // The first four run exactly or nearly along the axes, directions that random angles would
        // hardly ever give.
        const float t = k < 4 ? 1.5707963f * static_cast<float>(k) : angle(random);
        const Vector2 b = a + Vector2{std::cos(t), std::sin(t)} * 260.0f;
        graph.AddElt(ElementBase::Make<ElementPoint>(a, State::Starter), 0, true, false);
        graph.AddElt(ElementBase::Make<ElementPoint>(b, State::Starter), 0, true, false);
        if (k % 6 == 5) {
            // Every sixth stroke is an infinite line, so circles can also meet it beyond a and b.
            graph.AddElt(L<ElementLine>(a, b), 0, true, false);
        } else {
            graph.AddElt(L<ElementLineSegment>(a, b), 0, true, false);
        }
        lines.emplace_back(a, b);
    }
    std::uniform_real_distribution<float> radius(0.5f, 320.0f);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const float gaps[] = {0.0f, 0.001f, -0.001f, 0.3f, -0.3f, 1.0f, 2.0f, 3.9f, 4.1f, 5.0f, 6.5f, -4.0f};
    std::size_t met = 0;
    for (int k = 0; k < 240; ++k) {
        // Beside a carrier's line at a chosen gap from its circle, or anywhere.
        const auto& [a, b] = lines[static_cast<std::size_t>(k) % lines.size()];
        const Vector2 d = (b - a) * (1.0f / Vector2::Distance(a, b));
        const Vector2 n{-d.y, d.x};
        const float r = k % 3 == 0 ? radius(random) * 0.1f : radius(random);
        const float gap = gaps[static_cast<std::size_t>(k) % std::size(gaps)];
        // The factor runs from -0.2 to 1.2, so the foot may lie up to 52 units past either end of
        // the 260-unit stretch, and some circles touch the line where a segment no longer reaches.
        const Vector2 foot = a + (b - a) * (unit(random) * 1.4f - 0.2f);
        // The centre stands r + gap away from the line, so a gap of 0 makes the circle tangent, a
        // positive one leaves it clear and a small negative one lets it cut. With r = 10 and a gap
        // of -0.3 the centre is 9.7 away and the chord about 4.9 long. Every fourth circle ignores
        // the gap and is placed at random.
        const Vector2 centre = k % 4 == 3 ? Vector2{pos(random), pos(random)} : foot + n * (r + gap);
        const auto circle = C(centre, r);
        const auto found = F::DetectIntersect(graph, circle);
        const auto pairwise = PairwiseCrossings(graph, *circle);
        EXPECT_EQ(Places(found), Places(pairwise)) << "circle " << k << " radius " << r << " gap " << gap;
        met += pairwise.empty() ? 0 : 1;
    }
    EXPECT_GT(met, 150u) << "most circles meet something";
}

TEST_F(GraphFunctionTest, StraightStrokesLeaveOutTheirOwnCarrierAtEverySamePlaceDistance)
{
    // Carriers cut by crossings, and straight strokes between points of one of
    // them, their ends moved off those points, across the line and along it, by
    // less and more than the same-place distance: the search through the index
    // must find what every pair finds, own carrier left out, in the same order.
    ElementGraphManager graph(nullptr, false);
    std::mt19937 random(61);
    std::uniform_real_distribution<float> pos(150.0f, 850.0f);
    std::uniform_real_distribution<float> angle(0.0f, 6.2831853f);
    for (int k = 0; k < 30; ++k) {
        const Vector2 a{pos(random), pos(random)};
        const float t = k < 4 ? 1.5707963f * static_cast<float>(k) : angle(random);
        const Vector2 b = a + Vector2{std::cos(t), std::sin(t)} * 300.0f;
        graph.AddElt(ElementBase::Make<ElementPoint>(a, State::Starter), 0, true, false);
        graph.AddElt(ElementBase::Make<ElementPoint>(b, State::Starter), 0, true, false);
        graph.AddElt(L<ElementLineSegment>(a, b), 0, true, false);
    }
    std::vector<std::shared_ptr<ElementCargoLine>> carriers;
    for (int i = 0; i < graph.GetEltCount(); ++i) {
        if (auto carrier = std::dynamic_pointer_cast<ElementCargoLine>(graph.GetElt(i))) {
            carriers.push_back(std::move(carrier));
        }
    }
    // This check stands before the distance is changed, so returning early here leaves the shared
    // value untouched.
    ASSERT_GT(carriers.size(), 10u);
    const float kept = ElementFunction::m_EpsilonDist;
    std::size_t own = 0;
    std::size_t others = 0;
    for (const float epsilon : {1.0f, 2.5f, 6.25f}) {
        ElementFunction::m_EpsilonDist = epsilon;
        // The setting is a squared distance, so the root gives the length in units: 6.25 means
        // points up to about 2.5 apart count as one place.
        const float reach = std::sqrt(epsilon);
        for (std::size_t k = 0; k < carriers.size(); ++k) {
            const auto& points = carriers[k]->GetLPoint();
            // The world ends are the first and last points.
            if (points.size() < 4) {
                continue;
            }
            const Vector2 p = points[1]->m_Pos;
            const Vector2 q = points[points.size() - 2]->m_Pos;
            const Vector2 d = (q - p) * (1.0f / Vector2::Distance(p, q));
            const Vector2 n{-d.y, d.x};
            // The offsets are fractions of the same-place distance. At a reach of 2.5, 0.95 moves
            // an end by 2.375, so it still matches its point, while 1.05 moves it by 2.625, just
            // too far.
            for (const float off : {0.0f, 0.6f, 0.95f, 1.05f, 1.4f}) {
                const Vector2 across = n * (off * reach);
                const Vector2 along = d * (off * reach);
                // The two ends are moved in different ways, so the strokes are tilted or stretched
                // against the carrier instead of merely being shifted alongside it.
                const std::shared_ptr<ElementBase> strokes[] = {
                    L<ElementLineSegment>(p + across, q - across),
                    L<ElementLine>(p - along, q + across),
                    L<ElementLineHalf>(p + across, q + along),
                };
                for (const auto& stroke : strokes) {
                    const auto found = F::DetectIntersect(graph, stroke);
                    const auto pairwise = PairwiseCrossings(graph, *stroke);
                    EXPECT_EQ(Places(found), Places(pairwise))
                        << "epsilon " << epsilon << ", carrier " << k << ", off " << off;
                    // The cast needs no check, because all three strokes made above are line
                    // kinds.
                    const auto& line = static_cast<const ElementLineBase&>(*stroke);
                    const bool held =
                        carriers[k]->FindPntInList(line.m_P1) >= 0 && carriers[k]->FindPntInList(line.m_P2) >= 0;
                    (held ? own : others) += 1;
                }
            }
        }
    }
    ElementFunction::m_EpsilonDist = kept;
    // Both counts are needed: one shows that the rule about the own carrier was put to use, the
    // other that strokes just off it were compared as well.
    EXPECT_GT(own, 50u) << "many strokes lie on their own carrier";
    EXPECT_GT(others, 50u) << "many do not";
}

} // namespace
