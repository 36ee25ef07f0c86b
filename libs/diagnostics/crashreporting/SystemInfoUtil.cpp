/*
 * Passes on the device model from the platform's system information, unaltered and uncached.
 */
#include "libs/diagnostics/crashreporting/SystemInfoUtil.h"

#include "platform/os/SystemInfo.h"

namespace HLDN::CrashReporting {

std::string SystemInfoUtil::GetDeviceModel()
{
    return Platform::Os::SystemInfo::deviceModel();
}

} // namespace HLDN::CrashReporting
