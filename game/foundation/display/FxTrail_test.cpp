/*
 * Checks the ribbon from its normals up to the finished mesh, mostly with FxTrail2, whose edges
 * keep their x and y, so that expected vertices can be worked out by hand. FxTrail appears only in
 * the last case, which needs a camera and a known screen size. A typical case sets points, calls
 * CreateRibbonMesh and reads the mesh or the sections back; the waking case instead relies on
 * activation to build the ribbon.
 */
#include "game/foundation/display/FxTrail.h"
#include "game/foundation/display/FxTrail2.h"

#include "game/foundation/utilities/GUIUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/screen/Screen.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Mirabon::Zovudedu::Display;
using Platform::Core::Color;
using Platform::Core::Vector2;
using Platform::Core::Vector3;
using Platform::Engine::GameObject;
using Platform::Engine::World;
using Platform::Render::MeshFilter;

namespace {

// The world is reset after each case, so the objects and the camera of one case are not found by
// the next.
struct Trails : ::testing::Test {
    ~Trails() override { World::Reset(); }

    // A trail object with a mesh filter, as the templates make it.
    template <typename T>
    static std::shared_ptr<T> Make()
    {
        // The filter goes on before the trail, so the trail can find its mesh as soon as it wakes.
        auto go = GameObject::Create("Trail");
        go->AddComponent<MeshFilter>();
        return go->AddComponent<T>();
    }

    // Reads the coordinates from the sections, not from the mesh, so CreateRibbonMesh must have
    // run on the current points first.
    static std::vector<float> Coords(const FxTrailBase& t)
    {
        std::vector<float> out;
        for (const auto& s : t.ASection) {
            out.push_back(s.m_Coord);
        }
        return out;
    }
};

TEST_F(Trails, NormalsComeFromTheNeighboursOfEachPoint)
{
    // The corner's chord is (10, 10); turned by a quarter and divided by its length it becomes
    // (-r, r).
    const float r = 1.0f / std::sqrt(2.0f);
    struct Case {
        std::vector<Vector2> points;
        std::vector<Vector2> normals;
    } cases[] = {
        {{}, {}},
        {{{5, 5}}, {{1, 0}}},                                      // too few points: (1, 0)
        {{{0, 0}, {0, 10}}, {{-1, 0}, {-1, 0}}},                   // both from the one segment
        {{{0, 0}, {10, 0}, {10, 10}}, {{0, 1}, {-r, r}, {-1, 0}}}, // the corner takes its neighbours' chord
        {{{3, 3}, {3, 3}}, {{0, 0}, {0, 0}}},                      // no direction
    };
    for (const Case& c : cases) {
        const auto n = FxTrailBase::ComputeSimpleOrtho(c.points);
        // The sizes must agree before the loop indexes both lists, hence an assertion that stops
        // the case.
        ASSERT_EQ(n.size(), c.normals.size());
        for (size_t i = 0; i < n.size(); ++i) {
            EXPECT_NEAR(n[i].x, c.normals[i].x, 1e-6f) << "point " << i << " of " << c.points.size();
            EXPECT_NEAR(n[i].y, c.normals[i].y, 1e-6f) << "point " << i << " of " << c.points.size();
        }
    }
    // These two lengths lie on either side of the 1e-5 limit: 9e-6 gives the zero vector, while
    // 2e-5 is still scaled up to full length.
    EXPECT_EQ(FxTrailBase::ComputeOrthoNormalized({0.0f, 9e-6f}), (Vector2{0, 0})) << "below 1e-5 there is no normal";
    EXPECT_EQ(FxTrailBase::ComputeOrthoNormalized({0.0f, 2e-5f}), (Vector2{-1, 0}));
}

TEST_F(Trails, CollinearTrailSpansTheTextureOnceWithEdgesAtTheWidth)
{
    auto trail = Make<FxTrail2>();
    trail->m_Color = Color(1, 0, 0, 0.5f);
    // The segments are 10 and 20 long, so the middle point sits at 10 / 30 of the texture. Uneven
    // spacing shows that the coordinate follows distance and not the point's index.
    trail->SetLPnt({{0, 0}, {10, 0}, {30, 0}});
    trail->CreateRibbonMesh();

    const auto c = Coords(*trail);
    ASSERT_EQ(c.size(), 3u);
    EXPECT_FLOAT_EQ(c[0], 0.0f);
    EXPECT_FLOAT_EQ(c[1], 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(c[2], 1.0f);
    EXPECT_FLOAT_EQ(trail->UV0, 0.0f);
    EXPECT_FLOAT_EQ(trail->UVEnd, 1.0f);

    const auto mesh = trail->GetComponent<MeshFilter>()->sharedMesh();
    ASSERT_EQ(mesh, trail->m_TheMesh) << "the trail fills its object's mesh";
    // The normal is (0, 1) and the default width 10, so each point gives one vertex at y = 10
    // followed by one at y = -10.
    const std::vector<Vector3> vertices{{0, 10, 0}, {0, -10, 0}, {10, 10, 0}, {10, -10, 0}, {30, 10, 0}, {30, -10, 0}};
    EXPECT_EQ(mesh->vertices(), vertices);
    // Three sections make two quads; the second repeats the pattern of the first with 2 added to
    // each index.
    EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 1, 2, 2, 1, 3, 2, 3, 4, 4, 3, 5}));
    EXPECT_EQ(mesh->uv(), (std::vector<Vector2>{{0, 0}, {0, 1}, {1.0f / 3.0f, 0}, {1.0f / 3.0f, 1}, {1, 0}, {1, 1}}));
    ASSERT_EQ(mesh->colors().size(), 6u);
    for (const Color& col : mesh->colors()) {
        EXPECT_EQ(col, Color(1, 0, 0, 0.5f));
    }
}

