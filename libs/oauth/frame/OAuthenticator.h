#pragma once
// Puts the per-frame client's current access token into the headers of
// user-backend requests.

#include "libs/net/authentication/IAuthenticator.h"
#include "libs/oauth/frame/IOAuthManager.h"

#include <memory>
#include <stdexcept>

namespace HLDN::Backend::OAuth {

class OAuthenticator : public HLDN::Backend::Authenticator::IAuthenticator {
public:
    explicit OAuthenticator(std::shared_ptr<IOAuthManager> oauthManager) : m_Manager(std::move(oauthManager)) {}

    bool CanAuthenticate() const override;
    // Throws std::invalid_argument when the map already holds "Authorization",
    // and LoginException when there is no token.
    void AuthenticateRequestHeaders(std::map<std::string, std::string>& headers) override;

private:
    std::shared_ptr<IOAuthManager> m_Manager;
};

} // namespace HLDN::Backend::OAuth
