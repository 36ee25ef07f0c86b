#include "libs/localisation/plugin/outlinefont/LocalizationOutlineFont.h"

#include "platform/render/Font.h"
#include "platform/engine/SettingsAsset.h"

namespace HLDN::Zezireduzoziz::Plugin {

void LocalizationOutlineFont::ReadFields(const Platform::Engine::SettingsAsset& stored)
{
    key = stored.Text("key").value_or(std::string());
    const auto path = stored.Text("resource");
    resource = path ? Platform::Render::Font::Load(*path) : nullptr;
}

} // namespace HLDN::Zezireduzoziz::Plugin
