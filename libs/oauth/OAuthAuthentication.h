/*
 * Declares the steps of a sign-in so that they can run as a chain or one by one. A browser sign-in
 * asks for a code, checks the returned state, then trades the code and its verifier for tokens; a
 * refresh skips the browser and goes straight to the token endpoint. The redirect arrives outside
 * the coroutine, as a deep link, so its parts are kept in members until the wait sees them.
 * OAuthManager makes a new object per call, which keeps one sign-in's pending request apart from
 * another's.
 */
#pragma once
// One call of the asynchronous sign-in client: the browser sign-in with PKCE and
// its deep-link redirect, the code exchange, a refresh or a revocation. Nothing
// is retried; failures are OAuthException. No code, token, verifier or secret is
// written to the log or into a message.

#include "libs/oauth/AuthorizationToken.h"
#include "libs/oauth/CryptoRandom.h"
#include "libs/oauth/DeepLinkManager.h"
#include "libs/oauth/OAuthSettings.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/net/MultipartForm.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Quillet::OAuth {

class OAuthAuthentication {
public:
    using Headers = std::map<std::string, std::string>;
    using TokenPtr = std::shared_ptr<AuthorizationToken>;

    // Used for a wrong state and for a missing one alike. It is public because callers compare the
    // exception text with it.
    static constexpr const char* kStateMismatch =
        "Error: State did not match - If you receive a response with a state that doesn't match, you can infer "
        "that you may be the target of an attack because this is either a response for an unsolicited request or "
        "someone trying to forge the response.";

    explicit OAuthAuthentication(OAuthSettings settings);
    ~OAuthAuthentication();
    OAuthAuthentication(const OAuthAuthentication&) = delete;
    OAuthAuthentication& operator=(const OAuthAuthentication&) = delete;

    // The wait for the redirect has no time limit; cancelling the token ends it, and the task then
    // counts as cancelled.
    Platform::Async::Task<TokenPtr> PerformBrowserAuthentication(Headers additionalHeaders,
                                                                 Platform::Async::CancellationToken cancellationToken);
    // A redirect with neither code nor error leaves the wait running; one with an error ends it
    // with an OAuthException that names the error.
    Platform::Async::Task<std::string> RequestAuthorizationCode(std::string codeChallenge,
                                                                std::string codeChallengeMethod,
                                                                Platform::Async::CancellationToken cancellationToken);
    // Throws OAuthException when a state was sent and the received one differs.
    static void VerifyState(const std::string& sent, const std::optional<std::string>& received);
    // The verifier must be the one whose challenge went out with the code request, or the provider
    // refuses the exchange.
    Platform::Async::Task<TokenPtr>
    ExchangeAuthorizationCodeForAccessToken(std::string authorizationCode, std::string codeVerifier,
                                            Headers additionalHeaders,
                                            Platform::Async::CancellationToken cancellationToken);
    Platform::Async::Task<TokenPtr> RefreshAccessToken(std::string refreshToken, Headers additionalHeaders,
                                                       Platform::Async::CancellationToken cancellationToken);
    Platform::Async::Task<TokenPtr> RequestAuthorizationToken(Platform::Net::UrlEncodedForm form,
                                                              Headers additionalHeaders,
                                                              Platform::Async::CancellationToken cancellationToken);
    // A null record or an empty revocation endpoint fails with InvalidOperationException before
    // anything is sent.
    Platform::Async::Task<> RevokeAuthorizationTokens(TokenPtr authorizationToken, Headers additionalHeaders,
                                                      Platform::Async::CancellationToken cancellationToken);
    Platform::Async::Task<> RevokeToken(std::string token, std::string tokenTypeHint, Headers headers,
                                        Platform::Async::CancellationToken cancellationToken);
    // Ends the deep-link subscription, so a later redirect no longer reaches this call.
    void Dispose();

private:
    // 128 random bits, base64url.
    std::string DrawState();

    OAuthSettings settings;
    CryptoRandom secureRandom;
    std::unique_ptr<DeepLinkManager> deepLinkManager;

    // The pending authorization request.
    std::string m_SentState;
    std::optional<std::string> m_ReceivedCode;
    std::optional<std::string> m_ReceivedError;
    std::optional<std::string> m_ReceivedState;
};

} // namespace Quillet::OAuth
