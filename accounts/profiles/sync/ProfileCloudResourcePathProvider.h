#pragma once
// Where a school profile's resources live in the cloud store. The store keeps
// each profile's resources apart by the profile's own cloud token, so the path
// names only the build and the resource: every profile has the same paths.

#include "profiles/profiles/IProfile.h"

#include <memory>
#include <string>

namespace Mirabon::AccountServices::Profiles::Sync {

class IProfileCloudResourcePathProvider {
public:
    virtual ~IProfileCloudResourcePathProvider() = default;
    virtual std::string GetRemoteResourcePath(const std::shared_ptr<Quillet::Profiles::IProfile>& profile,
                                              const std::string& resource) const = 0;
};

// The build setting "BUILD_BUNDLE_ID", "/", the resource ("state", "metadata").
class ApplicationBundleIdentifierCloudResourcePathProvider final : public IProfileCloudResourcePathProvider {
public:
    std::string GetRemoteResourcePath(const std::shared_ptr<Quillet::Profiles::IProfile>& profile,
                                      const std::string& resource) const override;
};

} // namespace Mirabon::AccountServices::Profiles::Sync
