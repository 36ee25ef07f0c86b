/*
 * Checks when cameras draw within a frame and what ends up in their targets. The ordering tests
 * add the pipeline to a test loop and use small components that act in Update and take notes in
 * OnGUI, so a note reveals what happened in between. The other tests call a camera directly, to
 * check texture mapping, texture offsets and screen point conversion. Targets are mostly small and
 * point filtered, with one world unit per pixel, so that single pixels can be compared exactly.
 */
#include "platform/render/RenderPipeline.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Platform::Render;
using Platform::Core::Color32;
using Platform::Engine::GameObject;

namespace {

// Moves a square one step right per frame and, in the GUI pass, notes whether the
// camera picture already shows it at this frame's place.
struct Mover : Platform::Engine::Component {
    std::shared_ptr<RenderTexture> picture;
    int frame = 0;
    std::vector<bool> seenInGui;
    void Update() override
    {
        ++frame;
        // Frames 1, 2 and 3 put the square at x = -12, -4 and 4.
        transform().SetPosition({static_cast<float>(-20 + frame * 8), 0, 0});
    }
    void OnGUI() override
    {
        // World x = 0 is column 32, so frame 1 looks at column 20. The square is there only if the
        // camera drew after this frame's Update and before this pass.
        const int column = 32 - 20 + frame * 8;
        seenInGui.push_back(picture->GetPixel32(column, 32) == Color32{255, 255, 255, 255});
    }
};

TEST(RenderPipeline, CamerasRenderEveryFrameAfterTheUpdatesAndBeforeTheGuiPass)
{
    Platform::Testing::TestLoop loop;
    loop.loop().AddClient(&RenderPipeline::Instance());
    auto target = RenderTexture::Create(64, 64, 0, FilterMode::Point);

    auto camObject = GameObject::Create("Cam");
    camObject->transform().SetPosition({0, 0, -10});
    auto cam = camObject->AddComponent<Camera>();
    // Half the height of a 64 pixel target, which gives one pixel per unit.
    cam->SetOrthographicSize(32);
    cam->SetTargetTexture(target);

    auto square = GameObject::Create("Square");
    // The square is 4 units wide and moves 8 per frame, so its places never overlap and a leftover
    // from an earlier frame would be visible.
    square->AddComponent<MeshFilter>()->SetMesh(Mesh::Polygon({{-2, -2}, {2, -2}, {2, 2}, {-2, 2}}));
    square->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>("Flat/Color"));
    auto mover = square->AddComponent<Mover>();
    mover->picture = target;

    loop.Steps(3, 0.02);
    EXPECT_EQ(mover->seenInGui, (std::vector<bool>{true, true, true}));
    // Each frame's clear removed the square from the previous frame's place.
    EXPECT_EQ(target->GetPixel32(32 - 20 + 2 * 8, 32), (Color32{0, 0, 0, 255}));
    loop.loop().RemoveClient(&RenderPipeline::Instance());
    RenderTexture::SetActive(nullptr);
}

// Covers the screen in the frames it is told to, and counts the draws of the
// camera pass that precedes each GUI pass.
struct Coverer : Platform::Engine::Component {
    std::vector<bool> cover;
    std::vector<long long> cameraDraws;
    long long before = 0;
    void Update() override
    {
        // Taken before the cameras run in the late update, so the difference read in OnGUI holds
        // the camera pass and not the draws of earlier frames.
        before = Graphics::drawCalls();
        // OnGUI adds one entry per frame, so the size of the list is the index of the current
        // frame. The at() call throws if more frames run than cover has entries.
        if (cover.at(cameraDraws.size())) {
            // Update is early enough: the camera pass that reads the flag comes later in the same
            // frame.
            RenderPipeline::CoverScreenThisFrame();
        }
    }
    void OnGUI() override { cameraDraws.push_back(Graphics::drawCalls() - before); }
};

