#pragma once
// The per-frame sign-in client as the login-session controller and the
// user-backend services see it. Results come as events; AuthorizationError is
// here too so that the awaitable wrappers can end on a refused sign-in.

#include "libs/oauth/backend/OAuthAuthentication.h"
#include "libs/oauth/backend/OAuthSettings.h"

namespace HLDN::Backend::OAuth {

using AuthenticationEvent = Platform::Core::Event<>;

class IOAuthManager {
public:
    virtual ~IOAuthManager() = default;
    virtual OAuthSettings Settings() const = 0;
    virtual TokenPtr CurrentToken() const = 0;
    virtual void SetCurrentToken(TokenPtr token) = 0;
    virtual AuthorizationTokenEvent& AuthorizationTokenReady() = 0;
    virtual AuthenticationEvent& AuthenticationCancelled() = 0;
    virtual AuthorizationErrorEvent& AuthorizationError() = 0;
    virtual void Authenticate() = 0;
    virtual void CancelAuthentication() = 0;
    // Throws LoginException without a token or without a refresh token.
    virtual void RefreshToken() = 0;
    virtual void RevokeToken() = 0;
};

} // namespace HLDN::Backend::OAuth
