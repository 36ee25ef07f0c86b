/*
 * Plane geometry for elements: tolerant comparisons, tests of points against lines, inclusion of
 * one line in another, constructions, orderings and intersections. The functions keep no state, so
 * a result depends on the arguments and fixed tolerances alone. Overloads that take elements
 * mostly unpack the two defining points and call the vector form. Tests on segments and half-lines
 * first treat them as endless lines and then cut the result down with dot products. Intersections
 * hand points back through reference arguments, which count only as far as the returned flag or
 * number says.
 */
#include "game/elements/ElementFunction.h"

#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementLineHalf.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/foundation/utilities/EqualityUtility.h"
#include "game/foundation/utilities/GeometryUtility.h"

#include "platform/core/Log.h"

#include <cmath>
#include <cstddef>
#include <numbers>

namespace Mirabon::Zovudedu::Core::Elements {

using Platform::Core::Vector2;
using Utilities::EqualityUtility;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Dot(Vector2 a, Vector2 b)
{
    return Vector2::Dot(a, b);
}

// How far a line element reaches past its two defining points; LineTouchPnt and LineIncludeLine
// choose by it. Other takes what is none of the three classes, such as a plain ElementLineBase.
enum class LineKind { Segment, Half, Line, Other };

LineKind KindOf(const ElementLineBase& l)
{
    if (l.IsExactly<ElementLineSegment>()) {
        return LineKind::Segment;
    }
    if (l.IsExactly<ElementLineHalf>()) {
        return LineKind::Half;
    }
    if (l.IsExactly<ElementLine>()) {
        return LineKind::Line;
    }
    return LineKind::Other;
}

} // namespace

// A vector no longer than 1e-5 becomes zero instead of being divided by a tiny length, so the
// result has length 1 or 0 and callers must allow for the 0.
Vector2 ElementFunction::Normalize(Vector2 v)
{
    const float m = v.magnitude();
    return m > 1e-5f ? v / m : Vector2::zero();
}

bool ElementFunction::AreEqual(Vector2 a, Vector2 b)
{
    // Works on the squared distance to spare the root: 1e-10 means less than 1e-5 apart.
    return (a - b).sqrMagnitude() < 1e-10f;
}

bool ElementFunction::IsSamePlace(const ElementLineBase& s, const ElementLineBase& t)
{
    return AreTwoVectorAtSamePlace(s.m_P1, s.m_P2, t.m_P1, t.m_P2);
}

bool ElementFunction::AreTwoVectorAtSamePlace(Vector2 P11, Vector2 P12, Vector2 P21, Vector2 P22)
{
    // The ends may come in either order, so A-B and B-A are the same place.
    return (IsSamePlace(P11, P21) && IsSamePlace(P12, P22)) || (IsSamePlace(P11, P22) && IsSamePlace(P12, P21));
}

bool ElementFunction::IsSameLength(float a, float b)
{
    return std::fabs(a - b) < 0.1f;
}

bool ElementFunction::IsSameLength(const ElementLineBase& s, const ElementLineBase& t)
{
    return std::fabs((s.m_P1 - s.m_P2).sqrMagnitude() - (t.m_P1 - t.m_P2).sqrMagnitude()) < 0.1f;
}

// The dot product of unit vectors is 1 for the same direction and -1 for opposite ones, so
// opposite vectors fail here, while AreParallel accepts them.
bool ElementFunction::IsSameDirection(Vector2 u, Vector2 v)
{
    return std::fabs(Dot(Normalize(u), Normalize(v)) - 1.0f) < m_EpsilonAngle;
}

bool ElementFunction::AreParallel(Vector2 u, Vector2 v)
{
    float d = std::fabs(std::atan2(u.y, u.x) - std::atan2(v.y, v.x));
    // Takes the angle difference modulo pi, so opposite directions count as parallel: (1,0) and
    // (-1,0) differ by pi, which becomes 0. A difference just under pi is left as it is, hence the
    // second comparison in the return. The clamp absorbs rounding in the subtraction.
    d -= std::floor(d / kPi) * kPi;
    d = d < 0.0f ? 0.0f : (d > kPi ? kPi : d);
    return d < m_EpsilonAngle || std::fabs(d - kPi) < m_EpsilonAngle;
}

