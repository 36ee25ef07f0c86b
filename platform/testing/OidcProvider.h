#pragma once
// The OpenID Connect provider that scripts/test starts on loopback for the
// sign-in tests, as its environment describes it: ZOV_OIDC_ISSUER, ZOV_OIDC_CLIENT_ID
// (a public native client), ZOV_OIDC_REDIRECT_URI (its deep-link redirect),
// ZOV_OIDC_CA (the PEM file of the CA that signed its certificate) and, where
// the provider was started with them, ZOV_OIDC_LOOPBACK_REDIRECT_URI (a loopback
// redirect, matched on any port) and ZOV_OIDC_PLAIN_CLIENT_ID (a second client,
// without PKCE and without refresh tokens).

#include <string>

namespace Platform::Testing {

struct OidcProvider {
    std::string issuer;
    std::string clientId;
    std::string redirectUri;
    std::string caFile;
    std::string loopbackRedirectUri;
    std::string plainClientId;

    std::string AuthorizationEndpoint() const { return issuer + "/auth"; }
    std::string TokenEndpoint() const { return issuer + "/token"; }
    std::string RevocationEndpoint() const { return issuer + "/token/revocation"; }
    std::string UserinfoEndpoint() const { return issuer + "/me"; }

    // Points either sign-in client's settings record at this provider as its first client.
    template <class Settings>
    void Configure(Settings& settings) const
    {
        settings.authorizationEndpoint = AuthorizationEndpoint();
        settings.tokenEndpoint = TokenEndpoint();
        settings.revokeTokenEndpoint = RevocationEndpoint();
        settings.clientId = clientId;
        settings.redirectUri = redirectUri;
        settings.scope = {"openid", "offline_access"};
    }

    // Throws when the provider is not described: a test that needs it then
    // fails, telling how to start it.
    static OidcProvider FromEnvironment();
};

} // namespace Platform::Testing
