#pragma once
// An in-process twin of the per-frame client for the offline mode: it hands out
// the token it holds at once, or fails with "Emulated error".

#include "libs/oauth/frame/IOAuthManager.h"

namespace HLDN::Backend::OAuth {

class OAuthManagerStub : public IOAuthManager {
public:
    OAuthManagerStub() = default;
    explicit OAuthManagerStub(TokenPtr token) : authorizationToken(std::move(token)) {}

    TokenPtr authorizationToken;
    bool simulateError = false;

    // A new default record on every read.
    OAuthSettings Settings() const override { return {}; }
    TokenPtr CurrentToken() const override { return authorizationToken; }
    void SetCurrentToken(TokenPtr token) override { authorizationToken = std::move(token); }
    AuthorizationTokenEvent& AuthorizationTokenReady() override { return m_TokenReady; }
    AuthenticationEvent& AuthenticationCancelled() override { return m_Cancelled; }
    AuthorizationErrorEvent& AuthorizationError() override { return m_Error; }
    // Each throws LoginException "Emulated error" when simulateError is set.
    void Authenticate() override;
    void RefreshToken() override;
    void CancelAuthentication() override { m_Cancelled.Invoke(); }
    // Throws std::logic_error: the stub cannot revoke.
    void RevokeToken() override;

private:
    AuthorizationTokenEvent m_TokenReady;
    AuthenticationEvent m_Cancelled;
    AuthorizationErrorEvent m_Error;
};

} // namespace HLDN::Backend::OAuth
