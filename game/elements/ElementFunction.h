#pragma once
// Plane geometry with the game's tolerances: when two points, lines, lengths or
// directions are the same, where lines and circles meet, projections and small
// constructions. Board units, single precision; the tolerances decide when a
// child's construction counts as right, so they are rules of the game. Tolerance
// tests are strict ("below") unless said otherwise.

#include "platform/core/Vector2.h"

#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {

class ElementLineBase;

class ElementFunction {
public:
    using Vector2 = Platform::Core::Vector2;

    // A squared distance: points closer than 1 unit are at the same place.
    static inline float m_EpsilonDist = 1.0f;
    // Radians for AreParallel; a bound on 1 - cos for IsSameDirection.
    static inline float m_EpsilonAngle = 0.01f;
    // The farthest a point may lie from a line kind and still touch it
    // (LineTouchPnt of a point and an element).
    static constexpr float kLineTouchTolerance = 0.3f;

    // Divided by its length when that exceeds 0.00001, else the zero vector.
    static Vector2 Normalize(Vector2 v);
    // Squared difference below 1e-10.
    static bool AreEqual(Vector2 a, Vector2 b);

    // Sameness and direction.
    // Inline: the carriers' walks ask it of every point.
    static bool IsSamePlace(Vector2 p, Vector2 q) { return (p - q).sqrMagnitude() < m_EpsilonDist; }
    static bool IsSamePlace(const ElementLineBase& s, const ElementLineBase& t);
    static bool AreTwoVectorAtSamePlace(Vector2 P11, Vector2 P12, Vector2 P21, Vector2 P22);
    static bool IsSameLength(float a, float b);
    // Compares the squared lengths.
    static bool IsSameLength(const ElementLineBase& s, const ElementLineBase& t);
    static bool IsSameDirection(Vector2 u, Vector2 v);
    // Equal or opposite direction angles within m_EpsilonAngle.
    static bool AreParallel(Vector2 u, Vector2 v);
    static bool AreLinesParallel(Vector2 P1, Vector2 P2, Vector2 Q1, Vector2 Q2);
    static bool AreLinesParallel(const ElementLineBase& l1, const ElementLineBase& l2);
    static bool AreLinesSame(Vector2 P1, Vector2 P2, Vector2 Q1, Vector2 Q2);
    static bool AreLinesSame(const ElementLineBase& l1, const ElementLineBase& l2);
    static bool PointsAreAligned_LL(Vector2 A, Vector2 B, Vector2 C);
    static bool IsSegmentAdjacent(Vector2 A1, Vector2 A2, Vector2 B1, Vector2 B2);
    static bool IsSegmentAdjacent(const ElementLineBase& s, const ElementLineBase& t);
    // The segment is a radius of the circle.
    static bool IsSegmentOnCircle(Vector2 C, float r, Vector2 P1, Vector2 P2);
    // Equal counts and a one-to-one match within 0.001, in any order.
    static bool IsSameArea(const std::vector<Vector2>& L1, const std::vector<Vector2>& L2);
    // An angle (its vertex and second side direction) lies along two segments.
    static bool AngleFitWithSeg(Vector2 anglePnt, Vector2 angleSeg2, Vector2 S1a, Vector2 S1b, Vector2 S2a,
                                Vector2 S2b);

    // Position tests.
    static bool PntIsInsideSegmentSector(Vector2 P, Vector2 A, Vector2 B);
    static bool PntIsInsideHalfLineSector(Vector2 P, Vector2 A, Vector2 B);
    // Distance from P to the line AB at most the tolerance; false when A and B coincide.
    static bool LineTouchPnt(Vector2 P, Vector2 A, Vector2 B, float tolerance);
    // Within 0.3 of the element, by its exact kind.
    static bool LineTouchPnt(Vector2 P, const ElementLineBase& line);
    // 1 when l1 includes l2, -1 when l2 includes l1, 0 otherwise.
    static int LineIncludeLine(const ElementLineBase& l1, const ElementLineBase& l2);

    // Constructions.
    static Vector2 ComputeMiddle(Vector2 A, Vector2 B);
    static Vector2 ComputeGravityCenter(const std::vector<Vector2>& points);
    static Vector2 ComputePerpendicular(Vector2 v);
    static Vector2 ComputePerpendicular(Vector2 A, Vector2 B);
    static void ComputeMediatrice(Vector2 A, Vector2 B, Vector2& D1, Vector2& D2);
    // For coinciding A and B: logs and answers A, which has no meaning as a
    // projection but keeps callers away from non-numbers.
    static Vector2 PntProjectedOnLine(Vector2 P, Vector2 A, Vector2 B);
    static Vector2 PntProjectedOnSegment(Vector2 P, Vector2 A, Vector2 B);
    static int ComparePosition(Vector2 p, Vector2 q);
    // Largest x first, then largest y.
    static void TriLPnt(std::vector<Vector2>& points);
    // The vertices ordered by angle around their centre of gravity, smallest first;
    // on equal angles the nearer to the centre first.
    static std::vector<Vector2> TriPntFromShape(const std::vector<Vector2>& vertices);

    // Intersections. Outputs are left as passed when nothing is found.
    static bool IntersectLineLine(Vector2 P11, Vector2 P12, Vector2 P21, Vector2 P22, Vector2& I);
    static bool IntersectSegmentLine(Vector2 S1, Vector2 S2, Vector2 L1, Vector2 L2, Vector2& I);
    static bool IntersectSegmentSegment(Vector2 S1, Vector2 S2, Vector2 T1, Vector2 T2, Vector2& I);
    // The number of points; a line whose two points coincide meets nothing.
    static int IntersectLineCircle(Vector2 A, Vector2 B, Vector2 C, float r, Vector2& I1, Vector2& I2);
    static int IntersectCircleCircle(Vector2 C1, float r1, Vector2 C2, float r2, Vector2& I1, Vector2& I2);
};

} // namespace Mirabon::Zovudedu::Core::Elements
