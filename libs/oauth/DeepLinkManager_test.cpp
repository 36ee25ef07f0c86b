/*
 * Checks how addresses are parsed, masked and handed on, from the query reader up to the manager
 * and the component. Callbacks and listeners append plain strings to a vector, so one comparison
 * shows which events came, with what values and in what order. Addresses are fed in through static
 * test hooks or straight into the listener, and the fixtures reset that static state after each
 * test. Tasks are inspected right after the call, because the handlers here finish without
 * suspending.
 */
#include "libs/oauth/AuthTokenListener.h"
#include "libs/oauth/DeepLinkListener.h"
#include "libs/oauth/DeepLinkManager.h"
#include "platform/engine/GameObject.h"
#include "platform/os/AndroidBridge.h"
#include "platform/os/DeepLinks.h"
#include "platform/os/RuntimePlatform.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quillet::OAuth {
namespace {

// An empty expected value covers both a missing parameter and one that is present without a value.
TEST(DeepLinkListener, ReadsAQueryParameterByItsExactNameDecoded)
{
    struct Case {
        const char* url;
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {"app:/cb?code=abc&state=xyz", "code", "abc"},
        {"app:/cb?code=abc&state=xyz", "state", "xyz"},
        {"app:/cb?error_code=7&code=abc", "code", "abc"}, // "error_code" is not "code"
        {"app:/cb?error_code=7", "code", ""},
        {"app:/cb?CODE=abc", "code", ""},         // names are compared exactly
        {"app:/cb?code=abc#frag", "code", "abc"}, // the fragment is not part of the query
        {"app:/cb#code=abc", "code", ""},
        {"app:/cb?code=a%2Fb%3D%3D+c&state=1", "code", "a/b== c"},
        {"app:/cb?code=bad%zz", "code", "bad%zz"}, // a malformed escape stays as written
        {"app:/cb?code=&state=1", "code", ""},
        {"app:/cb?code", "code", ""},
        {"app:/cb?code=first&code=second", "code", "first"},
        {"app:/cb", "code", ""},
        {"app:/cb?iss=https%3A%2F%2F127.0.0.1%3A9&code=c", "iss", "https://127.0.0.1:9"},
    };
    // Address and name are added to the failure text, since all rows fail on the same source line.
    for (const auto& c : cases) {
        EXPECT_EQ(DeepLinkListener::GetParameterValueFromUrl(c.url, c.name), c.expected) << c.url << " " << c.name;
    }
}

// Logs each call with the listener's name in front, so the order across several listeners and
// managers shows in one shared log. The log is held by reference and must outlive the listener.
class RecordingListener : public IDeepLinkListener {
public:
    explicit RecordingListener(std::string name, std::vector<std::string>& log) : m_Name(std::move(name)), m_Log(log) {}
    Platform::Async::Task<> OnLaunchWithDeepLink(const std::string& url) override
    {
        m_Log.push_back(m_Name + " launch " + url);
        // The call is logged before it fails. The co_return below makes this a coroutine, so the
        // exception is stored in the returned task and does not reach the caller directly.
        if (failLaunch) {
            throw std::runtime_error("launch handling failed");
        }
        co_return;
    }
    Platform::Async::Task<> OnDeepLinkActivated(const std::string& url) override
    {
        m_Log.push_back(m_Name + " " + url);
        co_return;
    }
    void Dispose() override { m_Log.push_back(m_Name + " disposed"); }
    bool failLaunch = false;

private:
    std::string m_Name;
    std::vector<std::string>& m_Log;
};

// The log belongs to the fixture and so outlives the managers in the test bodies, whose listeners
// still write to it when they are disposed at the end of a test.
class DeepLinkManagerTest : public ::testing::Test {
protected:
    // The deep-link source is static; a launch address set by one test must not reach the next.
    void TearDown() override { Platform::Os::DeepLinks::ResetForTesting(); }
    Platform::Testing::TestLoop loop;
    std::vector<std::string> log;
};

TEST_F(DeepLinkManagerTest, EveryLiveManagerGetsEveryLinkUntilDisposed)
{
    // Held by pointer so that the test can destroy it while the second manager is still listening.
    auto first = std::make_unique<DeepLinkManager>();
    DeepLinkManager second;
    first->AddListener(std::make_shared<RecordingListener>("a1", log));
    first->AddListener(std::make_shared<RecordingListener>("a2", log));
    second.AddListener(std::make_shared<RecordingListener>("b", log));

    // The manual event is static: one call reaches both managers, in the order in which they were
    // built.
    DeepLinkManager::manualDeepLinkActivation.Invoke("app:/one");
    Platform::Os::DeepLinks::Activate("app:/two");
    first->Dispose();
    DeepLinkManager::manualDeepLinkActivation.Invoke("app:/three");
    // The destructor disposes the manager a second time. "a1 disposed" and "a2 disposed" are still
    // expected only once each.
    first.reset();
    // The second manager is disposed after this comparison, at the end of the test, so "b
    // disposed" is not in the list.
    EXPECT_EQ(log, (std::vector<std::string>{"a1 app:/one", "a2 app:/one", "b app:/one", "a1 app:/two", "a2 app:/two",
                                             "b app:/two", "a1 disposed", "a2 disposed", "b app:/three"}));
}

TEST_F(DeepLinkManagerTest, TheLaunchAddressGoesToEveryListenerAndAFailureFailsTheWhole)
{
    DeepLinkManager manager;
    // Kept in a variable of its own so that failLaunch can be switched on after a launch that
    // succeeds.
    auto failing = std::make_shared<RecordingListener>("b", log);
    manager.AddListener(std::make_shared<RecordingListener>("a", log));
    manager.AddListener(failing);

    auto none = manager.HandleLaunchUrl();
    EXPECT_TRUE(none.IsCompletedSuccessfully());
    EXPECT_TRUE(log.empty()) << "no launch address, no listener called";

    Platform::Os::DeepLinks::SetLaunchUrl("app:/launch?x=1");
    auto launched = manager.HandleLaunchUrl();
    EXPECT_TRUE(launched.IsCompletedSuccessfully());
    EXPECT_EQ(log, (std::vector<std::string>{"a launch app:/launch?x=1", "b launch app:/launch?x=1"}));

    failing->failLaunch = true;
    auto failed = manager.HandleLaunchUrl();
    // Ends the test when the task did not fail, before GetResult is expected to rethrow the stored
    // exception.
    ASSERT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.GetResult(), std::runtime_error);
}

