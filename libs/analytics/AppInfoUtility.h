#pragma once
// Build and platform facts for the analytics and update services.

#include <stdexcept>
#include <string>

namespace Mirabon::Analytics {

class NotSupportedException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AppInfoUtility {
public:
    enum class RuntimePlatform {
        OSXEditor,
        OSXPlayer,
        WindowsPlayer,
        WindowsEditor,
        IPhonePlayer,
        tvOS,
        Android,
        LinuxPlayer,
        LinuxEditor,
        WebGLPlayer,
        PS4,
        Switch
    };

    // The build settings' values; empty text when the setting is missing or null.
    static std::string GetBundleId();
    static std::string GetVersion();
    static std::string GetFullVersion();
    static std::string GetPlatformName();
    // Throws NotSupportedException for a platform without an update service.
    static std::string GetPlatformName(RuntimePlatform platform);
};

} // namespace Mirabon::Analytics
