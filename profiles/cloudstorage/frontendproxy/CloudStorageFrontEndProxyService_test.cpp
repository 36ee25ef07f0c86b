#include "profiles/cloudstorage/frontendproxy/CloudStorageFrontEndProxyServiceBase.h"

#include "platform/async/Progress.h"
#include "platform/io/serialization/SerialText.h"
#include "platform/net/HttpClient.h"
#include "platform/testing/HttpsTestServer.h"
#include "platform/testing/StorageBackend.h"
#include "profiles/cloudstorage/ArgumentExceptions.h"
#include "profiles/cloudstorage/CloudStorageExceptions.h"
#include "profiles/cloudstorage/CloudStorageUtility.h"
#include "profiles/cloudstorage/frontendproxy/CloudStorageFrontEndProxyWithAuthTokenService.h"
#include "profiles/cloudstorage/sasprovider/SasTestFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace Quillet::CloudStorage::Testing {
namespace {

using FrontEndProxy::CloudStorageFrontEndProxyServiceBase;
using FrontEndProxy::CloudStorageFrontEndProxyWithAuthTokenService;
using Platform::Testing::HttpsTestServer;
using Utilities::MD5Utility;
using Status = Mirabon::Net::Http::HttpStatusCode;

constexpr const char* kPath = "p1/app/state";

std::shared_ptr<MetadataMap> Meta(MetadataMap map)
{
    return std::make_shared<MetadataMap>(std::move(map));
}

// Each of the client's answers, chosen by the request's method and endpoint.
HttpsTestServer::Answer CannedAnswer(const HttpsTestServer::Received& request)
{
    // The answers carry different hashes, h1 to h4, so a test can tell from an identifier which
    // answer it was taken from.
    if (request.method == "DELETE") {
        return {200, ""};
    }
    if (request.path == "/v1/storage/") {
        // The path is sent in mixed case and one metadata value is null, so the listing test
        // covers both.
        return {200, R"({"Inventory":{"P1/App/State":{"md5hash":"h1","n":null}}})"};
    }
    // Listing and metadata requests are GETs too, so their paths are checked before the general
    // GET branch. Otherwise a metadata request would be answered with a file body.
    if (request.path.rfind("/v1/storage/meta/", 0) == 0) {
        // "a" and "A" become the same key once lower-cased, which lets a test see which of the two
        // values survives.
        return {200, R"({"Last-Modified":"Mon, 01 Jan 2024 00:00:00 GMT","MD5Hash":"h2","a":"1","A":"2"})"};
    }
    if (request.method == "GET") {
        return {200, R"({"File":"aGk=","Metadata":{"MD5HASH":"h3","App_Version":"7"}})"};
    }
    // What remains is POST, which create and update share, so both receive this answer.
    return {200, R"({"pathToResource":"p1/app/state","metadata":{"md5hash":"h4"}})"};
}

// The server is declared before the client because the client's initialiser asks it for its
// address.
struct ProxyTest : ::testing::Test {
    HttpsTestServer server;
    Platform::Testing::TestLoop loop;
    CloudStorageFrontEndProxyWithAuthTokenService client{"tok-1", server.Url("/")};

    ProxyTest()
    {
        Platform::Net::HttpClient::SetTrustedCertificates(server.CaFile().string());
        server.SetHandler(CannedAnswer);
    }
    ~ProxyTest() override { Platform::Net::HttpClient::SetTrustedCertificates(""); }

