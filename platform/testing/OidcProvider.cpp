#include "platform/testing/OidcProvider.h"

#include <cstdlib>
#include <stdexcept>

namespace Platform::Testing {

OidcProvider OidcProvider::FromEnvironment()
{
    const auto read = [](const char* name) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') {
            throw std::runtime_error(std::string(name) +
                                     " is not set: run the tests through scripts/test, or start the provider "
                                     "with '. scripts/oidc/start.sh && zov_start_oidc'");
        }
        return std::string(value);
    };
    return {read("ZOV_OIDC_ISSUER"), read("ZOV_OIDC_CLIENT_ID"), read("ZOV_OIDC_REDIRECT_URI"), read("ZOV_OIDC_CA")};
}

} // namespace Platform::Testing
