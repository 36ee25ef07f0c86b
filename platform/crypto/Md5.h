#pragma once
// MD5 digests (OpenSSL). MD5 is no protection against a forger: the cloud store
// uses it only as a checksum of content and as a version tag.

#include <array>
#include <cstdint>
#include <span>

namespace Platform::Crypto {

using Md5Digest = std::array<std::uint8_t, 16>;

Md5Digest Md5(std::span<const std::uint8_t> bytes);

} // namespace Platform::Crypto
