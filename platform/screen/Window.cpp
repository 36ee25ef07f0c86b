#include "platform/screen/Window.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SharedLibrary.h"
#include "platform/os/SystemInfo.h"
#include "platform/screen/Screen.h"

#include <EGL/egl.h>
// After the core header, which it builds on.
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace Platform::Screen {

// Where the screen's buffer age comes from: none, a screen that a swap leaves
// as it was, or the driver's count of the surface.
enum class AgeSource { None, Kept, Driver };

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    AgeSource age = AgeSource::None;
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLSurface surface = EGL_NO_SURFACE;
};

namespace {

// On an EGL window surface: the driver's buffer age where it reports one,
// else a buffer the swap preserves where the surface can be asked to.
AgeSource EglAgeSource(EGLDisplay display, EGLSurface surface)
{
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) {
        return AgeSource::None;
    }
    const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
    if (extensions != nullptr && std::strstr(extensions, "EGL_EXT_buffer_age") != nullptr) {
        return AgeSource::Driver;
    }
    EGLint behaviour = 0;
    if (eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE &&
        eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE &&
        behaviour == EGL_BUFFER_PRESERVED) {
        return AgeSource::Kept;
    }
    return AgeSource::None;
}

} // namespace

Window::Window(WindowSettings settings) : m_Settings(std::move(settings)), m_Impl(std::make_unique<Impl>())
{
    if (m_Settings.headless) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("SDL video init failed: ") + SDL_GetError());
    }
    try {
        Open();
    } catch (...) {
        // A window that cannot be made leaves SDL as it found it, so that a later one starts afresh.
        Close();
        throw;
    }
}

void Window::Open()
{
    // A new video device starts from SDL's defaults, so the fallback below sets them again.
    const auto contextAttributes = [] {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    };
    contextAttributes();
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // On X11 the context comes from EGL rather than GLX, which tells the age of
    // the window's buffer (or keeps it through the swap), so that a frame is
    // redrawn only where it changed. The environment can still say otherwise.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (m_Settings.resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    std::string error;
    const auto open = [&] {
        m_Impl->window = SDL_CreateWindow(m_Settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          m_Settings.width, m_Settings.height, flags);
        if (!m_Impl->window) {
            error = std::string("SDL window creation failed: ") + SDL_GetError();
            return;
        }
        m_Impl->context = SDL_GL_CreateContext(m_Impl->window);
        if (!m_Impl->context) {
            error = std::string("OpenGL ES context creation failed: ") + SDL_GetError();
            SDL_DestroyWindow(m_Impl->window);
            m_Impl->window = nullptr;
        }
    };
    open();
    const char* x11 = SDL_GetCurrentVideoDriver();
    if (!m_Impl->context && x11 != nullptr && std::strcmp(x11, "x11") == 0 &&
        SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE)) {
        // Where EGL makes no context GLX may still: the window's buffer age is
        // then unknown, and drawing copies from a texture.
        // SDL keeps the loader of the first attempt for the video device's life:
        // only a new device reads the hint again.
        Core::LogWarning(error + "; trying GLX");
        SDL_SetHintWithPriority(SDL_HINT_VIDEO_X11_FORCE_EGL, "0", SDL_HINT_OVERRIDE);
        // The video device's libraries (X11, its GL loader) are unloaded with it; kept
        // loaded, what they set up at their first load stays theirs.
        Core::KeepLoadedLibraries([](std::string_view) { return true; });
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error(std::string("SDL video init failed: ") + SDL_GetError());
        }
        contextAttributes();
        open();
    }
    if (!m_Impl->context) {
        throw std::runtime_error(error);
    }
    SDL_GL_MakeCurrent(m_Impl->window, m_Impl->context);
    SDL_GL_SetSwapInterval(m_Settings.headless ? 0 : 1);
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && std::strcmp(driver, "offscreen") == 0) {
        m_Impl->age = AgeSource::Kept;
    } else if (eglGetCurrentContext() != EGL_NO_CONTEXT) {
        m_Impl->display = eglGetCurrentDisplay();
        m_Impl->surface = eglGetCurrentSurface(EGL_DRAW);
        m_Impl->age = EglAgeSource(m_Impl->display, m_Impl->surface);
    }

    Screen::SetSize(DrawableWidth(), DrawableHeight());
    float ddpi = 0.0f;
    if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0.0f) {
        Screen::SetDpi(ddpi);
    }
    Core::Log(std::string("OpenGL ES context: ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    const auto glText = [](GLenum name) {
        const auto* text = reinterpret_cast<const char*>(glGetString(name));
        return std::string(text != nullptr ? text : "");
    };
    Os::SystemInfo::SetGraphicsDevice(
        {.name = glText(GL_RENDERER), .vendor = glText(GL_VENDOR), .version = glText(GL_VERSION), .type = "OpenGLES3"});
    s_Current = this;
    ClearFrame();
}