    template <class T>
    T Run(const Platform::Async::Task<T>& task)
    {
        return Finish(loop, task);
    }
};

using Operation = std::function<Platform::Async::Task<void>(ICloudStorageService&)>;

// Turns a task of any result type into Task<void>, so that calls with different results fit one
// table. The task is taken by value and lives in the coroutine's frame until it ends. Its
// exception still passes through the co_await, which the missing-key test relies on.
Platform::Async::Task<void> Ignore(auto task)
{
    co_await task;
}

// Each row holds the expected method, the expected path and the call that should produce them.
// Create and update have equal methods and paths. Tests match received requests to rows by
// position, so the order of rows is the order of sending.
const std::vector<std::tuple<const char*, const char*, Operation>>& EveryOperation()
{
    static const std::vector<std::tuple<const char*, const char*, Operation>> operations = {
        {"GET", "/v1/storage/p1/app/state", [](ICloudStorageService& c) { return Ignore(c.Read(kPath, nullptr, {})); }},
        {"POST", "/v1/storage/p1/app/state",
         [](ICloudStorageService& c) { return Ignore(c.Create(Creating("x", Meta({})), kPath, nullptr, {})); }},
        {"POST", "/v1/storage/p1/app/state",
         [](ICloudStorageService& c) { return Ignore(c.Update(Updating("i", "x", Meta({})), kPath, nullptr, {})); }},
        {"GET", "/v1/storage/meta/p1/app/state",
         [](ICloudStorageService& c) { return Ignore(c.GetMetadata(kPath, nullptr, {})); }},
        {"DELETE", "/v1/storage/p1/app/state",
         [](ICloudStorageService& c) { return c.Delete(kPath, "i", nullptr, {}); }},
        {"GET", "/v1/storage/", [](ICloudStorageService& c) { return Ignore(c.GetMetadataList(nullptr, {})); }},
    };
    return operations;
}

TEST_F(ProxyTest, EveryOperationGoesToTheSameAddressWhateverTheBaseAddressTrailingSlashes)
{
    // The client is given the base address with no slash, one slash and three slashes at its end,
    // and the paths received must not differ.
    for (const std::string& base : {server.Url(""), server.Url("/"), server.Url("///")}) {
        CloudStorageFrontEndProxyWithAuthTokenService proxy("tok-1", base);
        for (const auto& [method, path, operation] : EveryOperation()) {
            Run(operation(proxy));
        }
    }
    const auto received = server.Requests();
    const std::size_t count = EveryOperation().size();
    // Three base addresses times six operations make 18 requests.
    ASSERT_EQ(received.size(), 3 * count);
    for (std::size_t i = 0; i < received.size(); ++i) {
        // Each call finishes before the next starts, so requests arrive in table order and the
        // remainder finds the row. Request 7, for example, is row 1 for the second base address: 7
        // % 6 = 1.
        const auto& [method, path, operation] = EveryOperation()[i % count];
        EXPECT_EQ(received[i].method, method) << i;
        EXPECT_EQ(received[i].path, path) << i;
    }
}

TEST_F(ProxyTest, TheFixedTokenClientSendsOnlyItsLowerCaseBearerAndWaitsTwentySeconds)
{
    EXPECT_EQ(client.timeout, 20);
    EXPECT_EQ(client.StorageVersion(), "v1/storage");
    const Service::Headers expected = {{"authorization", "bearer tok-1"}};
    // Comparing the whole header map also rules out any additional header, which looking up
    // "authorization" alone would not show.
    EXPECT_EQ(client.GetHeaders(), expected);
    // Looks at the request as built, without sending it. The loop further down then checks the
    // header as the server received it.
    const auto built = client.BuildRequest(kPath, "GET", client.timeout);
    EXPECT_EQ(built->RequestHeaders(), expected);
    EXPECT_EQ(built->timeout, 20);
    for (const auto& entry : EveryOperation()) {
        Run(std::get<2>(entry)(client));
    }
    for (const auto& request : server.Requests()) {
        EXPECT_EQ(request.Header("authorization"), "bearer tok-1") << request.method << " " << request.path;
    }
}

TEST_F(ProxyTest, ACreateSendsTheSameBodyAsAnUpdateWhoseIdentifierIsTheBase64Md5)
{
    const std::string content = "progress bytes";
    const std::string md5 = MD5Utility::CalculateBase64EncodedMD5(Utilities::EncodingUtility::GetBytes(content));
    // An MD5 has 16 bytes, which is 24 characters in Base64; the hexadecimal form would have 32.
    ASSERT_EQ(md5.size(), 24u);
    // A create request carries no identifier, so the client fills in the MD5 of the content being
    // sent. The update below is handed that same value, and the two bodies must then match byte
    // for byte.
    Run(client.Create(Creating(content, Meta({{"app_version", "1.2"}, {"data_generation", "3"}})), kPath, nullptr, {}));
    Run(client.Update(Updating(md5, content, Meta({{"app_version", "1.2"}, {"data_generation", "3"}})), kPath, nullptr,
                      {}));
    const auto received = server.Requests();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].body, received[1].body);
    // The comparison is of text, so the order of the members counts as well. The MD5 appears
    // twice, as the hash to replace and as the identifier.
    EXPECT_EQ(received[0].body,
              R"({"File":"cHJvZ3Jlc3MgYnl0ZXM=","Metadata":{"app_version":"1.2","data_generation":"3"},)"
              R"("Md5HashOfFileToReplace":")" +
                  md5 + R"(","Identifier":")" + md5 + R"("})");
    EXPECT_EQ(received[0].Header("Content-Type"), "application/json");
}

