/*
 * Serves token requests from a list in memory, by a scan in list order.
 */
#include "accounts/profiles/sync/ExternalAuthorizationProviderStub.h"

#include "libs/userbackend/BackendException.h"

namespace Mirabon::AccountServices::Profiles::Sync {

Platform::Async::Task<std::string>
ExternalAuthorizationProviderStub::GetAuthorizationToken(std::string userId, Platform::Async::CancellationToken)
{
    for (const auto& entry : entries) {
        if (entry.userId == userId) {
            co_return entry.authToken;
        }
    }
    // Thrown inside a coroutine, so the caller gets a faulted task and meets the exception when it
    // takes the result.
    throw HLDN::Backend::BackendException(Mirabon::Net::Http::HttpStatusCode::NotFound,
                                          "UserId " + userId + " is not known");
}

} // namespace Mirabon::AccountServices::Profiles::Sync
