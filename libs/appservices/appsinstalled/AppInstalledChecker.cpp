#include "libs/appservices/appsinstalled/AppInstalledChecker.h"

#include "platform/os/AndroidBridge.h"

namespace HLDN::AppsInstalled {

bool AppInstalledChecker::IsAppInstalled(const std::string& packageId)
{
    using Platform::Os::AndroidBridge;
    // Every reference obtained here is released when it goes out of scope, whatever the outcome.
    try {
        const auto player = AndroidBridge::FindClass(AndroidBridge::PlayerClassName());
        const auto activity = player->GetStaticObject("currentActivity");
        if (!activity) {
            return false;
        }
        const auto packageManager = activity->CallObject("getPackageManager");
        if (!packageManager) {
            return false;
        }
        // A package that is not installed is reported as an error.
        const auto info = packageManager->CallObject("getPackageInfo", {packageId, 0});
        return info != nullptr;
    } catch (...) {
        return false;
    }
}

} // namespace HLDN::AppsInstalled
