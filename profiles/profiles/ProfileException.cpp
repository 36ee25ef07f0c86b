/*
 * Formats the whole message during construction, so the exception keeps no pointer to the profile.
 */
#include "profiles/profiles/ProfileException.h"

#include "platform/core/Format.h"

namespace Quillet::Profiles {

ProfileException::ProfileException(const std::string& format, const IProfile* profile)
    : std::runtime_error(Platform::Core::Format(format, ProfileText(profile)))
{
}

} // namespace Quillet::Profiles
