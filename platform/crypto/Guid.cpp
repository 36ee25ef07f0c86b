/*
 * Draws sixteen random bytes, stamps the version and variant bits into them and writes them out as
 * hyphenated hexadecimal text.
 */
#include "platform/crypto/Guid.h"

#include "platform/crypto/Sha256.h"

#include <array>
#include <cstdint>

namespace Platform::Crypto {

std::string NewGuid()
{
    std::array<std::uint8_t, 16> bytes{};
    SecureRandomBytes(bytes);
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    // The top two bits become 10, so 0xFF turns into 0xBF and the digit is 8, 9, a or b.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    static const char* const digits = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text += '-';
        }
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    return text;
}

} // namespace Platform::Crypto
