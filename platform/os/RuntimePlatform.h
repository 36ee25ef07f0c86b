#pragma once
// The platform the application runs on, as the engine names it. This build runs
// as a Linux player; tests may pretend to be another platform to reach the
// branches the other platforms take.

#include <optional>
#include <string_view>

namespace Platform::Os {

enum class RuntimePlatform {
    OSXEditor,
    OSXPlayer,
    WindowsPlayer,
    WindowsEditor,
    IPhonePlayer,
    Android,
    LinuxPlayer,
    LinuxEditor,
    WSAPlayer,
};

std::string_view RuntimePlatformName(RuntimePlatform platform);

class Runtime {
public:
    static RuntimePlatform platform();
    // None returns to the real platform.
    static void SetPlatformForTesting(std::optional<RuntimePlatform> platform);
};

} // namespace Platform::Os
