#pragma once
// The family shell's locale filter for this game: a locale is offered when the
// game has a language for it.

#include "family/screens/ProjectLocaleFilter.h"

#include <string>

namespace Mirabon::Zovudedu::Localization {

class GeometryLocaleFilter final : public QuilletFamily::ProjectLocaleFilter {
public:
    bool IsSupportedLocale(const std::string& locale) const override;
};

} // namespace Mirabon::Zovudedu::Localization
