#pragma once
// The process-wide current browser: an AndroidBrowser until someone replaces it.

#include "platform/os/IBrowser.h"

#include <memory>

namespace Platform::Os {

class BrowserUtils {
public:
    static std::shared_ptr<IBrowser> PlatformBrowser();
    static void SetPlatformBrowser(std::shared_ptr<IBrowser> browser);
    // Back to a fresh AndroidBrowser.
    static void ResetForTesting();
};

} // namespace Platform::Os
