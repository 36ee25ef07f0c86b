#include "game/foundation/utilities/GUIUtility.h"

#include "platform/screen/Screen.h"

#include <gtest/gtest.h>

#include <vector>

namespace Mirabon::Zovudedu::Utilities {
namespace {

using Platform::Core::Vector2;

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
    const View views[] = {{1024, 768, 1.0f, {512, 384}}, {1280, 720, 2.5f, {-130.25f, 977.5f}},
                          {600, 1000, 0.37f, {3.0e4f, -2.0e3f}}};
    const std::vector<Vector2> path{{0, 0}, {100.125f, -3.5f}, {-2048.75f, 1.0e-3f}, {1.0e5f, 7.7f}, {511.9f, 384.1f}};
    for (const View& v : views) {
        Platform::Screen::Screen::SetSize(v.width, v.height);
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
            const Vector2 again = GUIUtility::AdaptScreenToReal(one);
            EXPECT_EQ(back[i].x, again.x) << v.width << " " << i;
            EXPECT_EQ(back[i].y, again.y) << v.width << " " << i;
        }
    }
}

} // namespace
} // namespace Mirabon::Zovudedu::Utilities
