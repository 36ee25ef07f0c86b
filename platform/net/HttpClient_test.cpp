/*
 * Runs the client against a local HTTPS server and checks what the caller and the server each see.
 * The fixture makes the client trust the server's certificate, and the tests step the loop
 * themselves, since a transfer moves only when the loop does. They cover outcomes, progress,
 * cancellation, size and time limits, and the error record. The last tests need no server: they
 * check header validation and the exact bytes of the two form encoders.
 */
#include "platform/net/HttpClient.h"
#include "platform/net/MultipartForm.h"

#include "platform/testing/HttpsTestServer.h"
#include "platform/testing/StepUntil.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using Platform::Async::CancellationTokenSource;
using Platform::Async::Progress;
using Platform::Net::HttpClient;
using Platform::Net::HttpRequest;
using Platform::Net::HttpResult;
using Platform::Testing::HttpsTestServer;
using Platform::Testing::StepUntil;
using Platform::Testing::TestLoop;

namespace {

// The trusted certificate is a process-wide setting, so the destructor puts the default back for
// whatever test runs next.
struct HttpClientTest : ::testing::Test {
    HttpsTestServer server;
    TestLoop loop;

    HttpClientTest() { HttpClient::SetTrustedCertificates(server.CaFile().string()); }
    ~HttpClientTest() override { HttpClient::SetTrustedCertificates(""); }

    // Steps the loop until the request has its outcome. GetResult rethrows what the task threw, so
    // a test that gets the request back knows that Send itself did not fail.
    std::shared_ptr<HttpRequest> Run(std::shared_ptr<HttpRequest> request)
    {
        auto task = HttpClient::Send(request);
        EXPECT_TRUE(StepUntil(loop, [&] { return task.IsCompleted(); }));
        task.GetResult();
        return request;
    }
};

TEST_F(HttpClientTest, PostCarriesHeadersAndBodyAndBuffersTheAnswer)
{
    server.SetResponse(201, R"({"a":1})");
    auto request = std::make_shared<HttpRequest>("POST", server.Url("/token"));
    request->bufferResponse = true;
    // The two names differ only in case, so the second call replaces the first value and the
    // server must see "2".
    request->SetRequestHeader("X-One", "1");
    request->SetRequestHeader("x-one", "2");
    request->SetUploadBody({'a', '=', 'b'}, "application/x-www-form-urlencoded");
    int reports = 0;
    float last = 0.0f;
    // The sink writes to locals of the test, so they must outlive the task.
    auto task = HttpClient::Send(request, Progress<float>::Create([&](float p) {
                                     ++reports;
                                     last = p;
                                 }));
    ASSERT_TRUE(StepUntil(loop, [&] { return task.IsCompleted(); }));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(request->result, HttpResult::Success);
    // A status of 201 also shows that success is not tied to 200.
    EXPECT_EQ(request->responseCode, 201);
    EXPECT_EQ(request->DownloadedText(), R"({"a":1})");
    EXPECT_GT(reports, 0);
    EXPECT_FLOAT_EQ(last, 1.0f);

    const auto received = server.Requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].path, "/token");
    EXPECT_EQ(received[0].Header("X-One"), "2");
    EXPECT_EQ(received[0].Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(received[0].body, "a=b");
    // The finished transfer must have left the shared list.
    EXPECT_EQ(HttpClient::ActiveCount(), 0u);
}

TEST_F(HttpClientTest, ProgressStartsAtZeroAndNeverGoesBackWhenTheAnswersSizeArrivesLate)
{
    // The whole upload is sent before the answer's size is known, and that size
    // arrives well before the answer's body.
    server.SetResponse(200, "stored");
    server.SetResponseDelay(200);
    server.SetBodyDelay(300);
    auto request = std::make_shared<HttpRequest>("PUT", server.Url("/blob"));
    // A body this large takes a measurable share of the progress, while the answer has only 6
    // bytes.
    request->SetUploadBody(std::vector<std::uint8_t>(200'000, 'z'), "application/octet-stream");
    std::vector<float> reports;
    auto task = HttpClient::Send(request, Progress<float>::Create([&](float p) { reports.push_back(p); }));
    ASSERT_TRUE(StepUntil(loop, [&] { return task.IsCompleted(); }));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.front(), 0.0f);
    // Equal neighbours would pass as sorted; only a falling value fails.
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end())) << ::testing::PrintToString(reports);
    EXPECT_EQ(reports.back(), 1.0f);
}

