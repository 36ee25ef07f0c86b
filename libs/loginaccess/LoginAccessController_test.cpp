// The login-session controller with the real per-frame client: signed in on the
// OpenID Connect provider that scripts/test starts, its user looked up on the
// loopback stand-in of the user backend, its state kept in the secure store and
// restored by a second process on the same data folder.
#include "libs/loginaccess/LoginAccessController.h"
#include "libs/loginaccess/LoginAccessException.h"
#include "libs/loginaccess/LoginAccessState.h"
#include "libs/loginaccess/testdata/TeacherUserService.h"
#include "libs/oauth/DeepLinkListener.h"
#include "libs/oauth/frame/LoginException.h"
#include "libs/oauth/frame/OAuthManager.h"
#include "libs/persistence/MemoryDataStorage.h"
#include "libs/persistence/SecureDataStorage.h"
#include "libs/persistence/serializers/JsonSerializor.h"
#include "libs/userbackend/BackendException.h"
#include "libs/userbackend/UserBackendServices.h"
#include "platform/core/Application.h"
#include "platform/crypto/Sha256.h"
#include "platform/engine/GameObject.h"
#include "platform/io/SecureStore.h"
#include "platform/io/serialization/SerialText.h"
#include "platform/io/serialization/SerializationError.h"
#include "platform/net/HttpClient.h"
#include "platform/os/AndroidBrowser.h"
#include "platform/os/Browser.h"
#include "platform/os/BrowserUtils.h"
#include "platform/os/DeepLinks.h"
#include "platform/os/RuntimePlatform.h"
#include "platform/testing/OidcProvider.h"
#include "platform/testing/ScriptedUserAgent.h"
#include "platform/testing/StepUntil.h"
#include "platform/testing/TestLoop.h"
#include "platform/testing/UserBackendServer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace HLDN::LoginAccess {
namespace {

namespace fs = std::filesystem;
using Backend::OAuth::AuthorizationToken;
using Backend::OAuth::LoginException;
using Backend::OAuth::OAuthManager;
using Backend::UserBackend::UserStudentInfo;
using Backend::UserBackend::UserTeacherInfo;
using Backend::UserBackend::UserTeacherService;
using Platform::Io::SerialValue;
using TeacherAdapter = Testing::TeacherUserService<UserTeacherService>;

// Stands in for the system browser in both fixtures: nothing is shown, and the tests read back
// what the client or the controller asked for. CompleteSignIn takes the sign-in address from here,
// and the sign-out tests compare the recorded list.
class RecordingBrowser : public Platform::Os::IBrowser {
public:
    void OpenURL(const std::string& url, bool autoClose, bool fullscreen) override
    {
        opened.push_back(url + (autoClose ? " autoClose" : "") + (fullscreen ? " fullscreen" : ""));
    }
    // Not recorded, so no expectation here can depend on a dismissal.
    void Dismiss() override {}
    void ClearBrowsingData() override { ++cleared; }
    std::vector<std::string> opened;
    int cleared = 0;
};

// A file that cannot be opened gives an empty text instead of a failure, so a missing certificate
// file shows up later, when the connection is made.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gives SHA-256 as 64 lowercase hex digits. The probe process reports its access token in this
// form, so the two processes can be compared without the token itself passing through the pipe.
std::string Digest(const std::string& text)
{
    const auto bytes =
        Platform::Crypto::Sha256(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    std::string hex;
    for (const std::uint8_t b : bytes) {
        // Two hex digits and the terminating zero. The 02 in the format keeps the leading zero of
        // small bytes: 10 becomes "0a", not "a".
        char two[3];
        std::snprintf(two, sizeof two, "%02x", b);
        hex += two;
    }
    return hex;
}

// The message of a faulted task's failure, and that failure's inner one.
template <class Outer, class T>
std::pair<std::string, std::exception_ptr> FailureOf(const Platform::Async::Task<T>& task)
{
    // GetResult rethrows what the task failed with. A task that succeeded falls through to the
    // empty message at the end without a test failure of its own, so callers must compare the
    // message. A failure of another type than Outer is reported here and gives the empty message
    // too.
    try {
        task.GetResult();
    } catch (const Outer& e) {
        // Decided at compile time because the other exception type used with this template,
        // LoginException, is not asked for an inner failure; its branch must compile without that
        // member.
        if constexpr (std::is_same_v<Outer, LoginAccessException>) {
            return {e.what(), e.InnerException};
        } else {
            return {e.what(), nullptr};
        }
    } catch (const std::exception& e) {
        ADD_FAILURE() << "another failure: " << e.what();
    }
    return {"", nullptr};
}

// An exception_ptr can be read only by rethrowing it. A null pointer gives an empty text, so a
// missing inner failure shows up as a plain mismatch in the caller's comparison.
std::string MessageOf(const std::exception_ptr& failure)
{
    try {
        if (failure) {
            std::rethrow_exception(failure);
        }
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

// One folder per test under the tests' data folder.
fs::path TestDataFolder()
{
    // The name combines suite and test, and parameterised tests carry slashes in both parts:
    // "Stores/ProviderTest" and "SomeTest/OwnerOnlyFile" become the one folder name
    // "Stores_ProviderTest.SomeTest_OwnerOnlyFile". Without the replacement they would turn into
    // nested folders.
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    std::replace(name.begin(), name.end(), '/', '_');
    const char* env = std::getenv("ZOVUDEDU_DATA_DIR");
    // A variable that is set but empty counts as unset; otherwise the folder would be created
    // relative to the working directory.
    const fs::path folder = (env != nullptr && *env != '\0' ? fs::path(env) : fs::temp_directory_path()) / name;
    // Emptied at the start and not at the end: a crashed earlier run cannot leave a stored state
    // behind for this one, and what a failed test wrote stays there to be looked at.
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// [SECTION] Against the provider and the user backend's stand-in

enum class StoreKind { SecretService, OwnerOnlyFile };

// Every test runs once for each StoreKind. SetUp wires the real client, user service and
// controller together; provider and back end are real servers on the loopback, so a task moves on
// only while the test steps the loop through StepUntil or Steps.
class ProviderTest : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override
    {
        folder = TestDataFolder();
        // Both conditions are needed: the marker from the test script and a session bus that runs.
        // When the assertion fails it leaves SetUp with the store still null, and the test body is
        // not run; TearDown does run and has to cope with that.
        if (GetParam() == StoreKind::SecretService) {
            const char* marker = std::getenv("ZOV_SECRET_SERVICE");
            ASSERT_TRUE(marker != nullptr && Platform::Io::SecureStore::SessionBusRuns())
                << "no Secret Service: run through scripts/test (scripts/keyring/start.sh)";
            store = std::make_shared<Platform::Io::SecretServiceStore>(folder);
        } else {
            store = std::make_shared<Platform::Io::OwnerOnlyFileStore>(folder);
        }
        Platform::Os::BrowserUtils::SetPlatformBrowser(browser);
        // One file holds both certificate authorities because the HTTP client takes a single
        // bundle, while the controller's work talks to the provider and to the back end.
        bundle = folder / "both-ca.pem";
        // The stream is a temporary and closes at the end of this statement, so the bundle is
        // completely written before the next line hands its path to the client. A named stream
        // would still hold unwritten text at that point.
        std::ofstream(bundle) << ReadFile(provider.caFile) << ReadFile(backend.CaFile());
        Platform::Net::HttpClient::SetTrustedCertificates(bundle.string());

        auto object = Platform::Engine::GameObject::Create("DeepLinkReceiver");
        listener = object->AddComponent<Quillet::OAuth::DeepLinkListener>();
        manager = object->AddComponent<OAuthManager>();
        // The client gets the listener by assignment, not by looking for it on the object. This
        // has to be in place before a sign-in starts, since the provider's answer arrives as a
        // deep link.
        manager->deepLinkListener = listener;
        Backend::OAuth::OAuthSettings settings;
        provider.Configure(settings);
        manager->OverrideSettings(settings);
        // The outcome of a revocation is reported through these two events and not through the
        // Logout task, so the tests need both recorded to tell success from refusal.
        manager->TokenRevokeComplete().Add([this] { ++revoked; });
        manager->TokenRevokeError().Add([this](const std::string& e) { revokeErrors.push_back(e); });

        // Kept as a field of its own beside the adapter that the controller gets, so that tests
        // can see which authenticator the controller has installed on the service or removed from
        // it.
        teachers =
            std::make_shared<UserTeacherService>(backend.BaseUrl(), std::make_shared<Persistence::JsonSerializor>());
        controller = std::make_shared<LoginAccessController>(manager, std::make_shared<TeacherAdapter>(teachers),
                                                             std::make_shared<Persistence::SecureDataStorage>(store));
        // Subscribed once the controller exists and before any test acts. A sign-out adds a null
        // entry, so the size of the list counts notifications and its last entry is the current
        // state.
        controller->OnCurrentUserChanged().Add([this](const UserPtr& user) { notified.push_back(user); });
    }
    void TearDown() override
    {
        // The store is null when SetUp stopped at the missing Secret Service. Otherwise the saved
        // state is deleted here, so that no test leaves a session for the next one.
        if (store) {
            store->Delete(LoginAccessController::SaveKey);
        }
        // Certificates, browser and deep links are set through static functions and so outlive the
        // fixture; what stays set here would reach the tests that run next in this process.
        Platform::Net::HttpClient::SetTrustedCertificates("");
        Platform::Os::BrowserUtils::ResetForTesting();
        Platform::Os::DeepLinks::ResetForTesting();
    }

    // Takes the sign-in page that the client opened through the provider's forms.
    void CompleteSignIn()
    {
        // Login may need loop steps before it opens the page. A failing assertion leaves this
        // helper only: the calling test runs on to its own Finish check.
        ASSERT_TRUE(Platform::Testing::StepUntil(loop, [&] { return !browser->opened.empty(); }));
        // The user agent fills in the provider's forms and comes back with the address of the
        // redirect. Activating that as a deep link is what the operating system would do, and it
        // wakes the waiting sign-in.
        Platform::Os::DeepLinks::Activate(
            Platform::Testing::ScriptedUserAgent(provider.caFile).SignIn(browser->opened.back()));
    }
    template <class T>
    bool Finish(const Platform::Async::Task<T>& task)
    {
        // True also for a faulted or cancelled task, since those are completed as well; false
        // means that StepUntil gave up waiting. Callers look at the result or the failure
        // afterwards.
        return Platform::Testing::StepUntil(loop, [&] { return task.IsCompleted(); });
    }

    // Runs the probe in a process of its own on this test's data folder, on the
    // same back end as this test; its lines as key and value.
    std::map<std::string, std::string> RestoreInNewProcess() const
    {
        // The command is a call of env: options first, then assignments, then the program. The -u
        // option has to stand before the first assignment, which is why the file store's part is
        // appended before the data folder.
        std::string command = "env";
        if (GetParam() == StoreKind::OwnerOnlyFile) {
            // A session bus is found through its address variable or through a socket in the
            // runtime folder. Taking away the one and pointing the other at an empty folder leaves
            // the probe without a bus, so that it picks the file store as this test did.
            fs::create_directories(folder / "no-bus");
            command += " -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR='" + (folder / "no-bus").string() + "'";
        }
        command += " ZOVUDEDU_DATA_DIR='" + folder.string() + "'";
        // The macro must be a string literal, since it is joined with its neighbours at compile
        // time. The single quotes keep a path with spaces in one piece for the shell.
        command += " '" ZOV_LOGIN_SESSION_PROBE "'";
        std::map<std::string, std::string> out;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (pipe == nullptr) {
            ADD_FAILURE() << "cannot start " << command;
            return out;
        }
        std::array<char, 512> line{};
        // The buffer takes a line of up to 511 characters, its newline included, in one piece.
        while (std::fgets(line.data(), line.size(), pipe) != nullptr) {
            std::string text(line.data());
            const auto equals = text.find('=');
            if (equals != std::string::npos) {
                // The length is counted from the equals sign to the last character that is no
                // newline. For "user=teacher kid" and a newline, the sign is at 4 and the last
                // character at 15, which gives the 11 characters "teacher kid"; with nothing
                // behind the sign the length is 0.
                out[text.substr(0, equals)] = text.substr(equals + 1, text.find_last_not_of('\n') - equals);
            }
        }
        // pclose waits for the probe to end and returns its status. A failed probe is reported
        // here, yet the lines read so far are still returned; a caller that asks for a missing key
        // with at() then fails by exception.
        EXPECT_EQ(::pclose(pipe), 0) << command;
        return out;
    }

    // The user-record requests the back end has answered so far.
    int UserLookups() const
    {
        // Counted since the fixture was made, not since the last call: a sign-in followed by a
        // refresh gives 2. A test that cares about one step takes the count before it and
        // compares.
        const auto exchanges = backend.Exchanges();
        return static_cast<int>(std::count_if(exchanges.begin(), exchanges.end(), [](const auto& e) {
            return e.request.method == "GET" && e.request.path == "/api/v2/users/me";
        }));
    }

    fs::path folder;
    fs::path bundle;
    // Set in SetUp by the test's parameter, and null if the Secret Service is not there.
    std::shared_ptr<Platform::Io::ISecureStore> store;
    Platform::Testing::TestLoop loop;
    std::shared_ptr<RecordingBrowser> browser = std::make_shared<RecordingBrowser>();
    // Has to stay above the back end: members are initialised in the order of their declaration,
    // and the back end is built from this provider's user-info endpoint and certificate file.
    Platform::Testing::OidcProvider provider = Platform::Testing::OidcProvider::FromEnvironment();
    Platform::Testing::UserBackendServer backend{provider.UserinfoEndpoint(), provider.caFile};
    std::shared_ptr<Quillet::OAuth::DeepLinkListener> listener;
    std::shared_ptr<OAuthManager> manager;
    std::shared_ptr<UserTeacherService> teachers;
    std::shared_ptr<LoginAccessController> controller;
    std::vector<UserPtr> notified;
    // Captures from construction on, so the search for credentials at the end of the first test
    // covers the whole sign-in, restore and sign-out.
    Platform::Testing::LogCapture log;
    int revoked = 0;
    std::vector<std::string> revokeErrors;
};

TEST_P(ProviderTest, SignsInOnceRestoresInANewProcessAndSignsOutForGood)
{
    // The provider's "sub" is the login its test user agent types.
    backend.AddTeacher({"kid", "Ines", "Roy", "ines@example.org"});

    // No loop step lies between the two calls, so the first sign-in cannot have finished, and the
    // second has to be faulted already when it returns.
    auto first = controller->Login({});
    auto second = controller->Login({});
    ASSERT_TRUE(second.IsFaulted());
    const auto [message, inner] = FailureOf<LoginAccessException>(second);
    EXPECT_EQ(message, "An Authentication Attempt is already running !");
    EXPECT_EQ(inner, nullptr) << "not wrapped";
    // The refused call must not run the clean-up of the accepted one; if it did, a third call
    // would start a sign-in beside the first.
    EXPECT_TRUE(controller->LoggingIn()) << "the running sign-in keeps its flag";

    CompleteSignIn();
    ASSERT_TRUE(Finish(first));
    const UserPtr user = first.GetResult();
    ASSERT_TRUE(std::dynamic_pointer_cast<UserTeacherInfo>(user));
    EXPECT_EQ(user->Id(), "kid");
    EXPECT_EQ(UserLookups(), 1) << "one lookup per sign-in";
    EXPECT_FALSE(controller->LoggingIn());
    EXPECT_FALSE(controller->SessionExpired());
    ASSERT_EQ(notified.size(), 1u);
    EXPECT_EQ(notified[0], user);

    // The stored text holds the token and the user with its type name.
    const auto text = store->Get(LoginAccessController::SaveKey);
    ASSERT_TRUE(text);
    const SerialValue state = Platform::Io::SerialText::FromJson(*text);
    const std::string access = manager->CurrentToken()->AccessToken();
    EXPECT_EQ(state.Find("token")->Find("access_token")->AsString(), access);
    // Taking the front member checks the position along with the value: the type name has to
    // precede the user's own members.
    EXPECT_EQ(state.Find("userInfo")->AsObject().front(),
              SerialValue::Member("$type", SerialValue::String(LoginAccessState::TeacherType)));

    // A separate process shares no memory with this one, so whatever it reports about user and
    // token can have come from the store alone. Its backend line shows that it read from the same
    // kind of store.
    const auto restored = RestoreInNewProcess();
    EXPECT_EQ(restored.at("backend"), store->BackendName());
    EXPECT_EQ(restored.at("notifications"), "1");
    EXPECT_EQ(restored.at("user"), "teacher kid");
    EXPECT_EQ(restored.at("token"), Digest(access)) << "the same access token";
    EXPECT_EQ(restored.at("expired"), "0");
    EXPECT_EQ(restored.at("authenticator"), "1");

    auto logout = controller->Logout({}, false);
    ASSERT_TRUE(Finish(logout));
    // CurrentUser is null by now, so the task has to have kept the user from before the sign-out.
    EXPECT_EQ(logout.GetResult(), user) << "resolves to the former user";
    ASSERT_EQ(notified.size(), 2u);
    EXPECT_EQ(notified[1], nullptr);
    EXPECT_EQ(store->Get(LoginAccessController::SaveKey), std::nullopt);
    // The service had no authenticator before the sign-in, so the one found on it was the
    // controller's and has to be removed. An authenticator that was there first stays, as a later
    // test checks.
    EXPECT_EQ(teachers->Authenticator(), nullptr) << "the authenticator it installed goes";
    EXPECT_EQ(manager->CurrentToken(), nullptr);
    EXPECT_TRUE(controller->SessionExpired());
    // The logout task does not wait for the provider's answer, so the loop is stepped until either
    // event has come. Waiting for errors too makes a refusal fail with its text instead of by
    // running out of time.
    ASSERT_TRUE(Platform::Testing::StepUntil(loop, [&] { return revoked == 1 || !revokeErrors.empty(); }));
    ASSERT_TRUE(revokeErrors.empty()) << revokeErrors[0];
    // The provider itself is asked with the old access token. That the client has forgotten the
    // token would not show that the provider refuses it.
    EXPECT_EQ(Platform::Testing::ScriptedUserAgent(provider.caFile).GetWithBearer(provider.UserinfoEndpoint(), access),
              401)
        << "the token is revoked on the provider";

    // Nothing brings the signed-out user back.
    auto refresh = controller->RefreshSession({});
    ASSERT_TRUE(Finish(refresh));
    const auto [refreshMessage, refreshInner] = FailureOf<LoginAccessException>(refresh);
    EXPECT_EQ(refreshMessage, "Something went wrong when refreshing");
    EXPECT_EQ(MessageOf(refreshInner),
              "Refresh token can only be done if a valid access token has already been received.");
    EXPECT_EQ(controller->CurrentUser(), nullptr);
    // The trailing blank belongs to the value: as in "teacher kid", the kind is followed by a
    // space and the id, and here there is no id.
    EXPECT_EQ(RestoreInNewProcess().at("user"), "none ");
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.message.find(access), std::string::npos) << "the access token in the log";
        EXPECT_EQ(line.message.find(*text), std::string::npos) << "the login state in the log";
    }
}

// The refused sign-in's token stays out of the session: its requests would go out
// under another account than the one signed in, or sign nobody in at all.
TEST_P(ProviderTest, AFailedUserLookupKeepsUserStoredStateAndTheSessionsToken)
{
    // No teacher "kid" on the back end: it refuses the signed-in caller.
    const auto before = std::make_shared<UserStudentInfo>("s9", "zoe");
    const auto held = std::make_shared<AuthorizationToken>("held-access", 3600, "held-refresh", "openid", "Bearer");
    // Issued now with a lifetime of 3600 seconds, the token is valid for the whole test, which the
    // check of SessionExpired at the end of the round relies on.
    held->SetIssuedAt(Platform::Core::DateTime::UtcNow().ToLocalTime());
    // The first round has no token to give back, so the client must end with none, not with the
    // refused sign-in's. The second has one that must come back.
    for (const Backend::OAuth::TokenPtr& sessionToken : {Backend::OAuth::TokenPtr(), Backend::OAuth::TokenPtr(held)}) {
        SCOPED_TRACE(sessionToken ? "a session with its token" : "a session without token");
        // The token goes first because SetUser persists the client's current token together with
        // the user; the other way round, the stored state would hold the token of the round
        // before.
        manager->SetCurrentToken(sessionToken);
        controller->SetUser(before);
        // Taken after SetUser, as the text that has to survive the failed sign-in unchanged. The
        // notification that SetUser itself caused is then dropped, so that an empty list means the
        // sign-in announced nobody.
        const auto stored = store->Get(LoginAccessController::SaveKey);
        notified.clear();

        auto login = controller->Login({});
        CompleteSignIn();
        ASSERT_TRUE(Finish(login));
        const auto [message, inner] = FailureOf<LoginAccessException>(login);
        EXPECT_EQ(message, "Something went wrong when logging in");
        // The inner failure is rethrown to get at its type: the status code shows that the back
        // end refused the caller, and not that the sign-in broke off earlier, which would leave
        // the token's return untested.
        try {
            std::rethrow_exception(inner);
        } catch (const Backend::BackendException& e) {
            EXPECT_EQ(e.StatusCode, Mirabon::Net::Http::HttpStatusCode::Unauthorized);
        } catch (...) {
            ADD_FAILURE() << "the inner failure is not the back end's refusal";
        }
        EXPECT_FALSE(controller->LoggingIn());
        EXPECT_EQ(controller->CurrentUser(), before);
        EXPECT_EQ(store->Get(LoginAccessController::SaveKey), stored);
        EXPECT_TRUE(notified.empty());
        // Compares pointers: the client has to hold the very token object from before, or none in
        // the first round.
        EXPECT_EQ(manager->CurrentToken(), sessionToken) << "the token the session had";
        EXPECT_EQ(controller->SessionExpired(), sessionToken == nullptr);
    }
}

TEST_P(ProviderTest, CancellingASignInClearsTheFlagWhenItsStepEnds)
{
    Platform::Async::CancellationTokenSource source;
    auto login = controller->Login(source.Token());
    // Three frames of a sixtieth of a second, 0.05 seconds in all. Nobody fills in the sign-in
    // page, so the sign-in is under way and cannot have finished.
    loop.Steps(3, 1.0 / 60.0);
    ASSERT_TRUE(controller->LoggingIn());
    source.Cancel();
    // Never cleared while the step still runs.
    EXPECT_EQ(controller->LoggingIn(), !login.IsCompleted());
    ASSERT_TRUE(Finish(login));
    EXPECT_TRUE(login.IsCanceled()) << "the cancellation itself, unwrapped";
    EXPECT_FALSE(controller->LoggingIn());

    // Added only now, since the cancelled attempt never got as far as a user lookup.
    backend.AddTeacher({"kid", "Ines", "Roy", "ines@example.org"});
    auto again = controller->Login({});
    // With the flag left over from the cancelled attempt, this call would come back faulted at
    // once, as the second call in the first test does.
    EXPECT_FALSE(again.IsCompleted()) << "a new sign-in is accepted";
    CompleteSignIn();
    ASSERT_TRUE(Finish(again));
    EXPECT_EQ(again.GetResult()->Id(), "kid");
}

TEST_P(ProviderTest, AnExpiredSessionIsRefreshedOnTheProviderAndStoredAgain)
{
    backend.AddTeacher({"kid", "Ines", "Roy", "ines@example.org"});
    auto login = controller->Login({});
    CompleteSignIn();
    ASSERT_TRUE(Finish(login));
    const std::string firstAccess = manager->CurrentToken()->AccessToken();

    // An hour and more later: the access token has expired.
    manager->CurrentToken()->SetIssuedAt(
        Platform::Core::DateTime::UtcNow().ToLocalTime().AddSeconds(-2.0 * manager->CurrentToken()->ExpiresIn()));
    // With a lifetime of 3600 seconds, for example, the token now counts as issued 7200 seconds
    // ago and expired 3600 seconds ago. Only the client's copy was changed, so the provider still
    // honours the refresh token.
    ASSERT_TRUE(controller->SessionExpired());
    notified.clear();
    // A user is present and the token has expired, so of the three ways through this function it
    // takes the one to the controller's refresh.
    auto check = LoginAccessControllerExtensions::CheckOrRefreshSession(controller, {});
    ASSERT_TRUE(Finish(check));
    ASSERT_EQ(check.GetResult()->Id(), "kid");
    EXPECT_EQ(UserLookups(), 2) << "one lookup per sign-in and one per refresh";
    EXPECT_FALSE(controller->SessionExpired());
    const std::string access = manager->CurrentToken()->AccessToken();
    EXPECT_NE(access, firstAccess);
    ASSERT_EQ(notified.size(), 1u);
    EXPECT_FALSE(controller->LoggingIn()) << "a refresh is no sign-in";
    // Read from the store by another process: had the refresh replaced the token in memory alone,
    // the probe would report the digest of the first one.
    EXPECT_EQ(RestoreInNewProcess().at("token"), Digest(access)) << "the refreshed token is what is kept";
}

// A sign-out while the refreshed session's user record is on its way: the
// answer must not make the signed-out user current again nor store the state.
TEST_P(ProviderTest, ASignOutDuringTheRefreshsUserLookupStaysASignOut)
{
    backend.AddTeacher({"kid", "Ines", "Roy", "ines@example.org"});
    auto login = controller->Login({});
    CompleteSignIn();
    ASSERT_TRUE(Finish(login));
    const std::string firstAccess = manager->CurrentToken()->AccessToken();
    // A provider without revocation: the back end still accepts the token, so the
    // lookup succeeds after the sign-out.
    auto settings = manager->Settings();
    // The settings are changed after the sign-in, so the session was made in the normal way and
    // just the coming sign-out lacks the revocation.
    settings.revokeTokenEndpoint.clear();
    manager->OverrideSettings(settings);

    auto refresh = controller->RefreshSession({});
    // A changed access token marks the moment wanted here: the provider has answered the refresh
    // and the user record is still outstanding. Reading the token without a null check works
    // because nobody has signed out yet.
    ASSERT_TRUE(Platform::Testing::StepUntil(
        loop, [&] { return refresh.IsCompleted() || manager->CurrentToken()->AccessToken() != firstAccess; }));
    // A refresh that is already complete has missed that moment, and the rest of the test would
    // prove nothing.
    ASSERT_FALSE(refresh.IsCompleted()) << "the user lookup runs";
    const int lookups = UserLookups();
    // The sign-out raises the count that the refresh noted before its lookup. The refresh compares
    // the two when the record arrives and fails instead of storing the user.
    auto logout = controller->Logout({}, false);
    ASSERT_TRUE(Finish(logout));
    // Cleared after the sign-out's own null notification, so that any later entry could only come
    // from the refresh.
    notified.clear();
    ASSERT_TRUE(Finish(refresh));
    // One more than before the sign-out: the back end did answer, so the failure checked below
    // comes from the sign-out and not from a lookup that never got through.
    EXPECT_EQ(UserLookups(), lookups + 1) << "the lookup was answered";
    const auto [message, inner] = FailureOf<LoginAccessException>(refresh);
    EXPECT_EQ(message, "Something went wrong when refreshing");
    EXPECT_EQ(MessageOf(inner), "Signed out before the user record arrived");
    EXPECT_EQ(controller->CurrentUser(), nullptr);
    EXPECT_TRUE(notified.empty());
    EXPECT_EQ(store->Get(LoginAccessController::SaveKey), std::nullopt);
    EXPECT_EQ(manager->CurrentToken(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Stores, ProviderTest, ::testing::Values(StoreKind::SecretService, StoreKind::OwnerOnlyFile),
                         [](const ::testing::TestParamInfo<StoreKind>& info) {
                             // The text becomes the last part of the test's name, where the
                             // framework allows letters, digits and underscores only;
                             // TestDataFolder builds the folder name from it too.
                             return info.param == StoreKind::SecretService ? "SecretService" : "OwnerOnlyFile";
                         });

// [SECTION] Without network: stored states, session checks, sign-out paths

class OfflineTest : public ::testing::Test {
protected:
    // Uses the same client and controller with a store in memory. No test of this fixture steps
    // the loop: wherever a task is involved, it has to be complete when the call returns.
    void SetUp() override
    {
        Platform::Os::BrowserUtils::SetPlatformBrowser(browser);
        auto object = Platform::Engine::GameObject::Create("DeepLinkReceiver");
        manager = object->AddComponent<OAuthManager>();
        teachers = std::make_shared<UserTeacherService>("https://127.0.0.1:9",
                                                        std::make_shared<Persistence::JsonSerializor>());
        storage = std::make_shared<Persistence::MemoryDataStorage>();
        Make();
    }
    void TearDown() override
    {
        Platform::Os::BrowserUtils::ResetForTesting();
        // Some tests pretend to run on another platform or in the editor. Both settings are
        // static, so they are put back for the tests that follow.
        Platform::Os::Runtime::SetPlatformForTesting(std::nullopt);
        Platform::Core::Application::SetEditor(false);
    }
    // Builds a new controller on the same client, user service and plain store. The client's token
    // and an authenticator already installed on the service therefore carry over from the
    // controller before; the recorded notifications do not.
    void Make(std::optional<LoginAccessController::Settings> settings = std::nullopt,
              std::shared_ptr<Persistence::IFullDataStorage> secure = nullptr)
    {
        controller = std::make_shared<LoginAccessController>(manager, std::make_shared<TeacherAdapter>(teachers),
                                                             secure ? secure : storage, settings, plain);
        notified.clear();
        controller->OnCurrentUserChanged().Add([this](const UserPtr& user) { notified.push_back(user); });
    }
    static std::shared_ptr<AuthorizationToken> FreshToken()
    {
        // The token texts contain the word "secret" on purpose: the test of the stored form
        // searches the whole log for that one word instead of for each value.
        auto token =
            std::make_shared<AuthorizationToken>("access-secret", 3600, "refresh-secret", "openid profile", "Bearer");
        token->SetIssuedAt(Platform::Core::DateTime::UtcNow().ToLocalTime());
        return token;
    }

    Platform::Testing::TestLoop loop;
    Platform::Testing::LogCapture log;
    std::shared_ptr<RecordingBrowser> browser = std::make_shared<RecordingBrowser>();
    std::shared_ptr<OAuthManager> manager;
    std::shared_ptr<UserTeacherService> teachers;
    // The default place of the login state. A test that passes a store of its own to Make does not
    // touch this one.
    std::shared_ptr<Persistence::MemoryDataStorage> storage;
    // Given to every controller that Make builds, so LoadSession has an earlier installation's
    // store to look in; it is empty unless a test fills it.
    std::shared_ptr<Persistence::MemoryDataStorage> plain = std::make_shared<Persistence::MemoryDataStorage>();
    std::shared_ptr<LoginAccessController> controller;
    std::vector<UserPtr> notified;
};

TEST_F(OfflineTest, TheStoredTextHasItsFixedFormAndReadsBack)
{
    auto token = FreshToken();
    token->id_token = "id-secret";
    manager->SetCurrentToken(token);
    auto teacher = std::make_shared<UserTeacherInfo>();
    teacher->id = "t1";
    teacher->first_name = "Ines";
    teacher->last_name = "Roy";
    teacher->email = "ines@example.org";
    controller->SetUser(teacher);

    const std::string text = storage->GetString(LoginAccessController::SaveKey, "");
    const SerialValue state = Platform::Io::SerialText::FromJson(text);
    std::vector<std::string> names;
    for (const auto& member : state.AsObject()) {
        names.push_back(member.first);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"token", "userInfo"}));
    names.clear();
    for (const auto& member : state.Find("token")->AsObject()) {
        names.push_back(member.first);
    }
    // Compared as a list, so the order counts: first the 8 stored fields, then the 10 properties
    // derived from them, 18 names in all. A renamed, missing or moved member fails here.
    EXPECT_EQ(names, (std::vector<std::string>{"access_token", "expires_in", "issued_at", "refresh_token", "scope",
                                               "token_type", "id_token", "device_secret", "AccessToken", "ExpiresIn",
                                               "ExpiresAt", "IssuedAt", "Expired", "RefreshToken", "Scope", "TokenType",
                                               "IdToken", "DeviceSecret"}));
    const SerialValue& tokenValue = *state.Find("token");
    // Seven fractional digits and no time zone: 2024-01-31T08:05:09.1234567 matches, while the
    // same text with a Z or an offset behind it does not, because regex_match has to cover the
    // whole string.
    const std::regex unzoned(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{7})");
    EXPECT_TRUE(std::regex_match(tokenValue.Find("ExpiresAt")->AsString(), unzoned))
        << tokenValue.Find("ExpiresAt")->AsString();
    EXPECT_TRUE(std::regex_match(tokenValue.Find("IssuedAt")->AsString(), unzoned));
    EXPECT_EQ(*tokenValue.Find("Expired"), SerialValue::Bool(false));
    // The property holds the scopes split at the blank: "openid profile" becomes two entries.
    EXPECT_EQ(*tokenValue.Find("Scope"),
              SerialValue::MakeArray({SerialValue::String("openid"), SerialValue::String("profile")}));
    EXPECT_EQ(state.Find("userInfo")->AsObject(),
              (SerialValue::Object{{"$type", SerialValue::String(LoginAccessState::TeacherType)},
                                   {"id", SerialValue::String("t1")},
                                   {"first_name", SerialValue::String("Ines")},
                                   {"last_name", SerialValue::String("Roy")},
                                   {"email", SerialValue::String("ines@example.org")}}));

    const LoginAccessState back = LoginAccessState::FromText(text);
    ASSERT_TRUE(back.token);
    EXPECT_EQ(back.token->access_token, "access-secret");
    // Exact equality, so writing and reading the time may not lose any part of a second.
    EXPECT_EQ(back.token->issued_at, token->issued_at);
    EXPECT_EQ(back.token->id_token, "id-secret");
    const auto backTeacher = std::dynamic_pointer_cast<UserTeacherInfo>(back.userInfo);
    ASSERT_TRUE(backTeacher);
    EXPECT_EQ(*backTeacher, *teacher);
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.message.find("secret"), std::string::npos) << "a credential in the log: " << line.message;
    }
}

