/*
 * Answers synchronously: Authenticate raises the token event with the held token, even a null one,
 * before it returns, and RefreshToken takes the same path.
 */
#include "libs/oauth/frame/OAuthManagerStub.h"

#include "libs/oauth/frame/LoginException.h"

#include <stdexcept>

namespace HLDN::Backend::OAuth {

void OAuthManagerStub::Authenticate()
{
    if (simulateError) {
        throw LoginException("Emulated error");
    }
    m_TokenReady.Invoke(authorizationToken);
}

void OAuthManagerStub::RefreshToken()
{
    Authenticate();
}

void OAuthManagerStub::RevokeToken()
{
    throw std::logic_error("The method or operation is not implemented.");
}

} // namespace HLDN::Backend::OAuth
