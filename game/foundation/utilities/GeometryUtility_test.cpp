/*
 * Pins down GeometryUtility and a few RectExtensions helpers with small inputs whose results can
 * be worked out by hand. Besides ordinary cases it fixes the borders: which edges count as inside,
 * what equal or collinear points give, and how odd curve steps are bounded. Exact comparison is
 * used where values are copied or small integers, and a tolerance where angles or roots are
 * involved.
 */
#include "game/foundation/utilities/GeometryUtility.h"

#include "game/foundation/utilities/RectExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Mirabon::Zovudedu::Utilities {
namespace {

using Platform::Core::Rect;
using Platform::Core::Vector2;
using G = GeometryUtility;

// Compares field by field with a tolerance of a few float steps. The EXPECT form carries on after
// a mismatch, so one run shows all the wrong fields.
void ExpectRect(const Rect& r, float x, float y, float w, float h)
{
    EXPECT_FLOAT_EQ(r.x, x);
    EXPECT_FLOAT_EQ(r.y, y);
    EXPECT_FLOAT_EQ(r.width, w);
    EXPECT_FLOAT_EQ(r.height, h);
}

TEST(GeometryUtilityRects, ZoomExpandCentreAndUnion)
{
    const Rect r(10, 20, 40, 60);
    EXPECT_EQ(G::ZoomRect(r, 1.0f), r);
    ExpectRect(G::ZoomRect(r, 0.5f), 20, 35, 20, 30);
    ExpectRect(G::ZoomRect(r, 2.0f, 0.5f), -10, 35, 80, 30);
    ExpectRect(G::ExpandRect(r, 5), 5, 15, 50, 70);
    ExpectRect(G::SyncRectCenter(r, {0, 0}), -20, -30, 40, 60);
    // The right edge is max(50, 5) = 50 and the bottom max(80, 130) = 130, so from {-5, 20} the
    // size is 55x110.
    ExpectRect(G::Union(r, Rect(-5, 30, 10, 100)), -5, 20, 55, 110);
    EXPECT_EQ(G::GetPosFromRect(r), Vector2(10, 20));
    EXPECT_EQ(G::GetSizeFromRect(r), Vector2(40, 60));

    // SetPosition changes its argument in place, hence the copy; the size must survive the move.
    Rect moved = r;
    RectExtensions::SetPosition(moved, {1, 2});
    ExpectRect(moved, 1, 2, 40, 60);
    EXPECT_EQ(RectExtensions::GetSize(moved), Vector2(40, 60));
    EXPECT_EQ(RectExtensions::GetPosition(moved), Vector2(1, 2));
}

TEST(GeometryUtilityRects, OverlapNeedsPositiveArea)
{
    const Rect a(0, 0, 10, 10);
    EXPECT_TRUE(G::RctCrossRct(a, Rect(5, 5, 10, 10)));
    // A contained rectangle still passes the size comparison: the union is 10 wide and 10 < 10 +
    // 3.
    EXPECT_TRUE(G::RctCrossRct(a, Rect(2, 2, 3, 3)));    // inside
    EXPECT_FALSE(G::RctCrossRct(a, Rect(10, 0, 5, 10))); // touches along an edge
    // Widths overlap here, but the heights only touch: 15 < 10 + 5 is false. Both axes must pass.
    EXPECT_FALSE(G::RctCrossRct(a, Rect(0, 10, 10, 5)));
    EXPECT_FALSE(G::RctCrossRct(a, Rect(20, 20, 5, 5)));
}

TEST(GeometryUtilityRects, ContainsIncludesLeftTopOnly)
{
    const Rect r(0, 0, 10, 10);
    struct Case {
        Vector2 p;
        float margin;
        bool inside;
    };
    // The margin moves the limits without changing which side is open: with margin 1 the left
    // limit -1 is inside, while the right limit 11 is outside.
    const Case cases[] = {
        {{0, 0}, 0, true},   {{0, 5}, 0, true},  {{5, 0}, 0, true},     {{10, 5}, 0, false}, {{5, 10}, 0, false},
        {{-1, 5}, 0, false}, {{-1, 5}, 1, true}, {{10.5f, 5}, 1, true}, {{11, 5}, 1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(G::RectContainsPnt(r, c.p, c.margin), c.inside) << c.p.x << "," << c.p.y << " m" << c.margin;
    }
}

TEST(GeometryUtilityRects, DistanceIsTheLargerAxisGap)
{
    const Rect r(0, 0, 10, 10);
    EXPECT_FLOAT_EQ(G::DistToRect(r, {5, 5}), 0);
    EXPECT_FLOAT_EQ(G::DistToRect(r, {13, 5}), 3);
    // Gaps of 2 and 4 give 4; a straight-line distance would be about 4.47.
    EXPECT_FLOAT_EQ(G::DistToRect(r, {-2, 14}), 4);
    EXPECT_FLOAT_EQ(G::DistToRect(r, {15, -1}), 5);
}

TEST(GeometryUtilityDistances, LinesAndSegments)
{
    EXPECT_FLOAT_EQ(G::VectorProduct({1, 0}, {0, 1}), 1);
    EXPECT_FLOAT_EQ(G::DistPntLine({0, 5}, {-3, 0}, {7, 0}), 5);
    EXPECT_FLOAT_EQ(G::DistPntLine({100, -2}, {0, 0}, {1, 0}), 2); // the line, not the segment
    EXPECT_FLOAT_EQ(G::DistPntSegment({5, 3}, {0, 0}, {10, 0}), 3);
    EXPECT_FLOAT_EQ(G::DistPntSegment({13, 4}, {0, 0}, {10, 0}), 5);  // beyond the far end
    EXPECT_FLOAT_EQ(G::DistPntSegment({-3, -4}, {0, 0}, {10, 0}), 5); // before the start
    // A segment shorter than 1e-5 is its first end.
    EXPECT_FLOAT_EQ(G::DistPntSegment({3, 4}, {0, 0}, {4e-6f, 0}), 5);
}

TEST(GeometryUtilityDistances, DegenerateLinesGiveFiniteResults)
{
    EXPECT_FLOAT_EQ(G::DistPntLine({3, 4}, {0, 0}, {0, 0}), 5);
    // The apex is 3.6 away from the collapsed base, but the base length 0 makes the area 0.
    EXPECT_FLOAT_EQ(G::GetTriSurface({3, 4}, {1, 1}, {1, 1}), 0);
    // The base is 5 and the height 2.4, so half their product is 6.
    EXPECT_FLOAT_EQ(G::GetTriSurface({0, 0}, {4, 0}, {0, 3}), 6);
}

TEST(GeometryUtilityInside, SegmentBandAndAngle)
{
    EXPECT_TRUE(G::PntIsInsideSegmentSector({5, 7}, {0, 0}, {10, 0}));
    EXPECT_TRUE(G::PntIsInsideSegmentSector({10, -3}, {0, 0}, {10, 0})); // band edge
    EXPECT_FALSE(G::PntIsInsideSegmentSector({10.1f, 0}, {0, 0}, {10, 0}));

    const Vector2 apex(0, 0), v1(10, 0), v2(0, 10);
    EXPECT_TRUE(G::PntIsInsideAngle({3, 3}, apex, v1, v2));
    // Swapping the arms flips the sign of both cross products, so the order of v1 and v2 does not
    // matter for this point.
    EXPECT_TRUE(G::PntIsInsideAngle({3, 3}, apex, v2, v1));
    EXPECT_FALSE(G::PntIsInsideAngle({3, -1}, apex, v1, v2));
    EXPECT_FALSE(G::PntIsInsideAngle({-3, -3}, apex, v1, v2)); // behind the apex
}

TEST(GeometryUtilityInside, TriangleEdgesAndCornersBothWindings)
{
    const Vector2 a(0, 0), b(4, 0), c(0, 4);
    // The three corners and the three edge midpoints. Testing both windings also changes which
    // edge is v1-v2, the one with its own branch in the code.
    const Vector2 onBorder[] = {a, b, c, {2, 0}, {0, 2}, {2, 2}};
    for (const Vector2& p : onBorder) {
        EXPECT_TRUE(G::PntIsInsideTriangle(p, a, b, c)) << p.x << "," << p.y;
        EXPECT_TRUE(G::PntIsInsideTriangle(p, a, c, b)) << p.x << "," << p.y;
    }
    EXPECT_TRUE(G::PntIsInsideTriangle({1, 1}, a, b, c));
    EXPECT_FALSE(G::PntIsInsideTriangle({3, 3}, a, b, c));
    EXPECT_FALSE(G::PntIsInsideTriangle({5, 0}, a, b, c)); // on the line v1v2 beyond the edge
    // The point lies on the line through a and b, which is v3-v1 in this order. That edge gives 0
    // and does not object; the edge v2-v3 has the opposite sign and rejects the point.
    EXPECT_FALSE(G::PntIsInsideTriangle({-1, 0}, a, c, b));

    const std::vector<Vector2> square = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    EXPECT_TRUE(G::PntIsInsideConvexPolygon({3, 3}, square));
    // Lies in the second triangle of the fan, {0, 0}, {4, 4}, {0, 4}, so the loop has to go past
    // its first step.
    EXPECT_TRUE(G::PntIsInsideConvexPolygon({1, 3}, square));
    EXPECT_FALSE(G::PntIsInsideConvexPolygon({5, 3}, square));
    // Two points form no triangle, so the loop does not run and even a point on the screen side of
    // the edge is outside.
    EXPECT_FALSE(G::PntIsInsideConvexPolygon({1, 1}, {{0, 0}, {4, 0}}));
}

TEST(GeometryUtilityIncircle, RightTriangleAndDegenerateCases)
{
    struct Case {
        Vector2 p1, p2, p3;
        Vector2 centre;
        float radius;
    };
    // The second triangle is the first one moved by 10 and the third is the first one ten times
    // larger, so a centre computed relative to p1 or a wrong scale would show.
    const Case cases[] = {
        {{0, 0}, {4, 0}, {0, 3}, {1, 1}, 1},
        {{10, 10}, {14, 10}, {10, 13}, {11, 11}, 1},
        {{0, 0}, {40, 0}, {0, 30}, {10, 10}, 10},
        // Equilateral, side 10: r = 10 / (2 sqrt 3).
        {{0, 0}, {10, 0}, {5, 8.660254f}, {5, 2.886751f}, 2.886751f},
    };
    for (const Case& c : cases) {
        // Starting from -1 shows whether both outputs are really written, as neither expected
        // value is -1.
        Vector2 centre(-1, -1);
        float radius = -1;
        G::CalculTriCercleInscrit(c.p1, c.p2, c.p3, centre, radius);
        EXPECT_NEAR(centre.x, c.centre.x, 1e-4f);
        EXPECT_NEAR(centre.y, c.centre.y, 1e-4f);
        EXPECT_NEAR(radius, c.radius, 1e-4f);
    }
    // Bisectors shorter than the board's parallel bound (a cross product of 1)
    // count as parallel: the centre is the zero vector, the radius still right.
    {
        Vector2 centre(-1, -1);
        float radius = -1;
        // The stretched bisectors have a cross product of about 0.85, just under the bound of 1.
        // The radius is 0.25 over the perimeter 1 + sqrt(0.5), because it is computed without the
        // centre.
        G::CalculTriCercleInscrit({10, 10}, {10.5f, 10}, {10, 10.5f}, centre, radius);
        EXPECT_EQ(centre, Vector2(0, 0));
        EXPECT_NEAR(radius, 0.25f / (1.0f + std::sqrt(0.5f)), 1e-5f);
    }
    // Three equal points and three points on a line: no division by zero, no NaN.
    for (const auto& [p1, p2, p3] : {std::tuple{Vector2(2, 2), Vector2(2, 2), Vector2(2, 2)},
                                     std::tuple{Vector2(0, 0), Vector2(5, 0), Vector2(10, 0)}}) {
        Vector2 centre(-1, -1);
        float radius = -1;
        // With equal points the perimeter is 0 and the guard supplies the radius; with collinear
        // points the perimeter is 20 and the area is 0.
        G::CalculTriCercleInscrit(p1, p2, p3, centre, radius);
        EXPECT_TRUE(std::isfinite(centre.x) && std::isfinite(centre.y));
        EXPECT_FLOAT_EQ(radius, 0);
    }
}

TEST(GeometryUtilityAverage, DividesByCountPlusOneAndClamps)
{
    const std::vector<Vector2> pts = {{2, 0}, {4, 0}, {6, 0}};
    EXPECT_EQ(G::GetAverage(pts, 0, 2), Vector2(3, 0)); // 12 / (3 + 1)
    // The run stops at the last point, so the sum is 4 + 6 = 10 over 2 + 1.
    EXPECT_EQ(G::GetAverage(pts, 1, 10), Vector2(10.0f / 3.0f, 0));
    // The start is clamped to 0, which leaves one point: 2 / (1 + 1) = 1.
    EXPECT_EQ(G::GetAverage(pts, -5, 0), Vector2(1, 0));
    EXPECT_EQ(G::GetAverage(pts, 2, 1), Vector2(0, 0));
    EXPECT_EQ(G::GetAverage({}, 0, 3), Vector2(0, 0));
}

TEST(GeometryUtilitySpline, StraightTangentsGiveEvenPointsOnTheChord)
{
    // The chord of 10 with step 3 gives ceil(3.33) = 4 inner points. With both ends that is 6
    // points, spaced 10 / 5 = 2 apart, so the real spacing may be smaller than the step.
    const auto pts = G::CreateSpline(Vector2(0, 0), Vector2(1, 0), Vector2(10, 0), Vector2(1, 0), 3.0f);
    ASSERT_EQ(pts.size(), 6u);
    for (std::size_t i = 0; i < pts.size(); ++i) {
        EXPECT_NEAR(pts[i].x, 2.0f * static_cast<float>(i), 1e-5f);
        EXPECT_NEAR(pts[i].y, 0.0f, 1e-5f);
    }
    // Only the tangents' angles matter: a reversed tangent gives the same curve.
    const auto curved = G::CreateSpline(Vector2(0, 0), Vector2(1, 1), Vector2(10, 0), Vector2(1, -1), 3.0f);
    const auto reversed = G::CreateSpline(Vector2(0, 0), Vector2(-1, -1), Vector2(10, 0), Vector2(-1, 1), 3.0f);
    ASSERT_EQ(curved.size(), reversed.size());
    for (std::size_t i = 0; i < curved.size(); ++i) {
        EXPECT_NEAR(curved[i].x, reversed[i].x, 1e-4f);
        EXPECT_NEAR(curved[i].y, reversed[i].y, 1e-4f);
    }
    // Slopes of 1 and -1 reduce the cubic to s - s * s. Point 2 has s = 0.4, so its height is 0.24
    // * 10 = 2.4.
    EXPECT_GT(curved[2].y, 0.5f); // bulges to the side of the start tangent
}

TEST(GeometryUtilitySpline, DegenerateStepsAndCountsStayBounded)
{
    for (float step : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        const auto pts = G::CreateSpline(Vector2(0, 0), Vector2(1, 0), Vector2(10, 0), Vector2(1, 0), step);
        EXPECT_EQ(pts.size(), 2u);
    }
    // Equal end points have a chord of 0 and no inner points, yet both ends are still returned.
    EXPECT_EQ(G::CreateSpline(Vector2(1, 1), Vector2(1, 0), Vector2(1, 1), Vector2(1, 0), 1.0f).size(), 2u);
    // The quotient overflows to infinity and is capped at 100000 inner points, plus the two ends.
    EXPECT_LE(G::CreateSpline(Vector2(0, 0), Vector2(1, 0), Vector2(1e30f, 0), Vector2(1, 0), 1e-30f).size(), 100002u);
}

TEST(GeometryUtilitySpline, ThroughAListOfPoints)
{
    EXPECT_TRUE(G::CreateSpline(std::vector<Vector2>{}, 1.0f).empty());
    EXPECT_EQ(G::CreateSpline(std::vector<Vector2>{{3, 4}}, 1.0f), (std::vector<Vector2>{{3, 4}}));
    const auto two = G::CreateSpline(std::vector<Vector2>{{0, 0}, {0, 4}}, 1.0f);
    ASSERT_EQ(two.size(), 6u);
    for (const Vector2& p : two) {
        // Slopes are taken against the chord and not against the x axis, so a vertical line stays
        // straight instead of running into an infinite slope.
        EXPECT_NEAR(p.x, 0.0f, 1e-5f);
    }

    const std::vector<Vector2> pts = {{0, 0}, {10, 0}, {20, 5}, {30, 5}};
    const auto curve = G::CreateSpline(pts, 2.0f);
    // Every given point appears once, in order, and the curve ends on the last.
    std::size_t found = 0;
    for (const Vector2& p : curve) {
        // Passing the same point as both ends turns DistPntSegment into a plain point distance.
        // The bound on found is checked first, because it protects the index.
        if (found < pts.size() && G::DistPntSegment(p, pts[found], pts[found]) < 1e-4f) {
            ++found;
        }
    }
    EXPECT_EQ(found, pts.size());
    // Exact equality holds because the end points are copied into the curve, not computed by the
    // cubic.
    EXPECT_EQ(curve.front(), pts.front());
    EXPECT_EQ(curve.back(), pts.back());
    // Each piece of chord 10 or 11.2 with step 2 holds 5 or 6 inner points.
    EXPECT_GT(curve.size(), 3u * 5u);
}

TEST(GeometryUtilitySpline, TangentAtAMiddlePoint)
{
    // A turn sharper than a right angle takes the bisector of the two arms.
    const Vector2 t = G::CalcTangent({1, 0}, {0, 0}, {1, 1});
    EXPECT_NEAR(t.x, std::cos(3.1415927f / 8), 1e-5f);
    EXPECT_NEAR(t.y, std::sin(3.1415927f / 8), 1e-5f);
    // The single-precision cosine of a right angle is just below the bound.
    EXPECT_EQ(G::CalcTangent({1, 0}, {0, 0}, {0, 1}), Vector2(-1, 1));
    // A gentle turn runs from the previous to the next point.
    EXPECT_EQ(G::CalcTangent({-1, 0}, {0, 0}, {1, 1}), Vector2(2, 1));
}

TEST(GeometryUtilityStraightness, TenDegreeTolerance)
{
    const std::vector<Vector2> straight = {{0, 0}, {1, 0}, {2, 0.1f}, {3, 0.2f}};
    // Seen from the first point, the later ones are about 2.9 and 3.8 degrees off the reference,
    // well within 10.
    EXPECT_TRUE(G::IsASegment(straight, 0, -1));
    const std::vector<Vector2> bent = {{0, 0}, {1, 0}, {2, 0}, {2, 2}};
    // The last point lies at 45 degrees from the first. Ending the run at index 2, as below,
    // leaves it out.
    EXPECT_FALSE(G::IsASegment(bent, 0, -1));
    EXPECT_TRUE(G::IsASegment(bent, 0, 2));
    EXPECT_TRUE(G::IsASegment({}, 0, -1));
}

} // namespace
} // namespace Mirabon::Zovudedu::Utilities
