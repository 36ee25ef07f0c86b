#pragma once
// The game language for the device's language, or for a language's name.

#include "game/foundation/text/TextManager.h"

#include <optional>
#include <string_view>

namespace Mirabon::Zovudedu::Localization {

class LanguageUtility {
public:
    using Language = TextManager::Language;

    // English for every system language the game has no translation for.
    static Language DefaultSystemLanguage();
    // The language whose enumeration name is exactly `name`; the default for a
    // missing or unknown name.
    static Language StringToLanguage(std::optional<std::string_view> name, Language defaultLanguage);
};

} // namespace Mirabon::Zovudedu::Localization