TEST_F(OfflineTest, LoadSessionRestoresWhatIsStoredAndRefusesWhatItCannotRead)
{
    // Nothing stored: nothing happens.
    controller->LoadSession();
    EXPECT_TRUE(notified.empty());
    EXPECT_FALSE(controller->LoggedIn());

    // Damaged states change nothing, and their text stays out of the failure.
    const auto sentinel = FreshToken();
    // A token already in the client makes a half-done load visible: had the token been taken over
    // before the user was decoded, or cleared on the way, the pointer comparison below would fail.
    manager->SetCurrentToken(sentinel);
    // A user that reads correctly, so that in the two cases which use it the token alone is at
    // fault.
    const std::string student = std::string("{\"$type\":\"") + LoginAccessState::StudentType + "\",\"id\":\"s1\"}";
    for (const std::string& damaged : {
             // In order: text that is cut off, a null and an array instead of an object, a user
             // without a type name, a type name that is not accepted, a token that is a string, an
             // access token that is an array, and an email that is an object. The numbered secrets
             // tell which input leaked if an error message repeats one.
             std::string("{\"token\": \"secret-1\""),
             std::string("null"),
             std::string("[\"secret-2\"]"),
             std::string("{\"token\":null,\"userInfo\":{\"id\":\"secret-3\"}}"),
             std::string("{\"token\":null,\"userInfo\":{\"$type\":\"HLDN.Backend.UserBackend.UserStudentInfo\"}}"),
             std::string("{\"token\":\"secret-4\",\"userInfo\":" + student + "}"),
             std::string("{\"token\":{\"access_token\":[\"secret-5\"]},\"userInfo\":" + student + "}"),
             std::string("{\"token\":null,\"userInfo\":{\"$type\":\"") + LoginAccessState::TeacherType +
                 "\",\"email\":{\"secret-6\":1}}}",
         }) {
        storage->SetString(LoginAccessController::SaveKey, damaged);
        try {
            // Has to fail with SerializationError: another exception type is not caught here and
            // ends the test, and a load that succeeds is reported by the next line.
            controller->LoadSession();
            ADD_FAILURE() << "read: " << damaged;
        } catch (const Platform::Io::SerializationError& e) {
            EXPECT_EQ(std::string(e.what()).find("secret"), std::string::npos) << e.what();
        }
        EXPECT_TRUE(notified.empty()) << damaged;
        EXPECT_EQ(manager->CurrentToken(), sentinel) << damaged;
        EXPECT_FALSE(controller->LoggedIn());
    }

    // A user without token: restored, but expired, and a refresh has nothing to go on.
    manager->SetCurrentToken(nullptr);
    storage->SetString(LoginAccessController::SaveKey, std::string("{\"token\":null,\"userInfo\":{\"$type\":\"") +
                                                           LoginAccessState::StudentType +
                                                           "\",\"identifier\":\"ana\",\"id\":\"s1\"}}");
    controller->LoadSession();
    // Exactly one notification, since the damaged states before it caused none.
    ASSERT_EQ(notified.size(), 1u);
    const auto restored = std::dynamic_pointer_cast<UserStudentInfo>(controller->CurrentUser());
    ASSERT_TRUE(restored);
    // The members stand in the text in another order than the type name, identifier and id might
    // suggest, and the id still ends up as the first value: reading goes by name, not by position.
    EXPECT_EQ(*restored, UserStudentInfo("s1", "ana"));
    EXPECT_TRUE(controller->SessionExpired());
    // Restoring a user installs an authenticator on the service even though there is no token yet.
    EXPECT_NE(teachers->Authenticator(), nullptr);

    auto check = LoginAccessControllerExtensions::CheckOrRefreshSession(controller, {});
    ASSERT_TRUE(check.IsCompleted());
    const auto [message, inner] = FailureOf<LoginAccessException>(check);
    EXPECT_EQ(message, "Something went wrong when refreshing");
    EXPECT_EQ(MessageOf(inner), "Refresh token can only be done if a valid access token has already been received.");
}

