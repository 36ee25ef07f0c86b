/*
 * Checks sizes against the store's limits and converts between the forms a request needs: dates
 * and texts, bytes and strings, digests and their printed forms. The limit checks return quietly
 * or throw the same backend error type that ParseBackendException makes from a failed web request,
 * so callers handle both alike.
 */
#include "profiles/cloudstorage/CloudStorageUtility.h"

#include "platform/core/Utf8.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Md5.h"

#include <algorithm>

namespace Quillet::CloudStorage::Utilities {

using Mirabon::Net::Http::HttpStatusCode;

void CloudStorageUtility::AssertUriLength(std::string_view resourcePath)
{
    // Counts each byte that is not a UTF-8 continuation byte (binary 10xxxxxx). For "é", bytes C3
    // A9, C3 counts and A9 does not, which makes one character.
    const auto characters =
        static_cast<std::size_t>(std::count_if(resourcePath.begin(), resourcePath.end(),
                                               [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    // A path of exactly 896 characters still passes; 897 fails.
    if (characters > uriMaxLenght) {
        throw CloudStorageBackendException(HttpStatusCode::RequestUriTooLong,
                                           "Resource path " + std::string(resourcePath) + " is too long");
    }
}

void CloudStorageUtility::AssertRequestBodySize(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() > maxRequestBodySize) {
        throw CloudStorageBackendException(HttpStatusCode::RequestEntityTooLarge,
                                           "The request body is too large and exceeds the maximum permissible limit");
    }
}

std::string CloudStorageUtility::SerializeDateTime(const Platform::Core::DateTime& dateTime)
{
    return dateTime.ToRoundTripString();
}

Platform::Core::DateTime CloudStorageUtility::DeserializeDateTime(std::string_view text)
{
    return Platform::Core::DateTime::Parse(text);
}

CloudStorageBackendException
CloudStorageUtility::ParseBackendException(const Platform::Net::WebRequestException& record)
{
    // The record is copied into the inner error, so WebRequestException() can hand it back after
    // the original is gone.
    return CloudStorageBackendException(static_cast<HttpStatusCode>(record.responseCode), record.what(),
                                        std::make_exception_ptr(record));
}

std::vector<std::uint8_t> EncodingUtility::GetBytes(std::string_view text)
{
    // The bytes are copied as they are, with no check and no terminator.
    return {text.begin(), text.end()};
}

std::string EncodingUtility::GetString(std::span<const std::uint8_t> bytes)
{
    const std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::string text;
    text.reserve(raw.size());
    // The loop header has no increment: the ASCII branch steps i by one, and DecodeUtf8 moves it
    // past what it has read.
    for (std::size_t i = 0; i < raw.size();) {
        // Runs of ASCII, the bulk of JSON, go across unchanged.
        if (static_cast<unsigned char>(raw[i]) < 0x80) {
            text += raw[i++];
            continue;
        }
        Platform::Core::AppendUtf8(text, Platform::Core::DecodeUtf8(raw, i));
    }
    return text;
}

std::string MD5Utility::CalculateHexEncodedMD5Hash(std::span<const std::uint8_t> bytes)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    // MD5 gives 16 bytes, each written as two digits.
    hex.reserve(32);
    for (const std::uint8_t byte : Platform::Crypto::Md5(bytes)) {
        // High half first: 0xA7 gives digits[10], 'a', then digits[7], '7'.
        hex += digits[byte >> 4];
        hex += digits[byte & 15];
    }
    return hex;
}

std::string MD5Utility::CalculateBase64EncodedMD5(std::span<const std::uint8_t> bytes)
{
    const auto digest = Platform::Crypto::Md5(bytes);
    // Encodes the 16 raw bytes, not their hexadecimal text, which would come out as 44 characters
    // instead of 24.
    return Platform::Crypto::Base64::Encode(digest);
}

} // namespace Quillet::CloudStorage::Utilities
