/*
 * Draws circles, lines, points, frames and textures into the fixture's 128-pixel target and reads
 * single pixels back to check where each shape landed and in what colour. A new fixture is built
 * for each test, so drawing starts on black, but nothing clears the target between the draws of
 * one test. Shapes that share a test therefore sit in separate rows or regions, far enough apart
 * not to touch each other's sample points. Sample points are GUI coordinates with y growing
 * downwards, and the fixture's At turns them into target rows.
 */
#include "game/foundation/drawing/DrawUtility.h"

#include "game/foundation/display/GUIDraw.h"
#include "game/foundation/drawing/ColorManager.h"
#include "game/foundation/drawing/FontManager.h"
#include "game/foundation/drawing/GuiDrawingFixture.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "platform/gui/GUI.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"
#include "platform/screen/Screen.h"

#include "platform/testing/PixelColour.h"

#include <gtest/gtest.h>

using namespace Mirabon::Zovudedu::Utilities;
using Mirabon::Zovudedu::Display::GUIDraw;
using Platform::Core::Color;
using Platform::Core::Color32;
using Platform::Gui::GUI;
using Platform::Render::FilterMode;
using Platform::Render::Graphics;
using Platform::Render::RenderTexture;
using Platform::Render::Texture;
using Platform::Screen::Screen;
using Mode = DrawUtility::AdaptMode;

namespace {

constexpr Color32 kWhite{255, 255, 255, 255};

struct GuiDrawing : Mirabon::Zovudedu::Testing::GuiDrawingFixture {
    // Reads the red channel alone, so it tells white or red from black; a green or blue shape has
    // to be checked with Shows and its colour.
    bool Lit(int x, int y) const { return At(x, y).r > 128; }
    // Drawn, and in the colour it was drawn with (within 8 of 255 per channel).
    testing::AssertionResult Shows(int x, int y, Color32 colour = kWhite) const
    {
        return Platform::Testing::ColourNear(At(x, y), colour, 8);
    }
};

} // namespace

// The four lit points lie exactly 40 pixels from the centre, one on each axis. The dark ones lie
// at 0, about 23 and about 79 pixels, clear of the 4-pixel stroke on both sides.
TEST_F(GuiDrawing, CircleOutlineIsDrawnAndItsInsideStaysBlack)
{
    DrawUtility::DrawCircle({64, 64}, 40, 4, Color::white(), Mode::No, 1.0f);
    EXPECT_TRUE(Shows(104, 64)) << "angle 0";
    EXPECT_TRUE(Shows(64, 104)) << "a quarter turn on (y grows downwards)";
    EXPECT_TRUE(Shows(24, 64));
    EXPECT_TRUE(Shows(64, 24));
    EXPECT_FALSE(Lit(64, 64)) << "centre";
    EXPECT_FALSE(Lit(80, 80)) << "inside";
    EXPECT_FALSE(Lit(120, 120)) << "outside";
    EXPECT_EQ(GUI::color(), Color::white()) << "the GUI colour is left as found";
}

TEST_F(GuiDrawing, HalfCircleDrawsOnlyTheFirstArc)
{
    // An open run of n vertices has n - 1 chords: the full turn needs 11 vertices to close 10
    // chords, and half of it gets 5 vertices for 4 chords.
    EXPECT_EQ(DrawUtility::CircleVertexCount(10, 1.0f), 11) << "10 chords";
    EXPECT_EQ(DrawUtility::CircleVertexCount(10, 0.5f), 5) << "4 chords";
    DrawUtility::DrawCircle({64, 64}, 40, 4, Color::white(), Mode::No, 0.5f);
    EXPECT_TRUE(Shows(64, 104)) << "angles up to a half turn run towards +y";
    // This point is three quarters of a turn on, in the half left undrawn.
    EXPECT_FALSE(Lit(64, 24));
}

TEST_F(GuiDrawing, SegmentIsTintedAndLinesRunOffBothEnds)
{
    DrawUtility::DrawSegment({20, 30}, {100, 30}, 6, Color(0, 1, 0, 1), Mode::No);
    EXPECT_TRUE(Shows(60, 30, {0, 255, 0, 255})) << "the segment's tint";
    EXPECT_FALSE(Lit(60, 50));
    // The line gets its own row, 60 pixels below the segment. The samples at x = 2 and x = 125 lie
    // 58 and 55 pixels beyond the two given points.
    DrawUtility::DrawLine({60, 90}, {70, 90}, 6, Color::white(), Mode::No);
    EXPECT_TRUE(Shows(2, 90)) << "a 10-pixel line runs on far beyond both ends";
    EXPECT_TRUE(Shows(125, 90));
    DrawUtility::DrawHalfLine({60, 110}, {70, 110}, 6, Color::white(), Mode::No);
    EXPECT_TRUE(Shows(125, 110));
    // x = 40 is 20 pixels behind the origin at 60, on the side away from the second point.
    EXPECT_FALSE(Lit(40, 110)) << "a half-line starts at its origin";
}

