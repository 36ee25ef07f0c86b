/*
 * Checks the standard screen chosen for various device sizes and the coordinate mappings
 * GUIUtility builds on it. Most tests go through UseDevice, which sets a screen size and creates a
 * fresh manager, so that detection has run by the time the expectations are read; the others start
 * without a manager. Expected rects are worked out by hand from the scale between the device and
 * the standard screen.
 */
#include "game/foundation/display/ScreenManager.h"

#include "game/foundation/utilities/GUIRect.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/foundation/utilities/RealRect.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/screen/Screen.h"

#include <gtest/gtest.h>

using Mirabon::Zovudedu::Display::ScreenManager;
using Mirabon::Zovudedu::Utilities::GUIRect;
using Mirabon::Zovudedu::Utilities::GUIUtility;
using Mirabon::Zovudedu::Utilities::RealRect;
using Platform::Core::Rect;
using Platform::Core::Vector2;
using Platform::Screen::Screen;
using RATIO = ScreenManager::RATIO;

namespace {

struct ReferenceScreen : ::testing::Test {
    // The size is set before the component is added, because Awake reads it for detection. The
    // statics are cleared before that too, as Awake appends to the lists.
    void UseDevice(int w, int h)
    {
        Screen::SetSize(w, h);
        Platform::Engine::World::Reset();
        ScreenManager::ResetStatics();
        GUIUtility::ResetToFirstUse();
        Platform::Engine::GameObject::Create("Screen")->AddComponent<ScreenManager>();
    }
    void TearDown() override
    {
        Platform::Engine::World::Reset();
        ScreenManager::ResetStatics();
        Screen::Reset();
        GUIUtility::ResetToFirstUse();
    }
};

void ExpectRect(Rect got, Rect want, float tol = 0.01f)
{
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.width, want.width, tol);
    EXPECT_NEAR(got.height, want.height, tol);
}

} // namespace

TEST_F(ReferenceScreen, DeviceSizesGiveTheirStandardScreens)
{
    struct Case {
        int w, h;
        RATIO ratio;
        float standardHeight;
        Rect ratioKept;
    };
    // ratioKept fits the standard screen into the device by the smaller scale and centres it: for
    // 1366 x 768 that is 768 / 576 = 1.3333, giving 1365.33 across and half of the spare 0.67
    // pixel, 0.33, on the left. At 1770 x 1000 the width limits instead, so the gap is above and
    // below.
    const Case cases[] = {
        {2048, 1536, RATIO::W4H3, 768.0f, {0, 0, 2048, 1536}},
        {1920, 1080, RATIO::W16H9, 576.0f, {0, 0, 1920, 1080}},
        {2560, 1600, RATIO::W16H10, 640.0f, {0, 0, 2560, 1600}},
        {2960, 1440, RATIO::Unknown, 498.16f, {0, 0, 2960, 1440}}, // very wide phone
        {1366, 768, RATIO::W16H9, 576.0f, {0.33f, 0, 1365.33f, 768}},
        {1770, 1000, RATIO::W16H9, 576.0f, {0, 2.19f, 1770, 995.63f}},
        {768, 1024, RATIO::Unknown, 1365.33f, {0, 0, 768, 1024}}, // portrait tablet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
        UseDevice(c.w, c.h);
        EXPECT_EQ(ScreenManager::m_Ratio, c.ratio);
        ExpectRect(ScreenManager::GetScreenStandard(), {0, 0, 1024, c.standardHeight});
        ExpectRect(GUIUtility::VisibleScreenFullScreen, {0, 0, static_cast<float>(c.w), static_cast<float>(c.h)});
        ExpectRect(GUIUtility::VisibleScreenForRatioKept, c.ratioKept);
    }
}

TEST_F(ReferenceScreen, BeforeAnyScreenManagerTheStandardFollowsTheDevice)
{
    Screen::SetSize(2000, 1000);
    ScreenManager::ResetStatics();
    // With the lists empty no ratio matches, so 1024 / 2000 * 1000 gives 512, while GUIUtility
    // keeps its own 1024 x 768 until a manager sets it.
    ExpectRect(ScreenManager::GetScreenStandard(), {0, 0, 1024, 512});
    GUIUtility::ResetToFirstUse();
    EXPECT_EQ(GUIUtility::IpadScreen(), (Vector2{1024, 768}));
}

