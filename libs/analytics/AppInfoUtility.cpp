/*
 * Reads the app's identity and version from the build settings and maps platforms to the short
 * names "mac", "windows", "ios", "android" and "linux". Settings that cannot be read become empty
 * text, while a platform without a name is an error that throws.
 */
#include "libs/analytics/AppInfoUtility.h"

#include "libs/appservices/buildenv/BuildEnv.h"

namespace Mirabon::Analytics {

namespace {

// A missing key is the build settings' own error; here it reads as empty text so
// that analytics never stops the game.
std::string Pref(const char* key)
{
    const auto& env = HLDN::Core::BuildEnv::instance();
    // Two cases end as empty text: a key that is absent, caught here, and a key that is present
    // without a value, caught by value_or below.
    if (!env.ContainsPref(key)) {
        return {};
    }
    return env.GetPref(key).value_or(std::string());
}

// Serves the exception message only, so it names just the platforms for which GetPlatformName has
// no short name.
std::string PlatformText(AppInfoUtility::RuntimePlatform platform)
{
    using P = AppInfoUtility::RuntimePlatform;
    switch (platform) {
    case P::WebGLPlayer:
        return "WebGLPlayer";
    case P::PS4:
        return "PS4";
    case P::Switch:
        return "Switch";
    default:
        return "Unknown";
    }
}

} // namespace

std::string AppInfoUtility::GetBundleId()
{
    return Pref("BUILD_BUNDLE_ID");
}
std::string AppInfoUtility::GetVersion()
{
    return Pref("BUILD_VERSION");
}
std::string AppInfoUtility::GetFullVersion()
{
    return Pref("BUILD_VERSION_AND_NUMBER");
}

// The target is fixed at compile time, with Linux as the fallback. Each of the four choices has a
// short name, so this overload does not throw NotSupportedException, and the web client can call
// it during its start.
std::string AppInfoUtility::GetPlatformName()
{
#if defined(__ANDROID__)
    return GetPlatformName(RuntimePlatform::Android);
#elif defined(__APPLE__)
    return GetPlatformName(RuntimePlatform::OSXPlayer);
#elif defined(_WIN32)
    return GetPlatformName(RuntimePlatform::WindowsPlayer);
#else
    return GetPlatformName(RuntimePlatform::LinuxPlayer);
#endif
}

std::string AppInfoUtility::GetPlatformName(RuntimePlatform platform)
{
    using P = RuntimePlatform;
    switch (platform) {
    case P::OSXEditor:
    case P::OSXPlayer:
        return "mac";
    case P::WindowsPlayer:
    case P::WindowsEditor:
        return "windows";
    case P::IPhonePlayer:
    case P::tvOS:
        return "ios";
    case P::Android:
        return "android";
    case P::LinuxPlayer:
    case P::LinuxEditor:
        return "linux";
    default:
        break;
    }
    throw NotSupportedException(PlatformText(platform) + " is not a platform supported by the AppUpdateService");
}

} // namespace Mirabon::Analytics