TEST(RenderPipeline, ACoveredFrameSkipsOnlyTheCamerasThatDrawOnTheScreen)
{
    Platform::Testing::TestLoop loop;
    loop.loop().AddClient(&RenderPipeline::Instance());
    auto target = RenderTexture::Create(16, 16, 0, FilterMode::Point);
    // Two cameras with the same view, one drawing on the screen and one into the texture, so that
    // one square costs one draw for each camera that runs.
    for (const bool offscreen : {false, true}) {
        auto camObject = GameObject::Create("Cam");
        camObject->transform().SetPosition({0, 0, -10});
        auto cam = camObject->AddComponent<Camera>();
        cam->SetOrthographicSize(8);
        if (offscreen) {
            cam->SetTargetTexture(target);
        }
    }
    auto square = GameObject::Create("Square");
    square->AddComponent<MeshFilter>()->SetMesh(Mesh::Polygon({{-2, -2}, {2, -2}, {2, 2}, {-2, 2}}));
    square->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>("Flat/Color"));
    auto coverer = square->AddComponent<Coverer>();
    // Only the second frame is covered; the third shows that the cover has lapsed by itself.
    coverer->cover = {false, true, false};

    loop.Steps(3, 0.02);
    // Both cameras draw the square, then the target's alone, then both again:
    // the cover holds for the frame it was said in.
    EXPECT_EQ(coverer->cameraDraws, (std::vector<long long>{2, 1, 2}));
    // The offscreen camera really drew the square at the centre of its target, beyond being
    // counted.
    EXPECT_EQ(target->GetPixel32(8, 8), (Color32{255, 255, 255, 255}));
    loop.loop().RemoveClient(&RenderPipeline::Instance());
    RenderTexture::SetActive(nullptr);
}

TEST(RenderPipeline, TexturedQuadShowsItsTextureThroughTheCamera)
{
    Platform::Testing::TestLoop loop;
    auto target = RenderTexture::Create(16, 16, 0, FilterMode::Point);
    auto camObject = GameObject::Create("Cam");
    camObject->transform().SetPosition({0, 0, -10});
    auto cam = camObject->AddComponent<Camera>();
    // The view is 16 units high on 16 pixels, so the quad scaled to 16 below fills the target
    // exactly.
    cam->SetOrthographicSize(8);
    cam->SetTargetTexture(target);

    // Left column red, right column blue.
    auto tex = Texture::Create(2, 1, FilterMode::Point);
    tex->SetPixel32(0, 0, {255, 0, 0, 255});
    tex->SetPixel32(1, 0, {0, 0, 255, 255});
    // The pixels are set on the texture first and applied together, before the first draw that
    // uses them.
    tex->Apply();
    auto quad = GameObject::Create("Quad");
    quad->transform().SetLocalScale({16, 16, 1});
    quad->AddComponent<MeshFilter>()->SetMesh(Mesh::Quad());
    auto mat = std::make_shared<Material>("Unlit/Transparent");
    mat->SetMainTexture(tex);
    quad->AddComponent<MeshRenderer>()->SetSharedMaterial(mat);

    // The pipeline was not added to this loop, so the camera is called directly.
    cam->Render();
    // Each texel covers 8 columns: column 2 lies in the left half and column 13 in the right.
    EXPECT_EQ(target->GetPixel32(2, 8), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(target->GetPixel32(13, 8), (Color32{0, 0, 255, 255}));
}

TEST(RenderPipeline, TheMainTextureOffsetScrollsTheTextureAcrossItsQuad)
{
    Platform::Testing::TestLoop loop;
    auto target = RenderTexture::Create(16, 16, 0, FilterMode::Point);
    auto camObject = GameObject::Create("Cam");
    camObject->transform().SetPosition({0, 0, -10});
    auto cam = camObject->AddComponent<Camera>();
    cam->SetOrthographicSize(8);
    cam->SetTargetTexture(target);
    // Left texel red, right texel blue, repeated past the edges.
    auto tex = Texture::Create(2, 1, FilterMode::Point);
    tex->SetPixel32(0, 0, {255, 0, 0, 255});
    tex->SetPixel32(1, 0, {0, 0, 255, 255});
    // Needed for coordinates beyond 1: at offset 0.5, column 13 reads u = 0.84 + 0.5 = 1.34, which
    // wraps to 0.34 and gives red. Clamped to the edge it would stay blue.
    tex->SetWrapMode(TextureWrapMode::Repeat);
    tex->Apply();
    auto quad = GameObject::Create("Quad");
    quad->transform().SetLocalScale({16, 16, 1});
    quad->AddComponent<MeshFilter>()->SetMesh(Mesh::Quad());
    auto renderer = quad->AddComponent<MeshRenderer>();
    // Every shader moves its coordinates: one with a tint, one without.
    for (const char* shader : {"Unlit/Transparent", "Anims/Shader/ActionShowTextureBlend"}) {
        auto mat = std::make_shared<Material>(shader);
        mat->SetMainTexture(tex);
        // Assigned once per shader; the offsets below change this same material in place, so each
        // render has to pick up the current value.
        renderer->SetSharedMaterial(mat);
        const Color32 red{255, 0, 0, 255};
        const Color32 blue{0, 0, 255, 255};
        struct Case {
            float offset;
            Color32 left, right;
        };
        // Exact colours: point filtering, no blending with the black target.
        for (const Case k :
             {Case{0.0f, red, blue}, Case{0.5f, blue, red}, Case{1.0f, red, blue}, Case{-0.5f, blue, red}}) {
            SCOPED_TRACE(std::string(shader) + " offset " + std::to_string(k.offset));
            // A shift of 0.5 is one texel and swaps the colours, 1 is the full width and restores
            // them, and -0.5 wraps to the same picture as 0.5.
            mat->SetMainTextureOffset({k.offset, 0.0f});
            cam->Render();
            EXPECT_EQ(target->GetPixel32(2, 8), k.left);
            EXPECT_EQ(target->GetPixel32(13, 8), k.right);
        }
    }
}

TEST(RenderPipeline, PerspectiveCamerasMapScreenPointsBothWays)
{
    Platform::Testing::TestLoop loop;
    // Twice as wide as high, which is where the expected aspect of 2 comes from.
    auto target = RenderTexture::Create(200, 100);
    auto camObject = GameObject::Create("Cam");
    camObject->transform().SetPosition({1, 2, -10});
    auto cam = camObject->AddComponent<Camera>();
    cam->SetOrthographic(false);
    cam->SetFieldOfView(60);
    cam->SetTargetTexture(target);
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
    // The point shares the camera's x and y, so it lands in the middle of the 200 by 100 target.
    // Its z is the distance in front of the camera: 5 - (-10) = 15.
    const auto centre = cam->WorldToScreenPoint({1, 2, 5});
    EXPECT_NEAR(centre.x, 100.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 50.0f, 1e-3f);
    EXPECT_NEAR(centre.z, 15.0f, 1e-4f);
    // Farther points of the same offset come closer to the centre.
    EXPECT_GT(cam->WorldToScreenPoint({3, 2, 0}).x, cam->WorldToScreenPoint({3, 2, 20}).x);
    // The z of a screen point is again a distance from the camera, so 10 in front of z = -10 is
    // the plane z = 0, as checked at the end.
    const auto back = cam->ScreenToWorldPoint({150, 20, 10});
    // An off-centre point is sent back through the other conversion, so an error in either
    // direction or a flipped axis in just one of them would show.
    const auto again = cam->WorldToScreenPoint(back);
    EXPECT_NEAR(again.x, 150.0f, 1e-2f);
    EXPECT_NEAR(again.y, 20.0f, 1e-2f);
    EXPECT_NEAR(back.z, 0.0f, 1e-3f);
}

} // namespace

