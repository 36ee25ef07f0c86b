/*
 * Keeps a framebuffer with a colour texture and optional depth storage, made on first use and
 * remade after Discard. NativeHandle and Framebuffer both go through Make, so either can be called
 * at any moment. One shared pointer, reached through Active, names the target that drawing lands
 * on; SetActive closes the retained span, swaps the pointer and binds. The reading methods flush
 * held-back draws, read the pixels and leave the active target bound again.
 */
#include "platform/render/RenderTexture.h"

#include "platform/core/Log.h"
#include "platform/render/GlContext.h"
#include "platform/render/RetainedSpan.h"
#include "platform/screen/Screen.h"
#include "platform/screen/Window.h"

#include <GLES3/gl3.h>

namespace Platform::Render {

namespace {
// Holds shared ownership, so the active target stays alive until another one, or null for the
// screen, replaces it.
std::shared_ptr<RenderTexture>& Active()
{
    static std::shared_ptr<RenderTexture> active;
    return active;
}
} // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, FilterMode filter)
    : Texture(width, height, filter), m_DepthBits(depthBits)
{
    // The pixels live on the GPU only.
    m_Pixels.clear();
    // clear() alone keeps the capacity; this asks for the memory back.
    m_Pixels.shrink_to_fit();
}

RenderTexture::~RenderTexture()
{
    DeleteTarget();
}

void RenderTexture::DeleteTarget()
{
    // Without a context the GL names cannot be deleted, only forgotten. Zeroing them below makes a
    // second call harmless and lets Make start over.
    if (HasGlContext()) {
        if (m_Fbo != 0) {
            glDeleteFramebuffers(1, &m_Fbo);
        }
        if (m_DepthRb != 0) {
            glDeleteRenderbuffers(1, &m_DepthRb);
        }
    }
    m_Fbo = 0;
    m_DepthRb = 0;
}

bool RenderTexture::Discard()
{
    // Deleting the bound framebuffer makes GL fall back to framebuffer 0, so later draws would
    // land on the screen.
    if (Active().get() == this) {
        return false;
    }
    // Held-back draws that sample it are made while it is there.
    NoteChange();
    DeleteTarget();
    if (m_Id != 0 && HasGlContext()) {
        glDeleteTextures(1, &m_Id);
    }
    m_Id = 0;
    // The texture made next is a new GL object with default sampling, so the parameters must be
    // uploaded again.
    m_ParamsDirty = true;
    return true;
}

std::shared_ptr<RenderTexture> RenderTexture::active()
{
    return Active();
}

void RenderTexture::SetActive(std::shared_ptr<RenderTexture> target)
{
    // Drawing held back for the target being left lands on it first.
    if (Active() != target) {
        // Must run before the pointer changes: held-back draws bind whatever Active() names when
        // they execute. Setting the same target again leaves the span open.
        RetainedSpan::End();
    }
    Active() = std::move(target);
    Bind(Active().get());
}

int RenderTexture::ScreenWidth()
{
    auto* w = Screen::Window::Current();
    return w ? w->DrawableWidth() : Screen::Screen::width();
}

int RenderTexture::ScreenHeight()
{
    auto* w = Screen::Window::Current();
    return w ? w->DrawableHeight() : Screen::Screen::height();
}

int RenderTexture::ActiveWidth()
{
    return Active() ? Active()->width() : ScreenWidth();
}

int RenderTexture::ActiveHeight()
{
    return Active() ? Active()->height() : ScreenHeight();
}

void RenderTexture::Make()
{
    // m_Fbo alone marks the target as made, so an incomplete one is logged once and not rebuilt
    // until Discard resets it.
    if (m_Fbo != 0) {
        return;
    }
    // Made lazily, possibly in the middle of drawing elsewhere: leave the binding as found.
    GLint previousFbo = 0;
    GLint previousViewport[4] = {};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFbo);
    glGetIntegerv(GL_VIEWPORT, previousViewport);
    glGenTextures(1, &m_Id);
    glBindTexture(GL_TEXTURE_2D, m_Id);
    // Null data allocates storage with undefined content; the clear below defines it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_Width, m_Height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    UploadParameters();
    glGenFramebuffers(1, &m_Fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Id, 0);
    if (m_DepthBits > 0) {
        glGenRenderbuffers(1, &m_DepthRb);
        glBindRenderbuffer(GL_RENDERBUFFER, m_DepthRb);
        // Two formats are used: a request of 1 to 16 bits gets 16, anything above, such as 24 or
        // 32, gets 24.
        glRenderbufferStorage(GL_RENDERBUFFER, m_DepthBits > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16, m_Width,
                              m_Height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_DepthRb);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Core::LogError("Render texture " + std::to_string(m_Width) + "x" + std::to_string(m_Height) + " is incomplete");
    }
    // A new target starts transparent black, not with whatever memory held.
    glViewport(0, 0, m_Width, m_Height);
    // glClear obeys the scissor, and one left on by other drawing would keep part of the target
    // uncleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | (m_DepthBits > 0 ? GL_DEPTH_BUFFER_BIT : 0));
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFbo));
    glViewport(previousViewport[0], previousViewport[1], previousViewport[2], previousViewport[3]);
    m_Dirty = false;
}

