/*
 * Checks the plane geometry of ElementFunction just inside and just outside its tolerances, so a
 * changed limit or a strict test turned inclusive fails here. Free points go in as plain vectors;
 * the overloads that depend on a line's kind get elements built on the spot, with no graph or
 * level. Intersection tests preload their outputs with a marker point, so the tests can tell a
 * written output from one left alone. Where a function reports through the log, a scoped listener
 * must already be alive when the call is made.
 */
#include "game/elements/ElementFunction.h"

#include "game/elements/ElementBase.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementLineHalf.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementParallel.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace Mirabon::Zovudedu::Core::Elements;
using Platform::Core::Vector2;
using F = ElementFunction;
using State = ElementBase::State;

// Collects the log lines written while it lives.
class LogCapture {
public:
    LogCapture()
    {
        // The handler holds a pointer to this object and appends to its list, so the subscription
        // must not outlive it; the token kept here lets the destructor end it.
        m_Token = Platform::Core::LogHub::OnMessage().Add(
            [this](const std::string& m, const std::string&, Platform::Core::LogType) { lines.push_back(m); });
    }
    ~LogCapture() { Platform::Core::LogHub::OnMessage().Remove(m_Token); }
    // Compares whole lines, so a message with anything added before or after the text does not
    // count.
    bool Has(const std::string& line) const
    {
        for (const auto& l : lines) {
            if (l == line) {
                return true;
            }
        }
        return false;
    }
    std::vector<std::string> lines;

private:
    Platform::Core::EventToken m_Token = 0;
};

// Unit vector at the given angle, so the tests below can state angular gaps directly in radians.
Vector2 Dir(float radians)
{
    return {std::cos(radians), std::sin(radians)};
}

TEST(ElementFunction, SamePlaceIsStrictlyBelowOneSquaredUnit)
{
    struct Case {
        Vector2 q;
        bool same;
    };
    // The diagonal pair brackets the limit: 0.7 on both axes gives 0.49 + 0.49 = 0.98, while 0.71
    // gives about 1.008. An offset of exactly 1 gives 1 and fails, as the test is strict.
    const Case cases[] = {
        {{0.99f, 0.0f}, true}, {{1.0f, 0.0f}, false},   {{0.0f, -0.99f}, true},
        {{0.7f, 0.7f}, true},  {{0.71f, 0.71f}, false}, {{0.0f, 0.0f}, true},
    };
    const Vector2 p{100.0f, 200.0f};
    for (const Case& c : cases) {
        EXPECT_EQ(F::IsSamePlace(p, p + c.q), c.same) << c.q.x << ", " << c.q.y;
    }
}

TEST(ElementFunction, LengthsDirectionsAndParallelsAtTheirTolerances)
{
    // Plain lengths pass at a difference of 0.09 and fail at 0.1.
    EXPECT_TRUE(F::IsSameLength(10.0f, 10.09f));
    EXPECT_FALSE(F::IsSameLength(10.0f, 10.1f));

    // Squared lengths are compared: 100 and 100.001 differ by about 0.2.
    const ElementLineSegment s({0, 0}, {100.0f, 0}, State::Starter);
    const ElementLineSegment t({0, 0}, {0, 100.001f}, State::Starter);
    // Length 100 again, but elsewhere and at a right angle to s: only length counts, not place or
    // direction.
    const ElementLineSegment u({5, 5}, {5, 105.0f}, State::Starter);
    EXPECT_FALSE(F::IsSameLength(s, t));
    EXPECT_TRUE(F::IsSameLength(s, u));

    EXPECT_TRUE(F::AreParallel(Dir(0.3f), Dir(0.3f + 0.009f)));
    EXPECT_FALSE(F::AreParallel(Dir(0.3f), Dir(0.3f + 0.011f)));
    // The same two gaps with the second vector turned round: opposite directions are parallel
    // under the same tolerance.
    EXPECT_TRUE(F::AreParallel(Dir(0.3f), -Dir(0.3f + 0.009f)));
    EXPECT_FALSE(F::AreParallel(Dir(0.3f), -Dir(0.3f + 0.011f)));
    // Across the wrap of atan2 at pi.
    EXPECT_TRUE(F::AreParallel(Dir(3.14f), Dir(-3.14f)));

    // The vectors are about 0.02 radians apart, which AreParallel would refuse. Here the bound is
    // on 1 - cos, about 0.0002 against 0.01, so directions may differ by roughly 0.14 radians.
    EXPECT_TRUE(F::IsSameDirection({2, 0}, {5, 0.1f}));
    EXPECT_FALSE(F::IsSameDirection({1, 0}, {-1, 0}));
    // A zero vector has no direction and matches nothing.
    EXPECT_FALSE(F::IsSameDirection({0, 0}, {1, 0}));
}

