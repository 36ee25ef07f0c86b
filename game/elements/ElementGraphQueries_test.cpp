/*
 * Checks an element graph's lookups, duplicate searches, neighbour maps and carrier queries on
 * small boards built through AddElt. The early tests state answers worked out by hand; the later
 * ones draw many strokes, mostly from fixed random seeds, and compare the indexed answer with a
 * plain walk of the same lists or with the elements' own geometric tests. Order matters
 * throughout: points are normally added before the strokes that pass through them, because a
 * segment drawn between known points becomes pieces on a carrier line, while one without end
 * points stays an element of its own. Counters at the end of the larger tests make sure the
 * comparisons were not all between empty answers.
 */
#include "game/elements/ElementGraphManager.h"

#include "game/elements/ElementKind.h"
#include "game/elements/ElementLengthManager.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementLineHalf.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/shapes/ElementShapeBase.h"
#include "game/elements/skins/SkinManager.h"
#include "game/proofs/ComboManager.h"

#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

using namespace Mirabon::Zovudedu::Core::Elements;
using Mirabon::Zovudedu::Skins::SkinManager;
using Platform::Core::Vector2;
using State = ElementBase::State;
using AcceptSnap = ElementGraphManager::AcceptSnap;

// GoogleTest builds a new fixture object for each test, so the graph starts empty every time. The
// skin manager and the clock are shared by the whole process and have to be reset by hand, or one
// test's state would reach the next.
class GraphQueryTest : public testing::Test {
protected:
    // Resetting here as well as in TearDown keeps the test independent of whatever ran earlier in
    // the same process, including code outside this fixture.
    void SetUp() override { SkinManager::ResetInstance(); }
    void TearDown() override
    {
        SkinManager::ResetInstance();
        Platform::Core::Time::Reset();
    }
    // AddElt's result is dropped, so a point refused as a duplicate is still returned although the
    // graph does not hold it. Tests that depend on the insertion check the element count or call
    // AddElt themselves.
    std::shared_ptr<ElementPoint> AddPnt(float x, float y, State st = State::Starter)
    {
        auto p = ElementBase::Make<ElementPoint>(Vector2{x, y}, st);
        graph.AddElt(p, 0, {}, false, false);
        return p;
    }
    // Goes through AddElt's default arguments, unlike AddPnt. What the stroke turns into depends
    // on the points already present, so callers add those first.
    void AddSeg(Vector2 a, Vector2 b) { graph.AddElt(ElementBase::Make<ElementLineSegment>(a, b, State::Starter)); }
    // Only makes the length; nothing is inserted. Tests can therefore hand it to the graph or to a
    // length manager of their own, or use it purely as a probe.
    std::shared_ptr<ElementLength> Len(Vector2 a, Vector2 b)
    {
        return ElementBase::Make<ElementLength>(a, b, State::Starter, false);
    }

    ElementGraphManager graph{nullptr, false};
};

// --- lists and counts ---------------------------------------------------------

TEST_F(GraphQueryTest, IndexesRunOverElementsThenLengths)
{
    // The two points take indexes 0 and 1, so the length answers to index 2 and its id ends in the
    // same number, though it is kept in a separate list.
    AddPnt(0, 0);
    AddPnt(10, 0);
    auto len = Len({0, 0}, {10, 0});
    graph.AddElt(len);
    EXPECT_EQ(len->m_ID, "ElementLength2");
    EXPECT_EQ(graph.GetEltCount(), 3);
    EXPECT_EQ(graph.GetElt(2), len) << "an index equal to the element count is the first length";
    // Both ends of the range answer null instead of failing: -1 lies below the first element and 3
    // is one past the last of the three.
    EXPECT_FALSE(graph.GetElt(-1));
    EXPECT_FALSE(graph.GetElt(3));
    EXPECT_EQ(graph.GetEltByID("ElementLength2"), len);
    EXPECT_EQ(graph.GetPointByID("ElementPoint1"), graph.elements[1]);
    // The id exists but belongs to a length. The lookup for points must answer null here, not
    // return an element of another kind.
    EXPECT_FALSE(graph.GetPointByID("ElementLength2"));
    EXPECT_EQ(graph.GetTopElements().size(), 3u);
}

TEST_F(GraphQueryTest, IdsFollowInsertionSplitsRenamesAndRemoval)
{
    AddPnt(0, 0);
    AddPnt(100, 0);
    AddSeg({0, 0}, {100, 0});
    // The unchecked cast relies on insertion order: the points hold slots 0 and 1, so the carrier
    // made for the segment is element 2.
    const auto& cargo = static_cast<const ElementCargoLine&>(*graph.elements[2]);
    ASSERT_EQ(cargo.GetLExistingSubElt().size(), 1u);
    const auto piece = cargo.GetLExistingSubElt()[0];
    EXPECT_EQ(graph.GetEltByID(piece->m_ID), piece) << "a carrier's piece is found by its id";

    // A point on the segment splits it: both pieces are found, under their ids.
    const auto middle = AddPnt(50, 0);
    // The list is read again after the insertion, since the point at 50 turns the one piece 0 to
    // 100 into 0 to 50 and 50 to 100.
    const auto pieces = cargo.GetLExistingSubElt();
    ASSERT_EQ(pieces.size(), 2u);
    for (const auto& p : pieces) {
        EXPECT_EQ(graph.GetEltByID(p->m_ID), p) << p->m_ID;
    }
    EXPECT_EQ(graph.GetEltByID(middle->m_ID), middle);

    // An id changed behind the graph's back is not answered under the old one.
    const std::string old = middle->m_ID;
    // The id is a public field, so writing it tells the graph nothing. A lookup has to compare
    // with the id the element carries now, and still find the element under a name it was never
    // told about.
    middle->m_ID = "Renamed";
    EXPECT_EQ(graph.GetEltByID(old), nullptr);
    EXPECT_EQ(graph.GetEltByID("Renamed"), middle);

    // Removal is done while the element carries the changed id, so it must not depend on the id
    // given at insertion.
    ASSERT_TRUE(graph.RemoveElt(middle));
    EXPECT_EQ(graph.GetEltByID("Renamed"), nullptr);
    EXPECT_EQ(graph.GetEltByID(""), nullptr);
}

TEST_F(GraphQueryTest, NearestPointsAndTolerances)
{
    const auto p = AddPnt(10, 10);
    AddPnt(20, 10);
    // AffinePnt answers the nearby point when one is close enough and otherwise gives its argument
    // back unchanged. The limit is strict at 0.1: as a float, 10.1 lies slightly above 10.1, so
    // its distance from 10 comes out just over the limit.
    EXPECT_EQ(graph.AffinePnt({10.09f, 10}), Vector2(10, 10)) << "0.09 away snaps";
    EXPECT_EQ(graph.AffinePnt({10.1f, 10}), Vector2(10.1f, 10)) << "0.1 away does not";
    EXPECT_EQ(graph.GetPoint({10.05f, 10}), p);
    EXPECT_FALSE(graph.GetPoint({10.5f, 10}));

    Vector2 found;
    // The distance works both ways: it goes in as the search limit and comes out as the distance
    // found. Both points are exactly 5 from (15, 10), so a limit of 5 is inclusive, while 4 below
    // reaches neither.
    float dist = 5.0f;
    EXPECT_TRUE(graph.FindNearestPnt({15, 10}, found, dist));
    EXPECT_EQ(found, Vector2(20, 10)) << "a later point at an equal distance wins";
    EXPECT_FLOAT_EQ(dist, 5.0f);
    dist = 4.0f;
    EXPECT_FALSE(graph.FindNearestPnt({15, 10}, found, dist));
}

TEST_F(GraphQueryTest, PointsSortedByXThenY)
{
    // Inserted out of order on purpose, with two points sharing x = 5 so that y has to decide
    // between them. The goal point is left out under NoTarget and makes the fourth entry under
    // All.
    AddPnt(5, 3);
    AddPnt(0, 0);
    AddPnt(5, 1);
    AddPnt(50, 50, State::Target);
    const auto sorted = graph.GetTriLPoint(AcceptSnap::NoTarget);
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0]->m_Pos, Vector2(0, 0));
    EXPECT_EQ(sorted[1]->m_Pos, Vector2(5, 1));
    EXPECT_EQ(sorted[2]->m_Pos, Vector2(5, 3));
    EXPECT_EQ(graph.GetTriLPoint(AcceptSnap::All).size(), 4u);
}

