#include "libs/localisation/plugin/sprite/LocalizationSprite.h"

#include "platform/render/Texture.h"
#include "platform/engine/SettingsAsset.h"

namespace HLDN::Zezireduzoziz::Plugin {

void LocalizationSprite::ReadFields(const Platform::Engine::SettingsAsset& stored)
{
    key = stored.Text("key").value_or(std::string());
    const auto path = stored.Text("resource");
    resource = path ? Platform::Render::Texture::Load(*path) : nullptr;
}

} // namespace HLDN::Zezireduzoziz::Plugin
