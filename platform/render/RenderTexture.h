#pragma once
// A texture that can be drawn into: a GL framebuffer object with an RGBA8 colour
// texture and, only when asked, a depth buffer. One render target is active at a
// time; none means the window's default framebuffer.

#include "platform/render/Texture.h"

#include <memory>

namespace Platform::Render {

class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depthBits = 0, FilterMode filter = FilterMode::Bilinear);
    ~RenderTexture() override;

    static std::shared_ptr<RenderTexture> Create(int width, int height, int depthBits = 0,
                                                 FilterMode filter = FilterMode::Bilinear)
    {
        return std::make_shared<RenderTexture>(width, height, depthBits, filter);
    }

    // The active render target, or none for the screen.
    static std::shared_ptr<RenderTexture> active();
    static void SetActive(std::shared_ptr<RenderTexture> target);
    // Size of the active target in pixels (the window's drawable size for none).
    static int ActiveWidth();
    static int ActiveHeight();
    // The window's drawable size (the screen's when there is no window).
    static int ScreenWidth();
    static int ScreenHeight();

    int depth() const { return m_DepthBits; }

    // Binds this target (or the screen for null) for drawing with a full viewport;
    // for the drawing code of the platform.
    static void Bind(RenderTexture* target);
    static void BindActiveForReading();
    // After drawing into this target: what samples it sees a new revision.
    void MarkDrawn() { ++m_Revision; }

    // Single-pixel read straight from the GPU (bottom-left origin).
    Core::Color32 GetPixel32(int x, int y) const override;
    // Reads the GPU pixels back and writes them as PNG.
    bool SaveAsPNG(const std::string& path) const override;
    // All pixels from the GPU, bottom row first.
    std::vector<Core::Color32> ReadAll() const;

    unsigned int NativeHandle() override;
    unsigned int Framebuffer();
    // Lets go of the target's GPU storage, for a scratch target whose pixels were
    // read: the next draw into it or read of it makes it again, transparent
    // black. False (nothing changes) for the active target.
    bool Discard();
    // Whether the GPU storage is there.
    bool made() const { return m_Fbo != 0; }

private:
    void Make();
    void DeleteTarget();
    int m_DepthBits;
    unsigned int m_Fbo = 0;
    unsigned int m_DepthRb = 0;
};

// Reads the whole active target (bottom row first); the screen when none is active.
std::vector<Core::Color32> ReadActiveTarget(int& width, int& height);

} // namespace Platform::Render
