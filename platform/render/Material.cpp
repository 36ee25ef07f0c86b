#include "platform/render/Material.h"

namespace Platform::Render {

Core::Color Material::GetColor(const std::string& param) const
{
    auto it = m_Colors.find(param);
    return it != m_Colors.end() ? it->second : Core::Color::white();
}

float Material::GetFloat(const std::string& param) const
{
    auto it = m_Floats.find(param);
    return it != m_Floats.end() ? it->second : 0.0f;
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& param) const
{
    auto it = m_Textures.find(param);
    return it != m_Textures.end() ? it->second : nullptr;
}

} // namespace Platform::Render
