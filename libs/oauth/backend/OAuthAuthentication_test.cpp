/*
 * Checks the authorization request of the per-frame client without opening a real page. A fake
 * browser is installed globally before a test and records the addresses that OAuthAuthentication
 * would open; the tests then read the parameters back from the recorded URL and compare them with
 * the state and verifier kept by the object. The last test forces the runtime platform to see
 * which browser setting decides about full screen. Both the browser and the platform are
 * process-wide, so they are put back after a test.
 */
#include "libs/oauth/DeepLinkListener.h"
#include "libs/oauth/backend/OAuthAuthentication.h"
#include "platform/os/BrowserUtils.h"
#include "platform/os/RuntimePlatform.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace HLDN::Backend::OAuth {
namespace {

// Keeps the address and the last flag of an OpenURL call, in call order; the middle flag is
// ignored.
class RecordingBrowser : public Platform::Os::IBrowser {
public:
    void OpenURL(const std::string& url, bool, bool fullscreen) override { opened.emplace_back(url, fullscreen); }
    void Dismiss() override {}
    void ClearBrowsingData() override {}
    std::vector<std::pair<std::string, bool>> opened;
};

// Googletest builds a new fixture object for a test, so a test starts with an empty list of opened
// pages.
class PerFrameRequestTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::Os::BrowserUtils::SetPlatformBrowser(browser); }
    void TearDown() override
    {
        // Both overrides are global and would otherwise leak into the tests that run next in the
        // same process.
        Platform::Os::BrowserUtils::ResetForTesting();
        Platform::Os::Runtime::SetPlatformForTesting(std::nullopt);
    }
    std::shared_ptr<RecordingBrowser> browser = std::make_shared<RecordingBrowser>();
};

TEST_F(PerFrameRequestTest, WithoutPkceTheParametersComeInTheirOrderAndExtrasReplaceOrFollow)
{
    struct Case {
        const char* what;
        std::vector<std::string> scopes;
        std::string redirect;
        OAuthAuthentication::Parameters extra;
        std::string expected;
    };
    // Expected addresses are written out whole, so a change of order or of escaping fails too. The
    // scopes "openid" and "email" are joined by an escaped space into openid%20email, and
    // "app:/cb" becomes app%3A%2Fcb. In the last case the ampersand and equals sign of the value
    // turn into %26 and %3D, so the server reads one user_type and the prompt stays consent.
    const Case cases[] = {
        {"plain",
         {"openid", "email"},
         "app:/cb",
         {},
         "https://id.test/auth?response_type=code&scope=openid%20email&redirect_uri=app%3A%2Fcb&client_id=app"
         "&access_type=offline&prompt=consent"},
        {"empty scopes keep an empty scope",
         {},
         "",
         {},
         "https://id.test/auth?response_type=code&scope=&redirect_uri=&client_id=app&access_type=offline"
         "&prompt=consent"},
        {"prompt replaces consent in its place; a new key follows",
         {"a"},
         "app:/cb",
         {{"prompt", "select_account"}, {"locale", "fr-CA"}},
         "https://id.test/auth?response_type=code&scope=a&redirect_uri=app%3A%2Fcb&client_id=app"
         "&access_type=offline&prompt=select_account&locale=fr-CA"},
        {"an extra value cannot add a parameter",
         {"a"},
         "",
         {{"user_type", "kid&prompt=none"}},
         "https://id.test/auth?response_type=code&scope=a&redirect_uri=&client_id=app&access_type=offline"
         "&prompt=consent&user_type=kid%26prompt%3Dnone"},
    };
    for (const auto& c : cases) {
        // The static builder returns an address without a state; the state is added when the
        // request is sent, which the second half of this test covers.
        EXPECT_EQ(OAuthAuthentication::BuildAuthorizationUrlWithoutPKCE(c.redirect, "app", "https://id.test/auth",
                                                                        c.scopes, c.extra),
                  c.expected)
            << c.what;
    }
    OAuthAuthentication authentication({});
    authentication.SendAuthorizationRequestWithoutPKCE("app:/cb", "app", "https://id.test/auth", {"a"});
    ASSERT_EQ(browser->opened.size(), 1u);
    EXPECT_EQ(authentication.state.size(), 22u) << "a state ties the redirect to the request without PKCE too";
    // The state in the opened address must be the one the object remembers, or the redirect could
    // not be matched to this request.
    EXPECT_EQ(Quillet::OAuth::DeepLinkListener::GetParameterValueFromUrl(browser->opened[0].first, "state"),
              authentication.state);
    // No challenge was sent, so there is no verifier to present later.
    EXPECT_TRUE(authentication.codeVerifier.empty());
    EXPECT_FALSE(authentication.VerifyAndResetState("forged"));
    EXPECT_TRUE(authentication.VerifyAndResetState("forged")) << "the state is spent by its check";
}