TEST_F(GuiDrawing, PlainShapesInPixels)
{
    GUIDraw::DrawLine({10, 10}, {10, 60}, 4, Color::white());
    EXPECT_TRUE(Shows(10, 40));
    EXPECT_FALSE(Lit(30, 40));
    GUIDraw::DrawPnt({100, 100}, 10, Color(1, 0, 0, 1));
    // Compared exactly, without the tolerance of Shows: an opaque point must replace the black
    // completely at its centre.
    EXPECT_EQ(At(100, 100), (Color32{255, 0, 0, 255}));
    GUIUtility::GUIDrawRect({40, 40, 40, 40}, Color::white());
    // The frame spans 40 to 80 on both axes, so x = 41 is just inside its left edge and (60, 60)
    // is its middle.
    EXPECT_TRUE(Shows(41, 60)) << "frame border";
    EXPECT_FALSE(Lit(60, 60)) << "inside of the frame is clear";
}

TEST_F(GuiDrawing, HueMaterialShiftsTheGreyOfATexture)
{
    ColorManager::Init();
    auto grey = Texture::Create(4, 4);
    // With equal channels the texel has no chroma vector, so the hue and chroma offsets have
    // nothing to act on and only the value offset can show.
    std::vector<Color32> px(16, Color32{118, 118, 118, 255});
    grey->SetPixels32(px);
    grey->Apply();
    GUI::DrawTexture({0, 0, 32, 32}, grey, {0, 0, 1, 1}, 0, 0, 0, 0, Color::white(),
                     ColorManager::GetMaterial(ColorManager::ColorEnumHSV::beige));
    // The second quad starts at x = 64, which puts its middle at (80, 16), while the first quad's
    // middle is (16, 16).
    GUI::DrawTexture({64, 0, 32, 32}, grey, {0, 0, 1, 1}, 0, 0, 0, 0, Color::white(),
                     ColorManager::GetMaterial(ColorManager::ColorEnumHSV::rouge));
    using Platform::Testing::RgbNear;
    EXPECT_TRUE(RgbNear(At(16, 16), {118, 118, 118, 255}, 2)) << "beige is the identity";
    // 118 + 9% of 255, within 3 for the shader's rounding.
    EXPECT_TRUE(RgbNear(At(80, 16), {141, 141, 141, 255}, 3)) << "a grey keeps no hue; rouge lifts its value by 9%";
}

TEST_F(GuiDrawing, BorderedTextureKeepsItsBordersAndItsTopRowOnTop)
{
    // 8x8 texture, 2-pixel border: blue top band, red bottom band, green elsewhere.
    constexpr Color32 red{255, 0, 0, 255};
    constexpr Color32 green{0, 255, 0, 255};
    constexpr Color32 blue{0, 0, 255, 255};
    auto framed = Texture::Create(8, 8);
    std::vector<Color32> px(64, green);
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 2; ++y) {
            // Texel (x, y) is stored at y * 8 + x with row 0 at the bottom. For x = 3, y = 1 the
            // red goes to index 11 and the blue to index 51, the mirrored row 6.
            px[static_cast<std::size_t>(y * 8 + x)] = red;        // bottom rows come first
            px[static_cast<std::size_t>((7 - y) * 8 + x)] = blue; // top rows
        }
    }
    framed->SetPixels32(px);
    framed->Apply();
    GUIUtility::guiMaterial = nullptr; // untinted: no material made before
    // 64 pixels for 8 texels: the 2-texel border becomes 16 pixels.
    GUIUtility::DrawTexWithBorder({16, 16, 64, 64}, framed, 2.0f, Color::white(), false);
    // The rect covers 16 to 80, so the blue band takes rows 16 to 32, the green 32 to 64 and the
    // red 64 to 80. The samples at 24, 48 and 72 are the middles of these bands, so a texture
    // drawn upside down would swap blue and red.
    EXPECT_TRUE(Shows(48, 24, blue)) << "top band";
    EXPECT_TRUE(Shows(48, 72, red)) << "bottom band";
    EXPECT_TRUE(Shows(48, 48, green)) << "middle";
    EXPECT_TRUE(Shows(20, 20, blue)) << "top-left corner";
    EXPECT_TRUE(Shows(76, 76, red)) << "bottom-right corner";
    // Rows 8 and 84 are outside the rect and must still hold the fixture's black.
    EXPECT_TRUE(Shows(48, 8, Color32{0, 0, 0, 255})) << "nothing above the rect";
    EXPECT_TRUE(Shows(48, 84, Color32{0, 0, 0, 255})) << "nothing below the rect";
    EXPECT_EQ(GUIUtility::guiMaterial, nullptr) << "no tint asked, none made";
}
