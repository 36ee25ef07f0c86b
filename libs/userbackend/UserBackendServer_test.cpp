// The clients against the loopback stand-in of the user backend, signed in on
// the OpenID Connect provider that scripts/test starts: the per-frame client's
// token, through its Bearer authenticator, is what the stand-in checks.
#include "libs/oauth/DeepLinkListener.h"
#include "libs/oauth/backend/OAuthSettings.h"
#include "libs/oauth/frame/OAuthManager.h"
#include "libs/oauth/frame/OAuthenticator.h"
#include "libs/persistence/serializers/JsonSerializor.h"
#include "libs/userbackend/BackendException.h"
#include "libs/userbackend/UserBackendServices.h"
#include "libs/userbackend/stubs/BackendStubs.h"
#include "libs/userbackend/testing/SignInTestHelpers.h"
#include "platform/engine/GameObject.h"
#include "platform/net/HttpClient.h"
#include "platform/os/BrowserUtils.h"
#include "platform/os/DeepLinks.h"
#include "platform/testing/OidcProvider.h"
#include "platform/testing/ScriptedUserAgent.h"
#include "platform/testing/StepUntil.h"
#include "platform/testing/UserBackendServer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace HLDN::Backend::UserBackend {
namespace {

using Mirabon::Net::Http::HttpStatusCode;
using Platform::Testing::UserBackendServer;

using Testing::ReadFile;
using Testing::RecordingBrowser;

// Builds a fresh backend, clients and sign-in manager for each test. Signing in is left to the
// test, so one can also check what happens with no token.
class UserBackendServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must be in place before Authenticate runs, because SignIn reads the opened address from
        // this recording browser.
        Platform::Os::BrowserUtils::SetPlatformBrowser(browser);
        // Both servers' CAs: the client talks to the provider and to the stand-in.
        bundle = std::filesystem::path(backend.CaFile()).parent_path() / "both-ca.pem";
        // The temporary stream closes at the end of the statement, so the whole bundle is on disk
        // before its path is handed to the client below.
        std::ofstream(bundle) << ReadFile(provider.caFile) << ReadFile(backend.CaFile().string());
        Platform::Net::HttpClient::SetTrustedCertificates(bundle.string());

        backend.AddStudent({"s1", "ana"});
        backend.AddStudent({"s2", "bea"});
        // The provider's "sub" is the login its test user agent types.
        backend.AddTeacher({"kid", "Ines", "Roy", "ines@example.org"});
        backend.AddTeacher({"t2", "Olga", "Vidal", "olga@example.org"});
        // "kid" belongs to g1 only, and s1 starts outside it. The first test needs both: one group
        // listed, g2 refused, and a student left to add.
        backend.AddGroup({"g1", "CM1", "K7", {"kid"}, {"s2"}});
        backend.AddGroup({"g2", "CM2", "Q3", {"t2"}, {"s1"}});

