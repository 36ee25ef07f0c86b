// The request forms of the asynchronous client, seen by a loopback HTTPS server.
#include "libs/net/WebRequestBuilder.h"
#include "libs/oauth/OAuthAuthentication.h"
#include "libs/oauth/OAuthException.h"
#include "platform/net/HttpClient.h"
#include "platform/testing/HttpsTestServer.h"
#include "platform/testing/StepUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Quillet::OAuth {
namespace {

using Platform::Testing::HttpsTestServer;

// Checks the exact bytes of the requests, so the server gives canned answers and no browser or
// provider takes part. Each test has its own server and settings; the trusted certificates are
// static in HttpClient and must be cleared again afterwards.
class OAuthFormsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The endpoints below are HTTPS with the test server's own certificate, so its CA has to
        // be trusted before the first request.
        Platform::Net::HttpClient::SetTrustedCertificates(server.CaFile().string());
        settings.tokenEndpoint = server.Url("/token");
        settings.revokeTokenEndpoint = server.Url("/revoke");
        settings.clientId = "app";
        settings.redirectUri = "org.test:/cb";
    }
    void TearDown() override { Platform::Net::HttpClient::SetTrustedCertificates(""); }

    // Steps the loop until the task ends, well or badly; GetResult then gives the value or
    // rethrows the failure. It returns nothing because ASSERT_TRUE compiles only in a void
    // function.
    template <class T>
    void Finish(const Platform::Async::Task<T>& task)
    {
        ASSERT_TRUE(Platform::Testing::StepUntil(loop, [&] { return task.IsCompleted(); }));
    }

    Platform::Testing::TestLoop loop;
    HttpsTestServer server;
    OAuthSettings settings;
};

TEST_F(OAuthFormsTest, TokenRequestsSendTheirFormsAndTheCallersHeaders)
{
    // The same answer serves the exchange and the refresh. It carries no refresh token, and both
    // must still accept it.
    server.SetResponse(200, R"({"access_token":"at","expires_in":60,"token_type":"Bearer"})");
    // The order of this loop fixes the indexes used below: requests 0 and 1 are the exchange and
    // refresh without a secret, 2 and 3 the same pair with one.
    for (const std::string secret : {"", "s3cret"}) {
        settings.clientSecret = secret;
        OAuthAuthentication authentication(settings);
        auto exchange = authentication.ExchangeAuthorizationCodeForAccessToken("the code", "verifier",
                                                                               {{"X-Quillet-Tracking", "t"}}, {});
        Finish(exchange);
        EXPECT_EQ(exchange.GetResult()->AccessToken(), "at");
        auto refresh = authentication.RefreshAccessToken("rt", {}, {});
        Finish(refresh);
        // The value is not needed; the call is there to rethrow a failed refresh.
        refresh.GetResult();
    }
    const auto requests = server.Requests();
    // Fatal, because the lines below index up to requests[3].
    ASSERT_EQ(requests.size(), 4u);
    // Whole bodies are compared, so the order of the fields counts too. Values are
    // percent-encoded: the space in "the code" becomes %20, not a plus sign, and "org.test:/cb"
    // becomes org.test%3A%2Fcb. With an empty secret the client_secret field is left out instead
    // of being sent empty.
    EXPECT_EQ(requests[0].body, "grant_type=authorization_code&code=the%20code&redirect_uri=org.test%3A%2Fcb"
                                "&client_id=app&code_verifier=verifier");
    EXPECT_EQ(requests[1].body, "grant_type=refresh_token&refresh_token=rt&client_id=app");
    EXPECT_EQ(requests[2].body, "grant_type=authorization_code&code=the%20code&redirect_uri=org.test%3A%2Fcb"
                                "&client_id=app&client_secret=s3cret&code_verifier=verifier");
    EXPECT_EQ(requests[3].body, "grant_type=refresh_token&refresh_token=rt&client_id=app&client_secret=s3cret");
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/token");
    EXPECT_EQ(requests[0].Header("X-Quillet-Tracking"), "t");
    EXPECT_EQ(requests[0].Header("Accept"), "application/json");
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/x-www-form-urlencoded");
}

TEST_F(OAuthFormsTest, AnEmptyAnswerHasNoBodyToRead)
{
    // Status 200 makes the request itself succeed, so the failure comes from reading the body and
    // is an InvalidOperationException, not an OAuthException.
    server.SetResponse(200, "");
    OAuthAuthentication authentication(settings);
    auto refresh = authentication.RefreshAccessToken("rt", {}, {});
    Finish(refresh);
    try {
        refresh.GetResult();
        ADD_FAILURE() << "an empty answer gives a token";
    } catch (const Mirabon::Net::Http::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "There is no json body to deserialize");
    }
}

TEST_F(OAuthFormsTest, RevokingSendsEachTokenBareWithTheClientAndFailsWithEither)
{
    // A redirect fails it too: the client follows none, so nothing was revoked.
    for (const int refreshStatus : {200, 503, 302}) {
        const bool refreshFails = refreshStatus != 200;
        server.SetHandler([refreshStatus](const HttpsTestServer::Received& r) {
            // Both revocations go to the same path, so the hint in the body tells them apart. The
            // access token's request gets 200 in each round, and just the refresh token's answer
            // varies.
            const bool isRefresh = r.body.find("token_type_hint=refresh_token") != std::string::npos;
            return HttpsTestServer::Answer{isRefresh ? refreshStatus : 200, ""};
        });
        OAuthAuthentication authentication(settings);
        auto revoke = authentication.RevokeAuthorizationTokens(
            std::make_shared<AuthorizationToken>("at", 60, "rt", "openid", "Bearer"), {}, {});
        Finish(revoke);
        if (refreshFails) {
            try {
                revoke.GetResult();
                ADD_FAILURE() << "a failed revocation is reported as done";
            } catch (const OAuthException& e) {
                ASSERT_TRUE(e.requestFailure.has_value());
                // The status survives unchanged in the exception, 302 included.
                EXPECT_EQ(e.requestFailure->responseCode, refreshStatus);
            }
        } else {
            EXPECT_NO_THROW(revoke.GetResult());
        }
    }
    auto bodies = std::vector<std::string>{};
    for (const auto& r : server.Requests()) {
        bodies.push_back(r.body);
    }
    // Sorting makes the check independent of which of the two requests arrives first. Three rounds
    // of two requests give six bodies, with token=at before token=rt; three of each show that the
    // access token is sent also in the rounds where the other revocation fails.
    std::sort(bodies.begin(), bodies.end());
    EXPECT_EQ(bodies, (std::vector<std::string>{
                          "token=at&token_type_hint=access_token&client_id=app",
                          "token=at&token_type_hint=access_token&client_id=app",
                          "token=at&token_type_hint=access_token&client_id=app",
                          "token=rt&token_type_hint=refresh_token&client_id=app",
                          "token=rt&token_type_hint=refresh_token&client_id=app",
                          "token=rt&token_type_hint=refresh_token&client_id=app",
                      }));

    // A record without a refresh token revokes its access token alone.
    server.SetResponse(200, "");
    OAuthAuthentication authentication(settings);
    // The server's list still holds the six requests from above, so the count is taken relative to
    // it: 6 before, 7 after.
    const std::size_t before = server.Requests().size();
    auto accessOnly = authentication.RevokeAuthorizationTokens(
        std::make_shared<AuthorizationToken>("at", 60, "", "openid", "Bearer"), {}, {});
    Finish(accessOnly);
    EXPECT_NO_THROW(accessOnly.GetResult());
    EXPECT_EQ(server.Requests().size(), before + 1);
}

} // namespace
} // namespace Quillet::OAuth
