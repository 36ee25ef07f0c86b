#pragma once
// The culture-aware text order of the account screens' lists: the user's
// culture where the machine has it, the plain byte order otherwise.

#include <string>

namespace Mirabon::AccountServices::Profiles {

bool TextLess(const std::string& a, const std::string& b);

} // namespace Mirabon::AccountServices::Profiles
