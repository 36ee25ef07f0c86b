#pragma once
// Base64url (RFC 4648, section 5) without padding, and back. A missing argument
// throws HLDN::Core::ArgumentException naming "arg".

#include <cstdint>
#include <string>
#include <vector>

namespace HLDN::Backend::OAuth {

class Base64Url {
public:
    static std::string Encode(const std::vector<std::uint8_t>* arg);
    // The standard Base64 form: padded with "=", "_" back to "/" and "-" to "+".
    static std::string ToBase64(const std::string* arg);
    // Throws Platform::Crypto::Base64FormatError for text that is not base64url.
    static std::vector<std::uint8_t> Decode(const std::string* arg);
};

} // namespace HLDN::Backend::OAuth