TEST_F(ReferenceScreen, RatioKeepingResizeOnA16By9Device)
{
    UseDevice(1920, 1080);
    // 576 / 768 = 0.75: the design frame shrinks to 768 x 576 and is centred with (1024 - 768) / 2
    // = 128 at each side. Times the pixel scale 1920 / 1024 = 1.875 this becomes 240 and 1440 x
    // 1080.
    EXPECT_NEAR(GUIUtility::GetScreenRefRatio(), 0.75f, 1e-5f);
    ExpectRect(GUIUtility::ResizeRectToKeepRatio({0, 0, 1024, 768}, true), {128, 0, 768, 576});
    ExpectRect(GUIUtility::AdaptToScreenRKeepRatio({0, 0, 1024, 768}), {240, 0, 1440, 1080});
    // The top centre of the design frame stays put on every aspect.
    for (auto [w, h] : {std::pair{1920, 1080}, {1024, 768}, {768, 1024}, {2960, 1440}}) {
        UseDevice(w, h);
        EXPECT_NEAR(GUIUtility::ResizeRectToKeepRatio({512, 0, 0, 0}, true).x, 512.0f, 1e-3f) << w << "x" << h;
    }
}

TEST_F(ReferenceScreen, BoardAndScreenConversionsAgreeAndInvert)
{
    UseDevice(1920, 1080);
    const Vector2 b{300, 200};
    const Vector2 viaBoard = GUIUtility::AdaptRealToScreen(b);
    const Vector2 viaStd = GUIUtility::AdaptToScreen(b, false);
    EXPECT_NEAR(viaBoard.x, viaStd.x, 1e-3f);
    EXPECT_NEAR(viaBoard.y, viaStd.y, 1e-3f);
    const Vector2 std = GUIUtility::AdaptRealToStd(b);
    EXPECT_NEAR(std.x, b.x, 1e-4f);
    EXPECT_NEAR(std.y, b.y, 1e-4f);
    for (float zoom : {0.25f, 1.0f, 3.5f}) {
        GUIUtility::zoomFactor = zoom;
        GUIUtility::zoomPosition = {100, 700};
        const Vector2 back = GUIUtility::AdaptScreenToReal(GUIUtility::AdaptRealToScreen(b));
        EXPECT_NEAR(back.x, b.x, 1e-3f) << zoom;
        EXPECT_NEAR(back.y, b.y, 1e-3f) << zoom;
    }
}

TEST_F(ReferenceScreen, BoardToStandardFollowsAWindowResize)
{
    UseDevice(1024, 768);
    GUIUtility::zoomPosition = {512, 384};
    EXPECT_NEAR(GUIUtility::AdaptRealToStd(Vector2{512, 384}).y, 384.0f, 1e-4f);
    Screen::SetSize(1920, 1080);
    // No frame loop runs here, so detection is called by hand after the resize.
    ScreenManager::DetectResolution();
    GUIUtility::zoomPosition = {512, 288};
    // With a half size cached once, the centre would still map to 384.
    EXPECT_NEAR(GUIUtility::AdaptRealToStd(Vector2{512, 288}).y, 288.0f, 1e-4f);
}

TEST_F(ReferenceScreen, GuiRectAndRealRect)
{
    UseDevice(1024, 768);
    // Half of 1024 x 768 is the centre; 100 x 50 scaled by {2, 1} is 200 x 50, so the corner is
    // 100 left and 25 above.
    GUIRect r({0.5f, 0.5f}, {100, 50}, {0, 0}, {2, 1});
    ExpectRect(r.OriginRect(), {412, 384 - 25, 200, 50});
    EXPECT_TRUE(r.ContainsScreenPnt({412, 359}));
    EXPECT_FALSE(r.ContainsScreenPnt({612, 359})) << "right edge is exclusive";
    UseDevice(1920, 1080);
    ExpectRect(r.OriginRect(), {412, 288 - 25, 200, 50});
    ExpectRect(r.ScreenRect(), {412 * 1.875f, 263 * 1.875f, 375, 93.75f});

    RealRect board({100, 100, 50, 50});
    GUIUtility::zoomFactor = 2.0f;
    GUIUtility::zoomPosition = {100, 100};
    // The board point at zoomPosition lands on the screen centre, and 50 units become 50 * 2 *
    // 1.875 = 187.5 pixels.
    ExpectRect(board.ScreenRect(), {960, 540, 187.5f, 187.5f});
}

// Uses no fixture, so it resets the shared state at both ends itself. 2048 pixels over 1024 units
// map by a factor of 2 in both directions.
TEST(ReferenceScreenFirstUse, MappingsWorkBeforeAnyScreenManagerExists)
{
    ScreenManager::ResetStatics();
    GUIUtility::ResetStatics();
    Screen::SetSize(2048, 1536);
    const Vector2 centre = GUIUtility::AdaptToScreen({512.0f, 384.0f}, false);
    EXPECT_FLOAT_EQ(centre.x, 1024.0f);
    EXPECT_FLOAT_EQ(centre.y, 768.0f);
    const Vector2 back = GUIUtility::AdaptScreenToIpad({1024.0f, 768.0f}, true);
    EXPECT_FLOAT_EQ(back.x, 512.0f);
    EXPECT_FLOAT_EQ(back.y, 384.0f);
    Screen::Reset();
    GUIUtility::ResetStatics();
}
