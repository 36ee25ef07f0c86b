/*
 * Cuts a polygon into triangles by clipping one corner at a time. Points lists the corners
 * counterclockwise in V, walks round them, and lets IsEar decide whether a corner can go;
 * InsideTriangle rejects corners whose triangle holds another point. Each clipped corner leaves V,
 * until two remain or the tries run out.
 */
#include "game/foundation/utilities/Triangulate.h"

#include <algorithm>
#include <limits>

namespace Mirabon::Zovudedu::Utilities {

using Platform::Core::Vector2;

namespace {

// Positive for a counterclockwise outline, negative for a clockwise one. The unit square (0,0),
// (1,0), (1,1), (0,1) sums to 2 and gives 1.
float SignedArea(const std::vector<Vector2>& pts)
{
    float sum = 0.0f;
    for (std::size_t p = pts.size() - 1, q = 0; q < pts.size(); p = q++) {
        sum += pts[p].x * pts[q].y - pts[q].x * pts[p].y;
    }
    return sum * 0.5f;
}

// Expects a, b, c counterclockwise. A point on an edge or corner gives 0 in a test and counts as
// inside.
bool InsideTriangle(Vector2 a, Vector2 b, Vector2 c, Vector2 p)
{
    return (c.x - b.x) * (p.y - b.y) - (c.y - b.y) * (p.x - b.x) >= 0.0f &&
           (a.x - c.x) * (p.y - c.y) - (a.y - c.y) * (p.x - c.x) >= 0.0f &&
           (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) >= 0.0f;
}

// u, v and w are positions in V, not point numbers; V maps them to points.
bool IsEar(const std::vector<Vector2>& pts, const std::vector<int>& V, int u, int v, int w, int nv)
{
    const Vector2 a = pts[static_cast<std::size_t>(V[static_cast<std::size_t>(u)])];
    const Vector2 b = pts[static_cast<std::size_t>(V[static_cast<std::size_t>(v)])];
    const Vector2 c = pts[static_cast<std::size_t>(V[static_cast<std::size_t>(w)])];
    // denorm_min is the smallest positive float, so just a strictly positive turn passes: inward
    // and straight corners are no ears.
    if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < std::numeric_limits<float>::denorm_min()) {
        return false;
    }
    for (int p = 0; p < nv; ++p) {
        // The triangle's own corners would count as inside.
        if (p == u || p == v || p == w) {
            continue;
        }
        if (InsideTriangle(a, b, c, pts[static_cast<std::size_t>(V[static_cast<std::size_t>(p)])])) {
            return false;
        }
    }
    return true;
}

} // namespace

std::vector<int> Triangulate::Points(const std::vector<Vector2>& pts)
{
    std::vector<int> indices;
    const int n = static_cast<int>(pts.size());
    if (n < 3) {
        return indices;
    }
    std::vector<int> V(static_cast<std::size_t>(n));
    const bool counterClockwise = SignedArea(pts) > 0.0f;
    for (int i = 0; i < n; ++i) {
        // A clockwise outline is listed backwards, so the tests above can assume one direction.
        V[static_cast<std::size_t>(i)] = counterClockwise ? i : n - 1 - i;
    }
    int nv = n;
    // Allows two rounds without a clip; then no ear is left to find, and the loop must end.
    int budget = 2 * nv;
    for (int v = nv - 1; nv > 2;) {
        if (budget-- <= 0) {
            return indices;
        }
        // Starts from the last middle corner. After a failure that moves one corner on; after a
        // clip, position v already holds the corner behind the removed one. For a square the first
        // triple is 3, 0, 1.
        int u = v;
        if (nv <= u) {
            u = 0;
        }
        v = u + 1;
        if (nv <= v) {
            v = 0;
        }
        int w = v + 1;
        if (nv <= w) {
            w = 0;
        }
        if (IsEar(pts, V, u, v, w, nv)) {
            indices.push_back(V[static_cast<std::size_t>(u)]);
            indices.push_back(V[static_cast<std::size_t>(v)]);
            indices.push_back(V[static_cast<std::size_t>(w)]);
            V.erase(V.begin() + v);
            --nv;
            budget = 2 * nv;
        }
    }
    // Turns each triangle clockwise. The square's 3, 0, 1, 1, 2, 3 becomes 3, 2, 1, 1, 0, 3.
    std::reverse(indices.begin(), indices.end());
    return indices;
}

} // namespace Mirabon::Zovudedu::Utilities