TEST_F(GraphQueryTest, CirclesByCentreAndRadius)
{
    // The second position is a point on the rim, so the radius is the distance between the two,
    // here 10.
    auto c = ElementBase::Make<ElementCircle>(Vector2{0, 0}, Vector2{10, 0}, State::Starter);
    graph.AddElt(c);
    EXPECT_EQ(graph.GetLCircle().size(), 1u);
    // This lookup is much finer than the duplicate test: a radius off by 0.0005 still matches,
    // while 0.002 in either the radius or the centre does not.
    EXPECT_EQ(graph.GetLCircle({0, 0}, 10.0005f), c);
    EXPECT_FALSE(graph.GetLCircle({0, 0}, 10.002f));
    EXPECT_FALSE(graph.GetLCircle({0.002f, 0}, 10.0f));
    EXPECT_TRUE(graph.GetLSegRadiusFromCircle(*c).empty()) << "no point at the centre";

    // The radius search needs a point at the centre, hence the empty answer before this one is
    // added. The three strokes from the centre are 10.5, 5 and 30 long against a radius of 10,
    // which gives one nearly right, one too short and one that the circle cuts at (0, 10).
    AddPnt(0, 0);
    AddPnt(10.5f, 0);
    AddPnt(-5, 0);
    AddPnt(0, 30);
    AddSeg({0, 0}, {10.5f, 0});
    AddSeg({0, 0}, {-5, 0});
    AddSeg({0, 0}, {0, 30});
    const auto radii = graph.GetLSegRadiusFromCircle(*c);
    ASSERT_EQ(radii.size(), 2u) << "the long stroke, cut by the circle, and the one ending near it; not the short one";
    EXPECT_TRUE(radii[0]->IsSameSeg({0, 0}, {10.5f, 0})) << "no cut within 1 of its end; 0.5 from the radius";
    EXPECT_TRUE(radii[1]->IsSameSeg({0, 0}, {0, 10}));
}

TEST_F(GraphQueryTest, ACircleIsADuplicateWithinTheTolerancesNearAndFarOut)
{
    // The duplicate search passes over circles by the bounds kept beside the
    // list: it must still find every circle the circle's own test matches, at
    // the edge of both tolerances and where floats are coarse.
    std::vector<std::shared_ptr<ElementCircle>> held;
    // The lambda returns nothing because ASSERT_TRUE leaves its function with a plain return,
    // which only compiles in a void function.
    const auto add = [&](Vector2 centre, float radius) {
        held.push_back(ElementBase::Make<ElementCircle>(centre, centre + Vector2{radius, 0}, State::Starter));
        ASSERT_TRUE(graph.AddElt(held.back(), 0, {}, false, false));
    };
    // The four circles range from an ordinary size to coordinates where floats are coarse. At
    // 3.0e7 neighbouring floats are 2 apart, so a shift of 0.7 vanishes and one of 1.01 becomes 2.
    add({100, 100}, 40);
    add({-3000, 250.5f}, 0.5f);
    add({1.0e6f, -2.0e6f}, 3.0e5f);
    add({3.0e7f, 3.0e7f}, 1.0e7f);
    struct Case {
        Vector2 shift;
        float grow;
    };
    // The cases straddle both tolerances. Centre shifts have lengths such as 0.99 for (0.7, 0.7)
    // and 1.03 for (0.75, 0.7), either side of 1; radius changes of 0.09 and -0.11 lie either side
    // of 0.1. One case combines both just inside the limits.
    const Case cases[] = {{{0.7f, 0.7f}, 0.0f},    {{0.75f, 0.7f}, 0.0f}, {{0.0f, 0.0f}, 0.09f}, {{0.0f, 0.0f}, -0.11f},
                          {{-0.99f, 0.0f}, 0.09f}, {{0.0f, 1.01f}, 0.0f}, {{1.5f, 0.0f}, 0.0f},  {{0.0f, 0.0f}, 2.0f}};
    for (const auto& circle : held) {
        for (const Case& c : cases) {
            const Vector2 centre = circle->m_Center + c.shift;
            const auto probe = ElementBase::Make<ElementCircle>(centre, centre + Vector2{circle->m_Radius + c.grow, 0},
                                                                State::Starter);
            // The expected answer is computed, not written in the table, since rounding far out
            // changes which cases match. All held circles are asked because the search may match
            // any of them, not only the one the probe was derived from.
            const bool expected =
                std::any_of(held.begin(), held.end(), [&](const auto& h) { return probe->IsSamePlace(h.get()); });
            EXPECT_EQ(graph.FindIfEltAlreadyExist(probe, AcceptSnap::All), expected)
                << centre.x << "," << centre.y << " r " << probe->m_Radius;
        }
    }
    // A pair worked out by hand, so the test does not rest on IsSamePlace alone. The first probe
    // is 0.85 from the centre (100, 100) with radius 40.05 and matches; the second has the same
    // radius but lies 1.2 away and does not.
    EXPECT_TRUE(graph.FindIfEltAlreadyExist(
        ElementBase::Make<ElementCircle>(Vector2{100.6f, 99.4f}, Vector2{140.65f, 99.4f}, State::Starter),
        AcceptSnap::All));
    EXPECT_FALSE(graph.FindIfEltAlreadyExist(
        ElementBase::Make<ElementCircle>(Vector2{101.2f, 100}, Vector2{141.2f, 100}, State::Starter), AcceptSnap::All));
}
TEST_F(GraphQueryTest, StatesKindsAndSegments)
{
    // The middle point is in another state and lies on the stroke added last, so it cuts the
    // stroke in two while staying out of the Starter counts below.
    AddPnt(0, 0);
    AddPnt(10, 0, State::Contextible);
    AddPnt(20, 0);
    AddSeg({0, 0}, {20, 0});
    EXPECT_EQ(graph.GetElementsForState({State::Contextible}).size(), 1u);
    EXPECT_EQ(graph.GetElementsForState({State::Starter, State::Starter}).size(), 2u * (2u + 1u + 2u))
        << "one entry per matching state of the array: two points, the carrier and two pieces, twice";
    EXPECT_EQ(graph.GetLLineSegment().size(), 2u);
    // Ends may be given in either order, and the piece from 0 to 10 is found either way.
    EXPECT_TRUE(graph.EltLineSegmentExist({10, 0}, {0, 0}));
    EXPECT_FALSE(graph.EltLineSegmentExist({0, 0}, {20, 0})) << "the pieces, not the stroke";
    EXPECT_EQ(graph.GetElementFromType<ElementLineSegment>().size(), 2u);
    EXPECT_EQ(graph.GetElementFromType(std::vector<std::string>{"ElementPoint"}).size(), 3u);
    EXPECT_EQ(graph.GetLCargo().size(), 1u);
    // Three points and two pieces: the carrier itself is left out but what it holds is listed.
    EXPECT_EQ(graph.GetAllElementsNoCargo().size(), 3u + 2u);
    EXPECT_EQ(graph.GetLPntOnElt(graph.GetLLineSegment()[0].get()).size(), 2u);
    EXPECT_TRUE(graph.GetLPntOnElt(nullptr).empty());

    // Asked for the whole stroke from 0 to 20, which no single element covers, the search answers
    // with the pieces that make it up. The probe is never inserted.
    const auto pieces = graph.FindIfElementLineAlreadyExistAndGetElementLine(
        *ElementBase::Make<ElementLineSegment>(Vector2{0, 0}, Vector2{20, 0}, State::Starter));
    ASSERT_TRUE(pieces);
    EXPECT_EQ(pieces->size(), 2u);
    // The two pieces have four ends, but (10, 0) is shared, so three points come back.
    EXPECT_EQ(graph.GetPntFromEltLineSeg(graph.GetLLineSegment()).size(), 3u) << "each point once";
}

