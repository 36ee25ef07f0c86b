/*
 * The tests run the legacy label and sprite components on real game objects and check where they
 * land on screen and when the sprite's quad is visible. Label rects and the sprite's draw order
 * can be read without a frame, while the quad's visibility needs a loop step, because the updater
 * sets it in Update. A sprite needs a camera whose culling mask holds its layer before it is
 * initialised, so the tests create the camera first.
 */
#include "game/foundation/legacygui/GUITextReplacement.h"
#include "game/foundation/legacygui/GUITextureReplacement.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/screen/Screen.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

using namespace Mirabon::LegacyGUIElements;
using Platform::Engine::GameObject;
using Platform::Screen::Screen;

namespace {
// The screen size is global state, so the destructor resets it to keep one test's size from
// reaching the next.
struct LegacyElements : ::testing::Test {
    Platform::Testing::TestLoop loop;
    ~LegacyElements() override { Screen::Reset(); }
};
} // namespace

TEST(LegacyRenderQueue, LocalZBecomesDrawOrderWithHalvesToEven)
{
    // 2.5 rounds to 2 and 7.5 to 8, both to the even neighbour; -1 gives a queue below 3000.
    EXPECT_EQ(GUITextureReplacement::RenderQueueForLocalZ(0.25f), 3002);
    EXPECT_EQ(GUITextureReplacement::RenderQueueForLocalZ(0.75f), 3008);
    EXPECT_EQ(GUITextureReplacement::RenderQueueForLocalZ(-0.1f), 2999);
}

TEST_F(LegacyElements, TextRectComesFromTheViewportPosition)
{
    Screen::SetSize(1000, 800);
    auto go = GameObject::Create("Label");
    go->transform().SetPosition({0.5f, 0.25f, 0.0f});
    auto label = go->AddComponent<GUITextReplacement>();
    // x is 0.5 * 1000 = 500 and y is (1 - 0.25) * 800 = 600, since the rect counts y downwards;
    // 200 by 100 is the default size.
    EXPECT_EQ(label->GetScreenRect(), (Platform::Core::Rect{500, 600, 200, 100}));
    // The point is the rect's far corner, 500 + 200 and 600 + 100, so this also shows that the
    // edges count as inside.
    EXPECT_TRUE(label->HitTest({700, 700, 0}));
    EXPECT_FALSE(label->HitTest({700, 700, 1})) << "only points on z = 0";
}

TEST_F(LegacyElements, TextureQuadCoversItsInsetAroundTheScreenCentre)
{
    Screen::SetSize(1000, 800);
    auto camObject = GameObject::Create("Camera");
    camObject->transform().SetPosition({0, 0, -10});
    auto cam = camObject->AddComponent<Platform::Render::Camera>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(4.0f);
    cam->SetCullingMask(1 << 5);

    auto go = GameObject::Create("Sprite");
    go->SetLayer(5);
    // The object stays inactive until texture and inset are set: the quad is placed on
    // initialisation, and a later change of pixelInset alone does not move it.
    go->SetActive(false);
    go->transform().SetPosition({0.5f, 0.5f, 0.0f});
    // The quad's size is multiplied by 1 + scale, so zero in x and y leaves it at exactly the
    // inset's 64 pixels.
    go->transform().SetLocalScale({0, 0, 1});
    auto sprite = go->AddComponent<GUITextureReplacement>();
    sprite->texture = Platform::Render::Texture::Create(8, 8);
    sprite->pixelInset = {-32, -32, 64, 64};
    go->SetActive(true);
    loop.Step(0.0);
    // The left edge is 0.5 * 1000 - 32 = 468 and the bottom edge 0.5 * 800 - 32 = 368.
    const auto r = sprite->GetScreenRect();
    EXPECT_NEAR(r.x, 468, 0.1f);
    EXPECT_NEAR(r.y, 368, 0.1f);
    EXPECT_NEAR(r.width, 64, 0.1f);
    EXPECT_NEAR(r.height, 64, 0.1f);
    EXPECT_TRUE(sprite->HitTest({500, 400, 0}));
    EXPECT_TRUE(sprite->meshObjectRenderer->enabled());
    sprite->texture = nullptr;
    loop.Step(0.02);
    EXPECT_FALSE(sprite->meshObjectRenderer->enabled()) << "no texture hides the quad";
}

TEST_F(LegacyElements, NoCameraForTheLayerIsAnErrorLineAndNoQuad)
{
    Platform::Testing::LogCapture log;
    auto go = GameObject::Create("Lonely");
    go->SetLayer(7);
    auto sprite = go->AddComponent<GUITextureReplacement>();
    EXPECT_TRUE(log.Contains("can't find camera rendering this object:Lonely"));
    EXPECT_EQ(sprite->meshObject, nullptr);
    // GetScreenRect calls Initialize again, which returns at once, so the rect is empty.
    EXPECT_EQ(sprite->GetScreenRect(), Platform::Core::Rect{});
}

TEST_F(LegacyElements, TextureQuadOutlivingItsOwnerHidesWithoutTouchingIt)
{
    Screen::SetSize(1000, 800);
    auto camObject = GameObject::Create("Camera");
    auto cam = camObject->AddComponent<Platform::Render::Camera>();
    cam->SetOrthographic(true);
    cam->SetCullingMask(1 << 5);

    std::shared_ptr<Platform::Render::MeshRenderer> quad;
    {
        auto go = GameObject::Create("Sprite");
        go->SetLayer(5);
        auto sprite = go->AddComponent<GUITextureReplacement>();
        sprite->texture = Platform::Render::Texture::Create(8, 8);
        sprite->pixelInset = {-32, -32, 64, 64};
        loop.Step(0.0);
        // This copy keeps the renderer reachable after the block has released the sprite and its
        // object.
        quad = sprite->meshObjectRenderer;
        ASSERT_TRUE(quad && quad->enabled());
        Platform::Engine::World::Destroy(go.get());
    }
    // The quad hangs under the camera and keeps being updated after its owner is gone.
    loop.Step(0.02);
    loop.Step(0.02);
    EXPECT_FALSE(quad->enabled());
}
