/*
 * Builds the emulator's description from four environment variables and throws at the first one
 * that is missing.
 */
#include "platform/testing/BlobEmulator.h"

#include <cstdlib>
#include <stdexcept>

namespace Platform::Testing {

BlobEmulator BlobEmulator::FromEnvironment()
{
    const auto read = [](const char* name) {
        const char* value = std::getenv(name);
        // Set but empty counts as missing too.
        if (value == nullptr || *value == '\0') {
            throw std::runtime_error(std::string(name) +
                                     " is not set: run the tests through scripts/test, or start the emulator with "
                                     "'. scripts/azurite/start.sh && zov_start_azurite' first");
        }
        return std::string(value);
    };
    // Braces evaluate left to right, so with several unset the URL is named first.
    return {read("ZOV_AZURITE_URL"), read("ZOV_AZURITE_ACCOUNT"), read("ZOV_AZURITE_KEY"), read("ZOV_AZURITE_CA")};
}

} // namespace Platform::Testing