TEST_F(GraphQueryTest, CarriersByPointAndDirection)
{
    const auto a = AddPnt(0, 0);
    AddPnt(10, 0);
    AddPnt(0, 10);
    AddSeg({0, 0}, {10, 0});
    AddSeg({0, 0}, {0, 10});
    std::vector<std::shared_ptr<ElementCargoLine>> cargos;
    // The carriers are also written to the vector passed in, which the next call uses to find the
    // points common to all of them. The two strokes meet only at the origin.
    EXPECT_EQ(graph.GetCargoLineFromPnt(*a, cargos).size(), 2u);
    const auto common = graph.GetLPointFromCargo(cargos);
    ASSERT_EQ(common.size(), 1u);
    EXPECT_EQ(common[0], a);
    // With no carriers there is nothing to intersect, and the answer is empty, not every point of
    // the graph.
    EXPECT_TRUE(graph.GetLPointFromCargo(std::vector<std::shared_ptr<ElementCargoLine>>{}).empty());

    // (3, 0) is no point of the graph, only a position on the stroke. The carrier is identified
    // through a point it is known to hold.
    const auto horizontal = graph.GetCargoLineFromPntDirection({3, 0}, {1, 0});
    ASSERT_TRUE(horizontal);
    EXPECT_TRUE(horizontal->ContainPnt({10, 0}));

    const auto piece = graph.GetSubSegFromPntDir({0, 0}, {1, 0}, -1.0f);
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->m_P2, Vector2(10, 0));
    EXPECT_FALSE(graph.GetSubSegFromPntDir({0, 0}, {-1, 0}, -1.0f)) << "nothing drawn that way";
    // A direction of (1, 0.01) is about 0.01 radians off the stroke: ten times the default
    // tolerance, so nothing is found, but well inside the 0.1 passed next.
    EXPECT_FALSE(graph.GetSubSegFromPntDir({0, 0}, {1, 0.01f}, -1.0f)) << "-1 means 0.001 radians";
    EXPECT_TRUE(graph.GetSubSegFromPntDir({0, 0}, {1, 0.01f}, 0.1f));
}

TEST_F(GraphQueryTest, TheCarrierByPointAndDirectionRunsThroughThePointNotBesideIt)
{
    // Two parallels 15 units apart, the lower one first in the list. Seen from
    // the lower support's world end, 1900 units and more away, a point of the
    // upper line is less than 0.01 radians off: it is still not on it.
    for (const float y : {0.0f, 15.0f}) {
        // At 1900 units, a gap of 15 is seen under about 15 / 1900 = 0.008 radians. A search that
        // went by angle alone would take the lower line, which comes first in the list, for a
        // point of the upper one.
        AddPnt(0, y);
        AddPnt(200, y);
        AddSeg({0, y}, {200, y});
    }
    const auto carriers = graph.GetLCargo();
    ASSERT_EQ(carriers.size(), 2u);
    const ElementCargoBase* lower = carriers[0].get();
    const ElementCargoBase* upper = carriers[1].get();
    // Guards the assumption that carriers are listed in drawing order. If the two were swapped,
    // the table below would fail for the wrong reason.
    ASSERT_TRUE(static_cast<const ElementCargoLine&>(*upper).ContainPnt({200, 15}));
    struct Case {
        Vector2 position, direction;
        const ElementCargoBase* carrier;
        const char* what;
    };
    // Height decides the answer: 0.2 off a line still counts as on it, while 7 is too far from
    // both. The sign of the direction does not matter, a zero direction leaves only the position
    // to go by, and a direction across the line rejects even a point lying on it.
    const Case cases[] = {
        {{100, 0}, {1, 0}, lower, "on the lower line"},
        {{100, 0.2f}, {1, 0}, lower, "within the touch tolerance of it"},
        {{100, 15}, {1, 0}, upper, "on the upper line"},
        {{100, 15}, {-1, 0}, upper, "the other way along it"},
        {{-1500, 15}, {1, 0}, upper, "far out, where an angle to the world end is smallest"},
        {{100, 15}, {0, 0}, upper, "no direction: the line through the point"},
        {{100, 7}, {1, 0}, nullptr, "between the lines"},
        {{100, 15}, {0, 1}, nullptr, "across the line"},
    };
    for (const Case& c : cases) {
        const auto found = graph.GetCargoLineFromPntDirection(c.position, c.direction);
        // Both sides are brought to the base pointer type so that a carrier, or null for no
        // carrier, can be compared directly.
        EXPECT_EQ(static_cast<const ElementCargoBase*>(found.get()), c.carrier) << c.what;
    }
}

TEST_F(GraphQueryTest, OppositeAngleNeedsBothSidesToContinue)
{
    // All five points exist before any stroke, so each arm is a segment between known points from
    // the start.
    AddPnt(0, 0);
    for (Vector2 p : {Vector2{10, 0}, Vector2{0, 10}, Vector2{-10, 0}, Vector2{0, -10}}) {
        AddPnt(p.x, p.y);
    }
    AddSeg({0, 0}, {10, 0});
    AddSeg({0, 0}, {0, 10});
    auto angle = ElementBase::Make<ElementAngleBase>();
    angle->m_Pnt = {0, 0};
    // The sides are directions from the vertex, not end positions. The opposite angle therefore
    // needs something drawn towards (-1, 0) and (0, -1), which the first two strokes do not
    // provide.
    angle->m_Seg1 = {1, 0};
    angle->m_Seg2 = {0, 1};
    EXPECT_FALSE(graph.OppositeAngle(*angle)) << "at the end of its segments";
    AddSeg({-10, 0}, {0, 0});
    AddSeg({0, -10}, {0, 0});
    EXPECT_TRUE(graph.OppositeAngle(*angle));
    // The sides are unchanged and only the vertex moves. That is enough to lose the opposite
    // angle, as no point of the graph lies at (3, 3).
    angle->m_Pnt = {3, 3};
    EXPECT_FALSE(graph.OppositeAngle(*angle)) << "no point at the vertex";

    // The angle is inserted with its vertex already at (3, 3), which is why the lookups below use
    // that position. From there (3, 20) and (20, 3) give the directions (0, 1) and (1, 0), the
    // stored sides in reverse; (-20, 3) points the opposite way and must not match.
    graph.AddElt(angle);
    EXPECT_EQ(graph.GetNbAngle(), 1);
    EXPECT_EQ(graph.GetAngle({3, 3}, {3, 20}, {20, 3}), angle) << "sides in either order";
    EXPECT_FALSE(graph.GetAngle({3, 3}, {3, 20}, {-20, 3}));
}

TEST_F(GraphQueryTest, NeighboursNeedTheWholeStretchDrawn)
{
    const auto a = AddPnt(0, 0);
    const auto b = AddPnt(10, 0);
    const auto c = AddPnt(20, 0);
    const auto d = AddPnt(30, 0);
    // The stroke covers a, b and c and stops short of d, so d shares the line's direction but no
    // drawn stretch with the others.
    AddSeg({0, 0}, {20, 0});
    std::map<std::string, std::vector<std::string>> voisins;
    graph.GenerateVoisin(voisins, nullptr);
    const auto has = [&](const std::shared_ptr<ElementPoint>& p, const std::shared_ptr<ElementPoint>& q) {
        const auto& ids = voisins[p->m_ID];
        return std::find(ids.begin(), ids.end(), q->m_ID) != ids.end();
    };
    EXPECT_TRUE(has(a, b));
    EXPECT_TRUE(has(a, c)) << "the point between them is a neighbour of both, and they of each other";
    EXPECT_TRUE(has(b, c));
    EXPECT_TRUE(has(c, a));
    EXPECT_FALSE(has(c, d)) << "not drawn";
    // Indexing a map creates a missing entry, so this holds both when d has an empty list and when
    // it has no entry at all.
    EXPECT_TRUE(voisins[d->m_ID].empty());

    std::map<std::string, std::vector<std::string>> filtered;
    const std::vector<Vector2> only{{0, 0}, {10, 0}};
    graph.GenerateVoisin(filtered, &only);
    // The size is read before the map is indexed, since indexing could add an entry and hide a
    // missing one.
    EXPECT_EQ(filtered.size(), 2u);
    EXPECT_EQ(filtered[a->m_ID], std::vector<std::string>{b->m_ID});
    // A null filter lets a point through, while a list lets through only the positions it
    // contains; c at (20, 0) is not among the two given.
    EXPECT_TRUE(ElementGraphManager::FiltreContainPnt(nullptr, *c));
    EXPECT_FALSE(ElementGraphManager::FiltreContainPnt(&only, *c));

    // A goal side from c to d, shown dotted: no side yet, until it is drawn.
    graph.AddElt(ElementBase::Make<ElementLineSegment>(Vector2{20, 0}, Vector2{30, 0}, State::Target));
    std::map<std::string, std::vector<std::string>> withGoal;
    graph.GenerateVoisin(withGoal, nullptr);
    EXPECT_TRUE(withGoal[d->m_ID].empty()) << "a goal side not drawn";
    AddSeg({20, 0}, {30, 0});
    // A new map is used for each call, so links found earlier cannot be mistaken for links found
    // now.
    std::map<std::string, std::vector<std::string>> drawn;
    graph.GenerateVoisin(drawn, nullptr);
    EXPECT_EQ(drawn[d->m_ID].size(), 3u) << "drawn, it joins d to the points of its line";
}

