/*
 * Answers HTTPS requests from an in-memory map of resources, held apart by bearer token. Handle
 * does the work: it checks the authorization, then the path prefix, takes the lock, picks the
 * token's store and branches on method and path. Replacing and deleting are optimistic: the caller
 * must name the digest of the content it believes is stored. Parse and Base64 errors thrown on the
 * way become 400 answers. The server calls Handle through the handler set in the constructor,
 * while Count reads the same map under the same mutex.
 */
#include "platform/testing/StorageBackend.h"

#include "platform/core/DateTime.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Md5.h"
#include "platform/io/serialization/SerialText.h"
#include "platform/io/serialization/SerializationError.h"

#include <cctype>
#include <map>
#include <mutex>

namespace Platform::Testing {

namespace {

using Io::SerialText;
using Io::SerialValue;

constexpr const char* kPrefix = "/v1/storage/";

// The digest must be set whenever the bytes are, because Matches and MetadataOf read it and do not
// hash again.
struct Resource {
    std::vector<std::uint8_t> bytes;
    SerialValue::Object metadata;
    Crypto::Md5Digest digest{};
};

// Two digits per byte, high half first: 0x0a gives "0a", so the 16 bytes of an MD5 give 32
// characters.
std::string Hex(const Crypto::Md5Digest& digest)
{
    static const char* const digits = "0123456789abcdef";
    std::string out;
    for (const std::uint8_t b : digest) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

std::string Base64Of(const Crypto::Md5Digest& digest)
{
    return Crypto::Base64::Encode(digest);
}

// A missing or non-string token is a mismatch, not an error, so a request without one gets the
// same 412 as one with an outdated digest.
bool Matches(const Resource& resource, const SerialValue* token)
{
    if (token == nullptr || token->kind() != SerialValue::Kind::String) {
        return false;
    }
    return token->AsString() == Base64Of(resource.digest) || token->AsString() == Hex(resource.digest);
}

// Works on a new object, so the derived "md5hash" goes into the answer and not into the stored
// metadata.
SerialValue MetadataOf(const Resource& resource)
{
    SerialValue metadata = SerialValue::MakeObject(resource.metadata);
    metadata.Add("md5hash", SerialValue::String(Base64Of(resource.digest)));
    return metadata;
}

const SerialValue* Find(const SerialValue::Object& object, const std::string& name)
{
    for (const auto& member : object) {
        if (member.first == name) {
            return &member.second;
        }
    }
    return nullptr;
}

HttpsTestServer::Answer Json(int status, const SerialValue& value)
{
    return {status, SerialText::ToJson(value)};
}

HttpsTestServer::Answer Message(int status, const std::string& text)
{
    SerialValue body = SerialValue::MakeObject();
    body.Add("message", SerialValue::String(text));
    return Json(status, body);
}

} // namespace

struct StorageBackend::Impl {
    mutable std::mutex mutex;
    // Token, then resource path.
    std::map<std::string, std::map<std::string, Resource>> stores;
    // Last, so that its thread stops before what it answers from goes.
    HttpsTestServer server;