TEST_F(OfflineTest, CheckOrRefreshSessionNeedsAUserAndLeavesAValidSessionAlone)
{
    // Without a user the controller is not asked at all, so the failure is a bare LoginException
    // and not the wrapped one that a failed refresh gives.
    auto none = LoginAccessControllerExtensions::CheckOrRefreshSession(controller, {});
    ASSERT_TRUE(none.IsCompleted());
    EXPECT_EQ(FailureOf<LoginException>(none).first, "No session to refresh");

    // Set before the user, as SetUser stores the two together and the session has to be valid from
    // the start.
    manager->SetCurrentToken(FreshToken());
    const auto user = std::make_shared<UserStudentInfo>("s1", "ana");
    controller->SetUser(user);
    EXPECT_TRUE(LoginAccessControllerExtensions::LoggedInAndSessionValid(*controller));
    auto valid = LoginAccessControllerExtensions::CheckOrRefreshSession(controller, {});
    ASSERT_TRUE(valid.IsCompleted()) << "at once";
    EXPECT_EQ(valid.GetResult(), user);
    EXPECT_FALSE(log.Contains("Refreshing OAuth token")) << "no refresh was asked for";
}

TEST_F(OfflineTest, LogoutEndsTheBrowserSessionWhereThePlatformKeepsOne)
{
    using Backend::OAuth::AndroidBrowserSettings;
    using Backend::OAuth::IOSBrowserSettings;
    using Platform::Os::RuntimePlatform;
    const std::string page = "https://idp.example/logout";
    // One sign-out: the platform and editor state it runs under, the controller's and the client's
    // settings, and what the recording browser must hold afterwards.
    struct Case {
        const char* what;
        RuntimePlatform platform;
        bool developerSession;
        bool onEditor;
        std::string endpoint;
        AndroidBrowserSettings android;
        IOSBrowserSettings ios;
        std::vector<std::string> opened;
        int cleared;
    };
    const std::vector<std::string> opens{page + " autoClose"};
    const auto ext = AndroidBrowserSettings::ExternalBrowserApp;
    const auto full = AndroidBrowserSettings::Fullscreen;
    const auto bars = IOSBrowserSettings::VisibleStatusBars;
    const auto iosFull = IOSBrowserSettings::Fullscreen;
    // On the desktop the page opens if there is an endpoint and, in the editor or a developer
    // session, if the switch is on as well. On the phones it never opens; browsing data is cleared
    // once if that platform's setting is full-screen. The phone rows give the other platform the
    // opposite setting, so reading the wrong one would change the result.
    const std::vector<Case> cases{
        {"desktop build", RuntimePlatform::LinuxPlayer, false, false, page, full, iosFull, opens, 0},
        {"desktop build without endpoint", RuntimePlatform::WindowsPlayer, false, false, "", full, iosFull, {}, 0},
        {"editor, switch off", RuntimePlatform::LinuxEditor, false, false, page, full, iosFull, {}, 0},
        {"editor, switch on", RuntimePlatform::OSXEditor, false, true, page, full, iosFull, opens, 0},
        {"developer session, switch off", RuntimePlatform::LinuxPlayer, true, false, page, full, iosFull, {}, 0},
        {"developer session, switch on", RuntimePlatform::LinuxPlayer, true, true, page, ext, bars, opens, 0},
        {"Android, full-screen browser", RuntimePlatform::Android, false, false, page, full, bars, {}, 1},
        {"Android, external browser", RuntimePlatform::Android, false, true, page, ext, iosFull, {}, 0},
        {"iOS, full-screen browser", RuntimePlatform::IPhonePlayer, false, false, page, ext, iosFull, {}, 1},
        {"iOS, status bars", RuntimePlatform::IPhonePlayer, false, true, page, full, bars, {}, 0},
    };
    // Every round starts with an empty record. The recorder is emptied by assignment because the
    // platform browser was set to this very object; a new one would record nothing.
    for (const Case& c : cases) {
        *browser = RecordingBrowser();
        Platform::Os::Runtime::SetPlatformForTesting(c.platform);
        // A developer session is the editor flag set while the platform reports a player, which is
        // a different combination from the editor platforms in the table.
        Platform::Core::Application::SetEditor(c.developerSession);
        Backend::OAuth::OAuthSettings settings;
        settings.sessionDestructionEndpoint = c.endpoint;
        settings.androidBrowserSettings = c.android;
        settings.iOSBrowserSettings = c.ios;
        manager->OverrideSettings(settings);
        Make(LoginAccessController::Settings{c.onEditor});
        // Needed in each round: a sign-out without a user fails before it gets to the browser.
        controller->SetUser(std::make_shared<UserStudentInfo>("s1", "ana"));
        auto logout = controller->Logout({}, false);
        ASSERT_TRUE(logout.IsCompleted()) << c.what;
        EXPECT_EQ(browser->opened, c.opened) << c.what;
        EXPECT_EQ(browser->cleared, c.cleared) << c.what;
    }
}

