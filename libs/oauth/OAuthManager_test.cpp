// The asynchronous client against the real OpenID Connect provider that
// scripts/test starts on loopback; the browser is a scripted user agent that signs
// in and hands the redirect back as a deep link.
#include "libs/diagnostics/logs/ApplicationLogger.h"
#include "libs/diagnostics/logs/FileLogger.h"
#include "libs/net/WebRequestBuilder.h"
#include "libs/oauth/CodeVerifierGenerator.h"
#include "libs/oauth/DeepLinkManager.h"
#include "libs/oauth/OAuthAuthentication.h"
#include "libs/oauth/OAuthException.h"
#include "libs/oauth/OAuthManager.h"
#include "platform/async/CancellationToken.h"
#include "platform/io/DataFolder.h"
#include "platform/net/HttpClient.h"
#include "platform/os/BrowserUtils.h"
#include "platform/os/DeepLinks.h"
#include "platform/testing/OidcProvider.h"
#include "platform/testing/ScriptedUserAgent.h"
#include "platform/testing/StepUntil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace Quillet::OAuth {
namespace {

using Platform::Testing::OidcProvider;
using Platform::Testing::ScriptedUserAgent;
using TokenPtr = IOAuthManager::TokenPtr;

// The browser stand-in: it only keeps the addresses it is asked to open.
class RecordingBrowser : public Platform::Os::IBrowser {
public:
    void OpenURL(const std::string& url, bool autoClose, bool fullscreen) override
    {
        opened.push_back(url);
        lastAutoClose = autoClose;
        lastFullscreen = fullscreen;
    }
    void Dismiss() override {}
    void ClearBrowsingData() override {}
    std::vector<std::string> opened;
    // Both flags start as the opposite of what a sign-in passes, so the checks on them prove that
    // OpenURL was called with the expected values.
    bool lastAutoClose = true;
    bool lastFullscreen = false;
};

// Replaces the value of a parameter that is already there and adds none: "cb?code=a&state=b" with
// state and forged gives "cb?code=a&state=forged". The name becomes part of a pattern and the
// value part of a replacement text, so both must be free of regex characters and dollar signs.
std::string WithParameter(const std::string& url, const std::string& name, const std::string& value)
{
    return std::regex_replace(url, std::regex("([?&])" + name + "=[^&#]*"), "$1" + name + "=" + value);
}

// Each test signs in against the live provider with a browser that opens nothing, and writes to a
// log file of its own. A test starts the call, lets the scripted user agent visit the recorded
// address, then hands the redirect back through manualDeepLinkActivation.
class OAuthProviderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        provider = OidcProvider::FromEnvironment();
        Platform::Net::HttpClient::SetTrustedCertificates(provider.caFile);
        // Has to be in place before the first sign-in, which opens its address through
        // BrowserUtils.
        Platform::Os::BrowserUtils::SetPlatformBrowser(browser);
        provider.Configure(settings);

