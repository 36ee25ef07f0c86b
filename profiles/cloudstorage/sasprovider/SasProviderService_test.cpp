/*
 * Checks what the provider's client sends and which answers it accepts, against a loopback HTTPS
 * server. The fixture sets a valid signed-access answer as the default; tests replace it where the
 * answer is the point, run the task on the loop with Finish or ErrorOf, then read the recorded
 * requests. Because recording goes on through a whole test, the indexes used below follow the
 * order in which the calls were made.
 */
#include "profiles/cloudstorage/sasprovider/SasProviderService.h"

#include "platform/io/serialization/SerializationError.h"
#include "platform/net/HttpClient.h"
#include "platform/testing/HttpsTestServer.h"
#include "profiles/cloudstorage/CloudStorageExceptions.h"
#include "profiles/cloudstorage/sasprovider/SasProviderWithAuthTokenService.h"
#include "profiles/cloudstorage/sasprovider/SasTestFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>

namespace Quillet::CloudStorage::Testing {
namespace {

using SasProvider::SasProviderService;
using SasProvider::SasProviderWithAuthTokenService;

// The server's own certificate has to be trusted before the first request; the destructor clears
// that static setting again for later tests.
struct ProviderTest : ::testing::Test {
    Platform::Testing::HttpsTestServer server;
    Platform::Testing::TestLoop loop;

