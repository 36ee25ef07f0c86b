#pragma once
// The signed-URL cloud-storage client: every operation first asks the provider
// for a signed address of the one resource and the one access it needs, then
// performs the operation on the blob store at that address, with the same
// progress sink and cancellation token; a failed first step ends it. Nothing is
// cached, so every operation costs two round trips (a listing one).

#include "profiles/cloudstorage/ICloudStorageService.h"
#include "profiles/cloudstorage/sasprovider/IBlobStorageService.h"
#include "profiles/cloudstorage/sasprovider/ISasProviderService.h"

#include <memory>
#include <string>

namespace Quillet::CloudStorage::SasProvider {

class CloudStorageSasService : public virtual ICloudStorageService {
public:
    CloudStorageSasService(std::shared_ptr<ISasProviderService> sasProviderService,
                           std::shared_ptr<IBlobStorageService> blobStorageService)
        : sasProviderService(std::move(sasProviderService)), blobStorageService(std::move(blobStorageService))
    {
    }

    const std::shared_ptr<ISasProviderService> sasProviderService;
    const std::shared_ptr<IBlobStorageService> blobStorageService;

    Task<std::shared_ptr<Models::UpdateResult>> Create(std::shared_ptr<Models::CreateRequest> create,
                                                       std::string resourcePath, ProgressSink progress,
                                                       CancellationToken cancellationToken) override;
    Task<std::shared_ptr<Models::ReadResult>> Read(std::string resourcePath, ProgressSink progress,
                                                   CancellationToken cancellationToken) override;
    Task<std::shared_ptr<Models::UpdateResult>> Update(std::shared_ptr<Models::UpdateRequest> update,
                                                       std::string resourcePath, ProgressSink progress,
                                                       CancellationToken cancellationToken) override;
    Task<void> Delete(std::string resourcePath, std::string identifier, ProgressSink progress,
                      CancellationToken cancellationToken) override;
    Task<std::shared_ptr<Models::MetadataResult>> GetMetadata(std::string resourcePath, ProgressSink progress,
                                                              CancellationToken cancellationToken) override;
    Task<std::shared_ptr<Models::MetadataListResult>> GetMetadataList(ProgressSink progress,
                                                                      CancellationToken cancellationToken) override;
};

} // namespace Quillet::CloudStorage::SasProvider
