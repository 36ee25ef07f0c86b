// The per-frame client against the real OpenID Connect provider that scripts/test
// starts on loopback (the redirect handed back as a deep link opened into the
// running app), and against a loopback HTTPS server for answers the provider
// never gives.
#include "libs/oauth/DeepLinkListener.h"
#include "libs/oauth/frame/LoginException.h"
#include "libs/oauth/frame/OAuthHttpListener.h"
#include "libs/oauth/frame/OAuthManager.h"
#include "libs/oauth/frame/OAuthManagerAsyncExtensions.h"
#include "libs/oauth/frame/OAuthManagerStub.h"
#include "libs/oauth/frame/OAuthenticator.h"
#include "platform/async/CancellationToken.h"
#include "platform/engine/GameObject.h"
#include "platform/net/HttpClient.h"
#include "platform/os/AndroidBrowser.h"
#include "platform/os/Browser.h"
#include "platform/os/BrowserUtils.h"
#include "platform/os/DeepLinks.h"
#include "platform/testing/HttpsTestServer.h"
#include "platform/testing/OidcProvider.h"
#include "platform/testing/ScriptedUserAgent.h"
#include "platform/testing/StepUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <stdexcept>

namespace HLDN::Backend::OAuth {
namespace {

using Platform::Testing::OidcProvider;
using Platform::Testing::ScriptedUserAgent;

// Takes the place of the platform browser and shows nothing. The addresses are kept in order, so
// opened.back() belongs to the latest sign-in, and dismissed counts how often the client closed
// its page.
class RecordingBrowser : public Platform::Os::IBrowser {
public:
    void OpenURL(const std::string& url, bool, bool) override { opened.push_back(url); }
    void Dismiss() override { ++dismissed; }
    void ClearBrowsingData() override {}
    std::vector<std::string> opened;
    int dismissed = 0;
};

// One object as the installer makes it: the listener and the manager side by side.
struct Receiver {
    // The handlers capture this, so a Receiver must stay where it was built and must not be
    // copied. They also put one handler on each event, which is the count a test finds once the
    // awaiting wrapper has let go of its own.
    Receiver()
    {
        auto object = Platform::Engine::GameObject::Create("DeepLinkReceiver");
        listener = object->AddComponent<Quillet::OAuth::DeepLinkListener>();
        manager = object->AddComponent<OAuthManager>();
        manager->deepLinkListener = listener;
        manager->TokenRevokeComplete().Add([this] { ++revoked; });
        manager->TokenRevokeError().Add([this](const std::string& e) { revokeErrors.push_back(e); });
        manager->AuthorizationError().Add([this](const std::string& e) { errors.push_back(e); });
        manager->AuthenticationCancelled().Add([this] { ++cancelled; });
        manager->AuthorizationTokenReady().Add([this](const TokenPtr& t) { tokens.push_back(t); });
    }
    std::shared_ptr<Quillet::OAuth::DeepLinkListener> listener;
    std::shared_ptr<OAuthManager> manager;
    std::vector<std::string> errors;
    std::vector<std::string> revokeErrors;
    std::vector<TokenPtr> tokens;
    int revoked = 0;
    int cancelled = 0;
};

// The loop lives in this base class, so it is built before the Receiver of a derived fixture and
// destroyed after it. The trusted certificates, browser and deep links are static state that would
// otherwise carry over into the next test, hence the resets in TearDown.
class PerFrameClientTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::Os::BrowserUtils::SetPlatformBrowser(browser); }
    void TearDown() override
    {
        Platform::Net::HttpClient::SetTrustedCertificates("");
        Platform::Os::Browser::ResetForTesting();
        Platform::Os::BrowserUtils::ResetForTesting();
        Platform::Os::DeepLinks::ResetForTesting();
    }
    bool Until(const std::function<bool()>& condition) { return Platform::Testing::StepUntil(loop, condition); }

    Platform::Testing::TestLoop loop;
    Platform::Testing::LogCapture log;
    std::shared_ptr<RecordingBrowser> browser = std::make_shared<RecordingBrowser>();
};

// Configure fills settings for the running provider and the manager then receives a copy. A test
// that changes settings afterwards has to call OverrideSettings again before the manager sees the
// change.
class PerFrameProviderTest : public PerFrameClientTest {
protected:
    void SetUp() override
    {
        PerFrameClientTest::SetUp();
        provider = OidcProvider::FromEnvironment();
        Platform::Net::HttpClient::SetTrustedCertificates(provider.caFile);
        provider.Configure(settings);
        receiver.manager->OverrideSettings(settings);
    }
    // Signs in at the address opened last and returns the redirect without handing it to the app.
    // A test can therefore alter the redirect first and pass it on with DeepLinks::Activate.
    std::string SignInRedirect() { return ScriptedUserAgent(provider.caFile).SignIn(browser->opened.back()); }
    // Returns the HTTP status, which tells whether the provider still honours the access token:
    // 200 while the grant stands, 401 once it is revoked.
    long Userinfo(const std::string& accessToken) const
    {
        return ScriptedUserAgent(provider.caFile).GetWithBearer(provider.UserinfoEndpoint(), accessToken);
    }
    // Looks for the given secrets and also for a run of 40 or more characters of the token
    // alphabet, which catches credentials the caller did not list. A slash, colon or space ends
    // such a run, so ordinary text and addresses rarely reach that length.
    void ExpectNoSecretLogged(const std::vector<std::string>& secrets) const
    {
        for (const auto& line : log.lines()) {
            for (const auto& secret : secrets) {
                // An empty secret is found at position 0 of every line, so it would be reported as
                // a leak. This check names the real cause, a value the test failed to obtain.
                ASSERT_FALSE(secret.empty());
                EXPECT_EQ(line.message.find(secret), std::string::npos) << "a credential in the log";
            }
            EXPECT_FALSE(std::regex_search(line.message, std::regex("[A-Za-z0-9_~.-]{40,}"))) << line.message;
        }
    }

