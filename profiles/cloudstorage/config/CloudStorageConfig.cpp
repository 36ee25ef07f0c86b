/*
 * Chooses the address for a staging phase and loads the settings asset. Load finds the asset's
 * text, lets VisitFields map its JSON onto the record, and then adds the token from the
 * environment.
 */
#include "profiles/cloudstorage/config/CloudStorageConfig.h"

#include "platform/core/Log.h"
#include "platform/engine/Resources.h"
#include "platform/io/serialization/ObjectJson.h"

#include <cstdlib>
#include <exception>

namespace Quillet::CloudStorage::Config {

// Local has no case of its own: it shares the default with values outside the enumeration, so a
// stored phase of 42 gives localUri.
std::string CloudStorageConfig::GetUri(StagingPhase phase) const
{
    switch (phase) {
    case StagingPhase::Production:
        return productionUri;
    case StagingPhase::Development:
        return developmentUri;
    default:
        return localUri;
    }
}

// These names are the keys in the asset's JSON; renaming one stops existing assets from filling
// that field.
void CloudStorageConfig::VisitFields(Platform::Io::FieldVisitor& fields)
{
    fields.Field("stagingPhase", stagingPhase);
    fields.Field("localUri", localUri);
    fields.Field("developmentUri", developmentUri);
    fields.Field("productionUri", productionUri);
}

void CloudStorageScriptableConfig::VisitFields(Platform::Io::FieldVisitor& fields)
{
    using Platform::Io::FieldFlags;
    fields.Field("config", config, FieldFlags::Private | FieldFlags::SerializeField);
}

std::shared_ptr<CloudStorageScriptableConfig> CloudStorageScriptableConfig::Load(const std::string& resourcePath)
{
    using Platform::Engine::Resources;
    const auto asset = Resources::LoadText(resourcePath);
    if (!asset) {
        Platform::Core::LogError("No cloud-storage configuration at " + resourcePath);
        return nullptr;
    }
    try {
        return Platform::Engine::ScriptableObject::Create<CloudStorageScriptableConfig>(
            asset->name, [&](CloudStorageScriptableConfig& loaded) {
                // The token is set after the JSON is applied, so the environment has the last
                // word.
                Platform::Io::ObjectJson::FromJsonOverwrite(asset->text, loaded);
                // getenv gives null for an unset variable, and a std::string must not be built
                // from null.
                const char* token = std::getenv(TokenVariable);
                loaded.config.SetAuthToken(token != nullptr ? token : "");
            });
    } catch (const std::exception& e) {
        Platform::Core::LogError("The cloud-storage configuration at " + resourcePath + " is unreadable: " + e.what());
        return nullptr;
    }
}

} // namespace Quillet::CloudStorage::Config
