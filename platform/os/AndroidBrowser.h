#pragma once
// The maker's embedded web-view browser plug-in; without full screen an address
// goes to the system browser instead, and closing or clearing then calls nothing.
// An address the system browser does not take fails OpenURL, as a plug-in's
// failure does: a sign-in would otherwise wait for a page nobody sees.

#include "platform/os/AndroidBrowserPlugin.h"
#include "platform/os/IBrowser.h"

namespace Platform::Os {

class AndroidBrowser : public virtual IBrowser {
public:
    AndroidBrowser();

    void OpenURL(const std::string& url, bool autoClose, bool fullscreen) override;
    void Dismiss() override;
    void ClearBrowsingData() override;

protected:
    // A web-view browser on another plug-in class.
    explicit AndroidBrowser(AndroidBrowserPlugin plugin);
    // Calls the method only while the web view is the one in use.
    void CallIfFullscreen(const std::string& method, std::vector<AndroidValue> args = {}) const;

    bool usingFullscreen = false;

private:
    AndroidBrowserPlugin m_Plugin;
};

} // namespace Platform::Os
