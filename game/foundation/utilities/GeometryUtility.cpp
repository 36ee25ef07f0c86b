/*
 * Implements stateless plane geometry on floats: rectangles, distances, inside tests, the incircle
 * and curves through points. The inside tests and distances rest on the signs and sizes of dot and
 * cross products, and the larger ones are built from the smaller, as a polygon is tested triangle
 * by triangle. The curve functions form a chain: the version without tangents estimates the end
 * tangents, the version with a point list cuts the path into pieces, and the two-point version
 * computes the points. That last step uses only the slope of a tangent relative to the chord, so a
 * tangent's length and sense do not matter.
 */
#include "game/foundation/utilities/GeometryUtility.h"

#include "game/foundation/utilities/MathUtility.h"

#include <algorithm>
#include <cmath>

namespace Mirabon::Zovudedu::Utilities {

using Platform::Core::Rect;
using Platform::Core::Vector2;

namespace {

// A curve never gets more points than this, whatever step a caller passes.
constexpr float kMaxSplinePoints = 100000.0f;

// The parallel test of the incircle's bisectors, the element model's default
// distance tolerance.
constexpr float kBisectorParallelEpsilon = 1.0f;

// Takes the length from the caller, who has already computed it. At 1e-5 or less the result is the
// zero vector, so coinciding points do not cause a division by zero.
Vector2 UnitOrZero(Vector2 v, float length)
{
    return length > 1e-5f ? v / length : Vector2::zero();
}

Vector2 UnitAtAngle(float angle)
{
    return {std::cos(angle), std::sin(angle)};
}

// Radians from -pi to pi; the zero vector gives 0, since atan2 is defined there.
float AngleOf(Vector2 v)
{
    return std::atan2(v.y, v.x);
}

} // namespace

Vector2 GeometryUtility::GetPosFromRect(const Rect& rect)
{
    return {rect.x, rect.y};
}

Vector2 GeometryUtility::GetSizeFromRect(const Rect& rect)
{
    return {rect.width, rect.height};
}

Rect GeometryUtility::ZoomRect(const Rect& rect, float factor)
{
    return ZoomRect(rect, factor, factor);
}

// Scales about the centre: half of the size lost or gained goes to each side. For {10, 20, 40, 60}
// and 0.5 the size is 20x30 and the corner moves to 10 + 10 = 20 and 20 + 15 = 35.
Rect GeometryUtility::ZoomRect(const Rect& rect, float factorX, float factorY)
{
    const float w = rect.width * factorX;
    const float h = rect.height * factorY;
    return {rect.x + (rect.width - w) * 0.5f, rect.y + (rect.height - h) * 0.5f, w, h};
}

// The margin is added on all four sides, hence twice in the size. A negative margin shrinks the
// rectangle.
Rect GeometryUtility::ExpandRect(const Rect& rect, float margin)
{
    return {rect.x - margin, rect.y - margin, rect.width + 2.0f * margin, rect.height + 2.0f * margin};
}

Rect GeometryUtility::SyncRectCenter(const Rect& rect, Vector2 center)
{
    return {center.x - rect.width * 0.5f, center.y - rect.height * 0.5f, rect.width, rect.height};
}

Rect GeometryUtility::Union(const Rect& r1, const Rect& r2)
{
    return Rect::MinMaxRect(std::min(r1.xMin(), r2.xMin()), std::min(r1.yMin(), r2.yMin()),
                            std::max(r1.xMax(), r2.xMax()), std::max(r1.yMax(), r2.yMax()));
}

// Two rectangles overlap when their bounding box is smaller than their sizes laid end to end, on
// both axes. Spans 0..10 and 5..15 give 15 < 20, an overlap; 0..10 and 10..15 give 15 < 15, only a
// touch. Sizes must not be negative.
bool GeometryUtility::RctCrossRct(const Rect& r1, const Rect& r2)
{
    const Rect u = Union(r1, r2);
    return u.height < r1.height + r2.height && u.width < r1.width + r2.width;
}

// The half-open range means that, with margin 0, a point on the edge shared by two neighbouring
// rectangles belongs to only one of them. The margin shifts the limits but keeps which side is
// open.
bool GeometryUtility::RectContainsPnt(const Rect& rect, Vector2 p, float margin)
{
    return p.x >= rect.x - margin && p.y >= rect.y - margin && p.x < rect.x + rect.width + margin &&
           p.y < rect.y + rect.height + margin;
}

// The larger of the two axis gaps, not the straight-line distance; 0 inside. For 0..10 squared and
// the point {-2, 14} the gaps are 2 and 4, so the result is 4.
float GeometryUtility::DistToRect(const Rect& rect, Vector2 p)
{
    const float dx = std::max({rect.xMin() - p.x, 0.0f, p.x - rect.xMax()});
    const float dy = std::max({rect.yMin() - p.y, 0.0f, p.y - rect.yMax()});
    return std::max(dx, dy);
}

// A quarter turn that takes the x axis onto the y axis and keeps the length. CreateSpline relies
// on that length to express its sideways offset as a fraction of the chord.
Vector2 GeometryUtility::ComputeOrtho(Vector2 v)
{
    return {-v.y, v.x};
}

float GeometryUtility::VectorProduct(Vector2 a, Vector2 b)
{
    return a.x * b.y - a.y * b.x;
}

float GeometryUtility::DistPntLine(Vector2 p, Vector2 a, Vector2 b)
{
    const float length = (b - a).magnitude();
    if (length == 0.0f) {
        // Two equal points define no line; the nearest thing left is the point.
        return Vector2::Distance(p, a);
    }
    // The cross product is the area of the parallelogram on a-b and a-p; divided by its base it
    // leaves the height, which is the distance to the endless line.
    return std::fabs((p.y - a.y) * (b.x - a.x) - (p.x - a.x) * (b.y - a.y)) / length;
}

float GeometryUtility::DistPntSegment(Vector2 p, Vector2 a, Vector2 b)
{
    // Squared form of a length below 1e-5. Such a segment counts as its first end, before a tiny
    // length can be used as a divisor.
    if ((b - a).sqrMagnitude() < 1e-10f) {
        return Vector2::Distance(p, a);
    }
    // Both products are non-negative exactly when the foot of the perpendicular falls between a
    // and b. For {13, 4} and the segment 0..10 on the x axis the second is 3 * -10 = -30, so the
    // nearer end decides: 5.
    if (Vector2::Dot(p - a, b - a) >= 0.0f && Vector2::Dot(p - b, a - b) >= 0.0f) {
        return DistPntLine(p, a, b);
    }
    return std::min(Vector2::Distance(p, a), Vector2::Distance(p, b));
}

// Tests for the endless band between the perpendiculars through a and b; the distance from the
// line does not count. If a equals b, both products are 0 and the answer is true.
bool GeometryUtility::PntIsInsideSegmentSector(Vector2 p, Vector2 a, Vector2 b)
{
    return Vector2::Dot(p - b, a - b) >= 0.0f && Vector2::Dot(p - a, b - a) >= 0.0f;
}

bool GeometryUtility::PntIsInsideAngle(Vector2 p, Vector2 apex, Vector2 v1, Vector2 v2)
{
    const Vector2 d = p - apex;
    // The direction to the midpoint of v1 and v2 rejects points behind the apex, which the sign
    // comparison below cannot tell from points in front.
    const Vector2 middle = (v1 + v2) * 0.5f - apex;
    if (Vector2::Dot(d, middle) < 0.0f) {
        return false;
    }
    // The second cross product is written with its sign reversed, so equal signs mean that the
    // point lies between the arms. With arms {10, 0} and {0, 10}, point {3, 3} gives -30 and -30,
    // while {3, -1} gives 10 and -30.
    const float s1 = d.x * (v1.y - apex.y) - d.y * (v1.x - apex.x);
    const float s2 = d.y * (v2.x - apex.x) - d.x * (v2.y - apex.y);
    return (s1 >= 0.0f) == (s2 >= 0.0f);
}

bool GeometryUtility::PntIsInsideTriangle(Vector2 p, Vector2 v1, Vector2 v2, Vector2 v3)
{
    const float c12 = (p.x - v1.x) * (v2.y - v1.y) - (p.y - v1.y) * (v2.x - v1.x);
    // A point on the line through v1 and v2 needs its own test: with c12 at 0 both products would
    // be 0, and each point of that endless line would pass. The fallback accepts only the stretch
    // from v1 to v2.
    if (c12 != 0.0f) {
        const float c31 = (p.x - v3.x) * (v1.y - v3.y) - (p.y - v3.y) * (v1.x - v3.x);
        const float c23 = (p.x - v2.x) * (v3.y - v2.y) - (p.y - v2.y) * (v3.x - v2.x);
        return c12 * c31 >= 0.0f && c12 * c23 >= 0.0f;
    }
    return Vector2::Dot(p - v2, v1 - v2) >= 0.0f && Vector2::Dot(p - v1, v2 - v1) >= 0.0f;
}

bool GeometryUtility::PntIsInsideConvexPolygon(Vector2 p, const std::vector<Vector2>& polygon)
{
    // Splits the polygon into a fan of triangles around its first point, which covers it only if
    // it is convex. Writing i + 1 < size() avoids the unsigned wrap that size() - 1 has on an
    // empty list; fewer than three points give false.
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
        if (PntIsInsideTriangle(p, polygon[0], polygon[i], polygon[i + 1])) {
            return true;
        }
    }
    return false;
}