    OidcProvider provider;
    OAuthSettings settings;
    Receiver receiver;
};

std::string Code(const std::string& redirect)
{
    return Quillet::OAuth::DeepLinkListener::GetParameterValueFromUrl(redirect, "code");
}

// Follows one token record through its life: signed in, refreshed by two callers at once, revoked,
// and refreshed again to show that the refresh token went with the grant. The order matters, since
// each stage uses the credentials the one before it left in the record.
TEST_F(PerFrameProviderTest, SignsInRefreshesAndRevokesWithoutLoggingACredential)
{
    OAuthManager& manager = *receiver.manager;
    manager.AdditionalHeadersParameters()["X-Tracking"] = "test";
    manager.Authenticate();
    // The second call finds the routine of the first still waiting and must not open another page.
    // The count is checked before the loop steps, so the page has to be opened within the call
    // itself.
    manager.Authenticate();
    ASSERT_EQ(browser->opened.size(), 1u) << "one browser, one routine";
    loop.Steps(2, 1.0 / 60.0);
    EXPECT_TRUE(manager.IsAuthenticating()) << "it waits for the redirect";
    const std::string redirect = SignInRedirect();
    Platform::Os::DeepLinks::Activate(redirect);
    // Waiting for either outcome lets a refused sign-in end the wait and show its error on the
    // next line. The streamed errors[0] is evaluated only when that assertion fails, which is when
    // the vector has an element.
    ASSERT_TRUE(Until([&] { return !receiver.tokens.empty() || !receiver.errors.empty(); }));
    ASSERT_TRUE(receiver.errors.empty()) << receiver.errors[0];
    EXPECT_FALSE(manager.IsAuthenticating());
    EXPECT_EQ(browser->dismissed, 1);
    const TokenPtr token = manager.CurrentToken();
    ASSERT_EQ(receiver.tokens[0], token);
    EXPECT_FALSE(token->RefreshToken().empty());
    EXPECT_FALSE(token->Expired()) << "the provider sends no issue time: stamped at receipt";
    EXPECT_EQ(Userinfo(token->AccessToken()), 200);
    // These are copies of the strings because a refresh overwrites the record in place. Comparing
    // through the token pointer later would compare the new values with themselves.
    const std::string firstAccess = token->AccessToken();
    const std::string firstRefresh = token->RefreshToken();

    // Two refreshes asked for at once: the provider revokes the grant if its refresh token comes twice.
    auto refresh = OAuthManagerAsyncExtensions::RefreshTokenAsync(receiver.manager, {});
    auto alongside = OAuthManagerAsyncExtensions::RefreshTokenAsync(receiver.manager, {});
    ASSERT_TRUE(Until([&] { return refresh.IsCompleted() && alongside.IsCompleted(); }));
    EXPECT_EQ(refresh.GetResult(), token) << "the same record, updated in place";
    EXPECT_EQ(alongside.GetResult(), token);
    EXPECT_EQ(manager.CurrentToken(), token);
    EXPECT_NE(token->AccessToken(), firstAccess);
    EXPECT_NE(token->RefreshToken(), firstRefresh);
    // A few more frames leave room for a late error, such as the answer to a second request that
    // should not have been sent. The userinfo call then shows that the provider has not withdrawn
    // the grant.
    loop.Steps(3, 1.0 / 60.0);
    EXPECT_TRUE(receiver.errors.empty()) << receiver.errors[0];
    EXPECT_EQ(Userinfo(token->AccessToken()), 200) << "the grant stands";

    manager.RevokeToken();
    ASSERT_TRUE(Until([&] { return receiver.revoked == 1 || !receiver.revokeErrors.empty(); }));
    ASSERT_TRUE(receiver.revokeErrors.empty()) << receiver.revokeErrors[0];
    EXPECT_EQ(manager.CurrentToken(), token) << "revoking leaves the token in place";
    EXPECT_EQ(Userinfo(token->AccessToken()), 401) << "the access token is revoked";
    // Revoking left the refresh token in the record, so this call really sends it instead of
    // throwing for want of one. The 400 therefore comes from the provider.
    manager.RefreshToken();
    ASSERT_TRUE(Until([&] { return !receiver.errors.empty(); }));
    // rfind with position 0 matches only at the start, so this is a prefix test. The words after
    // the arrow are the provider's and are left open.
    EXPECT_EQ(receiver.errors[0].rfind("Error 400 --> ", 0), 0u) << "the refresh token is revoked too";

    ExpectNoSecretLogged(
        {firstAccess, firstRefresh, token->AccessToken(), token->RefreshToken(), token->IdToken(), Code(redirect)});
    EXPECT_TRUE(log.Contains("params: 1"));
}

