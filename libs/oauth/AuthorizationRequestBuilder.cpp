/*
 * Puts together the URL that opens a sign-in, with the parameters in a fixed order and the
 * optional ones last. The endpoint goes in as it stands; every value after it is escaped.
 */
#include "libs/oauth/AuthorizationRequestBuilder.h"

#include "platform/os/Browser.h"

namespace Quillet::OAuth {

std::string AuthorizationRequestBuilder::Build(const std::string& authorizationEndpoint, const std::string& clientID,
                                               const std::string& state, const std::string& redirectURI,
                                               const std::vector<std::string>& scopes, const std::string& codeChallenge,
                                               const std::string& codeChallengeMethod)
{
    using Platform::Os::Browser;
    std::string joined;
    for (std::size_t i = 0; i < scopes.size(); ++i) {
        joined += (i == 0 ? "" : " ") + scopes[i];
    }
    // Escaping follows the joining, so the blanks between scopes become %20: "openid" and
    // "offline_access" give "openid%20offline_access".
    const std::string scopeText = Browser::EscapeDataString(joined);
    const char* separator = authorizationEndpoint.find('?') == std::string::npos ? "?" : "&";
    std::string url = authorizationEndpoint + separator +
                      "response_type=code&client_id=" + Browser::EscapeDataString(clientID) +
                      "&code_challenge=" + Browser::EscapeDataString(codeChallenge) +
                      "&code_challenge_method=" + Browser::EscapeDataString(codeChallengeMethod) +
                      "&state=" + Browser::EscapeDataString(state);
    // An empty redirect is left out altogether, not sent as a parameter without a value; the scope
    // below follows the same rule.
    if (!redirectURI.empty()) {
        url += "&redirect_uri=" + Browser::EscapeDataString(redirectURI);
    }
    if (!scopeText.empty()) {
        url += "&scope=" + scopeText;
    }
    return url;
}

} // namespace Quillet::OAuth
