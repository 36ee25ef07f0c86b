/*
 * Checks how requests are composed and how each way of ending is mapped to an error. The first
 * test inspects a built request without sending it. The loopback tests share a fixture that runs a
 * local HTTPS server, sends through the real client and hands back the exception, whose type and
 * contents are then compared. The last test covers the timeout check of the network error by
 * itself.
 */
#include "profiles/cloudstorage/Service.h"

#include "platform/net/HttpClient.h"
#include "platform/testing/HttpsTestServer.h"
#include "platform/testing/StepUntil.h"
#include "platform/testing/TestLoop.h"
#include "profiles/cloudstorage/CloudStorageExceptions.h"

#include <gtest/gtest.h>

using namespace Quillet::CloudStorage;
using Mirabon::Net::Http::HttpStatusCode;
using Platform::Async::CancellationTokenSource;
using Platform::Net::HttpClient;
using Platform::Net::HttpResult;
using Platform::Testing::HttpsTestServer;
using Platform::Testing::StepUntil;

namespace {

// The smallest flavour that can be instantiated. The word SECRET in its token lets a later test
// search an error message for leaked credentials.
class TestService : public Service {
public:
    using Service::Service;
    std::string StorageVersion() const override { return "v2/storage"; }
    Headers GetHeaders() const override { return {{"X-ClientId", "client"}, {"Authorization", "Bearer SECRET-TOKEN"}}; }
};

TEST(Service, ComposesTheAddressHeadersAndTimeLimit)
{
    // Three trailing slashes must shrink to one separator, and the limit of 12 differs from the 7
    // passed below, so the check shows which of the two is used.
    const TestService service("https://store.example///", 12);
    const auto request = service.BuildRequest("profile/app/state", "PUT", 7);
    EXPECT_EQ(request->url, "https://store.example/v2/storage/profile/app/state");
    EXPECT_EQ(request->method, "PUT");
    EXPECT_EQ(request->timeout, 7);
    EXPECT_FALSE(request->hasUploadBody);
    EXPECT_FALSE(request->bufferResponse);
    const std::vector<std::pair<std::string, std::string>> headers = {{"X-ClientId", "client"},
                                                                      {"Authorization", "Bearer SECRET-TOKEN"}};
    EXPECT_EQ(request->RequestHeaders(), headers);

    // A listing has no endpoint; nothing is escaped.
    EXPECT_EQ(TestService("https://store.example", 1).BuildRequest("", "GET", 1)->url,
              "https://store.example/v2/storage/");
    // The space, the non-ASCII letter and the question mark pass through untouched, so a caller
    // that needs escaping must do it before the call.
    EXPECT_EQ(service.BuildRequest("a b/ü?x=1", "GET", 1)->url, "https://store.example/v2/storage/a b/ü?x=1");
}

// The order of the fields matters: service is initialised with the server's address, so server has
// to be declared, and thus constructed, first.
struct ServiceLoopbackTest : ::testing::Test {
    HttpsTestServer server;
    Platform::Testing::TestLoop loop;
    TestService service{server.Url("/"), 10};

    // The certificates are set by a static call and so reach beyond this object; the destructor
    // sets them again so that this server's certificate file does not stay in force for later
    // tests.
    ServiceLoopbackTest() { HttpClient::SetTrustedCertificates(server.CaFile().string()); }
    ~ServiceLoopbackTest() override { HttpClient::SetTrustedCertificates(""); }

