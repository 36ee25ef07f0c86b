/*
 * Looks up the plug-in class and the current activity afresh on each call, so a changed activity
 * is picked up by the next one.
 */
#include "platform/os/AndroidBrowserPlugin.h"

namespace Platform::Os {

void AndroidBrowserPlugin::Call(const std::string& method, std::vector<AndroidValue> args) const
{
    const auto pluginClassObject = AndroidBridge::FindClass(pluginClass);
    const auto player = AndroidBridge::FindClass(AndroidBridge::PlayerClassName());
    const auto activity = player->GetStaticObject("currentActivity");
    // Done before getInstance, so the static field is already in place when the instance is
    // fetched.
    if (setMainActivity) {
        pluginClassObject->SetStatic("mainActivity", activity);
    }
    if (beforeInstance) {
        beforeInstance(method, pluginClassObject->ClassName());
    }
    const auto instance = pluginClassObject->CallObject("getInstance");
    if (!instance) {
        throw AndroidJavaException("java.lang.NullPointerException: getInstance of " + pluginClass + " gave null");
    }
    // With {url, 1} the plug-in receives {activity, url, 1}; args is a by-value copy.
    if (activityFirst) {
        args.insert(args.begin(), activity);
    }
    instance->Call(method, args);
}

} // namespace Platform::Os
