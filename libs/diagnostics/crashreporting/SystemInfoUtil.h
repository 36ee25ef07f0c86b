#pragma once
// Two device facts of the crash-reporting library.

#include <string>

namespace HLDN::CrashReporting {

class SystemInfoUtil {
public:
    static std::string GetDeviceModel();
    // No device identifier is ever read.
    static std::string GetDeviceUniqueIdentifier() { return "N/A"; }
};

} // namespace HLDN::CrashReporting
