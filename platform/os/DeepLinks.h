#pragma once
// The platform's side of deep links: the address the app was launched with, and
// the event raised on the main thread for every address opened into the running
// app. This machine has no platform delivery, so the host (or a test) hands them
// in through SetLaunchUrl and Activate.

#include "platform/core/Event.h"

#include <string>

namespace Platform::Os {

class DeepLinks {
public:
    static const std::string& LaunchUrl();
    static void SetLaunchUrl(std::string url);
    static Core::Event<const std::string&>& Activated();
    static void Activate(const std::string& url);
    // No launch address, no handlers.
    static void ResetForTesting();
};

} // namespace Platform::Os
