/*
 * Builds the headers of cloud requests by merging a service's own headers with those of its
 * authenticator. The authenticator is asked again on each call, so a renewed token is used from
 * the next request on.
 */
#include "accounts/profiles/sync/AuthenticableCloudStorageServices.h"

namespace Mirabon::AccountServices::Profiles::Sync {

CS::Service::Headers AuthenticatorHolder::SignedHeaders(const CS::Service::Headers& own) const
{
    // Cleared first, so that a bearer from an earlier call does not linger once the authenticator
    // can no longer sign.
    m_Headers.clear();
    for (const auto& [name, value] : own) {
        m_Headers[name] = value;
    }
    // No header at all rather than an empty bearer: the store answers 401 and
    // the synchroniser fetches the token.
    if (m_Authenticator && m_Authenticator->CanAuthenticate()) {
        m_Authenticator->AuthenticateRequestHeaders(m_Headers);
    }
    return CS::Service::Headers(m_Headers.begin(), m_Headers.end());
}

CS::Service::Headers AuthenticableSasProviderService::GetHeaders() const
{
    return SignedHeaders(SasProviderService::GetHeaders());
}

// Bases are initialised before members, so the base gets its copy of the provider before
// m_Provider takes the pointer by move.
AuthenticableCloudStorageSasService::AuthenticableCloudStorageSasService(
    std::shared_ptr<IAuthenticableSasProviderService> provider,
    std::shared_ptr<CS::SasProvider::IBlobStorageService> blobStorageService)
    : CloudStorageSasService(provider, std::move(blobStorageService)), m_Provider(std::move(provider))
{
}

CS::Service::Headers AuthenticableCloudStorageFrontEndProxyService::GetHeaders() const
{
    return SignedHeaders({});
}

} // namespace Mirabon::AccountServices::Profiles::Sync
