#pragma once
// Plane geometry shared by the board, the tools, the proofs and the screens:
// rectangle arithmetic, distances, inside tests, the incircle of a triangle and
// smooth curves through points. Single precision throughout, in the caller's units.

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"

#include <vector>

namespace Mirabon::Zovudedu::Utilities {

struct GeometryUtility {
    using Rect = Platform::Core::Rect;
    using Vector2 = Platform::Core::Vector2;

    // Rectangles.
    static Vector2 GetPosFromRect(const Rect& rect);
    static Vector2 GetSizeFromRect(const Rect& rect);
    static Rect ZoomRect(const Rect& rect, float factor);
    static Rect ZoomRect(const Rect& rect, float factorX, float factorY);
    static Rect ExpandRect(const Rect& rect, float margin);
    static Rect SyncRectCenter(const Rect& rect, Vector2 center);
    static Rect Union(const Rect& rect1, const Rect& rect2);
    // Overlap with a positive area; touching edges do not count.
    static bool RctCrossRct(const Rect& rect1, const Rect& rect2);
    // Left and top edges inside, right and bottom edges outside (with margin 0).
    static bool RectContainsPnt(const Rect& rect, Vector2 point, float margin);
    static float DistToRect(const Rect& rect, Vector2 point);

    // Points, segments and triangles.
    static float VectorProduct(Vector2 a, Vector2 b);
    static float DistPntLine(Vector2 p, Vector2 a, Vector2 b);
    static float DistPntSegment(Vector2 p, Vector2 a, Vector2 b);
    static bool PntIsInsideSegmentSector(Vector2 p, Vector2 a, Vector2 b);
    static bool PntIsInsideAngle(Vector2 p, Vector2 apex, Vector2 v1, Vector2 v2);
    // Edges and corners count as inside, whatever the winding.
    static bool PntIsInsideTriangle(Vector2 p, Vector2 v1, Vector2 v2, Vector2 v3);
    static bool PntIsInsideConvexPolygon(Vector2 p, const std::vector<Vector2>& polygon);
    static float GetTriSurface(Vector2 apex, Vector2 b1, Vector2 b2);
    // The crossing of the line through p11 and p12 with the line through p21 and
    // p22; false, leaving `crossing` as it was, when the cross product of their
    // directions is below `parallelEpsilon`.
    static bool IntersectLineLine(Vector2 p11, Vector2 p12, Vector2 p21, Vector2 p22, float parallelEpsilon,
                                  Vector2& crossing);
    // Centre is the zero vector when the two bisectors come out parallel (a
    // degenerate or very small triangle).
    static void CalculTriCercleInscrit(Vector2 p1, Vector2 p2, Vector2 p3, Vector2& center, float& radius);
    // Sum of points first..last divided by their count plus one (zero vector for an
    // empty run); only directions between such averages are compared.
    static Vector2 GetAverage(const std::vector<Vector2>& points, int first, int last);

    // Smooth curves.
    static std::vector<Vector2> CreateSpline(Vector2 p1, Vector2 t1, Vector2 p2, Vector2 t2, float step);
    static std::vector<Vector2> CreateSpline(const std::vector<Vector2>& points, Vector2 t1, Vector2 t2, float step);
    static std::vector<Vector2> CreateSpline(const std::vector<Vector2>& points, float step);
    static Vector2 CalcTangent(Vector2 a, Vector2 b, Vector2 c);

    // Whether the points first..last (last -1: to the end) run straight within 10
    // degrees of the direction from `first` to the next point.
    static bool IsASegment(const std::vector<Vector2>& points, int first, int last);

private:
    static Vector2 ComputeOrtho(Vector2 v);
};

} // namespace Mirabon::Zovudedu::Utilities
