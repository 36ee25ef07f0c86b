/*
 * Adds sign-in notices to the web-view browser, on a plug-in helper that carries a logging hook.
 * The notices go through CallIfFullscreen, so they reach the plug-in only while the last OpenURL
 * was full screen.
 */
#include "platform/os/AndroidBrowserWithGoogleSignIn.h"

#include "platform/core/Log.h"

namespace Platform::Os {

namespace {

AndroidBrowserPlugin LoggedPlugin()
{
    AndroidBrowserPlugin plugin(AndroidBrowserWithGoogleSignIn::pluginName);
    // Runs before getInstance, so the line is logged even when fetching the instance then fails.
    plugin.beforeInstance = [](const std::string& method, const std::string& pluginClass) {
        Core::Log("CallPluginMethod:" + method + "  --pluginClass:" + pluginClass);
    };
    return plugin;
}

} // namespace

AndroidBrowserWithGoogleSignIn::AndroidBrowserWithGoogleSignIn() : AndroidBrowser(LoggedPlugin()) {}

void AndroidBrowserWithGoogleSignIn::NotifyGoogleAuthToken(const std::string& token, const std::string& email)
{
    CallIfFullscreen("notifyGoogleAuthToken", {token, email});
}

void AndroidBrowserWithGoogleSignIn::NotifyGoogleAuthError(const std::string& authError)
{
    // The same test as in CallIfFullscreen, so an error that is not passed on is not logged here.
    if (usingFullscreen) {
        Core::Log("AndroidBrowserWithGoogleSignIn NotifyGoogleAuthError:" + authError);
    }
    CallIfFullscreen("notifyGoogleAuthError", {authError});
}

void AndroidBrowserWithGoogleSignIn::EscapeKeyPressed()
{
    CallIfFullscreen("escapeKeyPressed");
}

} // namespace Platform::Os
