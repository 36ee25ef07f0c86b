/*
 * Opens and closes pages through a plug-in helper built afresh for each call, so nothing is
 * remembered between OpenURL and Dismiss.
 */
#include "platform/os/AndroidBrowserChromeCustomTabs.h"

#include "platform/core/Log.h"
#include "platform/os/AndroidBrowserPlugin.h"

namespace Platform::Os {

void AndroidBrowserChromeCustomTabs::OpenURL(const std::string& url, bool autoClose, bool fullscreen)
{
    (void)fullscreen;
    Core::Log("AndroidBrowserChromeCustomTabs.OpenURL:" + url);
    AndroidBrowserPlugin plugin{pluginName, false, true};
    plugin.Call("showWebView", {url, autoClose ? 1 : 0});
}

void AndroidBrowserChromeCustomTabs::Dismiss()
{
    // Unlike showWebView, closeWebView gets no activity argument, hence the second false.
    AndroidBrowserPlugin plugin{pluginName, false, false};
    plugin.Call("closeWebView");
}

} // namespace Platform::Os