// --- lengths ------------------------------------------------------------------

TEST_F(GraphQueryTest, LengthListKeepsObjectsAndFindsByPlace)
{
    // The combo is not passed to the length manager, yet adding a length empties its
    // pre-selection. It has to exist before the first insertion for that to be seen.
    Mirabon::Zovudedu::Core::Proofs::ComboManager combo;
    ElementLengthManager lengths;
    auto first = Len({0, 0}, {10, 0});
    // Each end is half a unit away from the first length's, which still counts as the same place.
    // That makes it possible to tell apart checks on the object from checks on its position.
    auto twin = Len({0.5f, 0}, {10, 0.5f});
    combo.contextManager->filteredElements.push_back(first);
    EXPECT_TRUE(lengths.AddElement(first));
    EXPECT_TRUE(combo.contextManager->filteredElements.empty()) << "the pre-selection is refreshed";
    EXPECT_FALSE(lengths.AddElement(first)) << "the same object twice";
    EXPECT_TRUE(lengths.AddElement(twin)) << "another object at the same place";
    EXPECT_EQ(lengths.m_LEltLength.size(), 2u);

    EXPECT_EQ(lengths.FindSegmentLength({10, 0}, {0, 0}), first) << "ends swapped";
    EXPECT_FALSE(lengths.FindSegmentLength({0, 0}, {11, 0}));
    // Removal matches by place and takes the first hit. The twin is passed, but the other length
    // comes earlier in the list and is the one that goes.
    EXPECT_TRUE(lengths.RemoveElement(*twin));
    ASSERT_EQ(lengths.m_LEltLength.size(), 1u);
    EXPECT_EQ(lengths.m_LEltLength[0], twin) << "the first at that place goes, not the object passed";
    EXPECT_FALSE(lengths.RemoveElement(*Len({50, 50}, {60, 60})));
    lengths.Reset();
    EXPECT_TRUE(lengths.m_LEltLength.empty());
    // The test still owns the twin, so it outlives the emptied list, and Reset must not have taken
    // its display away.
    EXPECT_TRUE(twin->m_SkinBase) << "the displays stay";
}

TEST_F(GraphQueryTest, SidesOfAShapeAreFoundOrMade)
{
    // One side exists before the search, so the triangle A (0, 0), B (10, 0), C (0, 10) has one
    // side to find and two to make.
    auto ab = Len({0, 0}, {10, 0});
    graph.AddElt(ab);
    const auto tri = ElementBase::Make<ElementShapeBase>(Vector2{0, 0}, Vector2{10, 0}, Vector2{0, 10}, State::Starter);
    std::vector<std::shared_ptr<ElementLength>> found;
    std::vector<std::shared_ptr<ElementLength>> created;
    graph.FindAndCreateSnakesOnShape(*tri, found, created, State::Contextible);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], ab);
    ASSERT_EQ(created.size(), 2u);
    // Sides in order: (A, B), (B, C), then the closing (A, C).
    EXPECT_EQ(tri->m_LPnt.size(), 3u);
    const auto& v = tri->m_LPnt;
    // The order of the ends is part of the result: the closing side runs from A to C, not from C
    // back to A.
    EXPECT_EQ(created[0]->m_P1, v[1]);
    EXPECT_EQ(created[0]->m_P2, v[2]);
    EXPECT_EQ(created[1]->m_P1, v[0]);
    EXPECT_EQ(created[1]->m_P2, v[2]);
    EXPECT_EQ(created[0]->GetState(), State::Contextible);
    EXPECT_EQ(created[0]->m_GroupID, -1) << "no new colour group";
    // The graph still holds only the length added at the start. Inserting the two new ones is left
    // to the caller.
    EXPECT_EQ(graph.elementLengthManager->m_LEltLength.size(), 1u) << "made, not inserted";
}

// --- positions the indexes find ------------------------------------------------

TEST_F(GraphQueryTest, ASegmentIsFoundByEndsWithinTheToleranceAcrossCells)
{
    // Strokes without their end points stay elements of their own; the search
    // finds the first at the probe's place, as a walk of the elements does.
    std::mt19937 random(20261228);
    // Gives steps of 0.1 from 0 to 799.9. Braced initialisers are evaluated left to right, so the
    // fixed seed yields the same strokes on each run.
    const auto coord = [&random]() { return static_cast<float>(random() % 8000) / 10.0f; };
    std::vector<std::pair<Vector2, Vector2>> strokes;
    for (int i = 0; i < 40; ++i) {
        strokes.push_back({{coord(), coord()}, {coord(), coord()}});
        AddSeg(strokes.back().first, strokes.back().second);
    }
    // The ends lie just beside whole numbers, so that the small shifts below carry them over a
    // cell edge: 99.8 + 0.45 = 100.25.
    AddSeg({99.8f, 199.9f}, {300.2f, 200.4f});
    strokes.push_back({{99.8f, 199.9f}, {300.2f, 200.4f}});
    // Ends moved across unit cells but nearer than the same-place distance, in
    // either order; moved farther, nothing is there.
    struct Case {
        Vector2 shift;
        bool swapped;
        bool found;
    };
    // Lengths decide the outcome: (0.45, 0.45) moves an end by 0.64 and (0.6, 0.6) by 0.85, both
    // near enough, while 1.2 and 1.5 are too far. The search must accept the near ones even when
    // an end has changed cell.
    const Case cases[] = {{{0.45f, -0.45f}, false, true}, {{-0.45f, 0.45f}, true, true}, {{0.6f, 0.6f}, true, true},
                          {{0.0f, 0.0f}, false, true},    {{1.2f, 0.0f}, false, false},  {{0.0f, -1.5f}, true, false}};
    for (const auto& [a, b] : strokes) {
        for (const Case& c : cases) {
            // One end moves by the shift and the other against it, so both are off by the same
            // distance and the probe also turns slightly. A uniform shift would leave its
            // direction unchanged.
            const Vector2 p = (c.swapped ? b : a) + c.shift;
            const Vector2 q = (c.swapped ? a : b) - c.shift;
            const auto probe = ElementBase::Make<ElementLineSegment>(p, q, State::Starter);
            const auto found = graph.FindIfEltAlreadyExistAndGetElt(probe, true);
            // Two checks in one: the indexed search must return the same object as the plain walk,
            // and whether anything is found must agree with the table. The second would catch both
            // searches being wrong together.
            EXPECT_EQ(found, graph.FindIfEltAlreadyExistAndGetEltNoLine(probe, true)) << p.x << "," << p.y;
            EXPECT_EQ(found != nullptr, c.found) << p.x << "," << p.y;
        }
    }
}

