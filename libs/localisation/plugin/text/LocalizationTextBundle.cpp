#include "libs/localisation/plugin/text/LocalizationTextBundle.h"

#include "platform/engine/SettingsAsset.h"

#include <algorithm>

namespace HLDN::Zezireduzoziz::Plugin {

void LocalizationText::ReadFields(const Platform::Engine::SettingsAsset& stored)
{
    key = stored.Text("key").value_or(std::string());
    resource = stored.Text("resource").value_or(std::string());
}

bool LocalizationTextBundle::ContainsKey(const std::string& key) const
{
    return std::any_of(localizations.begin(), localizations.end(), [&](const auto& r) { return r->Key() == key; });
}

} // namespace HLDN::Zezireduzoziz::Plugin
