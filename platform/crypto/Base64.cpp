/*
 * Encodes through libcrypto but decodes by itself with a lookup table built at compile time.
 * Decoding checks the length, sets the trailing padding aside, and turns each four symbols into
 * three bytes; whatever does not fit ends in Invalid, which throws.
 */
#include "platform/crypto/Base64.h"

#include "platform/crypto/CryptoLibrary.h"

namespace Platform::Crypto {

namespace {

// The value of each alphabet character, 0xFF for any other byte.
struct DecodeTable {
    std::uint8_t values[256];
    constexpr DecodeTable() : values()
    {
        for (auto& v : values) {
            v = 0xFF;
        }
        const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (std::uint8_t i = 0; i < 64; ++i) {
            values[static_cast<unsigned char>(alphabet[i])] = i;
        }
    }
};
constexpr DecodeTable kDecode;

[[noreturn]] void Invalid(const char* why)
{
    throw Base64FormatError(std::string("The input is not a valid Base-64 string: ") + why);
}

} // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes)
{
    // Each started group of three bytes takes four characters, so 4 bytes need 8. The NUL that
    // EVP_EncodeBlock adds lands on the string's own terminator.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    if (!bytes.empty()) {
        // EVP_EncodeBlock writes no line breaks, unlike the streaming encoder.
        const int written = CryptoLibrary::Get().encodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                                             bytes.data(), static_cast<int>(bytes.size()));
        text.resize(static_cast<std::size_t>(written));
    }
    return text;
}

std::vector<std::uint8_t> Base64::Decode(std::string_view text)
{
    if (text.size() % 4 != 0) {
        Invalid("its length is not a multiple of 4");
    }
    std::size_t padding = 0;
    // Takes off two '=' at most; any other stays among the symbols, where the table refuses it, as
    // in "Z===".
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    // Cannot go below zero: padding implies at least four characters. Eight characters with two
    // '=' give 4 bytes.
    std::vector<std::uint8_t> bytes(3 * (text.size() / 4) - padding);
    std::uint8_t* out = bytes.data();
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t symbols = text.size() - padding;
    // Collects 6 bits per symbol. For "Zg==" the values 25 and 32 make 1632, and shifting out the
    // 4 spare bits leaves 102, the letter f.
    std::uint32_t group = 0;
    for (std::size_t i = 0; i < symbols; ++i) {
        const std::uint8_t value = kDecode.values[in[i]];
        if (value == 0xFF) {
            Invalid("unexpected character");
        }
        group = (group << 6) | value;
        if (i % 4 == 3) {
            *out++ = static_cast<std::uint8_t>(group >> 16);
            *out++ = static_cast<std::uint8_t>(group >> 8);
            *out++ = static_cast<std::uint8_t>(group);
            group = 0;
        }
    }
    // The last, padded group: two symbols give one byte, three give two.
    if (padding == 2) {
        *out = static_cast<std::uint8_t>(group >> 4);
    } else if (padding == 1) {
        *out++ = static_cast<std::uint8_t>(group >> 10);
        *out = static_cast<std::uint8_t>(group >> 2);
    }
    return bytes;
}

} // namespace Platform::Crypto
