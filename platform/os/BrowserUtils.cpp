/*
 * Holds the shared current browser, which is created on first use and can be swapped while
 * running.
 */
#include "platform/os/BrowserUtils.h"

#include "platform/os/AndroidBrowser.h"

namespace Platform::Os {

namespace {

std::shared_ptr<IBrowser>& Current()
{
    static std::shared_ptr<IBrowser> browser = std::make_shared<AndroidBrowser>();
    return browser;
}

} // namespace

std::shared_ptr<IBrowser> BrowserUtils::PlatformBrowser()
{
    // A shared_ptr copy, so a caller's browser stays alive after SetPlatformBrowser replaces it.
    return Current();
}

void BrowserUtils::SetPlatformBrowser(std::shared_ptr<IBrowser> browser)
{
    Current() = std::move(browser);
}

void BrowserUtils::ResetForTesting()
{
    Current() = std::make_shared<AndroidBrowser>();
}

} // namespace Platform::Os
