#pragma once
// A layer of the frame that seldom changes, kept as a texture of the active
// target's size: Record paints it again into that texture, Present copies the
// texture onto the active target pixel for pixel (alpha included, no blending).
// Copying costs less than drawing again wherever the layer's pixels cost
// filtering or shading; what the layer depends on is the owner's to watch.

#include <functional>
#include <memory>

namespace Platform::Render {

class RenderTexture;

class LayerCache {
public:
    // Paints the layer with `draw` into a transparent texture the size of the
    // active target, which `draw` finds active (spanning it as it would span the
    // target). The active target is left as it was.
    void Record(const std::function<void()>& draw);
    // Whether a recording exists for a target of the active target's size.
    bool FitsActiveTarget() const;
    // Copies the recording onto the active target; nothing without one.
    void Present() const;
    // Forgets the recording and frees its texture.
    void Clear() { m_Texture.reset(); }

    const std::shared_ptr<RenderTexture>& texture() const { return m_Texture; }

private:
    std::shared_ptr<RenderTexture> m_Texture;
};

} // namespace Platform::Render