TEST_F(OfflineTest, ASignOutStandsWhenTheSystemBrowserCannotShowTheSessionPage)
{
    Platform::Os::Runtime::SetPlatformForTesting(Platform::Os::RuntimePlatform::LinuxPlayer);
    // Replaces the fixture's recorder with a real browser class whose opener, set on the next
    // line, reports that nothing could be opened. The desktop platform and the endpoint make sure
    // that the page is attempted.
    Platform::Os::BrowserUtils::SetPlatformBrowser(std::make_shared<Platform::Os::AndroidBrowser>());
    Platform::Os::Browser::SetOpenerForTesting([](const std::string&) { return false; });
    Backend::OAuth::OAuthSettings settings;
    settings.sessionDestructionEndpoint = "https://idp.example/logout";
    manager->OverrideSettings(settings);
    const auto user = std::make_shared<UserStudentInfo>("s1", "ana");
    controller->SetUser(user);
    auto logout = controller->Logout({}, false);
    // Put back before the first assertion, because TearDown does not do it and a failing ASSERT
    // would leave the refusing opener to later tests.
    Platform::Os::Browser::ResetForTesting();
    ASSERT_TRUE(logout.IsCompleted());
    EXPECT_EQ(logout.GetResult(), user) << "signed out, whatever the browser did";
    EXPECT_EQ(notified.back(), nullptr);
    EXPECT_FALSE(storage->HasKey(LoginAccessController::SaveKey));
    // The failure ends in the log and not in the task's result: by then the user and the stored
    // state are to be gone, whatever the browser says.
    EXPECT_TRUE(log.Contains("The browser session could not be ended"));
}