// Covers a cancel with nothing running, a redirect whose state does not match, and a second
// sign-in on the same manager. The last part shows that a failed attempt leaves nothing behind
// that blocks or spoils the next one.
TEST_F(PerFrameProviderTest, AStateMismatchFailsAndANewSignInStartsAfresh)
{
    OAuthManager& manager = *receiver.manager;
    manager.CancelAuthentication();
    EXPECT_TRUE(log.Contains("Cancelling OAuth process"));
    EXPECT_EQ(receiver.cancelled, 0) << "idle: only logged";
    EXPECT_EQ(browser->dismissed, 0);

    manager.Authenticate();
    // The pattern stops at an ampersand or hash, so the rest of the redirect stays as the provider
    // sent it: code=abc&state=xyz becomes code=abc&state=forged. The code remains a real one,
    // which leaves the state as the sole reason to fail.
    const std::string redirect = std::regex_replace(SignInRedirect(), std::regex("state=[^&#]*"), "state=forged");
    Platform::Os::DeepLinks::Activate(redirect);
    ASSERT_TRUE(Until([&] { return !receiver.errors.empty(); }));
    EXPECT_EQ(receiver.errors, std::vector<std::string>{"failed authentication status check"});
    EXPECT_EQ(browser->dismissed, 1);
    EXPECT_FALSE(manager.IsAuthenticating());
    // Stepping on gives a token request, had one been started despite the mismatch, some frames to
    // run. With a real code it could have succeeded, so a null token afterwards is meaningful.
    loop.Steps(3, 1.0 / 60.0);
    EXPECT_EQ(manager.CurrentToken(), nullptr) << "no token request was made";

    manager.Authenticate();
    EXPECT_EQ(browser->opened.size(), 2u);
    Platform::Os::DeepLinks::Activate(SignInRedirect());
    ASSERT_TRUE(Until([&] { return manager.CurrentToken() != nullptr; }));
}

// The state is checked before the provider's error is believed: the same refusal gives the status
// check message with a forged state and access_denied with its own. A completed sign-in afterwards
// shows that two failures in a row do no lasting harm.
TEST_F(PerFrameProviderTest, ARefusedConsentEndsTheSignInWithTheProvidersErrorUnlessItsStateIsForged)
{
    OAuthManager& manager = *receiver.manager;
    manager.Authenticate();
    const std::string refused = ScriptedUserAgent(provider.caFile).Abort(browser->opened.back());
    ASSERT_NE(refused.find("error=access_denied"), std::string::npos) << refused;
    const std::string forged = std::regex_replace(refused, std::regex("state=[^&#]*"), "state=forged");
    Platform::Os::DeepLinks::Activate(forged);
    ASSERT_TRUE(Until([&] { return !receiver.errors.empty(); }));
    EXPECT_EQ(receiver.errors, std::vector<std::string>{"failed authentication status check"});

    // The errors are not cleared between the attempts, so the outcome of this one is the second
    // element, and the final sign-in must leave the count at 2.
    manager.Authenticate();
    Platform::Os::DeepLinks::Activate(ScriptedUserAgent(provider.caFile).Abort(browser->opened.back()));
    ASSERT_TRUE(Until([&] { return receiver.errors.size() == 2; }));
    EXPECT_EQ(receiver.errors[1], "The authorization server answered with the error access_denied");
    EXPECT_FALSE(manager.IsAuthenticating());
    EXPECT_EQ(browser->dismissed, 2);

    manager.Authenticate();
    Platform::Os::DeepLinks::Activate(SignInRedirect());
    ASSERT_TRUE(Until([&] { return manager.CurrentToken() != nullptr || receiver.errors.size() > 2; }));
    EXPECT_EQ(receiver.errors.size(), 2u) << receiver.errors.back();
}

// No loop step lies between the restart and the checks, so the cancel, the dismissal of the old
// page and the opening of the new one must all happen inside RestartAuthentication. The redirect
// is then made from the second address, because SignInRedirect takes the last one opened.
TEST_F(PerFrameProviderTest, ARestartCancelsTheWaitingSignInAndOpensAFreshOne)
{
    OAuthManager& manager = *receiver.manager;
    manager.Authenticate();
    ASSERT_EQ(browser->opened.size(), 1u);
    manager.RestartAuthentication();
    EXPECT_EQ(receiver.cancelled, 1);
    EXPECT_EQ(browser->dismissed, 1);
    ASSERT_EQ(browser->opened.size(), 2u);
    EXPECT_NE(browser->opened[0], browser->opened[1]) << "a sign-in of its own";
    EXPECT_TRUE(manager.IsAuthenticating());
    Platform::Os::DeepLinks::Activate(SignInRedirect());
    ASSERT_TRUE(Until([&] { return manager.CurrentToken() != nullptr || !receiver.errors.empty(); }));
    EXPECT_TRUE(receiver.errors.empty()) << receiver.errors[0];
}

