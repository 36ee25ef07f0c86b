/*
 * Converts bytes to unpadded base64url and back, by way of the standard Base64 form. Decode leaves
 * the null check to ToBase64, so a missing argument fails alike in all three methods.
 */
#include "libs/oauth/backend/Base64Url.h"

#include "libs/appservices/ArgumentException.h"
#include "libs/oauth/CodeVerifierGenerator.h"
#include "platform/crypto/Base64.h"

namespace HLDN::Backend::OAuth {

namespace {

void Require(const void* arg)
{
    if (arg == nullptr) {
        throw HLDN::Core::ArgumentException("Value cannot be null. (Parameter 'arg')", "arg");
    }
}

} // namespace

std::string Base64Url::Encode(const std::vector<std::uint8_t>* arg)
{
    Require(arg);
    return Quillet::OAuth::CodeVerifierGenerator::Encode(*arg);
}

std::string Base64Url::ToBase64(const std::string* arg)
{
    Require(arg);
    std::string text = *arg;
    // Pads to a multiple of four: 7 characters get one "=", 6 get two. The outer remainder turns 4
    // into 0 for lengths that already fit.
    text.append((4 - text.size() % 4) % 4, '=');
    for (char& c : text) {
        c = c == '_' ? '/' : c == '-' ? '+' : c;
    }
    return text;
}

std::vector<std::uint8_t> Base64Url::Decode(const std::string* arg)
{
    return Platform::Crypto::Base64::Decode(ToBase64(arg));
}

} // namespace HLDN::Backend::OAuth