TEST_F(OfflineTest, LogoutNeedsAUserAndLeavesAnAuthenticatorItDidNotInstall)
{
    // The controller refuses before it changes anything, so there is no notification either.
    auto none = controller->Logout({}, false);
    ASSERT_TRUE(none.IsCompleted());
    EXPECT_EQ(FailureOf<LoginAccessException>(none).first, "No user to sign out");
    EXPECT_TRUE(notified.empty());

    // The composition's own authenticator is there before the session.
    const auto own = std::make_shared<Backend::OAuth::OAuthenticator>(manager);
    // Installed before LoadSession, so the controller finds the place taken, leaves it alone and
    // later must not remove what it did not put there.
    teachers->SetAuthenticator(own);
    storage->SetString(LoginAccessController::SaveKey,
                       LoginAccessState{FreshToken(), std::make_shared<UserStudentInfo>("s1", "ana")}.ToText());
    controller->LoadSession();
    // The client had no token before, so a session that is not expired shows that the stored token
    // reached it.
    EXPECT_FALSE(controller->SessionExpired());
    auto logout = controller->Logout({}, false);
    ASSERT_TRUE(logout.IsCompleted());
    EXPECT_EQ(logout.GetResult()->Id(), "s1");
    EXPECT_EQ(teachers->Authenticator(), own);
    EXPECT_FALSE(storage->HasKey(LoginAccessController::SaveKey));
    EXPECT_EQ(notified.back(), nullptr);
}

