#pragma once
// PKCE (RFC 7636): a 43-character code verifier from the unreserved alphabet and
// its S256 challenge, base64url of the verifier's SHA-256 without padding.

#include "libs/oauth/CryptoRandom.h"

#include <cstdint>
#include <span>
#include <string>

namespace Quillet::OAuth {

struct CodeVerifier {
    std::string codeVerifier;
    std::string codeChallenge;
    std::string method;
};

class CodeVerifierGenerator {
public:
    static constexpr int CODE_VERIFIER_LENGTH = 43;
    static constexpr const char* CODE_VERIFIER_VALID_CHARACTERS =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.~";

    static CodeVerifier Create(CryptoRandom& random);
    static std::string GenerateCodeVerifier(CryptoRandom& random);
    static std::string ShaAndUrlEncode(const std::string& verifier);
    // Base64url without padding.
    static std::string Encode(std::span<const std::uint8_t> bytes);
};

} // namespace Quillet::OAuth