TEST_F(ProxyTest, AnEmptyMapIsSentAndAKeyWithAnyUpperCaseLetterFailsBeforeSending)
{
    Run(client.Update(Updating("", "", Meta({})), kPath, nullptr, {}));
    ASSERT_EQ(server.Requests().size(), 1u);
    // An empty identifier is sent as null in both fields, while empty content stays an empty
    // string and an empty map stays an empty object.
    EXPECT_EQ(server.Requests()[0].body,
              R"({"File":"","Metadata":{},"Md5HashOfFileToReplace":null,"Identifier":null})");
    // A lower-case non-ASCII letter is fine; upper case of any script is not.
    Run(client.Create(Creating("x", Meta({{"clé", "v"}})), kPath, nullptr, {}));

    // The capital stands at the start, at the end, throughout, and as a non-ASCII Latin and a
    // Greek letter. A check of the first letter or of ASCII alone would let some of these pass.
    for (const std::string key : {"App_version", "app_versioN", "APP_VERSION", "app_versiÖn", "app_\u0394"}) {
        for (const bool create : {true, false}) {
            // A valid key sits beside the bad one, so one bad key is enough to fail the call, and
            // the message must name that key.
            auto metadata = Meta({{"app_version", "1"}, {key, "2"}});
            const auto error = create ? ErrorOf(loop, client.Create(Creating("x", metadata), kPath, nullptr, {}))
                                      : ErrorOf(loop, client.Update(Updating("i", "x", metadata), kPath, nullptr, {}));
            try {
                std::rethrow_exception(error);
            } catch (const InvalidOperationException& e) {
                EXPECT_EQ(std::string(e.what()), "Metadata KeyValuePair Key: \"" + key +
                                                     "\" contains uppercase letters! Metadata keys MUST be lowercase.");
            } catch (...) {
                ADD_FAILURE() << key;
            }
        }
    }
    // Only the empty update and the "clé" create arrived; the ten calls in the loop failed before
    // anything was sent.
    EXPECT_EQ(server.Requests().size(), 2u);
    // A null map is an error, unlike the empty map accepted above, and it too fails before
    // sending.
    EXPECT_NE(ErrorOf(loop, client.Update(Updating("i", "x", nullptr), kPath, nullptr, {})), nullptr);
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(ProxyTest, EveryResultCarriesMd5HashAsIdentifierWithKeysLowerCasedWhereTheFormSays)
{
    const auto read = Run(client.Read(kPath, nullptr, {}));
    EXPECT_EQ(std::string(read->File.begin(), read->File.end()), "hi");
    EXPECT_EQ(read->metadata->At("identifier"), "h3");
    EXPECT_EQ(read->metadata->At("app_version"), "7");

    const auto peek = Run(client.GetMetadata(kPath, nullptr, {}));
    EXPECT_EQ(peek->metadata->At("last-modified"), "Mon, 01 Jan 2024 00:00:00 GMT");
    EXPECT_FALSE(peek->metadata->Contains("Last-Modified"));
    EXPECT_EQ(peek->metadata->At("identifier"), "h2");
    EXPECT_EQ(peek->metadata->At("a"), "2") << "of two keys that lower-case alike the later wins";

    const auto update = Run(client.Update(Updating("i", "x", Meta({})), kPath, nullptr, {}));
    EXPECT_EQ(update->PathToResource, "p1/app/state");
    EXPECT_EQ(update->metadata->At("identifier"), "h4");
    EXPECT_EQ(Run(client.Create(Creating("x", Meta({})), kPath, nullptr, {}))->metadata->At("identifier"), "h4");

    const auto list = Run(client.GetMetadataList(nullptr, {}));
    ASSERT_EQ(list->Inventory.size(), 1u);
    // The server sent this path as "P1/App/State", yet the entry is found under its lower-case
    // form.
    EXPECT_EQ(list->Inventory.At("p1/app/state")->metadata->At("identifier"), "h1");
}

TEST_F(ProxyTest, AnAnswerWithoutMd5HashFailsWithAMissingKeyError)
{
    server.SetHandler([](const HttpsTestServer::Received& request) -> HttpsTestServer::Answer {
        if (request.path == "/v1/storage/") {
            // Inventory keys are taken as sent: only "md5hash" itself counts.
            return {200, R"({"inventory":{"p":{"MD5Hash":"h"}}})"};
        }
        if (request.path.rfind("/v1/storage/meta/", 0) == 0) {
            return {200, R"({"etag":"e"})"};
        }
        // This body has the members of both a read answer and an upload answer, so it serves read,
        // create and update alike. Only the hash is absent from its metadata.
        return {200, R"({"file":"","pathToResource":"p","metadata":{"etag":"e"}})"};
    });
    for (const auto& [method, path, operation] : EveryOperation()) {
        // A delete returns no metadata, so there is no identifier for it to miss.
        if (std::string(method) == "DELETE") {
            continue;
        }
        const auto error = ErrorOf(loop, operation(client));
        EXPECT_THROW(std::rethrow_exception(error), KeyNotFoundException) << method << " " << path;
    }
}

TEST_F(ProxyTest, ADeleteSendsItsIdentifierInTheBodyAndReportsNoProgress)
{
    int reports = 0;
    auto sink = Platform::Async::Progress<float>::Create([&](float) { ++reports; });
    Run(client.Delete(kPath, "abc", sink, {}));
    Run(client.Read(kPath, sink, {}));
    const auto received = server.Requests();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].body, R"({"Md5HashOfFileToDelete":"abc"})");
    EXPECT_EQ(received[0].Header("Content-Type"), "application/json");
    // The read shows the sink works when it is given on.
    EXPECT_GT(reports, 0);
    // The count so far covers the first delete and the read together. Taking it here and deleting
    // once more shows that the delete itself adds nothing.
    const int afterRead = reports;
    Run(client.Delete(kPath, "abc", sink, {}));
    EXPECT_EQ(reports, afterRead);
}

