/*
 * Renders small scenes into a 64 x 64 texture and compares the pixels read back with positions
 * worked out by hand. The fixture builds the camera and offers helpers for coloured squares, for
 * reading the picture back and for counting its colours. The camera clears nothing by default, so
 * tests that draw paint the target black first or switch the clearing on. Other tests cover the
 * choice of the main camera, the conversion of points and the restoring of the active target.
 */
#include "platform/render/Camera.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Graphics.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <map>

using namespace Platform::Render;
using Platform::Core::Color;
using Platform::Core::Color32;
using Platform::Core::Rect;
using Platform::Core::Vector2;
using Platform::Core::Vector3;
using Platform::Engine::GameObject;
using Platform::Engine::World;

namespace {

// The one layer in the fixture camera's mask; a shape on another layer stays out of its picture
// unless a test changes the mask.
constexpr int kLayerMeshes = 11;

// A 64 x 64 picture in which one world unit is one pixel, the origin at its centre.
struct Scene : ::testing::Test {
    std::shared_ptr<RenderTexture> target = RenderTexture::Create(64, 64, 0, FilterMode::Point);
    std::shared_ptr<GameObject> camObject = GameObject::Create("CamCollision");
    // Declared after camObject, because members are initialised in order of declaration and this
    // one uses it.
    std::shared_ptr<Camera> camera = camObject->AddComponent<Camera>();

    Scene()
    {
        // The camera looks along +z, so shapes at z = 0 are 10 units in front, between the default
        // near and far planes.
        camObject->transform().SetPosition({0, 0, -10});
        // Half the height: 64 units on 64 pixels, so world x or y plus 32 is the pixel.
        camera->SetOrthographicSize(32);
        camera->SetTargetTexture(target);
        camera->SetClearFlags(CameraClearFlags::Nothing);
        camera->SetCullingMask(1 << kLayerMeshes);
    }
    ~Scene() override
    {
        // The active target and the world are shared by all tests in the process, so both are
        // reset for the next one.
        RenderTexture::SetActive(nullptr);
        World::Reset();
    }

    // The square reaches half to each side of its centre. A negative queue keeps the material's
    // own. Callers may drop the result: the camera finds the object through the world.
    static std::shared_ptr<GameObject> Square(Vector2 center, float half, Color color, int layer, int queue = -1)
    {
        auto go = GameObject::Create("Square");
        go->SetLayer(layer);
        go->transform().SetPosition(center);
        go->AddComponent<MeshFilter>()->SetMesh(
            Mesh::Polygon({{-half, -half}, {half, -half}, {half, half}, {-half, half}}));
        // A material for each square, so that setting one colour or queue leaves the others alone.
        auto mat = std::make_shared<Material>("Flat/Color");
        mat->SetColor(color);
        if (queue >= 0) {
            mat->SetRenderQueue(queue);
        }
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(mat);
        return go;
    }

    // The picture read back into a readable texture, as colour picking does it.
    std::shared_ptr<Texture> ReadBack() const
    {
        auto readable = Texture::Create(target->width(), target->height());
        const auto previous = RenderTexture::active();
        // ReadPixels takes its pixels from the active target, so the picture is made active for
        // the read and the previous one put back, which keeps this helper from disturbing what a
        // test set up.
        RenderTexture::SetActive(target);
        readable->ReadPixels(Rect(0, 0, 64, 64), 0, 0);
        readable->Apply();
        RenderTexture::SetActive(previous);
        return readable;
    }

