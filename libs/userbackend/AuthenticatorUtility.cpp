/*
 * Answers whether a request may be sent, as a flag with a failure or as an exception. All three
 * functions end in the overload that takes a pointer, which alone holds the rules.
 */
#include "libs/userbackend/AuthenticatorUtility.h"

namespace HLDN::Backend::Authenticator {

void AuthenticatorUtility::AssertAuthenticationReady(const IAuthenticable& service)
{
    std::optional<CannotAuthenticateException> failure;
    if (!CanAuthenticate(service, failure)) {
        throw *failure;
    }
}

bool AuthenticatorUtility::CanAuthenticate(const IAuthenticable& service,
                                           std::optional<CannotAuthenticateException>& failure)
{
    // The returned shared_ptr lives until the call ends, which keeps the raw pointer valid during
    // the check.
    return CanAuthenticate(service.Authenticator().get(), failure);
}

bool AuthenticatorUtility::CanAuthenticate(const IAuthenticator* authenticator,
                                           std::optional<CannotAuthenticateException>& failure)
{
    if (authenticator == nullptr) {
        failure.emplace("Authenticator is null");
        return false;
    }
    if (!authenticator->CanAuthenticate()) {
        failure.emplace("Authentication is not ready");
        return false;
    }
    // Drops a failure left by an earlier call, so failure holds a value exactly when the result is
    // false.
    failure.reset();
    return true;
}

} // namespace HLDN::Backend::Authenticator
