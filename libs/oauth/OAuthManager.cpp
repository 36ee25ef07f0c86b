/*
 * Runs each sign-in, refresh and revocation as a coroutine with its own OAuthAuthentication built
 * from the manager's settings. Refreshes alone share state: m_Refresh is the latest one started
 * and m_RefreshOf the token it spends, and a new call compares against both to join, wait or
 * start. A waiting refresh reads these members again when it resumes, so the manager must outlive
 * it.
 */
#include "libs/oauth/OAuthManager.h"

#include "libs/oauth/OAuthAuthentication.h"

#include <exception>

namespace Quillet::OAuth {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

OAuthManager::OAuthManager(OAuthSettings settings) : settings(std::move(settings)) {}

Task<IOAuthManager::TokenPtr> OAuthManager::LoginWithOAuth(Headers additionalHeadersParameters,
                                                           CancellationToken cancellationToken)
{
    auto authentication = std::make_shared<OAuthAuthentication>(settings);
    // The failure is held back so that Dispose runs on one path for success, error and
    // cancellation, before the caller learns of any of them.
    std::exception_ptr failure;
    TokenPtr token;
    try {
        token = co_await authentication->PerformBrowserAuthentication(std::move(additionalHeadersParameters),
                                                                      cancellationToken);
    } catch (...) {
        failure = std::current_exception();
    }
    authentication->Dispose();
    if (failure) {
        std::rethrow_exception(failure);
    }
    co_return token;
}

Task<IOAuthManager::TokenPtr> OAuthManager::RunRefresh(std::string refreshToken, Headers headers,
                                                       CancellationToken cancellationToken)
{
    auto authentication = std::make_shared<OAuthAuthentication>(settings);
    co_return co_await authentication->RefreshAccessToken(std::move(refreshToken), std::move(headers),
                                                          cancellationToken);
}

Task<IOAuthManager::TokenPtr> OAuthManager::RefreshToken(std::string refreshToken, Headers additionalHeadersParameters,
                                                         CancellationToken cancellationToken)
{
    // A loop, since several callers may wait for the same refresh: the first to resume starts its
    // own, and the next must find that one and join it or wait again.
    while (m_Refresh.Valid() && !m_Refresh.IsCompleted()) {
        // A copy, because m_Refresh may be replaced while this coroutine is suspended.
        const Task<TokenPtr> running = m_Refresh;
        if (m_RefreshOf == refreshToken) {
            co_return co_await running;
        }
        try {
            co_await running;
        } catch (...) {
            // Its own caller sees how it ended.
        }
    }
    // The caller may have cancelled during the wait; stopping here leaves its refresh token
    // unspent.
    cancellationToken.ThrowIfCancellationRequested();
    // Must come before the next line, which moves refreshToken away.
    m_RefreshOf = refreshToken;
    m_Refresh = RunRefresh(std::move(refreshToken), std::move(additionalHeadersParameters), cancellationToken);
    const Task<TokenPtr> mine = m_Refresh;
    co_return co_await mine;
}

Task<> OAuthManager::RevokeToken(TokenPtr authorizationToken, Headers additionalHeadersParameters,
                                 CancellationToken cancellationToken)
{
    auto authentication = std::make_shared<OAuthAuthentication>(settings);
    co_await authentication->RevokeAuthorizationTokens(std::move(authorizationToken),
                                                       std::move(additionalHeadersParameters), cancellationToken);
}

} // namespace Quillet::OAuth
