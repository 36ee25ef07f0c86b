#pragma once
// A developer panel for the backend-proxy client: each action is bound to a
// button, starts its operation on one fixed resource and returns at once, and
// logs what it sends and receives. The file's content is never logged, only its
// size. No operation is cancellable.

#include "platform/async/Progress.h"
#include "platform/engine/Component.h"
#include "platform/render/Texture.h"
#include "profiles/cloudstorage/ICloudStorageService.h"
#include "profiles/cloudstorage/config/CloudStorageConfig.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quillet::CloudStorage::FrontEndProxy::Demo {

class CloudStorageFrontEndProxyServiceDemo : public Platform::Engine::Component,
                                             public Platform::Async::IProgress<float> {
public:
    using StagingPhase = Config::StagingPhase;

    std::string token;
    // Its raw pixel bytes are the file; its name names the resource.
    std::shared_ptr<Platform::Render::Texture> imageToUpload;
    std::shared_ptr<Config::CloudStorageScriptableConfig> scriptableConfig;
    // The panel's own phase, whatever the asset's is.
    StagingPhase stagingPhase = StagingPhase::Local;

    std::shared_ptr<ICloudStorageService> cloudStorage;

    // Builds the fixed-token client for the configured address of the panel's phase.
    void Start() override;

    void Upload();
    void Download();
    void Delete();
    void Peek();
    void List();

    // "Progress: 50.00 %" for 0.5.
    void Report(float value) override;

    // "profile1/" and the picture's name escaped.
    std::string ResourcePath() const;

    // The picture's pixels as bytes (RGBA, bottom row first); none without one.
    static std::vector<std::uint8_t> RawBytes(const std::shared_ptr<Platform::Render::Texture>& picture);
    // "key : value" lines; an absent value is empty.
    static void LogMetadata(const MetadataMap& metadata);
    static std::string CompactJson(const MetadataMap& metadata);
    static std::string CompactJson(const Models::MetadataListResult& list);

private:
    std::shared_ptr<Platform::Async::IProgress<float>> Sink();
};

} // namespace Quillet::CloudStorage::FrontEndProxy::Demo