    static std::map<std::uint32_t, int> Histogram(const Texture& t)
    {
        std::map<std::uint32_t, int> h;
        for (const Color32 c : t.GetPixels32()) {
            // Packs a colour into one integer with red in the top byte and alpha in the lowest, so
            // {0, 0, 128, 255} becomes 0x000080FF. Key must pack the same way, or lookups in the
            // histogram miss. The casts come before the shifts because a red of 128 or more,
            // shifted by 24, does not fit a signed int.
            ++h[(std::uint32_t(c.r) << 24) | (std::uint32_t(c.g) << 16) | (std::uint32_t(c.b) << 8) | c.a];
        }
        return h;
    }
    static std::uint32_t Key(Color32 c)
    {
        return (std::uint32_t(c.r) << 24) | (std::uint32_t(c.g) << 16) | (std::uint32_t(c.b) << 8) | c.a;
    }
};

TEST_F(Scene, FlatMeshOnBlackReadsBackExactlyItsColourInsideAndBlackOutside)
{
    // The background has to be painted by hand, since this camera clears nothing and the black
    // pixels are counted below.
    Graphics::Blit(Texture::Black(), target);
    // Picking colours are arbitrary 8-bit values.
    const Color32 pick{37, 201, 4, 255};
    Square({4, -6}, 8, pick.ToColor(), kLayerMeshes);
    camObject->SetActive(false); // rendered on demand only

    camera->Render();
    const auto picture = ReadBack();

    // Square from (-4, -14) to (12, 2) world = pixels 28..43 by 18..33.
    EXPECT_EQ(picture->GetPixel32(28, 18), pick) << "lower-left inside corner";
    EXPECT_EQ(picture->GetPixel32(43, 33), pick) << "upper-right inside corner";
    EXPECT_EQ(picture->GetPixel32(27, 18), (Color32{0, 0, 0, 255})) << "just left of the square";
    EXPECT_EQ(picture->GetPixel32(44, 33), (Color32{0, 0, 0, 255})) << "just right of the square";
    EXPECT_EQ(picture->GetPixel32(28, 34), (Color32{0, 0, 0, 255})) << "just above the square";
    const auto h = Histogram(*picture);
    ASSERT_EQ(h.size(), 2u) << "only the colour and black, nothing blended";
    // Half size 8 gives a side of 16 pixels, and the rest of the 64 x 64 picture must be black.
    EXPECT_EQ(h.at(Key(pick)), 16 * 16);
    EXPECT_EQ(h.at(Key({0, 0, 0, 255})), 64 * 64 - 16 * 16);
    // The single-pixel read straight from the target agrees.
    EXPECT_EQ(target->GetPixel32(30, 20), pick);
}

TEST_F(Scene, LayerCullingKeepsOtherLayersOut)
{
    const Color32 meshColour{200, 10, 10, 255};
    const Color32 otherColour{10, 10, 200, 255};
    Square({-16, 0}, 4, meshColour.ToColor(), kLayerMeshes);
    Square({16, 0}, 4, otherColour.ToColor(), 0);

    struct Case {
        int mask;
        bool meshSeen;
        bool otherSeen;
    } cases[] = {
        {1 << kLayerMeshes, true, false},
        {1 << 0, false, true},
        {(1 << 0) | (1 << kLayerMeshes), true, true},
        {0, false, false},
    };
    for (const auto& c : cases) {
        // Painted black again for each mask; otherwise the squares of the case before would still
        // be there.
        Graphics::Blit(Texture::Black(), target);
        camera->SetCullingMask(c.mask);
        camera->Render();
        const auto picture = ReadBack();
        const Color32 black{0, 0, 0, 255};
        // The squares' centres at world x -16 and 16 are pixels 16 and 48, and y 0 is row 32.
        EXPECT_EQ(picture->GetPixel32(16, 32), c.meshSeen ? meshColour : black) << "mask " << c.mask;
        EXPECT_EQ(picture->GetPixel32(48, 32), c.otherSeen ? otherColour : black) << "mask " << c.mask;
    }
}

TEST_F(Scene, InactiveObjectsAndDisabledRenderersAreNotDrawn)
{
    Graphics::Blit(Texture::Black(), target);
    // Two separate reasons to skip: here the whole object is inactive, below only the renderer
    // component is disabled on an active object.
    auto hidden = Square({-16, 0}, 4, Color::red(), kLayerMeshes);
    hidden->SetActive(false);
    auto off = Square({16, 0}, 4, Color::green(), kLayerMeshes);
    off->GetComponent<MeshRenderer>()->SetEnabled(false);
    camera->Render();
    const auto picture = ReadBack();
    EXPECT_EQ(picture->GetPixel32(16, 32), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(picture->GetPixel32(48, 32), (Color32{0, 0, 0, 255}));
}

TEST_F(Scene, HigherRenderQueueDrawsOverLowerWhateverTheCreationOrder)
{
    Graphics::Blit(Texture::Black(), target);
    // Red is created first, so green would cover it if creation order decided; the queue of 3001
    // draws red last.
    Square({0, 0}, 8, Color::red(), kLayerMeshes, 3001);
    Square({0, 0}, 8, Color::green(), kLayerMeshes, 3000);
    camera->Render();
    EXPECT_EQ(ReadBack()->GetPixel32(32, 32), (Color32{255, 0, 0, 255}));
}

TEST_F(Scene, SolidColourClearFillsTheTarget)
{
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color32{0, 0, 128, 255}.ToColor());
    camera->Render();
    const auto h = Histogram(*ReadBack());
    // A single colour in the histogram means that the clear reached all 64 x 64 pixels.
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h.begin()->first, Key({0, 0, 128, 255}));
}

