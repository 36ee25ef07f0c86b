#pragma once
// A held profile as its views show it: id, nickname, the bundle's picture for
// its avatar key, not ticked, and its classes as groups.

#include "accounts/views/ProfileAvatarBundle.h"
#include "accounts/views/ProfileViewData.h"
#include "profiles/profiles/IProfile.h"

namespace Mirabon::AccountServices::Profiles {

ProfileViewData ToViewData(Quillet::Profiles::IProfile& profile, const ProfileAvatarBundle* bundle, bool interactable);

} // namespace Mirabon::AccountServices::Profiles
