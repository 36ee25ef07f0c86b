/*
 * Checks the verifier and challenge against a published pair and then over many random draws, and
 * tests the limits of the random source beneath them. The random tests assert properties that hold
 * for each draw, such as length, alphabet and range, because no particular value can be expected.
 */
#include "libs/oauth/CodeVerifierGenerator.h"
#include "libs/oauth/CryptoRandom.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Quillet::OAuth {
namespace {

TEST(CodeVerifierGenerator, ReproducesTheStandardsS256Pair)
{
    // This is the worked example of RFC 7636, so it tests hashing and encoding together against a
    // result from outside this code.
    EXPECT_EQ(CodeVerifierGenerator::ShaAndUrlEncode("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"),
              "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");
}

TEST(CodeVerifierGenerator, VerifiersAre43CharactersOfTheAlphabetWithAnUnpaddedChallenge)
{
    const std::string alphabet = CodeVerifierGenerator::CODE_VERIFIER_VALID_CHARACTERS;
    // 26 lower-case letters, 26 capitals, 10 digits and 4 marks make 66.
    ASSERT_EQ(alphabet.size(), 66u);
    CryptoRandom random;
    std::string previous;
    for (int i = 0; i < 200; ++i) {
        const CodeVerifier v = CodeVerifierGenerator::Create(random);
        ASSERT_EQ(v.codeVerifier.size(), 43u);
        EXPECT_EQ(v.codeVerifier.find_first_not_of(alphabet), std::string::npos) << v.codeVerifier;
        ASSERT_EQ(v.codeChallenge.size(), 43u);
        EXPECT_EQ(v.codeChallenge.find_first_of("=+/"), std::string::npos) << v.codeChallenge;
        EXPECT_EQ(v.codeChallenge, CodeVerifierGenerator::ShaAndUrlEncode(v.codeVerifier));
        EXPECT_EQ(v.method, "S256");
        // Only neighbouring verifiers are compared, which is enough to catch a generator that
        // repeats itself.
        EXPECT_NE(v.codeVerifier, previous);
        previous = v.codeVerifier;
    }
}

TEST(CodeVerifierGenerator, EncodeIsBase64UrlWithoutPadding)
{
    // The first three bytes are "+/+/" in plain Base64 and become "-_-_", which covers both
    // replaced characters. The fourth gives "AA==" and loses its padding.
    const std::vector<std::uint8_t> bytes{0xFB, 0xFF, 0xBF, 0x00};
    EXPECT_EQ(CodeVerifierGenerator::Encode(bytes), "-_-_AA");
    EXPECT_EQ(CodeVerifierGenerator::Encode(std::vector<std::uint8_t>{}), "");
}

TEST(CryptoRandom, RangesAndArgumentErrors)
{
    CryptoRandom random;
    bool sawTop = false;
    for (int i = 0; i < 5000; ++i) {
        // In 5000 draws from 66 values the chance of never seeing 65 is negligible, so the check
        // after the loop does not fail by bad luck.
        const int n = random.Next(66);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 66) << "Next(66) never returns 66";
        sawTop = sawTop || n == 65;
        // The lower bound is included and the upper one is not: the results run from -3 to 1.
        const int m = random.Next(-3, 2);
        ASSERT_GE(m, -3);
        ASSERT_LT(m, 2);
        ASSERT_GE(random.Next(), 0);
        const double d = random.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
    EXPECT_TRUE(sawTop) << "the top of the range is drawn too";
    // Equal bounds return that bound instead of failing; only a reversed range or a negative limit
    // throws.
    EXPECT_EQ(random.Next(5, 5), 5);
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_THROW(random.Next(6, 5), std::out_of_range);
    EXPECT_THROW(random.Next(-1), std::out_of_range);
    // A null buffer is reported as a bad argument, a different type from the range errors above.
    EXPECT_THROW(random.NextBytes(nullptr), std::invalid_argument);
    // The widest range does not overflow.
    const int wide = random.Next(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(CryptoRandom, ASeedChangesNothing)
{
    // Both objects get the same seed, and 16 bytes are enough to make an accidental match
    // practically impossible.
    CryptoRandom first(7);
    CryptoRandom second(7);
    std::vector<std::uint8_t> a(16);
    std::vector<std::uint8_t> b(16);
    first.NextBytes(&a);
    second.NextBytes(&b);
    EXPECT_NE(a, b) << "equal seeds draw different bytes";
}

} // namespace
} // namespace Quillet::OAuth