TEST_F(Trails, PatchLengthRepeatsTheTexture)
{
    auto trail = Make<FxTrail2>();
    // The running distances 0, 10 and 30 are divided by 10 instead of by the total of 30, so the
    // last coordinate passes 1 and the texture repeats.
    trail->m_PatchLength = 10.0f;
    trail->SetLPnt({{0, 0}, {10, 0}, {30, 0}});
    trail->CreateRibbonMesh();
    EXPECT_EQ(Coords(*trail), (std::vector<float>{0.0f, 1.0f, 3.0f}));
    EXPECT_FLOAT_EQ(trail->UVEnd, 3.0f);
}

TEST_F(Trails, RepeatedPointCollapsesTheRibbonOntoTheLineWithFiniteCoordinates)
{
    auto trail = Make<FxTrail2>();
    // Two equal points still make two sections, so a mesh is built, but their direction has no
    // length and the normal is zero.
    trail->SetLPnt({{4, 7}, {4, 7}});
    trail->CreateRibbonMesh();
    const auto mesh = trail->m_TheMesh;
    // With four vertices confirmed, the loops below cannot pass merely because the mesh is empty.
    ASSERT_EQ(mesh->vertexCount(), 4);
    for (const Vector3& v : mesh->vertices()) {
        EXPECT_EQ(v, (Vector3{4, 7, 0}));
    }
    // The trail has no length: the texture coordinates stay at 0 instead of 0/0.
    for (const Vector2& uv : mesh->uv()) {
        EXPECT_EQ(uv.x, 0.0f);
    }
    EXPECT_EQ(trail->UVEnd, 0.0f);
}

TEST_F(Trails, FewerThanTwoPointsKeepThePreviousMesh)
{
    auto trail = Make<FxTrail2>();
    trail->SetLPnt({{0, 0}, {10, 0}});
    trail->CreateRibbonMesh();
    // This is a copy, because auto drops a reference; the later builds cannot change what they are
    // compared with.
    const auto before = trail->m_TheMesh->vertices();
    ASSERT_EQ(before.size(), 4u);
    // Neither one point nor none reaches the two sections that a ribbon needs.
    for (const std::vector<Vector2>& points : {std::vector<Vector2>{{50, 50}}, std::vector<Vector2>{}}) {
        trail->SetLPnt(points);
        trail->CreateRibbonMesh();
        EXPECT_EQ(trail->m_TheMesh->vertices(), before);
        // The trail's own vertex array is also untouched, since the build returns before it
        // resizes anything.
        EXPECT_EQ(trail->m_Vertices.size(), 4u);
    }
}

TEST_F(Trails, AuthoredPointsAreBuiltWhenTheTrailWakes)
{
    // Added inactive, as a template builds it, and woken by activation.
    auto go = GameObject::Create("Template");
    // While the object is inactive the trail does not wake, which leaves time to set points and
    // width before the first build.
    go->SetActive(false);
    go->AddComponent<MeshFilter>();
    auto trail = go->AddComponent<FxTrail2>();
    trail->m_LPnt = {{0, 0}, {0, 20}};
    trail->m_Width = 2.0f;
    go->SetActive(true);
    ASSERT_NE(trail->m_TheMesh, nullptr);
    // The direction (0, 20) has the normal (-1, 0), so a width of 2 puts the edges at x = -2 and x
    // = 2. CreateRibbonMesh is not called here: Awake did the build.
    EXPECT_EQ(trail->m_TheMesh->vertices(), (std::vector<Vector3>{{-2, 0, 0}, {2, 0, 0}, {-2, 20, 0}, {2, 20, 0}}));
}

TEST_F(Trails, ScreenTrailIsPlacedThroughTheMainCamera)
{
    // Standard units on a 1024 x 768 screen; the camera shows world (0, 0) at the
    // bottom left, one unit per pixel, y up.
    Mirabon::Zovudedu::Utilities::GUIUtility::ResetToFirstUse();
    auto camObject = GameObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    // The orthographic size is half the view height, so 384 shows 768 units on 768 pixels.
    // Centring the camera on (512, 384) then puts world (0, 0) in the corner.
    camObject->transform().SetPosition({512, 384, -10});
    camObject->AddComponent<Platform::Render::Camera>()->SetOrthographicSize(384);

    auto trail = Make<FxTrail>();
    // A y of 100 from the top is 768 - 100 = 668 in the world. The first edge lies at y = 110 on
    // the screen, world 658, and the second at 90, world 678.
    trail->SetLPnt({{100, 100}, {200, 100}});
    trail->CreateRibbonMesh();
    const auto& v = trail->m_TheMesh->vertices();
    ASSERT_EQ(v.size(), 4u);
    // The normal (0, 1) points down the screen, so the first edge is the lower one.
    const Vector3 expected[] = {{100, 658, 0}, {100, 678, 0}, {200, 658, 0}, {200, 678, 0}};
    for (size_t i = 0; i < 4; ++i) {
        // The conversion through the camera may round, so x and y get a tolerance; z is set to a
        // constant and is compared exactly.
        EXPECT_NEAR(v[i].x, expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(v[i].y, expected[i].y, 1e-3f) << i;
        EXPECT_EQ(v[i].z, 0.0f) << i;
    }
}

} // namespace