// Notes, in the GUI pass, whether the camera picture is already cleared red.
struct GuiWitness : Platform::Engine::Component {
    std::shared_ptr<RenderTexture> picture;
    std::vector<bool> redInGui;
    void OnGUI() override { redInGui.push_back(picture->GetPixel32(8, 8) == Color32{255, 0, 0, 255}); }
};

TEST(RenderPipeline, ACameraAskedToRenderAfterTheGuiPassDrawsOverIt)
{
    Platform::Testing::TestLoop loop;
    loop.loop().AddClient(&RenderPipeline::Instance());
    auto target = RenderTexture::Create(16, 16, 0, FilterMode::Point);
    auto camObject = GameObject::Create("Cover");
    // There is no mesh in this scene: the red comes from the camera clearing its target to the
    // background colour.
    auto cam = camObject->AddComponent<Camera>();
    cam->SetTargetTexture(target);
    cam->SetBackgroundColor({1, 0, 0, 1});
    cam->SetRenderAfterGUI(true);
    // Its OnGUI runs in the world's part of the GUI pass, before the pipeline renders the late
    // cameras.
    auto witness = GameObject::Create("Witness")->AddComponent<GuiWitness>();
    witness->picture = target;
    loop.Step(0.02);
    loop.Step(0.02);
    ASSERT_EQ(witness->redInGui.size(), 2u);
    // Only the first note tells the order, since by the second frame the red drawn at the end of
    // the first is already in the picture.
    EXPECT_FALSE(witness->redInGui[0]) << "not drawn before the GUI pass";
    EXPECT_TRUE(target->GetPixel32(8, 8) == (Color32{255, 0, 0, 255})) << "drawn at its end";
    loop.loop().RemoveClient(&RenderPipeline::Instance());
    // Makes the screen the active target again, so the texture is not left bound for whatever runs
    // next.
    RenderTexture::SetActive(nullptr);
}