unsigned int RenderTexture::NativeHandle()
{
    Make();
    // Make uploads parameters only at creation; a change made afterwards reaches GL here.
    if (m_ParamsDirty) {
        glBindTexture(GL_TEXTURE_2D, m_Id);
        UploadParameters();
    }
    return m_Id;
}

unsigned int RenderTexture::Framebuffer()
{
    Make();
    return m_Fbo;
}

void RenderTexture::Bind(RenderTexture* target)
{
    if (target) {
        // Framebuffer() may run Make, which restores the earlier binding, so it finishes before
        // this bind. The viewport is context state, not part of the framebuffer, and has to be set
        // along with it.
        glBindFramebuffer(GL_FRAMEBUFFER, target->Framebuffer());
        glViewport(0, 0, target->width(), target->height());
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, ScreenWidth(), ScreenHeight());
    }
}

void RenderTexture::BindActiveForReading()
{
    // GL_FRAMEBUFFER sets the draw and the read binding alike, so this also returns drawing to the
    // active target. The viewport is left as it is.
    glBindFramebuffer(GL_FRAMEBUFFER, Active() ? Active()->Framebuffer() : 0);
}

Core::Color32 RenderTexture::GetPixel32(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) {
        return {0, 0, 0, 0};
    }
    // Reading may have to create the GPU storage first, which a const method cannot do directly.
    auto* self = const_cast<RenderTexture*>(this);
    Core::Color32 c;
    // Held-back drawing lands on the active target only.
    if (Active().get() == this) {
        RetainedSpan::Flush();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, self->Framebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &c);
    BindActiveForReading();
    return c;
}

std::vector<Core::Color32> RenderTexture::ReadAll() const
{
    auto* self = const_cast<RenderTexture*>(this);
    // Widened before multiplying: 50000 x 50000 is 2.5 billion, more than an int holds.
    std::vector<Core::Color32> pixels(static_cast<size_t>(m_Width) * m_Height);
    if (Active().get() == this) {
        RetainedSpan::Flush();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, self->Framebuffer());
    // Rows must be tightly packed. With an alignment of 8, a row of 3 pixels (12 bytes) would take
    // 16 and overrun the vector.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, m_Width, m_Height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    BindActiveForReading();
    return pixels;
}

bool RenderTexture::SaveAsPNG(const std::string& path) const
{
    return SavePixelsAsPNG(ReadAll(), m_Width, m_Height, path);
}

std::vector<Core::Color32> ReadActiveTarget(int& width, int& height)
{
    width = RenderTexture::ActiveWidth();
    height = RenderTexture::ActiveHeight();
    std::vector<Core::Color32> pixels(static_cast<size_t>(width) * height);
    // No check of the target is needed, as held-back drawing belongs to the active one. On the
    // screen with no span open, this also makes a pending clear.
    RetainedSpan::Flush();
    RenderTexture::BindActiveForReading();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

} // namespace Platform::Render
