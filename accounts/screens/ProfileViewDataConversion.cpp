/*
 * Builds a fresh view record from a profile, taking the avatar key and the groups through
 * ProfileExtensions.
 */
#include "accounts/screens/ProfileViewDataConversion.h"

#include "accounts/profiles/ProfileExtensions.h"

namespace Mirabon::AccountServices::Profiles {

ProfileViewData ToViewData(Quillet::Profiles::IProfile& profile, const ProfileAvatarBundle* bundle, bool interactable)
{
    ProfileViewData data;
    data.id = profile.Id();
    data.name = profile.Nickname();
    // Without a bundle the record has no picture; with one, an empty or unknown key also gives
    // null.
    data.avatar = bundle ? bundle->GetAvatar(ProfileExtensions::GetAvatar(profile)) : nullptr;
    data.selected = false;
    data.interactable = interactable;
    for (const auto& group : ProfileExtensions::GetGroups(profile)) {
        data.groups.emplace_back(group);
    }
    return data;
}

} // namespace Mirabon::AccountServices::Profiles
