// The loopback redirect listener, reached over real HTTP on 127.0.0.1.
#include "libs/oauth/frame/LoginException.h"
#include "libs/oauth/frame/OAuthHttpListener.h"
#include "libs/net/WebRequestBuilder.h"
#include "platform/net/HttpClient.h"
#include "platform/testing/StepUntil.h"

#include <gtest/gtest.h>

#include <fstream>
#include <mutex>
#include <sstream>

namespace HLDN::Backend::OAuth {
namespace {

// Runs a real listener and a real HTTP client in one process. Events arrive on the server's thread
// and are stored under the lock; the tests compare them after Ended has reported that the thread
// is done.
class OAuthHttpListenerTest : public ::testing::Test {
protected:
    // The status and body of a GET of the listener's address with the path and query.
    std::pair<long, std::string> Get(const std::string& pathAndQuery)
    {
        auto request = std::make_shared<Platform::Net::HttpRequest>("GET", origin + pathAndQuery);
        request->bufferResponse = true;
        request->timeout = 10;
        const auto sent = Platform::Net::HttpClient::Send(request);
        // The test loop has to be stepped while the request is under way, so the wait is a poll
        // and not a block.
        EXPECT_TRUE(Platform::Testing::StepUntil(loop, [&] { return sent.IsCompleted(); }));
        return {static_cast<long>(request->responseCode), request->DownloadedText()};
    }
    void Start(const std::string& redirect)
    {
        listener.Initialize(redirect, page);
        const std::string uri = listener.RedirectUri();
        origin = uri.substr(0, uri.find('/', 7));
        // Both handlers are added before the thread starts, so no event can be missed.
        listener.AuthCodeReceived.Add([this](const std::string& code, const std::string& state) {
            std::lock_guard<std::mutex> guard(lock);
            received.emplace_back("code", code + "|" + state);
        });
        listener.AuthErrorReceived.Add([this](const std::string& error, const std::string& state) {
            std::lock_guard<std::mutex> guard(lock);
            received.emplace_back("error", error + "|" + state);
        });
        listener.GetAuthCodeAsync();
    }
    // Waits up to five seconds for the worker to finish. A poll also flushes the listener's
    // pending log line, which is how the empty-code message reaches the log on the test's thread.
    bool Ended()
    {
        return Platform::Testing::StepUntil(
            loop, [&] { return !listener.ListeningThreadIsWorking(); }, 5.0);
    }

    Platform::Testing::TestLoop loop;
    Platform::Testing::LogCapture log;
    OAuthHttpListener listener;
    const std::string page = "<html><body>Vous pouvez fermer cette fenêtre.</body></html>";
    std::string origin;
    std::mutex lock;
    std::vector<std::pair<std::string, std::string>> received;
};

// The local addresses, in the kernel's hex form, of the TCP sockets listening on the port.
std::vector<std::string> ListeningAddresses(int port)
{
    std::vector<std::string> found;
    char hexPort[8];
    // The kernel tables show ports as four upper-case hex digits, so 8080 is looked for as "1F90".
    std::snprintf(hexPort, sizeof hexPort, "%04X", port);
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        std::ifstream in(table);
        std::string line;
        // The first line holds the column titles.
        std::getline(in, line);
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string slot, local, remote, state;
            fields >> slot >> local >> remote >> state;
            // 0A is the kernel's code for a listening socket. The address column reads like
            // "0100007F:1F90", so the last four characters are the port and cutting five leaves
            // the address.
            if (state == "0A" && local.size() > 5 && local.substr(local.size() - 4) == hexPort) {
                found.push_back(local.substr(0, local.size() - 5));
            }
        }
    }
    return found;
}

