#pragma once
// One profile's access to the cloud store: it signs the wrapped service's
// requests with the profile's own cloud token, which it fetches from the user
// backend under the signed-in user's authenticator when the synchroniser asks
// for a renewal. The token is a credential: it lives in this object only, and
// nothing here writes it to a log, a message or a file.

#include "accounts/profiles/sync/AuthenticableCloudStorageServices.h"

#include "libs/userbackend/IUserBackendServices.h"
#include "profiles/profiles/IProfile.h"
#include "profiles/sync/ICloudStorageServiceWithRefreshableToken.h"

#include <memory>
#include <optional>
#include <string>

namespace Mirabon::AccountServices::Profiles::Sync {

class ProfileCloudStorageService final : public Quillet::Synchronization::ICloudStorageServiceWithRefreshableToken,
                                         public IAuthenticator,
                                         public std::enable_shared_from_this<ProfileCloudStorageService> {
public:
    // The wrapped service's authenticator becomes this object (set by Make, once
    // it is owned); the provider's becomes the signed-in user's.
    static std::shared_ptr<ProfileCloudStorageService>
    Make(std::shared_ptr<Quillet::Profiles::IProfile> profile,
         std::shared_ptr<IAuthenticableCloudStorageService> service, std::shared_ptr<IAuthenticator> authenticator,
         std::shared_ptr<HLDN::Backend::UserBackend::IExternalAuthorizationProviderService> authProvider);

    bool CanAuthenticate() const override { return Token.has_value() && !Token->empty(); }
    // "Authorization": "Bearer " + the token.
    void AuthenticateRequestHeaders(std::map<std::string, std::string>& headers) override;
    // The user backend's token for the profile; a failed request leaves the old one.
    Platform::Async::Task<void> RefreshToken(Platform::Async::CancellationToken cancellationToken) override;
    void Initialize() {}

    Task<std::shared_ptr<CS::Models::UpdateResult>> Create(std::shared_ptr<CS::Models::CreateRequest> create,
                                                           std::string resourcePath, CS::ProgressSink progress,
                                                           CancellationToken cancellationToken) override;
    Task<std::shared_ptr<CS::Models::ReadResult>> Read(std::string resourcePath, CS::ProgressSink progress,
                                                       CancellationToken cancellationToken) override;
    Task<std::shared_ptr<CS::Models::UpdateResult>> Update(std::shared_ptr<CS::Models::UpdateRequest> update,
                                                           std::string resourcePath, CS::ProgressSink progress,
                                                           CancellationToken cancellationToken) override;
    Task<void> Delete(std::string resourcePath, std::string identifier, CS::ProgressSink progress,
                      CancellationToken cancellationToken) override;
    Task<std::shared_ptr<CS::Models::MetadataResult>> GetMetadata(std::string resourcePath, CS::ProgressSink progress,
                                                                  CancellationToken cancellationToken) override;
    Task<std::shared_ptr<CS::Models::MetadataListResult>> GetMetadataList(CS::ProgressSink progress,
                                                                          CancellationToken cancellationToken) override;

    const std::shared_ptr<Quillet::Profiles::IProfile> profile;
    const std::shared_ptr<IAuthenticableCloudStorageService> service;
    const std::shared_ptr<HLDN::Backend::UserBackend::IExternalAuthorizationProviderService> authProvider;
    // The profile's cloud token; none until the first renewal.
    std::optional<std::string> Token;

private:
    ProfileCloudStorageService(
        std::shared_ptr<Quillet::Profiles::IProfile> profile,
        std::shared_ptr<IAuthenticableCloudStorageService> service,
        std::shared_ptr<HLDN::Backend::UserBackend::IExternalAuthorizationProviderService> authProvider);
};

} // namespace Mirabon::AccountServices::Profiles::Sync
