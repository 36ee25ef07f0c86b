#pragma once
// The store's limits, its date texts, and the mapping of a failed web request
// onto a backend error.

#include "platform/core/DateTime.h"
#include "platform/net/HttpRequest.h"
#include "profiles/cloudstorage/CloudStorageExceptions.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Quillet::CloudStorage::Utilities {

class CloudStorageUtility {
public:
    // Characters (code points) of a resource path.
    static constexpr std::size_t uriMaxLenght = 896;
    // Decimal, not 32 MiB.
    static constexpr std::size_t maxRequestBodySize = 32'000'000;

    // Longer paths fail with 414 RequestUriTooLong.
    static void AssertUriLength(std::string_view resourcePath);
    // Longer bodies fail with 413 RequestEntityTooLarge.
    static void AssertRequestBodySize(std::span<const std::uint8_t> bytes);

    static std::string SerializeDateTime(const Platform::Core::DateTime& dateTime);
    static Platform::Core::DateTime DeserializeDateTime(std::string_view text);

    // The answer's status, the record's message, the record as inner error.
    static CloudStorageBackendException ParseBackendException(const Platform::Net::WebRequestException& record);
};

// UTF-8 without a byte-order mark; an invalid sequence decodes to U+FFFD.
class EncodingUtility {
public:
    static std::vector<std::uint8_t> GetBytes(std::string_view text);
    static std::string GetString(std::span<const std::uint8_t> bytes);
};

class MD5Utility {
public:
    // 32 lower-case hexadecimal digits.
    static std::string CalculateHexEncodedMD5Hash(std::span<const std::uint8_t> bytes);
    // Standard Base64 with padding, 24 characters: the "content-md5" form.
    static std::string CalculateBase64EncodedMD5(std::span<const std::uint8_t> bytes);
};

} // namespace Quillet::CloudStorage::Utilities