TEST_F(GraphQueryTest, BothSameplaceSearchesAgreeWithAWalkOfTheFullList)
{
    // Strokes that cross, with and without end points, on the grid and far off
    // it: the first holder found is the full list's first, and whatever it finds
    // the yes-or-no search finds too.
    AddPnt(100, 100);
    // Only the first stroke gets points at its ends. The others are added without any, so the list
    // holds a mixture of carried and free elements.
    AddPnt(400, 300);
    AddSeg({100, 100}, {400, 300});
    AddSeg({120, 320}, {380, 80});
    // Around 3.0e6 neighbouring floats are 0.25 apart, so a shift of 0.3 is rounded to 0.25 before
    // the search sees it.
    AddSeg({3.0e6f, 3.0e6f}, {3.0e6f + 500, 3.0e6f + 200});
    graph.AddElt(ElementBase::Make<ElementLine>(Vector2{0, 200}, Vector2{500, 210}, State::Starter));
    graph.AddElt(ElementBase::Make<ElementLineHalf>(Vector2{250, 0}, Vector2{260, 400}, State::Starter));
    graph.AddElt(ElementBase::Make<ElementCircle>(Vector2{250, 200}, Vector2{330, 200}, State::Starter));
    graph.AddElt(ElementBase::Make<ElementCircle>(Vector2{-4.0e6f, 0}, Vector2{-4.0e6f + 90, 0}, State::Starter));
    std::vector<std::shared_ptr<ElementBase>> probes;
    // The shifts give an exact match, one 0.42 away and one 4 away. Seven probes for each shift
    // make 21, covering near, far and missing cases for every kind.
    for (const Vector2 shift : {Vector2{0, 0}, Vector2{0.3f, -0.3f}, Vector2{4, 0}}) {
        probes.push_back(ElementBase::Make<ElementLineSegment>(Vector2{100, 100} + shift, Vector2{400, 300} + shift,
                                                               State::Starter));
        probes.push_back(ElementBase::Make<ElementLineSegment>(
            Vector2{3.0e6f, 3.0e6f} + shift, Vector2{3.0e6f + 500, 3.0e6f + 200} + shift, State::Starter));
        probes.push_back(
            ElementBase::Make<ElementLine>(Vector2{0, 200} + shift, Vector2{500, 210} + shift, State::Starter));
        probes.push_back(
            ElementBase::Make<ElementLineHalf>(Vector2{250, 0} + shift, Vector2{260, 400} + shift, State::Starter));
        probes.push_back(
            ElementBase::Make<ElementCircle>(Vector2{250, 200} + shift, Vector2{330, 200} + shift, State::Starter));
        probes.push_back(ElementBase::Make<ElementCircle>(Vector2{-4.0e6f, 0} + shift, Vector2{-4.0e6f + 90, 0} + shift,
                                                          State::Starter));
        probes.push_back(ElementBase::Make<ElementPoint>(Vector2{400, 300} + shift, State::Starter));
    }
    int found = 0;
    for (const auto& probe : probes) {
        // With sameType false the holder found may be of another class, so only the two searches
        // for the holder are compared. The yes-or-no search is asked only for matches of the same
        // class.
        for (const bool sameType : {true, false}) {
            const auto first = graph.FindIfEltAlreadyExistAndGetElt(probe, sameType);
            EXPECT_EQ(first, graph.FindIfEltAlreadyExistAndGetEltNoLine(probe, sameType))
                << probe->GetClassName() << " same type " << sameType;
            if (sameType && first != nullptr) {
                ++found;
                EXPECT_TRUE(graph.FindIfEltAlreadyExist(probe, AcceptSnap::All)) << probe->GetClassName();
                // Everything drawn here is a Starter, so leaving targets out must not lose a
                // match.
                EXPECT_TRUE(graph.FindIfEltAlreadyExist(probe, AcceptSnap::NoTarget)) << probe->GetClassName();
            }
        }
    }
    EXPECT_GE(found, 7); // every unshifted probe at least
}

TEST_F(GraphQueryTest, ALineOnACarrierIsADuplicateOfItsGoalLinesOnlyNotOfItsPieces)
{
    // Drawn pieces fill the slots of the carrier along y = 50; goal lines of
    // their own class that fit no slot interval are appended after the slots.
    // Lines and half-lines at that place, from carrier points, from far out,
    // and off the line, both whether targets count and not: the answer is a
    // walk of every element and every carrier's entries.
    for (const float x : {0.0f, 100.0f, 200.0f, 300.0f}) {
        AddPnt(x, 50);
    }
    AddSeg({0, 50}, {300, 50});
    AddSeg({150, 0}, {150, 100});
    // Neither end, at x = -20 and x = 130, is a point of the carrier, so the goal line does not
    // fit between two of its points and is appended. The half-line after it ends at -40 and -30
    // for the same reason.
    graph.AddElt(ElementBase::Make<ElementLine>(Vector2{-20, 50}, Vector2{130, 50}, State::Target), 0, {}, false,
                 false);
    graph.AddElt(ElementBase::Make<ElementLineHalf>(Vector2{-40, 50}, Vector2{-30, 50}, State::Target), 0, {}, false,
                 false);
    const auto cargo = graph.GetCargoLineFromPntDirection({0, 50}, {1, 0});
    ASSERT_NE(cargo, nullptr);
    ASSERT_EQ(cargo->AppendedTargetCount(), 2) << "the goal lines are appended";
    // Each insertion's own duplicate check found its goal line on the carrier:
    // the list holds neither.
    EXPECT_TRUE(std::none_of(graph.elements.begin(), graph.elements.end(), [](const auto& e) {
        return e->template IsExactly<ElementLine>() || e->template IsExactly<ElementLineHalf>();
    }));
    // The slow reference answer: every element is compared, and for each carrier its own search
    // and its raw entries as well. An entry matches when it has the same class, is at the same
    // place and is not a target under NoTarget. Slots may be empty, hence the null test.
    const auto walk = [this](const ElementBase& probe, AcceptSnap accept) {
        const auto matches = [&](const std::shared_ptr<ElementBase>& item) {
            return item && ElementKind::SameClass(*item, probe) && !(accept != AcceptSnap::All && item->IsTarget()) &&
                   probe.IsSamePlace(item.get());
        };
        for (const auto& e : graph.elements) {
            if (matches(e)) {
                return true;
            }
            if (const auto* carrier = dynamic_cast<const ElementCargoLine*>(e.get())) {
                if (carrier->FindIfEltAlreadyExist(&probe, accept) ||
                    std::any_of(carrier->m_LSubElt.begin(), carrier->m_LSubElt.end(), matches)) {
                    return true;
                }
            }
        }
        return false;
    };
    struct Case {
        Vector2 a;
        Vector2 b;
    };
    // The cases cover a stretch between points, the same line reversed, positions far out on both
    // sides, a parallel 1.5 off and a line that starts on the carrier but tilts away. Reversal
    // matters most for half-lines, which have a direction.
    const Case cases[] = {{{0, 50}, {100, 50}},   {{300, 50}, {0, 50}},       {{-900, 50}, {-800, 50}},
                          {{50, 50}, {250, 50}},  {{0, 51.5f}, {300, 51.5f}}, {{0, 50}, {300, 60}},
                          {{1200, 50}, {900, 50}}};
    int found = 0;
    for (const Case& c : cases) {
        const std::shared_ptr<ElementBase> probes[] = {ElementBase::Make<ElementLine>(c.a, c.b, State::Starter),
                                                       ElementBase::Make<ElementLineHalf>(c.a, c.b, State::Starter)};
        for (const auto& probe : probes) {
            for (const AcceptSnap accept : {AcceptSnap::All, AcceptSnap::NoTarget}) {
                const bool expected = walk(*probe, accept);
                // Seven places, two classes and two modes make 28 questions. The count shows that
                // a fair number were answered yes, since two searches that find nothing would also
                // agree.
                found += expected ? 1 : 0;
                EXPECT_EQ(graph.FindIfEltAlreadyExist(probe, accept), expected)
                    << probe->GetClassName() << " " << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y << " all "
                    << (accept == AcceptSnap::All);
            }
        }
    }
    EXPECT_GE(found, 8) << "the lines and half-lines along the carrier, both ways";
}

TEST_F(GraphQueryTest, AGoalLineAppendedAfterAGoalFreeWalkIsStillCompleted)
{
    // The goal line is made first: its state is written before the segment's
    // insertion finds no carrier holding a goal. Appending it to the carrier
    // writes no state, and the line drawn over it must still complete it.
    const auto goal = ElementBase::Make<ElementLine>(Vector2{-20, 50}, Vector2{130, 50}, State::Target);
    for (const float x : {0.0f, 100.0f}) {
        AddPnt(x, 50);
    }
    // The carrier is created here, while the goal is still unknown to the graph. Adding the goal
    // earlier would test a different path.
    AddSeg({0, 50}, {100, 50});
    graph.AddElt(goal, 0, {}, false, false);
    const auto cargo = graph.GetCargoLineFromPntDirection({0, 50}, {1, 0});
    ASSERT_NE(cargo, nullptr);
    ASSERT_EQ(cargo->AppendedTargetCount(), 1);
    // Appending must leave the goal's state alone. Without this check, a goal completed too early
    // would pass the last expectation unnoticed.
    ASSERT_TRUE(goal->IsTarget());
    // The ends differ from the goal's, 0 and 100 against -20 and 130, but both are full lines
    // along y = 50 and so lie at the same place.
    graph.AddElt(ElementBase::Make<ElementLine>(Vector2{0, 50}, Vector2{100, 50}, State::Starter), 0, true, false);
    EXPECT_EQ(goal->GetState(), State::TargetComplete);
}