TEST_F(Scene, PipelineRendersActiveCamerasByDepthAndSkipsInactiveOnes)
{
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color::red());
    camera->SetDepth(5);
    auto secondObject = GameObject::Create("Second");
    // This camera keeps the default solid clear. Both cameras fill the same target, so any one
    // pixel tells which of them rendered last: depth -1 goes first, then 5.
    auto second = secondObject->AddComponent<Camera>();
    second->SetTargetTexture(target);
    second->SetBackgroundColor(Color::green());
    second->SetDepth(-1);

    RenderPipeline::RenderCameras();
    EXPECT_EQ(target->GetPixel32(1, 1), (Color32{255, 0, 0, 255})) << "the deeper camera renders last";

    // With the red camera out, only the green one fills the target, so the pixel changes.
    camObject->SetActive(false);
    RenderPipeline::RenderCameras();
    EXPECT_EQ(target->GetPixel32(1, 1), (Color32{0, 255, 0, 255})) << "an inactive camera renders only on demand";
    EXPECT_EQ(RenderTexture::active(), nullptr) << "the GUI pass draws on the screen";
}

TEST_F(Scene, MainIsTheFirstLiveTaggedCameraInSceneOrder)
{
    EXPECT_EQ(Camera::main(), nullptr) << "an untagged camera is not the main one";
    auto laterObject = GameObject::Create("Later");
    auto later = laterObject->AddComponent<Camera>();
    laterObject->SetTag("MainCamera");
    // A single tagged camera is found without looking at the scene order.
    EXPECT_EQ(Camera::main(), later);

    // The older object comes first in the scene, whatever the tagging order.
    camObject->SetTag("MainCamera");
    // Now two cameras qualify and the scene order has to decide, although the other one was tagged
    // first.
    EXPECT_EQ(Camera::main(), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), later) << "a disabled camera is skipped";
    camera->SetEnabled(true);
    camObject->SetActive(false);
    EXPECT_EQ(Camera::main(), later) << "so is one on an inactive object";
    camObject->SetActive(true);
    // The fixture's pointer still holds the camera, so it remains in the list of living cameras
    // and has to be passed over because it or its object is destroyed.
    World::DestroyImmediate(camObject.get());
    EXPECT_EQ(Camera::main(), later) << "and one whose object is gone";
    World::DestroyImmediate(laterObject.get());
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(Scene, RenderLeavesTheActiveTargetAsItWas)
{
    auto other = RenderTexture::Create(8, 8);
    // A target other than the camera's own, so that leaving the camera's target active would show.
    RenderTexture::SetActive(other);
    camera->Render();
    EXPECT_EQ(RenderTexture::active(), other);
}

TEST_F(Scene, ScreenPointsMapToWorldAndBack)
{
    // Size 32 on a 64-pixel target: one unit per pixel, camera at the centre.
    EXPECT_EQ(camera->WorldToScreenPoint({0, 0, 0}), (Vector3{32, 32, 10}));
    // The left edge and the top edge: x is -32 + 32 = 0 and y is 32 + 32 = 64, as y points up. The
    // depth is 0 - (-10) = 10.
    EXPECT_EQ(camera->WorldToScreenPoint({-32, 32, 0}), (Vector3{0, 64, 10}));
    // The way back: 48 - 32 = 16, 16 - 32 = -16, and depth 10 from a camera at z -10 is world z 0.
    const Vector3 w = camera->ScreenToWorldPoint({48, 16, 10});
    EXPECT_NEAR(w.x, 16.0f, 1e-4f);
    EXPECT_NEAR(w.y, -16.0f, 1e-4f);
    EXPECT_NEAR(w.z, 0.0f, 1e-4f);

    // A moved and rotated camera still round-trips.
    camObject->transform().SetPosition({5, 7, -3});
    // The turn is about the view axis, so it mixes x and y but leaves the depth of p at 4 - (-3) =
    // 7.
    camObject->transform().SetRotation(Platform::Core::Quaternion::Euler(0, 0, 30));
    const Vector3 p{3, -2, 4};
    const Vector3 back = camera->ScreenToWorldPoint(camera->WorldToScreenPoint(p));
    EXPECT_NEAR(back.x, p.x, 1e-3f);
    EXPECT_NEAR(back.y, p.y, 1e-3f);
    EXPECT_NEAR(back.z, p.z, 1e-3f);
}

