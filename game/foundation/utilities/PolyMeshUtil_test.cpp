/*
 * Exercises the two ways of turning an outline into a mesh on a game object: CreateMesh, which
 * returns a new object, and BuildMesh, which works on an object passed in. Each test reads the
 * result back through the object's MeshFilter and compares vertices, triangle indices and texture
 * coordinates. The fixture resets the engine world after each test.
 */
#include "game/foundation/utilities/PolyMeshUtil.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Mirabon::Zovudedu::Utilities {
namespace {

using Platform::Core::Vector2;
using Platform::Core::Vector3;
using Platform::Engine::GameObject;

struct PolyMeshUtilTest : ::testing::Test {
    // Runs after the test body's locals are gone, and also when an ASSERT ended the body early.
    ~PolyMeshUtilTest() override { Platform::Engine::World::Reset(); }
};

TEST_F(PolyMeshUtilTest, CreateMeshMakesARenderedPolygonObject)
{
    // The z of 2 makes a mesh that flattened its points fail the vertices check.
    const std::vector<Vector3> square = {{0, 0, 2}, {1, 0, 2}, {1, 1, 2}, {0, 1, 2}};
    const auto go = PolyMeshUtil::CreateMesh(square, "Shape");
    EXPECT_EQ(go->name(), "Shape");
    ASSERT_NE(go->GetComponent<Platform::Render::MeshRenderer>(), nullptr);
    const auto mesh = go->GetComponent<Platform::Render::MeshFilter>()->sharedMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->name(), "PolySprite_Mesh");
    EXPECT_EQ(mesh->vertices(), square); // z kept
    // The same list that Triangulate::Points gives for this outline.
    EXPECT_EQ(mesh->triangles(), (std::vector<int>{3, 2, 1, 1, 0, 3}));
    EXPECT_EQ(mesh->uv(), (std::vector<Vector2>{{0, 0}, {1, 1}, {1, 0}, {0, 1}}));
}

TEST_F(PolyMeshUtilTest, FixedCoordinatesOnlyForTrianglesAndQuads)
{
    // The sides are 2 long, yet the expected coordinates stay 0 and 1: they go by corner number,
    // not by position.
    const auto tri = PolyMeshUtil::CreateMesh({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}, "Tri");
    EXPECT_EQ(tri->GetComponent<Platform::Render::MeshFilter>()->sharedMesh()->uv(),
              (std::vector<Vector2>{{0, 0}, {1, 0}, {0, 1}}));
    const auto penta = PolyMeshUtil::CreateMesh({{0, 0, 0}, {2, 0, 0}, {3, 1, 0}, {1, 3, 0}, {-1, 1, 0}}, "Penta");
    const auto mesh = penta->GetComponent<Platform::Render::MeshFilter>()->sharedMesh();
    EXPECT_TRUE(mesh->uv().empty());
    // Five corners make 5 - 2 = 3 triangles, so 9 indices.
    EXPECT_EQ(mesh->triangles().size(), 9u);
    // Values no built-in set holds, so finding them proves the caller's coordinates win even for a
    // triangle.
    const std::vector<Vector2> given = {{5, 5}, {6, 6}, {7, 7}};
    const auto custom = PolyMeshUtil::CreateMesh({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}, "Custom", given);
    EXPECT_EQ(custom->GetComponent<Platform::Render::MeshFilter>()->sharedMesh()->uv(), given);
}

TEST_F(PolyMeshUtilTest, BuildMeshSpreadsCoordinatesOverTheBoundingBox)
{
    auto go = GameObject::Create("Poly");
    // The box is 4 wide and 2 high; the fifth point, (2, 1), is its centre and so expects (0.5,
    // 0.5).
    PolyMeshUtil::BuildMesh(*go, {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}, {2, 1, 0}});
    const auto mesh = go->GetComponent<Platform::Render::MeshFilter>()->sharedMesh();
    ASSERT_NE(mesh, nullptr);
    // u is 1 at the left edge, v is 1 at the smallest y.
    EXPECT_EQ(mesh->uv(), (std::vector<Vector2>{{1, 1}, {0, 1}, {0, 0}, {1, 0}, {0.5f, 0.5f}}));

    // Rebuilding reuses the object's mesh.
    PolyMeshUtil::BuildMesh(*go, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    EXPECT_EQ(go->GetComponent<Platform::Render::MeshFilter>()->sharedMesh(), mesh);
    // Read through the pointer taken before the rebuild: the five old vertices were replaced, not
    // added to.
    EXPECT_EQ(mesh->vertexCount(), 3);
}

TEST_F(PolyMeshUtilTest, FlatPolygonGetsFiniteCoordinates)
{
    auto go = GameObject::Create("Flat");
    // All y are equal, so the bounding box has height 0 and a plain division by it would give 0 /
    // 0, which is not finite. Points on one line also enclose no area, hence no triangles.
    PolyMeshUtil::BuildMesh(*go, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    const auto mesh = go->GetComponent<Platform::Render::MeshFilter>()->sharedMesh();
    for (const Vector2& uv : mesh->uv()) {
        EXPECT_TRUE(std::isfinite(uv.x) && std::isfinite(uv.y));
    }
    EXPECT_TRUE(mesh->triangles().empty());
}

} // namespace
} // namespace Mirabon::Zovudedu::Utilities
