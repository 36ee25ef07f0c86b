#include "platform/os/RuntimePlatform.h"

namespace Platform::Os {

namespace {

std::optional<RuntimePlatform>& Override()
{
    static std::optional<RuntimePlatform> value;
    return value;
}

} // namespace

std::string_view RuntimePlatformName(RuntimePlatform platform)
{
    switch (platform) {
    case RuntimePlatform::OSXEditor:
        return "OSXEditor";
    case RuntimePlatform::OSXPlayer:
        return "OSXPlayer";
    case RuntimePlatform::WindowsPlayer:
        return "WindowsPlayer";
    case RuntimePlatform::WindowsEditor:
        return "WindowsEditor";
    case RuntimePlatform::IPhonePlayer:
        return "IPhonePlayer";
    case RuntimePlatform::Android:
        return "Android";
    case RuntimePlatform::LinuxPlayer:
        return "LinuxPlayer";
    case RuntimePlatform::LinuxEditor:
        return "LinuxEditor";
    case RuntimePlatform::WSAPlayer:
        return "WSAPlayer";
    }
    return "Unknown";
}

RuntimePlatform Runtime::platform()
{
    return Override().value_or(RuntimePlatform::LinuxPlayer);
}

void Runtime::SetPlatformForTesting(std::optional<RuntimePlatform> platform)
{
    Override() = platform;
}

} // namespace Platform::Os