TEST_F(GraphQueryTest, AnAppendedGoalLineGoesWhenItIsRemovedItselfAndOnlyThen)
{
    // The goal line's ends are no points, so it is kept whole after the slots.
    // Erasing the line drawn at its place keeps the goal; deleting the goal, as
    // the editor's selector does, takes it and leaves the drawn piece.
    for (const float x : {0.0f, 100.0f}) {
        AddPnt(x, 50);
    }
    AddSeg({0, 50}, {100, 50});
    const auto goal = ElementBase::Make<ElementLine>(Vector2{-20, 50}, Vector2{130, 50}, State::Target);
    graph.AddElt(goal, 0, {}, false, false);
    const auto cargo = graph.GetCargoLineFromPntDirection({0, 50}, {1, 0});
    ASSERT_NE(cargo, nullptr);
    ASSERT_EQ(cargo->AppendedTargetCount(), 1);
    // Both lambdas read the carrier's list anew on each call, so the same question can be asked
    // before and after each removal.
    const auto holdsGoal = [&] {
        return std::find(cargo->m_LSubElt.begin(), cargo->m_LSubElt.end(), goal) != cargo->m_LSubElt.end();
    };
    // The carrier has one slot fewer than it has points. The stretch from 0 to 100 is slot 1, and
    // an empty slot is a null entry, not a missing one.
    const auto drawn = [&] { return cargo->m_LSubElt[1] != nullptr; };

    // The line passed is a new object the graph has never seen, so it is matched by place. It
    // clears the drawn piece but must pass over the goal at the same place, as that is a target.
    EXPECT_TRUE(graph.RemoveElt(ElementBase::Make<ElementLine>(Vector2{0, 50}, Vector2{100, 50}, State::Constructed)));
    EXPECT_FALSE(drawn());
    EXPECT_TRUE(holdsGoal()) << "a drawn line at the goal's place goes alone";
    EXPECT_EQ(cargo->AppendedTargetCount(), 1);
    EXPECT_TRUE(goal->IsTarget());

    // The piece is drawn again so that the next removal has both to choose from: the goal must go
    // and the piece must stay.
    AddSeg({0, 50}, {100, 50});
    ASSERT_TRUE(drawn());
    EXPECT_TRUE(graph.RemoveElt(goal, true));
    EXPECT_FALSE(holdsGoal());
    EXPECT_EQ(cargo->AppendedTargetCount(), 0);
    // The list has to shrink back to the slots. An empty entry left behind would break the rule
    // that there is one slot between each two neighbouring points.
    EXPECT_EQ(cargo->m_LSubElt.size(), cargo->m_LPont.size() - 1) << "slots only";
    EXPECT_TRUE(drawn()) << "the drawn piece at its place stays";
    EXPECT_FALSE(graph.RemoveElt(goal)) << "gone already";
}

TEST_F(GraphQueryTest, GoalPointsBeyondTheGridAreTouchedByTheLinesThroughThem)
{
    // Two lines that cross below the board, beyond the carriers' grid, and a goal
    // point there; another on the second line within the grid.
    const Vector2 far{-1454.5454f, -2209.0908f};
    // Worked from the lines below. The first has slope 0.9 through (1000, 0), so at x = -1454.5454
    // it is at y = -2209.09, the far point. The second leaves that point with slope 0.5 and
    // reaches y = -981.82 at x = 1000, the near point, which the first line misses.
    const Vector2 near{1000.0f, -981.8181f};
    auto beyond = AddPnt(far.x, far.y, State::Target);
    auto within = AddPnt(near.x, near.y, State::Target);
    graph.AddElt(ElementBase::Make<ElementLine>(Vector2{1000, 0}, Vector2{2000, 900}, State::Starter), 0, true, false);
    // A goal point advances one step for each line that touches it: Target, then Target2, then
    // TargetComplete. The far point is touched twice and the near one once.
    EXPECT_EQ(beyond->GetState(), State::Target2) << "the first line passes through it";
    EXPECT_EQ(within->GetState(), State::Target);
    graph.AddElt(ElementBase::Make<ElementLine>(far, far + Vector2{1000, 500}, State::Starter), 0, true, false);
    EXPECT_EQ(beyond->GetState(), State::TargetComplete) << "both lines pass through it";
    EXPECT_EQ(within->GetState(), State::Target2);
}

TEST_F(GraphQueryTest, APointIsTheSameAsOneAcrossTheEdgesOfTheCarrierGrid)
{
    // The carriers' grid runs from -2048 to 4096 in cells of 32; a point near
    // its outer cells, or beyond it, is looked up by unit cells, one within by
    // the grid. Each pair lies across one of those borders, the new point
    // either side of it, nearer than the same-place distance.
    struct Case {
        float x;
        float y;
    };
    // A y of exactly 500 marks a border crossed in x, so its pairs are spread along y. The others
    // are crossed in y, or are corners, and are spread along x. The exact comparison holds because
    // the value is copied from this table.
    const Case borders[] = {{-2016.0f, 500.0f},   {-1984.0f, 500.0f}, {-2048.0f, 500.0f}, {4064.0f, 500.0f},
                            {4032.0f, 500.0f},    {4096.0f, 500.0f},  {500.0f, -2016.0f}, {500.0f, 4064.0f},
                            {-2016.0f, -2016.0f}, {4064.0f, 4064.0f}};
    float row = 0.0f;
    for (const Case& c : borders) {
        for (const float side : {-1.0f, 1.0f}) {
            // Pairs of one border apart along it: none is near another.
            row += 40.0f;
            const Vector2 at = c.y == 500.0f ? Vector2{c.x, c.y + row} : Vector2{c.x + row, c.y};
            // The two points of a pair lie at minus and plus this offset, so they are 2 x 0.316 =
            // 0.63 apart, one on either side of the border. The sign decides which side is filled
            // first.
            const Vector2 across = c.y == 500.0f ? Vector2{0.3f * side, 0.1f} : Vector2{0.1f, 0.3f * side};
            const std::size_t before = graph.elements.size();
            AddPnt(at.x - across.x, at.y - across.y);
            // AddPnt hides a refusal, so the count shows that the first point of the pair really
            // went in. Otherwise the refusal expected next could come from an earlier point.
            ASSERT_EQ(graph.elements.size(), before + 1) << at.x << "," << at.y;
            const auto again = ElementBase::Make<ElementPoint>(at + across, State::Starter);
            EXPECT_FALSE(graph.AddElt(again, 0, {}, false, false)) << at.x << "," << at.y << " side " << side;
            // Six offsets from the border on one side and one on the other make 7 x 0.316 = 2.2
            // units, too far to be the same point. This rules out a search that refuses everything
            // near a border.
            const auto apart = ElementBase::Make<ElementPoint>(at + across * 6.0f, State::Starter);
            EXPECT_TRUE(graph.AddElt(apart, 0, {}, false, false)) << at.x << "," << at.y << " side " << side;
        }
    }
}

