#pragma once
// Whether another application is installed on the Android device, by its
// package id, asked of the Android package manager.

#include <string>

namespace HLDN::AppsInstalled {

class AppInstalledChecker {
public:
    // Never throws: any failure on the way counts as not installed.
    static bool IsAppInstalled(const std::string& packageId);
};

} // namespace HLDN::AppsInstalled
