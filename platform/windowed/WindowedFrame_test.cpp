// Drawing in a real X11 window, on a virtual display server started for this
// binary: the window's buffer keeps earlier frames, and a frame redrawn only
// where it changed shows the very pixels of the frame drawn directly.

#include "platform/render/GlContext.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/RetainedSpan.h"
#include "platform/render/Texture.h"
#include "platform/render/Vertex.h"
#include "platform/screen/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Platform::Render;
using Platform::Core::Color;
using Platform::Core::Color32;

namespace {

// Xvfb on a display number it picks itself, ended by its process id.
class VirtualDisplay {
public:
    VirtualDisplay()
    {
        int fds[2];
        if (pipe(fds) != 0) {
            return;
        }
        m_Pid = fork();
        if (m_Pid == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            // Without -noreset the server resets when its last client goes, and a
            // window that reconnects right then (the GLX fallback does) is refused.
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp",
                   "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        // It writes the display number once it accepts connections; a loaded
        // machine may take long.
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c = 0;
        while (m_Pid > 0 && poll(&p, 1, 120000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') {
            number += c;
        }
        close(fds[0]);
        if (!number.empty()) {
            m_Name = ":" + number;
        }
    }
    ~VirtualDisplay()
    {
        if (m_Pid > 0) {
            kill(m_Pid, SIGTERM);
            waitpid(m_Pid, nullptr, 0);
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const std::string& name() const { return m_Name; }

private:
    pid_t m_Pid = -1;
    std::string m_Name;
};

std::vector<Vertex> Quad(float x0, float y0, float x1, float y1, Color c)
{
    return {{{x0, y0, 0}, {0, 0}, c}, {{x1, y0, 0}, {1, 0}, c}, {{x1, y1, 0}, {1, 1}, c},
            {{x0, y0, 0}, {0, 0}, c}, {{x1, y1, 0}, {1, 1}, c}, {{x0, y1, 0}, {0, 1}, c}};
}

// A frame that replaces every pixel: an opaque backdrop, a translucent panel, a
// quad that moves every frame, a corner quad on every third frame and a clear
// rect that hops between two places, all the changes in the lower left quarter.
void DrawFrame(int frame)
{
    static const Material colours("Unlit/Transparent");
    const DrawOptions plain{.mainTexture = Texture::White(), .blend = {}};
    RetainedSpan::Begin();
    Graphics::DrawTriangles(Quad(-1, -1, 1, 1, {0.2f, 0.3f, 0.4f, 1}), Matrix4::identity(), colours, plain);
    Graphics::DrawTriangles(Quad(-0.9f, -0.8f, 0.7f, 0.9f, {0.9f, 0.7f, 0.2f, 0.6f}), Matrix4::identity(), colours,
                            plain);
    const float x = -0.7f + 0.05f * static_cast<float>(frame % 7);
    Graphics::DrawTriangles(Quad(x, -0.6f, x + 0.3f, -0.2f, {0.1f, 0.9f, 0.5f, 0.8f}), Matrix4::identity(), colours,
                            plain);
    if (frame % 3 == 0) {
        Graphics::DrawTriangles(Quad(-0.95f, -0.95f, -0.8f, -0.8f, {0.9f, 0.1f, 0.1f, 1}), Matrix4::identity(), colours,
                                plain);
    }
    Graphics::ClearRect(frame % 2 == 0 ? 10 : 50, 10, 25, 15, {0.3f, 0.9f, 0.9f, 1});
    RetainedSpan::End();
}

size_t Differing(const std::vector<Color32>& a, const std::vector<Color32>& b)
{
    size_t n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        n += a[i] == b[i] ? 0 : 1;
    }
    return n + (a.size() > b.size() ? a.size() - b.size() : b.size() - a.size());
}

TEST(WindowedFrame, AFrameRedrawnWhereItChangedOnTheWindowsKeptBufferIsTheDirectFrame)
{
    VirtualDisplay display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start (scripts/install-deps installs it)";
    setenv("DISPLAY", display.name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    {
        Platform::Screen::Window window(
            {.title = "tests", .width = 320, .height = 240, .headless = false, .resizable = false});
        KeepGlDriverLoaded();
        ASSERT_TRUE(window.KnowsBufferAge()) << "the window's EGL surface keeps or counts its buffers";
        const int width = RenderTexture::ActiveWidth();
        const int height = RenderTexture::ActiveHeight();
        const long long full = static_cast<long long>(width) * height;
        const auto reference = RenderTexture::Create(width, height);
        int partial = 0;
        int w = 0;
        int h = 0;
        for (int frame = 0; frame < 14; ++frame) {
            window.ClearFrame();
            ASSERT_GE(window.BufferAge(), frame == 0 ? 0 : 1) << "frame " << frame;
            DrawFrame(frame);
            partial += RetainedSpan::lastRedrawn() < full / 2 ? 1 : 0;
            const auto kept = ReadActiveTarget(w, h);
            RetainedSpan::SetEnabled(false);
            RenderTexture::SetActive(reference);
            Graphics::Clear({1, 0, 1, 1});
            DrawFrame(frame);
            const auto direct = ReadActiveTarget(w, h);
            RenderTexture::SetActive(nullptr);
            RetainedSpan::SetEnabled(true);
            EXPECT_EQ(Differing(kept, direct), 0u) << "frame " << frame;
            window.Present();
        }
        EXPECT_GE(partial, 8) << "most frames redraw only where they changed";
        RetainedSpan::Reset();
    }
}

// Where EGL cannot make the context the window is made through GLX, whose
// buffer age is unknown here, and still draws.
TEST(WindowedFrame, WithoutEglTheWindowFallsBackToGlxAndDraws)
{
    VirtualDisplay display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start (scripts/install-deps installs it)";
    setenv("DISPLAY", display.name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_VIDEO_EGL_DRIVER", "/nonexistent/libEGL.so.1", 1);
    {
        Platform::Screen::Window window(
            {.title = "tests", .width = 320, .height = 240, .headless = false, .resizable = false});
        KeepGlDriverLoaded();
        EXPECT_FALSE(window.KnowsBufferAge());
        EXPECT_EQ(window.BufferAge(), 0);
        window.ClearFrame();
        Graphics::Clear({0, 1, 0, 1});
        int w = 0;
        int h = 0;
        const auto pixels = ReadActiveTarget(w, h);
        ASSERT_FALSE(pixels.empty());
        EXPECT_EQ(pixels[pixels.size() / 2], (Platform::Core::Color32{0, 255, 0, 255}));
        window.Present();
    }
    unsetenv("SDL_VIDEO_EGL_DRIVER");
}

// With neither EGL nor GLX to load, the window cannot be made: it says so and
// ends the parts of SDL it started.
TEST(WindowedFrame, AWindowThatCannotBeMadeEndsTheSubsystemsItStarted)
{
    VirtualDisplay display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start (scripts/install-deps installs it)";
    setenv("DISPLAY", display.name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_VIDEO_EGL_DRIVER", "/nonexistent/libEGL.so.1", 1);
    setenv("SDL_OPENGL_LIBRARY", "/nonexistent/libGL.so.1", 1);
    ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0u);
    EXPECT_THROW(Platform::Screen::Window window(
                     {.title = "tests", .width = 320, .height = 240, .headless = false, .resizable = false}),
                 std::runtime_error);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0u);
    unsetenv("SDL_OPENGL_LIBRARY");
    unsetenv("SDL_VIDEO_EGL_DRIVER");
}

} // namespace
