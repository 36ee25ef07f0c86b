/*
 * Checks the analytics facade through what it leaves behind: captured log lines for the SDK and
 * the log-only sink, and the queue and user state for the web client. The Facade fixture resets
 * the static state around each of its tests, and the initialisation hook lets a test log events
 * while the state is still Pending. The platform name mapping is tested without the fixture, as it
 * keeps no state.
 */
#include "libs/analytics/AnalyticsHelper.h"
#include "libs/analytics/AppInfoUtility.h"
#include "libs/analytics/DebugLogAnalytics.h"
#include "libs/analytics/amplitudeweb/AmplitudeWebAnalytics.h"
#include "libs/persistence/MemoryDataStorage.h"

#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Mirabon::Analytics {
namespace {

using Platform::Testing::LogCapture;

// The reset runs on both sides of a test, since the helper's static state would otherwise carry a
// key, a client or a hook into the next one.
class Facade : public ::testing::Test {
protected:
    void SetUp() override { AnalyticsHelper::ResetForTesting(); }
    void TearDown() override { AnalyticsHelper::ResetForTesting(); }

    // Finds the first line whose whole message equals the text, or gives -1; tests use the index
    // to compare the order of lines.
    static std::ptrdiff_t IndexOf(const LogCapture& log, const std::string& message)
    {
        const auto& lines = log.lines();
        const auto it = std::find_if(lines.begin(), lines.end(), [&](const auto& l) { return l.message == message; });
        return it == lines.end() ? -1 : it - lines.begin();
    }
};

TEST_F(Facade, EventsBeforeStartAreLostThoseDuringItAreSentRightAfterInOrder)
{
    LogCapture log;
    AnalyticsHelper::LogEvent("Too Early");
    AnalyticsHelper::SetUserID("kid");
    // The hook is a plain function pointer, so this lambda cannot capture anything.
    AnalyticsHelper::duringInitializationForTesting = [] {
        AnalyticsHelper::LogEvent("Queued", {{"level_index", 2}});
        AnalyticsHelper::LogEvent("Plain");
    };
    AnalyticsHelper::InitAnalytics("key-1", "Zovudedu");

    EXPECT_EQ(AnalyticsHelper::State(), AnalyticsHelper::InitializationState::Initialized);
    EXPECT_TRUE(AnalyticsHelper::PendingEvents().empty());
    EXPECT_EQ(IndexOf(log, "Analytics Event: Too Early"), -1);
    EXPECT_FALSE(log.Contains("Set user ID"));
    const auto done = IndexOf(log, "Analytics initialization completed");
    const auto queued = IndexOf(log, "Analytics Event: Queued with properties [level_index] = 2");
    const auto plain = IndexOf(log, "Analytics Event: Plain");
    // Fatal on purpose: were the line absent, done would be -1 and the checks below would compare
    // against positions 0 and 1.
    ASSERT_GE(done, 0);
    // The replay follows the completion line directly, so with that line at index 12 the two
    // events stand at 13 and 14.
    EXPECT_EQ(queued, done + 1);
    EXPECT_EQ(plain, done + 2);
    EXPECT_LT(IndexOf(log, "User property: app_name = Zovudedu"), done) << "default user properties come first";
    EXPECT_TRUE(log.Contains("User property: app_is_debug_build ="));
    EXPECT_FALSE(log.Contains("key-1")) << "the key is never logged";
}

TEST_F(Facade, ASecondStartChangesNothing)
{
    AnalyticsHelper::InitAnalytics("first", "One");
    // Capturing begins after the first start, so a completion line found later could only come
    // from the second or third call.
    LogCapture log;
    AnalyticsHelper::InitAnalytics("second");
    // The one-argument call above leaves the name at "One"; this overload stores "Three" and then
    // returns without starting again.
    AnalyticsHelper::InitAnalytics("third", "Three");
    EXPECT_EQ(AnalyticsHelper::ApiKey(), "first");
    EXPECT_EQ(AnalyticsHelper::AppName(), "Three") << "the name is stored before the state is tested";
    EXPECT_FALSE(log.Contains("Analytics initialization completed"));
    AnalyticsHelper::LogEvent("After");
    EXPECT_TRUE(log.Contains("Analytics Event: After"));
}

TEST_F(Facade, TheLogOnlySinkWritesOneLinePerCall)
{
    LogCapture log;
    DebugLogAnalytics sink;
    sink.Initialize("secret", "Zovudedu");
    sink.LogEvent("Start Level", {{"a", 1}, {"b", 2}});
    // An empty set still takes the overload with properties, so the line ends right after "with
    // properties ".
    sink.LogEvent("Empty", {});
    sink.SetUserProperty("flag", true);
    sink.SetUserProperty("count", 5);
    sink.SetUserID("u1");
    EXPECT_FALSE(log.Contains("secret"));
    EXPECT_TRUE(log.Contains("Zovudedu"));
    EXPECT_TRUE(log.Contains("Analytics Event: Start Level with properties [a] = 1, [b] = 2"));
    // The separator stands between entries only, not after the last one.
    EXPECT_FALSE(log.Contains("[b] = 2,"));
    EXPECT_TRUE(log.Contains("Analytics Event: Empty with properties "));
    EXPECT_TRUE(log.Contains("User property: flag = True"));
    EXPECT_TRUE(log.Contains("User property: count = 5"));
    EXPECT_TRUE(log.Contains("Set user ID : u1"));
}

TEST(AppInfo, PlatformNamesAndTheUnsupportedOnes)
{
    using P = AppInfoUtility::RuntimePlatform;
    EXPECT_EQ(AppInfoUtility::GetPlatformName(P::LinuxEditor), "linux");
    EXPECT_EQ(AppInfoUtility::GetPlatformName(P::tvOS), "ios");
    // The result depends on the target the test is built for; "linux" is the answer where the
    // target is neither Android, Apple nor Windows.
    EXPECT_EQ(AppInfoUtility::GetPlatformName(), "linux");
    try {
        AppInfoUtility::GetPlatformName(P::WebGLPlayer);
        // Reached only if the call above returns instead of throwing.
        FAIL();
    } catch (const NotSupportedException& e) {
        EXPECT_STREQ(e.what(), "WebGLPlayer is not a platform supported by the AppUpdateService");
    }
}

} // namespace
} // namespace Mirabon::Analytics

