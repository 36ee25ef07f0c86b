#pragma once
// The one window with its OpenGL ES context. In headless mode it opens on SDL's
// offscreen video driver, so the same drawing code runs without a display.

#include "platform/core/Event.h"
#include "platform/core/FrameLoop.h"

#include <memory>
#include <string>

union SDL_Event;

namespace Platform::Screen {

// What the screen is about to undergo, for the hook of Window::SetBeforeScreenUse.
enum class ScreenUse { Clear, Read, Present, Close };

struct WindowSettings {
    std::string title = "Zovudedu";
    int width = 1024;
    int height = 768;
    bool headless = false;
    bool resizable = true;
};

class Window : public Core::IFrameClient {
public:
    explicit Window(WindowSettings settings);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    static Window* Current() { return s_Current; }
    // Run before the screen is cleared, read or presented, and before the window's
    // GL context goes: a drawing layer that holds drawing back puts it on the
    // screen, or drops its GL objects. Returning true before a Clear takes the
    // clear over: the layer makes it with MakeClear when the frame needs it. One
    // for the process.
    static void SetBeforeScreenUse(bool (*hook)(ScreenUse use)) { s_BeforeScreenUse = hook; }

    // Event pump: application events become Application notifications, the rest
    // goes to the raw-event listeners (input, GUI text entry).
    void PumpEvents() override;
    void Present() override;

    int DrawableWidth() const;
    int DrawableHeight() const;
    bool Headless() const { return m_Settings.headless; }
    void SetClearColor(float r, float g, float b, float a);
    // Clears the default framebuffer with the clear colour: the start of each
    // frame (unless the hook takes the clear over).
    void ClearFrame();
    // Clears the default framebuffer with the clear colour now.
    void MakeClear();
    // How many presents ago the frame the screen now holds was drawn: 1 where
    // presenting leaves the pixels as they were (SDL's offscreen driver draws
    // into an EGL pbuffer, which a swap does not touch; an EGL window surface
    // that preserves its buffer), the driver's own count where it reports the
    // buffer's age, 0 when the screen holds nothing known. Asked before the
    // frame's first drawing on the screen.
    int BufferAge() const;
    // True where BufferAge tells more than 0 for some frames: drawing may then
    // build on an earlier frame.
    bool KnowsBufferAge() const;
    // Saves the default framebuffer's last drawn frame as PNG; false on failure.
    bool SaveScreenshot(const std::string& path);
    // Copies the next frame before it is presented into a PNG.
    void RequestScreenshot(std::string path) { m_PendingScreenshot = std::move(path); }
    // Whether the last requested screenshot was written.
    bool ScreenshotWritten() const { return m_ScreenshotWritten; }

    // Raw SDL events for the input and GUI layers of the platform.
    Core::Event<const SDL_Event&>& OnRawEvent() { return m_OnRawEvent; }

private:
    // Everything after SDL's video starts: the window, its context and what they tell.
    void Open();
    // Ends what Open made, and SDL's video and events.
    void Close();
    WindowSettings m_Settings;
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
    Core::Event<const SDL_Event&> m_OnRawEvent;
    std::string m_PendingScreenshot;
    bool m_ScreenshotWritten = false;
    float m_Clear[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    static inline Window* s_Current = nullptr;
    static inline bool (*s_BeforeScreenUse)(ScreenUse use) = nullptr;
};

} // namespace Platform::Screen
