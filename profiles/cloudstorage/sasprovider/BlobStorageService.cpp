#include "profiles/cloudstorage/sasprovider/BlobStorageService.h"

#include "profiles/cloudstorage/ArgumentExceptions.h"
#include "profiles/cloudstorage/CloudStorageUtility.h"
#include "profiles/cloudstorage/Constants.h"
#include "profiles/cloudstorage/Service.h"

#include <algorithm>
#include <cctype>

namespace Quillet::CloudStorage::SasProvider {

namespace {

namespace Field = Constants::MetadataField;
namespace Header = Constants::Header;

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool Blank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Unlike HttpRequest::GetResponseHeader, an absent header stays apart from an empty one.
MetadataValue Answered(const Platform::Net::HttpRequest& request, const std::string& name)
{
    for (const auto& [header, value] : request.responseHeaders) {
        if (Lower(header) == name) {
            return value;
        }
    }
    return std::nullopt;
}

std::shared_ptr<MetadataMap> ResultMetadata(const Platform::Net::HttpRequest& request, const std::string& address,
                                            const MetadataMap* sent)
{
    auto metadata = std::make_shared<MetadataMap>();
    const std::string path = BlobStorageService::PathOf(address);
    metadata->Set(Field::FileName, path.substr(path.rfind('/') + 1));
    metadata->Set(Field::Identifier, Answered(request, Header::ETag));
    metadata->Set(Field::ETag, Answered(request, Header::ETag));
    metadata->Set(Field::CreatedOn, Answered(request, Header::CreatedOn));
    metadata->Set(Field::LastModified, Answered(request, Header::LastModified));
    metadata->Set(Field::ContentMD5, Answered(request, Header::ContentMD5));
    metadata->Set(Field::ContentLength, Answered(request, Header::ContentLength));
    const std::string prefix = Header::Metadata;
    for (const auto& [name, value] : request.responseHeaders) {
        const std::string lower = Lower(name);
        if (lower.size() > prefix.size() && lower.compare(0, prefix.size(), prefix) == 0) {
            metadata->Set(lower.substr(prefix.size()), value);
        }
    }
    if (sent != nullptr) {
        for (const auto& [key, value] : *sent) {
            // The store holds the upload already; the result alone fails.
            if (!metadata->TryAdd(Lower(key), value)) {
                throw DuplicateKeyException(Lower(key));
            }
        }
    }
    return metadata;
}

} // namespace

std::string BlobStorageService::PathOf(std::string_view address)
{
    const auto scheme = address.find("://");
    const auto start = address.find('/', scheme == std::string_view::npos ? 0 : scheme + 3);
    if (start == std::string_view::npos) {
        return {};
    }
    const auto end = address.find_first_of("?#", start);
    return std::string(address.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

std::shared_ptr<Platform::Net::HttpRequest> BlobStorageService::NewRequest(const std::string& method,
                                                                           const std::string& signedAddress) const
{
    auto request = std::make_shared<Platform::Net::HttpRequest>(method, signedAddress);
    request->timeout = timeout;
    // The signature travels in the address: never over plain HTTP.
    request->allowedSchemes = "https";
    request->bufferResponse = true;
    return request;
}

Platform::Async::Task<std::shared_ptr<Models::UpdateResult>>
BlobStorageService::Upload(std::optional<std::string> identifier, std::vector<std::uint8_t> file,
                           std::string contentType, std::shared_ptr<MetadataMap> metadata, std::string signedAddress,
                           ProgressSink progress, CancellationToken cancellationToken)
{
    if (identifier && Blank(*identifier)) {
        throw ArgumentNullException("Identifier can't be null.");
    }
    auto request = NewRequest("PUT", signedAddress);
    if (identifier) {
        request->SetRequestHeader(Header::IfMatch, *identifier);
    } else {
        // A create never replaces a blob another device made since its peek.
        request->SetRequestHeader("if-none-match", "*");
    }
    request->SetRequestHeader(Header::ContentMD5, Utilities::MD5Utility::CalculateBase64EncodedMD5(file));
    if (Blank(contentType)) {
        throw ArgumentException("ContentType cannot be null or empty!");
    }
    if (metadata) {
        for (const auto& [key, value] : *metadata) {
            if (std::any_of(key.begin(), key.end(), [](unsigned char c) { return std::isupper(c) != 0; })) {
                throw InvalidOperationException("Metadata KeyValuePair Key: \"" + key +
                                                "\" contains uppercase letters! Metadata keys MUST be lowercase.");
            }
            request->SetRequestHeader(Header::Metadata + key, value.value_or(""));
        }
    }
    request->SetRequestHeader(Header::BlobType, "BlockBlob");
    request->SetUploadBody(std::move(file), std::move(contentType));
    co_await Service::SendRequest(request, std::move(progress), std::move(cancellationToken));

    auto result = std::make_shared<Models::UpdateResult>();
    result->PathToResource = PathOf(signedAddress);
    result->metadata = ResultMetadata(*request, signedAddress, metadata.get());
    co_return result;
}

Platform::Async::Task<std::shared_ptr<Models::UpdateResult>>
BlobStorageService::Create(std::shared_ptr<Models::CreateRequest> create, std::string signedAddress,
                           ProgressSink progress, CancellationToken cancellationToken)
{
    return Upload(std::nullopt, create->File, create->ContentType, create->Metadata, std::move(signedAddress),
                  std::move(progress), std::move(cancellationToken));
}

Platform::Async::Task<std::shared_ptr<Models::UpdateResult>>
BlobStorageService::Update(std::shared_ptr<Models::UpdateRequest> update, std::string signedAddress,
                           ProgressSink progress, CancellationToken cancellationToken)
{
    return Upload(update->Identifier, update->File, update->ContentType, update->Metadata, std::move(signedAddress),
                  std::move(progress), std::move(cancellationToken));
}

Platform::Async::Task<std::shared_ptr<Models::ReadResult>>
BlobStorageService::Read(std::string signedAddress, ProgressSink progress, CancellationToken cancellationToken)
{
    auto request = NewRequest("GET", signedAddress);
    co_await Service::SendRequest(request, std::move(progress), std::move(cancellationToken));
    auto result = std::make_shared<Models::ReadResult>();
    result->File = std::move(request->downloadedBytes);
    result->metadata = ResultMetadata(*request, signedAddress, nullptr);
    co_return result;
}

Platform::Async::Task<std::shared_ptr<Models::MetadataResult>>
BlobStorageService::GetMetadata(std::string signedAddress, ProgressSink progress, CancellationToken cancellationToken)
{
    auto request = NewRequest("HEAD", signedAddress);
    co_await Service::SendRequest(request, std::move(progress), std::move(cancellationToken));
    auto result = std::make_shared<Models::MetadataResult>();
    result->metadata = ResultMetadata(*request, signedAddress, nullptr);
    co_return result;
}

Platform::Async::Task<void> BlobStorageService::Delete(std::string signedAddress, std::string identifier,
                                                       ProgressSink progress, CancellationToken cancellationToken)
{
    if (Blank(identifier)) {
        throw ArgumentNullException("identifier can't be null.");
    }
    auto request = NewRequest("DELETE", signedAddress);
    request->SetRequestHeader(Header::IfMatch, identifier);
    co_await Service::SendRequest(request, std::move(progress), std::move(cancellationToken));
}

} // namespace Quillet::CloudStorage::SasProvider
