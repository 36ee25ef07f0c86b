#pragma once
// A refused change of a profile manager. The message is a format text whose
// "{0}" becomes the text form of the profile concerned.

#include "profiles/profiles/IProfile.h"

#include <stdexcept>
#include <string>

namespace Quillet::Profiles {

class ProfileException : public std::runtime_error {
public:
    ProfileException(const std::string& format, const IProfile* profile);
};

} // namespace Quillet::Profiles
