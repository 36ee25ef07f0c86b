/*
 * Copies a back-end class into a group and hashes groups for use as keys in unordered containers.
 */
#include "accounts/views/ProfileViewData.h"

#include "libs/userbackend/UserInfo.h"

#include <functional>

namespace Mirabon::AccountServices::Profiles {

ProfileViewData::Group::Group(const HLDN::Backend::UserBackend::GroupInfo& info)
    : id(info.id), name(info.name), code(info.code)
{
}

std::size_t ProfileViewData::Group::Hash() const
{
    // Equal groups hash alike; overflow of the unsigned sum just wraps.
    std::size_t h = 17;
    for (const std::string* part : {&id, &name, &code}) {
        h = h * 31 + std::hash<std::string>{}(*part);
    }
    return h;
}

} // namespace Mirabon::AccountServices::Profiles
