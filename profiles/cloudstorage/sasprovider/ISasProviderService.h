/*
 * Declares the first half of a signed-URL operation: the SasResult an access request yields holds
 * in Token the address that the blob store's client then works on. The access requests share one
 * signature, so the method chosen is the sole thing that tells the provider what the address is
 * for.
 */
#pragma once
// The signed-access provider's client: one signed address for one resource and
// one kind of access per request, and the listing of every resource.

#include "profiles/cloudstorage/ICloudStorageService.h"

#include <memory>
#include <string>

namespace Quillet::CloudStorage::SasProvider {

class ISasProviderService {
public:
    template <class T>
    using Task = Platform::Async::Task<T>;
    using CancellationToken = Platform::Async::CancellationToken;

    virtual ~ISasProviderService() = default;

    virtual Task<std::shared_ptr<Models::SasResult>> RequestReadAccess(std::string resourcePath, ProgressSink progress,
                                                                       CancellationToken cancellationToken) = 0;
    virtual Task<std::shared_ptr<Models::SasResult>>
    RequestCreateAccess(std::string resourcePath, ProgressSink progress, CancellationToken cancellationToken) = 0;
    // For replacing a resource that exists; a new one is asked for through RequestCreateAccess.
    virtual Task<std::shared_ptr<Models::SasResult>> RequestWriteAccess(std::string resourcePath, ProgressSink progress,
                                                                        CancellationToken cancellationToken) = 0;
    virtual Task<std::shared_ptr<Models::SasResult>>
    RequestDeleteAccess(std::string resourcePath, ProgressSink progress, CancellationToken cancellationToken) = 0;
    // Complete in itself: it takes no path and yields metadata instead of an address, so no blob
    // request follows.
    virtual Task<std::shared_ptr<Models::MetadataListResult>> ListAll(ProgressSink progress,
                                                                      CancellationToken cancellationToken) = 0;
};

} // namespace Quillet::CloudStorage::SasProvider
