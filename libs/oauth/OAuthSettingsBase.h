#pragma once
// What the settings records of both sign-in clients share: endpoints, scopes,
// client id and redirect, from a settings asset. The older redirect form (scheme and path) is folded into
// redirectUri when the record is read. The client secret, when there is one, is
// sent to the token endpoint only and never logged.

#include "platform/io/serialization/Serializable.h"

#include <string>
#include <vector>

namespace Quillet::OAuth {

struct AdditionalAuthorizationParameter : Platform::Io::Serializable {
    std::string key;
    std::string value;
    void VisitFields(Platform::Io::FieldVisitor& fields) override;
};

class OAuthSettingsBase : public Platform::Io::Serializable {
public:
    std::string authorizationEndpoint;
    std::string tokenEndpoint;
    std::string revokeTokenEndpoint;
    std::vector<std::string> scope{"public"};
    // The asynchronous client reads neither.
    std::vector<AdditionalAuthorizationParameter> additionalAuthorizationParameters;
    bool disablePKCE = false;
    std::string clientId;
    std::string clientSecret;
    // Resource path of the page the loopback redirect listener answers with.
    std::string redirectHtmlPage;
    std::string redirectUri;
    std::string customUriScheme;
    std::string redirectPath;
    std::string sessionDestructionEndpoint;

    void VisitFields(Platform::Io::FieldVisitor& fields) override;
    void OnAfterDeserialize() override;
    void OnBeforeSerialize() override;
};

} // namespace Quillet::OAuth
