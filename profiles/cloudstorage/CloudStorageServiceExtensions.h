#pragma once
// Two conveniences over any flavour, each a metadata peek followed by the change
// it calls for. The service outlives the operation.

#include "profiles/cloudstorage/ICloudStorageService.h"

#include <memory>
#include <string>

namespace Quillet::CloudStorage {

class CloudStorageServiceExtensions {
public:
    // Deletes the resource's current version; a resource that is not there is no error.
    static Platform::Async::Task<> SafeDelete(std::shared_ptr<ICloudStorageService> service, std::string resourcePath,
                                              Platform::Async::CancellationToken cancellationToken);
    // Creates the resource, or replaces its current version with the request's
    // file and metadata (the content type then stays "application/octet-stream").
    static Platform::Async::Task<std::shared_ptr<Models::UpdateResult>>
    CreateOrUpdate(std::shared_ptr<ICloudStorageService> service, std::shared_ptr<Models::CreateRequest> request,
                   std::string resourcePath, ProgressSink progress,
                   Platform::Async::CancellationToken cancellationToken);
};

} // namespace Quillet::CloudStorage
