#include "platform/render/Renderer.h"

namespace Platform::Render {

std::shared_ptr<Material> Renderer::material()
{
    if (!m_Material) {
        m_Material = std::make_shared<Material>();
        m_OwnsMaterial = true;
    } else if (!m_OwnsMaterial) {
        m_Material = m_Material->Instantiate();
        m_OwnsMaterial = true;
    }
    return m_Material;
}

} // namespace Platform::Render
