#pragma once
// Where a profile's resources live in the cloud store: the profile id, the
// application's identifier (its package name) and the resource name, joined
// with "/".

#include "profiles/profiles/IProfile.h"

#include <string>

namespace Quillet::Profiles::Synchronization::ProfileCloudStorageExtensions {

// For the running application.
std::string GetCloudResourcePath(const IProfile& profile, const std::string& resource);

} // namespace Quillet::Profiles::Synchronization::ProfileCloudStorageExtensions
