/*
 * Replaces, compares and serialises a profile's list of classes; the reference form of Equals
 * casts its argument and leaves the comparison to the pointer form.
 */
#include "accounts/profiles/ProfileGroupMetadata.h"

#include <functional>

namespace Mirabon::AccountServices::Profiles {

void ProfileGroupMetadata::SetGroups(const std::vector<GroupInfo>& classes)
{
    groups.clear();
    groups.insert(groups.end(), classes.begin(), classes.end());
}

bool ProfileGroupMetadata::Equals(const Quillet::Profiles::IProfileMetadata& other) const
{
    // Another entry type casts to null, which the pointer overload answers with false; a pointer
    // cast does not throw.
    return Equals(dynamic_cast<const ProfileGroupMetadata*>(&other));
}

bool ProfileGroupMetadata::Equals(const ProfileGroupMetadata* other) const
{
    return other != nullptr && (other == this || groups == other->groups);
}

std::size_t ProfileGroupMetadata::GetHashCode() const
{
    return std::hash<const void*>{}(&groups);
}

void ProfileGroupMetadata::VisitFields(Platform::Io::FieldVisitor& fields)
{
    fields.Field("groups", groups);
}

} // namespace Mirabon::AccountServices::Profiles