TEST(ElementFunction, LinesParallelAndSame)
{
    EXPECT_TRUE(F::AreLinesParallel({0, 0}, {10, 0}, {0, 5}, {20, 5}));
    // Swapping the ends of the second line must not matter.
    EXPECT_TRUE(F::AreLinesParallel({0, 0}, {10, 0}, {20, 5}, {0, 5}));
    // Unit directions 0.0095 apart per component pass, 0.0105 do not.
    EXPECT_TRUE(F::AreLinesParallel({0, 0}, {1, 0}, {0, 0}, Vector2(-1, -0.0095f).normalized()));
    EXPECT_FALSE(F::AreLinesParallel({0, 0}, {1, 0}, {0, 0}, Vector2(-1, -0.0105f).normalized()));

    const ElementLine a({0, 0}, {10, 0}, State::Starter);
    const ElementLine b({30, 0}, {50, 0}, State::Starter);
    const ElementLine c({30, 1}, {50, 1}, State::Starter);
    EXPECT_TRUE(F::AreLinesParallel(a, c));
    EXPECT_TRUE(F::AreLinesSame(a, b));
    // Parallel, but one unit apart, so not the same line.
    EXPECT_FALSE(F::AreLinesSame(a, c));
    // The second line's m_P2 on the first's m_P1 makes its direction the zero vector.
    const ElementLine back({10, 0}, {0, 0}, State::Starter);
    EXPECT_FALSE(F::AreLinesSame(a, back));

    EXPECT_TRUE(F::PointsAreAligned_LL({0, 0}, {1, 1}, {-2, -2}));
    EXPECT_FALSE(F::PointsAreAligned_LL({0, 0}, {1, 1}, {-2, -2.01f}));
}

TEST(ElementFunction, PointMatchingOfSegmentsAndCircles)
{
    // The ends are given in swapped order and each is 0.5 off, a squared distance of 0.25.
    EXPECT_TRUE(F::AreTwoVectorAtSamePlace({0, 0}, {5, 5}, {5.5f, 5}, {0, 0.5f}));
    // Both ends of the second pair lie on (5, 5), which leaves (0, 0) without a partner.
    EXPECT_FALSE(F::AreTwoVectorAtSamePlace({0, 0}, {5, 5}, {5, 5}, {5, 5}));
    EXPECT_TRUE(F::IsSegmentAdjacent({0, 0}, {5, 5}, {9, 9}, {5.5f, 5}));
    // The nearest ends are exactly 1 apart, which is no longer the same place.
    EXPECT_FALSE(F::IsSegmentAdjacent({0, 0}, {5, 5}, {9, 9}, {6, 5}));
    // The end near the centre is 0.5 off it, and the segment's own length of 9.5 is what must
    // agree with the radius. The far end lies 10 from the centre, which would not fit 9.55.
    EXPECT_TRUE(F::IsSegmentOnCircle({0, 0}, 9.55f, {10, 0}, {0.5f, 0}));
    EXPECT_FALSE(F::IsSegmentOnCircle({0, 0}, 10.2f, {10, 0}, {0, 0}));

    EXPECT_TRUE(F::IsSameArea({}, {}));
    EXPECT_TRUE(F::IsSameArea({{0, 0}, {1, 0}, {0, 1}}, {{0, 1}, {0.0005f, 0}, {1, 0}}));
    EXPECT_FALSE(F::IsSameArea({{0, 0}, {1, 0}, {0, 1}}, {{0, 1}, {0.002f, 0}, {1, 0}}));
    // One point of L2 cannot match two of L1.
    EXPECT_FALSE(F::IsSameArea({{0, 0}, {0, 0}, {1, 1}}, {{0, 0}, {1, 1}, {1, 1}}));
    EXPECT_FALSE(F::IsSameArea({{0, 0}}, {{0, 0}, {0, 0}}));

    EXPECT_TRUE(F::AngleFitWithSeg({0, 0}, {0, 1}, {10, 0}, {0, 0}, {0, 0}, {0, 7}));
    EXPECT_FALSE(F::AngleFitWithSeg({0, 0}, {0, 1}, {10, 0}, {0, 0}, {0, 0}, {7, 7}));
    // The first segment stops at (1, 0), exactly 1 from the vertex, so it does not reach it.
    EXPECT_FALSE(F::AngleFitWithSeg({0, 0}, {0, 1}, {10, 0}, {1, 0}, {0, 0}, {0, 7}));
}