        const auto folder = Platform::Io::DataFolder::Path() / "oauth-logs";
        std::filesystem::create_directories(folder);
        logPath = folder / (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".log");
        // The tests search the whole file and count entries in it, so lines left from an earlier
        // run would spoil them.
        std::filesystem::remove(logPath);
        auto file = std::make_shared<Mirabon::Diagnostics::Logs::FileLogger>(
            Mirabon::Diagnostics::Logs::FileLogger::Settings{logPath.string()});
        file->Initialize();
        // The client is not handed this logger, yet its steps must show up in the file, as the
        // sign-in test checks.
        logger = std::make_shared<Mirabon::Diagnostics::Logs::ApplicationLogger>(
            std::vector<std::shared_ptr<Mirabon::Diagnostics::Logs::ILogAppender>>{file},
            Mirabon::Diagnostics::Logs::ApplicationLogger::Settings{});
    }
    // The certificates, the browser and the deep links are static state and would otherwise carry
    // over into the next test.
    void TearDown() override
    {
        logger->Dispose();
        Platform::Net::HttpClient::SetTrustedCertificates("");
        Platform::Os::BrowserUtils::ResetForTesting();
        Platform::Os::DeepLinks::ResetForTesting();
    }

    // Returns the outcome instead of asserting, so that SignIn, which returns a value, can use it
    // as well.
    template <class T>
    bool Finish(const Platform::Async::Task<T>& task)
    {
        return Platform::Testing::StepUntil(loop, [&] { return task.IsCompleted(); });
    }

    // Runs a sign-in to its end through the user agent.
    TokenPtr SignIn(OAuthManager& manager)
    {
        // The call runs up to its wait for the redirect before it returns, so the browser already
        // has the address without a step of the loop.
        auto task = manager.LoginWithOAuth({{"X-Quillet-Tracking", "test"}}, {});
        // Exactly one address in total, so a test can use this helper once, before any other
        // sign-in.
        EXPECT_EQ(browser->opened.size(), 1u);
        const std::string redirect = ScriptedUserAgent(provider.caFile).SignIn(browser->opened.back());
        // Kept so that the log can be searched for the code later.
        codesSeen.push_back(DeepLinkCode(redirect));
        // Works only after the call has started, because the deep-link manager that listens
        // belongs to that call.
        DeepLinkManager::manualDeepLinkActivation.Invoke(redirect);
        EXPECT_TRUE(Finish(task));
        return task.GetResult();
    }

    // Takes the text after code= up to the next & or #: "cb?code=abc&state=x" gives abc. Without a
    // code the result is empty.
    static std::string DeepLinkCode(const std::string& redirect)
    {
        std::smatch m;
        return std::regex_search(redirect, m, std::regex("[?&]code=([^&#]*)")) ? m[1].str() : std::string();
    }

    // Returns the HTTP status, which shows whether the provider still honours the token: 200 while
    // it does, 401 once it is revoked.
    long Userinfo(const std::string& accessToken) const
    {
        return ScriptedUserAgent(provider.caFile).GetWithBearer(provider.UserinfoEndpoint(), accessToken);
    }

    // Reads the file anew on each call; a file that is empty or can't be opened gives an empty
    // string.
    std::string LogText() const
    {
        std::ifstream in(logPath);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    Platform::Testing::TestLoop loop;
    OidcProvider provider;
    std::shared_ptr<RecordingBrowser> browser = std::make_shared<RecordingBrowser>();
    OAuthSettings settings;
    std::filesystem::path logPath;
    std::shared_ptr<Mirabon::Diagnostics::Logs::ApplicationLogger> logger;
    std::vector<std::string> codesSeen;
};

TEST_F(OAuthProviderTest, SignsInRefreshesAndRevokesWithoutLoggingACredential)
{
    OAuthManager manager(settings);
    const TokenPtr token = SignIn(manager);
    EXPECT_FALSE(browser->lastAutoClose);
    EXPECT_TRUE(browser->lastFullscreen);
    ASSERT_FALSE(token->AccessToken().empty());
    EXPECT_FALSE(token->RefreshToken().empty());
    EXPECT_FALSE(token->IdToken().empty());
    EXPECT_GT(token->ExpiresIn(), 0);
    EXPECT_TRUE(token->IssuedAtIsNull()) << "the provider sends no issue time and the client stamps none";
    EXPECT_EQ(Userinfo(token->AccessToken()), 200);

    // Two refreshes asked for at once share one request: the refresh token is spent by its first use.
    auto first = manager.RefreshToken(token->RefreshToken(), {}, {});
    // The loop has not been stepped since the first call, so that refresh is still running and
    // this one, with the same token, joins it.
    auto second = manager.RefreshToken(token->RefreshToken(), {}, {});
    ASSERT_TRUE(Finish(first));
    ASSERT_TRUE(Finish(second));
    const TokenPtr refreshed = first.GetResult();
    // Compares pointers: both callers get the very same record, not two equal ones.
    EXPECT_EQ(second.GetResult(), refreshed);
    EXPECT_FALSE(refreshed->RefreshToken().empty());
    EXPECT_NE(refreshed->RefreshToken(), token->RefreshToken()) << "each refresh hands out a new refresh token";
    EXPECT_NE(refreshed->AccessToken(), token->AccessToken());
    // A copy, so that token keeps its old values for the log search below while kept takes over
    // the refreshed ones.
    AuthorizationToken kept = *token;
    kept.Refresh(*refreshed);
    EXPECT_EQ(kept.RefreshToken(), refreshed->RefreshToken());
    EXPECT_FALSE(kept.Expired());

    // Revokes the tokens from the refresh, which are the current ones.
    auto revoke = manager.RevokeToken(std::make_shared<AuthorizationToken>(kept), {}, {});
    ASSERT_TRUE(Finish(revoke));
    revoke.GetResult();
    EXPECT_EQ(Userinfo(kept.AccessToken()), 401) << "the access token is revoked";
    // The earlier refresh has ended, so this one sends a request of its own and meets the
    // provider's refusal.
    auto afterRevoke = manager.RefreshToken(kept.RefreshToken(), {}, {});
    ASSERT_TRUE(Finish(afterRevoke));
    EXPECT_THROW(afterRevoke.GetResult(), OAuthException) << "the refresh token is revoked";

    const std::string log = LogText();
    // Finding the steps first shows that the log was really written; without that, the search for
    // credentials would pass on an empty file.
    for (const char* step :
         {"PerformBrowserAuthentication", "RequestAuthorizationCode", "ExchangeAuthorizationCodeForAccessToken",
          "RequestAuthorizationToken", "RefreshAccessToken", "RevokeAuthorizationTokens"}) {
        EXPECT_NE(log.find(step), std::string::npos) << step << " is logged";
    }
    for (const std::string& secret : {token->AccessToken(), token->RefreshToken(), token->IdToken(),
                                      refreshed->AccessToken(), refreshed->RefreshToken(), codesSeen.at(0)}) {
        // An empty string is found at position 0 of any text, so an absent token would look like a
        // leaked one.
        ASSERT_FALSE(secret.empty());
        EXPECT_EQ(log.find(secret), std::string::npos) << "a credential in the log";
    }
    // Relies on a refresh naming RefreshAccessToken once in the log. Three calls were made in this
    // test, but the first two shared a request, which leaves two entries.
    std::size_t refreshRequests = 0;
    for (auto at = log.find("RefreshAccessToken"); at != std::string::npos;
         at = log.find("RefreshAccessToken", at + 1)) {
        ++refreshRequests;
    }
    EXPECT_EQ(refreshRequests, 2u) << "the shared refresh and the one after revoking";
    // Verifiers, codes and tokens are long runs of URL-safe characters; the log holds none.
    EXPECT_FALSE(std::regex_search(log, std::regex("[A-Za-z0-9_~.-]{40,}"))) << log;
}