    HttpsTestServer::Answer Handle(const HttpsTestServer::Received& request)
    {
        const std::string authorization = request.Header("authorization");
        // The scheme's case does not matter (RFC 7235): the family client sends
        // "bearer", the school services "Bearer".
        const std::string scheme = "bearer ";
        const auto sameScheme = [&] {
            for (std::size_t i = 0; i < scheme.size(); ++i) {
                if (std::tolower(static_cast<unsigned char>(authorization[i])) != scheme[i]) {
                    return false;
                }
            }
            return true;
        };
        // The size test has to come first, since sameScheme indexes the first seven characters
        // without a check. It also refuses a scheme with no token after it.
        if (authorization.size() <= scheme.size() || !sameScheme()) {
            return Message(401, "no bearer token");
        }
        if (request.path.rfind(kPrefix, 0) != 0) {
            return Message(404, "not found");
        }
        std::string path = request.path.substr(std::string(kPrefix).size());
        std::lock_guard<std::mutex> lock(mutex);
        // A token's first request creates its empty store here. The reference is used only while
        // the lock is held.
        auto& store = stores[authorization.substr(scheme.size())];
        try {
            if (request.method == "GET" && path.empty()) {
                SerialValue inventory = SerialValue::MakeObject();
                for (const auto& [name, resource] : store) {
                    inventory.Add(name, MetadataOf(resource));
                }
                SerialValue body = SerialValue::MakeObject();
                body.Add("inventory", std::move(inventory));
                return Json(200, body);
            }
            // "meta/" selects the metadata view, so "meta/a" reads the metadata of resource "a". A
            // resource path that itself begins with "meta/" therefore cannot be stored: a POST to
            // it ends in the 405 below.
            const bool meta = path.rfind("meta/", 0) == 0;
            if (meta) {
                path = path.substr(5);
            }
            if (path.empty()) {
                return Message(400, "no resource path");
            }
            const auto found = store.find(path);
            if (request.method == "GET") {
                if (found == store.end()) {
                    return Message(404, "no such resource");
                }
                if (meta) {
                    return Json(200, MetadataOf(found->second));
                }
                SerialValue body = SerialValue::MakeObject();
                body.Add("file", SerialValue::String(Crypto::Base64::Encode(found->second.bytes)));
                body.Add("metadata", MetadataOf(found->second));
                return Json(200, body);
            }
            if (meta) {
                return Message(405, "metadata is GET only");
            }
            // The body is parsed before the method is looked at, so an unsupported method with a
            // malformed body gets 400, and 405 only when the body parses.
            const SerialValue body = SerialText::FromJson(request.body);
            if (request.method == "POST") {
                const SerialValue* file = body.Find("File");
                const SerialValue* metadata = body.Find("Metadata");
                if (file == nullptr || file->kind() != SerialValue::Kind::String || metadata == nullptr ||
                    !metadata->IsObject()) {
                    return Message(400, "File and Metadata are required");
                }
                // Only an existing resource needs a matching digest; for a new path the member is
                // ignored even when sent.
                if (found != store.end() && !Matches(found->second, body.Find("Md5HashOfFileToReplace"))) {
                    return Message(412, "the resource has changed");
                }
                // Built aside and stored last: if the Base64 decoding throws, the resource already
                // stored stays as it was.
                Resource resource;
                resource.bytes = Crypto::Base64::Decode(file->AsString());
                const std::string now = Core::DateTime::UtcNow().ToRoundTripString();
                // Points into the resource about to be replaced, so it has to be copied into the
                // new metadata before the assignment to the store below. A replacement thus keeps
                // its first creation time and changes only "last-modified".
                const SerialValue* createdOn =
                    found == store.end() ? nullptr : Find(found->second.metadata, "createdon");
                for (const auto& member : metadata->AsObject()) {
                    if (member.first != "createdon" && member.first != "last-modified") {
                        resource.metadata.push_back(member);
                    }
                }
                resource.metadata.emplace_back("createdon", createdOn ? *createdOn : SerialValue::String(now));
                resource.metadata.emplace_back("last-modified", SerialValue::String(now));
                resource.digest = Crypto::Md5(resource.bytes);
                SerialValue answer = SerialValue::MakeObject();
                answer.Add("pathToResource", SerialValue::String(path));
                answer.Add("metadata", MetadataOf(resource));
                store[path] = std::move(resource);
                return Json(200, answer);
            }
            if (request.method == "DELETE") {
                if (found == store.end()) {
                    return Message(404, "no such resource");
                }
                if (!Matches(found->second, body.Find("Md5HashOfFileToDelete"))) {
                    return Message(412, "the resource has changed");
                }
                store.erase(found);
                return {200, ""};
            }
        } catch (const Io::SerializationError&) {
            return Message(400, "the body is not the expected JSON");
        } catch (const Crypto::Base64FormatError&) {
            return Message(400, "File is not Base64");
        }
        return Message(405, "method not allowed");
    }
};

StorageBackend::StorageBackend() : m_Impl(std::make_unique<Impl>())
{
    // The handler holds a bare pointer to Impl, which stays valid because the server is itself a
    // member of Impl.
    m_Impl->server.SetHandler(
        [impl = m_Impl.get()](const HttpsTestServer::Received& request) { return impl->Handle(request); });
}

StorageBackend::~StorageBackend() = default;

std::string StorageBackend::BaseUrl() const
{
    return m_Impl->server.Url("/");
}

const std::filesystem::path& StorageBackend::CaFile() const
{
    return m_Impl->server.CaFile();
}

std::vector<HttpsTestServer::Received> StorageBackend::Requests() const
{
    return m_Impl->server.Requests();
}

std::size_t StorageBackend::Count(const std::string& token) const
{
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    // Looks up with find, as the index operator would add a store for a token that was merely
    // asked about.
    const auto found = m_Impl->stores.find(token);
    return found == m_Impl->stores.end() ? 0 : found->second.size();
}

} // namespace Platform::Testing
