#include "platform/os/CultureInfo.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>

namespace Platform::Os {

namespace {

std::string Utf8(const icu::UnicodeString& s)
{
    std::string out;
    s.toUTF8String(out);
    return out;
}

// ICU answers a code it has no name for with the code itself: that is how an
// unknown language, script or region shows.
bool Named(const char* code, const icu::UnicodeString& displayed)
{
    return code[0] == '\0' || Utf8(displayed) != code;
}

} // namespace

CultureInfo::CultureInfo(std::string_view name)
{
    if (name.empty()) {
        *this = InvariantCulture();
        return;
    }
    // Only the "-" form is a culture name here; ICU would read "fr_FR" as a private tag.
    if (name.find('_') != std::string_view::npos) {
        throw CultureNotFoundException(std::string(name));
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale =
        icu::Locale::forLanguageTag(icu::StringPiece(name.data(), static_cast<int32_t>(name.size())), status);
    if (U_FAILURE(status) || locale.isBogus() || locale.getLanguage()[0] == '\0') {
        throw CultureNotFoundException(std::string(name));
    }
    const icu::Locale& english = icu::Locale::getEnglish();
    icu::UnicodeString language, script, country;
    locale.getDisplayLanguage(english, language);
    locale.getDisplayScript(english, script);
    locale.getDisplayCountry(english, country);
    if (!Named(locale.getLanguage(), language) || !Named(locale.getScript(), script) ||
        !Named(locale.getCountry(), country)) {
        throw CultureNotFoundException(std::string(name));
    }
    m_Name = locale.toLanguageTag<std::string>(status);
    if (U_FAILURE(status)) {
        throw CultureNotFoundException(std::string(name));
    }
    icu::UnicodeString display;
    locale.getDisplayName(english, display);
    m_DisplayName = Utf8(display);
    m_TwoLetterISOLanguageName = locale.getLanguage();
    m_IsNeutral = locale.getCountry()[0] == '\0';
}

const CultureInfo& CultureInfo::InvariantCulture()
{
    static const CultureInfo invariant = [] {
        CultureInfo c;
        c.m_DisplayName = "Invariant Language (Invariant Country)";
        c.m_TwoLetterISOLanguageName = "iv";
        return c;
    }();
    return invariant;
}

const std::vector<CultureInfo>& CultureInfo::GetCultures(CultureTypes types)
{
    struct Lists {
        std::vector<CultureInfo> neutral, specific, all;
    };
    static const Lists lists = [] {
        Lists l;
        int32_t count = 0;
        const icu::Locale* available = icu::Locale::getAvailableLocales(count);
        for (int32_t i = 0; i < count; ++i) {
            // Variants ("en_US_POSIX") are not cultures of their own.
            if (available[i].getVariant()[0] != '\0') {
                continue;
            }
            UErrorCode status = U_ZERO_ERROR;
            const std::string tag = available[i].toLanguageTag<std::string>(status);
            if (U_FAILURE(status)) {
                continue;
            }
            try {
                CultureInfo culture(tag);
                (culture.IsNeutralCulture() ? l.neutral : l.specific).push_back(std::move(culture));
            } catch (const CultureNotFoundException&) {
                // A catalogue entry without names of its own is not offered.
            }
        }
        std::sort(l.specific.begin(), l.specific.end(),
                  [](const CultureInfo& a, const CultureInfo& b) { return a.Name() < b.Name(); });
        l.all = l.neutral;
        l.all.insert(l.all.end(), l.specific.begin(), l.specific.end());
        return l;
    }();
    switch (types) {
    case CultureTypes::NeutralCultures:
        return lists.neutral;
    case CultureTypes::SpecificCultures:
        return lists.specific;
    case CultureTypes::AllCultures:
        break;
    }
    return lists.all;
}

} // namespace Platform::Os
