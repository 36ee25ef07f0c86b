/*
 * Maps the device's language, or a stored name, to one of the game's languages. Both lookups end
 * in a fallback instead of an error: English for the device, the caller's default for a name. The
 * names compared are those of TextManager's table, so renaming a row there changes which strings
 * are recognised here.
 */
#include "game/foundation/text/LanguageUtility.h"

#include "platform/os/SystemLanguage.h"

namespace Mirabon::Zovudedu::Localization {

using Platform::Os::SystemLanguage;

// The system's language has no regional variants in this switch, so two cases settle on the one
// translation the game has: Chinese gives ChineseTraditional and Portuguese gives
// BrazilianPortuguese. A language added to the game needs a case here too, or devices set to it
// start in English.
TextManager::Language LanguageUtility::DefaultSystemLanguage()
{
    switch (Platform::Os::SystemLanguages::Current()) {
    case SystemLanguage::Basque:
        return Language::Basque;
    case SystemLanguage::Chinese:
        return Language::ChineseTraditional;
    case SystemLanguage::Czech:
        return Language::Czech;
    case SystemLanguage::Danish:
        return Language::Danish;
    case SystemLanguage::Dutch:
        return Language::Dutch;
    case SystemLanguage::Estonian:
        return Language::Estonian;
    case SystemLanguage::Finnish:
        return Language::Finnish;
    case SystemLanguage::French:
        return Language::French;
    case SystemLanguage::German:
        return Language::German;
    case SystemLanguage::Hungarian:
        return Language::Hungarian;
    case SystemLanguage::Italian:
        return Language::Italian;
    case SystemLanguage::Japanese:
        return Language::Japanese;
    case SystemLanguage::Korean:
        return Language::Korean;
    case SystemLanguage::Lithuanian:
        return Language::Lithuanian;
    case SystemLanguage::Norwegian:
        return Language::Norwegian;
    case SystemLanguage::Polish:
        return Language::Polish;
    case SystemLanguage::Portuguese:
        return Language::BrazilianPortuguese;
    case SystemLanguage::Romanian:
        return Language::Romanian;
    case SystemLanguage::Russian:
        return Language::Russian;
    case SystemLanguage::Spanish:
        return Language::Spanish;
    case SystemLanguage::Swedish:
        return Language::Swedish;
    case SystemLanguage::Turkish:
        return Language::Turkish;
    case SystemLanguage::Ukrainian:
        return Language::Ukrainian;
    default:
        return Language::English;
    }
}

TextManager::Language LanguageUtility::StringToLanguage(std::optional<std::string_view> name, Language defaultLanguage)
{
    if (!name) {
        return defaultLanguage;
    }
    // The bound is inclusive, so Language::Max is compared as well and the name "Max" yields it
    // rather than the default. The comparison is case-sensitive: "French" is found, "french" gives
    // the default.
    for (int i = 0; i <= TextManager::LanguageCount; ++i) {
        const auto language = static_cast<Language>(i);
        if (TextManager::LanguageName(language) == *name) {
            return language;
        }
    }
    return defaultLanguage;
}

} // namespace Mirabon::Zovudedu::Localization
