/*
 * Extends the in-memory storage client with a token renewal that sets the construction-time token
 * again.
 */
#include "profiles/sync/stubs/CloudStorageServiceStubWithRefresh.h"

namespace Quillet::Synchronization::Stubs {

CloudStorageServiceStubWithRefresh::CloudStorageServiceStubWithRefresh(
    std::string authToken, std::shared_ptr<CloudStorage::Stubs::INetworkStub> networkStub,
    std::shared_ptr<CloudStorage::Stubs::ICloudStorageStub> storageStub)
    : CloudStorageServiceStub(authToken, std::move(networkStub), std::move(storageStub)),
      authTokenOriginal(std::move(authToken))
{
}

Platform::Async::Task<void> CloudStorageServiceStubWithRefresh::RefreshToken(Platform::Async::CancellationToken)
{
    SetAuthToken(authTokenOriginal);
    co_return;
}

} // namespace Quillet::Synchronization::Stubs
