#include "libs/oauth/frame/OAuthenticator.h"

#include "libs/oauth/frame/LoginException.h"

namespace HLDN::Backend::OAuth {

bool OAuthenticator::CanAuthenticate() const
{
    return m_Manager && m_Manager->CurrentToken();
}

void OAuthenticator::AuthenticateRequestHeaders(std::map<std::string, std::string>& headers)
{
    if (headers.count("Authorization") != 0) {
        throw std::invalid_argument("An item with the same key has already been added. Key: Authorization");
    }
    const TokenPtr token = m_Manager ? m_Manager->CurrentToken() : nullptr;
    if (!token) {
        throw LoginException("No access token to authenticate with");
    }
    headers.emplace("Authorization", "Bearer " + token->AccessToken());
}

} // namespace HLDN::Backend::OAuth
