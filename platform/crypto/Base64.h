#pragma once
// Standard Base64 (RFC 4648, section 4) with padding.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Crypto {

class Base64FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // Strict: only the alphabet, padded to a multiple of four characters;
    // anything else throws Base64FormatError.
    static std::vector<std::uint8_t> Decode(std::string_view text);
};

} // namespace Platform::Crypto