    ProviderTest()
    {
        Platform::Net::HttpClient::SetTrustedCertificates(server.CaFile().string());
        server.SetResponse(200, R"({"Token":"https://blob.example/acc/c/p?sig=abc"})");
    }
    ~ProviderTest() override { Platform::Net::HttpClient::SetTrustedCertificates(""); }
};

TEST_F(ProviderTest, EachProviderObjectSendsItsOwnClientIdOnEveryRequest)
{
    SasProviderService first(server.Url("/"), 20);
    SasProviderService second(server.Url("/"), 20);
    // The pattern adds up to the 36 characters of a GUID: 8, three groups of 5 with their hyphens,
    // one more hyphen and 12.
    EXPECT_TRUE(std::regex_match(first.clientId, std::regex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}")));
    EXPECT_NE(first.clientId, second.clientId);
    // Each request is finished before the next begins, so the three records below stand in call
    // order.
    Finish(loop, first.RequestReadAccess("a", nullptr, {}));
    Finish(loop, first.RequestWriteAccess("b", nullptr, {}));
    Finish(loop, second.RequestReadAccess("a", nullptr, {}));
    const auto received = server.Requests();
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].Header("X-ClientId"), first.clientId);
    EXPECT_EQ(received[1].Header("X-ClientId"), first.clientId);
    EXPECT_EQ(received[2].Header("X-ClientId"), second.clientId);
    EXPECT_FALSE(received[0].HasHeader("Authorization"));
}

TEST_F(ProviderTest, TheTokenVariantAddsALowerCaseBearerAfterTheClientId)
{
    SasProviderWithAuthTokenService provider("tok-1", server.Url("/"), 20);
    // The comparison covers order as well as content: the client id first, then the authorisation.
    const SasProviderService::Headers expected = {{"X-ClientId", provider.clientId}, {"Authorization", "bearer tok-1"}};
    EXPECT_EQ(provider.GetHeaders(), expected);
    EXPECT_EQ(provider.BuildRequest("p", "GET", 20)->RequestHeaders(), expected);
    // The default answer is a token and not a listing, so the outcome is ignored through ErrorOf;
    // just the header of the request that was sent counts.
    ErrorOf(loop, provider.ListAll(nullptr, {}));
    EXPECT_EQ(server.Requests().at(0).Header("Authorization"), "bearer tok-1");
}

TEST_F(ProviderTest, EachAccessAsksByItsMethodWithoutBodyAndTheListingAsksTheEmptyPath)
{
    // The surplus slashes at the end of the base address must not show in the paths checked below,
    // which begin with a single one.
    SasProviderService provider(server.Url("///"), 20);
    using Ask = std::function<Platform::Async::Task<std::shared_ptr<Models::SasResult>>()>;
    // Each call is wrapped in a function so that its request starts inside the loop, one after the
    // other, and received[i] belongs to cases[i].
    const std::pair<const char*, Ask> cases[] = {
        {"GET", [&] { return provider.RequestReadAccess("p1/app/state", nullptr, {}); }},
        {"POST", [&] { return provider.RequestCreateAccess("p1/app/state", nullptr, {}); }},
        {"PUT", [&] { return provider.RequestWriteAccess("p1/app/state", nullptr, {}); }},
        {"DELETE", [&] { return provider.RequestDeleteAccess("p1/app/state", nullptr, {}); }},
    };
    for (const auto& [method, ask] : cases) {
        EXPECT_EQ(Finish(loop, ask())->Token, "https://blob.example/acc/c/p?sig=abc") << method;
    }
    // The resource is listed as "P1/App/State" and looked up in lower case below, so the inventory
    // must find paths whatever their case.
    server.SetResponse(200, R"({"Inventory":{"P1/App/State":{"Last-Modified":"x","n":null}}})");
    const auto listing = Finish(loop, provider.ListAll(nullptr, {}));
    ASSERT_EQ(listing->Inventory.size(), 1u);
    EXPECT_TRUE(listing->Inventory.At("p1/app/state")->metadata->Contains("Last-Modified"));

    const auto received = server.Requests();
    ASSERT_EQ(received.size(), 5u);
    // Stops at 4 because the fifth request is the listing, which is checked separately.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(received[i].method, cases[i].first);
        EXPECT_EQ(received[i].path, "/v2/storage/p1/app/state");
        EXPECT_TRUE(received[i].body.empty());
    }
    EXPECT_EQ(received[4].method, "GET");
    EXPECT_EQ(received[4].path, "/v2/storage/");
}

TEST_F(ProviderTest, AnAnswerWithoutAnHttpsAddressFailsWithoutQuotingIt)
{
    SasProviderService provider(server.Url("/"), 20);
    // In turn: not an object, no member, a number, plain http, a scheme without a host, a longer
    // name, and JSON whose closing brace is missing. SECRET marks the text that must not surface
    // in an error.
    const char* refused[] = {
        "[]",
        "{}",
        R"({"Token":5})",
        R"({"Token":"http://SECRET/acc/c/p?sig=SECRET"})",
        R"({"Token":"https://"})",
        R"({"Tokens":"https://SECRET/x"})",
        R"({"Token":"https://SECRET/x?sig=SECRET")",
    };
    for (const char* answer : refused) {
        server.SetResponse(200, answer);
        try {
            // Reaching the line after this one means that the answer was accepted, which fails the
            // test and names the answer.
            Finish(loop, provider.RequestReadAccess("p", nullptr, {}));
            ADD_FAILURE() << answer;
        } catch (const Platform::Io::SerializationError& e) {
            // The unclosed JSON is the case to watch, as a parser's own message may quote its
            // input; DecodeAccess replaces that message.
            EXPECT_EQ(std::string(e.what()).find("SECRET"), std::string::npos) << e.what();
        }
    }
    // An unrelated member in front must be skipped, and the name is matched without regard to
    // case.
    server.SetResponse(200, R"({"other":1,"tOKEN":"https://blob.example/x"})");
    EXPECT_EQ(Finish(loop, provider.RequestReadAccess("p", nullptr, {}))->Token, "https://blob.example/x");

    // This body has no Token either, yet the error must be the backend's with its status: the
    // refusal is raised before the answer is decoded.
    server.SetResponse(401, R"({"message":"unknown token"})");
    try {
        Finish(loop, provider.RequestReadAccess("p", nullptr, {}));
        ADD_FAILURE() << "a refusal must fail";
    } catch (const CloudStorageBackendException& e) {
        EXPECT_EQ(static_cast<int>(e.StatusCode), 401);
    }
}

} // namespace
} // namespace Quillet::CloudStorage::Testing
