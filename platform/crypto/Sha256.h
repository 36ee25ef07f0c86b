#pragma once
// SHA-256 digests (FIPS 180-4) and bytes from the operating system's secure
// random source.

#include <array>
#include <cstdint>
#include <span>

namespace Platform::Crypto {

std::array<std::uint8_t, 32> Sha256(std::span<const std::uint8_t> bytes);

// Fills the buffer; throws std::runtime_error when the source fails.
void SecureRandomBytes(std::span<std::uint8_t> buffer);

} // namespace Platform::Crypto