bool ElementFunction::AreLinesParallel(Vector2 P1, Vector2 P2, Vector2 Q1, Vector2 Q2)
{
    const Vector2 a = Normalize(P2 - P1);
    const Vector2 b = Normalize(Q1 - Q2);
    const Vector2 diff = a - b;
    const Vector2 sum = a + b;
    // A small difference means the same direction and a small sum the opposite one, so the order
    // of the ends does not matter. For (0,0)-(10,0) and (0,5)-(10,5), a is (1,0), b is (-1,0) and
    // the sum is zero.
    return (std::fabs(diff.x) < 0.01f && std::fabs(diff.y) < 0.01f) ||
           (std::fabs(sum.x) < 0.01f && std::fabs(sum.y) < 0.01f);
}

bool ElementFunction::AreLinesParallel(const ElementLineBase& l1, const ElementLineBase& l2)
{
    // The ends of l2 go in swapped, which only turns b around and leaves the answer the same.
    return AreLinesParallel(l1.m_P1, l1.m_P2, l2.m_P2, l2.m_P1);
}

bool ElementFunction::AreLinesSame(Vector2 P1, Vector2 P2, Vector2 Q1, Vector2 Q2)
{
    return AreLinesParallel(P1, P2, Q1, Q2) && AreLinesParallel(P1, P2, P1, Q2);
}

bool ElementFunction::AreLinesSame(const ElementLineBase& l1, const ElementLineBase& l2)
{
    return AreLinesSame(l1.m_P1, l1.m_P2, l2.m_P1, l2.m_P2);
}

bool ElementFunction::PointsAreAligned_LL(Vector2 A, Vector2 B, Vector2 C)
{
    const Vector2 a = Normalize(A - B);
    const Vector2 b = Normalize(A - C);
    // The negated comparison accepts A lying between the others: for A (0,0), B (1,0) and C
    // (-2,0), a is (-1,0) and b is (1,0).
    return AreEqual(a, b) || AreEqual(a, -b);
}

bool ElementFunction::IsSegmentAdjacent(Vector2 A1, Vector2 A2, Vector2 B1, Vector2 B2)
{
    return IsSamePlace(A1, B1) || IsSamePlace(A1, B2) || IsSamePlace(A2, B1) || IsSamePlace(A2, B2);
}

bool ElementFunction::IsSegmentAdjacent(const ElementLineBase& s, const ElementLineBase& t)
{
    return IsSegmentAdjacent(s.m_P1, s.m_P2, t.m_P1, t.m_P2);
}

// True when the segment is a radius: one end at the centre C and a length within 0.1 of r. A chord
// does not pass.
bool ElementFunction::IsSegmentOnCircle(Vector2 C, float r, Vector2 P1, Vector2 P2)
{
    return (IsSamePlace(C, P1) || IsSamePlace(C, P2)) && std::fabs(r - Vector2::Distance(P1, P2)) < 0.1f;
}

bool ElementFunction::IsSameArea(const std::vector<Vector2>& L1, const std::vector<Vector2>& L2)
{
    if (L1.size() != L2.size()) {
        return false;
    }
    // Marks points of L2 already matched, so each serves once and repeated points must occur
    // equally often. With L1 = {a, a} and L2 = {a, b}, the second a finds its match taken and the
    // lists differ. Order does not matter, and two empty lists are equal.
    std::vector<bool> taken(L2.size(), false);
    for (const Vector2& p : L1) {
        bool found = false;
        for (std::size_t k = 0; k < L2.size(); ++k) {
            if (!taken[k] && EqualityUtility::AreSamePoint(p, L2[k], 0.001f)) {
                taken[k] = true;
                found = true;
                break;
            }
        }
        if (!found) {
            return false;
        }
    }
    return true;
}

// The angle's corner must be an end of both segments, and its arm must run along one of them.
// angleSeg2 is compared with unit directions, so it has to be a unit vector itself and not a
// point.
bool ElementFunction::AngleFitWithSeg(Vector2 anglePnt, Vector2 angleSeg2, Vector2 S1a, Vector2 S1b, Vector2 S2a,
                                      Vector2 S2b)
{
    auto near = [](Vector2 a, Vector2 b) { return EqualityUtility::AreSamePoint(a, b, 0.001f); };
    const bool onFirst = near(anglePnt, S1a) || near(anglePnt, S1b);
    const bool onSecond = near(anglePnt, S2a) || near(anglePnt, S2b);
    if (!onFirst || !onSecond) {
        return false;
    }
    // Picks the end away from the corner, so d1 and d2 both point outward from it.
    const Vector2 d1 = Normalize((near(anglePnt, S1a) ? S1b : S1a) - anglePnt);
    const Vector2 d2 = Normalize((near(anglePnt, S2a) ? S2b : S2a) - anglePnt);
    return AreEqual(angleSeg2, d1) || AreEqual(angleSeg2, d2);
}

