/*
 * Joins the three parts exactly as given: "p1", "com.example.app" and "state" make
 * "p1/com.example.app/state".
 */
#include "profiles/profiles/synchronization/ProfileCloudStorageExtensions.h"

#include "platform/os/AndroidBridge.h"

namespace Quillet::Profiles::Synchronization::ProfileCloudStorageExtensions {

std::string GetCloudResourcePath(const IProfile& profile, const std::string& resource)
{
    return profile.Id() + "/" + Platform::Os::AndroidBridge::PackageName() + "/" + resource;
}

} // namespace Quillet::Profiles::Synchronization::ProfileCloudStorageExtensions
