#pragma once
// A cloud-storage client whose access token can be renewed: the synchroniser
// renews it after an unauthorised answer and resolves again.

#include "profiles/cloudstorage/ICloudStorageService.h"

namespace Quillet::Synchronization {

class ICloudStorageServiceWithRefreshableToken : public virtual CloudStorage::ICloudStorageService {
public:
    // The message of a refused renewal, the sign-in layer's: a renewal failing with
    // it pauses the synchroniser until restart, any other failure is retried.
    static constexpr const char* RefusedRenewalMessage = "Error 400 --> Invalid grant";

    // Renews the token that later requests carry; fails when the renewal is refused.
    virtual Platform::Async::Task<void> RefreshToken(Platform::Async::CancellationToken cancellationToken) = 0;
};

} // namespace Quillet::Synchronization