// Against the backend stand-in: the MD5 token guards replace and delete.
struct BackendTest : ::testing::Test {
    Platform::Testing::StorageBackend backend;
    Platform::Testing::TestLoop loop;
    CloudStorageFrontEndProxyWithAuthTokenService client{"tok-a", backend.BaseUrl()};

    BackendTest() { Platform::Net::HttpClient::SetTrustedCertificates(backend.CaFile().string()); }
    ~BackendTest() override { Platform::Net::HttpClient::SetTrustedCertificates(""); }

    template <class T>
    T Run(const Platform::Async::Task<T>& task)
    {
        return Finish(loop, task);
    }
    // For calls that are expected to fail: returns the HTTP status the backend refused them with.
    // Any other exception is recorded as a test failure, and the zero status returned then matches
    // none of the codes compared here.
    template <class T>
    Status StatusOf(const Platform::Async::Task<T>& task)
    {
        try {
            std::rethrow_exception(ErrorOf(loop, task));
        } catch (const CloudStorageBackendException& e) {
            return e.StatusCode;
        } catch (...) {
        }
        ADD_FAILURE() << "no backend error";
        return Status{};
    }
};

TEST_F(BackendTest, TheContentMd5IsTheTokenThatReplacesAndDeletes)
{
    const auto created = Run(client.Create(Creating("one", Meta({{"app_version", "1"}})), kPath, nullptr, {}));
    const std::string first = MD5Utility::CalculateBase64EncodedMD5(Utilities::EncodingUtility::GetBytes("one"));
    EXPECT_EQ(created->metadata->At("identifier"), first);
    EXPECT_EQ(created->metadata->At("md5hash"), first);

    const auto read = Run(client.Read(kPath, nullptr, {}));
    EXPECT_EQ(std::string(read->File.begin(), read->File.end()), "one");
    EXPECT_EQ(read->metadata->At("app_version"), "1");
    EXPECT_EQ(Run(client.GetMetadata(kPath, nullptr, {}))->metadata->At("identifier"), first);

    // A create over an existing resource of other bytes is a stale replace.
    EXPECT_EQ(StatusOf(client.Create(Creating("other", Meta({})), kPath, nullptr, {})), Status::PreconditionFailed);
    // Naming the MD5 of the bytes now stored lets the replace through. The token then becomes the
    // MD5 of "two", so the first one is stale for both calls that follow.
    const auto updated = Run(client.Update(Updating(first, "two", Meta({{"app_version", "2"}})), kPath, nullptr, {}));
    const std::string second = updated->metadata->At("identifier").value();
    EXPECT_NE(second, first);
    EXPECT_EQ(StatusOf(client.Update(Updating(first, "three", Meta({})), kPath, nullptr, {})),
              Status::PreconditionFailed);
    EXPECT_EQ(StatusOf(client.Delete(kPath, first, nullptr, {})), Status::PreconditionFailed);

    const auto list = Run(client.GetMetadataList(nullptr, {}));
    ASSERT_EQ(list->Inventory.size(), 1u);
    EXPECT_EQ(list->Inventory.At(kPath)->metadata->At("identifier"), second);

    Run(client.Delete(kPath, second, nullptr, {}));
    EXPECT_EQ(StatusOf(client.Read(kPath, nullptr, {})), Status::NotFound);
    // With the resource gone the same token gives NotFound; PreconditionFailed is the answer when
    // a resource exists but its MD5 is another.
    EXPECT_EQ(StatusOf(client.Delete(kPath, second, nullptr, {})), Status::NotFound);
}