namespace Mirabon::Analytics {
namespace {

TEST_F(Facade, ABoundWebClientTakesTheCallsInPlaceOfTheSdk)
{
    using namespace AmplitudeWeb;
    AmplitudeWebService::Settings settings;
    // The client is on only when both the endpoint and the key in its settings are non-empty; when
    // off it would queue nothing and the last check would find no events.
    settings.endpoint = "https://127.0.0.1:1/2/httpapi";
    auto storer =
        std::make_shared<AmplitudeWebUnsentEventStorer>(std::make_shared<HLDN::Persistence::MemoryDataStorage>());
    auto client =
        std::make_shared<AmplitudeWebAnalytics>(storer, std::make_shared<AmplitudeWebService>(settings), settings);
    AnalyticsHelper::SetWebAnalytics(client);
    AnalyticsHelper::SetUserProperty("early", 1);
    // The client is already initialised when the hook runs, but the state is still Pending, so
    // this event waits in the helper and reaches the client ahead of "Start Level".
    AnalyticsHelper::duringInitializationForTesting = [] { AnalyticsHelper::LogEvent("Queued"); };
    LogCapture log;
    AnalyticsHelper::InitAnalytics("key", "Zovudedu");
    // The suffix matters: the value is stored as a float, and std::get<float> below would throw
    // for another type.
    AnalyticsHelper::SetUserProperties({{"share", 0.5f}});
    AnalyticsHelper::SetUserID("kid");
    AnalyticsHelper::LogEvent("Start Level", {{"level_index", 0}});

    EXPECT_EQ(AnalyticsHelper::API(), nullptr) << "no SDK";
    EXPECT_FALSE(log.Contains("User property:")) << "the SDK stand-in's lines stay away";
    const auto& state = client->UserState();
    EXPECT_FALSE(state.CustomUserProperties.contains("early")) << "dropped before the start";
    EXPECT_EQ(std::get<std::string>(state.CustomUserProperties.at("app_name")), "Zovudedu");
    EXPECT_EQ(std::get<float>(state.CustomUserProperties.at("share")), 0.5f);
    EXPECT_EQ(state.GeneralUserProperties.userId, "kid");
    std::vector<std::string> queued;
    for (const auto& event : client->Events()) {
        queued.push_back(event->EventType());
    }
    EXPECT_EQ(queued, (std::vector<std::string>{"Queued", "Start Level"}));
    // Cancels the token under which the client posts and saves the remaining queue to the memory
    // storage.
    client->Dispose();
}

} // namespace
} // namespace Mirabon::Analytics
