/*
 * Builds the provider record from environment variables, throwing at the first required one that
 * is missing.
 */
#include "platform/testing/OidcProvider.h"

#include <cstdlib>
#include <stdexcept>

namespace Platform::Testing {

OidcProvider OidcProvider::FromEnvironment()
{
    const auto read = [](const char* name) {
        const char* value = std::getenv(name);
        // A variable set to nothing counts as missing here, while the two optional ones come back
        // as empty strings.
        if (value == nullptr || *value == '\0') {
            throw std::runtime_error(std::string(name) +
                                     " is not set: run the tests through scripts/test, or start the provider "
                                     "with '. scripts/oidc/start.sh && zov_start_oidc'");
        }
        return std::string(value);
    };
    const auto optional = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value == nullptr ? "" : value);
    };
    // The braces fill the struct by position, so this order must stay that of its fields.
    return {read("ZOV_OIDC_ISSUER"),
            read("ZOV_OIDC_CLIENT_ID"),
            read("ZOV_OIDC_REDIRECT_URI"),
            read("ZOV_OIDC_CA"),
            optional("ZOV_OIDC_LOOPBACK_REDIRECT_URI"),
            optional("ZOV_OIDC_PLAIN_CLIENT_ID")};
}

} // namespace Platform::Testing