TEST(ElementFunction, TouchAndSectorTests)
{
    // This tolerance is inclusive: a distance equal to it still touches.
    EXPECT_TRUE(F::LineTouchPnt({5, 0.3f}, {0, 0}, {10, 0}, 0.3f));
    EXPECT_FALSE(F::LineTouchPnt({5, 0.31f}, {0, 0}, {10, 0}, 0.3f));
    EXPECT_FALSE(F::LineTouchPnt({0, 0}, {3, 3}, {3, 3}, 100.0f));

    const ElementLineHalf half({0, 0}, {10, 0}, State::Starter);
    EXPECT_TRUE(F::LineTouchPnt({0, 0}, half));
    EXPECT_TRUE(F::LineTouchPnt({500, 0.1f}, half));
    // On the supporting line but 0.5 behind the origin, beyond the 0.3 allowed. The segment below
    // is bounded likewise at its far end.
    EXPECT_FALSE(F::LineTouchPnt({-0.5f, 0}, half));
    const ElementLineSegment seg({0, 0}, {10, 0}, State::Starter);
    EXPECT_FALSE(F::LineTouchPnt({10.5f, 0}, seg));
    EXPECT_TRUE(F::LineTouchPnt({10, 0}, seg));
    const ElementLine line({0, 0}, {10, 0}, State::Starter);
    EXPECT_TRUE(F::LineTouchPnt({-500, 0}, line));

    LogCapture log;
    // An element of the base class itself has no kind to test by: the answer is false and a
    // message is logged, even for a point on the line through its ends.
    const ElementLineBase plain({0, 0}, {10, 0}, State::Starter);
    EXPECT_FALSE(F::LineTouchPnt({5, 0}, plain));
    EXPECT_TRUE(log.Has("Line of unknown type"));

    // The sector is the strip square to the segment between its ends, so the height of 7 plays no
    // part.
    EXPECT_TRUE(F::PntIsInsideSegmentSector({0, 7}, {0, 0}, {10, 0}));
    EXPECT_FALSE(F::PntIsInsideSegmentSector({-0.1f, 7}, {0, 0}, {10, 0}));
    EXPECT_TRUE(F::PntIsInsideHalfLineSector({1000, -7}, {0, 0}, {10, 0}));
    EXPECT_FALSE(F::PntIsInsideHalfLineSector({-0.1f, 0}, {0, 0}, {10, 0}));
}

TEST(ElementFunction, LineIncludeLineByKinds)
{
    const ElementLine line({0, 0}, {100, 0}, State::Starter);
    const ElementLine line2({-50, 0}, {50, 0}, State::Starter);
    const ElementLineSegment seg({10, 0}, {20, 0}, State::Starter);
    const ElementLineSegment longSeg({0, 0}, {30, 0}, State::Starter);
    const ElementLineHalf half({0, 0}, {5, 0}, State::Starter);
    const ElementLineHalf shortHalf({40, 0}, {42, 0}, State::Starter);
    const ElementLineSegment off({10, 1}, {20, 1}, State::Starter);

    // Two full lines on one support cover each other, and the answer is 0 rather than 1 or -1.
    EXPECT_EQ(F::LineIncludeLine(line, line2), 0);
    EXPECT_EQ(F::LineIncludeLine(seg, line), -1);
    EXPECT_EQ(F::LineIncludeLine(line, seg), 1);
    EXPECT_EQ(F::LineIncludeLine(longSeg, seg), 1);
    EXPECT_EQ(F::LineIncludeLine(seg, longSeg), -1);
    EXPECT_EQ(F::LineIncludeLine(half, seg), 1);
    EXPECT_EQ(F::LineIncludeLine(seg, half), -1);
    // Both half-lines run towards larger x, so the one starting at 0 holds the one starting at 40.
    EXPECT_EQ(F::LineIncludeLine(half, shortHalf), 1);
    EXPECT_EQ(F::LineIncludeLine(shortHalf, half), -1);
    EXPECT_EQ(F::LineIncludeLine(line, off), 0);
}