TEST_F(Scene, ObjectTransformsMoveAndScaleTheMesh)
{
    Graphics::Blit(Texture::Black(), target);
    auto parent = GameObject::Create("Root");
    parent->transform().SetLocalScale({2, 2, 1});
    parent->transform().SetPosition({8, 8, 0});
    auto sq = Square({0, 0}, 2, Color::white(), kLayerMeshes);
    // The square's local values count under the parent, whose scale doubles them: centre x is 8 +
    // 2 * 2 = 12, and half size 2 becomes 4.
    sq->transform().SetParent(&parent->transform(), false);
    sq->transform().SetLocalPosition({2, 0, 0});
    camera->Render();
    // Centre (12, 8), half size 4: pixels 40..47 by 36..43.
    const auto h = Histogram(*ReadBack());
    // A side of 8 pixels, so 8 * 8 white ones.
    EXPECT_EQ(h.at(Key({255, 255, 255, 255})), 64);
    const auto picture = ReadBack();
    EXPECT_EQ(picture->GetPixel32(40, 36), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(picture->GetPixel32(47, 43), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(picture->GetPixel32(48, 43), (Color32{0, 0, 0, 255}));
    // The bounds are in world space, with the parent's scale and position included: 12 and 8, each
    // plus and minus 4.
    const Bounds b = sq->GetComponent<MeshRenderer>()->bounds();
    EXPECT_EQ(b.min(), (Vector3{8, 4, 0}));
    EXPECT_EQ(b.max(), (Vector3{16, 12, 0}));
}

TEST_F(Scene, LineRendererDrawsItsRibbonInItsColour)
{
    Graphics::Blit(Texture::Black(), target);
    auto go = GameObject::Create("UserShape");
    go->SetLayer(kLayerMeshes);
    auto line = go->AddComponent<LineRenderer>();
    // From x -20 to 20 with width 4 the ribbon covers pixels 12 to 51 by 30 to 33. The probes at
    // 13 and 31 lie inside; column 8 and row 36 lie outside.
    line->SetPositions({{-20, 0, 0}, {20, 0, 0}});
    line->SetWidth(4, 4);
    line->SetSharedMaterial(std::make_shared<Material>("Flat/Color"));
    line->SetColors(Color::green(), Color::green());
    camera->Render();
    const auto picture = ReadBack();
    EXPECT_EQ(picture->GetPixel32(32, 31), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(picture->GetPixel32(13, 31), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(picture->GetPixel32(32, 36), (Color32{0, 0, 0, 255})) << "outside the width";
    EXPECT_EQ(picture->GetPixel32(8, 31), (Color32{0, 0, 0, 255})) << "beyond the end";
}

TEST_F(Scene, AdditiveLineTintAddsToWhatIsThere)
{
    Graphics::Blit(Texture::Black(), target);
    auto go = GameObject::Create("Glow");
    go->SetLayer(kLayerMeshes);
    auto line = go->AddComponent<LineRenderer>();
    line->SetPositions({{-20, 0, 0}, {20, 0, 0}});
    line->SetWidth(6, 6);
    auto mat = std::make_shared<Material>("Particles/Additive");
    mat->SetColor("_TintColor", {0.5f, 0.25f, 0.0f, 1.0f});
    line->SetSharedMaterial(mat);
    camera->Render();
    // Nothing is cleared between the two calls, so the second adds to the first.
    camera->Render();
    // Twice the tint, added twice: (2, 1, 0) x 0.5 per pass.
    const Color32 c = ReadBack()->GetPixel32(32, 32);
    EXPECT_EQ(c.r, 255);
    // Green gets about half of full brightness in each pass, so rounding to 8 bits may leave the
    // sum one short. Red passes the maximum and is held at 255.
    EXPECT_NEAR(c.g, 255, 1);
    EXPECT_EQ(c.b, 0);
}

} // namespace