TEST_F(PerFrameProviderTest, ARefusedCodeFailsTheAwaitedSignInWithTheProvidersWords)
{
    auto task = OAuthManagerAsyncExtensions::AuthenticateAsync(receiver.manager, {});
    // Only the code is replaced and the state stays valid, so the redirect passes the state check
    // and the failure has to come from the token endpoint. The task then carries the status and
    // the provider's description as its LoginException.
    const std::string redirect = std::regex_replace(SignInRedirect(), std::regex("code=[^&#]*"), "code=forged");
    Platform::Os::DeepLinks::Activate(redirect);
    ASSERT_TRUE(Until([&] { return task.IsCompleted(); }));
    try {
        task.GetResult();
        ADD_FAILURE() << "a forged code signs in";
    } catch (const LoginException& e) {
        EXPECT_STREQ(e.what(), "Error 400 --> grant request is invalid");
    }
    // The one handler left on each event is the Receiver's own. A count of 2 would mean that the
    // finished task still listens and would be called for later sign-ins.
    EXPECT_EQ(receiver.manager->AuthorizationTokenReady().Count(), 1u) << "the wrapper let go of the events";
    EXPECT_EQ(receiver.manager->AuthorizationError().Count(), 1u);
}

// No page shown, no redirect: the awaited sign-in fails at once, whether the
// system browser does not take the address or the browser itself fails.
TEST_F(PerFrameClientTest, ASignInPageThatCannotBeOpenedFailsTheSignIn)
{
    // The two cases fail in different ways: this browser throws, and its message is used as the
    // reason, while AndroidBrowser meets an opener that returns false and supplies its own text.
    // Both reasons end up behind the same prefix.
    struct FailingBrowser : Platform::Os::IBrowser {
        void OpenURL(const std::string&, bool, bool) override { throw std::runtime_error("no web view"); }
        void Dismiss() override {}
        void ClearBrowsingData() override {}
    };
    Platform::Os::Browser::SetOpenerForTesting([](const std::string&) { return false; });
    const std::pair<std::string, std::shared_ptr<Platform::Os::IBrowser>> failing[] = {
        {"The system browser could not open the address", std::make_shared<Platform::Os::AndroidBrowser>()},
        {"no web view", std::make_shared<FailingBrowser>()},
    };
    Receiver receiver;
    OAuthSettings settings;
    settings.clientId = "app";
    // The address only has to be well formed. No page is shown in this test, so nothing ever
    // connects to it.
    settings.authorizationEndpoint = "https://127.0.0.1:1/auth";
    settings.redirectUri = "app:/cb";
    receiver.manager->OverrideSettings(settings);
    // Both cases use the same manager, so the second can start only if the first failure left it
    // idle again. Each task must finish within two frames although no redirect is delivered.
    for (const auto& [why, unable] : failing) {
        SCOPED_TRACE(why);
        Platform::Os::BrowserUtils::SetPlatformBrowser(unable);
        auto task = OAuthManagerAsyncExtensions::AuthenticateAsync(receiver.manager, {});
        loop.Steps(2, 1.0 / 60.0);
        ASSERT_TRUE(task.IsCompleted()) << "no redirect will come: the wait ends";
        try {
            task.GetResult();
            ADD_FAILURE() << "a sign-in without its page succeeds";
        } catch (const LoginException& e) {
            EXPECT_EQ(std::string(e.what()), "The sign-in page could not be opened: " + why);
        }
        EXPECT_FALSE(receiver.manager->IsAuthenticating());
        EXPECT_EQ(receiver.manager->CurrentToken(), nullptr);
    }
    Platform::Os::BrowserUtils::SetPlatformBrowser(browser);
    receiver.manager->Authenticate();
    EXPECT_EQ(browser->opened.size(), 1u) << "a new sign-in starts";
    EXPECT_TRUE(receiver.manager->IsAuthenticating());
    // The last sign-in opened its page and still waits for a redirect that will not come, so it is
    // ended before the test's Receiver goes out of scope.
    receiver.manager->CancelAuthentication();
}

// Drives OAuthAuthentication directly, because the manager offers no way to change the verifier
// between the authorization request and the token request. The code itself is genuine and is spent
// with the wrong proof.
TEST_F(PerFrameProviderTest, AWrongVerifierIsRefused)
{
    auto authentication = std::make_shared<OAuthAuthentication>(settings);
    authentication->SendAuthorizationRequest(settings.redirectUri, settings.clientId, settings.authorizationEndpoint,
                                             settings.scope);
    const std::string code = Code(SignInRedirect());
    // The page was opened with the challenge of the earlier verifier, and the provider tied the
    // code to it. A new verifier set now no longer hashes to that challenge, so the token request
    // must be refused.
    authentication->codeVerifier = authentication->GenerateCodeVerifier();
    std::vector<std::string> errors;
    authentication->AccountTokenError.Add([&](const std::string& e) { errors.push_back(e); });
    // The manager serves only as the component that runs the routine. The error arrives through
    // the authentication object's own event, so the Receiver's list is not consulted.
    receiver.manager->StartCoroutine(
        authentication->DoTokenRequest(code, settings.redirectUri, settings.clientId, "", settings.tokenEndpoint));
    ASSERT_TRUE(Until([&] { return !errors.empty(); }));
    EXPECT_EQ(errors[0], "Error 400 --> grant request is invalid");
}

