/*
 * Finds a key by a linear scan with exact, case-sensitive comparison; an empty bundle gives false.
 */
#include "libs/localisation/plugin/text/LocalizationTextBundle.h"

#include <algorithm>

namespace HLDN::Zezireduzoziz::Plugin {

bool LocalizationTextBundle::ContainsKey(const std::string& key) const
{
    return std::any_of(localizations.begin(), localizations.end(), [&](const auto& r) { return r->Key() == key; });
}

} // namespace HLDN::Zezireduzoziz::Plugin