float GeometryUtility::GetTriSurface(Vector2 apex, Vector2 b1, Vector2 b2)
{
    return 0.5f * Vector2::Distance(b1, b2) * DistPntLine(apex, b1, b2);
}

// The parallel test uses the raw cross product, so it depends on the lengths as well as the angle:
// directions ten times longer give a value a hundred times larger. The epsilon must be positive,
// or exactly parallel lines would reach the division.
bool GeometryUtility::IntersectLineLine(Vector2 p11, Vector2 p12, Vector2 p21, Vector2 p22, float parallelEpsilon,
                                        Vector2& crossing)
{
    const float a = (p12.y - p11.y) * (p22.x - p21.x);
    const float b = (p12.x - p11.x) * (p22.y - p21.y);
    if (std::fabs(a - b) < parallelEpsilon) {
        return false;
    }
    // Position along the second line, 0 at p21 and 1 at p22. It is not limited to that range, as
    // the lines are endless.
    const float t = ((p12.y - p11.y) * (p11.x - p21.x) - (p12.x - p11.x) * (p11.y - p21.y)) / (a - b);
    crossing = p21 + (p22 - p21) * t;
    return true;
}

void GeometryUtility::CalculTriCercleInscrit(Vector2 p1, Vector2 p2, Vector2 p3, Vector2& center, float& radius)
{
    const float s12 = (p2 - p1).magnitude();
    const float s13 = (p3 - p1).magnitude();
    const float s23 = (p2 - p3).magnitude();
    const Vector2 u13 = UnitOrZero(p3 - p1, s13);
    const Vector2 u12 = UnitOrZero(p2 - p1, s12);
    const Vector2 u32 = UnitOrZero(p2 - p3, s23);
    const Vector2 u31 = UnitOrZero(p1 - p3, s13);

    // The sum of two unit vectors points along the bisector. It is stretched by the longer
    // adjacent side because the parallel test depends on length. For {0, 0}, {4, 0}, {0, 3} the
    // ends are {4, 4} and {4, -5}, and the lines cross at {1, 1}.
    const Vector2 end1 = p1 + (u13 + u12) * std::max(s12, s13);
    const Vector2 end3 = p3 + (u32 + u31) * std::max(s13, s23);
    // The crossing of the two bisector lines is written even when it lies outside
    // the segments; parallel lines leave the zero vector.
    center = Vector2::zero();
    IntersectLineLine(p1, end1, p3, end3, kBisectorParallelEpsilon, center);
    const float perimeter = s12 + s13 + s23;
    // Radius is twice the area over the perimeter, 12 / 12 = 1 for sides 3, 4 and 5. It does not
    // use the centre, so it holds even when the bisectors count as parallel.
    radius = perimeter > 0.0f ? 2.0f * GetTriSurface(p1, p2, p3) / perimeter : 0.0f;
}

