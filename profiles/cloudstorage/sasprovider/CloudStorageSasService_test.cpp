/*
 * Checks that the signed-URL client splits each operation into a request to the access provider
 * and then one to the blob store. BothPeers answers for both on one loopback server, so a single
 * request log shows order, headers and what was not sent after a failure, a refusal or a
 * cancellation. SignedStore repeats the life of a resource on the emulator, where identifiers are
 * real and each change must pass on the one the step before returned.
 */
#include "profiles/cloudstorage/sasprovider/CloudStorageSasService.h"

#include "platform/async/Progress.h"
#include "platform/net/HttpClient.h"
#include "platform/testing/HttpsTestServer.h"
#include "profiles/cloudstorage/ArgumentExceptions.h"
#include "profiles/cloudstorage/CloudStorageExceptions.h"
#include "profiles/cloudstorage/MetadataHolderExtensions.h"
#include "profiles/cloudstorage/sasprovider/SasProviderWithAuthTokenService.h"
#include "profiles/cloudstorage/sasprovider/SasTestFixture.h"

#include <gtest/gtest.h>

namespace Quillet::CloudStorage::Testing {
namespace {

using Platform::Testing::HttpsTestServer;
using SasProvider::BlobStorageService;
using SasProvider::CloudStorageSasService;
using SasProvider::SasProviderWithAuthTokenService;

// One loopback server plays both peers, so that the order of all requests shows:
// under "/v2/storage/" the provider, signing "/acc/c/<path>?sig=SECRET" on this
// server; elsewhere the blob store, answering 200 without any header of its own.
struct BothPeers : ::testing::Test {
    // Declared before provider and client, because their initialisers need the server's address
    // and members are built in declaration order.
    HttpsTestServer server;
    std::shared_ptr<SasProviderWithAuthTokenService> provider =
        std::make_shared<SasProviderWithAuthTokenService>("tok", server.Url("/"), 20);
    CloudStorageSasService client{provider, std::make_shared<BlobStorageService>(20)};
    Platform::Testing::TestLoop loop;

    BothPeers()
    {
        Platform::Net::HttpClient::SetTrustedCertificates(server.CaFile().string());
        // The path after the prefix is signed as it came: a request for "/v2/storage/p1/app/state"
        // is answered with this server's "/acc/c/p1/app/state?sig=SECRET", so the client's next
        // request comes back to this handler and takes the other branch.
        server.SetHandler([this](const HttpsTestServer::Received& request) -> HttpsTestServer::Answer {
            const std::string prefix = "/v2/storage/";
            if (request.path.rfind(prefix, 0) == 0) {
                return {200, R"({"Token":")" + server.Url("/acc/c/" + request.path.substr(prefix.size())) +
                                 R"(?sig=SECRET"})"};
            }
            return {200, "stored", "application/octet-stream"};
        });
    }
    // The certificate setting is static and would outlast the fixture, so it is cleared for the
    // tests that follow.
    ~BothPeers() override { Platform::Net::HttpClient::SetTrustedCertificates(""); }
};

