/*
 * Computes an MD5 digest in one library call and turns a failure into an exception.
 */
#include "platform/crypto/Md5.h"

#include "platform/crypto/CryptoLibrary.h"

#include <memory>
#include <stdexcept>

namespace Platform::Crypto {

Md5Digest Md5(std::span<const std::uint8_t> bytes)
{
    Md5Digest digest{};
    unsigned int length = 0;
    // The one-shot call keeps no context between digests.
    const CryptoLibrary& crypto = CryptoLibrary::Get();
    // A size other than 16 throws as well, so no partly filled digest is returned.
    if (crypto.digest(bytes.data(), bytes.size(), digest.data(), &length, crypto.md5(), nullptr) != 1 ||
        length != digest.size()) {
        throw std::runtime_error("MD5 digest failed");
    }
    return digest;
}

} // namespace Platform::Crypto
