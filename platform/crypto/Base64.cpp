#include "platform/crypto/Base64.h"

#include <openssl/evp.h>

namespace Platform::Crypto {

namespace {

bool InAlphabet(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

} // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes)
{
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    if (!bytes.empty()) {
        // EVP_EncodeBlock writes no line breaks, unlike the streaming encoder.
        const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                            static_cast<int>(bytes.size()));
        text.resize(static_cast<std::size_t>(written));
    }
    return text;
}

std::vector<std::uint8_t> Base64::Decode(std::string_view text)
{
    if (text.size() % 4 != 0) {
        throw Base64FormatError("The input is not a valid Base-64 string: its length is not a multiple of 4");
    }
    // EVP_DecodeBlock skips blanks and accepts padding anywhere; check the form first.
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    for (std::size_t i = 0; i + padding < text.size(); ++i) {
        if (!InAlphabet(text[i])) {
            throw Base64FormatError("The input is not a valid Base-64 string: unexpected character");
        }
    }
    std::vector<std::uint8_t> bytes(3 * (text.size() / 4));
    if (!text.empty()) {
        const int written = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                            static_cast<int>(text.size()));
        if (written < 0) {
            throw Base64FormatError("The input is not a valid Base-64 string");
        }
        // The block decoder counts padding as zero bytes.
        bytes.resize(static_cast<std::size_t>(written) - padding);
    }
    return bytes;
}

} // namespace Platform::Crypto
