/*
 * Compares digests with known hexadecimal values and checks that random filling changes a buffer
 * and differs between two draws.
 */
#include "platform/crypto/Sha256.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Platform::Crypto {
namespace {

// Writes the high nibble of each byte first, so 0xE3 becomes "e3" and 32 bytes give 64 characters.
std::string Hex(const std::array<std::uint8_t, 32>& digest)
{
    static const char* const digits = "0123456789abcdef";
    std::string text;
    for (const auto b : digest) {
        text += digits[b >> 4];
        text += digits[b & 0x0F];
    }
    return text;
}

TEST(Sha256, MatchesTheReferenceVectors)
{
    // The empty text covers input without bytes. The last text has 56 bytes, so its padding no
    // longer fits one 64-byte block and a second one is hashed.
    const std::pair<std::string, std::string> cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    };
    for (const auto& [text, expected] : cases) {
        const std::vector<std::uint8_t> bytes(text.begin(), text.end());
        EXPECT_EQ(Hex(Sha256(bytes)), expected) << text;
    }
}

TEST(SecureRandomBytes, FillsTheWholeBuffer)
{
    // 64 zero bytes left as they were would be a one in 2^512 draw.
    std::vector<std::uint8_t> a(64, 0), b(64, 0);
    SecureRandomBytes(a);
    SecureRandomBytes(b);
    EXPECT_NE(a, std::vector<std::uint8_t>(64, 0));
    // Equal buffers would mean that the source repeats itself.
    EXPECT_NE(a, b);
    SecureRandomBytes(std::span<std::uint8_t>{});  // nothing to fill is no failure
}

} // namespace
} // namespace Platform::Crypto
