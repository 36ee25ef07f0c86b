#pragma once
// The blob-storage emulator that scripts/test starts on loopback for the cloud
// tests, as its environment describes it: ZOV_AZURITE_URL, ZOV_AZURITE_ACCOUNT,
// ZOV_AZURITE_KEY (Base64) and ZOV_AZURITE_CA (the PEM file of the CA that signed
// its certificate).

#include <string>

namespace Platform::Testing {

struct BlobEmulator {
    std::string url;
    std::string account;
    std::string key;
    std::string caFile;

    // Throws when the emulator is not described: a test that needs it then
    // fails, telling how to start it.
    static BlobEmulator FromEnvironment();
};

} // namespace Platform::Testing
