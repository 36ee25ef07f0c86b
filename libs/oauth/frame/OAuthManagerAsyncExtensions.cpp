/*
 * Turns a client's events into one awaitable result. Both entry points go through Await, which
 * subscribes to the token and error events before it starts the client, so an answer raised inside
 * that call is not missed. The first outcome settles the completion source, and the handlers are
 * removed on success, failure and cancellation alike.
 */
#include "libs/oauth/frame/OAuthManagerAsyncExtensions.h"

#include "libs/oauth/frame/LoginException.h"
#include "platform/async/CompletionSource.h"

#include <exception>
#include <functional>

namespace HLDN::Backend::OAuth {

using Platform::Async::CancellationToken;
using Platform::Async::CompletionSource;
using Platform::Async::Task;

namespace {

Task<TokenPtr> Await(std::shared_ptr<IOAuthManager> oAuth, CancellationToken cancellationToken, bool signIn)
{
    CompletionSource<TokenPtr> source;
    const auto tokenHandler =
        oAuth->AuthorizationTokenReady().Add([source](const TokenPtr& token) { source.TrySetResult(token); });
    const auto errorHandler = oAuth->AuthorizationError().Add(
        [source](const std::string& error) { source.TrySetException(std::make_exception_ptr(LoginException(error))); });
    const auto unsubscribe = [&] {
        oAuth->AuthorizationTokenReady().Remove(tokenHandler);
        oAuth->AuthorizationError().Remove(errorHandler);
    };
    // Unsubscribes before it cancels the client, so nothing raised by that cancel can settle the
    // task ahead of TrySetCanceled.
    auto registration = cancellationToken.Register([&oAuth, source, signIn, &unsubscribe] {
        unsubscribe();
        if (signIn) {
            oAuth->CancelAuthentication();
        }
        source.TrySetCanceled();
    });
    std::exception_ptr failure;
    TokenPtr token;
    try {
        if (cancellationToken.IsCancellationRequested()) {
            // Cancelled before it began: nothing is started.
        } else if (signIn) {
            oAuth->Authenticate();
        } else {
            oAuth->RefreshToken();
        }
        // When the token was cancelled beforehand nothing has been started, so only the
        // cancellation callback can end this wait.
        token = co_await source.GetTask();
    } catch (...) {
        failure = std::current_exception();
    }
    registration.Dispose();
    // After a cancellation this removes the same handlers a second time, so Remove has to accept a
    // token that is already gone.
    unsubscribe();
    if (failure) {
        std::rethrow_exception(failure);
    }
    co_return token;
}

} // namespace

Task<TokenPtr> OAuthManagerAsyncExtensions::AuthenticateAsync(std::shared_ptr<IOAuthManager> oAuth,
                                                              CancellationToken cancellationToken)
{
    return Await(std::move(oAuth), std::move(cancellationToken), true);
}

Task<TokenPtr> OAuthManagerAsyncExtensions::RefreshTokenAsync(std::shared_ptr<IOAuthManager> oAuth,
                                                              CancellationToken cancellationToken)
{
    return Await(std::move(oAuth), std::move(cancellationToken), false);
}

} // namespace HLDN::Backend::OAuth
