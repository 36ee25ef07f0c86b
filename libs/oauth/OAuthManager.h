#pragma once
// The asynchronous sign-in client: each call runs in its own OAuthAuthentication,
// disposed before the outcome reaches the caller. A refresh token is spent by its
// first use (the server then hands out a new one and revokes the grant when the
// old one comes again), so a refresh asked for while one with the same token runs
// shares that one's outcome; one with another token waits for it to end first.

#include "libs/oauth/IOAuthManager.h"
#include "libs/oauth/OAuthSettings.h"

namespace Quillet::OAuth {

class OAuthManager : public IOAuthManager {
public:
    explicit OAuthManager(OAuthSettings settings);

    Platform::Async::Task<TokenPtr> LoginWithOAuth(Headers additionalHeadersParameters,
                                                   Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<TokenPtr> RefreshToken(std::string refreshToken, Headers additionalHeadersParameters,
                                                 Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<> RevokeToken(TokenPtr authorizationToken, Headers additionalHeadersParameters,
                                        Platform::Async::CancellationToken cancellationToken) override;

    const OAuthSettings& Settings() const { return settings; }

private:
    Platform::Async::Task<TokenPtr> RunRefresh(std::string refreshToken, Headers headers,
                                               Platform::Async::CancellationToken cancellationToken);

    OAuthSettings settings;
    Platform::Async::Task<TokenPtr> m_Refresh;
    std::string m_RefreshOf;
};

} // namespace Quillet::OAuth