Vector2 GeometryUtility::GetAverage(const std::vector<Vector2>& points, int first, int last)
{
    if (points.empty()) {
        return Vector2::zero();
    }
    const int count = static_cast<int>(points.size());
    // Only first is clamped; a last beyond the end is stopped by the loop condition.
    first = std::clamp(first, 0, count - 1);
    Vector2 sum = Vector2::zero();
    int k = 0;
    if (last >= first) {
        for (int i = first; i <= last && i < count; ++i) {
            sum += points[static_cast<std::size_t>(i)];
            ++k;
        }
    }
    return sum / static_cast<float>(k + 1);
}

std::vector<Vector2> GeometryUtility::CreateSpline(Vector2 p1, Vector2 t1, Vector2 p2, Vector2 t2, float step)
{
    const Vector2 d = p2 - p1;
    const float chord = AngleOf(d);
    // Slopes of the curve at both ends, measured against the chord. The tangent function repeats
    // after half a turn, so a reversed vector gives the same slope.
    const float h = std::tan(AngleOf(t1) - chord);
    const float l = std::tan(AngleOf(t2) - chord);
    // A step of zero, a negative or a non-number one would ask for endless points.
    float count = step > 0.0f ? std::ceil(d.magnitude() / step) : 0.0f;
    // Written as a negated comparison so that a NaN, from coordinates that are not finite, also
    // becomes 0.
    if (!(count >= 0.0f)) {
        count = 0.0f;
    }
    // The cap comes before the cast, since converting a float beyond the range of int is
    // undefined.
    const int n = static_cast<int>(std::min(count, kMaxSplinePoints));

    std::vector<Vector2> out;
    out.reserve(static_cast<std::size_t>(n) + 2);
    out.push_back(p1);
    const Vector2 across = ComputeOrtho(d);
    for (int i = 1; i <= n; ++i) {
        const float s = static_cast<float>(i) / static_cast<float>(n + 1);
        // The cubic is 0 at s = 0 and s = 1, with slope h at the start and l at the end, so the
        // curve meets both points with the wanted directions.
        const float u = h * s - (2.0f * h + l) * s * s + (h + l) * s * s * s;
        out.push_back(p1 + d * s + across * u);
    }
    out.push_back(p2);
    return out;
}

