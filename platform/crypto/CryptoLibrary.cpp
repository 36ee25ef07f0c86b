/*
 * Binds the libcrypto functions once, on first use, and hands out the same table afterwards.
 */
#include "platform/crypto/CryptoLibrary.h"

#include "platform/core/SharedLibrary.h"

#include <stdexcept>
#include <string>

namespace Platform::Crypto {

namespace {

struct Loaded {
    CryptoLibrary entries;
    std::string failure;
};

Loaded Load()
{
    Loaded loaded;
    static Core::SharedLibrary library("libcrypto.so.3");
    bool found = library.IsOpen();
    // Bind stands before && so that it runs for every name, even after an earlier failure.
    const auto bind = [&](auto& entry, const char* name) { found = library.Bind(entry, name) && found; };
    CryptoLibrary& l = loaded.entries;
    bind(l.sha256, "SHA256");
    bind(l.digest, "EVP_Digest");
    bind(l.md5, "EVP_md5");
    bind(l.encodeBlock, "EVP_EncodeBlock");
    bind(l.randomBytes, "RAND_bytes");
    if (!found) {
        loaded.failure = library.error();
    }
    return loaded;
}

} // namespace

const CryptoLibrary& CryptoLibrary::Get()
{
    // A failure is stored, not thrown, during initialization, so later calls report it again
    // without another attempt to load.
    static const Loaded loaded = Load();
    if (!loaded.failure.empty()) {
        throw std::runtime_error("libcrypto unavailable: " + loaded.failure);
    }
    return loaded.entries;
}

} // namespace Platform::Crypto
