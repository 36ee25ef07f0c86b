#pragma once
// The fixed texts every flavour of the cloud-storage client shares: metadata keys
// (lower case), header names and error texts.

namespace Quillet::CloudStorage::Constants {

namespace MetadataField {
inline constexpr const char* Identifier = "identifier";
inline constexpr const char* Md5Hash = "md5hash";
inline constexpr const char* FileName = "filename";
inline constexpr const char* AppVersion = "app_version";
inline constexpr const char* DataFormatInt = "data_format_int";
inline constexpr const char* DataGeneration = "data_generation";
inline constexpr const char* ETag = "etag";
inline constexpr const char* CreatedOn = "createdon";
inline constexpr const char* LastModified = "last-modified";
inline constexpr const char* ContentLength = "content-length";
inline constexpr const char* ContentMD5 = "content-md5";
inline constexpr const char* ContentType = "content-type";
} // namespace MetadataField

namespace Header {
// The prefix of a custom metadata header.
inline constexpr const char* Metadata = "x-ms-meta-";
inline constexpr const char* BlobType = "x-ms-blob-type";
inline constexpr const char* IfMatch = "if-match";
inline constexpr const char* ContentLength = "content-length";
inline constexpr const char* LastModified = "last-modified";
inline constexpr const char* ContentMD5 = "content-md5";
inline constexpr const char* ETag = "etag";
inline constexpr const char* CreatedOn = "createdon";
inline constexpr const char* ContentType = "content-type";
} // namespace Header

namespace Error {
inline constexpr const char* RequestTimeout = "Request timeout";
} // namespace Error

} // namespace Quillet::CloudStorage::Constants
