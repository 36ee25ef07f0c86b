// A theorem zone as the mesh camera draws it: the zone colour near the apex,
// fading out before "_Treshold" of the way to the far edge, nothing outside.
#include "game/construction/display/drawing/ShapeManager.h"
#include "game/proofs/effects/zones/ActionAngleZoneShape.h"
#include "game/testing/BoardScene.h"

#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"
#include "platform/testing/PixelColour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

using Mirabon::Zovudedu::Actions::ActionAngleZoneShape;
using Mirabon::Zovudedu::Core::Display::ShapeManager;
using Mirabon::Zovudedu::Utilities::HSV;
using Platform::Core::Color32;
using Platform::Core::Vector2;
using Platform::Render::RenderTexture;

// The size keeps the 4:3 shape of the 1024 by 768 board, so Board scales both axes by the same
// 0.3125.
constexpr int kW = 320;
constexpr int kH = 240;

class ZoneMesh : public Mirabon::Zovudedu::Testing::BoardSceneTest {
protected:
    void SetUp() override
    {
        BoardSceneTest::SetUp();
        BoardScene(kW, kH, false);
        picture = RenderTexture::Create(kW, kH, 0, Platform::Render::FilterMode::Point);
        ShapeManager::Instance().InitScene();
    }
    // Reads the pixel under a board point. Board y grows downwards while picture rows count from
    // the bottom, hence the flip: {560, 430} becomes column 175 and row 239 - 134 = 105.
    Color32 Board(Vector2 b) const
    {
        return picture->GetPixel32(static_cast<int>(b.x * kW / 1024.0f), kH - 1 - static_cast<int>(b.y * kH / 768.0f));
    }
    void Render()
    {
        // The camera below clears nothing, so this stretched black pixel is what wipes the picture
        // and gives the blend a known background.
        auto black = Platform::Render::Texture::Create(1, 1);
        black->SetPixel(0, 0, {0, 0, 0, 1});
        black->Apply();
        Platform::Render::Graphics::Blit(black, picture);
        auto& camera = *ShapeManager::m_MeshCam;
        camera.SetClearFlags(Platform::Render::CameraClearFlags::Nothing);
        camera.SetTargetTexture(picture);
        camera.Render();
        camera.SetTargetTexture(nullptr);
    }
    std::shared_ptr<RenderTexture> picture;
};

TEST_F(ZoneMesh, TheSettledZoneShowsItsColourNearTheApexOnly)
{
    const HSV hsv(40.0f, 10.0f, 0.0f);
    const Vector2 apex{512, 384};
    // Both arms are 1000 units long and lie along the axes, so a board offset from the apex
    // divided by 1000 gives u and v directly.
    auto zone =
        std::make_shared<ActionAngleZoneShape>(apex, apex + Vector2{1000, 0}, apex + Vector2{0, 1000}, hsv, 1.0f);
    zone->StartAction();
    ASSERT_TRUE(zone->m_DoAction) << "the mesh root exists";
    ASSERT_TRUE(zone->GetMaterial());
    // Sixty steps of 0.02 s move the test clock on by 1.2 s without real waiting.
    for (int i = 0; i < 60; ++i) {
        Platform::Core::Time::SetForTesting(Platform::Core::Time::time() + 0.02, 0.0);
        zone->Update();
    }
    // Checked before drawing, because the expected pixels below are worked out from 0.4.
    ASSERT_FLOAT_EQ(zone->GetMaterial()->GetFloat("_Treshold"), 0.4f);
    Render();

    // Near the apex (u + v about 0.09): the zone colour at about 0.53 opacity over black.
    const auto expected = ActionAngleZoneShape::ZoneColor(hsv);
    const Color32 near = Board({560, 430});
    // The offset (48, 46) gives u + v = 0.094, so the opacity is 0.6 * (1 - 0.1175), about 0.53.
    const float alpha = 0.6f * (1.0f - 0.5f * 0.094f / 0.4f);
    const auto over = [alpha](float channel) {
        return static_cast<std::uint8_t>(std::lround(channel * alpha * 255.0f));
    };
    EXPECT_TRUE(Platform::Testing::RgbNear(near, {over(expected.r), over(expected.g), over(expected.b), 255}, 12))
        << "the zone colour at about 0.53 opacity over black";
    // Beyond the threshold, and outside the angle: nothing.
    const Color32 far = Board({512 + 300, 384 + 200});
    // Here u + v = 0.3 + 0.2 = 0.5, past the threshold of 0.4.
    EXPECT_LE(far.r + far.g + far.b, 3);
    const Color32 outside = Board({400, 300});
    // Both offsets from the apex are negative, (-112, -84), so the point lies outside the angle.
    EXPECT_LE(outside.r + outside.g + outside.b, 3);

    zone->Abort();
}

} // namespace
