#pragma once
// The maker's web-view plug-in with Google account sign-in: as AndroidBrowser, and
// it passes the Google account's token or error, and the back key, to the page.
// Each plug-in call is logged with its method and class.

#include "platform/os/AndroidBrowser.h"
#include "platform/os/IBrowser.h"

namespace Platform::Os {

class AndroidBrowserWithGoogleSignIn : public AndroidBrowser, public IBrowserWithGoogleSignIn {
public:
    static constexpr const char* pluginName = "com.quillet.quilletfamily.browser.AndroidBrowserWithGoogleSignIn";

    AndroidBrowserWithGoogleSignIn();

    void OpenURL(const std::string& url, bool autoClose, bool fullscreen) override
    {
        AndroidBrowser::OpenURL(url, autoClose, fullscreen);
    }
    void Dismiss() override { AndroidBrowser::Dismiss(); }
    void ClearBrowsingData() override { AndroidBrowser::ClearBrowsingData(); }
    void NotifyGoogleAuthToken(const std::string& token, const std::string& email) override;
    void NotifyGoogleAuthError(const std::string& authError) override;
    void EscapeKeyPressed();
};

} // namespace Platform::Os
