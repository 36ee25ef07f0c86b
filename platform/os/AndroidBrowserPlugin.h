#pragma once
// Calls one method of a browser plug-in object through the Android bridge: the
// plug-in class and the player's current activity are looked up, the class's
// static "mainActivity" is set to the activity when asked, "getInstance" gives the
// plug-in object, and the method is called on it. Every bridge object is released
// when the call ends, also when a step fails; the failure reaches the caller.

#include "platform/os/AndroidBridge.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Platform::Os {

struct AndroidBrowserPlugin {
    explicit AndroidBrowserPlugin(std::string pluginClass, bool setMainActivity = true, bool activityFirst = false)
        : pluginClass(std::move(pluginClass)), setMainActivity(setMainActivity), activityFirst(activityFirst)
    {
    }

    std::string pluginClass;
    bool setMainActivity = true;
    // The activity goes before the other arguments.
    bool activityFirst = false;
    // Called with the method and the plug-in class's text before the instance is fetched.
    std::function<void(const std::string& method, const std::string& pluginClassText)> beforeInstance;

    void Call(const std::string& method, std::vector<AndroidValue> args = {}) const;
};

} // namespace Platform::Os
