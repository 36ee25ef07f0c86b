/*
 * Checks the geometry the mesh builders return as plain data, without drawing anything.
 * Triangulation is judged by triangle count and summed area rather than by exact indices, so
 * another valid way of cutting the outline would also pass. Ribbons are checked index by index,
 * which fixes their vertex order as left edge, then right edge, for each point.
 */
#include "platform/render/Mesh.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Platform::Render;
using Platform::Core::Vector2;
using Platform::Core::Vector3;

namespace {

// Sums half the absolute cross product of two edges per triangle. Without the absolute value,
// triangles of opposite winding would cancel out, and overlapping ones could go unnoticed.
float TriangleArea(const std::vector<Vector2>& p, const std::vector<int>& t)
{
    float a = 0.0f;
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        const Vector2 u = p[static_cast<size_t>(t[i])], v = p[static_cast<size_t>(t[i + 1])],
                      w = p[static_cast<size_t>(t[i + 2])];
        a += std::fabs((v.x - u.x) * (w.y - u.y) - (v.y - u.y) * (w.x - u.x)) * 0.5f;
    }
    return a;
}

TEST(Meshes, PolygonsOfEitherWindingAndConcaveOnesAreFilledExactly)
{
    struct Case {
        const char* what;
        std::vector<Vector2> outline;
        float area;
    } cases[] = {
        {"counter-clockwise square", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 16.0f},
        {"clockwise square", {{0, 0}, {0, 4}, {4, 4}, {4, 0}}, 16.0f},
        {"concave L", {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}}, 7.0f},
        {"angle sector fan", {{0, 0}, {10, 0}, {9.5f, 3}, {8, 6}, {6, 8}}, 0.0f},
    };
    // A simple outline of n points needs n - 2 triangles: the L has 6 points, so 4 triangles and
    // 12 indices, covering 4 x 1 plus 1 x 3 = 7. An area of 0 in the table means that only the
    // count is checked.
    for (const auto& c : cases) {
        const auto tris = Mesh::Triangulate(c.outline);
        EXPECT_EQ(tris.size(), (c.outline.size() - 2) * 3) << c.what;
        if (c.area > 0.0f) {
            EXPECT_FLOAT_EQ(TriangleArea(c.outline, tris), c.area) << c.what;
        }
    }
    EXPECT_TRUE(Mesh::Triangulate({{0, 0}, {1, 1}}).empty()) << "two points fill nothing";
}

TEST(Meshes, PolygonWithoutCoordinatesMapsItsBoxToTheUnitSquare)
{
    const auto m = Mesh::Polygon({{2, 2}, {6, 2}, {6, 4}, {2, 4}});
    ASSERT_EQ(m->uv().size(), 4u);
    EXPECT_EQ(m->uv()[0], (Vector2{0, 0}));
    EXPECT_EQ(m->uv()[2], (Vector2{1, 1}));
    EXPECT_EQ(m->bounds().min(), (Vector3{2, 2, 0}));
    EXPECT_EQ(m->bounds().max(), (Vector3{6, 4, 0}));
}

TEST(Meshes, RibbonEdgesSitOnTheNormalsAndCoordinatesRunAlongTheLength)
{
    // Three collinear points of a 30-unit polyline, 20 wide: edges at y = +-10.
    const auto m = Mesh::Ribbon({{0, 0}, {10, 0}, {30, 0}}, 20.0f);
    ASSERT_EQ(m->vertices().size(), 6u);
    EXPECT_EQ(m->vertices()[0], (Vector3{0, 10, 0}));
    EXPECT_EQ(m->vertices()[1], (Vector3{0, -10, 0}));
    EXPECT_EQ(m->vertices()[5], (Vector3{30, -10, 0}));
    // u follows distance, not point number: the middle point lies 10 of 30 units along, so it gets
    // 1/3 and not 1/2.
    EXPECT_FLOAT_EQ(m->uv()[2].x, 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(m->uv()[4].x, 1.0f);
    EXPECT_EQ(m->uv()[3].y, 1.0f);
    EXPECT_EQ(m->triangles(), (std::vector<int>{0, 1, 2, 2, 1, 3, 2, 3, 4, 4, 3, 5}));
    EXPECT_EQ(Mesh::Ribbon({{1, 1}}, 4.0f)->vertexCount(), 0) << "one point makes no ribbon";
}

TEST(Meshes, NormalsOfAVanishingDirectionCollapseTheRibbon)
{
    const auto n = PolylineNormals({{3, 3}, {3, 3}});
    EXPECT_EQ(n[0], (Vector2{0, 0}));
    // A lone point has no neighbour to take a direction from and gets the fixed normal (1, 0),
    // unlike two coinciding points.
    EXPECT_EQ(PolylineNormals({{0, 0}})[0], (Vector2{1, 0}));
    // The middle point's neighbours, (0, 0) and (10, 10), give a diagonal direction, whose
    // left-hand normal is (-0.707, 0.707).
    const auto bent = PolylineNormals({{0, 0}, {10, 0}, {10, 10}});
    EXPECT_NEAR(bent[1].x, -std::sqrt(0.5f), 1e-6f) << "interior normal from both neighbours";
    EXPECT_NEAR(bent[1].y, std::sqrt(0.5f), 1e-6f);
}

} // namespace