TEST_F(PerFrameRequestTest, WithPkceExtrasFollowTheScopeAndTheStateIsLong)
{
    Platform::Testing::LogCapture log;
    OAuthAuthentication authentication({});
    authentication.SendAuthorizationRequest("app:/cb", "app", "https://id.test/auth?tenant=k", {"openid"},
                                            {{"prompt", "login"}, {"locale", "fr"}});
    ASSERT_EQ(browser->opened.size(), 1u);
    const std::string& url = browser->opened[0].first;
    using Quillet::OAuth::DeepLinkListener;
    // The endpoint already has a query, so the parameters are joined to it with an ampersand; a
    // second question mark would make them part of the tenant value.
    EXPECT_EQ(url.find("https://id.test/auth?tenant=k&response_type=code&client_id=app&code_challenge="), 0u) << url;
    // Looked for as one piece, which also proves that nothing stands between the scope and the
    // extras.
    EXPECT_NE(url.find("&scope=openid&prompt=login&locale=fr"), std::string::npos) << url;
    EXPECT_EQ(DeepLinkListener::GetParameterValueFromUrl(url, "state"), authentication.state);
    // At 6 bits a character, 128 bits need 22 characters without padding.
    EXPECT_EQ(authentication.state.size(), 22u) << "128 bits, base64url";
    // The server sees the hash now and the verifier with the token request, so the two must belong
    // together.
    EXPECT_EQ(DeepLinkListener::GetParameterValueFromUrl(url, "code_challenge"),
              OAuthAuthentication::ShaAndUrlEncode(authentication.codeVerifier));
    // 43 characters is the shortest verifier that PKCE allows.
    EXPECT_EQ(authentication.codeVerifier.size(), 43u);
    EXPECT_TRUE(log.Contains("app,https://id.test/auth?tenant=k,1,prompt=login,locale=fr"));
}

TEST_F(PerFrameRequestTest, TheBrowserOpensFullScreenOnlyWhereTheSettingsAskForIt)
{
    using Platform::Os::RuntimePlatform;
    struct Case {
        RuntimePlatform platform;
        AndroidBrowserSettings android;
        IOSBrowserSettings ios;
        bool fullscreen;
    };
    // The setting of the other platform is mostly given the opposite value, so reading the wrong
    // one shows. In the second case Android asks for the external app while iOS says Fullscreen,
    // and the expected answer is false. On Linux neither setting counts, even with both at
    // Fullscreen.
    const Case cases[] = {
        {RuntimePlatform::Android, AndroidBrowserSettings::Fullscreen, IOSBrowserSettings::VisibleStatusBars, true},
        {RuntimePlatform::Android, AndroidBrowserSettings::ExternalBrowserApp, IOSBrowserSettings::Fullscreen, false},
        {RuntimePlatform::IPhonePlayer, AndroidBrowserSettings::Fullscreen, IOSBrowserSettings::Fullscreen, true},
        {RuntimePlatform::IPhonePlayer, AndroidBrowserSettings::Fullscreen, IOSBrowserSettings::VisibleStatusBars,
         false},
        {RuntimePlatform::LinuxPlayer, AndroidBrowserSettings::Fullscreen, IOSBrowserSettings::Fullscreen, false},
    };
    for (const auto& c : cases) {
        Platform::Os::Runtime::SetPlatformForTesting(c.platform);
        OAuthSettings settings;
        settings.androidBrowserSettings = c.android;
        settings.iOSBrowserSettings = c.ios;
        OAuthAuthentication(settings).OpenURLInBrowser("https://id.test/auth");
        // The recorded list grows through the loop, so the last entry is the one this case opened.
        EXPECT_EQ(browser->opened.back().second, c.fullscreen) << Platform::Os::RuntimePlatformName(c.platform);
    }
}

} // namespace
} // namespace HLDN::Backend::OAuth
