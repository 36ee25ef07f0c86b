#include "platform/render/LayerCache.h"

#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"

namespace Platform::Render {

void LayerCache::Record(const std::function<void()>& draw)
{
    const int w = RenderTexture::ActiveWidth();
    const int h = RenderTexture::ActiveHeight();
    if (!m_Texture || m_Texture->width() != w || m_Texture->height() != h) {
        // Point sampling: the copy reads each texel at its own centre.
        m_Texture = RenderTexture::Create(w, h, 0, FilterMode::Point);
    }
    const auto previous = RenderTexture::active();
    RenderTexture::SetActive(m_Texture);
    Graphics::Clear({0.0f, 0.0f, 0.0f, 0.0f}, false);
    draw();
    RenderTexture::SetActive(previous);
}

bool LayerCache::FitsActiveTarget() const
{
    return m_Texture && m_Texture->width() == RenderTexture::ActiveWidth() &&
           m_Texture->height() == RenderTexture::ActiveHeight();
}

void LayerCache::Present() const
{
    if (!m_Texture) {
        return;
    }
    // Over the active target's current viewport, as Blit draws its copy: one
    // point-sampled texel per pixel, untinted and unblended, which costs a
    // software rasteriser far less than filtering and shading the layer again.
    static const Material copy("Hidden/BlitCopy");
    Graphics::DrawTriangles(Graphics::ViewportQuad(), Matrix4::identity(), copy,
                            {.mainTexture = m_Texture, .blend = BlendMode::Opaque});
}

} // namespace Platform::Render