// Tests the strip between the perpendiculars through A and B, borders included, not the distance
// from the segment: for A (0,0) and B (10,0) the point (5,99) is inside. Callers check closeness
// to the line separately.
bool ElementFunction::PntIsInsideSegmentSector(Vector2 P, Vector2 A, Vector2 B)
{
    return Dot(P - B, A - B) >= 0.0f && Dot(P - A, B - A) >= 0.0f;
}

bool ElementFunction::PntIsInsideHalfLineSector(Vector2 P, Vector2 A, Vector2 B)
{
    return Dot(P - A, B - A) >= 0.0f;
}

bool ElementFunction::LineTouchPnt(Vector2 P, Vector2 A, Vector2 B, float tolerance)
{
    const float length = (B - A).magnitude();
    if (length == 0.0f) {
        return false;
    }
    const float cross = (P.y - A.y) * (B.x - A.x) - (P.x - A.x) * (B.y - A.y);
    // The cross product divided by the length is the distance from the endless line. For A (0,0),
    // B (10,0) and P (4,3) it is 30 / 10 = 3.
    return std::fabs(cross) / length <= tolerance;
}

bool ElementFunction::LineTouchPnt(Vector2 P, const ElementLineBase& line)
{
    if (!LineTouchPnt(P, line.m_P1, line.m_P2, kLineTouchTolerance)) {
        return false;
    }
    // P is already known to be near the endless line; what remains is whether it lies within the
    // part the kind covers. A half-line starts at m_P1 and runs through m_P2 without end.
    switch (KindOf(line)) {
    case LineKind::Line:
        return true;
    case LineKind::Half:
        return Dot(P - line.m_P1, line.m_P2 - line.m_P1) >= 0.0f;
    case LineKind::Segment:
        return PntIsInsideSegmentSector(P, line.m_P1, line.m_P2);
    case LineKind::Other:
        break;
    }
    Platform::Core::Log("Line of unknown type");
    return false;
}

// Returns 1 when l1 includes l2, -1 when l2 includes l1, and 0 when neither is found. For segments
// (0,0)-(10,0) and (2,0)-(5,0), only a holds and the result is 1; swapping the arguments gives -1.
int ElementFunction::LineIncludeLine(const ElementLineBase& l1, const ElementLineBase& l2)
{
    if (!AreLinesParallel(l1, l2)) {
        return 0;
    }
    // Each flag says that both defining points of one lie on the other. Lines and half-lines run
    // on past those points, so the kinds must be weighed as well.
    const bool a = LineTouchPnt(l2.m_P1, l1) && LineTouchPnt(l2.m_P2, l1);
    const bool b = LineTouchPnt(l1.m_P1, l2) && LineTouchPnt(l1.m_P2, l2);
    const LineKind k1 = KindOf(l1);
    const LineKind k2 = KindOf(l2);
    using K = LineKind;
    auto segOrHalf = [](K k) { return k == K::Segment || k == K::Half; };
    if (a && b) {
        if (k1 == K::Segment && k2 == K::Segment) {
            return 1;
        }
        if (k1 == K::Line && segOrHalf(k2)) {
            return 1;
        }
        if (k1 == K::Half && k2 == K::Segment) {
            return 1;
        }
        if (segOrHalf(k1) && k2 == K::Line) {
            return -1;
        }
        if (k1 == K::Segment && k2 == K::Half) {
            return -1;
        }
        if (k1 == K::Half && k2 == K::Half) {
            return (l1.m_P1 - l1.m_P2).magnitude() > (l2.m_P1 - l2.m_P2).magnitude() ? 1 : -1;
        }
        // Two full lines that coincide end here: neither counts as part of the other.
        return 0;
    }
    if (a) {
        if ((k1 == K::Line || k1 == K::Half) && segOrHalf(k2)) {
            return 1;
        }
        // A segment can hold both defining points of a line or half-line without holding the rest
        // of it, so only another segment counts as included.
        return k1 == K::Segment && k2 == K::Segment ? 1 : 0;
    }
    if (b) {
        if ((k2 == K::Line || k2 == K::Half) && segOrHalf(k1)) {
            return -1;
        }
        return k1 == K::Segment && k2 == K::Segment ? -1 : 0;
    }
    return 0;
}

