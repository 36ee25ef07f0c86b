#pragma once
// The deep-link listener of one authorization request: it hands the code and
// state of a redirect to its callback, or the error the authorization server
// redirected with in place of a code. Links with neither are ignored.

#include "libs/oauth/IDeepLinkListener.h"

#include <functional>
#include <string>

namespace Quillet::OAuth {

class AuthTokenListener : public IDeepLinkListener {
public:
    using CodeCallback = std::function<void(const std::string& code, const std::string& state)>;
    using ErrorCallback = std::function<void(const std::string& error, const std::string& state)>;

    AuthTokenListener(CodeCallback onAuthorizationCodeReceived, ErrorCallback onAuthorizationError);

    // Not used: the client never hands a listener the launch address.
    Platform::Async::Task<> OnLaunchWithDeepLink(const std::string& url) override;
    Platform::Async::Task<> OnDeepLinkActivated(const std::string& url) override;
    void Dispose() override;

private:
    CodeCallback onAuthorizationCodeReceived;
    ErrorCallback onAuthorizationError;
};

} // namespace Quillet::OAuth
