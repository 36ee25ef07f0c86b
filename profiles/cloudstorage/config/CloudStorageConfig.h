#pragma once
// The cloud-storage configuration as a plain record, and as a settings asset.
// The asset's data holds no token: a token is a secret, so it is never read from
// or written to an asset file; the asset takes it from the environment when it
// is loaded, and nothing here logs it. Addresses are empty unless configured.

#include "platform/engine/ScriptableObject.h"
#include "platform/io/serialization/Serializable.h"
#include "profiles/cloudstorage/config/ICloudStorageConfig.h"

#include <memory>
#include <string>

namespace Quillet::CloudStorage::Config {

class CloudStorageConfig : public ICloudStorageConfig, public Platform::Io::Serializable {
public:
    using StagingPhase = Config::StagingPhase;

    std::string AuthToken() const override { return authToken; }
    void SetAuthToken(std::string token) { authToken = std::move(token); }
    std::string Uri() const override { return GetUri(stagingPhase); }
    std::string GetUri(StagingPhase phase) const override;

    // The token is not among the stored fields.
    void VisitFields(Platform::Io::FieldVisitor& fields) override;

    std::string authToken;
    StagingPhase stagingPhase = StagingPhase::Local;
    std::string localUri;
    std::string developmentUri;
    std::string productionUri;
};

class CloudStorageScriptableConfig : public Platform::Engine::ScriptableObject,
                                     public Platform::Io::Serializable,
                                     public ICloudStorageConfig {
public:
    // The asset that holds the developer scene's addresses.
    static constexpr const char* ResourcePath = "CloudStorage/CloudStorageConfig";
    // Where the token comes from.
    static constexpr const char* TokenVariable = "ZOV_CLOUD_STORAGE_TOKEN";

    CloudStorageConfig config;

    std::string AuthToken() const override { return config.AuthToken(); }
    std::string Uri() const override { return config.Uri(); }
    std::string GetUri(StagingPhase phase) const override { return config.GetUri(phase); }

    void VisitFields(Platform::Io::FieldVisitor& fields) override;

    // The asset at the resource path, or none (logged) when it is missing or
    // unreadable; its token from TokenVariable, empty when that is not set.
    static std::shared_ptr<CloudStorageScriptableConfig> Load(const std::string& resourcePath = ResourcePath);
};

} // namespace Quillet::CloudStorage::Config