TEST_F(DeepLinkManagerTest, TheAuthorizationListenerTakesCodesAndErrorsAndIgnoresTheRest)
{
    std::vector<std::string> seen;
    AuthTokenListener listener(
        [&](const std::string& code, const std::string& state) { seen.push_back(code + "|" + state); },
        [&](const std::string& error, const std::string& state) { seen.push_back("error " + error + "|" + state); });
    // Five addresses give three entries. The lone state and the "error_code" are passed over, and
    // the last address, with both a code and an error, counts as a code with an empty state.
    for (const char* url : {"app:/cb?state=s", "app:/cb?code=c1&state=s", "app:/cb?error=access_denied&state=s",
                            "app:/cb?error_code=5&state=s", "app:/cb?code=c2&error=x"}) {
        // GetResult rethrows what the handler threw, so a failure inside the task fails the test.
        listener.OnDeepLinkActivated(url).GetResult();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"c1|s", "error access_denied|s", "c2|"}));
    // A launch address is refused with a logic_error even when it carries a code; this listener
    // takes codes from activations only.
    EXPECT_THROW(listener.OnLaunchWithDeepLink("app:/cb?code=c").GetResult(), std::logic_error);
    listener.Dispose();
    listener.OnDeepLinkActivated("app:/cb?code=c3&state=s").GetResult();
    EXPECT_EQ(seen.size(), 3u) << "a disposed listener calls nothing";
}

} // namespace
} // namespace Quillet::OAuth

namespace Quillet::OAuth {
namespace {

// Puts the component on a game object and records its codes as "code|state". Errors are not
// recorded here; the test that needs them adds a handler of its own.
class DeepLinkListenerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        listener = Platform::Engine::GameObject::Create("DeepLinkReceiver")->AddComponent<DeepLinkListener>();
        listener->AuthorizationCodeReceived.Add(
            [this](const AuthorizationCodeEvent& e) { received.push_back(e.code + "|" + e.state); });
    }
    void TearDown() override
    {
        // The launch intent and the platform are static settings, so they are put back for the
        // next test.
        Platform::Os::AndroidBridge::ResetActivitiesForTesting();
        Platform::Os::Runtime::SetPlatformForTesting(std::nullopt);
    }
    Platform::Testing::TestLoop loop;
    std::shared_ptr<DeepLinkListener> listener;
    std::vector<std::string> received;
};

TEST_F(DeepLinkListenerTest, OpenedAddressesRaiseTheirCodeOnceUnlessIgnored)
{
    Platform::Testing::LogCapture log;
    listener->IgnoreUrl("app://cb?code=skip1&state=s");
    listener->IgnoreScheme("diag");
    listener->URLOpened("app://cb?state=s");             // no code
    listener->URLOpened("app://cb?code=%20&state=s");    // only white space
    listener->URLOpened("app://cb?code=skip1&state=s");  // an ignored address
    listener->URLOpened("diag://cb?code=skip2&state=s"); // an ignored scheme
    // The query holds a code, so this address gets past the first check and is dropped only
    // because it has no scheme.
    listener->URLOpened("not a uri?code=skip3");         // no valid URI
    listener->URLOpened("app://cb?code=c1&state=s1");
    listener->URLOpened("app://cb?code=c1&state=s1"); // the same code again
    EXPECT_EQ(received, (std::vector<std::string>{"c1|s1"}));
    EXPECT_TRUE(log.Contains("DeepLinkListener.URLOpened ignoring url: app://cb?code=***&state=***"));
    EXPECT_TRUE(log.Contains("DeepLinkListener.URLOpened ignoring uri.Scheme: diag"));
    EXPECT_TRUE(log.Contains("DeepLinkListener.URLOpened state: given"));
    EXPECT_TRUE(log.Contains("OnAuthCodeReceived !"));
    // Goes through all captured lines, not just the expected ones, so a log message added later
    // that spells out a code or a state fails here.
    for (const auto& line : log.lines()) {
        // The state ties the redirect to its request: as secret as the code.
        for (const char* code : {"skip1", "skip2", "skip3", "c1|", "code=c1", "s1", "state=s"}) {
            EXPECT_EQ(line.message.find(code), std::string::npos) << line.message;
        }
    }
}

