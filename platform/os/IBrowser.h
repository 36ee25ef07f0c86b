#pragma once
// The browsers a sign-in page is shown in: the system browser or the maker's
// Android browser plug-ins (an embedded web view, one with Google account sign-in,
// custom tabs). One process-wide browser is current (BrowserUtils).

#include <string>

namespace Platform::Os {

class IBrowser {
public:
    virtual ~IBrowser() = default;
    virtual void OpenURL(const std::string& url, bool autoClose, bool fullscreen) = 0;
    virtual void Dismiss() = 0;
    virtual void ClearBrowsingData() = 0;
};

class IBrowserWithGoogleSignIn : public virtual IBrowser {
public:
    virtual void NotifyGoogleAuthToken(const std::string& token, const std::string& email) = 0;
    virtual void NotifyGoogleAuthError(const std::string& authError) = 0;
};

class IBrowserDialog {
public:
    virtual ~IBrowserDialog() = default;
    virtual void OpenURL(const std::string& url) = 0;
    virtual void Dismiss() = 0;
    virtual void ClearBrowsingData() = 0;
};

} // namespace Platform::Os
