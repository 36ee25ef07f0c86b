#pragma once
// Sign-in and refresh of any per-frame client as awaitable tasks. The first token
// ends the task; an AuthorizationError ends it with a LoginException holding the
// error text, so that a refused sign-in does not wait for ever. Cancelling a
// sign-in cancels the client's sign-in too; cancelling a refresh only stops the
// wait (a refresh already sent still updates CurrentToken when its answer comes).

#include "libs/oauth/frame/IOAuthManager.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

namespace HLDN::Backend::OAuth {

class OAuthManagerAsyncExtensions {
public:
    static Platform::Async::Task<TokenPtr> AuthenticateAsync(std::shared_ptr<IOAuthManager> oAuth,
                                                             Platform::Async::CancellationToken cancellationToken);
    static Platform::Async::Task<TokenPtr> RefreshTokenAsync(std::shared_ptr<IOAuthManager> oAuth,
                                                             Platform::Async::CancellationToken cancellationToken);
};

} // namespace HLDN::Backend::OAuth
