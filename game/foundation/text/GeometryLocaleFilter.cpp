/*
 * Answers the shell's yes-or-no question through TextManager; the language found along the way is
 * dropped.
 */
#include "game/foundation/text/GeometryLocaleFilter.h"

#include "game/foundation/text/TextManager.h"

namespace Mirabon::Zovudedu::Localization {

bool GeometryLocaleFilter::IsSupportedLocale(const std::string& locale) const
{
    TextManager::Language language = TextManager::Language::English;
    return TextManager::IsSupportedLocale(locale, language);
}

} // namespace Mirabon::Zovudedu::Localization