Vector2 ElementFunction::ComputeMiddle(Vector2 A, Vector2 B)
{
    return (A + B) / 2.0f;
}

// The mean of the given points, not the centroid of the area they enclose. An empty list gives
// zero, which avoids dividing by a count of 0.
Vector2 ElementFunction::ComputeGravityCenter(const std::vector<Vector2>& points)
{
    if (points.empty()) {
        return Vector2::zero();
    }
    Vector2 sum;
    for (const Vector2& p : points) {
        sum += p;
    }
    return sum / static_cast<float>(points.size());
}

// A quarter turn clockwise, with y pointing up, that keeps the length: (1,0) becomes (0,-1). The
// overload with two points turns B - A in the same way.
Vector2 ElementFunction::ComputePerpendicular(Vector2 v)
{
    return {v.y, -v.x};
}

Vector2 ElementFunction::ComputePerpendicular(Vector2 A, Vector2 B)
{
    return {B.y - A.y, -(B.x - A.x)};
}

void ElementFunction::ComputeMediatrice(Vector2 A, Vector2 B, Vector2& D1, Vector2& D2)
{
    const Vector2 M = ComputeMiddle(A, B);
    // Halved so that D1 and D2 lie as far apart as A and B. For A (0,0) and B (4,0), M is (2,0)
    // and n is (0,-2), giving D1 (2,2) and D2 (2,-2).
    const Vector2 n = ComputePerpendicular(A, B) / 2.0f;
    D1 = M - n;
    D2 = M + n;
}

Vector2 ElementFunction::PntProjectedOnLine(Vector2 P, Vector2 A, Vector2 B)
{
    const Vector2 d = B - A;
    const float length = d.magnitude();
    if (length == 0.0f) {
        Platform::Core::Log("Line is defined by two same points in PntProjectedOnLine");
        return A;
    }
    // The factor is the position along the line, 0 at A and 1 at B, and is not limited to that
    // range. For P (3,5), A (0,0) and B (10,0) it is 30 / 10 / 10 = 0.3, giving (3,0).
    return A + d * (Dot(P - A, d) / length / length);
}

Vector2 ElementFunction::PntProjectedOnSegment(Vector2 P, Vector2 A, Vector2 B)
{
    const Vector2 Q = PntProjectedOnLine(P, A, B);
    // A projection that falls before A or past B is moved to that end: with A (0,0) and B (10,0),
    // P (-2,1) projects to (-2,0) and yields A.
    if (Dot(B - A, Q - A) < 0.0f) {
        return A;
    }
    if (Dot(A - B, Q - B) < 0.0f) {
        return B;
    }
    return Q;
}

// The sign is the reverse of a usual comparison: 1 means p comes before q, by smaller x and then
// by smaller y. TriLPnt relies on this sign.
int ElementFunction::ComparePosition(Vector2 p, Vector2 q)
{
    if (AreEqual(p, q)) {
        return 0;
    }
    if (p.x < q.x || (p.x == q.x && p.y < q.y)) {
        return 1;
    }
    return -1;
}

void ElementFunction::TriLPnt(std::vector<Vector2>& points)
{
    // An insertion sort: the comparison's tolerant equality is not a strict weak
    // order, which std::sort may not be given; the lists are a few corners long.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vector2 v = points[i];
        std::size_t j = i;
        // Moves v ahead of points that compare as coming before it, so the list ends in descending
        // order: x values 1, 3, 2 become 3, 2, 1. Points that compare equal keep their given
        // order.
        while (j > 0 && ComparePosition(points[j - 1], v) > 0) {
            points[j] = points[j - 1];
            --j;
        }
        points[j] = v;
    }
}

// Orders the vertices by angle around their mean, clockwise with y up, starting from the positive
// x direction. The square (0,0), (2,0), (2,2), (0,2) has its mean at (1,1) and angles 135, 45, 315
// and 225, so the result is (2,0), (0,0), (0,2), (2,2).
std::vector<Vector2> ElementFunction::TriPntFromShape(const std::vector<Vector2>& vertices)
{
    std::vector<Vector2> remaining = vertices;
    const Vector2 G = ComputeGravityCenter(vertices);
    std::vector<Vector2> result;
    result.reserve(vertices.size());
    auto angleOf = [G](Vector2 v) {
        float a = std::atan2(-(v.y - G.y), v.x - G.x) * (180.0f / kPi);
        return a < 0.0f ? a + 360.0f : a;
    };
    while (!remaining.empty()) {
        std::size_t best = 0;
        float bestAngle = angleOf(remaining[0]);
        for (std::size_t k = 1; k < remaining.size(); ++k) {
            const float a = angleOf(remaining[k]);
            // On equal angles (a flat shape) the vertex nearer the centre comes first,
            // so that the order does not hang on the order given and a shape read
            // back keeps its order.
            if (a < bestAngle ||
                (a == bestAngle && (remaining[k] - G).sqrMagnitude() < (remaining[best] - G).sqrMagnitude())) {
                best = k;
                bestAngle = a;
            }
        }
        result.push_back(remaining[best]);
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(best));
    }
    return result;
}

