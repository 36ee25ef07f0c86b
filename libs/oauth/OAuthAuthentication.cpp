/*
 * Signs a user in through the browser with the OAuth authorization code flow and PKCE, and
 * refreshes and revokes the tokens. PerformBrowserAuthentication creates a verifier, sends its
 * challenge with the browser request, waits for the redirect to come back as a deep link and
 * trades the code for tokens. The code exchange and the refresh share one token request, while
 * revocation posts to an endpoint of its own. The sent state, the received values and the
 * deep-link manager are members that a new browser request resets, so one instance serves one
 * sign-in at a time.
 */
#include "libs/oauth/OAuthAuthentication.h"

#include "libs/net/WebRequestBuilder.h"
#include "libs/oauth/AuthTokenListener.h"
#include "libs/oauth/AuthorizationRequestBuilder.h"
#include "libs/oauth/CodeVerifierGenerator.h"
#include "libs/oauth/OAuthException.h"
#include "platform/async/TaskLoop.h"
#include "platform/async/WhenAll.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/os/BrowserUtils.h"

#include <vector>

namespace Quillet::OAuth {

using Mirabon::Net::Http::InvalidOperationException;
using Mirabon::Net::Http::WebRequestBuilder;
using Platform::Async::CancellationToken;
using Platform::Async::Task;

namespace {

constexpr int kRequestTimeoutSeconds = 10;

// Sends the request; a failure (no response, or a status outside 2xx: the client
// follows no redirect) is an OAuthException.
Task<> SendOrThrow(WebRequestBuilder::Request request, CancellationToken cancellationToken)
{
    // The request is a shared handle: once this returns, the caller reads the response from its
    // own copy.
    co_await Platform::Net::HttpClient::Send(request, nullptr, cancellationToken);
    if (request->result != Platform::Net::HttpResult::Success || !request->AnsweredWith2xx()) {
        throw OAuthException(Platform::Net::WebRequestException(*request));
    }
}

// The client's id, and its secret when it has one.
void AddClient(Platform::Net::UrlEncodedForm& form, const OAuthSettings& settings)
{
    form.AddField("client_id", settings.clientId);
    // A client without a secret sends no such field at all, rather than an empty one.
    if (!settings.clientSecret.empty()) {
        form.AddField("client_secret", settings.clientSecret);
    }
}

} // namespace

OAuthAuthentication::OAuthAuthentication(OAuthSettings settings) : settings(std::move(settings)) {}

OAuthAuthentication::~OAuthAuthentication()
{
    Dispose();
}

void OAuthAuthentication::Dispose()
{
    // May be called repeatedly; without a manager it does nothing. RequestAuthorizationCode also
    // uses it to drop the manager of an earlier sign-in.
    if (deepLinkManager) {
        deepLinkManager->Dispose();
        deepLinkManager.reset();
    }
}

std::string OAuthAuthentication::DrawState()
{
    // 16 bytes make 128 random bits, encoded as text so that they can travel in an address.
    std::vector<std::uint8_t> bytes(16);
    secureRandom.NextBytes(&bytes);
    return CodeVerifierGenerator::Encode(bytes);
}

Task<OAuthAuthentication::TokenPtr>
OAuthAuthentication::PerformBrowserAuthentication(Headers additionalHeaders, CancellationToken cancellationToken)
{
    Platform::Core::Log("PerformBrowserAuthentication");
    // Only the challenge goes through the browser. The verifier stays in this coroutine until the
    // exchange, where the server checks it against the challenge, so a code is of no use without
    // it.
    const CodeVerifier verifier = CodeVerifierGenerator::Create(secureRandom);
    const std::string code =
        co_await RequestAuthorizationCode(verifier.codeChallenge, verifier.method, cancellationToken);
    // A cancellation that comes in together with the code stops here, before the code is spent on
    // a token request.
    cancellationToken.ThrowIfCancellationRequested();
    co_return co_await ExchangeAuthorizationCodeForAccessToken(code, verifier.codeVerifier,
                                                               std::move(additionalHeaders), cancellationToken);
}

// Opens the authorization page and suspends until a redirect brings a code or an error, or until
// the token is cancelled. The manager goes on listening after the code is returned; the next
// request or Dispose takes it down.
Task<std::string> OAuthAuthentication::RequestAuthorizationCode(std::string codeChallenge,
                                                                std::string codeChallengeMethod,
                                                                CancellationToken cancellationToken)
{
    Platform::Core::Log("RequestAuthorizationCode");
    m_SentState = DrawState();
    // A value left from an earlier sign-in would end the wait below at once, with an old code or
    // error.
    m_ReceivedCode.reset();
    m_ReceivedError.reset();
    m_ReceivedState.reset();

    // The old manager goes first, or its listener would write into the same members. The new one
    // must be listening before the browser opens, so that a quick redirect is not missed.
    Dispose();
    deepLinkManager = std::make_unique<DeepLinkManager>();
    deepLinkManager->AddListener(std::make_shared<AuthTokenListener>(
        [this](const std::string& code, const std::string& state) {
            // A code wins in either order: it clears an earlier error here, and the error callback
            // leaves a code that is already there alone. The state is stored with whichever answer
            // is kept, so the two belong to the same redirect.
            m_ReceivedCode = code;
            m_ReceivedError.reset();
            m_ReceivedState = state;
        },
        [this](const std::string& error, const std::string& state) {
            if (!m_ReceivedCode) {
                m_ReceivedError = error;
                m_ReceivedState = state;
            }
        }));

    const std::string url =
        AuthorizationRequestBuilder::Build(settings.authorizationEndpoint, settings.clientId, m_SentState,
                                           settings.redirectUri, settings.scope, codeChallenge, codeChallengeMethod);
    Platform::Os::BrowserUtils::PlatformBrowser()->OpenURL(url, false, true);

    // A redirect that carries an error in place of a code ends the wait too: no code will follow.
    co_await Platform::Async::WaitUntil([this] { return m_ReceivedCode.has_value() || m_ReceivedError.has_value(); },
                                        cancellationToken);
    // Checked before the answer is used, so an error that comes with a foreign state is reported
    // as a state mismatch and its text is not passed on.
    VerifyState(m_SentState, m_ReceivedState);
    if (!m_ReceivedCode) {
        // The wait ends only with a code or an error, so without a code m_ReceivedError is set and
        // can be dereferenced.
        throw OAuthException("Error: the authorization server answered with the error " + *m_ReceivedError);
    }
    co_return *m_ReceivedCode;
}

void OAuthAuthentication::VerifyState(const std::string& sent, const std::optional<std::string>& received)
{
    // Once a state was sent, a missing one and an empty one fail just as a different one does.
    if (!sent.empty() && (!received || *received != sent)) {
        throw OAuthException(kStateMismatch);
    }
}

Task<OAuthAuthentication::TokenPtr>
OAuthAuthentication::ExchangeAuthorizationCodeForAccessToken(std::string authorizationCode, std::string codeVerifier,
                                                             Headers additionalHeaders,
                                                             CancellationToken cancellationToken)
{
    Platform::Core::Log("ExchangeAuthorizationCodeForAccessToken");
    Platform::Net::UrlEncodedForm form;
    form.AddField("grant_type", "authorization_code");
    form.AddField("code", authorizationCode);
    // OAuth requires the same redirect address here as in the authorization request, so both are
    // taken from the settings.
    form.AddField("redirect_uri", settings.redirectUri);
    AddClient(form, settings);
    if (!codeVerifier.empty()) {
        form.AddField("code_verifier", codeVerifier);
    }
    co_return co_await RequestAuthorizationToken(std::move(form), std::move(additionalHeaders), cancellationToken);
}

Task<OAuthAuthentication::TokenPtr> OAuthAuthentication::RefreshAccessToken(std::string refreshToken,
                                                                            Headers additionalHeaders,
                                                                            CancellationToken cancellationToken)
{
    Platform::Core::Log("RefreshAccessToken");
    Platform::Net::UrlEncodedForm form;
    form.AddField("grant_type", "refresh_token");
    form.AddField("refresh_token", refreshToken);
    AddClient(form, settings);
    co_return co_await RequestAuthorizationToken(std::move(form), std::move(additionalHeaders), cancellationToken);
}

// The last step of both the code exchange and the refresh; they differ only in the form they pass
// in.
Task<OAuthAuthentication::TokenPtr> OAuthAuthentication::RequestAuthorizationToken(Platform::Net::UrlEncodedForm form,
                                                                                   Headers additionalHeaders,
                                                                                   CancellationToken cancellationToken)
{
    Platform::Core::Log("RequestAuthorizationToken");
    auto request = WebRequestBuilder::BuildRequest("POST", settings.tokenEndpoint, kRequestTimeoutSeconds);
    WebRequestBuilder::AppendFormData(request, form.Encode());
    // Set after the caller's headers were taken over, so these two replace entries of the same
    // name: the body is always form-encoded and the answer is read as JSON.
    additionalHeaders["Accept"] = "application/json";
    additionalHeaders["Content-Type"] = "application/x-www-form-urlencoded";
    WebRequestBuilder::SetHeaders(request, &additionalHeaders);
    co_await SendOrThrow(request, cancellationToken);
    // Reached only after a 2xx answer, so the body of an error response is not parsed as a token.
    co_return WebRequestBuilder::DeserializeJsonResponse<AuthorizationToken>(request);
}

Task<> OAuthAuthentication::RevokeAuthorizationTokens(TokenPtr authorizationToken, Headers additionalHeaders,
                                                      CancellationToken cancellationToken)
{
    Platform::Core::Log("RevokeAuthorizationTokens");
    // This is a coroutine, so both precondition failures arrive through the returned task. They
    // are raised before any request is sent.
    if (settings.revokeTokenEndpoint.empty()) {
        throw InvalidOperationException("RevokeTokenEndpoint is null");
    }
    if (!authorizationToken) {
        throw InvalidOperationException("AuthorizationToken cannot be null");
    }
    // Each token goes bare, as RFC 7009 asks; a "Bearer " prefix makes the
    // server answer 200 and revoke nothing. A token the record lacks is not sent.
    std::vector<Task<>> revocations;
    if (!authorizationToken->access_token.empty()) {
        // The headers are copied, not moved, because the second revocation needs them too. Both
        // requests are under way before either is awaited, so the refresh token's does not wait
        // for the other's answer.
        revocations.push_back(
            RevokeToken(authorizationToken->access_token, "access_token", additionalHeaders, cancellationToken));
    }
    if (!authorizationToken->refresh_token.empty()) {
        revocations.push_back(
            RevokeToken(authorizationToken->refresh_token, "refresh_token", additionalHeaders, cancellationToken));
    }
    co_await Platform::Async::WhenAll(std::move(revocations));
}

Task<> OAuthAuthentication::RevokeToken(std::string token, std::string tokenTypeHint, Headers headers,
                                        CancellationToken cancellationToken)
{
    auto request = WebRequestBuilder::BuildRequest("POST", settings.revokeTokenEndpoint, kRequestTimeoutSeconds);
    Platform::Net::UrlEncodedForm form;
    form.AddField("token", token);
    // Tells the server which kind of token to look for first; RFC 7009 makes it a hint, not a
    // condition.
    form.AddField("token_type_hint", tokenTypeHint);
    // A public client is told apart by its id alone; without it the server refuses.
    form.AddField("client_id", settings.clientId);
    WebRequestBuilder::AppendFormData(request, form.Encode());
    WebRequestBuilder::SetHeaders(request, &headers);
    // The status alone decides: any 2xx answer counts as revoked, and its body is not read.
    co_await SendOrThrow(request, cancellationToken);
}

} // namespace Quillet::OAuth