TEST_F(HttpClientTest, FailuresAreTheRequestsOutcomeNotErrors)
{
    server.SetResponse(500, "oops");
    auto answered = Run(std::make_shared<HttpRequest>("GET", server.Url("/x")));
    EXPECT_EQ(answered->result, HttpResult::ProtocolError);
    EXPECT_EQ(answered->responseCode, 500);

    // Nothing listens on this port, so no status line arrives and the code stays 0, unlike the 500
    // above, which is a complete answer.
    auto closed = Run(std::make_shared<HttpRequest>(
        "GET", "https://127.0.0.1:" + std::to_string(HttpsTestServer::ClosedPort()) + "/x"));
    EXPECT_EQ(closed->result, HttpResult::ConnectionError);
    EXPECT_EQ(closed->responseCode, 0);
    EXPECT_FALSE(closed->error.empty());

    // The system's trust store does not know the throwaway CA.
    HttpClient::SetTrustedCertificates("");
    auto untrusted = Run(std::make_shared<HttpRequest>("GET", server.Url("/x")));
    EXPECT_EQ(untrusted->result, HttpResult::ConnectionError);
    // Only the first request was received: the untrusted one ended in the TLS handshake, before
    // its request was sent.
    EXPECT_EQ(server.Requests().size(), 1u);

    // A scheme the request does not allow is refused before any connection.
    HttpClient::SetTrustedCertificates(server.CaFile().string());
    // The certificate is trusted again, so the failure of this request cannot come from the trust
    // setting of the step before.
    auto plain = std::make_shared<HttpRequest>("GET", "http://127.0.0.1:" + std::to_string(server.Port()) + "/x");
    plain->allowedSchemes = "https";
    EXPECT_EQ(Run(plain)->result, HttpResult::ConnectionError);
}

TEST_F(HttpClientTest, CancellingAbortsTheTransfer)
{
    // Far longer than the three steps below take, so the transfer is still waiting for its answer
    // when it is cancelled.
    server.SetResponseDelay(2000);
    auto request = std::make_shared<HttpRequest>("GET", server.Url("/slow"));
    CancellationTokenSource source;
    auto task = HttpClient::Send(request, nullptr, source.Token());
    loop.Steps(3, 1.0 / 60.0);
    EXPECT_FALSE(task.IsCompleted());
    source.Cancel();
    // No step lies between Cancel and this check: the cancellation must reach the task and abort
    // the transfer within the call.
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(HttpClient::ActiveCount(), 0u);
}

