/*
 * Hashes through the shared CryptoLibrary and fills buffers with its random bytes, throwing when a
 * random draw fails.
 */
#include "platform/crypto/Sha256.h"

#include "platform/crypto/CryptoLibrary.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Platform::Crypto {

std::array<std::uint8_t, 32> Sha256(std::span<const std::uint8_t> bytes)
{
    std::array<std::uint8_t, 32> digest{};
    CryptoLibrary::Get().sha256(bytes.data(), bytes.size(), digest.data());
    return digest;
}

void SecureRandomBytes(std::span<std::uint8_t> buffer)
{
    // RAND_bytes takes an int count: fill larger buffers piecewise.
    constexpr std::size_t chunk = static_cast<std::size_t>(std::numeric_limits<int>::max());
    // An empty buffer skips the loop, so the library is not asked and nothing throws.
    for (std::size_t at = 0; at < buffer.size(); at += chunk) {
        // The last piece is whatever remains, so n always fits the int cast below.
        const std::size_t n = std::min(chunk, buffer.size() - at);
        if (CryptoLibrary::Get().randomBytes(buffer.data() + at, static_cast<int>(n)) != 1) {
            throw std::runtime_error("secure random bytes unavailable");
        }
    }
}

} // namespace Platform::Crypto