TEST_F(PerFrameProviderTest, CancellingTheAwaitedSignInCancelsTheClientsSignIn)
{
    Platform::Async::CancellationTokenSource source;
    auto task = OAuthManagerAsyncExtensions::AuthenticateAsync(receiver.manager, source.Token());
    loop.Steps(3, 1.0 / 60.0);
    EXPECT_FALSE(task.IsCompleted());
    // Cancel runs the wrapper's callback before it returns, so the task, the cancelled event and
    // the dismissed page are checked without another frame.
    source.Cancel();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(receiver.cancelled, 1);
    EXPECT_EQ(browser->dismissed, 1);
    EXPECT_FALSE(receiver.manager->IsAuthenticating());

    // The source is already cancelled, so the wrapper must end without calling Authenticate. The
    // count of opened pages stays at the 1 of the first sign-in.
    auto late = OAuthManagerAsyncExtensions::AuthenticateAsync(receiver.manager, source.Token());
    ASSERT_TRUE(late.IsCompleted());
    EXPECT_TRUE(late.IsCanceled());
    EXPECT_EQ(browser->opened.size(), 1u) << "a token cancelled already starts no sign-in";
    EXPECT_FALSE(receiver.manager->IsAuthenticating());
}

// Signs in as a client without PKCE and with the redirect received over loopback HTTP.
// DeepLinks::Activate is never called here, so the code can reach the manager only through the
// listener's event.
TEST_F(PerFrameProviderTest, SignsInWithoutPkceThroughTheLoopbackListener)
{
    ASSERT_FALSE(provider.plainClientId.empty()) << "start the provider with scripts/oidc/start.sh of this tree";
    OAuthHttpListener listener;
    // The registered address has no port: the listener lets the system choose one.
    const std::string registered = provider.loopbackRedirectUri;
    const std::size_t path = registered.find('/', 7);
    listener.Initialize(registered.substr(0, path) + ":0" + registered.substr(path), "<html>done</html>");
    listener.AuthCodeReceived.Add(
        [&](const std::string& code, const std::string& state) { receiver.manager->OnAuthorizationCode(code, state); });
    settings.clientId = provider.plainClientId;
    settings.disablePKCE = true;
    settings.scope = {"openid"};
    // Read after Initialize, so that it carries the port actually bound instead of the 0 asked
    // for. The provider must be sent this address, or the browser would be redirected to a port
    // where nobody listens.
    settings.redirectUri = listener.RedirectUri();
    receiver.manager->OverrideSettings(settings);
    receiver.manager->Authenticate();
    // Listening has to begin before SignInRedirect runs, since the redirect that brings the code
    // is made during that call.
    listener.GetAuthCodeAsync();
    const std::string url = browser->opened.back();
    EXPECT_EQ(url.find("code_challenge"), std::string::npos) << url;
    const std::string redirect = SignInRedirect();
    EXPECT_EQ(redirect.rfind(listener.RedirectUri(), 0), 0u) << "the provider took the bound port";
    ASSERT_TRUE(Until([&] { return !receiver.tokens.empty() || !receiver.errors.empty(); }));
    ASSERT_TRUE(receiver.errors.empty()) << receiver.errors[0];
    EXPECT_FALSE(listener.ListeningThreadIsWorking());
    const TokenPtr token = receiver.manager->CurrentToken();
    EXPECT_EQ(Userinfo(token->AccessToken()), 200);
    EXPECT_TRUE(token->RefreshToken().empty()) << "this client is granted no refresh token";
    try {
        // Without a refresh token the call throws at once and raises no event, so a direct caller
        // needs a try block. The awaiting wrapper turns the same exception into a failed task.
        receiver.manager->RefreshToken();
        ADD_FAILURE();
    } catch (const LoginException& e) {
        EXPECT_STREQ(e.what(), "Refresh token is null or not granted");
    }
    ExpectNoSecretLogged({token->AccessToken(), Code(redirect)});
}

// A token endpoint that answers as the test says.
class PerFrameTokenAnswerTest : public PerFrameClientTest {
protected:
    void SetUp() override
    {
        PerFrameClientTest::SetUp();
        Platform::Net::HttpClient::SetTrustedCertificates(server.CaFile().string());
        OAuthSettings settings;
        settings.clientId = "app";
        settings.tokenEndpoint = server.Url("/token");
        receiver.manager->OverrideSettings(settings);
        // The short values are chosen to be recognised in the recorded requests: "refresh" shows
        // up as refresh_token=refresh and "old" as token=old. The tests here start from this
        // record and need no sign-in.
        receiver.manager->SetCurrentToken(
            std::make_shared<AuthorizationToken>("old", 60, "refresh", "openid", "Bearer"));
    }
    Platform::Testing::HttpsTestServer server;
    Receiver receiver;
};