TEST_F(GraphQueryTest, GoalPointsOnALineAdvanceWhereverTheyLieOnTheGrid)
{
    // Goal points along lines through crowded and nearly empty rows and columns
    // of the grid, at its edges and beyond it, beside others a few units off
    // the lines: each line drawn advances exactly the goals it touches.
    std::mt19937 random(20261228);
    const auto coord = [&random]() { return static_cast<float>(random() % 10000) / 10.0f; };
    // These points only fill the grid unevenly and are not checked. They lie between 0 and 1000,
    // which leaves the rows and columns outside that range nearly empty.
    for (int i = 0; i < 300; ++i) {
        AddPnt(coord(), coord());
    }
    const std::pair<Vector2, Vector2> lines[] = {{{-2040, -2030}, {4090, 4070}},
                                                 {{-2000, 300}, {4000, 310}},
                                                 {{500, -2040}, {520, 4090}},
                                                 {{-3000, 10}, {5000, 1000}}};
    std::vector<std::shared_ptr<ElementPoint>> goals;
    for (const auto& [a, b] : lines) {
        // Perpendicular to the line and 4 units long: outside the touch distance of 1, yet close
        // enough to share cells with the goals on the line.
        const Vector2 across = Vector2{b.y - a.y, a.x - b.x}.normalized() * 4.0f;
        // Runs past both ends of the defining points, since a drawn line goes on beyond them. The
        // 26 steps, two goals each over four lines, make 208 goals.
        for (float t = -0.3f; t <= 1.3f; t += 0.0625f) {
            const Vector2 p = a + (b - a) * t;
            goals.push_back(AddPnt(p.x, p.y, State::Target));
            goals.push_back(AddPnt(p.x + across.x, p.y + across.y, State::Target));
        }
    }
    std::vector<int> touches(goals.size(), 0);
    for (const auto& [a, b] : lines) {
        auto line = ElementBase::Make<ElementLine>(a, b, State::Starter);
        for (std::size_t i = 0; i < goals.size(); ++i) {
            // Each line is asked directly which goals it touches, without the graph. The counts
            // accumulate because a goal near a crossing can be touched by more than one line.
            touches[i] += line->DoTouch(goals[i]->m_Pos, 1.0f) ? 1 : 0;
        }
        graph.AddElt(line, 0, true, false);
        // All goals are checked after each line, including those it misses, so a goal that
        // advances wrongly is caught at the line that caused it.
        for (std::size_t i = 0; i < goals.size(); ++i) {
            const State expected =
                touches[i] == 0 ? State::Target : (touches[i] == 1 ? State::Target2 : State::TargetComplete);
            EXPECT_EQ(goals[i]->GetState(), expected) << goals[i]->m_Pos.x << "," << goals[i]->m_Pos.y;
        }
    }
    EXPECT_GT(std::count(touches.begin(), touches.end(), 1), 60) << "most goals lie on one line";
}

TEST_F(GraphQueryTest, CarriersInABoxAreThoseOfItsCells)
{
    // Lines of every direction (flat, steep, axis-aligned, nearly so), some
    // through points far beyond the board, and segments filed on carriers.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> pos(-300.0f, 1300.0f);
    std::uniform_real_distribution<float> angle(0.0f, 6.2831853f);
    // Fixed directions that random angles are unlikely to hit: exactly level and upright, exact
    // diagonals, lines half a unit off level or upright, and some defined by points far outside
    // the board.
    const std::vector<std::pair<Vector2, Vector2>> fixed{
        {{0, 500}, {1000, 500}},         {{500, 0}, {500, 1000}},    {{0, 0}, {1000, 1000}},
        {{0, 1000}, {1000, 0}},          {{0, 100}, {1000, 100.5f}}, {{100, 0}, {100.5f, 1000}},
        {{-1800, 0}, {3000, 40}},        {{0, -1900}, {20, 3500}},   {{2500, 2500}, {2600, 2400}},
        {{-4000, -4000}, {-3000, -3990}}};
    for (const auto& [a, b] : fixed) {
        graph.AddElt(ElementBase::Make<ElementLine>(a, b, State::Starter), 0, true, false);
    }
    for (int i = 0; i < 60; ++i) {
        const Vector2 a{pos(random), pos(random)};
        const float t = angle(random);
        const Vector2 b = a + Vector2{std::cos(t), std::sin(t)} * 150.0f;
        // Alternates full lines with segments 150 long. The segments have no end points in the
        // graph when they are added.
        if (i % 2 == 0) {
            graph.AddElt(ElementBase::Make<ElementLine>(a, b, State::Starter), 0, true, false);
        } else {
            AddSeg(a, b);
        }
    }
    // The answer for one cell is the carriers covering that cell: a box's answer
    // must be the carriers of its cells, each once, in list order.
    const auto cellsOf = [&](Vector2 low, Vector2 high) {
        std::vector<std::uint32_t> all;
        std::vector<std::uint32_t> one;
        // Starts at the corner of the cell holding the low end. Rounding down also works below
        // zero: -50 / 32 is -1.56, which becomes -2 and gives -64.
        for (float x = std::floor(low.x / 32.0f) * 32.0f; x <= high.x; x += 32.0f) {
            for (float y = std::floor(low.y / 32.0f) * 32.0f; y <= high.y; y += 32.0f) {
                // The probe keeps 8 units away from each side of its 32-unit cell, so it cannot
                // reach a neighbouring cell. EXPECT is used because ASSERT cannot stand in a
                // lambda that returns a value.
                EXPECT_TRUE(graph.CarriersInBox({x + 8.0f, y + 8.0f}, {x + 24.0f, y + 24.0f}, one));
                all.insert(all.end(), one.begin(), one.end());
            }
        }
        // A carrier usually covers several cells and is collected once for each. Sorting also puts
        // the indexes in list order, so the result can be compared with the box's answer directly.
        std::sort(all.begin(), all.end());
        all.erase(std::unique(all.begin(), all.end()), all.end());
        return all;
    };
    // Every carrier whose support line crosses the box is among them.
    const auto crossing = [&](Vector2 low, Vector2 high) {
        std::vector<std::uint32_t> all;
        const auto& held = graph.NonPoints();
        for (std::uint32_t i = 0; i < held.size(); ++i) {
            const auto* cargo = dynamic_cast<const ElementCargoLine*>(held[i]);
            if (cargo == nullptr || !cargo->m_LineSupport) {
                continue;
            }
            // The cross product tells on which side of the support line a corner lies, setting bit
            // 1 or bit 2. Both bits together mean that the line separates the corners. For a level
            // line at y = 500, a corner at 400 gives 2 and one at 600 gives 1, so the box is
            // crossed.
            const Vector2 a = cargo->m_LineSupport->m_P1;
            const Vector2 d = cargo->m_LineSupport->m_P2 - a;
            int sides = 0;
            for (const Vector2 c : {low, high, Vector2{low.x, high.y}, Vector2{high.x, low.y}}) {
                sides |= (c.x - a.x) * d.y - (c.y - a.y) * d.x < 0.0f ? 1 : 2;
            }
            if (sides == 3) {
                all.push_back(i);
            }
        }
        return all;
    };
    std::uniform_real_distribution<float> side(1.0f, 700.0f);
    std::vector<std::uint32_t> found;
    std::size_t hits = 0;
    std::size_t crossed = 0;
    for (int k = 0; k < 150; ++k) {
        const Vector2 low{pos(random), pos(random)};
        // Every third box is only 1 unit high, so it often lies within a single row of cells while
        // still being up to 700 wide.
        const Vector2 high = low + Vector2{side(random), k % 3 == 0 ? 1.0f : side(random)};
        // The return value says whether the index can answer at all, not whether it found
        // anything. An empty list with true means that there are no carriers.
        ASSERT_TRUE(graph.CarriersInBox(low, high, found));
        EXPECT_EQ(found, cellsOf(low, high)) << "box " << low.x << "," << low.y << " " << high.x << "," << high.y;
        // Only one direction is checked. The answer goes by cells, so it may also name carriers
        // that share a cell with the box without crossing it.
        for (const std::uint32_t i : crossing(low, high)) {
            EXPECT_TRUE(std::binary_search(found.begin(), found.end(), i)) << "carrier " << i << " crosses the box";
            ++crossed;
        }
        hits += found.size();
    }
    EXPECT_GT(crossed, 100u) << "carriers cross the boxes";
    EXPECT_GT(hits, 150u) << "the boxes meet carriers";
    // Beyond the window the index cannot tell.
    EXPECT_FALSE(graph.CarriersInBox({-2100, 0}, {0, 10}, found));
}

