#pragma once
// Takes the authorization code and state out of addresses opened into the app
// (URLOpened) and raises AuthorizationCodeReceived with them, or
// AuthorizationErrorReceived for a redirect that carries an error and no code
// (a refused consent: no code will follow); on Android the
// launch intent is read again at every return from pause. Addresses are logged
// with their credentials (code and tokens) masked, and a code (or an error
// redirect) is handed on once: the launch intent still holds a spent one at
// every later resume.

#include "platform/core/Event.h"
#include "platform/engine/Component.h"

#include <set>
#include <string>
#include <vector>

namespace Quillet::OAuth {

struct AuthorizationCodeEvent {
    std::string code;
    std::string state;
};

struct AuthorizationErrorEvent {
    std::string error;
    std::string state;
};

class DeepLinkListener : public Platform::Engine::Component {
public:
    Platform::Core::Event<const AuthorizationCodeEvent&> AuthorizationCodeReceived;
    Platform::Core::Event<const AuthorizationErrorEvent&> AuthorizationErrorReceived;
    std::vector<std::string> schemesToIgnore;
    std::vector<std::string> urlsToIgnore;

    void IgnoreScheme(const std::string& scheme);
    void IgnoreUrl(const std::string& url);
    void URLOpened(const std::string& url);
    void OnAuthCodeReceived(const std::string& code, const std::string& state);
    void OnApplicationPause(bool paused) override;
    void OnEnable() override;
    void OnDisable() override;

    // The value of the query parameter named exactly `name`, percent-decoded ("+"
    // is a blank), from the first such parameter of the query (between "?" and
    // "#"); empty when there is none. A name that only ends in `name` (such as
    // "error_code" for "code") does not match.
    static std::string GetParameterValueFromUrl(const std::string& url, const std::string& name);
    // The address with the values of "code" and of the token parameters masked.
    static std::string RedactUrl(const std::string& url);

private:
    std::set<std::string> m_DeliveredCodes;
    std::set<std::string> m_DeliveredErrorUrls;
    Platform::Core::EventToken m_Activated = 0;
};

} // namespace Quillet::OAuth