// The answer leaves out both the issue time and the refresh token. The first is filled in at
// receipt, so the token does not count as expired, while the second ends up empty: the spent
// refresh token is not kept for another try.
TEST_F(PerFrameTokenAnswerTest, ARefreshAnswerWithoutIssueTimeOrRefreshTokenIsStampedAndEndsRefreshing)
{
    server.SetResponse(200, R"({"access_token":"new","expires_in":3600,"token_type":"Bearer"})");
    receiver.manager->RefreshToken();
    ASSERT_TRUE(Until([&] { return !receiver.tokens.empty() || !receiver.errors.empty(); }));
    ASSERT_TRUE(receiver.errors.empty()) << receiver.errors[0];
    const TokenPtr token = receiver.manager->CurrentToken();
    EXPECT_EQ(token->AccessToken(), "new");
    EXPECT_FALSE(token->IssuedAtIsNull());
    EXPECT_FALSE(token->Expired());
    EXPECT_TRUE(token->RefreshToken().empty());
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].body, "grant_type=refresh_token&refresh_token=refresh&client_id=app")
        << "a refresh sends no verifier";
    EXPECT_EQ(requests[0].Header("Accept"), "application/json");
    try {
        receiver.manager->RefreshToken();
        ADD_FAILURE();
    } catch (const LoginException& e) {
        EXPECT_STREQ(e.what(), "Refresh token is null or not granted");
    }
    receiver.manager->SetCurrentToken(nullptr);
    // With no token at all RefreshToken throws inside the wrapper's try block, so the task is
    // already faulted when it is returned and no loop step is needed.
    auto none = OAuthManagerAsyncExtensions::RefreshTokenAsync(receiver.manager, {});
    ASSERT_TRUE(none.IsCompleted()) << "a LoginException fails the task at once";
    EXPECT_THROW(none.GetResult(), LoginException);
}

TEST_F(PerFrameTokenAnswerTest, FailedAnswersBecomeAuthorizationErrors)
{
    struct Case {
        int status;
        std::string body;
        std::string error;
    };
    // The rows cover the forms of a failure: an error object sent with status 200, one with a
    // status of 400, a failing status whose body is no JSON and so leaves nothing after the arrow,
    // and a 200 that cannot be parsed.
    const Case cases[] = {
        {200, R"({"error":"invalid_scope","error_description":"no such scope"})",
         "Error : invalid_scope\nno such scope"},
        {400, R"({"error":"invalid_grant","error_description":"Invalid grant"})", "Error 400 --> Invalid grant"},
        {502, "<html>bad gateway</html>", "Error 502 --> "},
        {200, "<html>not json</html>", "OAuthAuthentication : the token response is no JSON"},
    };
    // The cases can follow one another because a failed refresh leaves the token and its refresh
    // token in place. Otherwise the second RefreshToken call would throw instead of sending a
    // request.
    for (const auto& c : cases) {
        receiver.errors.clear();
        server.SetResponse(c.status, c.body);
        receiver.manager->RefreshToken();
        ASSERT_TRUE(Until([&] { return !receiver.errors.empty(); })) << c.body;
        EXPECT_EQ(receiver.errors, std::vector<std::string>{c.error}) << c.body;
        EXPECT_TRUE(receiver.tokens.empty());
    }
}

TEST_F(PerFrameTokenAnswerTest, CancellingTheAwaitedRefreshLetsItsLateAnswerThrough)
{
    server.SetResponse(200, R"({"access_token":"late","expires_in":3600,"refresh_token":"r2","token_type":"Bearer"})");
    // The delay keeps the answer outstanding while the task is cancelled, so that it arrives with
    // nobody waiting for it any more.
    server.SetResponseDelay(200);
    Platform::Async::CancellationTokenSource source;
    auto task = OAuthManagerAsyncExtensions::RefreshTokenAsync(receiver.manager, source.Token());
    source.Cancel();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(receiver.cancelled, 0) << "a refresh cancels nothing";
    // The request was already sent and its refresh token spent, so the manager has to take the
    // late credentials. Dropping them would leave it with a refresh token that can no longer be
    // used.
    ASSERT_TRUE(Until([&] { return receiver.manager->CurrentToken()->AccessToken() == "late"; }));
    EXPECT_EQ(receiver.manager->CurrentToken()->RefreshToken(), "r2");
}

// A sign-out clears the token while a refresh runs, or a new sign-in replaces it:
// the late answer brings neither the old token back nor its fresh credentials.
TEST_F(PerFrameTokenAnswerTest, ARefreshAnsweredAfterTheTokenWasClearedOrReplacedLeavesItSo)
{
    server.SetResponse(200, R"({"access_token":"late","expires_in":3600,"refresh_token":"r2","token_type":"Bearer"})");
    server.SetResponseDelay(200);
    const TokenPtr old = receiver.manager->CurrentToken();
    const TokenPtr replacement = std::make_shared<AuthorizationToken>("other", 60, "r9", "openid", "Bearer");
    // Each round puts the same old record back, which works only because the previous round left
    // it untouched. The checks on its access and refresh token at the end of the loop guard that.
    for (const TokenPtr& after : {TokenPtr(), replacement}) {
        SCOPED_TRACE(after ? "replaced" : "cleared");
        receiver.manager->SetCurrentToken(old);
        receiver.errors.clear();
        auto task = OAuthManagerAsyncExtensions::RefreshTokenAsync(receiver.manager, {});
        // The wrapper has started the refresh by the time it returns, so the token is swapped
        // while the request is under way. The delayed response keeps the answer from arriving
        // first.
        receiver.manager->SetCurrentToken(after);
        ASSERT_TRUE(Until([&] { return task.IsCompleted(); }));
        EXPECT_TRUE(task.IsFaulted()) << "the awaited refresh fails rather than reporting a token";
        EXPECT_EQ(receiver.errors.size(), 1u);
        EXPECT_TRUE(receiver.tokens.empty());
        EXPECT_EQ(receiver.manager->CurrentToken(), after);
        EXPECT_EQ(old->AccessToken(), "old") << "the dropped token is not refreshed either";
        EXPECT_EQ(old->RefreshToken(), "refresh");
    }
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.message.find("r2"), std::string::npos) << line.message;
    }
}

