#pragma once
// The per-frame sign-in client's authorization request, with PKCE or, when its
// settings disable it, without. Every value in the address is percent-encoded, so
// that an extra parameter cannot add or change another.

#include "libs/oauth/CryptoRandom.h"
#include "libs/oauth/backend/OAuthSettings.h"

#include <string>
#include <utility>
#include <vector>

namespace HLDN::Backend::OAuth {

class OAuthAuthentication {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    static constexpr int CODE_VERIFIER_LENGTH = 43;

    explicit OAuthAuthentication(OAuthSettings settings);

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
    static void LogRequest(const std::string& clientID, const std::string& authorizationEndpoint,
                           const std::vector<std::string>& scopes, const Parameters& parameters);

    OAuthSettings settings;
    Quillet::OAuth::CryptoRandom secureRandom;
};

} // namespace HLDN::Backend::OAuth
