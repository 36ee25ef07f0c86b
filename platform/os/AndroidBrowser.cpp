/*
 * Sends an address either to the web-view plug-in or to the system browser and remembers the
 * choice in usingFullscreen. The last OpenURL therefore decides whether later calls through
 * CallIfFullscreen reach the plug-in or do nothing.
 */
#include "platform/os/AndroidBrowser.h"

#include "platform/os/Browser.h"

#include <stdexcept>

namespace Platform::Os {

AndroidBrowser::AndroidBrowser() : AndroidBrowser(AndroidBrowserPlugin("hldn.backend.browser.AndroidEmbeddedBrowser"))
{
}

AndroidBrowser::AndroidBrowser(AndroidBrowserPlugin plugin) : m_Plugin(std::move(plugin)) {}

void AndroidBrowser::CallIfFullscreen(const std::string& method, std::vector<AndroidValue> args) const
{
    if (usingFullscreen) {
        m_Plugin.Call(method, std::move(args));
    }
}

void AndroidBrowser::OpenURL(const std::string& url, bool autoClose, bool fullscreen)
{
    // Set before either branch can throw, so after a failed system open a later Dismiss still
    // leaves the plug-in alone.
    usingFullscreen = fullscreen;
    if (!fullscreen) {
        if (!Browser::OpenUrl(url)) {
            // The address stays out of the message: a sign-in's carries its state.
            throw std::runtime_error("The system browser could not open the address");
        }
        return;
    }
    m_Plugin.Call("showWebView", {url, autoClose ? 1 : 0});
}

void AndroidBrowser::Dismiss()
{
    CallIfFullscreen("closeWebView");
}

void AndroidBrowser::ClearBrowsingData()
{
    CallIfFullscreen("clearBrowsingData");
}

} // namespace Platform::Os
