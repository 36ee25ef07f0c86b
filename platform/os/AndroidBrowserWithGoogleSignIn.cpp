#include "platform/os/AndroidBrowserWithGoogleSignIn.h"

#include "platform/core/Log.h"
#include "platform/os/AndroidBrowserPlugin.h"
#include "platform/os/Browser.h"

namespace Platform::Os {

namespace {

void CallPlugin(const std::string& method, std::vector<AndroidValue> args = {})
{
    AndroidBrowserPlugin plugin{AndroidBrowserWithGoogleSignIn::pluginName};
    plugin.beforeInstance = [&method](const std::string& pluginClass) {
        Core::Log("CallPluginMethod:" + method + "  --pluginClass:" + pluginClass);
    };
    plugin.Call(method, std::move(args));
}

} // namespace

void AndroidBrowserWithGoogleSignIn::OpenURL(const std::string& url, bool autoClose, bool fullscreen)
{
    usingFullscreen = fullscreen;
    if (!fullscreen) {
        Browser::OpenUrl(url);
        return;
    }
    CallPlugin("showWebView", {url, autoClose ? 1 : 0});
}

void AndroidBrowserWithGoogleSignIn::Dismiss()
{
    if (usingFullscreen) {
        CallPlugin("closeWebView");
    }
}

void AndroidBrowserWithGoogleSignIn::ClearBrowsingData()
{
    if (usingFullscreen) {
        CallPlugin("clearBrowsingData");
    }
}

void AndroidBrowserWithGoogleSignIn::NotifyGoogleAuthToken(const std::string& token, const std::string& email)
{
    if (usingFullscreen) {
        CallPlugin("notifyGoogleAuthToken", {token, email});
    }
}

void AndroidBrowserWithGoogleSignIn::NotifyGoogleAuthError(const std::string& authError)
{
    if (usingFullscreen) {
        Core::Log("AndroidBrowserWithGoogleSignIn NotifyGoogleAuthError:" + authError);
        CallPlugin("notifyGoogleAuthError", {authError});
    }
}

void AndroidBrowserWithGoogleSignIn::EscapeKeyPressed()
{
    if (usingFullscreen) {
        CallPlugin("escapeKeyPressed");
    }
}

} // namespace Platform::Os
