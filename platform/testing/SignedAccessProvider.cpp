/*
 * Answers storage requests with signed blob addresses, which the client then uses directly against
 * the emulator. The constructor decodes the account key, writes a bundle of both CAs, creates a
 * container through an account signature, and only then installs the request handler. Each request
 * runs through Handle on the server's side, which checks the token, maps the HTTP method to
 * permission letters and has Sign build the address. The token and the inventory are shared with
 * the tests and guarded by a mutex; the emulator's data, the key and the container name stay fixed
 * once the handler is installed.
 */
#include "platform/testing/SignedAccessProvider.h"

#include "platform/crypto/Base64.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <cctype>
#include <ctime>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>

namespace Platform::Testing {

namespace {

// The signature version whose string to sign is built below.
constexpr const char* kVersion = "2020-12-06";
constexpr const char* kPrefix = "/v2/storage/";

// Percent-encodes all but the unreserved characters: "a b/c" gives "a%20b/c" with keepSlash, for
// paths, and "a%20b%2Fc" without it, for query values. Base64 signatures need the latter, as a
// bare "+" in a query can be read as a space.
std::string Escape(const std::string& text, bool keepSlash)
{
    static const char* const digits = "0123456789ABCDEF";
    std::string out;
    // Unsigned, because isalnum is undefined for negative values and the shift below must give an
    // index from 0 to 15.
    for (const unsigned char c : text) {
        if (std::isalnum(c) != 0 || c == '-' || c == '_' || c == '.' || c == '~' || (keepSlash && c == '/')) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    return out;
}

// One hour from now in UTC, matching the expiresIn of 3600 that Handle reports. The text goes into
// both the signed string and the query, so a caller takes it once and uses it for both; two calls
// could differ by a second.
std::string Expiry()
{
    const std::time_t later = std::time(nullptr) + 3600;
    std::tm utc{};
    gmtime_r(&later, &utc);
    char text[32];
    std::strftime(text, sizeof(text), "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// The key is the decoded account key, not its Base64 text. The result is Base64 and still has to
// be escaped before it goes into a query.
std::string Hmac(const std::vector<std::uint8_t>& key, const std::string& text)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
             reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest, &length) == nullptr) {
        throw std::runtime_error("HMAC-SHA256 failed");
    }
    return Crypto::Base64::Encode({digest, length});
}

// Eight random bytes become 16 hex digits after "test-", 21 characters in all. The digits are
// lower case because container names may not hold capitals.
std::string RandomContainer()
{
    unsigned char bytes[8];
    if (RAND_bytes(bytes, sizeof(bytes)) != 1) {
        throw std::runtime_error("random bytes unavailable");
    }
    static const char* const digits = "0123456789abcdef";
    std::string name = "test-";
    for (const unsigned char b : bytes) {
        name += digits[b >> 4];
        name += digits[b & 15];
    }
    return name;
}

} // namespace

struct SignedAccessProvider::Impl {
    BlobEmulator emulator;
    std::vector<std::uint8_t> key;
    std::string container = RandomContainer();
    HttpsTestServer server;
    std::filesystem::path bundle;
    // Guards token and inventory, which the server's thread reads while a test may be changing the
    // token.
    mutable std::mutex mutex;
    std::string token;
    std::string inventory = R"({"inventory":{}})";

    // An account signature that lets the provider create its container.
    std::string ContainerCreation() const
    {
        const std::string expiry = Expiry();
        // Each line must agree with a query parameter below, in a fixed order, with an empty line
        // for a field left out, such as the start time. The expiry is signed as plain text and
        // escaped only in the query.
        const std::string toSign = emulator.account + "\ncw\nb\nc\n\n" + expiry + "\n\nhttps\n" + kVersion + "\n\n";
        return "restype=container&sv=" + std::string(kVersion) + "&ss=b&srt=c&sp=cw&se=" + Escape(expiry, false) +
               "&spr=https&sig=" + Escape(Hmac(key, toSign), false);
    }

