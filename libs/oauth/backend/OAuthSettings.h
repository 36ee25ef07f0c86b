#pragma once
// The settings record of the per-frame sign-in client: the shared fields, and
// whether its browser opens full screen on iOS and on Android.

#include "libs/oauth/OAuthSettingsBase.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace HLDN::Backend::OAuth {

enum class IOSBrowserSettings { VisibleStatusBars = 0, Fullscreen = 1 };
enum class AndroidBrowserSettings { ExternalBrowserApp = 0, Fullscreen = 1 };

class OAuthSettings : public Quillet::OAuth::OAuthSettingsBase {
public:
    IOSBrowserSettings iOSBrowserSettings = IOSBrowserSettings::VisibleStatusBars;
    AndroidBrowserSettings androidBrowserSettings = AndroidBrowserSettings::ExternalBrowserApp;

    // The extra authorization parameters as key/value pairs, in list order.
    std::vector<std::pair<std::string, std::string>> AdditionalAuthorizationParameters() const;
    // A deep copy, written to JSON and read back.
    std::shared_ptr<OAuthSettings> Clone();

    void VisitFields(Platform::Io::FieldVisitor& fields) override;
};

} // namespace HLDN::Backend::OAuth
