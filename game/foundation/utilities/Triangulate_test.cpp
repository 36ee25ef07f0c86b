/*
 * Checks the triangulation by exact indices for one square, and elsewhere by triangle count and
 * covered area, which do not depend on the order of clipping. Lines, equal points and a crossing
 * outline check that the search ends.
 */
#include "game/foundation/utilities/Triangulate.h"

#include <gtest/gtest.h>

#include <set>

namespace Mirabon::Zovudedu::Utilities {
namespace {

using Platform::Core::Vector2;

// Sums the triangles' areas without regard to winding; overlapping triangles would count twice.
float Area(const std::vector<Vector2>& pts, const std::vector<int>& tris)
{
    float sum = 0;
    // Writing i + 2 on the left avoids subtracting from an unsigned size, which would wrap for an
    // empty list.
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        const Vector2 a = pts[tris[i]], b = pts[tris[i + 1]], c = pts[tris[i + 2]];
        sum += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
    }
    return sum;
}

TEST(Triangulate, SquareInOrderAndClockwise)
{
    const std::vector<Vector2> square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    EXPECT_EQ(Triangulate::Points(square), (std::vector<int>{3, 2, 1, 1, 0, 3}));

    // The same square the other way round, whose signed area is -1.
    const std::vector<Vector2> clockwise = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const std::vector<int> tris = Triangulate::Points(clockwise);
    EXPECT_EQ(tris.size(), 6u);
    EXPECT_FLOAT_EQ(Area(clockwise, tris), 1.0f);
}

TEST(Triangulate, TooFewPointsGiveNothing)
{
    EXPECT_TRUE(Triangulate::Points({}).empty());
    EXPECT_TRUE(Triangulate::Points({{0, 0}, {1, 0}}).empty());
}

TEST(Triangulate, ConcavePolygonIsCoveredExactly)
{
    // An L shape of area 3.
    const std::vector<Vector2> l = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const std::vector<int> tris = Triangulate::Points(l);
    // Six corners give 6 - 2 = 4 triangles.
    ASSERT_EQ(tris.size(), 3u * 4u);
    EXPECT_FLOAT_EQ(Area(l, tris), 3.0f);
    // Each corner, the inward one at (1, 1) included, belongs to some triangle.
    EXPECT_EQ(std::set<int>(tris.begin(), tris.end()).size(), l.size());
}

TEST(Triangulate, DegeneratePolygonsEndWithoutLooping)
{
    // All points on a line, and all points equal: no ear ever qualifies.
    EXPECT_TRUE(Triangulate::Points({{0, 0}, {1, 0}, {2, 0}, {3, 0}}).empty());
    EXPECT_TRUE(Triangulate::Points({{1, 1}, {1, 1}, {1, 1}}).empty());
    // A bow tie is not simple; the search stops with what it found.
    const std::vector<int> bow = Triangulate::Points({{0, 0}, {2, 2}, {2, 0}, {0, 2}});
    EXPECT_EQ(bow.size() % 3, 0u);
}

} // namespace
} // namespace Mirabon::Zovudedu::Utilities