TEST_F(BothPeers, EachOperationAsksTheProviderThenTheBlobStoreWhichGetsNoClientHeaders)
{
    const auto created = Finish(loop, client.Create(Creating("x"), "p1/app/state", nullptr, {}));
    // The result holds the path without host or query, so the signature does not travel on with
    // it.
    EXPECT_EQ(created->PathToResource, "/acc/c/p1/app/state");
    const auto read = Finish(loop, client.Read("p1/app/state", nullptr, {}));
    EXPECT_EQ(Utilities::EncodingUtility::GetString(read->File), "stored");
    // No "etag" in the answer: the identifier is there, without a value.
    ASSERT_TRUE(read->metadata->Contains("identifier"));
    EXPECT_FALSE(read->metadata->At("identifier").has_value());
    Finish(loop, client.Update(Updating("\"e1\"", "y"), "p1/app/state", nullptr, {}));
    Finish(loop, client.GetMetadata("p1/app/state", nullptr, {}));
    Finish(loop, client.Delete("p1/app/state", "\"e2\"", nullptr, {}));

    const auto received = server.Requests();
    const std::pair<const char*, const char*> expected[] = {
        {"POST", "/v2/storage/p1/app/state"},   {"PUT", "/acc/c/p1/app/state"},
        {"GET", "/v2/storage/p1/app/state"},    {"GET", "/acc/c/p1/app/state"},
        {"PUT", "/v2/storage/p1/app/state"},    {"PUT", "/acc/c/p1/app/state"},
        {"GET", "/v2/storage/p1/app/state"},    {"HEAD", "/acc/c/p1/app/state"},
        {"DELETE", "/v2/storage/p1/app/state"}, {"DELETE", "/acc/c/p1/app/state"},
    };
    // An assertion that stops the test, since the loop below indexes expected by the number of
    // received requests.
    ASSERT_EQ(received.size(), std::size(expected));
    for (std::size_t i = 0; i < received.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(received[i].method, expected[i].first);
        EXPECT_EQ(received[i].path, expected[i].second);
        // The requests come in pairs, so even indexes (0, 2, 4, 6, 8) are the provider's and odd
        // ones the blob store's. The client id and authorisation must stay with the provider.
        const bool toProvider = i % 2 == 0;
        EXPECT_EQ(received[i].HasHeader("X-ClientId"), toProvider);
        EXPECT_EQ(received[i].HasHeader("Authorization"), toProvider);
    }
    // "*" makes the create conditional on nothing being stored there yet, so it cannot overwrite
    // an existing blob.
    EXPECT_EQ(received[1].Header("if-none-match"), "*");
    EXPECT_EQ(received[1].Header("x-ms-blob-type"), "BlockBlob");
    // Index 5 is the blob half of the update: it must match the caller's identifier and must not
    // carry the create's condition, which would refuse an existing blob.
    EXPECT_EQ(received[5].Header("if-match"), "\"e1\"");
    EXPECT_FALSE(received[5].HasHeader("if-none-match"));
    EXPECT_EQ(received[9].Header("if-match"), "\"e2\"");
}

TEST_F(BothPeers, ArgumentChecksFailAfterTheAccessRequestAndBeforeAnyBlobRequest)
{
    // The capital letter in "Version" is what makes this metadata name unacceptable.
    auto upper = std::make_shared<MetadataMap>(MetadataMap{{"Version", std::string("1")}});
    EXPECT_THROW(Finish(loop, client.Create(Creating("x", upper), "p", nullptr, {})), InvalidOperationException);
    EXPECT_THROW(Finish(loop, client.Update(Updating("", "x"), "p", nullptr, {})), ArgumentNullException);
    // A single space counts as a missing identifier, just as the empty string does for the update
    // above.
    EXPECT_THROW(Finish(loop, client.Delete("p", " ", nullptr, {})), ArgumentNullException);
    const auto received = server.Requests();
    // Three operations leave three requests, one each to the provider. The checks run once access
    // is granted, so a bad argument still costs that first request.
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[1].method, "PUT");
    EXPECT_EQ(received[2].method, "DELETE");
    for (const auto& request : received) {
        EXPECT_EQ(request.path, "/v2/storage/p");
    }
}

