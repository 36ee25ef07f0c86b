/*
 * Carries out each storage operation as one HTTP request with a JSON answer. The operations follow
 * one path: BuildRequest composes, a body or response buffering is attached, SendRequest throws
 * unless the peer answered with success, and only then is the text parsed and the identifier
 * patched into the result. Create goes through Update, so both share its checks and its body.
 * Delete is the exception in that it reads no answer.
 */
#include "profiles/cloudstorage/frontendproxy/CloudStorageFrontEndProxyServiceBase.h"

#include "platform/crypto/Base64.h"
#include "platform/io/serialization/SerialText.h"
#include "platform/io/serialization/SerializationError.h"
#include "platform/os/TextCase.h"
#include "profiles/cloudstorage/ArgumentExceptions.h"
#include "profiles/cloudstorage/CloudStorageUtility.h"
#include "profiles/cloudstorage/MetadataHolderExtensions.h"
#include "profiles/cloudstorage/ResultConverters.h"

#include <algorithm>
#include <cctype>

namespace Quillet::CloudStorage::FrontEndProxy {

namespace {

using Platform::Io::SerializationError;
using Platform::Io::SerialText;
using Platform::Io::SerialValue;
using Patch = FrontEndProxy::MetadataHolderExtensions;

constexpr const char* kJson = "application/json";

// The character is taken as unsigned because std::tolower is undefined for negative values, which
// bytes above 127 would be where char is signed.
std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A default-constructed SerialValue is JSON null, so an empty identifier is sent as null and not
// as "".
SerialValue TextOrNull(const std::string& text)
{
    return text.empty() ? SerialValue() : SerialValue::String(text);
}

std::vector<std::uint8_t> Bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

// The metadata endpoint answers the entries themselves as members.
std::shared_ptr<MetadataMap> FlatMetadata(std::string_view json)
{
    // Only a flat object is accepted: an array at the top, or an object or array as a value,
    // throws. Names are lower-cased on the way in, so callers can look entries up by lower-case
    // key whatever the backend's spelling.
    const SerialValue root = SerialText::FromJson(json);
    if (!root.IsObject()) {
        throw SerializationError("The answer is not a JSON object");
    }
    auto map = std::make_shared<MetadataMap>();
    for (const auto& [name, value] : root.AsObject()) {
        if (value.IsObject() || value.IsArray()) {
            throw SerializationError("The metadata value '" + name + "' is not a scalar");
        }
        // Stays without a value for a JSON null, which keeps null apart from an empty string.
        MetadataValue text;
        if (value.kind() == SerialValue::Kind::String) {
            text = value.AsString();
        } else if (!value.IsNull()) {
            // Numbers and booleans are kept as their JSON text: 5 becomes "5" and true becomes
            // "true".
            text = SerialText::ToJson(value);
        }
        // Of two keys that lower-case alike, the later one wins.
        map->Set(Lower(name), std::move(text));
    }
    return map;
}

} // namespace

// For a file holding the bytes of "abc", the identifier "x" and one entry k with value v, the
// result is {"File":"YWJj","Metadata":{"k":"v"},"Md5HashOfFileToReplace":"x","Identifier":"x"}.
std::string CloudStorageFrontEndProxyServiceBase::UpdateBody(const Models::UpdateRequest& update)
{
    SerialValue metadata = SerialValue::MakeObject();
    if (update.Metadata) {
        for (const auto& [key, value] : *update.Metadata) {
            // A key without a value is still sent, as null.
            metadata.Add(key, value ? SerialValue::String(*value) : SerialValue());
        }
    }
    SerialValue body = SerialValue::MakeObject();
    body.Add("File", SerialValue::String(Platform::Crypto::Base64::Encode(update.File)));
    // An absent map is written as null and an empty one as {}. Update refuses the absent map
    // beforehand, so null arises only when this method is called directly.
    body.Add("Metadata", update.Metadata ? std::move(metadata) : SerialValue());
    body.Add("Md5HashOfFileToReplace", TextOrNull(update.Identifier));
    body.Add("Identifier", TextOrNull(update.Identifier));
    return SerialText::ToJson(body);
}

std::string CloudStorageFrontEndProxyServiceBase::DeleteBody(const Models::DeleteRequest& request)
{
    SerialValue body = SerialValue::MakeObject();
    body.Add("Md5HashOfFileToDelete", TextOrNull(request.Md5HashOfFileToDelete));
    return SerialText::ToJson(body);
}

// Not a coroutine: the hash is computed during the call itself, and the task returned is Update's
// own. The metadata rules of Update therefore hold for a create too, and break in the same way,
// through that task.
Platform::Async::Task<std::shared_ptr<Models::UpdateResult>>
CloudStorageFrontEndProxyServiceBase::Create(std::shared_ptr<Models::CreateRequest> create, std::string resourcePath,
                                             ProgressSink progress, CancellationToken cancellationToken)
{
    auto update = std::make_shared<Models::UpdateRequest>();
    update->Identifier = Utilities::MD5Utility::CalculateBase64EncodedMD5(create->File);
    update->File = create->File;
    update->Metadata = create->Metadata;
    return Update(std::move(update), std::move(resourcePath), std::move(progress), std::move(cancellationToken));
}

Platform::Async::Task<std::shared_ptr<Models::UpdateResult>>
CloudStorageFrontEndProxyServiceBase::Update(std::shared_ptr<Models::UpdateRequest> update, std::string resourcePath,
                                             ProgressSink progress, CancellationToken cancellationToken)
{
    // As this is a coroutine, a refused argument surfaces through the task and not from the call.
    if (!update->Metadata) {
        throw ArgumentNullException("Metadata can't be null.");
    }
    for (const auto& entry : *update->Metadata) {
        // FlatMetadata lower-cases the names it reads, so a key sent as "Owner" could not be found
        // again under that spelling.
        if (Platform::Os::ContainsUpperCaseLetter(entry.first)) {
            throw InvalidOperationException("Metadata KeyValuePair Key: \"" + entry.first +
                                            "\" contains uppercase letters! Metadata keys MUST be lowercase.");
        }
    }
    auto request = BuildRequest(resourcePath, "POST", timeout);
    request->SetUploadBody(Bytes(UpdateBody(*update)), kJson);
    // Needed for DownloadedText below; BuildRequest asks for no buffering.
    request->bufferResponse = true;
    // The request is copied into the call, not moved, because the answer is read from it
    // afterwards.
    co_await SendRequest(request, std::move(progress), std::move(cancellationToken));
    auto result = Utilities::UpdateResultConverter::Read(request->DownloadedText());
    // Works on the result in place, and has to run before the result is returned, since callers
    // take the concurrency token from the "identifier" entry.
    Patch::PatchMD5HashIdentifier(*result);
    co_return result;
}

Platform::Async::Task<std::shared_ptr<Models::ReadResult>>
CloudStorageFrontEndProxyServiceBase::Read(std::string resourcePath, ProgressSink progress,
                                           CancellationToken cancellationToken)
{
    auto request = BuildRequest(resourcePath, "GET", timeout);
    request->bufferResponse = true;
    co_await SendRequest(request, std::move(progress), std::move(cancellationToken));
    auto result = Utilities::ReadResultConverter::Read(request->DownloadedText());
    Patch::PatchMD5HashIdentifier(*result);
    co_return result;
}

// The answer's body is of no use here, so it is not buffered. An empty identifier is sent as a
// null hash.
Platform::Async::Task<void> CloudStorageFrontEndProxyServiceBase::Delete(std::string resourcePath,
                                                                         std::string identifier, ProgressSink,
                                                                         CancellationToken cancellationToken)
{
    auto request = BuildRequest(resourcePath, "DELETE", timeout);
    request->SetUploadBody(Bytes(DeleteBody({std::move(identifier)})), kJson);
    co_await SendRequest(request, nullptr, std::move(cancellationToken));
}

Platform::Async::Task<std::shared_ptr<Models::MetadataResult>>
CloudStorageFrontEndProxyServiceBase::GetMetadata(std::string resourcePath, ProgressSink progress,
                                                  CancellationToken cancellationToken)
{
    // The prefix selects the metadata endpoint: for the resource "a/b" the path ends in
    // "v1/storage/meta/a/b".
    auto request = BuildRequest("meta/" + resourcePath, "GET", timeout);
    request->bufferResponse = true;
    co_await SendRequest(request, std::move(progress), std::move(cancellationToken));
    auto result = std::make_shared<Models::MetadataResult>();
    // This answer has the entries at its top level, so it is read by FlatMetadata and not by one
    // of the converters.
    result->metadata = FlatMetadata(request->DownloadedText());
    Patch::PatchMD5HashIdentifier(*result);
    co_return result;
}

Platform::Async::Task<std::shared_ptr<Models::MetadataListResult>>
CloudStorageFrontEndProxyServiceBase::GetMetadataList(ProgressSink progress, CancellationToken cancellationToken)
{
    // With an empty endpoint the address ends in "v1/storage/", which is the listing.
    auto request = BuildRequest("", "GET", timeout);
    request->bufferResponse = true;
    co_await SendRequest(request, std::move(progress), std::move(cancellationToken));
    auto result = Utilities::ListResultConverter::Read(request->DownloadedText());
    // The const reference protects the pointer, not the record it points to, so the entries can
    // still be patched in place.
    for (const auto& [path, entry] : result->Inventory) {
        Patch::PatchMD5HashIdentifier(*entry);
    }
    co_return result;
}

} // namespace Quillet::CloudStorage::FrontEndProxy
