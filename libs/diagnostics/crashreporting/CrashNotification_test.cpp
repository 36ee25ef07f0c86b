/*
 * Drives the crash icon through a stepped loop and samples pixels of an 800 x 480 render target,
 * so that position, opacity and timing are checked as drawn. The fixture prepares the screen, a
 * white texture and a first frame; its tests then write to the log, advance time and read pixels
 * back. A separate test covers the retired reporter script and the device facts.
 */
#include "libs/diagnostics/crashreporting/CrashNotification.h"
#include "libs/diagnostics/crashreporting/CrashReporterScript.h"
#include "libs/diagnostics/crashreporting/SystemInfoUtil.h"

#include "platform/engine/GameObject.h"
#include "platform/gui/GUI.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"
#include "platform/screen/Screen.h"
#include "platform/testing/PixelColour.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <algorithm>

using HLDN::CrashReporting::CrashNotification;
using Platform::Core::Color32;
using Platform::Core::LogHub;
using Platform::Core::LogType;
using Platform::Render::RenderTexture;
using Platform::Render::Texture;

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 480;

// Members are destroyed in reverse order, so the icon and its object go before the log capture and
// the loop they ran under.
struct CrashIcon : ::testing::Test {
    Platform::Testing::TestLoop loop;
    Platform::Testing::LogCapture quiet;
    std::shared_ptr<RenderTexture> target =
        RenderTexture::Create(kWidth, kHeight, 0, Platform::Render::FilterMode::Point);
    std::shared_ptr<Platform::Engine::GameObject> object = Platform::Engine::GameObject::Create("Crash");
    std::shared_ptr<CrashNotification> icon;

    CrashIcon()
    {
        Platform::Screen::Screen::SetSize(kWidth, kHeight);
        Platform::Gui::GUI::Reset();
        // With a white icon on black, a sampled grey level is simply the opacity times 255.
        auto white = Texture::Create(4, 4, Platform::Render::FilterMode::Point);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                white->SetPixel32(x, y, Color32{255, 255, 255, 255});
            }
        }
        white->Apply();
        icon = object->AddComponent<CrashNotification>();
        icon->m_CrashNotificationTex = white;
        RenderTexture::SetActive(target);
        // One frame runs before each test body, so that Start has already set the rectangle and
        // the stamp.
        Frame(0.02);
    }
    ~CrashIcon() override
    {
        // The active target, the GUI state and the screen size are shared by the whole process, so
        // they are put back for later tests.
        RenderTexture::SetActive(nullptr);
        Platform::Gui::GUI::Reset();
        Platform::Screen::Screen::Reset();
    }

    // Frames of at most a quarter second (the loop bounds a frame's length), each drawn on black.
    void Frame(double seconds)
    {
        // The small bound absorbs what rounding may leave after the subtractions, which could
        // otherwise add an almost empty frame. Frame(0.5) makes two steps of 0.25.
        while (seconds > 1e-9) {
            const double step = std::min(seconds, 0.25);
            seconds -= step;
            // Without clearing, the translucent icons of successive frames would add up and the
            // sampled greys would be too bright.
            Platform::Render::Graphics::Blit(Texture::Black(), target);
            RenderTexture::SetActive(target);
            loop.Step(step);
        }
    }
    // GUI pixel (x, y), origin top left.
    Color32 At(int x, int y) const { return target->GetPixel32(x, kHeight - 1 - y); }
};

TEST_F(CrashIcon, SitsInTheCornerAndFadesOverOneSecond)
{
    EXPECT_EQ(icon->m_NotificationPosition, Platform::Core::Rect(747, 427, 53, 53));
    EXPECT_FLOAT_EQ(icon->m_TimeLastCrash, -1.0f);
    const Color32 black{0, 0, 0, 255};
    EXPECT_TRUE(Platform::Testing::ColourNear(At(773, 453), black, 0));

    LogHub::Write(LogType::Exception, "boom", "at Crash()");
    Frame(0.25);
    // White at opacity 0.75 over black, inside the icon from its first pixel to its last.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{747, 427}, {773, 453}, {799, 479}}) {
        EXPECT_TRUE(Platform::Testing::ColourNear(At(x, y), Color32{191, 191, 191, 255}, 3)) << x << "," << y;
    }
    // The pixels just left of the icon and just above it stay black, which pins its edges.
    EXPECT_TRUE(Platform::Testing::ColourNear(At(746, 453), black, 0));
    EXPECT_TRUE(Platform::Testing::ColourNear(At(773, 426), black, 0));
    Frame(0.25);
    // Half the opacity is left after 0.5 s: 255 x 0.5 = 127.5, compared as 128 with a tolerance of
    // 3.
    EXPECT_TRUE(Platform::Testing::ColourNear(At(773, 453), Color32{128, 128, 128, 255}, 3));
    Frame(0.5);
    EXPECT_TRUE(Platform::Testing::ColourNear(At(773, 453), black, 0));
}

TEST_F(CrashIcon, OnlyExceptionsOfAnActiveIconCount)
{
    LogHub::Write(LogType::Exception, "first");
    Frame(0.5);
    const float first = icon->m_TimeLastCrash;
    LogHub::Write(LogType::Exception, "second");
    EXPECT_FLOAT_EQ(icon->m_TimeLastCrash, first + 0.5f) << "the fade restarts";
    // Half a second after the second exception the icon is at half opacity; counted from the first
    // one, the fade would be over.
    Frame(0.5);
    EXPECT_TRUE(Platform::Testing::ColourNear(At(773, 453), Color32{128, 128, 128, 255}, 3));

    // The earlier fade runs out first, so an icon seen below could only come from one of the
    // messages that must not count.
    Frame(2.0);
    for (LogType type : {LogType::Error, LogType::Assert, LogType::Warning, LogType::Log}) {
        LogHub::Write(type, "not a crash");
    }
    icon->active = false;
    LogHub::Write(LogType::Exception, "while inactive");
    Frame(0.1);
    EXPECT_FLOAT_EQ(icon->m_TimeLastCrash, first + 0.5f);
    EXPECT_TRUE(Platform::Testing::ColourNear(At(773, 453), Color32{0, 0, 0, 255}, 0));

    // Deactivating the object has to end the log subscription. The icon's own flag goes back to
    // true, so that only the missing subscription can keep the stamp unchanged.
    object->SetActive(false);
    icon->active = true;
    LogHub::Write(LogType::Exception, "while disabled");
    EXPECT_FLOAT_EQ(icon->m_TimeLastCrash, first + 0.5f);
}

TEST(CrashReporting, TheRetiredScriptFailsAndNoIdentifierIsRead)
{
    EXPECT_EQ(HLDN::CrashReporting::SystemInfoUtil::GetDeviceUniqueIdentifier(), "N/A");
    EXPECT_FALSE(HLDN::CrashReporting::SystemInfoUtil::GetDeviceModel().empty());
    HLDN::CrashReporting::CrashReporterScript script;
    script.appID = "app-7";
    // The app id appears in the logged error but not in the exception's text, so the log has to be
    // captured to check it.
    Platform::Testing::LogCapture logs;
    try {
        script.Start();
        FAIL() << "no error";
    } catch (const HLDN::CrashReporting::NotSupportedException& e) {
        EXPECT_STREQ(e.what(), "The CrashReporterScript is no longer supported");
    }
    EXPECT_TRUE(logs.Contains("app-7"));
}

} // namespace
