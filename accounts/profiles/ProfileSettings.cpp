/*
 * Compares and hashes settings by culture and avatar, and hands the three stored texts to a
 * visitor by name.
 */
#include "accounts/profiles/ProfileSettings.h"

#include <functional>

namespace Mirabon::AccountServices::Profiles {

namespace {

std::size_t TextHash(const std::string& text)
{
    return text.empty() ? 0 : std::hash<std::string>{}(text);
}

} // namespace

bool ProfileSettings::Equals(const Quillet::Profiles::IProfileMetadata& other) const
{
    return Equals(dynamic_cast<const ProfileSettings*>(&other));
}

bool ProfileSettings::Equals(const ProfileSettings* other) const
{
    // An entry of another type reaches this point as null from the cast, so it is unequal rather
    // than an error.
    if (other == nullptr) {
        return false;
    }
    return other == this || (cultureName == other->cultureName && avatar == other->avatar);
}

std::size_t ProfileSettings::GetHashCode() const
{
    // Leaves the version out, as Equals does, so that equal settings hash alike.
    return (TextHash(cultureName) * 397) ^ TextHash(avatar);
}

void ProfileSettings::VisitFields(Platform::Io::FieldVisitor& fields)
{
    fields.Field("cultureName", cultureName);
    fields.Field("avatar", avatar);
    fields.Field("version", version);
}

} // namespace Mirabon::AccountServices::Profiles