TEST_F(DeepLinkListenerTest, ARedirectWithAnErrorAndNoCodeRaisesTheErrorOnce)
{
    std::vector<std::string> errors;
    listener->AuthorizationErrorReceived.Add(
        [&](const AuthorizationErrorEvent& e) { errors.push_back(e.error + "|" + e.state); });
    listener->IgnoreScheme("diag");
    listener->URLOpened("app://cb?error=access_denied&state=s1");
    listener->URLOpened("app://cb?error=access_denied&state=s1"); // a launch intent read again
    listener->URLOpened("diag://cb?error=x&state=s");
    listener->URLOpened("app://cb?error_code=7&state=s");
    listener->URLOpened("app://cb?code=c1&error=x&state=s2");
    // The same error as in the first address but with another state, which makes it a different
    // address, so it is raised again.
    listener->URLOpened("app://cb?error=access_denied&state=s3");
    EXPECT_EQ(errors, (std::vector<std::string>{"access_denied|s1", "access_denied|s3"}));
    EXPECT_EQ(received, (std::vector<std::string>{"c1|s2"})) << "a code wins over an error";
}

TEST_F(DeepLinkListenerTest, AddressesOpenedIntoTheRunningAppReachItWhileItIsEnabled)
{
    Platform::Os::DeepLinks::Activate("app://cb?code=c1&state=s1");
    // While the component is disabled its handler is removed. Nothing queues c2 for later, so it
    // is missing from the expected list.
    listener->SetEnabled(false);
    Platform::Os::DeepLinks::Activate("app://cb?code=c2&state=s2");
    listener->SetEnabled(true);
    Platform::Os::DeepLinks::Activate("app://cb?code=c3&state=s3");
    EXPECT_EQ(received, (std::vector<std::string>{"c1|s1", "c3|s3"}));
    // Switching the game object off disables the component as well. A count of 0 after this single
    // removal also shows that enabling it again left no second handler behind.
    listener->gameObject()->SetActive(false);
    EXPECT_EQ(Platform::Os::DeepLinks::Activated().Count(), 0u);
}

TEST_F(DeepLinkListenerTest, EachResumeReadsTheLaunchIntentButHandsItsCodeOnOnce)
{
    Platform::Testing::LogCapture log;
    // The intent is set while the platform is not Android, so an empty result proves that the
    // platform check held it back, not a lack of data.
    Platform::Os::AndroidBridge::SetLaunchIntentDataForTesting("app://cb?code=desktop&state=s");
    listener->OnApplicationPause(false);
    EXPECT_TRUE(received.empty()) << "only Android has a launch intent";
    Platform::Os::Runtime::SetPlatformForTesting(Platform::Os::RuntimePlatform::Android);
    Platform::Os::AndroidBridge::SetLaunchIntentDataForTesting("");
    listener->OnApplicationPause(false);
    EXPECT_TRUE(log.Contains("DeepLinkListener: the launch intent holds no data"));
    Platform::Os::AndroidBridge::SetLaunchIntentDataForTesting("app://cb?code=launch-code&state=s");
    listener->OnApplicationPause(true);
    EXPECT_TRUE(received.empty()) << "going to pause reads nothing";
    // Both resumes read the same intent; the second one finds the code already delivered.
    listener->OnApplicationPause(false);
    listener->OnApplicationPause(false);
    EXPECT_EQ(received, (std::vector<std::string>{"launch-code|s"}));
    EXPECT_TRUE(log.Contains("DeepLinkListener: the launch intent holds app://cb?code=***&state=***"));
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.message.find("launch-code"), std::string::npos) << line.message;
    }
    // Reading the intent takes references to Java objects, and none may still be held after the
    // resumes.
    EXPECT_EQ(Platform::Os::AndroidBridge::LiveReferenceCount(), 0);
}

TEST(DeepLinkListenerRedaction, MasksCodesStatesAndTokensOnly)
{
    // Query and fragment are both covered, since a token can arrive in either. "error_code" and
    // "x" must come out unchanged.
    EXPECT_EQ(DeepLinkListener::RedactUrl("app://cb?code=abc&state=s&error_code=7#access_token=t&x=1"),
              "app://cb?code=***&state=***&error_code=7#access_token=***&x=1");
    EXPECT_EQ(DeepLinkListener::RedactUrl("app://cb"), "app://cb");
}

} // namespace
} // namespace Quillet::OAuth