TEST_F(OAuthProviderTest, AWrongOrMissingStateFailsBeforeAnyTokenRequest)
{
    for (const bool missing : {false, true}) {
        OAuthManager manager(settings);
        auto task = manager.LoginWithOAuth({}, {});
        // The list of opened addresses grows over both rounds, so the last one belongs to the
        // sign-in just started.
        std::string redirect = ScriptedUserAgent(provider.caFile).SignIn(browser->opened.back());
        // The state is removed together with its separator, so "cb?code=a&state=b" becomes
        // "cb?code=a". The code stays in both variants, which leaves the state as the sole reason
        // to fail.
        redirect = missing ? std::regex_replace(redirect, std::regex("[?&]state=[^&#]*"), "")
                           : WithParameter(redirect, "state", "forged");
        DeepLinkManager::manualDeepLinkActivation.Invoke(redirect);
        ASSERT_TRUE(Finish(task));
        try {
            task.GetResult();
            ADD_FAILURE() << "a state mismatch signs in";
        } catch (const OAuthException& e) {
            EXPECT_STREQ(e.what(), OAuthAuthentication::kStateMismatch);
            // No HTTP request failed here, so the exception carries a message alone.
            EXPECT_FALSE(e.requestFailure.has_value());
        }
    }
    // The exchange logs its name when it runs, as the sign-in test shows, so its absence means
    // that the state was checked first.
    EXPECT_EQ(LogText().find("ExchangeAuthorizationCodeForAccessToken"), std::string::npos)
        << "no token request was made";
}

TEST_F(OAuthProviderTest, ARedirectWithAnErrorFailsAtOnce)
{
    OAuthManager manager(settings);
    auto task = manager.LoginWithOAuth({}, {});
    const std::string redirect = ScriptedUserAgent(provider.caFile).Abort(browser->opened.back());
    ASSERT_NE(redirect.find("error=access_denied"), std::string::npos) << redirect;
    DeepLinkManager::manualDeepLinkActivation.Invoke(redirect);
    // A fixed two steps, about 0.03 s, instead of Finish, which would also accept an error that
    // arrives late.
    loop.Steps(2, 1.0 / 60.0);
    ASSERT_TRUE(task.IsCompleted()) << "no code will come: the wait ends";
    try {
        task.GetResult();
        ADD_FAILURE() << "an aborted sign-in succeeds";
    } catch (const OAuthException& e) {
        EXPECT_NE(std::string(e.what()).find("access_denied"), std::string::npos) << e.what();
    }
}

