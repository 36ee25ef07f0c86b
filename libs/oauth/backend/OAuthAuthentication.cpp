#include "libs/oauth/backend/OAuthAuthentication.h"

#include "libs/oauth/AuthorizationRequestBuilder.h"
#include "libs/oauth/CodeVerifierGenerator.h"
#include "platform/core/Log.h"
#include "platform/os/Browser.h"
#include "platform/os/BrowserUtils.h"
#include "platform/os/RuntimePlatform.h"

#include <algorithm>

namespace HLDN::Backend::OAuth {

using Platform::Os::Browser;
using Quillet::OAuth::CodeVerifierGenerator;

namespace {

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
    codeVerifier = GenerateCodeVerifier();
    // 128 random bits: a guessable state would let a forged redirect through.
    std::vector<std::uint8_t> bits(16);
    secureRandom.NextBytes(&bits);
    state = CodeVerifierGenerator::Encode(bits);
    std::string url = Quillet::OAuth::AuthorizationRequestBuilder::Build(
        authorizationEndpoint, clientID, state, redirectURI, scopes, ShaAndUrlEncode(codeVerifier), "S256");
    for (const auto& [key, value] : additionalAuthorizationParameters) {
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
    Parameters pairs{{"response_type", "code"},
                     {"scope", ""},
                     {"redirect_uri", Browser::EscapeDataString(redirectURI)},
                     {"client_id", Browser::EscapeDataString(clientID)},
                     {"access_type", "offline"},
                     {"prompt", "consent"}};
    pairs[1].second = ScopeText(scopes);
    for (const auto& [key, value] : additionalAuthorizationParameters) {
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
    return authorizationEndpoint + "?" + query;
}

void OAuthAuthentication::LogRequest(const std::string& clientID, const std::string& authorizationEndpoint,
                                     const std::vector<std::string>& scopes, const Parameters& parameters)
{
    std::string extra;
    for (const auto& [key, value] : parameters) {
        extra += "," + key + "=" + value;
    }
    Platform::Core::Log(clientID + "," + authorizationEndpoint + "," + std::to_string(scopes.size()) + extra);
}

void OAuthAuthentication::SendAuthorizationRequest(const std::string& redirectURI, const std::string& clientID,
                                                   const std::string& authorizationEndpoint,
                                                   const std::vector<std::string>& scopes,
                                                   const Parameters& additionalAuthorizationParameters)
{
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
    OpenURLInBrowser(BuildAuthorizationUrlWithoutPKCE(redirectURI, clientID, authorizationEndpoint, scopes,
                                                      additionalAuthorizationParameters));
}

void OAuthAuthentication::OpenURLInBrowser(const std::string& url)
{
    using Platform::Os::RuntimePlatform;
    const RuntimePlatform platform = Platform::Os::Runtime::platform();
    const bool fullscreen =
        (platform == RuntimePlatform::Android && settings.androidBrowserSettings == AndroidBrowserSettings::Fullscreen) ||
        (platform == RuntimePlatform::IPhonePlayer && settings.iOSBrowserSettings == IOSBrowserSettings::Fullscreen);
    Platform::Os::BrowserUtils::PlatformBrowser()->OpenURL(url, false, fullscreen);
}

} // namespace HLDN::Backend::OAuth
