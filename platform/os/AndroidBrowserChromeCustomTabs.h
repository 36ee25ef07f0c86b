#pragma once
// The maker's custom-tabs plug-in: it opens every address itself, full screen or
// not, takes the activity as its first argument, and keeps no browsing data.

#include "platform/os/IBrowser.h"

namespace Platform::Os {

class AndroidBrowserChromeCustomTabs : public IBrowser {
public:
    static constexpr const char* pluginName = "com.quillet.quilletfamily.browser.AndroidChromeCustomTabs";

    void OpenURL(const std::string& url, bool autoClose, bool fullscreen) override;
    void Dismiss() override;
    void ClearBrowsingData() override {}
};

} // namespace Platform::Os