TEST(ElementFunction, ConstructionsAndOrderings)
{
    EXPECT_EQ(F::ComputeMiddle({0, 0}, {4, 6}), Vector2(2, 3));
    // An empty list gives the zero vector instead of a division by zero.
    EXPECT_EQ(F::ComputeGravityCenter({}), Vector2(0, 0));
    EXPECT_EQ(F::ComputeGravityCenter({{0, 0}, {3, 0}, {0, 3}}), Vector2(1, 1));
    EXPECT_EQ(F::ComputePerpendicular(Vector2{2, 3}), Vector2(3, -2));
    Vector2 d1;
    Vector2 d2;
    // The two points lie on either side of the middle (5, 0), each half the length of AB away from
    // it.
    F::ComputeMediatrice({0, 0}, {10, 0}, d1, d2);
    EXPECT_EQ(d1, Vector2(5, 5));
    EXPECT_EQ(d2, Vector2(5, -5));

    EXPECT_EQ(F::PntProjectedOnLine({3, 7}, {0, 0}, {10, 0}), Vector2(3, 0));
    EXPECT_EQ(F::PntProjectedOnSegment({-3, 7}, {0, 0}, {10, 0}), Vector2(0, 0));
    EXPECT_EQ(F::PntProjectedOnSegment({13, 7}, {0, 0}, {10, 0}), Vector2(10, 0));
    {
        LogCapture log;
        const Vector2 q = F::PntProjectedOnLine({3, 7}, {2, 2}, {2, 2});
        EXPECT_TRUE(log.Has("Line is defined by two same points in PntProjectedOnLine"));
        EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
    }

    std::vector<Vector2> points{{0, 0}, {5, 1}, {5, 3}};
    F::TriLPnt(points);
    EXPECT_EQ(points, (std::vector<Vector2>{{5, 3}, {5, 1}, {0, 0}}));
    EXPECT_EQ(F::ComparePosition({1, 1}, {1, 1}), 0);

    // Angles measured with y down: (10, 0) is at 0 degrees, (0, -10) at 90.
    const std::vector<Vector2> sorted = F::TriPntFromShape({{0, 10}, {-10, 0}, {10, 0}, {0, -10}});
    EXPECT_EQ(sorted, (std::vector<Vector2>{{10, 0}, {0, -10}, {-10, 0}, {0, 10}}));
    EXPECT_TRUE(F::TriPntFromShape({}).empty());
    // A flat shape has vertices at one angle: every order given, and the result
    // itself, sort to the same order.
    std::vector<Vector2> flat{{0, 0}, {1, 0}, {5, 0}};
    // The centre is at x = (0 + 1 + 5) / 3 = 2. Thus (5, 0) is at angle 0 and the others are both
    // at 180 degrees, where (1, 0), at distance 1, comes before (0, 0), at distance 2.
    const std::vector<Vector2> flatSorted{{5, 0}, {1, 0}, {0, 0}};
    // The list starts in ascending x, the order of the comparator below, so the loop goes through
    // all six permutations.
    do {
        EXPECT_EQ(F::TriPntFromShape(flat), flatSorted) << flat[0].x << "," << flat[1].x << "," << flat[2].x;
    } while (std::next_permutation(flat.begin(), flat.end(), [](Vector2 p, Vector2 q) { return p.x < q.x; }));
}

