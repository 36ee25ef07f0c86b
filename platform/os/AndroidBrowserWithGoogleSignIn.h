#pragma once
// The maker's web-view plug-in with Google account sign-in: as AndroidBrowser, and
// it passes the Google account's token or error, and the back key, to the page.

#include "platform/os/IBrowser.h"

namespace Platform::Os {

class AndroidBrowserWithGoogleSignIn : public IBrowserWithGoogleSignIn {
public:
    static constexpr const char* pluginName = "com.quillet.quilletfamily.browser.AndroidBrowserWithGoogleSignIn";

    void OpenURL(const std::string& url, bool autoClose, bool fullscreen) override;
    void Dismiss() override;
    void ClearBrowsingData() override;
    void NotifyGoogleAuthToken(const std::string& token, const std::string& email) override;
    void NotifyGoogleAuthError(const std::string& authError) override;
    void EscapeKeyPressed();

private:
    bool usingFullscreen = false;
};

} // namespace Platform::Os