Vector2 GeometryUtility::CalcTangent(Vector2 a, Vector2 b, Vector2 c)
{
    const float alpha = AngleOf(a - b);
    const float gamma = AngleOf(c - b);
    // Arms less than a right angle apart take the direction halfway between their angles;
    // otherwise the tangent runs from a to c. Arms at 170 and -170 degrees average to 0 instead of
    // 180, which CreateSpline treats as the same slope.
    if (std::cos(gamma - alpha) > -4.371139e-8f) {
        return UnitAtAngle((alpha + gamma) * 0.5f);
    }
    return c - a;
}

std::vector<Vector2> GeometryUtility::CreateSpline(const std::vector<Vector2>& pts, Vector2 t1, Vector2 t2, float step)
{
    const std::size_t count = pts.size();
    if (count == 0) {
        return {};
    }
    if (count == 1) {
        return {pts[0]};
    }
    if (count == 2) {
        return CreateSpline(pts[0], t1, pts[1], t2, step);
    }
    std::vector<Vector2> out;
    // Takes the piece by value because it drops the last point. A piece has at least its two end
    // points, so pop_back is valid.
    auto appendOpen = [&out](std::vector<Vector2> piece) {
        piece.pop_back(); // the next piece starts with it
        out.insert(out.end(), piece.begin(), piece.end());
    };
    appendOpen(CreateSpline(pts[0], t1, pts[1], pts[2] - pts[0], step));
    // Handles the inner pieces, which have a neighbour on both sides. With three points it does
    // not run, and the first and last pieces make up the curve.
    for (std::size_t i = 1; i + 2 < count; ++i) {
        appendOpen(CreateSpline(pts[i], CalcTangent(pts[i - 1], pts[i], pts[i + 1]), pts[i + 1],
                                CalcTangent(pts[i], pts[i + 1], pts[i + 2]), step));
    }
    const std::vector<Vector2> last = CreateSpline(
        pts[count - 2], CalcTangent(pts[count - 3], pts[count - 2], pts[count - 1]), pts[count - 1], t2, step);
    out.insert(out.end(), last.begin(), last.end());
    return out;
}

std::vector<Vector2> GeometryUtility::CreateSpline(const std::vector<Vector2>& pts, float step)
{
    const std::size_t count = pts.size();
    if (count < 2) {
        return std::vector<Vector2>(pts.begin(), pts.end());
    }
    if (count == 2) {
        const Vector2 along = pts[1] - pts[0];
        return CreateSpline(pts[0], along, pts[1], along, step);
    }
    // The end tangent is the first chord's angle turned away from the direction to the third point
    // by an eighth of their difference. With angles of 0 and 14 degrees it is -1.75 degrees. The
    // far end is measured backwards, which does not change the slope.
    const float a01 = AngleOf(pts[1] - pts[0]);
    const float a02 = AngleOf(pts[2] - pts[0]);
    const Vector2 last = pts[count - 1];
    const float b = AngleOf(pts[count - 2] - last);
    const float b2 = AngleOf(pts[count - 3] - last);
    return CreateSpline(pts, UnitAtAngle((9.0f * a01 - a02) / 8.0f), UnitAtAngle((9.0f * b - b2) / 8.0f), step);
}

bool GeometryUtility::IsASegment(const std::vector<Vector2>& points, int first, int last)
{
    const int count = static_cast<int>(points.size());
    // An empty list gives last = -1 here and leaves through the next check. Fewer than three
    // points are straight by definition.
    if (last < 0 || last >= count) {
        last = count - 1;
    }
    if (first < 0 || last - first < 2) {
        return true;
    }
    const Vector2 origin = points[static_cast<std::size_t>(first)];
    const Vector2 reference = points[static_cast<std::size_t>(first + 1)] - origin;
    for (int i = first + 2; i <= last; ++i) {
        // Each point is seen from the first one, not from its predecessor, so small bends between
        // neighbours count only as far as they move the line of sight.
        const float angle = MathUtility::GetAngle(reference, points[static_cast<std::size_t>(i)] - origin, true);
        if (std::fabs(angle) > 10.0f) {
            return false;
        }
    }
    return true;
}

} // namespace Mirabon::Zovudedu::Utilities