    // Decides in this order: token, path prefix, listing, method. A request with a wrong token
    // thus gets 401 even for an unknown path.
    HttpsTestServer::Answer Handle(const HttpsTestServer::Received& request, const SignedAccessProvider& owner)
    {
        std::string required;
        std::string listing;
        {
            // Copies both values and lets go of the lock, so that no signing or string building
            // happens while it is held.
            std::lock_guard<std::mutex> lock(mutex);
            required = token;
            listing = inventory;
        }
        // The comparison is exact, the lower-case "bearer" included: with "t1" required, only
        // "bearer t1" passes. An empty required token turns the check off.
        if (!required.empty() && request.Header("Authorization") != "bearer " + required) {
            return {401, R"({"message":"unknown token"})"};
        }
        if (request.path.rfind(kPrefix, 0) != 0) {
            return {404, R"({"message":"not found"})"};
        }
        // "/v2/storage/a/b.bin" leaves "a/b.bin"; nothing left means the listing is wanted.
        const std::string path = request.path.substr(std::string(kPrefix).size());
        if (path.empty()) {
            return request.method == "GET" ? HttpsTestServer::Answer{200, listing}
                                           : HttpsTestServer::Answer{405, R"({"message":"listing is GET only"})"};
        }
        std::string permission;
        if (request.method == "GET" || request.method == "HEAD") {
            permission = "r";
        } else if (request.method == "POST") {
            // Write too, so that a create of an existing blob meets its precondition (409)
            // rather than a permission refusal.
            permission = "cw";
        } else if (request.method == "PUT") {
            permission = "w";
        } else if (request.method == "DELETE") {
            permission = "d";
        } else {
            return {405, R"({"message":"method"})"};
        }
        // The address is put into the JSON without further escaping; a quote in the resource path
        // has already become "%22" in Sign.
        return {200, R"({"token":")" + owner.Sign(path, permission) + R"(","expiresIn":3600})"};
    }
};

SignedAccessProvider::SignedAccessProvider(BlobEmulator emulator) : m_Impl(std::make_unique<Impl>())
{
    m_Impl->emulator = std::move(emulator);
    // Must precede the container request below, which is signed with this key.
    m_Impl->key = Crypto::Base64::Decode(m_Impl->emulator.key);

    m_Impl->bundle = m_Impl->server.CaFile().parent_path() / "bundle.pem";
    {
        std::ofstream out(m_Impl->bundle, std::ios::binary);
        // The line break keeps the end line of the first certificate apart from the begin line of
        // the second, even if the first file lacks a final newline.
        out << std::ifstream(m_Impl->server.CaFile(), std::ios::binary).rdbuf() << "\n"
            << std::ifstream(m_Impl->emulator.caFile, std::ios::binary).rdbuf();
        // Inserting from a stream buffer that yields no characters sets the fail bit, so a missing
        // or empty CA file is caught here too.
        if (!out) {
            throw std::runtime_error("cannot write the CA bundle");
        }
    }

    const std::string prefix = "https://127.0.0.1:";
    if (m_Impl->emulator.url.rfind(prefix, 0) != 0) {
        throw std::runtime_error("the emulator must listen on https://127.0.0.1");
    }
    // stoi stops at the first character that is not a digit, so a path after the port does no
    // harm: "10000/x" gives 10000.
    httplib::SSLClient client("127.0.0.1", std::stoi(m_Impl->emulator.url.substr(prefix.size())));
    client.set_ca_cert_path(m_Impl->emulator.caFile.c_str());
    client.enable_server_certificate_verification(true);
    const auto created =
        client.Put("/" + m_Impl->emulator.account + "/" + m_Impl->container + "?" + m_Impl->ContainerCreation(), "",
                   "application/octet-stream");
    // The result is false when no answer came at all; the message then carries the transport error
    // instead of status and body.
    if (!created || created->status != 201) {
        throw std::runtime_error(
            "the emulator refused the test container: " +
            (created ? std::to_string(created->status) + " " + created->body : httplib::to_string(created.error())));
    }

    // Installed last, when the container and the key that Handle relies on are ready.
    Impl* impl = m_Impl.get();
    m_Impl->server.SetHandler(
        [impl, this](const HttpsTestServer::Received& request) { return impl->Handle(request, *this); });
}

SignedAccessProvider::~SignedAccessProvider()
{
    // The handler holds plain pointers to this object and its Impl, so it is taken away before
    // they are destroyed. Members go in reverse order, the mutex and the token before the server.
    m_Impl->server.SetHandler(nullptr);
}

std::string SignedAccessProvider::BaseUrl() const
{
    return m_Impl->server.Url("/");
}

const std::filesystem::path& SignedAccessProvider::CaBundle() const
{
    return m_Impl->bundle;
}

const std::string& SignedAccessProvider::Container() const
{
    return m_Impl->container;
}

void SignedAccessProvider::RequireToken(std::string token)
{
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    m_Impl->token = std::move(token);
}

std::vector<HttpsTestServer::Received> SignedAccessProvider::Requests() const
{
    return m_Impl->server.Requests();
}

std::string SignedAccessProvider::BlobPath(const std::string& resourcePath) const
{
    return "/" + m_Impl->emulator.account + "/" + m_Impl->container + "/" + Escape(resourcePath, true);
}

// Signs the path as plain text but puts it percent-encoded into the address: "a b.txt" is signed
// with its space and sent as "a%20b.txt". The caller therefore passes an unescaped path, or it
// would be encoded twice.
std::string SignedAccessProvider::Sign(const std::string& resourcePath, const std::string& permissions) const
{
    const std::string expiry = Expiry();
    // Permissions, start, expiry, resource, identifier, IP range, protocol,
    // version, resource kind, snapshot time, encryption scope, then the five
    // response-header overrides.
    std::ostringstream toSign;
    // All 16 fields need their place even when empty, which makes 15 line breaks. The last field
    // has none after it, unlike the account signature above, which ends in one.
    toSign << permissions << "\n\n"
           << expiry << "\n"
           << "/blob/" << m_Impl->emulator.account << "/" << m_Impl->container << "/" << resourcePath << "\n"
           << "\n\nhttps\n"
           << kVersion << "\nb\n\n\n\n\n\n\n";
    return m_Impl->emulator.url + BlobPath(resourcePath) + "?sv=" + kVersion +
           "&spr=https&se=" + Escape(expiry, false) + "&sr=b&sp=" + permissions +
           "&sig=" + Escape(Hmac(m_Impl->key, toSign.str()), false);
}

} // namespace Platform::Testing
