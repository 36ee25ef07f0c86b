/*
 * Makes the pair that PKCE needs: a random verifier, kept by the client until the code is
 * exchanged, and a challenge derived from it for the authorization URL. The two belong together,
 * since the server hashes the verifier again and compares.
 */
#include "libs/oauth/CodeVerifierGenerator.h"

#include "platform/crypto/Base64.h"
#include "platform/crypto/Sha256.h"

#include <cstring>

namespace Quillet::OAuth {

CodeVerifier CodeVerifierGenerator::Create(CryptoRandom& random)
{
    CodeVerifier verifier;
    verifier.codeVerifier = GenerateCodeVerifier(random);
    verifier.codeChallenge = ShaAndUrlEncode(verifier.codeVerifier);
    verifier.method = "S256";
    return verifier;
}

std::string CodeVerifierGenerator::GenerateCodeVerifier(CryptoRandom& random)
{
    // The upper bound of Next is exclusive, so 66 characters give indexes 0 to 65 and the
    // terminating null is never drawn.
    const int alphabet = static_cast<int>(std::strlen(CODE_VERIFIER_VALID_CHARACTERS));
    std::string verifier;
    verifier.reserve(CODE_VERIFIER_LENGTH);
    for (int i = 0; i < CODE_VERIFIER_LENGTH; ++i) {
        verifier += CODE_VERIFIER_VALID_CHARACTERS[random.Next(alphabet)];
    }
    return verifier;
}

std::string CodeVerifierGenerator::ShaAndUrlEncode(const std::string& verifier)
{
    // The hash covers the verifier's characters as they stand, without decoding them first.
    const auto digest =
        Platform::Crypto::Sha256(std::span(reinterpret_cast<const std::uint8_t*>(verifier.data()), verifier.size()));
    return Encode(digest);
}

std::string CodeVerifierGenerator::Encode(std::span<const std::uint8_t> bytes)
{
    std::string text = Platform::Crypto::Base64::Encode(bytes);
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // A 32-byte digest encodes to 44 characters, the last of them "="; dropping it leaves 43.
        if (c == '=') {
            continue;
        }
        out += c == '/' ? '_' : c == '+' ? '-' : c;
    }
    return out;
}

} // namespace Quillet::OAuth
