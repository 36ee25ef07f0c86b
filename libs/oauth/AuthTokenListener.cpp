/*
 * Sorts an activated deep link into a code, an error or neither, and calls the matching callback
 * with the link's state. The state is passed on unchecked, so comparing it with the one sent is
 * the callback's task. Dispose empties both callbacks, after which links have no effect.
 */
#include "libs/oauth/AuthTokenListener.h"

#include "libs/oauth/DeepLinkListener.h"

#include <stdexcept>

namespace Quillet::OAuth {

AuthTokenListener::AuthTokenListener(CodeCallback onCode, ErrorCallback onError)
    : onAuthorizationCodeReceived(std::move(onCode)), onAuthorizationError(std::move(onError))
{
}

Platform::Async::Task<> AuthTokenListener::OnLaunchWithDeepLink(const std::string& url)
{
    (void)url;
    // The co_return below is never reached, but it makes this function a coroutine, so the
    // exception goes to the task's promise and not straight out of the call.
    throw std::logic_error("AuthTokenListener.OnLaunchWithDeepLink is not implemented");
    co_return;
}

Platform::Async::Task<> AuthTokenListener::OnDeepLinkActivated(const std::string& url)
{
    const std::string code = DeepLinkListener::GetParameterValueFromUrl(url, "code");
    const std::string state = DeepLinkListener::GetParameterValueFromUrl(url, "state");
    // A code takes precedence: a link with both code and error never reaches the error callback.
    if (!code.empty()) {
        if (onAuthorizationCodeReceived) {
            onAuthorizationCodeReceived(code, state);
        }
        co_return;
    }
    const std::string error = DeepLinkListener::GetParameterValueFromUrl(url, "error");
    // For example, "error=access_denied&state=xy" calls the callback with "access_denied" and
    // "xy".
    if (!error.empty() && onAuthorizationError) {
        onAuthorizationError(error, state);
    }
    co_return;
}

void AuthTokenListener::Dispose()
{
    // Calling an empty std::function throws, which is why OnDeepLinkActivated tests each one
    // first.
    onAuthorizationCodeReceived = nullptr;
    onAuthorizationError = nullptr;
}

} // namespace Quillet::OAuth
