#pragma once
// OpenSSL's libcrypto, opened with the first digest, encoding or random bytes
// asked for: most starts of the game ask for none and map none of it.

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace Platform::Crypto {

struct CryptoLibrary {
    decltype(&::SHA256) sha256 = nullptr;
    decltype(&::EVP_Digest) digest = nullptr;
    decltype(&::EVP_md5) md5 = nullptr;
    decltype(&::EVP_EncodeBlock) encodeBlock = nullptr;
    decltype(&::RAND_bytes) randomBytes = nullptr;

    // The library with every entry point bound; throws std::runtime_error
    // naming what is missing when it cannot be loaded.
    static const CryptoLibrary& Get();
};

} // namespace Platform::Crypto
