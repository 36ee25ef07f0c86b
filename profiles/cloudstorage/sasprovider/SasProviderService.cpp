/*
 * Turns a resource path into a signed address by one HTTP exchange with the provider. The four
 * public access methods differ only in the HTTP method they hand to RequestAccess, which builds
 * the request through the Service base, awaits it and passes the text to DecodeAccess. The listing
 * takes the same route but has its own converter. Errors leave through the task, and those raised
 * while decoding an access answer never quote it.
 */
#include "profiles/cloudstorage/sasprovider/SasProviderService.h"

#include "platform/crypto/Guid.h"
#include "platform/io/serialization/SerialText.h"
#include "platform/io/serialization/SerializationError.h"
#include "profiles/cloudstorage/ResultConverters.h"

#include <algorithm>
#include <cctype>

namespace Quillet::CloudStorage::SasProvider {

namespace {

// The length is compared first because std::equal reads as many characters of text as prefix has,
// and would run past the end of a shorter one.
bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // The casts matter: tolower is undefined for negative values, which a plain char
               // can hold for bytes above 127.
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

} // namespace

SasProviderService::SasProviderService(std::string uri, int timeout)
    : Service(std::move(uri), timeout), clientId(Platform::Crypto::NewGuid())
{
}

Service::Headers SasProviderService::GetHeaders() const
{
    // A derived client extends this list by calling it and appending, so the id stays in front.
    return {{"X-ClientId", clientId}};
}

std::shared_ptr<Models::SasResult> SasProviderService::DecodeAccess(std::string_view json)
{
    using Platform::Io::SerializationError;
    using Platform::Io::SerialText;
    using Platform::Io::SerialValue;
    // Declared outside the try block, so that the block covers the parsing alone and the errors
    // thrown further down keep their own messages.
    SerialValue answer;
    try {
        answer = SerialText::FromJson(json);
    } catch (const SerializationError&) {
        // The parser's message quotes what it read, which may be the address.
        throw SerializationError("The signed-access answer is not valid JSON");
    }
    if (!answer.IsObject()) {
        throw SerializationError("The signed-access answer is not a JSON object");
    }
    for (const auto& [name, value] : answer.AsObject()) {
        // Five characters that start with "token" are exactly that word in some case: "tOKEN"
        // passes, while "Tokens" has six and is skipped.
        if (name.size() != 5 || !StartsWithNoCase(name, "token")) {
            continue;
        }
        // The address is a credential: it stays out of every message.
        if (value.kind() != SerialValue::Kind::String || !StartsWithNoCase(value.AsString(), "https://") ||
            value.AsString().size() <= 8) {
            throw SerializationError("The signed-access answer's Token is not an https address");
        }
        auto result = std::make_shared<Models::SasResult>();
        result->Token = value.AsString();
        return result;
    }
    throw SerializationError("The signed-access answer has no Token");
}

Platform::Async::Task<std::shared_ptr<Models::SasResult>>
SasProviderService::RequestAccess(std::string resourcePath, std::string method, ProgressSink progress,
                                  CancellationToken cancellationToken)
{
    // The path and method are taken by value because this is a coroutine: its frame keeps its own
    // copies while it is suspended.
    auto request = BuildRequest(resourcePath, method, timeout);
    if (method == "PUT") {
        // Still no body, but said so ("Content-Length: 0"), so that the provider
        // need not wait for one.
        request->SetUploadBody({}, "");
    }
    // Set before sending, since the answer is read as text from the request afterwards.
    request->bufferResponse = true;
    // A refusal such as 401 is thrown from here, so its body never reaches DecodeAccess.
    co_await SendRequest(request, std::move(progress), std::move(cancellationToken));
    co_return DecodeAccess(request->DownloadedText());
}

Platform::Async::Task<std::shared_ptr<Models::SasResult>>
SasProviderService::RequestReadAccess(std::string resourcePath, ProgressSink progress,
                                      CancellationToken cancellationToken)
{
    // Not a coroutine itself: it hands back the task of RequestAccess, so errors and cancellation
    // reach the caller unchanged.
    return RequestAccess(std::move(resourcePath), "GET", std::move(progress), std::move(cancellationToken));
}

Platform::Async::Task<std::shared_ptr<Models::SasResult>>
SasProviderService::RequestCreateAccess(std::string resourcePath, ProgressSink progress,
                                        CancellationToken cancellationToken)
{
    return RequestAccess(std::move(resourcePath), "POST", std::move(progress), std::move(cancellationToken));
}

Platform::Async::Task<std::shared_ptr<Models::SasResult>>
SasProviderService::RequestWriteAccess(std::string resourcePath, ProgressSink progress,
                                       CancellationToken cancellationToken)
{
    return RequestAccess(std::move(resourcePath), "PUT", std::move(progress), std::move(cancellationToken));
}

Platform::Async::Task<std::shared_ptr<Models::SasResult>>
SasProviderService::RequestDeleteAccess(std::string resourcePath, ProgressSink progress,
                                        CancellationToken cancellationToken)
{
    return RequestAccess(std::move(resourcePath), "DELETE", std::move(progress), std::move(cancellationToken));
}

Platform::Async::Task<std::shared_ptr<Models::MetadataListResult>>
SasProviderService::ListAll(ProgressSink progress, CancellationToken cancellationToken)
{
    // With the empty path the request goes to "v2/storage/" itself, trailing slash included.
    auto request = BuildRequest("", "GET", timeout);
    request->bufferResponse = true;
    co_await SendRequest(request, std::move(progress), std::move(cancellationToken));
    co_return Utilities::ListResultConverter::Read(request->DownloadedText());
}

} // namespace Quillet::CloudStorage::SasProvider
