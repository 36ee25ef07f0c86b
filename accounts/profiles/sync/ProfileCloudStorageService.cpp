/*
 * Forwards one profile's cloud operations to a wrapped service and supplies the token that signs
 * them. When the wrapped service builds a request it asks its signer, the signer calls back into
 * this object, and the current token goes out as a bearer. RefreshToken replaces that token
 * through the provider, which signs under a different authenticator. Make ties these links
 * together, because the signer needs an owner that is already shared.
 */
#include "accounts/profiles/sync/ProfileCloudStorageService.h"

namespace Mirabon::AccountServices::Profiles::Sync {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

namespace {

// The wrapped service's signer: this object owns the service, so the service
// reaches back to it weakly.
class WeakSigner final : public IAuthenticator {
public:
    explicit WeakSigner(const std::shared_ptr<ProfileCloudStorageService>& owner) : owner(owner) {}
    bool CanAuthenticate() const override
    {
        // Once the owner is gone the answer is no, so a service that outlives it sends its
        // requests without a bearer.
        const auto locked = owner.lock();
        return locked && locked->CanAuthenticate();
    }
    void AuthenticateRequestHeaders(std::map<std::string, std::string>& headers) override
    {
        // Locked again, since the owner may have been released after CanAuthenticate answered; the
        // headers then stay as they were.
        if (const auto locked = owner.lock()) {
            locked->AuthenticateRequestHeaders(headers);
        }
    }

private:
    std::weak_ptr<ProfileCloudStorageService> owner;
};

} // namespace

ProfileCloudStorageService::ProfileCloudStorageService(
    std::shared_ptr<Quillet::Profiles::IProfile> profile_, std::shared_ptr<IAuthenticableCloudStorageService> service_,
    std::shared_ptr<HLDN::Backend::UserBackend::IExternalAuthorizationProviderService> authProvider_)
    : profile(std::move(profile_)), service(std::move(service_)), authProvider(std::move(authProvider_))
{
}

std::shared_ptr<ProfileCloudStorageService> ProfileCloudStorageService::Make(
    std::shared_ptr<Quillet::Profiles::IProfile> profile, std::shared_ptr<IAuthenticableCloudStorageService> service,
    std::shared_ptr<IAuthenticator> authenticator,
    std::shared_ptr<HLDN::Backend::UserBackend::IExternalAuthorizationProviderService> authProvider)
{
    // A plain new, because the constructor is private and std::make_shared could not reach it.
    std::shared_ptr<ProfileCloudStorageService> made(
        new ProfileCloudStorageService(std::move(profile), std::move(service), std::move(authProvider)));
    // Must follow construction, as the weak reference is taken from the finished shared_ptr. A
    // strong one would close a ring of owner, service and signer that is never freed.
    made->service->SetAuthenticator(std::make_shared<WeakSigner>(made));
    // Fetching a token is signed by this authenticator, so it does not depend on the token it is
    // meant to fetch.
    made->authProvider->SetAuthenticator(std::move(authenticator));
    return made;
}

void ProfileCloudStorageService::AuthenticateRequestHeaders(std::map<std::string, std::string>& headers)
{
    // Replaces an "Authorization" entry that is already in the dictionary.
    headers["Authorization"] = "Bearer " + Token.value_or("");
}

Task<void> ProfileCloudStorageService::RefreshToken(CancellationToken cancellationToken)
{
    // Holds this object in the coroutine frame, so that Token still exists when the reply arrives,
    // even if the caller has let go.
    const auto keep = shared_from_this();
    Task<std::string> fetched = authProvider->GetAuthorizationToken(profile->Id(), std::move(cancellationToken));
    Token = co_await fetched;
}

Task<std::shared_ptr<CS::Models::UpdateResult>>
ProfileCloudStorageService::Create(std::shared_ptr<CS::Models::CreateRequest> create, std::string resourcePath,
                                   CS::ProgressSink progress, CancellationToken cancellationToken)
{
    // Not a coroutine: the wrapped service's task is returned as it is. Its failures go straight
    // to the caller, and neither a renewal nor a retry happens here; the other operations work the
    // same way.
    return service->Create(std::move(create), std::move(resourcePath), std::move(progress),
                           std::move(cancellationToken));
}

Task<std::shared_ptr<CS::Models::ReadResult>> ProfileCloudStorageService::Read(std::string resourcePath,
                                                                               CS::ProgressSink progress,
                                                                               CancellationToken cancellationToken)
{
    return service->Read(std::move(resourcePath), std::move(progress), std::move(cancellationToken));
}

Task<std::shared_ptr<CS::Models::UpdateResult>>
ProfileCloudStorageService::Update(std::shared_ptr<CS::Models::UpdateRequest> update, std::string resourcePath,
                                   CS::ProgressSink progress, CancellationToken cancellationToken)
{
    return service->Update(std::move(update), std::move(resourcePath), std::move(progress),
                           std::move(cancellationToken));
}

Task<void> ProfileCloudStorageService::Delete(std::string resourcePath, std::string identifier,
                                              CS::ProgressSink progress, CancellationToken cancellationToken)
{
    return service->Delete(std::move(resourcePath), std::move(identifier), std::move(progress),
                           std::move(cancellationToken));
}

Task<std::shared_ptr<CS::Models::MetadataResult>>
ProfileCloudStorageService::GetMetadata(std::string resourcePath, CS::ProgressSink progress,
                                        CancellationToken cancellationToken)
{
    return service->GetMetadata(std::move(resourcePath), std::move(progress), std::move(cancellationToken));
}

Task<std::shared_ptr<CS::Models::MetadataListResult>>
ProfileCloudStorageService::GetMetadataList(CS::ProgressSink progress, CancellationToken cancellationToken)
{
    return service->GetMetadataList(std::move(progress), std::move(cancellationToken));
}

} // namespace Mirabon::AccountServices::Profiles::Sync