        auto object = Platform::Engine::GameObject::Create("DeepLinkReceiver");
        listener = object->AddComponent<Quillet::OAuth::DeepLinkListener>();
        manager = object->AddComponent<OAuth::OAuthManager>();
        manager->deepLinkListener = listener;
        OAuth::OAuthSettings settings;
        provider.Configure(settings);
        manager->OverrideSettings(settings);
        // Each client gets its own authenticator over the same manager, so a single SignIn makes
        // all three ready.
        for (BackendService* service : std::initializer_list<BackendService*>{&groups, &teachers, &tokens}) {
            service->SetAuthenticator(std::make_shared<OAuth::OAuthenticator>(manager));
        }
    }
    void TearDown() override
    {
        // These settings are made through static calls and outlive the fixture, so they are put
        // back for the next test.
        Platform::Net::HttpClient::SetTrustedCertificates("");
        Platform::Os::BrowserUtils::ResetForTesting();
        Platform::Os::DeepLinks::ResetForTesting();
    }
    void SignIn()
    {
        // Authenticate needs a few frames to open the sign-in page. The scripted user agent then
        // plays the user at that address, and the address it ends on is fed back as a deep link,
        // from which the manager obtains its token.
        manager->Authenticate();
        loop.Steps(2, 1.0 / 60.0);
        // Stops here if no page was opened, since back() on an empty list is undefined.
        ASSERT_FALSE(browser->opened.empty());
        Platform::Os::DeepLinks::Activate(
            Platform::Testing::ScriptedUserAgent(provider.caFile).SignIn(browser->opened.back()));
        ASSERT_TRUE(Platform::Testing::StepUntil(loop, [&] { return manager->CurrentToken() != nullptr; }));
    }
    template <class T>
    T Run(const Platform::Async::Task<T>& task)
    {
        // A fatal assertion can't be used in a function that returns a value, so a time-out is
        // recorded as a failure and GetResult is still called. GetResult rethrows what the task
        // threw, which Status relies on.
        EXPECT_TRUE(Platform::Testing::StepUntil(loop, [&] { return task.IsCompleted(); }));
        return task.GetResult();
    }
    template <class T>
    std::optional<HttpStatusCode> Status(const Platform::Async::Task<T>& task)
    {
        // Only BackendException becomes a status. Network failures and CannotAuthenticateException
        // are other types and pass through to the test; nullopt means the call succeeded.
        try {
            Run(task);
        } catch (const BackendException& e) {
            return e.StatusCode;
        }
        return std::nullopt;
    }

    // Members are built in declaration order: backend takes its arguments from provider, and the
    // clients at the end take theirs from backend and serializer, so these must stay ahead of
    // them.
    Platform::Testing::OidcProvider provider = Platform::Testing::OidcProvider::FromEnvironment();
    UserBackendServer backend{provider.UserinfoEndpoint(), provider.caFile};
    std::filesystem::path bundle;
    Platform::Testing::TestLoop loop;
    std::shared_ptr<RecordingBrowser> browser = std::make_shared<RecordingBrowser>();
    std::shared_ptr<Quillet::OAuth::DeepLinkListener> listener;
    std::shared_ptr<OAuth::OAuthManager> manager;
    std::shared_ptr<HLDN::Persistence::JsonSerializor> serializer =
        std::make_shared<HLDN::Persistence::JsonSerializor>();
    GroupService groups{backend.BaseUrl(), serializer};
    UserTeacherService teachers{backend.BaseUrl(), serializer};
    ExternalAuthorizationProviderService tokens{backend.BaseUrl(), serializer};
};

TEST_F(UserBackendServerTest, SignedInTeacherManagesOwnClass)
{
    // An ASSERT inside SignIn leaves only SignIn; this wrapper stops the test too, instead of
    // running on without a token.
    ASSERT_NO_FATAL_FAILURE(SignIn());
    EXPECT_EQ(Run(teachers.GetUserInfo({}))->FullName(), "Ines Roy");
    const auto mine = Run(groups.GetGroupsInfo({}));
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0]->Code(), "K7");
    const auto added = Run(groups.AddStudentToGroup("s1", "g1", {}));
    // s2 was already there and s1 has joined, which makes two. The answer puts s1 first, while the
    // backend's own list below keeps the order of joining, s2 then s1.
    ASSERT_EQ(added->Profiles().size(), 2u);
    EXPECT_EQ(added->Profiles()[0], UserStudentInfo("s1", "ana"));
    EXPECT_EQ(backend.Groups()[0].students, (std::vector<std::string>{"s2", "s1"}));
    EXPECT_EQ(Run(tokens.GetAuthorizationToken("s2", {})), UserBackendServer::ProfileToken("s2"));
    EXPECT_EQ(Status(groups.GetGroupInfo("g2", {})), HttpStatusCode::Forbidden);
    EXPECT_EQ(Status(groups.JoinGroup("Q3", {})), HttpStatusCode::Forbidden) << "teachers join nothing";
    // An encoded id stays one segment: it names no class, it reaches no other route.
    EXPECT_EQ(Status(groups.GetGroupInfo("../users/me", {})), HttpStatusCode::NotFound);
}

TEST_F(UserBackendServerTest, TakesOnlyTokensTheProviderAccepts)
{
    // The stub reports ready, so the client's own check passes and the bad token really travels;
    // the 401 comes from the backend.
    auto forged = std::make_shared<Testing::AuthenticatorStub>();
    forged->SetAuthToken("not-a-token-of-the-provider");
    groups.SetAuthenticator(forged);
    EXPECT_EQ(Status(groups.GetGroupsInfo({})), HttpStatusCode::Unauthorized);
    ASSERT_EQ(backend.Exchanges().size(), 1u);
    EXPECT_EQ(backend.Exchanges()[0].status, 401);
    // This client still has the manager's authenticator, and nobody has signed in. Status wouldn't
    // catch this exception, hence the explicit try.
    try {
        Run(teachers.GetUserInfo({}));
        ADD_FAILURE() << "no token yet";
    } catch (const HLDN::Backend::Authenticator::CannotAuthenticateException& e) {
        EXPECT_STREQ(e.what(), "Authentication is not ready");
    }
    // Still the single exchange from the forged token: the second call was refused before any
    // request left the client.
    EXPECT_EQ(backend.Exchanges().size(), 1u);
}

} // namespace
} // namespace HLDN::Backend::UserBackend