TEST_F(HttpClientTest, ABodyPastTheLimitEndsTheTransferAsADataError)
{
    // The cases reach the limit by two routes: a declared length is refused once the headers are
    // in, while a body without one is stopped by the byte count in the write callback. Result and
    // text must be the same for both.
    struct Case {
        const char* what;
        int drip;
        bool buffered;
    };
    const Case cases[] = {
        {"a declared length, buffered", 0, true},
        {"a declared length, not buffered", 0, false},
        {"no length, trickled", 5, true},
    };
    server.SetResponse(200, std::string(10'000, 'x'), "text/plain");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.SetDrip(c.drip);
        auto request = std::make_shared<HttpRequest>("GET", server.Url("/big"));
        request->bufferResponse = c.buffered;
        request->maxResponseBytes = 8;
        Run(request);
        EXPECT_EQ(request->result, HttpResult::DataProcessingError);
        EXPECT_EQ(request->error, "The response body is larger than 8 bytes");
        // Bytes up to the limit may already be buffered when the transfer stops, but none beyond
        // it.
        EXPECT_LE(request->downloadedBytes.size(), 8u);
    }
    // The server keeps its drip setting between requests, so it is reset before the case that must
    // succeed.
    server.SetDrip(0);
    auto fits = std::make_shared<HttpRequest>("GET", server.Url("/big"));
    fits->bufferResponse = true;
    // The count reaches 10000 and is compared with "greater than", so the last byte still passes.
    fits->maxResponseBytes = 10'000;
    EXPECT_EQ(Run(fits)->result, HttpResult::Success) << "a body of exactly the limit is taken";
    EXPECT_EQ(fits->downloadedBytes.size(), 10'000u);
    EXPECT_EQ(HttpRequest("GET", "https://127.0.0.1/").maxResponseBytes, HttpRequest::DefaultMaxResponseBytes);
}

TEST_F(HttpClientTest, APeerThatTricklesForEverMeetsTheOverallTimeLimit)
{
    // A byte every 100 ms never trips the stall limit; only the overall limit ends it.
    server.SetResponse(200, "{}");
    server.SetDrip(100);
    auto request = std::make_shared<HttpRequest>("GET", server.Url("/drip"));
    // The stall limit asks for less than one byte per second; the drip gives about ten, so this
    // one second never runs out.
    request->stallTimeout = 1;
    request->timeout = 2;
    request->bufferResponse = true;
    auto task = HttpClient::Send(request);
    // The wait has a bound of its own, so a transfer without an end fails the test with the
    // message below.
    ASSERT_TRUE(StepUntil(
        loop, [&] { return task.IsCompleted(); }, 10.0))
        << "the transfer never ended";
    EXPECT_EQ(request->result, HttpResult::ConnectionError);
    // Two seconds at one byte per 100 ms leave room for about 20 bytes; asking for more than 5
    // allows for a slow start.
    EXPECT_GT(request->downloadedBytes.size(), 5u) << "bytes kept moving";
}

TEST_F(HttpClientTest, ResponseHeadersAreLookedUpWithoutRegardToCase)
{
    server.SetResponse(200, "{}", "application/json");
    auto request = Run(std::make_shared<HttpRequest>("GET", server.Url("/x")));
    EXPECT_EQ(request->GetResponseHeader("content-type"), "application/json");
    EXPECT_EQ(request->GetResponseHeader("CONTENT-LENGTH"), "2");
    // An absent header reads as an empty string, not as an error.
    EXPECT_EQ(request->GetResponseHeader("x-absent"), "");
    // libcurl passes header lines with their line ending, which must not reach the stored names or
    // values.
    for (const auto& [name, value] : request->responseHeaders) {
        EXPECT_EQ(name.find_first_of("\r\n"), std::string::npos);
        EXPECT_EQ(value.find_first_of("\r\n"), std::string::npos) << name;
    }
}

TEST_F(HttpClientTest, AFailedRequestBecomesARecordWithABoundedMessage)
{
    // The answer is long; the address carries a signature and the request a token.
    const std::string body = "missing " + std::string(3000, 'x');
    server.SetResponse(404, body, "text/plain");
    auto request = std::make_shared<HttpRequest>("GET", server.Url("/blob?sig=SECRET-SIG"));
    request->bufferResponse = true;
    request->SetRequestHeader("Authorization", "Bearer SECRET-TOKEN");
    Run(request);
    const Platform::Net::WebRequestException record(*request);
    EXPECT_EQ(record.result, HttpResult::ProtocolError);
    EXPECT_EQ(record.responseCode, 404);
    // The record keeps the whole body; only the message from what() is cut.
    EXPECT_EQ(record.text, body);
    EXPECT_EQ(record.GetResponseHeader("Content-Type"), "text/plain");
    const std::string message = record.what();
    // The message starts with the error text, a line break and the start of the body: "HTTP/1.1
    // 404", then "missing xxx".
    EXPECT_EQ(message.rfind(request->error + "\nmissing xxx", 0), 0u) << message;
    // The error has 12 characters here, so with the line break and three more characters the
    // message may exceed kMessageTextLimit by 16.
    EXPECT_LE(message.size(), request->error.size() + 1 + Platform::Net::WebRequestException::kMessageTextLimit + 3);
    // One search covers both the signature in the address and the token in the header.
    EXPECT_EQ(message.find("SECRET"), std::string::npos);

    // Without a buffered body the message is the error text alone.
    auto unbuffered = Run(std::make_shared<HttpRequest>("GET", server.Url("/blob")));
    EXPECT_EQ(std::string(Platform::Net::WebRequestException(*unbuffered).what()), unbuffered->error);
}

TEST_F(HttpClientTest, ABodyPastTheBoundIsADataProcessingErrorOfTheAnswer)
{
    // Ten bytes against a limit of 4.
    server.SetResponse(200, "0123456789");
    auto request = std::make_shared<HttpRequest>("GET", server.Url("/x"));
    request->bufferResponse = true;
    request->maxResponseBytes = 4;
    Run(request);
    EXPECT_EQ(request->result, HttpResult::DataProcessingError);
    // The status line came before the body was refused, so its code is kept although the transfer
    // failed.
    EXPECT_EQ(request->responseCode, 200);
}

TEST_F(HttpClientTest, AReachedTimeLimitReadsRequestTimeout)
{
    server.SetResponseDelay(3000);
    auto request = std::make_shared<HttpRequest>("GET", server.Url("/slow"));
    // The answer would take three times this limit, so the time runs out before any status
    // arrives.
    request->timeout = 1;
    Run(request);
    EXPECT_EQ(request->result, HttpResult::ConnectionError);
    // The exact text matters, because callers tell a timeout from other connection errors by it.
    EXPECT_EQ(request->error, "Request timeout");
}

TEST(HttpRequest, HeaderValuesCannotCarryLineBreaks)
{
    HttpRequest request("GET", "https://127.0.0.1/");
    // A line break in a value would start a header line of its own, and a colon in a name would
    // shift where the value begins.
    EXPECT_THROW(request.SetRequestHeader("X", "a\r\nInjected: 1"), std::invalid_argument);
    EXPECT_THROW(request.SetRequestHeader("X:Y", "a"), std::invalid_argument);
    // Both calls must throw before they store anything.
    EXPECT_TRUE(request.RequestHeaders().empty());
}

TEST(MultipartForm, PartsAreEncodedInOrderWithTheBoundary)
{
    Platform::Net::MultipartForm form;
    form.AddBinaryData("File", {'z', 'i', 'p'}, "r.zip", "application/zip");
    // The quotes stand in the content of the part, not in its header, so they must come out
    // unescaped.
    form.AddField("message", "hi \"there\"");
    const auto bytes = form.Encode();
    const std::string text(bytes.begin(), bytes.end());
    const std::string b = form.Boundary();
    EXPECT_EQ(form.ContentType(), "multipart/form-data; boundary=" + b);
    // Each part opens with two dashes and the boundary, and a blank line separates its headers
    // from its content; the last boundary also ends with two dashes.
    EXPECT_EQ(text, "--" + b +
                        "\r\nContent-Disposition: form-data; name=\"File\"; filename=\"r.zip\"\r\n"
                        "Content-Type: application/zip\r\n\r\nzip\r\n--" +
                        b +
                        "\r\nContent-Disposition: form-data; name=\"message\"\r\n"
                        "Content-Type: text/plain; charset=utf-8\r\n\r\nhi \"there\"\r\n--" +
                        b + "--\r\n");
    // Two forms must not share a boundary.
    EXPECT_NE(Platform::Net::MultipartForm().Boundary(), b);
}

TEST(UrlEncodedForm, EscapesEverythingButUnreservedCharacters)
{
    Platform::Net::UrlEncodedForm form;
    // The space becomes %20 rather than a plus sign, and the é is escaped byte by byte as the
    // UTF-8 pair C3 A9.
    form.AddField("grant type", "a&b=c/é");
    // These four marks are unreserved and pass through unchanged.
    form.AddField("x", "~-._");
    const auto bytes = form.Encode();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "grant%20type=a%26b%3Dc%2F%C3%A9&x=~-._");
}

} // namespace
