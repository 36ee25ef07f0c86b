/*
 * Checks how FontManager picks font sizes and what a drawn label leaves on its target and in its
 * style. The fixture initializes one manager per test and, through Width, sets the screen and its
 * reference size together, so that the expected sizes follow from the width over 1024. The size
 * tests read the font size left in the style, while the last test scans every pixel of the target.
 */
#include "game/foundation/drawing/FontManager.h"

#include "game/foundation/utilities/GUIUtility.h"
#include "platform/gui/GUI.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"
#include "platform/screen/Screen.h"
#include "platform/testing/PixelColour.h"

#include <gtest/gtest.h>

using namespace Mirabon::Zovudedu::Utilities;
using Platform::Core::Color;
using Platform::Core::Color32;
using Platform::Gui::GUI;
using Platform::Render::RenderTexture;
using Platform::Screen::Screen;

namespace {
struct Fonts : ::testing::Test {
    FontManager fonts;
    Fonts() { fonts.Initialize(); }
    // The screen size and the GUIUtility settings are class-wide, so they are put back here;
    // otherwise the widths set by one test would carry over into the next.
    ~Fonts() override
    {
        fonts.Dispose();
        Screen::Reset();
        GUIUtility::ResetToFirstUse();
    }
    void Width(int w, int h)
    {
        Screen::SetSize(w, h);
        // The reference screen stays 1024 wide and takes the real screen's proportions: 1920 x
        // 1080 gives 1024 x 576. The float factor comes first, which keeps h / w from being an
        // integer division.
        GUIUtility::SetIpadScreen({1024, 1024.0f * h / w});
    }
};
} // namespace

TEST_F(Fonts, FixedSizesAndScreenScaling)
{
    // Ids outside 1 to 4 are clamped, so 0 gives the smallest size and 7 the largest.
    EXPECT_EQ(fonts.GetFixedSize(0), 16);
    EXPECT_EQ(fonts.GetFixedSize(2), 24);
    EXPECT_EQ(fonts.GetFixedSize(7), 80);
    // At this width the scale is 1, so 12.5 and 13.5 reach the rounding as exact halves.
    Width(1024, 768);
    Platform::Gui::GUIStyle style;
    FontManager::StandardToScreen(style, 12.5f);
    EXPECT_EQ(style.fontSize, 12) << "halves go to the even neighbour";
    FontManager::StandardToScreen(style, 13.5f);
    EXPECT_EQ(style.fontSize, 14);
    Width(1920, 1080);
    // 1920 / 1024 = 1.875, and 1.875 x 16 = 30.
    FontManager::StandardToScreen(style, 16.0f);
    EXPECT_EQ(style.fontSize, 30);
}

TEST_F(Fonts, LabelSizesFollowTheScreenWidth)
{
    EXPECT_EQ(FontManager::Instance(), &fonts);
    EXPECT_THROW(fonts.SetStyle("Nope"), std::out_of_range);
    fonts.SetDefaultStyle();
    auto target = RenderTexture::Create(64, 64, 0, Platform::Render::FilterMode::Point);
    RenderTexture::SetActive(target);
    // Id 2 stands for 24 in the table: the scale is 1 at 1024 and 2 at 2048, hence 24 and 48. The
    // height follows at 3/4 of the width.
    for (auto [w, expected] : {std::pair{1024, 24}, {2048, 48}}) {
        Width(w, w * 3 / 4);
        fonts.GUILabel({0, 0, 64, 64}, "A", 2, Platform::Gui::TextAnchor::MiddleCenter, false, true);
        EXPECT_EQ(fonts.currentStyle->fontSize, expected) << w;
    }
    // The active target is global state, so it is released before the test ends.
    RenderTexture::SetActive(nullptr);
}

TEST_F(Fonts, FittedLabelIsDrawnInItsColourInsideItsRect)
{
    Width(128, 128);
    auto target = RenderTexture::Create(128, 128, 0, Platform::Render::FilterMode::Point);
    Platform::Render::Graphics::Blit(Platform::Render::Texture::Black(), target);
    RenderTexture::SetActive(target);
    // Size 0 selects the fitting path, in which the table of fixed sizes plays no part.
    fonts.GUILabel({32, 32, 64, 64}, "HI", Color(1, 0, 0, 1), 0, Platform::Gui::TextAnchor::MiddleCenter, false, false);
    RenderTexture::SetActive(nullptr);
    EXPECT_GT(fonts.currentStyle->fontSize, 10) << "fitted to the rect";
    // Every pixel is the label's red at its coverage over the black: no green or
    // blue (within 2), and the strokes' middles the red itself (within 3).
    int red = 0;
    int outside = 0;
    Color32 strongest{0, 0, 0, 255};
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            // GUI rows count from the top and target rows from the bottom, so y is flipped to
            // compare with the label's rect.
            const Color32 p = target->GetPixel32(x, 127 - y);
            // The pixel's own red is used as the expected red, so only stray green or blue can
            // fail here. ASSERT ends the test at the first bad pixel instead of reporting
            // thousands.
            ASSERT_TRUE(Platform::Testing::RgbNear(p, {p.r, 0, 0, 255}, 2)) << x << "," << y;
            if (p.r > 100) {
                // The rect covers 32 to 96; one pixel more is allowed on each side for edge
                // coverage.
                const bool inRect = x >= 31 && x <= 97 && y >= 31 && y <= 97;
                (inRect ? red : outside)++;
            }
            // Starts at black, so if no text were drawn the comparison with full red below would
            // fail.
            strongest = p.r > strongest.r ? p : strongest;
        }
    }
    EXPECT_TRUE(Platform::Testing::RgbNear(strongest, {255, 0, 0, 255}, 3));
    EXPECT_GT(red, 50);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(fonts.currentStyle->normal.textColor, Color::white()) << "the style's colour is restored";
}
