#pragma once
// The asynchronous sign-in client as its caller sees it. Every call takes the
// caller's extra request headers and a cancellation token.

#include "libs/oauth/AuthorizationToken.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

#include <map>
#include <memory>
#include <string>

namespace Quillet::OAuth {

class IOAuthManager {
public:
    using Headers = std::map<std::string, std::string>;
    using TokenPtr = std::shared_ptr<AuthorizationToken>;

    virtual ~IOAuthManager() = default;
    // The new token record, as the server sent it (its issue time not stamped).
    virtual Platform::Async::Task<TokenPtr> LoginWithOAuth(Headers additionalHeadersParameters,
                                                           Platform::Async::CancellationToken cancellationToken) = 0;
    virtual Platform::Async::Task<TokenPtr> RefreshToken(std::string refreshToken, Headers additionalHeadersParameters,
                                                         Platform::Async::CancellationToken cancellationToken) = 0;
    virtual Platform::Async::Task<> RevokeToken(TokenPtr authorizationToken, Headers additionalHeadersParameters,
                                                Platform::Async::CancellationToken cancellationToken) = 0;
};

} // namespace Quillet::OAuth