TEST_F(GraphQueryTest, TheCarrierOfAnElementIsTheFirstInListOrderHoldingIt)
{
    // Carriers of every direction, drawn as lines, half-lines and segments
    // through shared points, so that a point lies on several carriers.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> pos(0.0f, 1000.0f);
    std::vector<std::shared_ptr<ElementPoint>> points;
    for (int i = 0; i < 24; ++i) {
        points.push_back(AddPnt(pos(random), pos(random)));
    }
    std::vector<std::shared_ptr<ElementLineBase>> drawn;
    for (int i = 0; i < 40; ++i) {
        const Vector2 a = points[random() % points.size()]->m_Pos;
        const Vector2 b = points[random() % points.size()]->m_Pos;
        // Both ends are picked at random and can be the same point, which gives no direction for a
        // line.
        if (a == b) {
            continue;
        }
        std::shared_ptr<ElementLineBase> line;
        if (i % 3 == 0) {
            line = ElementBase::Make<ElementLine>(a, b, State::Starter);
        } else if (i % 3 == 1) {
            line = ElementBase::Make<ElementLineHalf>(a, b, State::Starter);
        } else {
            line = ElementBase::Make<ElementLineSegment>(a, b, State::Starter);
        }
        graph.AddElt(line, 0, true, false);
        drawn.push_back(line);
    }
    // The reference answer: walks the carriers in list order and stops at the first that says it
    // holds the element. When several do, the order decides.
    const auto firstHolder = [&](const ElementBase& e) -> std::shared_ptr<ElementCargoBase> {
        for (const auto& cargo : graph.GetLCargo()) {
            if (cargo->ContainElt(&e)) {
                return cargo;
            }
        }
        return nullptr;
    };
    // The strokes themselves, goal segments on their stretches, and elements no
    // carrier holds: a circle, a segment off every carrier, points.
    std::vector<std::shared_ptr<ElementBase>> asked(drawn.begin(), drawn.end());
    for (const auto& line : drawn) {
        // These are made but never inserted, so the lookup has to work from an element's geometry
        // and not from any record of its insertion. The half-lines are reversed to ask about the
        // opposite direction too.
        asked.push_back(ElementBase::Make<ElementLineSegment>(line->m_P1, line->m_P2, State::Target));
        asked.push_back(ElementBase::Make<ElementLineHalf>(line->m_P2, line->m_P1, State::Starter));
    }
    asked.push_back(ElementBase::Make<ElementCircle>(points[0]->m_Pos, points[1]->m_Pos, State::Starter));
    asked.push_back(ElementBase::Make<ElementLineSegment>(Vector2{-50, -50}, Vector2{-40, -70}, State::Starter));
    asked.insert(asked.end(), points.begin(), points.end());
    std::size_t held = 0;
    for (const auto& e : asked) {
        const auto expected = firstHolder(*e);
        EXPECT_EQ(graph.GetCargoFromElt(e.get()), expected) << e->GetClassName() << " " << e->m_ID;
        held += expected ? 1u : 0u;
    }
    EXPECT_GT(held, drawn.size()) << "most of the elements asked about lie on a carrier";
}

TEST_F(GraphQueryTest, CarriersAskedBetweenStrokesStayTheFirstHolders)
{
    // Points asked after every stroke, so that their cells learn of each later
    // carrier; strokes steep and shallow, level and upright, far off the board.
    std::mt19937 random(29);
    std::uniform_real_distribution<float> pos(-300.0f, 1300.0f);
    std::vector<std::shared_ptr<ElementPoint>> asked;
    // Two points lie far off the board, and two lie on or beside 256, where a point and a line
    // through it could be filed under different cells.
    for (const Vector2 p : {Vector2{-1500, 40}, Vector2{3000, 3000}, Vector2{255.5f, 256}, Vector2{256, 700}}) {
        asked.push_back(AddPnt(p.x, p.y));
    }
    const auto firstHolder = [&](const ElementBase& e) -> std::shared_ptr<ElementCargoBase> {
        for (const auto& cargo : graph.GetLCargo()) {
            if (cargo->ContainElt(&e)) {
                return cargo;
            }
        }
        return nullptr;
    };
    std::size_t held = 0;
    for (int i = 0; i < 60; ++i) {
        Vector2 a{pos(random), pos(random)};
        Vector2 b{pos(random), pos(random)};
        if (i % 6 == 0) {
            // Through an asked point, level or upright.
            a = asked[static_cast<std::size_t>(i / 6) % asked.size()]->m_Pos;
            b = i % 12 == 0 ? a + Vector2{90, 0} : a + Vector2{0, -90};
        }
        // When the stroke goes through an asked point, a point already lies there. The new one is
        // refused, yet it is still returned and asked about, so the same place is then looked up
        // through two objects.
        asked.push_back(AddPnt(a.x, a.y));
        if (i % 2 == 0) {
            graph.AddElt(ElementBase::Make<ElementLine>(a, b, State::Starter), 0, true, false);
        } else {
            graph.AddElt(ElementBase::Make<ElementLineSegment>(a, b, State::Starter), 0, true, false);
        }
        // All points are asked again after each stroke, because an answer remembered from an
        // earlier round may be out of date once a new carrier runs through the cell. ASSERT stops
        // at the first mismatch and names the stroke.
        for (const auto& p : asked) {
            const auto expected = firstHolder(*p);
            ASSERT_EQ(graph.GetCargoFromElt(p.get()), expected) << "stroke " << i << " point " << p->m_ID;
            held += expected ? 1u : 0u;
        }
    }
    // The list grows from 5 to 64 points over the 60 strokes, which makes 2070 questions in all.
    // About half of them must have found a carrier.
    EXPECT_GT(held, 1000u) << "most points asked lie on a carrier";
}

TEST_F(GraphQueryTest, PointsOnLinesOfEveryDirectionFindTheFirstCarrierHoldingThem)
{
    // Lines of every direction, some along the cells' and blocks' edges or
    // through their corners (blocks of 256 units from the origin), steep and
    // shallow by a hair; points drawn on them after each few lines, on the board
    // and far off it, so that cells are asked before later carriers come.
    std::mt19937 random(41);
    std::uniform_real_distribution<float> pos(-200.0f, 1200.0f);
    std::uniform_real_distribution<float> along(-3500.0f, 3500.0f);
    std::uniform_real_distribution<float> angle(0.0f, 6.2831853f);
    // Ten chosen lines and 26 random ones. The chosen ones run along multiples of 256, through the
    // corners between them, or differ from a diagonal by a single unit over a thousand.
    std::vector<std::pair<Vector2, Vector2>> lines{
        {{0, 0}, {256, 256}},  {{0, 512}, {512, 0}},          {{0, 256}, {1000, 256}},  {{256, 0}, {256, 1000}},
        {{0, 32}, {1000, 33}}, {{0, 100}, {999, 1099}},       {{0, 100}, {1000, 1099}}, {{31.9f, 0}, {32.1f, 900}},
        {{-1900, 0}, {0, 40}}, {{2400, -1800}, {2500, -1700}}};
    for (int i = 0; i < 26; ++i) {
        const Vector2 a{pos(random), pos(random)};
        const float t = angle(random);
        lines.push_back({a, a + Vector2{std::cos(t), std::sin(t)} * 100.0f});
    }
    std::vector<std::shared_ptr<ElementPoint>> points;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        graph.AddElt(ElementBase::Make<ElementLine>(lines[k].first, lines[k].second, State::Starter), 0, true, false);
        // Points are added only after every third line, so that carriers drawn later have to reach
        // cells that were filled earlier.
        if (k % 3 != 2) {
            continue;
        }
        for (std::size_t j = 0; j <= k; ++j) {
            const auto [a, b] = lines[j];
            // Scaled to length 1, so that the random value is a distance in units along the line
            // whatever the spacing of its two defining points.
            const Vector2 d = (b - a) * (1.0f / Vector2::Distance(a, b));
            for (int n = 0; n < 3; ++n) {
                const float t = along(random);
                const Vector2 p = a + d * t;
                // Within the world's ends, where carriers take points.
                if (std::fabs(p.x) < 1900.0f && std::fabs(p.y) < 1900.0f) {
                    points.push_back(AddPnt(p.x, p.y));
                }
            }
        }
    }
    // The carrier of a point, found through the cells, is the first in list
    // order holding it.
    std::size_t held = 0;
    const auto carriers = graph.GetLCargo();
    for (const auto& p : points) {
        // The same walk in list order as in the tests above, done once all lines and points are
        // in. Many points lie near crossings or on lines close together, so taking any holder
        // instead of the first would show here.
        std::shared_ptr<ElementCargoBase> first;
        for (const auto& cargo : carriers) {
            if (cargo->ContainElt(p.get())) {
                first = cargo;
                break;
            }
        }
        EXPECT_EQ(graph.GetCargoFromElt(p.get()), first) << "point " << p->m_Pos.x << "," << p->m_Pos.y;
        held += first ? 1u : 0u;
    }
    // With 36 lines there are up to 702 candidates, of which those outside the limits are dropped.
    // This bound shows that enough remained for the comparison to mean something.
    EXPECT_GT(points.size(), 300u);
    EXPECT_GT(held, points.size() * 3 / 4) << "most points drawn on lines are held";
}

} // namespace
