/*
 * Joins a build setting and a resource name into a remote path, ignoring the profile.
 */
#include "accounts/profiles/sync/ProfileCloudResourcePathProvider.h"

#include "libs/appservices/buildenv/BuildEnv.h"

namespace Mirabon::AccountServices::Profiles::Sync {

std::string ApplicationBundleIdentifierCloudResourcePathProvider::GetRemoteResourcePath(
    const std::shared_ptr<Quillet::Profiles::IProfile>&, const std::string& resource) const
{
    // Without the setting the slash still stands: "state" gives "/state".
    return HLDN::Core::BuildEnv::instance().GetPref("BUILD_BUNDLE_ID").value_or("") + "/" + resource;
}

} // namespace Mirabon::AccountServices::Profiles::Sync
