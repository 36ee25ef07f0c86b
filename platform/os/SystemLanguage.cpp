/*
 * Turns a locale name into a SystemLanguage by lower-casing it, cutting it at the first separator
 * and looking the leading part up in a table; Chinese is settled separately, from what follows the
 * separator. Current takes the user's first preferred locale from SDL and sends it through the
 * same parser, unless an answer has been forced. That forced answer is the only state kept between
 * calls.
 */
#include "platform/os/SystemLanguage.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

namespace Platform::Os {

namespace {

// Handed out by reference, so SetForTesting writes the same object that Current reads. Empty means
// that the system is asked.
std::optional<SystemLanguage>& Override()
{
    static std::optional<SystemLanguage> language;
    return language;
}

std::string Lower(std::string_view s)
{
    std::string out(s);
    // The lambda takes unsigned char because std::tolower is undefined for the negative values a
    // plain char can hold, such as the bytes of non-ASCII text.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Keys are lower case, to match the lower-cased input. Several codes may give one value, as "he"
// and "iw" do. "zh" is absent because it is handled before the lookup.
constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},        {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian},    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},
    {"no", SystemLanguage::Norwegian},     {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},       {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},    {"hi", SystemLanguage::Hindi},
};

} // namespace

SystemLanguage SystemLanguages::FromLocaleName(std::string_view locale)
{
    const std::string name = Lower(locale);
    // "fr_FR.UTF-8" is cut into "fr" and "fr.utf-8".
    const std::size_t cut = name.find_first_of("-_.@");
    const std::string language = name.substr(0, cut);
    // Without a separator cut is npos, and npos + 1 wraps to 0, which would give the whole name
    // again as the rest.
    const std::string rest = cut == std::string::npos ? std::string() : name.substr(cut + 1);
    if (language == "zh") {
        if (rest.empty()) {
            return SystemLanguage::Chinese;
        }
        // The script counts anywhere in the rest, a region only at its start: "hant-hk" and "tw"
        // are traditional, while "hans-hk" stays simplified, as does any other rest.
        const bool traditional = rest.find("hant") != std::string::npos || rest.rfind("tw", 0) == 0 ||
                                 rest.rfind("hk", 0) == 0 || rest.rfind("mo", 0) == 0;
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    for (const auto& [code, value] : kCodes) {
        if (language == code) {
            return value;
        }
    }
    return SystemLanguage::Unknown;
}

SystemLanguage SystemLanguages::Current()
{
    if (Override()) {
        return *Override();
    }
    SDL_Locale* locales = SDL_GetPreferredLocales();
    SystemLanguage result = SystemLanguage::Unknown;
    // SDL may return null, and it ends the list with an entry whose language is null, so both are
    // checked before the first entry is used.
    if (locales && locales[0].language) {
        std::string name = locales[0].language;
        if (locales[0].country) {
            name += "-";
            name += locales[0].country;
        }
        result = FromLocaleName(name);
    }
    // SDL leaves the list to the caller to free. This comes after the parsing, which needs the
    // strings only through their copy in name.
    SDL_free(locales);
    return result;
}

void SystemLanguages::SetForTesting(std::optional<SystemLanguage> language)
{
    Override() = language;
}

} // namespace Platform::Os