// A refresh token is spent by its first use: refreshes asked for while one runs
// send nothing of their own and take its answer, whatever it is.
TEST_F(PerFrameTokenAnswerTest, RefreshesAskedForWhileOneRunsShareItsRequestAndItsAnswer)
{
    struct Case {
        int status;
        std::string body;
        std::string error;
    };
    // The refusal comes first on purpose: it leaves the refresh token unchanged, so the second
    // case sends the same body. The success replaces it with r2, which the request after the loop
    // has to use.
    const Case cases[] = {
        {400, R"({"error":"invalid_grant","error_description":"Invalid grant"})", "Error 400 --> Invalid grant"},
        {200, R"({"access_token":"new","expires_in":3600,"refresh_token":"r2","token_type":"Bearer"})", ""},
    };
    std::size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        receiver.errors.clear();
        receiver.tokens.clear();
        server.SetResponse(c.status, c.body);
        auto first = OAuthManagerAsyncExtensions::RefreshTokenAsync(receiver.manager, {});
        auto second = OAuthManagerAsyncExtensions::RefreshTokenAsync(receiver.manager, {});
        // The third request is made without a task, so only the number of requests and events can
        // show that it joined the running one.
        receiver.manager->RefreshToken();
        ASSERT_TRUE(Until([&] { return first.IsCompleted() && second.IsCompleted(); }));
        loop.Steps(3, 1.0 / 60.0);
        // The server keeps its requests across the cases, so the expected total is 1 after the
        // first and 2 after the second. The frames stepped before give an extra request time to
        // show up.
        EXPECT_EQ(server.Requests().size(), ++sent) << "one request for the three";
        EXPECT_EQ(server.Requests().back().body, "grant_type=refresh_token&refresh_token=refresh&client_id=app");
        if (c.error.empty()) {
            EXPECT_EQ(first.GetResult(), receiver.manager->CurrentToken());
            EXPECT_EQ(second.GetResult(), receiver.manager->CurrentToken());
            // Three callers share one answer, and the event is raised once for it. Both tasks
            // complete from that single call.
            EXPECT_EQ(receiver.tokens.size(), 1u);
        } else {
            EXPECT_TRUE(first.IsFaulted());
            EXPECT_TRUE(second.IsFaulted());
            EXPECT_EQ(receiver.errors, std::vector<std::string>{c.error});
        }
    }
    // Once answered, the next refresh is a request of its own, with the refresh token handed out.
    receiver.manager->RefreshToken();
    ASSERT_TRUE(Until([&] { return server.Requests().size() == sent + 1; }));
    EXPECT_EQ(server.Requests().back().body, "grant_type=refresh_token&refresh_token=r2&client_id=app");
}

TEST_F(PerFrameTokenAnswerTest, TheFormsGoInTheirOrderAndTheSecretOnlyToTheTokenEndpoint)
{
    OAuthSettings settings = receiver.manager->Settings();
    settings.clientSecret = "client-secret-value";
    settings.authorizationEndpoint = server.Url("/auth");
    receiver.manager->OverrideSettings(settings);
    // Starts a sign-in with the client secret in the settings, so that its log lines are covered
    // by the search at the end of the test. The name in the expected line is the one the Receiver
    // gave its object.
    receiver.manager->Authenticate();
    EXPECT_TRUE(log.Contains("Starting OAuth process: listener DeepLinkReceiver"));

    server.SetResponse(200, R"({"access_token":"a","expires_in":60,"token_type":"Bearer"})");
    // A separate object makes the code exchange, which allows a fixed verifier and its own
    // headers. Its form can then be compared as a whole string.
    auto authentication = std::make_shared<OAuthAuthentication>(
        settings, OAuthAuthentication::Headers{{"Accept", "text/plain"}, {"X-Extra", "1"}});
    authentication->codeVerifier = "verifier";
    receiver.manager->StartCoroutine(
        authentication->DoTokenRequest("the code", "app:/cb", "app", settings.clientSecret, settings.tokenEndpoint));
    receiver.manager->RefreshToken();
    ASSERT_TRUE(Until([&] { return server.Requests().size() == 2; }));
    auto requests = server.Requests();
    // The two requests run side by side and may arrive in either order. Sorting by body puts
    // grant_type=authorization_code before grant_type=refresh_token, so the indexes below are
    // fixed.
    std::sort(requests.begin(), requests.end(), [](const auto& a, const auto& b) { return a.body < b.body; });
    // The values are percent-encoded: the space becomes %20 and not a plus sign, and app:/cb
    // becomes app%3A%2Fcb. The comparison also pins the order of the fields, with the verifier
    // last.
    EXPECT_EQ(requests[0].body, "grant_type=authorization_code&code=the%20code&redirect_uri=app%3A%2Fcb&client_id=app"
                                "&client_secret=client-secret-value&code_verifier=verifier");
    EXPECT_EQ(requests[0].Header("Accept"), "text/plain") << "a header of the map replaces the default";
    EXPECT_EQ(requests[0].Header("X-Extra"), "1");
    EXPECT_EQ(requests[1].body,
              "grant_type=refresh_token&refresh_token=refresh&client_id=app&client_secret=client-secret-value");
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.message.find("client-secret-value"), std::string::npos) << line.message;
    }
}

