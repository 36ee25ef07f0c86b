/*
 * Gives profiles their account-specific data and decides where they are stored. Settings and
 * groups live in two metadata objects attached to the profile; the accessors fetch these, creating
 * them when missing, and pass the call on. The name of the local group comes from a process-wide
 * text lookup that can be set from outside. The metadata types are entered in the type registry by
 * a separate call that does its work once.
 */
#include "accounts/profiles/ProfileExtensions.h"

#include "profiles/profiles/ProfileExtensions.h"
#include "profiles/profiles/ProfileTypes.h"

#include "libs/userbackend/UserInfo.h"
#include "platform/core/TypeRegistry.h"
#include "platform/io/DataFolder.h"

#include <algorithm>

namespace Mirabon::AccountServices::Profiles::ProfileExtensions {

namespace {

TextLookup& Lookup()
{
    // Created on first use, so it is ready whatever order static objects start in. It holds no
    // function until one is set.
    static TextLookup lookup;
    return lookup;
}

} // namespace

void SetTextLookup(TextLookup lookup)
{
    Lookup() = std::move(lookup);
}

bool ContainsProfile(const Quillet::Profiles::IProfileManager& manager, const std::string& id)
{
    return manager.Get(id) != nullptr;
}

// Even a plain read may attach new settings to the profile, which is why the getters take it as
// non-const.
std::shared_ptr<ProfileSettings> Settings(Quillet::Profiles::IProfile& profile)
{
    return Quillet::Profiles::GetOrCreate<ProfileSettings>(profile);
}

std::shared_ptr<ProfileGroupMetadata> GroupMetadata(Quillet::Profiles::IProfile& profile)
{
    return Quillet::Profiles::GetOrCreate<ProfileGroupMetadata>(profile);
}

std::string GetCultureName(Quillet::Profiles::IProfile& profile)
{
    return Settings(profile)->CultureName();
}
void SetCultureName(Quillet::Profiles::IProfile& profile, std::string name)
{
    Settings(profile)->SetCultureName(std::move(name));
}
Platform::Os::CultureInfo GetCulture(Quillet::Profiles::IProfile& profile)
{
    return Settings(profile)->Culture();
}
void SetCulture(Quillet::Profiles::IProfile& profile, const Platform::Os::CultureInfo& culture)
{
    Settings(profile)->SetCulture(culture);
}
std::string GetAvatar(Quillet::Profiles::IProfile& profile)
{
    return Settings(profile)->Avatar();
}
void SetAvatar(Quillet::Profiles::IProfile& profile, std::string key)
{
    Settings(profile)->SetAvatar(std::move(key));
}
std::string GetVersion(Quillet::Profiles::IProfile& profile)
{
    return Settings(profile)->Version();
}

// The reference leads into the profile's metadata and is no copy: changes made through it change
// the profile's groups, and it is valid only as long as that metadata object lives.
std::vector<GroupInfo>& GetGroups(Quillet::Profiles::IProfile& profile)
{
    return GroupMetadata(profile)->Groups();
}
void SetGroups(Quillet::Profiles::IProfile& profile, const std::vector<GroupInfo>& classes)
{
    GroupMetadata(profile)->SetGroups(classes);
}
void AddGroup(Quillet::Profiles::IProfile& profile, const GroupInfo& group)
{
    GroupMetadata(profile)->AddGroup(group);
}

GroupInfo LocalGroup()
{
    GroupInfo group;
    group.id = LocalGroupId;
    const TextLookup& lookup = Lookup();
    // Calling an empty std::function throws, so without a lookup the label's key itself serves as
    // the name.
    group.name = lookup ? lookup(LocalClassLabelKey) : std::string(LocalClassLabelKey);
    return group;
}

void AddLocalGroup(Quillet::Profiles::IProfile& profile)
{
    AddGroup(profile, LocalGroup());
}

// A profile is online when none of its groups is the local one. With no groups at all it counts as
// online; after AddLocalGroup it does not.
bool IsOnline(Quillet::Profiles::IProfile& profile)
{
    const auto& groups = GetGroups(profile);
    return std::none_of(groups.begin(), groups.end(), [](const GroupInfo& g) { return g.id == LocalGroupId; });
}

} // namespace Mirabon::AccountServices::Profiles::ProfileExtensions

namespace Mirabon::AccountServices::Profiles {

std::string ProfileStorageUtility::ProfileStoragePath(const Quillet::Profiles::IProfile& profile,
                                                      const std::string& product)
{
    // The id is joined as a file name, never as a path: one holding "/" stays in
    // the product folder; a product climbing out of the data folder throws.
    std::string name = "profile_" + profile.Id() + ".json";
    // Both kinds of slash are replaced, on every platform: the id "a/b" gives "profile_a_b.json".
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == '/' || c == '\\'; }, '_');
    return (Platform::Io::DataFolder::Join(product) / name).string();
}

void RegisterProfileMetadataTypes()
{
    // The initialiser of a local static runs once, even with several threads calling, so repeated
    // calls register nothing twice.
    static const bool registered = [] {
        using Platform::Core::TypeRegistry;
        Quillet::Profiles::RegisterTypes();
        HLDN::Backend::UserBackend::UserInfoBase::RegisterTypes();
        TypeRegistry::Register<ProfileSettings, Quillet::Profiles::Synchronization::Metadata::IProfileCloudMetadata>(
            "Mirabon.AccountServices.Profiles.ProfileSettings");
        TypeRegistry::Register<ProfileGroupMetadata, Quillet::Profiles::IProfileMetadata>(
            "Mirabon.AccountServices.Profiles.ProfileGroupMetadata");
        return true;
    }();
    (void)registered;
}

} // namespace Mirabon::AccountServices::Profiles
