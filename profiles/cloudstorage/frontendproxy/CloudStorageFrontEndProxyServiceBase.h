#pragma once
// The cloud-storage client that talks to the storage backend's own interface
// under "v1/storage": the backend keeps each resource's bytes and metadata and
// answers every operation itself. The concurrency token is the content MD5: every
// result's "identifier" is the backend's "md5hash", and a caller hands it back to
// replace or delete the resource. Subclasses supply the request headers; the
// client keeps nothing between requests.

#include "profiles/cloudstorage/ICloudStorageService.h"
#include "profiles/cloudstorage/Service.h"

#include <memory>
#include <string>

namespace Quillet::CloudStorage::FrontEndProxy {

class CloudStorageFrontEndProxyServiceBase : public Service, public virtual ICloudStorageService {
public:
    CloudStorageFrontEndProxyServiceBase(std::string uri, int timeout) : Service(std::move(uri), timeout) {}

    std::string StorageVersion() const override { return "v1/storage"; }

    // A create is the update whose identifier is the new file's own Base64 MD5.
    Task<std::shared_ptr<Models::UpdateResult>> Create(std::shared_ptr<Models::CreateRequest> create,
                                                       std::string resourcePath, ProgressSink progress,
                                                       CancellationToken cancellationToken) override;
    Task<std::shared_ptr<Models::ReadResult>> Read(std::string resourcePath, ProgressSink progress,
                                                   CancellationToken cancellationToken) override;
    // A metadata key with an upper-case letter fails with InvalidOperationException
    // before anything is sent; the metadata map must be there (it may be empty).
    Task<std::shared_ptr<Models::UpdateResult>> Update(std::shared_ptr<Models::UpdateRequest> update,
                                                       std::string resourcePath, ProgressSink progress,
                                                       CancellationToken cancellationToken) override;
    // Reports no progress: the sink is not used.
    Task<void> Delete(std::string resourcePath, std::string identifier, ProgressSink progress,
                      CancellationToken cancellationToken) override;
    Task<std::shared_ptr<Models::MetadataResult>> GetMetadata(std::string resourcePath, ProgressSink progress,
                                                              CancellationToken cancellationToken) override;
    Task<std::shared_ptr<Models::MetadataListResult>> GetMetadataList(ProgressSink progress,
                                                                      CancellationToken cancellationToken) override;

    // The compact JSON bodies as sent: "File" (Base64), "Metadata",
    // "Md5HashOfFileToReplace" and "Identifier" (both the identifier, null when
    // empty); and "Md5HashOfFileToDelete".
    static std::string UpdateBody(const Models::UpdateRequest& update);
    static std::string DeleteBody(const Models::DeleteRequest& request);
};

} // namespace Quillet::CloudStorage::FrontEndProxy
