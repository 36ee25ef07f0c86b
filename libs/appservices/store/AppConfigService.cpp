/*
 * Loads the configuration in the constructor, so a missing asset shows up as an exception when the
 * service is built and not at the first GetAppConfig.
 */
#include "libs/appservices/store/AppConfigService.h"

#include "platform/engine/Resources.h"
#include "platform/io/serialization/ObjectJson.h"

#include <string>

namespace com::mirabon::store {

AppConfigService::AppConfigService()
{
    using Platform::Engine::Resources;
    const auto file = Resources::FindFile(RESOURCE_PATH, Platform::Engine::AssetKind::Text);
    // A file that is found but yields no text ends in the same exception as one that is absent.
    const auto asset = file ? Resources::LoadText(RESOURCE_PATH) : std::nullopt;
    if (!asset) {
        throw AppConfigMissingException(std::string("Resources/") + RESOURCE_PATH + ".asset missing");
    }
    m_AppConfig = Platform::Engine::ScriptableObject::Create<AppConfig>(
        asset->name, [&](AppConfig& config) { Platform::Io::ObjectJson::FromJsonOverwrite(asset->text, config); });
}

} // namespace com::mirabon::store