TEST_F(PerFrameTokenAnswerTest, ARevocationStopsAtItsFirstRefusalAndNeedsAnEndpointAndAToken)
{
    OAuthSettings settings = receiver.manager->Settings();
    settings.revokeTokenEndpoint = server.Url("/revoke");
    receiver.manager->OverrideSettings(settings);
    // The access token is sent first and the 503 ends the revocation there. A refusal counts as
    // one error and never as a completed revocation, even after some more frames.
    server.SetResponse(503, "");
    receiver.manager->RevokeToken();
    ASSERT_TRUE(Until([&] { return !receiver.revokeErrors.empty(); }));
    loop.Steps(3, 1.0 / 60.0);
    EXPECT_EQ(receiver.revokeErrors.size(), 1u);
    EXPECT_EQ(receiver.revokeErrors[0].rfind("Error revoking access_token 503 --> ", 0), 0u)
        << receiver.revokeErrors[0];
    EXPECT_EQ(receiver.revoked, 0);
    ASSERT_EQ(server.Requests().size(), 1u) << "the refresh token is then not sent";
    EXPECT_EQ(server.Requests()[0].body, "token=old&token_type_hint=access_token&client_id=app") << "sent bare";

    server.SetResponse(200, "");
    receiver.manager->RevokeToken();
    ASSERT_TRUE(Until([&] { return receiver.revoked == 1; }));
    // The total is the one refused request from before plus two from this run, the access token at
    // index 1 and the refresh token at index 2. The completion event comes once for the pair.
    EXPECT_EQ(server.Requests().size(), 3u) << "both tokens";
    EXPECT_EQ(server.Requests()[2].body, "token=refresh&token_type_hint=refresh_token&client_id=app");
    EXPECT_TRUE(log.Contains("RevokeToken complete"));

    receiver.manager->SetCurrentToken(nullptr);
    receiver.manager->RevokeToken();
    EXPECT_TRUE(log.Contains("no token to revoke"));
    settings.revokeTokenEndpoint.clear();
    receiver.manager->OverrideSettings(settings);
    // The token is still null here, so both conditions for a revocation are missing and the
    // endpoint message must appear nonetheless. Neither of the last two calls sends a request or
    // raises an event, as the unchanged counts show.
    receiver.manager->RevokeToken();
    EXPECT_TRUE(log.Contains("revokeToken endpoint is null"));
    loop.Steps(2, 1.0 / 60.0);
    EXPECT_EQ(receiver.revoked, 1);
    EXPECT_EQ(receiver.revokeErrors.size(), 1u);
    EXPECT_EQ(server.Requests().size(), 3u);
}

TEST(OAuthenticator, AddsExactlyTheBearerHeader)
{
    auto stub = std::make_shared<OAuthManagerStub>();
    OAuthenticator authenticator(stub);
    EXPECT_FALSE(authenticator.CanAuthenticate());
    EXPECT_FALSE(OAuthenticator(nullptr).CanAuthenticate());
    stub->SetCurrentToken(std::make_shared<AuthorizationToken>("at", 60, "rt", "", "Bearer"));
    EXPECT_TRUE(authenticator.CanAuthenticate());
    std::map<std::string, std::string> headers;
    authenticator.AuthenticateRequestHeaders(headers);
    EXPECT_EQ(headers, (std::map<std::string, std::string>{{"Authorization", "Bearer at"}}));
    // The map already holds an Authorization entry from the call before, and a second one is
    // refused with an exception instead of replacing it. Callers therefore need a map without that
    // header for each request.
    EXPECT_THROW(authenticator.AuthenticateRequestHeaders(headers), std::invalid_argument);
}

TEST(OAuthManagerStub, HandsOutItsTokenOrTheEmulatedError)
{
    Platform::Testing::TestLoop loop;
    auto token = std::make_shared<AuthorizationToken>("at", 60, "rt", "", "Bearer");
    auto stub = std::make_shared<OAuthManagerStub>(token);
    // The stub raises its event inside Authenticate, so the task is complete before the loop has
    // taken a step. This holds only because the wrapper subscribes first.
    auto signIn = OAuthManagerAsyncExtensions::AuthenticateAsync(stub, {});
    ASSERT_TRUE(signIn.IsCompleted());
    EXPECT_EQ(signIn.GetResult(), token);
    // The emulated error is thrown and not raised through AuthorizationError, so a direct caller
    // has to catch it. RefreshToken throws it too, since it goes through Authenticate.
    stub->simulateError = true;
    try {
        stub->RefreshToken();
        ADD_FAILURE();
    } catch (const LoginException& e) {
        EXPECT_STREQ(e.what(), "Emulated error");
    }
    EXPECT_THROW(stub->RevokeToken(), std::logic_error);
    int cancelled = 0;
    stub->AuthenticationCancelled().Add([&] { ++cancelled; });
    stub->CancelAuthentication();
    EXPECT_EQ(cancelled, 1);
}

} // namespace
} // namespace HLDN::Backend::OAuth
