#pragma once
// The iOS browsers: sign-in on iOS goes through the system's own sheet, so every
// operation here does nothing.

#include "platform/os/IBrowser.h"

namespace Platform::Os {

class IOSBrowserWithGoogleSignIn : public IBrowserWithGoogleSignIn {
public:
    void OpenURL(const std::string&, bool, bool) override {}
    void Dismiss() override {}
    void ClearBrowsingData() override {}
    void NotifyGoogleAuthToken(const std::string&, const std::string&) override {}
    void NotifyGoogleAuthError(const std::string&) override {}
};

class IOSBrowserDialog : public IBrowserDialog {
public:
    void OpenURL(const std::string&) override {}
    void Dismiss() override {}
    void ClearBrowsingData() override {}
};

} // namespace Platform::Os
