/*
 * Covers the GUI placement components together: GUIAnchor, its mirroring by GUILeftRight, and
 * GUIResize, plus one conversion of GUIUtility. The fixture fixes the screen at 1000 x 800 so that
 * viewport fractions and world sizes have simple values. Cases that depend on Start or Update
 * advance the loop by a step after setting up the scene, while the clamp and the panel size are
 * tested by direct calls.
 */
#include "game/foundation/display/GUIAnchor.h"

#include "game/foundation/display/GUILeftRight.h"
#include "game/foundation/display/GUIResize.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/progress/ProgressionStatusManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/screen/Screen.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

using namespace Mirabon::Zovudedu::Display;
using Mirabon::Zovudedu::Core::Progression::ProgressionStatusManager;
using Mirabon::Zovudedu::Utilities::GUIUtility;
using Platform::Core::Vector3;
using Platform::Engine::GameObject;
using Platform::Screen::Screen;

namespace {
struct Anchors : ::testing::Test {
    Platform::Testing::TestLoop loop;
    void SetUp() override { Screen::SetSize(1000, 800); }
    // Screen size and progress are shared beyond a single case, so both are put back here.
    void TearDown() override
    {
        Screen::Reset();
        ProgressionStatusManager::ResetInstance();
    }
    std::shared_ptr<Platform::Render::Camera> OrthoCamera()
    {
        auto go = GameObject::Create("Cam");
        go->SetTag("MainCamera");
        go->transform().SetPosition({0, 0, -10});
        auto cam = go->AddComponent<Platform::Render::Camera>();
        cam->SetOrthographic(true);
        cam->SetOrthographicSize(4.0f); // 8 world units high, 10 wide on 1000 x 800
        return cam;
    }
};
} // namespace

TEST_F(Anchors, SafeAreaClampsWithTheMaximumLeftMargin)
{
    Screen::SetSafeArea({100, 40, 800, 720}); // left inset 10% of the width
    // Only the left inset meets its maximum. The top and bottom insets are 40 of 800 pixels each,
    // so y = 1 comes down to 0.95, and the depth in z passes through unchanged.
    const Vector3 clamped = GUIAnchor::ClampToSafeArea({0.0f, 1.0f, 16.0f}, 0.032f);
    EXPECT_NEAR(clamped.x, 0.032f, 1e-6f) << "the left clamp is 0.032, not 0.1";
    EXPECT_NEAR(clamped.y, 0.95f, 1e-6f);
    EXPECT_EQ(clamped.z, 16.0f);
    // The safe area ends at (100 + 800) / 1000, and the maximum margin does not apply on this
    // side.
    EXPECT_NEAR(GUIAnchor::ClampToSafeArea({1.0f, 0.0f, 0.0f}, 0.032f).x, 0.9f, 1e-6f);
    Screen::ClearSafeArea();
}

TEST_F(Anchors, AnchorFollowsItsViewportPointAndConversionsReachTheWorldPlane)
{
    auto cam = OrthoCamera();
    auto go = GameObject::Create("Anchor");
    auto anchor = go->AddComponent<GUIAnchor>();
    anchor->m_Cam = cam;
    anchor->m_ViewportPosition = {1.0f, 1.0f, 10.0f};
    // The step lets the anchor update; viewport (1, 1) is the top right corner, half of 10 by 8
    // units away from the centre, so (5, 4).
    loop.Step(0.0);
    EXPECT_NEAR(go->transform().position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(go->transform().position().y, 4.0f, 1e-4f);
    // The top-left pixel of the GUI pass is the top-left of the world view, on z = 0.
    const Vector3 w = GUIUtility::V2ScreenToV3Cam({0.0f, 0.0f});
    EXPECT_NEAR(w.x, -5.0f, 1e-4f);
    EXPECT_NEAR(w.y, 4.0f, 1e-4f);
    EXPECT_NEAR(w.z, 0.0f, 1e-4f);
}

TEST_F(Anchors, RightHandedPlayersGetMirroredBottomAnchors)
{
    ProgressionStatusManager progress(nullptr, nullptr);
    // This has to come before the step: GUILeftRight asks for the handedness in Start, and with no
    // source hooked in it would mirror nothing.
    progress.Initialize();
    // The names matter, as GUILeftRight finds its objects by them.
    auto right = GameObject::Create("AnchorDownRight");
    auto rightAnchor = right->AddComponent<GUIAnchor>();
    rightAnchor->m_ViewportPosition = {1, 0, 16};
    auto left = GameObject::Create("AnchorDownLeft");
    auto leftAnchor = left->AddComponent<GUIAnchor>();
    auto shep = GameObject::Create("ShepGo");
    GameObject::Create("Hands")->AddComponent<GUILeftRight>();
    loop.Step(0.0);
    // Each anchor has taken the other's bottom corner; ShepGo has no anchor and is only flipped.
    EXPECT_EQ(rightAnchor->m_ViewportPosition, (Vector3{0, 0, 16}));
    EXPECT_EQ(leftAnchor->m_ViewportPosition, (Vector3{1, 0, 16}));
    EXPECT_EQ(shep->transform().localScale(), (Vector3{-1, 1, 1}));

    // Left-handed: the scene stays as authored.
    Platform::Engine::World::Reset();
    // The handedness changes before the new GUILeftRight starts, because it is read just once.
    progress.Status()->SetIsRightHanded(false);
    // No anchors are needed this time, since Start returns before it looks up any object.
    auto other = GameObject::Create("ShepGo");
    GameObject::Create("Hands")->AddComponent<GUILeftRight>();
    loop.Step(0.01);
    EXPECT_EQ(other->transform().localScale(), (Vector3{1, 1, 1}));
}

TEST_F(Anchors, SidePanelTakesItsSizeFromItsTexture)
{
    auto go = GameObject::Create("Panel");
    auto renderer = go->AddComponent<Platform::Render::MeshRenderer>();
    auto material = std::make_shared<Platform::Render::Material>("Unlit/Transparent");
    // 200 x 390 pixels give a scale of 200 / 10 = 20 and 390 / 9.75 = 40. Half of each size gives
    // the position, with x negative for the right side.
    material->SetMainTexture(std::make_shared<Platform::Render::Texture>(200, 390));
    renderer->SetSharedMaterial(material);
    auto resize = go->AddComponent<GUIResize>();
    resize->m_Side = GUISide::RIGHT;
    resize->Init();
    EXPECT_EQ(go->transform().localScale(), (Vector3{20, 1, 40}));
    EXPECT_EQ(go->transform().localPosition(), (Vector3{-100, 195, -25}));
}