Window::~Window()
{
    if (s_BeforeScreenUse && s_Current == this) {
        s_BeforeScreenUse(ScreenUse::Close);
    }
    Close();
}

void Window::Close()
{
    if (s_Current == this) {
        s_Current = nullptr;
    }
    if (m_Impl->context) {
        SDL_GL_DeleteContext(m_Impl->context);
    }
    if (m_Impl->window) {
        SDL_DestroyWindow(m_Impl->window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int Window::DrawableWidth() const
{
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(m_Impl->window, &w, &h);
    return w;
}

int Window::DrawableHeight() const
{
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(m_Impl->window, &w, &h);
    return h;
}

void Window::SetClearColor(float r, float g, float b, float a)
{
    m_Clear[0] = r;
    m_Clear[1] = g;
    m_Clear[2] = b;
    m_Clear[3] = a;
}

int Window::BufferAge() const
{
    switch (m_Impl->age) {
    case AgeSource::None:
        return 0;
    case AgeSource::Kept:
        return 1;
    case AgeSource::Driver:
        break;
    }
    EGLint age = 0;
    if (eglQuerySurface(m_Impl->display, m_Impl->surface, EGL_BUFFER_AGE_EXT, &age) != EGL_TRUE || age < 0) {
        return 0;
    }
    return age;
}

bool Window::KnowsBufferAge() const
{
    return m_Impl->age != AgeSource::None;
}

void Window::ClearFrame()
{
    const bool taken = s_BeforeScreenUse && s_BeforeScreenUse(ScreenUse::Clear);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, DrawableWidth(), DrawableHeight());
    if (!taken) {
        glClearColor(m_Clear[0], m_Clear[1], m_Clear[2], m_Clear[3]);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
}

void Window::MakeClear()
{
    // Also made in the middle of a frame: the binding is left as found.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(m_Clear[0], m_Clear[1], m_Clear[2], m_Clear[3]);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

void Window::PumpEvents()
{
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            Core::Application::Quit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            Core::Application::OnPause().Invoke(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            Core::Application::OnPause().Invoke(false);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                Core::Application::OnFocus().Invoke(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                Core::Application::OnFocus().Invoke(false);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                Core::Application::OnPause().Invoke(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
                Core::Application::OnPause().Invoke(false);
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                Screen::SetSize(DrawableWidth(), DrawableHeight());
                break;
            default:
                break;
            }
            break;
        default:
            break;
        }
        m_OnRawEvent.Invoke(e);
    }
    ClearFrame();
}

bool Window::SaveScreenshot(const std::string& path)
{
    const int w = DrawableWidth();
    const int h = DrawableHeight();
    std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4);
    if (s_BeforeScreenUse) {
        s_BeforeScreenUse(ScreenUse::Read);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows run bottom-up; PNG rows top-down.
    std::vector<unsigned char> flipped(pixels.size());
    const size_t row = static_cast<size_t>(w) * 4;
    for (int y = 0; y < h; ++y) {
        std::copy_n(&pixels[static_cast<size_t>(h - 1 - y) * row], row, &flipped[static_cast<size_t>(y) * row]);
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(flipped.data(), w, h, 32, static_cast<int>(row), SDL_PIXELFORMAT_ABGR8888);
    if (!surface) {
        Core::LogError(std::string("Screenshot failed: ") + SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!ok) {
        Core::LogError("Screenshot could not be written to " + path);
    }
    return ok;
}

void Window::Present()
{
    if (s_BeforeScreenUse) {
        s_BeforeScreenUse(ScreenUse::Present);
    }
    if (!m_PendingScreenshot.empty()) {
        m_ScreenshotWritten = SaveScreenshot(m_PendingScreenshot);
        m_PendingScreenshot.clear();
    }
    SDL_GL_SwapWindow(m_Impl->window);
    if (m_Settings.headless) {
        // Without a display nothing paces the swaps: an uncapped loop would queue
        // frames (and their memory) faster than the driver draws them.
        glFinish();
    }
}

} // namespace Platform::Screen
