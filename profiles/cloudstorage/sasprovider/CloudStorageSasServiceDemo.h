#pragma once
// A developer panel for the signed-URL client: when it starts it runs a fixed
// sequence on one resource (create, upload, download, metadata, list, delete),
// carrying the concurrency token from step to step in ETagCache, and logs what it
// sends and receives. A failed create or upload is logged and the sequence goes
// on; any other failed step is logged and ends it. The file's content is never
// logged, only its size.

#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/render/Texture.h"
#include "profiles/cloudstorage/sasprovider/CloudStorageSasService.h"

#include <memory>
#include <string>

namespace Quillet::CloudStorage::SasProvider::Demo {

class CloudStorageSasServiceDemo : public Platform::Engine::Component {
public:
    std::shared_ptr<CloudStorageSasService> cloudStorageSasService;
    std::string token;
    // The signed-access provider's base address; none unless configured.
    std::string cloudStorageUri;
    std::shared_ptr<Platform::Render::Texture> imageToUpload;
    // Kept for the panel's settings; the sequence does not read them.
    std::string blobStorageUri;
    std::string container;
    std::string ETagCache;

    void Start() override;

    // The application identifier in lower case, "/profile1/" and the picture's
    // name escaped.
    std::string ResourcePath() const;

    // The sequence Start began (tests wait for it).
    const Platform::Async::Task<void>& Sequence() const { return m_Sequence; }

private:
    void Initalise();
    static Platform::Async::Task<void> Run(std::shared_ptr<CloudStorageSasServiceDemo> self);
    Platform::Async::Task<void> Create();
    Platform::Async::Task<void> Upload();
    Platform::Async::Task<void> Download();
    Platform::Async::Task<void> GetMetadata();
    Platform::Async::Task<void> List();
    Platform::Async::Task<void> Delete();

    Platform::Async::Task<void> m_Sequence;
};

} // namespace Quillet::CloudStorage::SasProvider::Demo