TEST(ElementFunction, LineAndSegmentIntersections)
{
    // A marker no case here produces, so an output that still equals it was not written.
    const Vector2 untouched{-7, -7};
    Vector2 i = untouched;
    EXPECT_TRUE(F::IntersectLineLine({0, 0}, {10, 0}, {5, -5}, {5, 5}, i));
    EXPECT_EQ(i, Vector2(5, 0));

    // Lines 0.01 rad apart over 10 units: the cross product stays below 1.
    i = untouched;
    EXPECT_FALSE(F::IntersectLineLine({0, 0}, {10, 0}, {0, 1}, Vector2(0, 1) + Dir(0.01f) * 10.0f, i));
    EXPECT_EQ(i, untouched);

    i = untouched;
    EXPECT_FALSE(F::IntersectSegmentLine({0, 0}, {4, 0}, {5, -5}, {5, 5}, i));
    EXPECT_EQ(i, Vector2(5, 0)); // the lines' crossing is still written
    EXPECT_TRUE(F::IntersectSegmentSegment({0, 0}, {10, 0}, {5, -5}, {5, 5}, i));
    // The second segment's line would cross at (5, 0), but the segment only starts at y = 1.
    EXPECT_FALSE(F::IntersectSegmentSegment({0, 0}, {10, 0}, {5, 1}, {5, 5}, i));
}

TEST(ElementFunction, CircleIntersections)
{
    const Vector2 untouched{-7, -7};
    Vector2 a = untouched;
    Vector2 b = untouched;
    // The order of the outputs is fixed too: the point farther along from A to B comes first.
    EXPECT_EQ(F::IntersectLineCircle({-20, 0}, {20, 0}, {0, 0}, 5, a, b), 2);
    EXPECT_EQ(a, Vector2(5, 0));
    EXPECT_EQ(b, Vector2(-5, 0));
    a = b = untouched;
    // A tangent line writes the first output only.
    EXPECT_EQ(F::IntersectLineCircle({-20, 5}, {20, 5}, {0, 0}, 5, a, b), 1);
    EXPECT_EQ(a, Vector2(0, 5));
    EXPECT_EQ(b, untouched);
    a = untouched;
    EXPECT_EQ(F::IntersectLineCircle({-20, 6}, {20, 6}, {0, 0}, 5, a, b), 0);
    EXPECT_EQ(a, untouched);
    EXPECT_EQ(F::IntersectLineCircle({1, 1}, {1, 1}, {0, 0}, 5, a, b), 0);

    a = b = untouched;
    // Centres 0.9 apart count as the same place, so the answer is 0 although circles of equal
    // radius would cross there.
    EXPECT_EQ(F::IntersectCircleCircle({0, 0}, 5, {0.9f, 0}, 5, a, b), 0);
    EXPECT_EQ(a, untouched);
    EXPECT_EQ(F::IntersectCircleCircle({0, 0}, 5, {10, 0}, 5, a, b), 1);
    EXPECT_EQ(a, Vector2(5, 0));
    EXPECT_EQ(F::IntersectCircleCircle({0, 0}, 5, {11, 0}, 5, a, b), 0);
    // The smaller circle lies wholly inside: the centres are 2 apart, less than 10 - 3 = 7.
    EXPECT_EQ(F::IntersectCircleCircle({0, 0}, 10, {2, 0}, 3, a, b), 0);
    // Touching from inside: the distance 2 equals 5 - 3, and (-3, 0) is 3 from one centre and 5
    // from the other.
    EXPECT_EQ(F::IntersectCircleCircle({0, 0}, 3, {2, 0}, 5, a, b), 1);
    EXPECT_EQ(a, Vector2(-3, 0));
    EXPECT_EQ(F::IntersectCircleCircle({0, 0}, 5, {8, 0}, 5, a, b), 2);
    EXPECT_NEAR(a.x, 4.0f, 1e-4f);
    // Half the centre distance is 4, and the square root of 25 - 16 gives 3. Which of the two
    // mirrored points comes first is left open, hence the absolute value.
    EXPECT_NEAR(std::fabs(a.y), 3.0f, 1e-4f);
    EXPECT_NEAR(b.x, 4.0f, 1e-4f);
    EXPECT_NEAR(a.y, -b.y, 1e-4f);
}

} // namespace