    // The error a sent request ends with, or none.
    std::exception_ptr Send(std::shared_ptr<Platform::Net::HttpRequest> request)
    {
        // The task makes progress while the loop is stepped. GetResult comes after completion and
        // rethrows whatever the task failed with, which is how the error is caught here and
        // returned as a value.
        auto task = Service::SendRequest(std::move(request), nullptr, {});
        EXPECT_TRUE(StepUntil(loop, [&] { return task.IsCompleted(); }));
        try {
            task.GetResult();
        } catch (...) {
            return std::current_exception();
        }
        return nullptr;
    }
};

TEST_F(ServiceLoopbackTest, ASuccessEndsQuietlyWithTheFlavoursHeaders)
{
    server.SetResponse(200, "{}");
    EXPECT_EQ(Send(service.BuildRequest("p/state", "GET", 10)), nullptr);
    const auto received = server.Requests();
    // An assertion rather than an expectation, since the lines below index the first element.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].path, "/v2/storage/p/state");
    EXPECT_EQ(received[0].Header("X-ClientId"), "client");
}

TEST_F(ServiceLoopbackTest, AnErrorStatusIsABackendErrorWithTheRequestsMessage)
{
    server.SetResponse(404, "no such blob", "text/plain");
    auto request = service.BuildRequest("p/state?sig=SECRET-SIG", "GET", 10);
    // BuildRequest leaves buffering off; this test needs the body, because it expects it in the
    // record's text and in the message.
    request->bufferResponse = true;
    const auto error = Send(request);
    ASSERT_TRUE(error);
    try {
        // An exception of another type is not caught below and fails the test, so the type is
        // checked as well as the contents.
        std::rethrow_exception(error);
    } catch (const CloudStorageBackendException& e) {
        EXPECT_EQ(e.StatusCode, HttpStatusCode::NotFound);
        const auto record = e.WebRequestException();
        ASSERT_TRUE(record.has_value());
        EXPECT_EQ(record->result, HttpResult::ProtocolError);
        EXPECT_EQ(record->text, "no such blob");
        EXPECT_EQ(record->GetResponseHeader("CONTENT-TYPE"), "text/plain");
        EXPECT_STREQ(e.what(), record->what());
        // The message is the request's own error, a line break and the body.
        EXPECT_EQ(std::string(e.what()), request->error + "\nno such blob");
        // Covers both the signature in the query and the bearer token in the headers, as each
        // contains the word.
        EXPECT_EQ(std::string(e.what()).find("SECRET"), std::string::npos);
    }
}

TEST_F(ServiceLoopbackTest, AnAnswerThatCannotBeProcessedIsABackendErrorOfItsStatus)
{
    server.SetResponse(200, std::string(64, 'x'));
    auto request = service.BuildRequest("p/state", "GET", 10);
    request->bufferResponse = true;
    // The body of 64 bytes exceeds the limit of 16, so the request fails although the status is
    // 200. SendRequest then takes its DataProcessingError case, and the error carries OK as its
    // status.
    request->maxResponseBytes = 16;
    const auto error = Send(request);
    ASSERT_TRUE(error);
    try {
        std::rethrow_exception(error);
    } catch (const CloudStorageBackendException& e) {
        EXPECT_EQ(e.StatusCode, HttpStatusCode::OK);
        EXPECT_EQ(e.WebRequestException()->result, HttpResult::DataProcessingError);
    }
}

TEST_F(ServiceLoopbackTest, ARedirectIsABackendErrorOfItsStatusForEveryMethod)
{
    // Four statuses with three methods make twelve requests. Each must fail, or a PUT or DELETE
    // that was merely redirected would pass for done.
    for (const int status : {301, 302, 307, 308}) {
        for (const char* method : {"GET", "PUT", "DELETE"}) {
            server.SetResponse(status, "moved", "text/plain");
            const auto error = Send(service.BuildRequest("p/state", method, 10));
            ASSERT_TRUE(error) << status << " " << method << " is not done";
            try {
                std::rethrow_exception(error);
            } catch (const CloudStorageBackendException& e) {
                EXPECT_EQ(static_cast<int>(e.StatusCode), status) << method;
            }
        }
    }
}

TEST_F(ServiceLoopbackTest, NoAnswerIsANetworkErrorAndCancellationPassesThrough)
{
    // Nothing answers at this address, so there is no status to report: the record's response code
    // stays 0 and the error is the network one, not the backend one.
    const TestService closed("https://127.0.0.1:" + std::to_string(HttpsTestServer::ClosedPort()), 10);
    const auto error = Send(closed.BuildRequest("p", "GET", 10));
    ASSERT_TRUE(error);
    try {
        std::rethrow_exception(error);
    } catch (const CloudStorageNetworkException& e) {
        EXPECT_FALSE(e.IsTimeoutError());
        EXPECT_EQ(e.WebRequestException()->result, HttpResult::ConnectionError);
        EXPECT_EQ(e.WebRequestException()->responseCode, 0);
    }

    // The delay keeps the answer back while the loop takes three short steps, so that Cancel meets
    // a request still under way.
    server.SetResponseDelay(2000);
    CancellationTokenSource source;
    auto task = Service::SendRequest(service.BuildRequest("p", "GET", 10), nullptr, source.Token());
    loop.Steps(3, 1.0 / 60.0);
    source.Cancel();
    // The loop is not stepped after Cancel: the task must already count as cancelled when Cancel
    // returns.
    EXPECT_TRUE(task.IsCanceled());
}

TEST(CloudStorageNetworkException, IsATimeoutOnlyForExactlyRequestTimeout)
{
    // Only the whole text in this exact case counts; a different first letter, a trailing line
    // break or an added suffix makes it an ordinary network error.
    const std::pair<const char*, bool> cases[] = {
        {"Request timeout", true},
        {"request timeout", false},
        {"Request timeout\n", false},
        {"Request timeout after 10 s", false},
        {"", false},
    };
    for (const auto& [message, timeout] : cases) {
        EXPECT_EQ(CloudStorageNetworkException(message).IsTimeoutError(), timeout) << '"' << message << '"';
    }
    // An inner error that is no web request's record gives none.
    const CloudStorageNetworkException wrapped("x", std::make_exception_ptr(std::runtime_error("y")));
    // The inner error here is a runtime_error, so asking for the web request's record must give an
    // empty optional instead of failing.
    EXPECT_FALSE(wrapped.WebRequestException().has_value());
}

} // namespace
