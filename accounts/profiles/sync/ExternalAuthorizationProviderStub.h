#pragma once
// The offline twin of the user backend's profile-token route: a fixed list of
// profile ids and their cloud tokens, taken from the services' settings.

#include "accounts/profiles/sync/AuthenticableCloudStorageServices.h"

#include "libs/userbackend/IUserBackendServices.h"

#include <memory>
#include <string>
#include <vector>

namespace Mirabon::AccountServices::Profiles::Sync {

class ExternalAuthorizationProviderStub final
    : public HLDN::Backend::UserBackend::IExternalAuthorizationProviderService,
      public AuthenticatorHolder {
public:
    struct Entry {
        std::string userId;
        std::string authToken;
    };

    const std::vector<Entry>& Entries() const { return entries; }
    void SetEntries(const std::vector<Entry>& value) { entries = value; }

    // The token of the first entry with exactly that id; an unknown id fails
    // with a 404 BackendException "UserId <id> is not known".
    Platform::Async::Task<std::string>
    GetAuthorizationToken(std::string userId, Platform::Async::CancellationToken cancellationToken) override;

private:
    std::vector<Entry> entries;
};

} // namespace Mirabon::AccountServices::Profiles::Sync
