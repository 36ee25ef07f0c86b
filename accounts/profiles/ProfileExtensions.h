#pragma once
// The school services' reading and writing of a profile's culture, avatar and
// classes. Each uses the profile's first entry of its type, appending a new one
// first when there is none, so even a read adds an entry. None announces the
// change: callers persist through the manager's Update or a synchronised update.

#include "accounts/profiles/ProfileGroupMetadata.h"
#include "accounts/profiles/ProfileSettings.h"

#include "profiles/profiles/IProfileManager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Mirabon::AccountServices::Profiles::ProfileExtensions {

using ProfilePtr = std::shared_ptr<Quillet::Profiles::IProfile>;

// The id of the class of profiles that exist only on this device.
inline constexpr const char* LocalGroupId = "local";
// The text key of the local class's name.
inline constexpr const char* LocalClassLabelKey = "Mirabon.Profiles.LocalClassLabel";

// The services' text lookup for the local class's name; the key itself until the
// composition root sets one.
using TextLookup = std::function<std::string(const std::string& key)>;
void SetTextLookup(TextLookup lookup);

bool ContainsProfile(const Quillet::Profiles::IProfileManager& manager, const std::string& id);

std::shared_ptr<ProfileSettings> Settings(Quillet::Profiles::IProfile& profile);
std::shared_ptr<ProfileGroupMetadata> GroupMetadata(Quillet::Profiles::IProfile& profile);

std::string GetCultureName(Quillet::Profiles::IProfile& profile);
void SetCultureName(Quillet::Profiles::IProfile& profile, std::string name);
// Throws the platform's culture error for an absent or unknown name.
Platform::Os::CultureInfo GetCulture(Quillet::Profiles::IProfile& profile);
void SetCulture(Quillet::Profiles::IProfile& profile, const Platform::Os::CultureInfo& culture);
std::string GetAvatar(Quillet::Profiles::IProfile& profile);
void SetAvatar(Quillet::Profiles::IProfile& profile, std::string key);
std::string GetVersion(Quillet::Profiles::IProfile& profile);

std::vector<GroupInfo>& GetGroups(Quillet::Profiles::IProfile& profile);
void SetGroups(Quillet::Profiles::IProfile& profile, const std::vector<GroupInfo>& classes);
void AddGroup(Quillet::Profiles::IProfile& profile, const GroupInfo& group);
// A new local class: id "local", the translated label, no code.
GroupInfo LocalGroup();
void AddLocalGroup(Quillet::Profiles::IProfile& profile);
// No class of the profile is the local one; a profile without classes is online.
bool IsOnline(Quillet::Profiles::IProfile& profile);

} // namespace Mirabon::AccountServices::Profiles::ProfileExtensions

namespace Mirabon::AccountServices::Profiles {

// Where a profile's own file of a product lives: the persistent data folder, the
// product folder, "profile_" + id + ".json".
struct ProfileStorageUtility {
    static std::string ProfileStoragePath(const Quillet::Profiles::IProfile& profile, const std::string& product);
};

// The entry types in the type registry, under the services' full names.
void RegisterProfileMetadataTypes();

} // namespace Mirabon::AccountServices::Profiles
