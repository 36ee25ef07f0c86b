#pragma once
// Whether a client may send a request now: it needs an authenticator, and one
// that has something to authenticate with.

#include "libs/net/authentication/IAuthenticator.h"
#include "libs/userbackend/BackendException.h"

#include <optional>

namespace HLDN::Backend::Authenticator {

class AuthenticatorUtility {
public:
    // Throws CannotAuthenticateException "Authenticator is null" or "Authentication is not ready".
    static void AssertAuthenticationReady(const IAuthenticable& service);
    static bool CanAuthenticate(const IAuthenticable& service, std::optional<CannotAuthenticateException>& failure);
    static bool CanAuthenticate(const IAuthenticator* authenticator,
                                std::optional<CannotAuthenticateException>& failure);
};

} // namespace HLDN::Backend::Authenticator