bool ElementFunction::IntersectLineLine(Vector2 P11, Vector2 P12, Vector2 P21, Vector2 P22, Vector2& I)
{
    return Utilities::GeometryUtility::IntersectLineLine(P11, P12, P21, P22, m_EpsilonDist, I);
}

bool ElementFunction::IntersectSegmentLine(Vector2 S1, Vector2 S2, Vector2 L1, Vector2 L2, Vector2& I)
{
    if (!IntersectLineLine(S1, S2, L1, L2, I)) {
        return false;
    }
    return Dot(S1 - S2, I - S2) >= 0.0f && Dot(S2 - S1, I - S1) >= 0.0f;
}

bool ElementFunction::IntersectSegmentSegment(Vector2 S1, Vector2 S2, Vector2 T1, Vector2 T2, Vector2& I)
{
    if (!IntersectSegmentLine(S1, S2, T1, T2, I)) {
        return false;
    }
    return Dot(T1 - T2, I - T2) >= 0.0f && Dot(T2 - T1, I - T1) >= 0.0f;
}

int ElementFunction::IntersectLineCircle(Vector2 A, Vector2 B, Vector2 C, float r, Vector2& I1, Vector2& I2)
{
    const Vector2 H = PntProjectedOnLine(C, A, B);
    const float length = (B - A).magnitude();
    if (length == 0.0f) {
        return 0;
    }
    // h and r2 are squares, so the distance is compared without a root. For A (0,0), B (10,0), C
    // (5,3) and r = 5, H is (5,0), h is 9 and k is 4, giving (9,0) and (1,0).
    const float h = (H - C).sqrMagnitude();
    const float r2 = r * r;
    if (h > r2) {
        return 0;
    }
    if (h == r2) {
        I1 = H;
        return 1;
    }
    const float k = std::sqrt(r2 - h);
    const Vector2 u = (B - A) / length * k;
    I1 = H + u;
    I2 = H - u;
    return 2;
}

int ElementFunction::IntersectCircleCircle(Vector2 C1, float r1, Vector2 C2, float r2, Vector2& I1, Vector2& I2)
{
    const float g = (C2 - C1).sqrMagnitude();
    // Circles with practically the same centre report no points, even when they coincide. This
    // also keeps the divisions by h below away from zero.
    if (g <= m_EpsilonDist) {
        return 0;
    }
    const float h = std::sqrt(g);
    if (h > r1 + r2) {
        return 0;
    }
    if (h == r1 + r2) {
        I1 = C1 + (C2 - C1) * (r1 / h);
        return 1;
    }
    if (h + r1 < r2 || h + r2 < r1) {
        return 0;
    }
    if (r2 == h + r1) {
        // Circle 1 touches circle 2 from inside, on the side of C1 away from C2. With C1 (0,0), r1
        // = 1, C2 (2,0) and r2 = 3, the point is (-1,0).
        I1 = C1 - (C2 - C1) * (r1 / h);
        return 1;
    }
    if (r1 == h + r2) {
        I1 = C2 - (C1 - C2) * (r2 / h);
        return 1;
    }
    const Vector2 u = (C2 - C1) / h;
    // f is the signed distance from C1, towards C2, to the chord through both points. With centres
    // (0,0) and (6,0) and both radii 5, f is 3 and k is 4, giving (3,-4) and (3,4).
    const float f = (r1 * r1 - r2 * r2 + g) / (2.0f * h);
    const Vector2 M = C1 + u * f;
    // Nearly tangent circles can round f past r1; they meet at one double point.
    const float k = std::sqrt(std::fmax(0.0f, r1 * r1 - f * f));
    I1 = {M.x + u.y * k, M.y - u.x * k};
    I2 = {M.x - u.y * k, M.y + u.x * k};
    return 2;
}

} // namespace Mirabon::Zovudedu::Core::Elements