TEST_F(OAuthHttpListenerTest, TakesTheRedirectOnItsPathOnlyAndStops)
{
    Start("http://127.0.0.1:0/oauth2redirect");
    const std::string uri = listener.RedirectUri();
    ASSERT_EQ(uri.back(), '/') << "the prefix gets its slash";
    EXPECT_TRUE(log.Contains("Initializing with " + uri));
    const int port = std::stoi(origin.substr(origin.rfind(':') + 1));
    EXPECT_GT(port, 0) << "the system chose a port";
    EXPECT_EQ(ListeningAddresses(port), std::vector<std::string>{"0100007F"}) << "loopback only";

    EXPECT_EQ(Get("/favicon.ico").first, 404);
    EXPECT_TRUE(listener.ListeningThreadIsWorking()) << "another path does not end the wait";
    try {
        listener.GetAuthCodeAsync();
        ADD_FAILURE();
    } catch (const LoginException& e) {
        EXPECT_STREQ(e.what(), "Authentication has already been started !");
    }
    try {
        // Refused while a server is waiting, and the wait goes on: the redirect below is still
        // answered by the first one.
        listener.Initialize("http://127.0.0.1:0/other", page);
        ADD_FAILURE();
    } catch (const Mirabon::Net::Http::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "OAuthHttpListener already Initialized");
    }

    const auto [status, body] = Get("/oauth2redirect?code=a%2Fb%20c&state=s1");
    EXPECT_EQ(status, 200);
    EXPECT_EQ(body, page) << "the page, in UTF-8";
    ASSERT_TRUE(Ended());
    // The query values are decoded before the event: a%2Fb%20c arrives as "a/b c".
    EXPECT_EQ(received, (std::vector<std::pair<std::string, std::string>>{{"code", "a/b c|s1"}}));
    EXPECT_FALSE(log.Contains("a/b c")) << "the code is not logged";

    // The failed call has already joined the thread and dropped the server, so the Initialize
    // below finds the listener free.
    EXPECT_THROW(listener.GetAuthCodeAsync(), Mirabon::Net::Http::InvalidOperationException)
        << "a spent listener needs a new Initialize";
    listener.Initialize("http://localhost:0/again/", page);
    EXPECT_EQ(listener.RedirectUri().find("http://127.0.0.1:"), 0u);
    listener.Destroy();
    EXPECT_TRUE(log.Contains("oauthHttpListener destroyed"));
}

TEST_F(OAuthHttpListenerTest, ARedirectWithoutCodeGetsThePageAndEndsTheWait)
{
    struct Case {
        std::string query;
        std::pair<std::string, std::string> event;
        bool emptyLogged;
    };
    // A redirect without a code or an error still raises the code event, with an empty code and
    // its state, and is logged; a refusal raises the error event and is not.
    const Case cases[] = {
        {"?state=s2", {"code", "|s2"}, true},
        {"?error=access_denied&state=s3", {"error", "access_denied|s3"}, false},
    };
    for (const auto& c : cases) {
        Platform::Testing::LogCapture caseLog;
        received.clear();
        Start("http://127.0.0.1:0/cb/");
        // The address was registered as "/cb/", so this also covers a redirect that comes without
        // the final slash.
        const auto [status, body] = Get("/cb" + c.query);
        EXPECT_EQ(status, 200) << c.query;
        EXPECT_EQ(body, page);
        ASSERT_TRUE(Ended()) << c.query;
        EXPECT_EQ(received, (std::vector<std::pair<std::string, std::string>>{c.event}));
        EXPECT_EQ(caseLog.Contains("Received authorization code was empty"), c.emptyLogged) << c.query;
        listener.Destroy();
        // The listener is shared by the cases and Start adds handlers anew; without clearing, the
        // second case would record its event twice.
        listener.AuthCodeReceived.Clear();
        listener.AuthErrorReceived.Clear();
    }
}

TEST_F(OAuthHttpListenerTest, DestroyEndsAWaitingListenerAndOnlyLoopbackAddressesAreTaken)
{
    Start("http://127.0.0.1:0/cb");
    ASSERT_TRUE(listener.ListeningThreadIsWorking());
    // No request was sent, so this returns only because Destroy stops the server before joining
    // the thread.
    listener.Destroy();
    EXPECT_FALSE(listener.ListeningThreadIsWorking());
    for (const char* line : {"Destroying thread", "Stopping HttpListener", "Closing HttpListener"}) {
        EXPECT_TRUE(log.Contains(line)) << line;
    }
    // The listener was destroyed above, so this gets past the check for a bound server and fails
    // on the address itself: first for the host, then for the scheme.
    EXPECT_THROW(listener.Initialize("http://192.168.1.2:8080/cb", page), std::invalid_argument);
    EXPECT_THROW(listener.Initialize("https://127.0.0.1/cb", page), std::invalid_argument);
    OAuthHttpListener unused;
    unused.Initialize("http://127.0.0.1:0/cb", page); // bound, never served: closed on destruction
}

} // namespace
} // namespace HLDN::Backend::OAuth