TEST_F(OAuthProviderTest, AWrongVerifierKeepsTheStatusOfTheRefusal)
{
    // Uses the steps directly, because LoginWithOAuth takes no verifier from its caller and so
    // can't be given a wrong one.
    OAuthAuthentication authentication(settings);
    CryptoRandom random;
    const CodeVerifier verifier = CodeVerifierGenerator::Create(random);
    auto code = authentication.RequestAuthorizationCode(verifier.codeChallenge, verifier.method, {});
    DeepLinkManager::manualDeepLinkActivation.Invoke(ScriptedUserAgent(provider.caFile).SignIn(browser->opened.back()));
    ASSERT_TRUE(Finish(code));
    // The code is genuine but bound to the challenge of the first verifier. A newly generated one
    // does not hash to that challenge, so the provider must refuse.
    auto exchange = authentication.ExchangeAuthorizationCodeForAccessToken(
        code.GetResult(), CodeVerifierGenerator::GenerateCodeVerifier(random), {}, {});
    ASSERT_TRUE(Finish(exchange));
    try {
        exchange.GetResult();
        ADD_FAILURE() << "a wrong verifier is accepted";
    } catch (const OAuthException& e) {
        // Fatal, because the next lines read through the optional.
        ASSERT_TRUE(e.requestFailure.has_value());
        EXPECT_EQ(e.requestFailure->responseCode, 400);
        EXPECT_NE(e.requestFailure->text.find("invalid_grant"), std::string::npos) << e.requestFailure->text;
    }
}

TEST_F(OAuthProviderTest, CancellingTheWaitForTheRedirectEndsTheSignInAsCancelled)
{
    OAuthManager manager(settings);
    Platform::Async::CancellationTokenSource source;
    auto task = manager.LoginWithOAuth({}, source.Token());
    // Three steps are 0.05 s of loop time, enough for the call to settle into its wait.
    loop.Steps(3, 1.0 / 60.0);
    EXPECT_FALSE(task.IsCompleted()) << "the wait has no time limit";
    DeepLinkManager::manualDeepLinkActivation.Invoke(provider.redirectUri + "?state=x"); // no code: ignored
    loop.Steps(3, 1.0 / 60.0);
    EXPECT_FALSE(task.IsCompleted());
    source.Cancel();
    // One step is allowed for the cancellation to reach the waiting coroutine.
    loop.Step(1.0 / 60.0);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.IsCanceled());
    // LoginWithOAuth disposes its OAuthAuthentication before it rethrows, so by the time the task
    // has ended no handler may be left.
    EXPECT_EQ(DeepLinkManager::manualDeepLinkActivation.Count(), 0u) << "the call's deep-link manager is disposed";
}

TEST_F(OAuthProviderTest, RevokingNeedsAnEndpointAndAToken)
{
    // The manager takes a copy of the settings, so the endpoint has to be cleared before it is
    // built. For the same reason the restored endpoint further down needs a second manager.
    settings.revokeTokenEndpoint.clear();
    OAuthManager noEndpoint(settings);
    auto missingEndpoint = noEndpoint.RevokeToken(std::make_shared<AuthorizationToken>(), {}, {});
    // No step of the loop is needed: the check fails before the coroutine first suspends. The
    // exception is stored in the task and appears at GetResult, not at the call.
    ASSERT_TRUE(missingEndpoint.IsCompleted());
    // The inner handler checks the message and rethrows, so the outer macro still sees the type; a
    // call that throws nothing fails the test as well.
    EXPECT_THROW(
        {
            try {
                missingEndpoint.GetResult();
            } catch (const Mirabon::Net::Http::InvalidOperationException& e) {
                EXPECT_STREQ(e.what(), "RevokeTokenEndpoint is null");
                throw;
            }
        },
        Mirabon::Net::Http::InvalidOperationException);
    settings.revokeTokenEndpoint = provider.RevocationEndpoint();
    OAuthManager manager(settings);
    // The endpoint is set this time, so the null record is what fails, again without a step of the
    // loop.
    auto missingToken = manager.RevokeToken(nullptr, {}, {});
    ASSERT_TRUE(missingToken.IsCompleted());
    try {
        missingToken.GetResult();
        ADD_FAILURE();
    } catch (const Mirabon::Net::Http::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "AuthorizationToken cannot be null");
    }
}

} // namespace
} // namespace Quillet::OAuth