TEST_F(OfflineTest, AnEarlierPlainStateMovesOnlyOnceTheSecureCopyIsWritten)
{
    // Kept as text because the move has to carry it over character for character; the comparison
    // below is with this very string.
    const std::string state = std::string("{\"token\":null,\"userInfo\":{\"$type\":\"") +
                              LoginAccessState::StudentType + "\",\"identifier\":\"ana\",\"id\":\"s1\"}}";
    const fs::path folder = TestDataFolder();
    // A secure store that cannot write: its folder is a file.
    std::ofstream(folder / "not-a-folder") << "x";
    struct Case {
        const char* what;
        fs::path secureFolder;
        bool moved;
    };
    for (const Case& c : {Case{"secure store writes", folder / "secure", true},
                          Case{"secure store fails", folder / "not-a-folder", false}}) {
        // Set again in each round, since a successful move removes it from the plain store.
        plain->SetString(LoginAccessController::SaveKey, state);
        auto secure = std::make_shared<Persistence::SecureDataStorage>(
            std::make_shared<Platform::Io::OwnerOnlyFileStore>(c.secureFolder));
        Make(std::nullopt, secure);
        // Must not throw when the secure store cannot write: the state is still readable from the
        // plain store, and losing the session over a failed move would sign the user out.
        controller->LoadSession();
        ASSERT_NE(controller->CurrentUser(), nullptr) << c.what << ": the user is restored either way";
        EXPECT_EQ(controller->CurrentUser()->Id(), "s1") << c.what;
        // The plain copy goes away only after the secure one is written. Deleting it first would
        // lose the login state in the second case, where the write fails.
        EXPECT_EQ(plain->HasKey(LoginAccessController::SaveKey), !c.moved) << c.what;
        if (c.moved) {
            EXPECT_EQ(secure->GetString(LoginAccessController::SaveKey, ""), state) << c.what;
        } else {
            EXPECT_TRUE(log.Contains("The login state stays in plain storage until it can be moved")) << c.what;
        }
    }
}

} // namespace
} // namespace HLDN::LoginAccess
