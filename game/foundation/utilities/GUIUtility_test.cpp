/*
 * Checks the coordinate conversions of GUIUtility against each other instead of against fixed
 * pixel values: the list version against the single-point version, and the way to pixels against
 * the way back. The screen size and the zoom are static state shared by the whole process, so a
 * test sets them before converting, and the fixture resets them afterwards. The ratio-keeping crop
 * is checked against a small table of worked rectangles.
 */
#include "game/foundation/utilities/GUIUtility.h"

#include "platform/screen/Screen.h"

#include <gtest/gtest.h>

#include <vector>

namespace Mirabon::Zovudedu::Utilities {
namespace {

using Platform::Core::Vector2;

// GoogleTest builds a fresh fixture for each TEST_F and destroys it afterwards, even when an
// expectation failed. Resetting in the destructor therefore keeps one test's screen size and zoom
// from reaching the next.
struct BoardConversions : ::testing::Test {
    ~BoardConversions() override
    {
        GUIUtility::ResetToFirstUse();
        Platform::Screen::Screen::Reset();
    }
};

TEST_F(BoardConversions, APathIsConvertedExactlyAsItsPointsOneByOne)
{
    struct View {
        int width;
        int height;
        float zoom;
        Vector2 centre;
    };
    const View views[] = {
        {1024, 768, 1.0f, {512, 384}}, {1280, 720, 2.5f, {-130.25f, 977.5f}}, {600, 1000, 0.37f, {3.0e4f, -2.0e3f}}};
    const std::vector<Vector2> path{{0, 0}, {100.125f, -3.5f}, {-2048.75f, 1.0e-3f}, {1.0e5f, 7.7f}, {511.9f, 384.1f}};
    for (const View& v : views) {
        Platform::Screen::Screen::SetSize(v.width, v.height);
        // The zoom is written after the reset, so nothing the reset does can replace the values of
        // this view.
        GUIUtility::ResetToFirstUse();
        GUIUtility::zoomFactor = v.zoom;
        GUIUtility::zoomPosition = v.centre;
        std::vector<Vector2> screen = path;
        GUIUtility::AdaptRealToScreen(screen);
        std::vector<Vector2> back = screen;
        GUIUtility::AdaptScreenToReal(back);
        for (std::size_t i = 0; i < path.size(); ++i) {
            // Bit for bit: the draw-on's sparkle follows these points.
            const Vector2 one = GUIUtility::AdaptRealToScreen(path[i]);
            EXPECT_EQ(screen[i].x, one.x) << v.width << " " << i;
            EXPECT_EQ(screen[i].y, one.y) << v.width << " " << i;
            // The way back is compared with the single-point inverse and not with path[i], because
            // a round trip in single precision may lose the last digits of large coordinates.
            const Vector2 again = GUIUtility::AdaptScreenToReal(one);
            EXPECT_EQ(back[i].x, again.x) << v.width << " " << i;
            EXPECT_EQ(back[i].y, again.y) << v.width << " " << i;
        }
    }
}

TEST_F(BoardConversions, PixelRectsGoBackToStandardUnitsWithAndWithoutTheRatio)
{
    // A wide screen, so that the ratio-kept visible screen differs from the full one.
    Platform::Screen::Screen::SetSize(1280, 720);
    GUIUtility::ResetToFirstUse();
    const Platform::Core::Rect standard{100.0f, 50.0f, 300.0f, 200.0f};
    for (const bool ratio : {false, true}) {
        const Platform::Core::Rect pixels = GUIUtility::AdaptToScreenR(standard, ratio);
        const Platform::Core::Rect back = GUIUtility::AdaptScreenToIpadR(pixels, ratio);
        EXPECT_NEAR(back.x, standard.x, 1e-3f) << ratio;
        EXPECT_NEAR(back.y, standard.y, 1e-3f) << ratio;
        EXPECT_NEAR(back.width, standard.width, 1e-3f) << ratio;
        EXPECT_NEAR(back.height, standard.height, 1e-3f) << ratio;
        // Converting only the corner must agree with the corner of the converted rectangle, so the
        // point and rectangle versions cannot drift apart.
        const Vector2 corner = GUIUtility::AdaptScreenToIpad({pixels.x, pixels.y}, ratio);
        EXPECT_FLOAT_EQ(back.x, corner.x) << ratio;
        EXPECT_FLOAT_EQ(back.y, corner.y) << ratio;
    }
}

TEST(CenterToScreenKeepRatio, CutsTheLongSideAndIgnoresTheRectsOwnCorner)
{
    struct Case {
        Platform::Core::Rect rect;
        float ratio;
        Platform::Core::Rect expected;
    };
    // Expected corners are offsets inside the rectangle. For 400x100 at ratio 2 the height stays
    // 100, the width becomes 200, and x is (400 - 200) / 2 = 100, with the original corner 50, 60
    // playing no part.
    const Case cases[] = {
        {{50, 60, 400, 100}, 2.0f, {100, 0, 200, 100}},     // too wide: bands left and right
        {{7, 9, 100, 200}, 1.0f, {0, 50, 100, 100}},        // too tall: bands above and below
        {{-5, 3, 160, 120}, 4.0f / 3.0f, {0, 0, 160, 120}}, // already the ratio
    };
    for (const Case& c : cases) {
        const Platform::Core::Rect r = GUIUtility::CenterToScreenKeepRatio(c.rect, c.ratio);
        EXPECT_NEAR(r.x, c.expected.x, 1e-3f) << c.rect.width << "x" << c.rect.height;
        EXPECT_NEAR(r.y, c.expected.y, 1e-3f) << c.rect.width << "x" << c.rect.height;
        EXPECT_NEAR(r.width, c.expected.width, 1e-3f) << c.rect.width << "x" << c.rect.height;
        EXPECT_NEAR(r.height, c.expected.height, 1e-3f) << c.rect.width << "x" << c.rect.height;
    }
}

} // namespace
} // namespace Mirabon::Zovudedu::Utilities
