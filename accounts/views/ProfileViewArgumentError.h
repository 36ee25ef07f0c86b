#pragma once
// A failing call of a profile list or the carousel: an argument error whose
// message names what was wrong. Nothing was changed before the check.

#include <stdexcept>

namespace Mirabon::AccountServices::Profiles {

class ProfileViewArgumentError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

} // namespace Mirabon::AccountServices::Profiles
