/*
 * Checks the door's two layers by their loaded textures and by the pixels they leave on a white
 * target. The opacity is static, so the fixture sets it to 0 before each case and the drawing test
 * then raises it to 0.5 and 1. One pixel stands for 8 board units.
 */
#include "game/elements/skins/porte/SkinPorteBackGround.h"
#include "game/foundation/display/ScreenManager.h"
#include "game/foundation/drawing/GuiDrawingFixture.h"
#include "game/scenes/FadeLevelManager.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/testing/PixelColour.h"

#include <gtest/gtest.h>

namespace {

using Mirabon::Zovudedu::Skins::SkinBackGroundBase;
using Mirabon::Zovudedu::Skins::Porte::SkinPorteBackGround;
using Platform::Core::Color;
using Platform::Core::Color32;
using Platform::Gui::GUI;
using Platform::Render::Graphics;
using Platform::Render::Texture;
using Platform::Testing::Hex;
using Platform::Testing::Over;
using Platform::Testing::RgbNear;

// The door layers over a white board, the 1024-unit standard screen on 128 pixels.
struct DoorDrawing : Mirabon::Zovudedu::Testing::GuiDrawingFixture {
    DoorDrawing()
    {
        Mirabon::Zovudedu::Utilities::GUIUtility::SetIpadScreen({1024, 1024});
        // A white start makes the blended results easy to work out: black at half opacity leaves a
        // mid grey of about 127.
        Graphics::Blit(Texture::White(), target);
        SkinPorteBackGround::m_Opacite = 0.0f;
    }
};

TEST_F(DoorDrawing, LoadsBlackAndTheCoverOverTheStandardScreenAndHandsTheBlackToTheFade)
{
    auto fadeObject = Platform::Engine::GameObject::Create("Fade");
    // The animation component is kept at hand because the fade's texture is read back from it.
    auto anim = fadeObject->AddComponent<Mirabon::Zovudedu::Scenes::FadeLevelAnim>();
    fadeObject->AddComponent<Mirabon::Zovudedu::Scenes::FadeLevelManager>();

    SkinPorteBackGround door;
    // A foreground is put in beforehand, so that the null check after loading proves it was
    // cleared.
    door.m_TexForeGround = Texture::White();
    door.LoadBackGround();
    EXPECT_FALSE(door.m_TexForeGround);
    EXPECT_FALSE(door.m_TexForeGround2);
    EXPECT_EQ(door.m_TexBackGround, Texture::Load("Std/Tex/Simple/Black64"));
    ASSERT_TRUE(door.m_TexBackGround2);
    EXPECT_EQ(door.m_TexBackGround2, Texture::Load("Skin/Porte/cache"));
    EXPECT_EQ(door.m_RctVortex, Mirabon::Zovudedu::Display::ScreenManager::ScreenStandard());
    EXPECT_EQ(anim->texture, door.m_TexBackGround);
}

TEST_F(DoorDrawing, BothLayersFadeTogetherAndTheGuiAlphaComesBackToOne)
{
    SkinPorteBackGround door;
    door.LoadBackGround();
    SkinBackGroundBase::m_DrawBackGround = false; // the door does not follow the debug switch

    // The alpha of 0.3 differs from both the opacity of 0 and the final 1, so a layer that used or
    // restored the caller's alpha would show.
    const Color tint{1.0f, 0.5f, 1.0f, 0.3f};
    GUI::SetColor(tint);
    door.DrawBackGround();
    door.DrawBackGroundMask();
    const Color32 white{255, 255, 255, 255};
    EXPECT_TRUE(RgbNear(At(64, 64), white, 0)) << "invisible at opacity 0";
    EXPECT_TRUE(RgbNear(At(1, 1), white, 0));
    EXPECT_EQ(GUI::color(), (Color{1.0f, 0.5f, 1.0f, 1.0f})) << "colour kept, alpha back to 1";

    GUI::SetColor(Color::white());
    SkinPorteBackGround::m_Opacite = 0.5f;
    door.DrawBackGround();
    // Half opacity rounds to 127 or 128 of 255: within 3 per channel.
    EXPECT_TRUE(RgbNear(At(64, 64), Over({0, 0, 0, 128}, white), 3)) << "black at half opacity over white";
    EXPECT_EQ(GUI::color().a, 1.0f);

    // The target is made white again, or the cover would blend over the grey left by the black
    // layer.
    Graphics::Blit(Texture::White(), target);
    door.DrawBackGroundMask();
    const Color32 cover = Hex("#1a1033");
    EXPECT_TRUE(RgbNear(At(1, 1), Over({cover.r, cover.g, cover.b, 128}, white), 3))
        << "the cover's fill at half opacity";
    // This pixel, near the middle, lies in the cover's opening, while (1, 1) above lies on its
    // fill.
    EXPECT_TRUE(RgbNear(At(64, 69), white, 3)) << "the cover's opening lets the board show";

    Graphics::Blit(Texture::White(), target);
    SkinPorteBackGround::m_Opacite = 1.0f;
    door.DrawBackGround();
    EXPECT_TRUE(RgbNear(At(64, 64), {0, 0, 0, 255}, 3)) << "opaque black";
}

} // namespace
