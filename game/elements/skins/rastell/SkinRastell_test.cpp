/*
 * Tests the painter look from its colour table up to finished pixels. The first three tests use
 * the colour function and the skins directly, without a drawing target. The board tests use the
 * fixture's known screen and zoom, so that positions in board units can be turned into pixels by
 * hand. The pixel test also covers the drawing order of background, points and mask.
 */
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/skins/SkinManager.h"
#include "game/elements/skins/rastell/SkinRastellBackGround.h"
#include "game/elements/skins/rastell/SkinRastellFunc.h"
#include "game/elements/skins/rastell/SkinRastellLine.h"
#include "game/elements/skins/rastell/SkinRastellPnt.h"
#include "game/foundation/drawing/GuiDrawingFixture.h"
#include "game/foundation/utilities/GUIRect.h"

#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/testing/PixelColour.h"

#include <gtest/gtest.h>

namespace {

using namespace Mirabon::Zovudedu::Skins;
using namespace Mirabon::Zovudedu::Skins::Rastell;
using Mirabon::Zovudedu::Core::Elements::ElementBase;
using Mirabon::Zovudedu::Core::Elements::ElementPoint;
using Mirabon::Zovudedu::Utilities::GUIUtility;
using Platform::Core::Color32;
using Platform::Core::Vector2;
using Platform::Render::Texture;
using Platform::Testing::Hex;
using Platform::Testing::RgbNear;
using State = ElementBase::State;

// Contextible stands for the states that fall to the default colour.
TEST(PainterColours, EachStateHasItsExactEightBitColour)
{
    struct Case {
        State state;
        Color32 rgb;
    };
    for (const Case c : {Case{State::Starter, {0, 0, 0, 255}}, Case{State::Target, {255, 255, 255, 255}},
                         Case{State::Target2, {255, 255, 255, 255}}, Case{State::TargetComplete, {134, 193, 20, 255}},
                         Case{State::Constructed, {60, 155, 235, 255}}, Case{State::Contextible, {0, 255, 255, 255}}}) {
        const auto colour = SkinRastellFunc::ColorFromState(c.state);
        EXPECT_EQ(Color32::FromColor(colour), c.rgb) << static_cast<int>(c.state);
        // The eight-bit comparison above rounds, so a slightly wrong fraction could pass it.
        // Multiplying back by 255 must give the whole number exactly, such as 60 for the red of
        // Constructed.
        EXPECT_EQ(colour.r * 255.0f, static_cast<float>(c.rgb.r)) << "exact, state " << static_cast<int>(c.state);
        EXPECT_EQ(colour.b * 255.0f, static_cast<float>(c.rgb.b)) << "exact, state " << static_cast<int>(c.state);
    }
}

TEST(PainterLines, TintFollowsTheStateOverOneFlatMaterial)
{
    SkinRastellLine line;
    ASSERT_TRUE(line.m_Material) << "the painter ribbon material";
    EXPECT_EQ(line.m_Material, Platform::Render::Material::Find(SkinRastellLine::MaterialPath));
    line.SetSkinInfoFromState(State::Constructed);
    EXPECT_EQ(Color32::FromColor(line.GetColor()), (Color32{60, 155, 235, 255}));
    // A second state shows that the tint is replaced rather than mixed with the first.
    line.SetSkinInfoFromState(State::Contextible);
    EXPECT_EQ(Color32::FromColor(line.GetColor()), (Color32{0, 255, 255, 255}));
    EXPECT_EQ(line.m_Width, 5.0f);
    EXPECT_EQ(line.m_PatchLength, -1.0f);
    // The clone is given no state of its own, so its cyan can only come from the copy.
    auto clone = std::static_pointer_cast<SkinRastellLine>(line.Clone());
    EXPECT_EQ(clone->m_Material, line.m_Material);
    EXPECT_EQ(Color32::FromColor(clone->GetColor()), (Color32{0, 255, 255, 255}));
}

TEST(PainterPoints, TextureByStateAndTheSelectionWhileStoned)
{
    SkinRastellPnt skin;
    struct Case {
        State state;
        const char* path;
    };
    // Both target states expect the same picture. Constructed comes last, and its texture is the
    // one the next check starts from.
    for (const Case c : {Case{State::Starter, "Images/Construction/PointStarter"},
                         Case{State::Target, "Images/Construction/PointTarget"},
                         Case{State::Target2, "Images/Construction/PointTarget"},
                         Case{State::TargetComplete, "Images/Construction/PointTargetcOMPLETE"},
                         Case{State::Constructed, "Images/Construction/PointConstruit"}}) {
        skin.SetState(c.state);
        ASSERT_TRUE(skin.m_TxtPnt) << c.path;
        EXPECT_EQ(skin.m_TxtPnt, Texture::Load(c.path)) << c.path;
    }
    const auto built = skin.m_TxtPnt;
    // Contextible has no picture of its own, so the one for Constructed must stay.
    skin.SetState(State::Contextible);
    EXPECT_EQ(skin.m_TxtPnt, built) << "the context state keeps the texture";

    skin.SetState(State::TargetComplete);
    skin.SetIsStoned(true);
    EXPECT_EQ(skin.m_TxtPnt, Texture::Load("Images/Construction/PointSelected"));
    // The state changes while the point is stoned. The selection stays in view, but the new state
    // must be remembered for when the flag is cleared.
    skin.SetState(State::Starter);
    EXPECT_EQ(skin.m_TxtPnt, Texture::Load("Images/Construction/PointSelected")) << "stoned, whatever the state";
    // Clearing the flag picks the texture again from the stored state: Starter, not the
    // TargetComplete that was set before stoning.
    skin.SetIsStoned(false);
    EXPECT_EQ(skin.m_TxtPnt, Texture::Load("Images/Construction/PointStarter"));
}

// The standard screen, 1024 units wide, on 256 pixels: at zoom 1 four board
// units make one pixel.
struct PainterBoard : Mirabon::Zovudedu::Testing::GuiDrawingFixture {
    PainterBoard() : GuiDrawingFixture(256)
    {
        GUIUtility::SetIpadScreen({1024, 1024});
        // The zoom is centred on the middle of the board, so a point at (512, 512) stays at pixel
        // 128 when the zoom changes.
        GUIUtility::zoomPosition = {512, 512};
        GUIUtility::zoomFactor = 1.0f;
    }
};

TEST_F(PainterBoard, PointsShowTheirStateColourAndGrowWithTheZoom)
{
    // The style is chosen before the points are made, so that they are drawn with painter skins.
    SkinManager::Instance().SetStyle("Rastell");
    auto background = SkinManager::Instance().GetSkinBackGround();
    auto starter = ElementBase::Make<ElementPoint>(Vector2{512, 512}, State::Starter);
    auto built = ElementBase::Make<ElementPoint>(Vector2{300, 300}, State::Constructed);
    auto done = ElementBase::Make<ElementPoint>(Vector2{724, 300}, State::TargetComplete);
    for (auto* p : {starter.get(), built.get(), done.get()}) {
        p->SetState(p->m_State, true);
    }
    // The order matters: paper drawn after the points would cover them, and the mask has to lie on
    // top to frame the board.
    background->DrawBackGround();
    for (auto* p : {starter.get(), built.get(), done.get()}) {
        p->Draw();
    }
    background->DrawBackGroundMask();

    // The flat fills of the pictures, the points' state colours among them: the
    // paper "#f3ecd9", the mask's frame "#6d4c41", the discs of "PointStarter",
    // "PointConstruit" and "PointTargetcOMPLETE"; within 3 per channel for the scaling.
    const Color32 paper = Hex("#f3ecd9");
    const Color32 black{0, 0, 0, 255};
    // Pixel (128, 200) is board position (512, 800), well away from the three points.
    EXPECT_TRUE(RgbNear(At(128, 200), paper, 3)) << "the painter's paper behind the elements";
    EXPECT_TRUE(RgbNear(At(128, 128), black, 3)) << "a starter point is black";
    // Four units to a pixel put the point at 300 on pixel 75, and the one at 724 on pixel 181.
    EXPECT_TRUE(RgbNear(At(75, 75), Hex("#3c9beb"), 3)) << "a built point";
    EXPECT_TRUE(RgbNear(At(181, 75), Hex("#86c114"), 3)) << "the completed point's green centre";
    // Eleven pixels wide means a radius of 5.5, so 7 pixels from the centre is already paper.
    EXPECT_TRUE(RgbNear(At(128 + 7, 128), paper, 3)) << "a 44-unit point is 11 pixels wide at zoom 1";
    EXPECT_TRUE(RgbNear(At(1, 128), Hex("#6d4c41"), 3)) << "the mask frames the board";

    // At zoom 2 the same point covers twice the pixels.
    Platform::Render::Graphics::Blit(Texture::White(), target);
    // The target was cleared to white and the paper is not drawn again, so white now marks what
    // lies outside the disc. The square is 44 * 2 / 4 = 22 pixels wide, reaching 11 from the
    // centre: 7 falls inside it and 13 outside.
    GUIUtility::zoomFactor = 2.0f;
    // The same point is drawn again without a new state, so the change in size comes from the zoom
    // alone.
    starter->Draw();
    EXPECT_TRUE(RgbNear(At(128 + 7, 128), black, 3)) << "about 10 pixels of disc radius at zoom 2";
    EXPECT_TRUE(RgbNear(At(128 + 13, 128), {255, 255, 255, 255}, 3));
}

TEST_F(PainterBoard, ForegroundsSitInTheBottomLeftAndTopRightCorners)
{
    SkinRastellBackGround background;
    background.LoadBackGround();
    // The textures and rectangles are required first, since the lines below dereference them.
    ASSERT_TRUE(background.m_TexForeGround && background.m_TexForeGround2 && background.m_TexBackGround &&
                background.m_TexBackGround2);
    ASSERT_TRUE(background.m_GUIRct1 && background.m_GUIRct2);
    const auto w1 = static_cast<float>(background.m_TexForeGround->width());
    const auto h1 = static_cast<float>(background.m_TexForeGround->height());
    const auto r1 = background.m_GUIRct1->OriginRect();
    EXPECT_FLOAT_EQ(r1.x, 0.0f);
    // The anchors are fractions of the screen, and y grows downwards: the first picture ends at
    // the bottom edge, 1024, and the second starts at the top, 0.
    EXPECT_FLOAT_EQ(r1.y + r1.height, 1024.0f);
    EXPECT_FLOAT_EQ(r1.width, w1);
    EXPECT_FLOAT_EQ(r1.height, h1);
    const auto r2 = background.m_GUIRct2->OriginRect();
    EXPECT_FLOAT_EQ(r2.x + r2.width, 1024.0f);
    EXPECT_FLOAT_EQ(r2.y, 0.0f);
}

} // namespace
