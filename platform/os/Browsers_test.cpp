#include "platform/core/Log.h"
#include "platform/os/AndroidBridge.h"
#include "platform/os/AndroidBrowser.h"
#include "platform/os/AndroidBrowserChromeCustomTabs.h"
#include "platform/os/AndroidBrowserWithGoogleSignIn.h"
#include "platform/os/Browser.h"
#include "platform/os/BrowserUtils.h"
#include "platform/os/DeepLinks.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Platform::Os {
namespace {

const std::string kEmbedded = "hldn.backend.browser.AndroidEmbeddedBrowser";
const std::string kGoogle = AndroidBrowserWithGoogleSignIn::pluginName;
const std::string kTabs = AndroidBrowserChromeCustomTabs::pluginName;
const std::string kUrl = "https://127.0.0.1:1/auth?state=s";

class BrowsersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AndroidBridge::ResetPluginCallsForTesting();
        Browser::SetOpenerForTesting([this](const std::string& url) {
            systemOpened.push_back(url);
            return true;
        });
    }
    void TearDown() override
    {
        Browser::ResetForTesting();
        BrowserUtils::ResetForTesting();
        AndroidBridge::ResetPluginCallsForTesting();
        EXPECT_EQ(AndroidBridge::LiveReferenceCount(), 0) << "every bridge object is released";
    }
    static const std::vector<PluginCall>& Calls() { return AndroidBridge::PluginCallsForTesting(); }
    std::vector<std::string> systemOpened;
};

TEST_F(BrowsersTest, WebViewsWithoutFullScreenOpenTheSystemBrowserAndCallNoPlugin)
{
    std::vector<std::shared_ptr<IBrowser>> browsers{std::make_shared<AndroidBrowser>(),
                                                    std::make_shared<AndroidBrowserWithGoogleSignIn>()};
    for (const auto& browser : browsers) {
        browser->OpenURL(kUrl, false, false);
        browser->Dismiss();
        browser->ClearBrowsingData();
    }
    auto google = std::dynamic_pointer_cast<AndroidBrowserWithGoogleSignIn>(browsers[1]);
    google->NotifyGoogleAuthToken("google-token", "kid@example.org");
    google->NotifyGoogleAuthError("denied");
    google->EscapeKeyPressed();
    EXPECT_EQ(systemOpened, (std::vector<std::string>{kUrl, kUrl}));
    EXPECT_TRUE(Calls().empty());
}

TEST_F(BrowsersTest, WebViewsInFullScreenCallTheirPluginAfterHandingItTheActivity)
{
    for (const auto& [className, browser] : std::vector<std::pair<std::string, std::shared_ptr<IBrowser>>>{
             {kEmbedded, std::make_shared<AndroidBrowser>()},
             {kGoogle, std::make_shared<AndroidBrowserWithGoogleSignIn>()}}) {
        AndroidBridge::ResetPluginCallsForTesting();
        browser->OpenURL(kUrl, true, true);
        browser->Dismiss();
        browser->ClearBrowsingData();
        const std::vector<PluginCall> expected{
            {className, "set mainActivity", {"android.app.Activity"}}, {className, "showWebView", {kUrl, "1"}},
            {className, "set mainActivity", {"android.app.Activity"}}, {className, "closeWebView", {}},
            {className, "set mainActivity", {"android.app.Activity"}}, {className, "clearBrowsingData", {}},
        };
        EXPECT_EQ(Calls(), expected) << className;
    }
    EXPECT_TRUE(systemOpened.empty());
}

TEST_F(BrowsersTest, GoogleSignInNotificationsReachTheFullScreenPageAndAreLogged)
{
    Testing::LogCapture log;
    AndroidBrowserWithGoogleSignIn browser;
    browser.OpenURL(kUrl, false, true);
    AndroidBridge::ResetPluginCallsForTesting();
    browser.NotifyGoogleAuthToken("google-token", "kid@example.org");
    browser.NotifyGoogleAuthError("denied");
    browser.EscapeKeyPressed();
    std::vector<std::string> methods;
    for (const auto& call : Calls()) {
        if (call.method != "set mainActivity") {
            methods.push_back(call.method);
        }
    }
    EXPECT_EQ(methods,
              (std::vector<std::string>{"notifyGoogleAuthToken", "notifyGoogleAuthError", "escapeKeyPressed"}));
    EXPECT_EQ(Calls()[1].args, (std::vector<std::string>{"google-token", "kid@example.org"}));
    EXPECT_TRUE(log.Contains("AndroidBrowserWithGoogleSignIn NotifyGoogleAuthError:denied"));
    EXPECT_TRUE(log.Contains("CallPluginMethod:escapeKeyPressed  --pluginClass:" + kGoogle));
}

TEST_F(BrowsersTest, CustomTabsTakeTheActivityFirstAndAlwaysClose)
{
    Testing::LogCapture log;
    AndroidBrowserChromeCustomTabs tabs;
    tabs.Dismiss();
    tabs.OpenURL(kUrl, false, false);
    tabs.ClearBrowsingData();
    const std::vector<PluginCall> expected{
        {kTabs, "closeWebView", {}},
        {kTabs, "showWebView", {"android.app.Activity", kUrl, "0"}},
    };
    EXPECT_EQ(Calls(), expected);
    EXPECT_TRUE(log.Contains("AndroidBrowserChromeCustomTabs.OpenURL:" + kUrl));
    EXPECT_TRUE(systemOpened.empty());
}

TEST_F(BrowsersTest, APluginFailureReachesTheCallerWithEveryObjectReleased)
{
    AndroidBrowser browser;
    AndroidBridge::FailNextPluginCallForTesting("java.lang.IllegalStateException: no web view");
    EXPECT_THROW(browser.OpenURL(kUrl, false, true), AndroidJavaException);
    EXPECT_EQ(AndroidBridge::LiveReferenceCount(), 0);
}

TEST_F(BrowsersTest, TheCurrentBrowserIsTheEmbeddedOneUntilReplaced)
{
    EXPECT_NE(std::dynamic_pointer_cast<AndroidBrowser>(BrowserUtils::PlatformBrowser()), nullptr);
    auto tabs = std::make_shared<AndroidBrowserChromeCustomTabs>();
    BrowserUtils::SetPlatformBrowser(tabs);
    EXPECT_EQ(BrowserUtils::PlatformBrowser(), tabs);
}

TEST(DeepLinks, ActivationsReachEveryHandlerAndTheLaunchAddressStays)
{
    std::vector<std::string> seen;
    const auto token = DeepLinks::Activated().Add([&](const std::string& url) { seen.push_back("a " + url); });
    DeepLinks::Activated().Add([&](const std::string& url) { seen.push_back("b " + url); });
    DeepLinks::SetLaunchUrl("app:/launch");
    DeepLinks::Activate("app:/one");
    DeepLinks::Activated().Remove(token);
    DeepLinks::Activate("app:/two");
    EXPECT_EQ(seen, (std::vector<std::string>{"a app:/one", "b app:/one", "b app:/two"}));
    EXPECT_EQ(DeepLinks::LaunchUrl(), "app:/launch");
    DeepLinks::ResetForTesting();
    EXPECT_EQ(DeepLinks::LaunchUrl(), "");
    EXPECT_TRUE(DeepLinks::Activated().Empty());
}

} // namespace
} // namespace Platform::Os