TEST_F(BothPeers, ARefusedAccessEndsTheOperationBeforeTheBlobStore)
{
    // Replaces the fixture's handler for both peers, so a blob request would also get 401; the
    // request count at the end is what shows that none was made.
    server.SetHandler([](const HttpsTestServer::Received&) -> HttpsTestServer::Answer { return {401, "{}"}; });
    try {
        Finish(loop, client.Read("p", nullptr, {}));
        ADD_FAILURE() << "a refused access must fail";
    } catch (const CloudStorageBackendException& e) {
        EXPECT_EQ(static_cast<int>(e.StatusCode), 401);
    }
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(BothPeers, CancellationEndsTheRunningRequestAndNothingFollows)
{
    // Holds the answer back far longer than the three short loop steps below, so that the
    // cancellation meets a request still in progress.
    server.SetResponseDelay(1500);
    Platform::Async::CancellationTokenSource source;
    auto task = client.Read("p", nullptr, source.Token());
    loop.Steps(3, 1.0 / 60.0);
    source.Cancel();
    EXPECT_TRUE(Platform::Testing::StepUntil(loop, [&] { return task.IsCompleted(); }));
    EXPECT_TRUE(task.IsCanceled());
    server.SetResponseDelay(0);
    // Checks the paths and not the count: what matters is that no request under "/acc/c/" followed
    // the cancelled one.
    for (const auto& request : server.Requests()) {
        EXPECT_EQ(request.path, "/v2/storage/p");
    }
}

TEST_F(BothPeers, ProgressRunsToTheProvidersEndThenFromZeroForTheBlob)
{
    std::vector<float> reports;
    const auto sink = Platform::Async::Progress<float>::Create([&](float value) { reports.push_back(value); });
    // The large body gives the blob upload room to report values between 0 and 1.
    Finish(loop, client.Create(Creating(std::string(200'000, 'z')), "p", sink, {}));
    ASSERT_FALSE(reports.empty());
    // One end for each of the two requests. A series such as 0.5, 1, 0, 0.4, 1 passes; a single
    // rise spread over both requests would hold 1 only once.
    EXPECT_EQ(std::count(reports.begin(), reports.end(), 1.0f), 2) << ::testing::PrintToString(reports);
    const auto firstEnd = std::find(reports.begin(), reports.end(), 1.0f);
    // The end of the range is one past firstEnd, so that the first 1 is itself part of the sorted
    // run.
    EXPECT_TRUE(std::is_sorted(reports.begin(), firstEnd + 1));
    // Must hold before the next line reads that element.
    ASSERT_NE(firstEnd + 1, reports.end());
    EXPECT_LT(*(firstEnd + 1), 1.0f);
    EXPECT_TRUE(std::is_sorted(firstEnd + 1, reports.end()));
    EXPECT_EQ(reports.back(), 1.0f);
}

using SignedStore = EmulatorFixture;

TEST_F(SignedStore, AResourceGoesThroughCreateReadUpdateAndDeleteOnTheRealStore)
{
    const auto created = Run(client->Create(Creating("one"), "p1/app/state", nullptr, {}));
    EXPECT_EQ(created->PathToResource, provider.BlobPath("p1/app/state"));
    // The update passes the identifier the create returned; the store takes the change only while
    // that is still the current one.
    const auto updated = Run(client->Update(Updating(MetadataHolderExtensions::GetIdentifier(*created), "two"),
                                            "p1/app/state", nullptr, {}));
    const auto peek = Run(client->GetMetadata("p1/app/state", nullptr, {}));
    // The identifier returned by the update must be the one the store now reports, or the delete
    // below would be refused.
    EXPECT_EQ(MetadataHolderExtensions::GetIdentifier(*peek), MetadataHolderExtensions::GetIdentifier(*updated));
    EXPECT_EQ(Utilities::EncodingUtility::GetString(Run(client->Read("p1/app/state", nullptr, {}))->File), "two");
    Run(client->Delete("p1/app/state", MetadataHolderExtensions::GetIdentifier(*updated), nullptr, {}));
    try {
        Run(client->GetMetadata("p1/app/state", nullptr, {}));
        ADD_FAILURE() << "a deleted resource must be missing";
    } catch (const CloudStorageBackendException& e) {
        EXPECT_EQ(static_cast<int>(e.StatusCode), 404);
    }
}

} // namespace
} // namespace Quillet::CloudStorage::Testing
