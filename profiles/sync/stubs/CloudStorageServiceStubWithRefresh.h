#pragma once
// The in-memory cloud-storage client with a renewable token: a renewal gives
// back the token it was built with.

#include "profiles/cloudstorage/stubs/CloudStorageServiceStub.h"
#include "profiles/sync/ICloudStorageServiceWithRefreshableToken.h"

namespace Quillet::Synchronization::Stubs {

class CloudStorageServiceStubWithRefresh : public CloudStorage::Stubs::CloudStorageServiceStub,
                                           public ICloudStorageServiceWithRefreshableToken {
public:
    CloudStorageServiceStubWithRefresh(std::string authToken,
                                       std::shared_ptr<CloudStorage::Stubs::INetworkStub> networkStub,
                                       std::shared_ptr<CloudStorage::Stubs::ICloudStorageStub> storageStub);

    // Completes at once.
    Platform::Async::Task<void> RefreshToken(Platform::Async::CancellationToken cancellationToken) override;

private:
    std::string authTokenOriginal;
};

} // namespace Quillet::Synchronization::Stubs