TEST_F(BackendTest, EachTokenHasItsOwnStoreAndNoTokenIsRefused)
{
    // Same backend and same path, but another bearer token, so what the first client stores must
    // not show up here.
    CloudStorageFrontEndProxyWithAuthTokenService other("tok-b", backend.BaseUrl());
    Run(client.Create(Creating("a", Meta({})), kPath, nullptr, {}));
    EXPECT_EQ(Run(other.GetMetadataList(nullptr, {}))->Inventory.size(), 0u);
    EXPECT_EQ(StatusOf(other.Read(kPath, nullptr, {})), Status::NotFound);
    EXPECT_EQ(backend.Count("tok-a"), 1u);

    // Derives from the base client and returns no headers, so its requests reach the backend
    // without a bearer token.
    struct Anonymous : CloudStorageFrontEndProxyServiceBase {
        using CloudStorageFrontEndProxyServiceBase::CloudStorageFrontEndProxyServiceBase;
        Headers GetHeaders() const override { return {}; }
    } anonymous(backend.BaseUrl(), 20);
    EXPECT_EQ(StatusOf(anonymous.Read(kPath, nullptr, {})), Status::Unauthorized);
}

TEST(ProxyNetworkTest, NoAnswerIsANetworkError)
{
    Platform::Testing::TestLoop loop;
    // Nothing listens on this port, so there is no HTTP status to report. The failure must
    // therefore be the network exception and not the backend one that StatusOf reads.
    CloudStorageFrontEndProxyWithAuthTokenService client("t", "https://127.0.0.1:" +
                                                                  std::to_string(HttpsTestServer::ClosedPort()));
    EXPECT_THROW(std::rethrow_exception(ErrorOf(loop, client.GetMetadataList(nullptr, {}))),
                 CloudStorageNetworkException);
}

} // namespace
} // namespace Quillet::CloudStorage::Testing
