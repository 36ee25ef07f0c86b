#pragma once
// The maker's embedded web-view browser plug-in; without full screen an address
// goes to the system browser instead, and closing or clearing then calls nothing.

#include "platform/os/IBrowser.h"

namespace Platform::Os {

class AndroidBrowser : public virtual IBrowser {
public:
    void OpenURL(const std::string& url, bool autoClose, bool fullscreen) override;
    void Dismiss() override;
    void ClearBrowsingData() override;

protected:
    bool usingFullscreen = false;
};

} // namespace Platform::Os
