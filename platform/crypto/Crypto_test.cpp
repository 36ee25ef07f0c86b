/*
 * Compares the digests and Base64 with known input and output pairs, and checks that random bytes
 * really fill a buffer. Bytes turns literals into input, and Hex turns a digest into text that can
 * be compared with the published form.
 */
#include "platform/crypto/Base64.h"
#include "platform/crypto/Md5.h"
#include "platform/crypto/Sha256.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

using Platform::Crypto::Base64;
using Platform::Crypto::Base64FormatError;
using Platform::Crypto::Md5;

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

// Writes the high four bits first, so the byte 0xD4 becomes "d4", in lower case like the expected
// strings.
std::string Hex(std::span<const std::uint8_t> digest)
{
    static const char* const digits = "0123456789abcdef";
    std::string hex;
    for (const auto byte : digest) {
        hex += digits[byte >> 4];
        hex += digits[byte & 15];
    }
    return hex;
}

TEST(Md5, MatchesTheReferenceVectors)
{
    // The last input has 80 characters, more than one 64-byte block, so it also covers carrying
    // state between blocks.
    const std::pair<std::string, std::string> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(Hex(Md5(Bytes(input))), expected) << '"' << input << '"';
    }
}

TEST(Base64, EncodesWithPaddingAndDecodesBack)
{
    // The lengths cover no padding, one '=' and two. The last case states its size because it
    // holds a NUL, and its result uses '/', near the end of the alphabet.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\xff\xfe\x00", 3), "//4A"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(Bytes(bytes)), text);
        EXPECT_EQ(Base64::Decode(text), Bytes(bytes)) << text;
    }
}

TEST(Base64, RefusesWhatIsNotStandardBase64)
{
    // Some fail on length, such as "Zg=" and "Zm9v\n". The others have a full group but hold
    // characters of the URL variant, as in "Zm-_", or a '=' where a symbol belongs, as in "Zg=a".
    for (const char* text : {"Zg=", "Zm9", "Zm 9v", "Zm9v\n", "Zm-_", "=Zm9", "Z===", "Zg=a"}) {
        EXPECT_THROW(Base64::Decode(text), Base64FormatError) << '"' << text << '"';
    }
}

TEST(Sha256, MatchesTheReferenceVectors)
{
    // The 56-character input fits one block, but its padding and length field do not, so a second
    // block is needed.
    const std::pair<std::string, std::string> cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    };
    for (const auto& [text, expected] : cases) {
        const std::vector<std::uint8_t> bytes(text.begin(), text.end());
        EXPECT_EQ(Hex(Platform::Crypto::Sha256(bytes)), expected) << text;
    }
}

TEST(SecureRandomBytes, FillsTheWholeBuffer)
{
    // 64 zero bytes left as they were would be a one in 2^512 draw.
    std::vector<std::uint8_t> a(64, 0), b(64, 0);
    Platform::Crypto::SecureRandomBytes(a);
    Platform::Crypto::SecureRandomBytes(b);
    EXPECT_NE(a, std::vector<std::uint8_t>(64, 0));
    // Two draws must differ too, which a fixed non-zero filling would not pass.
    EXPECT_NE(a, b);
    Platform::Crypto::SecureRandomBytes(std::span<std::uint8_t>{}); // nothing to fill is no failure
}

} // namespace
