/*
 * Follows the object's renderer to its shared material and texture and derives scale and position
 * from the pixel size; if one of them is missing, the transform stays as it is.
 */
#include "game/foundation/display/GUIResize.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace Mirabon::Zovudedu::Display {

void GUIResize::Init()
{
    auto renderer = GetComponent<Platform::Render::Renderer>();
    auto material = renderer ? renderer->sharedMaterial() : nullptr;
    auto texture = material ? material->mainTexture() : nullptr;
    if (!texture) {
        return;
    }
    const float tw = static_cast<float>(texture->width());
    const float th = static_cast<float>(texture->height());
    transform().SetLocalScale({tw / 10.0f, 1.0f, th / 9.75f});
    // The sign of x depends on the side: a texture 100 wide sits at -50 on the right and at 50 on
    // the left.
    transform().SetLocalPosition({m_Side == GUISide::RIGHT ? -tw / 2.0f : tw / 2.0f, th / 2.0f, -25.0f});
}

} // namespace Mirabon::Zovudedu::Display
