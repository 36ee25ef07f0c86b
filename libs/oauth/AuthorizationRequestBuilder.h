#pragma once
// The authorization URL of the authorization-code grant with PKCE. Every value is
// percent-encoded, so that a client id, redirect or scope holding "&", "#" or a
// blank cannot change the request.

#include <string>
#include <vector>

namespace Quillet::OAuth {

class AuthorizationRequestBuilder {
public:
    static std::string Build(const std::string& authorizationEndpoint, const std::string& clientID,
                             const std::string& state, const std::string& redirectURI,
                             const std::vector<std::string>& scopes, const std::string& codeChallenge,
                             const std::string& codeChallengeMethod);
};

} // namespace Quillet::OAuth
