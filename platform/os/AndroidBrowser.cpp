#include "platform/os/AndroidBrowser.h"

#include "platform/os/AndroidBrowserPlugin.h"
#include "platform/os/Browser.h"

namespace Platform::Os {

namespace {

const AndroidBrowserPlugin& Plugin()
{
    static const AndroidBrowserPlugin plugin{"hldn.backend.browser.AndroidEmbeddedBrowser"};
    return plugin;
}

} // namespace

void AndroidBrowser::OpenURL(const std::string& url, bool autoClose, bool fullscreen)
{
    usingFullscreen = fullscreen;
    if (!fullscreen) {
        Browser::OpenUrl(url);
        return;
    }
    Plugin().Call("showWebView", {url, autoClose ? 1 : 0});
}

void AndroidBrowser::Dismiss()
{
    if (usingFullscreen) {
        Plugin().Call("closeWebView");
    }
}

void AndroidBrowser::ClearBrowsingData()
{
    if (usingFullscreen) {
        Plugin().Call("clearBrowsingData");
    }
}

} // namespace Platform::Os
