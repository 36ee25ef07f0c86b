/*
 * Builds the authorization address, opens it in the browser, and later trades the code or a
 * refresh token for a new token, or revokes tokens. A Send method stores the state, and with PKCE
 * the verifier, in the object; VerifyAndResetState and DoTokenRequest read them after the
 * redirect, so one object must serve the whole sign-in. Token and refresh requests both end in
 * GetToken, which turns the answer into an event. Revocation runs on its own path, one request for
 * each token.
 */
#include "libs/oauth/backend/OAuthAuthentication.h"

#include "libs/appservices/ArgumentException.h"
#include "libs/net/WebRequestBuilder.h"
#include "libs/oauth/AuthorizationRequestBuilder.h"
#include "libs/oauth/CodeVerifierGenerator.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/os/Browser.h"
#include "platform/os/BrowserUtils.h"
#include "platform/os/RuntimePlatform.h"

#include <algorithm>

namespace HLDN::Backend::OAuth {

using Platform::Os::Browser;
using Quillet::OAuth::CodeVerifierGenerator;

namespace {

// The blanks are put in before escaping, so the list becomes one encoded value: "openid" and
// "email" give "openid%20email". An empty list gives an empty value.
std::string ScopeText(const std::vector<std::string>& scopes)
{
    std::string joined;
    for (std::size_t i = 0; i < scopes.size(); ++i) {
        joined += (i == 0 ? "" : " ") + scopes[i];
    }
    return Browser::EscapeDataString(joined);
}

} // namespace

OAuthAuthentication::OAuthAuthentication(OAuthSettings settings) : settings(std::move(settings)) {}

OAuthAuthentication::OAuthAuthentication(OAuthSettings settings, Headers additionalHeadersParameters)
    : settings(std::move(settings)), additionalHeadersParameters(std::move(additionalHeadersParameters))
{
}

std::string OAuthAuthentication::DrawState()
{
    // Sixteen bytes are 128 bits, which come out as 22 characters without padding, so the state
    // needs no further escaping in the address.
    std::vector<std::uint8_t> bits(16);
    secureRandom.NextBytes(&bits);
    return CodeVerifierGenerator::Encode(bits);
}

std::string OAuthAuthentication::GenerateCodeVerifier()
{
    return CodeVerifierGenerator::GenerateCodeVerifier(secureRandom);
}

std::string OAuthAuthentication::ShaAndUrlEncode(const std::string& verifier)
{
    return CodeVerifierGenerator::ShaAndUrlEncode(verifier);
}

std::string OAuthAuthentication::BuildAuthorizationUrl(const std::string& redirectURI, const std::string& clientID,
                                                       const std::string& authorizationEndpoint,
                                                       const std::vector<std::string>& scopes,
                                                       const Parameters& additionalAuthorizationParameters)
{
    // Both values are kept in the object because the later steps need them. Each call replaces
    // them, so a redirect that answers an earlier address no longer matches. Only the hash of the
    // verifier goes into the address; the verifier itself is first sent with the code.
    codeVerifier = GenerateCodeVerifier();
    state = DrawState();
    std::string url = Quillet::OAuth::AuthorizationRequestBuilder::Build(
        authorizationEndpoint, clientID, state, redirectURI, scopes, ShaAndUrlEncode(codeVerifier), "S256");
    for (const auto& [key, value] : additionalAuthorizationParameters) {
        // The address already has its query at this point, so each extra pair is joined with "&".
        // Key and value are escaped separately, which keeps a "&" or "=" inside them from starting
        // a new parameter.
        url += "&" + Browser::EscapeDataString(key) + "=" + Browser::EscapeDataString(value);
    }
    return url;
}

std::string OAuthAuthentication::BuildAuthorizationUrlWithoutPKCE(const std::string& redirectURI,
                                                                  const std::string& clientID,
                                                                  const std::string& authorizationEndpoint,
                                                                  const std::vector<std::string>& scopes,
                                                                  const Parameters& additionalAuthorizationParameters)
{
    // The values in this list are already encoded and its order is the order of the query. The
    // scope entry holds a place that is filled by index just below, so it must stay second.
    Parameters pairs{{"response_type", "code"},
                     {"scope", ""},
                     {"redirect_uri", Browser::EscapeDataString(redirectURI)},
                     {"client_id", Browser::EscapeDataString(clientID)},
                     {"access_type", "offline"},
                     {"prompt", "consent"}};
    pairs[1].second = ScopeText(scopes);
    for (const auto& [key, value] : additionalAuthorizationParameters) {
        // The encoded key can be compared with the fixed names because letters and underscores are
        // unchanged by the encoding. An extra "prompt" of "login" replaces "consent" in its place,
        // while "locale" is added at the end. If the extras repeat a key, the last value wins.
        const std::string encodedKey = Browser::EscapeDataString(key);
        auto it = std::find_if(pairs.begin(), pairs.end(), [&](const auto& p) { return p.first == encodedKey; });
        if (it != pairs.end()) {
            it->second = Browser::EscapeDataString(value);
        } else {
            pairs.emplace_back(encodedKey, Browser::EscapeDataString(value));
        }
    }
    std::string query;
    for (const auto& [key, value] : pairs) {
        query += (query.empty() ? "" : "&") + key + "=" + value;
    }
    // The state is not part of this result, since a static method has no access to it;
    // SendAuthorizationRequestWithoutPKCE appends it.
    return authorizationEndpoint + "?" + query;
}

void OAuthAuthentication::LogRequest(const std::string& clientID, const std::string& authorizationEndpoint,
                                     const std::vector<std::string>& scopes, const Parameters& parameters)
{
    std::string extra;
    for (const auto& [key, value] : parameters) {
        extra += "," + key + "=" + value;
    }
    // Only the number of scopes is written, not their names.
    Platform::Core::Log(clientID + "," + authorizationEndpoint + "," + std::to_string(scopes.size()) + extra);
}

void OAuthAuthentication::SendAuthorizationRequest(const std::string& redirectURI, const std::string& clientID,
                                                   const std::string& authorizationEndpoint,
                                                   const std::vector<std::string>& scopes,
                                                   const Parameters& additionalAuthorizationParameters)
{
    // The log line is made from the arguments and not from the finished address, which would bring
    // the state into the log.
    LogRequest(clientID, authorizationEndpoint, scopes, additionalAuthorizationParameters);
    OpenURLInBrowser(
        BuildAuthorizationUrl(redirectURI, clientID, authorizationEndpoint, scopes, additionalAuthorizationParameters));
}

void OAuthAuthentication::SendAuthorizationRequestWithoutPKCE(const std::string& redirectURI,
                                                              const std::string& clientID,
                                                              const std::string& authorizationEndpoint,
                                                              const std::vector<std::string>& scopes,
                                                              const Parameters& additionalAuthorizationParameters)
{
    LogRequest(clientID, authorizationEndpoint, scopes, additionalAuthorizationParameters);
    // Without PKCE the state is all that ties the redirect to this request.
    state = DrawState();
    OpenURLInBrowser(BuildAuthorizationUrlWithoutPKCE(redirectURI, clientID, authorizationEndpoint, scopes,
                                                      additionalAuthorizationParameters) +
                     "&state=" + state);
}

void OAuthAuthentication::OpenURLInBrowser(const std::string& url)
{
    using Platform::Os::RuntimePlatform;
    const RuntimePlatform platform = Platform::Os::Runtime::platform();
    // Each platform looks at its own setting only, so the Android mode has no effect on iOS. On
    // other platforms the result is false.
    const bool fullscreen =
        (platform == RuntimePlatform::Android &&
         settings.androidBrowserSettings == AndroidBrowserSettings::Fullscreen) ||
        (platform == RuntimePlatform::IPhonePlayer && settings.iOSBrowserSettings == IOSBrowserSettings::Fullscreen);
    Platform::Os::BrowserUtils::PlatformBrowser()->OpenURL(url, false, fullscreen);
}

namespace {

void AddClient(Platform::Net::UrlEncodedForm& form, const std::string& clientId, const std::string& clientSecret)
{
    form.AddField("client_id", clientId);
    // A public client has no secret. The field is then left out altogether rather than sent empty.
    if (!clientSecret.empty()) {
        form.AddField("client_secret", clientSecret);
    }
}

// Steps once a frame until the request has its outcome.
Platform::Engine::Routine SendRoutine(std::shared_ptr<Platform::Net::HttpRequest> request)
{
    // Completion only means that the request is over, well or badly. The caller keeps its own
    // pointer to the request and reads result and responseCode from it afterwards.
    const auto sent = Platform::Net::HttpClient::Send(request);
    while (!sent.IsCompleted()) {
        co_yield nullptr;
    }
}

} // namespace

// The arguments are taken by value because the routine goes on over many frames; references to the
// caller's strings could dangle by then.
Platform::Engine::Routine OAuthAuthentication::DoTokenRequest(std::string code, std::string redirectUri,
                                                              std::string clientId, std::string clientSecret,
                                                              std::string tokenEndpoint)
{
    Platform::Net::UrlEncodedForm form;
    form.AddField("grant_type", grantType);
    form.AddField("code", code);
    // OAuth requires the same redirect address here as in the authorization request, or the server
    // refuses the code.
    form.AddField("redirect_uri", redirectUri);
    AddClient(form, clientId, clientSecret);
    // The server hashes this verifier and compares it with the challenge from the address. Without
    // a verifier the field is omitted.
    if (!codeVerifier.empty()) {
        form.AddField("code_verifier", codeVerifier);
    }
    co_yield GetToken(std::move(form), std::move(tokenEndpoint));
}

Platform::Engine::Routine OAuthAuthentication::DoRefreshRequest(std::string clientId, std::string clientSecret,
                                                                std::string tokenEndpoint, TokenPtr authorizationToken)
{
    Platform::Net::UrlEncodedForm form;
    form.AddField("grant_type", "refresh_token");
    // A null token does not stop the request: it goes out with an empty refresh_token, and
    // GetToken reports the outcome.
    form.AddField("refresh_token", authorizationToken ? authorizationToken->RefreshToken() : std::string());
    AddClient(form, clientId, clientSecret);
    if (!codeVerifier.empty()) {
        form.AddField("code_verifier", codeVerifier);
    }
    co_yield GetToken(std::move(form), std::move(tokenEndpoint));
}

// Sends the form and ends with one event, either AccountTokenError or, through
// OnAccountTokenReceived, AccountTokenReceived. The checks run from the transport to the content,
// and each failure leaves the routine at once, so a later check can rely on the earlier ones.
Platform::Engine::Routine OAuthAuthentication::GetToken(Platform::Net::UrlEncodedForm postDataForm,
                                                        std::string tokenEndpoint)
{
    using Mirabon::Net::Http::WebRequestBuilder;
    auto request = WebRequestBuilder::BuildRequest("POST", tokenEndpoint, kRequestTimeoutSeconds);
    WebRequestBuilder::AppendFormData(request, postDataForm.Encode());
    request->SetRequestHeader("Accept", "application/json");
    request->SetRequestHeader("Content-Type", "application/x-www-form-urlencoded");
    for (const auto& [name, value] : additionalHeadersParameters) {
        request->SetRequestHeader(name, value);
    }
    co_yield SendRoutine(request);

    // The same text is read twice, first as an error body and then as a token.
    const std::string body = request->DownloadedText();
    std::shared_ptr<JsonError> error;
    // A parse failure is not reported yet, because a failed request often answers with an HTML
    // page. The status check below must still be able to give its code.
    try {
        error = ParseFromJson<JsonError>(body, "JsonError");
    } catch (const HLDN::Core::ArgumentException&) {
        error = nullptr;
    }
    // Any status but 200 counts as a failure, even 201. A 400 with the description "code expired"
    // gives "Error 400 --> code expired"; a body that could not be parsed leaves the part after
    // the arrow empty.
    if (request->result == Platform::Net::HttpResult::ConnectionError || request->responseCode != 200) {
        AccountTokenError.Invoke("Error " + std::to_string(request->responseCode) + " --> " +
                                 (error ? error->error_description : std::string()));
        co_return;
    }
    if (!error) {
        // A body that is no JSON holds no token: the caller must learn that the sign-in failed.
        AccountTokenError.Invoke("OAuthAuthentication : the token response is no JSON");
        co_return;
    }
    // A token answer also parses as JsonError, with an empty error field. A filled one marks a
    // refusal even though the status is 200.
    if (!error->error.empty()) {
        AccountTokenError.Invoke("Error : " + error->error + "\n" + error->error_description);
        co_return;
    }
    TokenPtr token;
    try {
        token = ParseFromJson<AuthorizationToken>(body, "AuthorizationToken");
    } catch (const HLDN::Core::ArgumentException& e) {
        // The message comes from ThrowParseError and holds the length of the body, not its text,
        // so it can be passed on to listeners.
        AccountTokenError.Invoke(e.what());
        co_return;
    }
    OnAccountTokenReceived(token);
}

void OAuthAuthentication::OnAccountTokenReceived(const TokenPtr& token)
{
    // A time that is already set is kept; otherwise the moment of arrival is used. It is set
    // before the event, so listeners receive a stamped token. The token must not be null here.
    if (token->IssuedAtIsNull()) {
        token->SetIssuedAt(Platform::Core::DateTime::UtcNow().ToLocalTime());
    }
    AccountTokenReceived.Invoke(token);
}

// Must be called from inside a catch block, as ParseFromJson does: throw_with_nested attaches the
// exception being handled at that moment. Since it does not return, ParseFromJson needs no return
// value after its catch.
void OAuthAuthentication::ThrowParseError(const std::string& data, const char* typeName)
{
    // The text may be a token answer: only its length goes into the message.
    std::throw_with_nested(HLDN::Core::ArgumentException("OAuthAuthentication : Failed to parse data : ' " +
                                                         std::to_string(data.size()) + " characters ' into " +
                                                         typeName));
}

bool OAuthAuthentication::VerifyAndResetState(const std::string& authorizationState)
{
    // The comparison is stored before the state is cleared, because an empty state makes the first
    // test true for any input.
    const bool same = state.empty() || state == authorizationState;
    state.clear();
    return same;
}

// Revokes the access token and then the refresh token, one after the other, and stops at the first
// failure. RevokeTokenComplete is raised only when every request sent has succeeded. An empty
// endpoint or a null token ends the routine with a log entry and no event.
Platform::Engine::Routine OAuthAuthentication::DoRevokeToken(std::string revokeTokenEndpoint,
                                                             TokenPtr authorizationToken)
{
    if (revokeTokenEndpoint.empty()) {
        Platform::Core::LogError("revokeToken endpoint is null");
        co_return;
    }
    if (!authorizationToken) {
        Platform::Core::Log("no token to revoke");
        co_return;
    }
    // A routine hands back no result, so the outcome travels through this shared flag. It needs no
    // reset between the two requests, because a failure of the first ends the routine.
    auto failed = std::make_shared<bool>(false);
    co_yield RevokeToken(revokeTokenEndpoint, authorizationToken->AccessToken(), "access_token", failed);
    if (*failed) {
        co_return;
    }
    // A token without a refresh token is complete after the first request.
    if (!authorizationToken->RefreshToken().empty()) {
        co_yield RevokeToken(revokeTokenEndpoint, authorizationToken->RefreshToken(), "refresh_token", failed);
        if (*failed) {
            co_return;
        }
    }
    Platform::Core::Log("RevokeToken complete");
    RevokeTokenComplete.Invoke();
}

Platform::Engine::Routine OAuthAuthentication::RevokeToken(std::string endpoint, std::string token,
                                                           std::string tokenTypeHint, std::shared_ptr<bool> failed)
{
    using Mirabon::Net::Http::WebRequestBuilder;
    auto request = WebRequestBuilder::BuildRequest("POST", endpoint, kRequestTimeoutSeconds);
    // Each token goes bare, as RFC 7009 asks (a "Bearer " prefix makes the server
    // answer 200 and revoke nothing); a public client is told apart by its id.
    Platform::Net::UrlEncodedForm form;
    form.AddField("token", token);
    form.AddField("token_type_hint", tokenTypeHint);
    // The id comes from the stored settings, while the token requests take theirs from the caller.
    form.AddField("client_id", settings.clientId);
    WebRequestBuilder::AppendFormData(request, form.Encode());
    WebRequestBuilder::SetHeaders(request, &additionalHeadersParameters);
    co_yield SendRoutine(request);
    // Both conditions are needed: the transport must have succeeded and the status must be exactly
    // 200, so a 204 is reported as an error.
    if (request->result != Platform::Net::HttpResult::Success || request->responseCode != 200) {
        // The text names the kind of token, "access_token" or "refresh_token", and not its value,
        // since it goes both to the log and to listeners.
        const std::string text =
            "Error revoking " + tokenTypeHint + " " + std::to_string(request->responseCode) + " --> " + request->error;
        Platform::Core::LogError(text);
        *failed = true;
        // The flag is already set when listeners run, and DoRevokeToken reads it once this routine
        // has ended.
        RevokeTokenError.Invoke(text);
    }
}

} // namespace HLDN::Backend::OAuth
