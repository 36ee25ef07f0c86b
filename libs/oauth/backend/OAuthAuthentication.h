#pragma once
// One sign-in, refresh or revocation of the per-frame client: the authorization
// request, with PKCE or, when its settings disable it, without (a state is made
// and checked either way), and the token and revocation requests as routines
// that the caller runs on its component; results come as events. Every value in
// the address is percent-encoded, so that an extra parameter cannot add or
// change another. No code, token, verifier or secret is logged or put into a
// message.

#include "libs/oauth/CryptoRandom.h"
#include "libs/oauth/backend/AuthorizationToken.h"
#include "libs/oauth/backend/OAuthSettings.h"
#include "platform/core/Event.h"
#include "platform/engine/Routine.h"
#include "platform/io/serialization/ObjectJson.h"
#include "platform/net/MultipartForm.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace HLDN::Backend::OAuth {

// The OAuth error body.
struct JsonError : Platform::Io::Serializable {
    std::string error;
    std::string error_description;
    void VisitFields(Platform::Io::FieldVisitor& fields) override
    {
        fields.Field("error", error);
        fields.Field("error_description", error_description);
    }
};

using TokenPtr = std::shared_ptr<AuthorizationToken>;
using AuthorizationTokenEvent = Platform::Core::Event<const TokenPtr&>;
using AuthorizationErrorEvent = Platform::Core::Event<const std::string&>;
using RevokeTokenEvent = Platform::Core::Event<>;
using RevokeTokenErrorEvent = Platform::Core::Event<const std::string&>;

class OAuthAuthentication {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    using Headers = std::map<std::string, std::string>;
    static constexpr int CODE_VERIFIER_LENGTH = 43;
    // The token endpoint gets as long as the other client gives it.
    static constexpr int kRequestTimeoutSeconds = 10;
    static constexpr const char* grantType = "authorization_code";

    explicit OAuthAuthentication(OAuthSettings settings);
    OAuthAuthentication(OAuthSettings settings, Headers additionalHeadersParameters);

    AuthorizationTokenEvent AccountTokenReceived;
    AuthorizationErrorEvent AccountTokenError;
    RevokeTokenEvent RevokeTokenComplete;
    RevokeTokenErrorEvent RevokeTokenError;

    // Each a routine for the caller's component; its outcome is an event.
    Platform::Engine::Routine DoTokenRequest(std::string code, std::string redirectUri, std::string clientId,
                                             std::string clientSecret, std::string tokenEndpoint);
    Platform::Engine::Routine DoRefreshRequest(std::string clientId, std::string clientSecret,
                                               std::string tokenEndpoint, TokenPtr authorizationToken);
    Platform::Engine::Routine DoRevokeToken(std::string revokeTokenEndpoint, TokenPtr authorizationToken);
    Platform::Engine::Routine GetToken(Platform::Net::UrlEncodedForm postDataForm, std::string tokenEndpoint);
    // Raises RevokeTokenError and sets failed when the request fails.
    Platform::Engine::Routine RevokeToken(std::string endpoint, std::string token, std::string tokenTypeHint,
                                          std::shared_ptr<bool> failed);

    // True when no state was made or the received one is equal; the state is cleared either way.
    bool VerifyAndResetState(const std::string& authorizationState);
    void OnAccountTokenReceived(const TokenPtr& token);

    // Throws HLDN::Core::ArgumentException, with the reader's error nested.
    template <class T>
    static std::shared_ptr<T> ParseFromJson(const std::string& data, const char* typeName);

    // Makes a verifier and a state, and opens the address with PKCE.
    void SendAuthorizationRequest(const std::string& redirectURI, const std::string& clientID,
                                  const std::string& authorizationEndpoint, const std::vector<std::string>& scopes,
                                  const Parameters& additionalAuthorizationParameters = {});
    // Opens the address without PKCE; no verifier and no state are made.
    void SendAuthorizationRequestWithoutPKCE(const std::string& redirectURI, const std::string& clientID,
                                             const std::string& authorizationEndpoint,
                                             const std::vector<std::string>& scopes,
                                             const Parameters& additionalAuthorizationParameters = {});
    std::string GenerateCodeVerifier();
    static std::string ShaAndUrlEncode(const std::string& verifier);
    // Full screen on Android and iOS when their browser settings ask for it.
    void OpenURLInBrowser(const std::string& url);

    // The address of each request, without opening it.
    std::string BuildAuthorizationUrl(const std::string& redirectURI, const std::string& clientID,
                                      const std::string& authorizationEndpoint, const std::vector<std::string>& scopes,
                                      const Parameters& additionalAuthorizationParameters);
    static std::string BuildAuthorizationUrlWithoutPKCE(const std::string& redirectURI, const std::string& clientID,
                                                        const std::string& authorizationEndpoint,
                                                        const std::vector<std::string>& scopes,
                                                        const Parameters& additionalAuthorizationParameters);

    std::string codeVerifier;
    std::string state;

private:
    // 128 random bits, base64url: a guessable state would let a forged redirect through.
    std::string DrawState();
    [[noreturn]] static void ThrowParseError(const std::string& data, const char* typeName);
    static void LogRequest(const std::string& clientID, const std::string& authorizationEndpoint,
                           const std::vector<std::string>& scopes, const Parameters& parameters);

    OAuthSettings settings;
    Headers additionalHeadersParameters;
    Quillet::OAuth::CryptoRandom secureRandom;
};

template <class T>
std::shared_ptr<T> OAuthAuthentication::ParseFromJson(const std::string& data, const char* typeName)
{
    try {
        return Platform::Io::ObjectJson::FromJson<T>(data);
    } catch (const std::exception&) {
        ThrowParseError(data, typeName);
    }
}

} // namespace HLDN::Backend::OAuth
