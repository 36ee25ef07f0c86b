/*
 * Checks the status code table and the request helpers, first on requests that are never sent and
 * finally in one full exchange with an HTTPS server on the loopback address. The offline tests
 * look at the request's own fields or fill its answer buffer by hand. The last test chains the
 * helpers as a token request would, then checks both the parsed answer and what the server
 * received.
 */
#include "libs/net/HttpStatusCode.h"
#include "libs/net/WebRequestBuilder.h"

#include "platform/io/serialization/Serializable.h"
#include "platform/net/HttpClient.h"
#include "platform/net/MultipartForm.h"
#include "platform/testing/HttpsTestServer.h"
#include "platform/testing/StepUntil.h"

#include <gtest/gtest.h>

using Mirabon::Net::Http::HttpStatusCode;
using Mirabon::Net::Http::HttpStatusCodeExtensions;
using Mirabon::Net::Http::InvalidOperationException;
using Mirabon::Net::Http::WebRequestBuilder;

namespace {

// The defaults are values that no answer in these tests carries, so a field that still holds its
// default was not touched by the JSON reader.
struct TokenAnswer : Platform::Io::Serializable {
    std::string access_token = "none";
    int expires_in = -1;
    void VisitFields(Platform::Io::FieldVisitor& f) override
    {
        f.Field("access_token", access_token);
        f.Field("expires_in", expires_in);
    }
};

TEST(HttpStatusCode, TextIsTheStandardNameOrTheNumber)
{
    // 300 and 302 each have two names in the enum, and the one declared first must win. 418 and 0
    // have no name and come back as decimal text.
    const std::pair<int, const char*> cases[] = {
        {200, "OK"},
        {300, "MultipleChoices"},
        {302, "Found"},
        {412, "PreconditionFailed"},
        {503, "ServiceUnavailable"},
        {507, "InsufficientStorage"},
        {418, "418"},
        {0, "0"},
    };
    for (const auto& [code, text] : cases) {
        EXPECT_EQ(Mirabon::Net::Http::ToString(static_cast<HttpStatusCode>(code)), text);
    }
}

TEST(HttpStatusCodeExtensions, SuccessIsTwoHundredToTwoNinetyNine)
{
    // The pairs 199/200 and 299/300 pin both ends of the range. 250 names no member, yet it counts
    // as a success because only the number is tested.
    for (const auto& [code, success] : std::vector<std::pair<int, bool>>{
             {199, false}, {200, true}, {299, true}, {300, false}, {250, true}, {404, false}}) {
        EXPECT_EQ(HttpStatusCodeExtensions::IsSuccessStatusCode(static_cast<HttpStatusCode>(code)), success) << code;
    }
    // These two are settled at compile time: a changed number breaks the build and not just the
    // test run.
    static_assert(HttpStatusCode::Ambiguous == HttpStatusCode::MultipleChoices);
    static_assert(static_cast<int>(HttpStatusCode::InsufficientStorage) == 507);
}

TEST(WebRequestBuilder, BuildsARequestWithoutBodyOrHeaders)
{
    auto request = WebRequestBuilder::BuildRequest("POST", "https://127.0.0.1/token", 10);
    EXPECT_EQ(request->method, "POST");
    EXPECT_EQ(request->url, "https://127.0.0.1/token");
    EXPECT_EQ(request->timeout, 10);
    EXPECT_TRUE(request->bufferResponse);
    EXPECT_FALSE(request->hasUploadBody);
    EXPECT_TRUE(request->RequestHeaders().empty());

    // This compares pointers: the caller's own request must come back, not a copy of it.
    EXPECT_EQ(WebRequestBuilder::SetHeaders(request, nullptr), request);
    const std::map<std::string, std::string> none;
    WebRequestBuilder::SetHeaders(request, &none);
    EXPECT_TRUE(request->RequestHeaders().empty());
}

TEST(WebRequestBuilder, AnEmptyBodyHasNoJsonToRead)
{
    // The request is never sent, so its answer buffer is still empty and the read must throw
    // before any parsing.
    auto request = WebRequestBuilder::BuildRequest("GET", "https://127.0.0.1/", 10);
    try {
        WebRequestBuilder::DeserializeJsonResponse<TokenAnswer>(request);
        FAIL() << "no error";
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "There is no json body to deserialize");
    }
    // Two bytes are enough to pass the emptiness check. The object has no keys, so the new
    // TokenAnswer keeps both defaults.
    request->downloadedBytes = {'{', '}'};
    const auto answer = WebRequestBuilder::DeserializeJsonResponse<TokenAnswer>(request);
    EXPECT_EQ(answer->access_token, "none");
    EXPECT_EQ(answer->expires_in, -1);
}

TEST(WebRequestBuilder, TheSignInCallingOrderAgainstALoopbackServer)
{
    Platform::Testing::HttpsTestServer server;
    Platform::Testing::TestLoop loop;
    // The server's CA file has to be in place before Send opens the HTTPS connection.
    Platform::Net::HttpClient::SetTrustedCertificates(server.CaFile().string());
    server.SetResponse(200, R"({"access_token": "abc", "expires_in": 3600})");

    Platform::Net::UrlEncodedForm form;
    form.AddField("grant_type", "authorization_code");
    // The blank shows which escaping the form uses: the server must see %20, not a plus sign.
    form.AddField("code", "a b");
    const std::map<std::string, std::string> headers{{"Accept", "application/json"}};
    // The calls run from the inside out: build, then body, then headers. As each returns the same
    // pointer, the outermost result carries all three.
    auto request = WebRequestBuilder::SetHeaders(
        WebRequestBuilder::AppendFormData(WebRequestBuilder::BuildRequest("POST", server.Url("/token"), 10),
                                          form.Encode()),
        &headers);
    auto task = Platform::Net::HttpClient::Send(request);
    // The task finishes only while the loop is stepped. ASSERT leaves the test if it never does,
    // so the answer is not read half done.
    ASSERT_TRUE(Platform::Testing::StepUntil(loop, [&] { return task.IsCompleted(); }));
    Platform::Net::HttpClient::SetTrustedCertificates("");

    ASSERT_EQ(request->responseCode, 200);
    const auto answer = WebRequestBuilder::DeserializeJsonResponse<TokenAnswer>(request);
    EXPECT_EQ(answer->access_token, "abc");
    EXPECT_EQ(answer->expires_in, 3600);
    // The copy kept by the server proves what went over the wire; at(0) throws if no request
    // arrived.
    const auto received = server.Requests().at(0);
    EXPECT_EQ(received.body, "grant_type=authorization_code&code=a%20b");
    EXPECT_EQ(received.Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(received.Header("Accept"), "application/json");
}

} // namespace
