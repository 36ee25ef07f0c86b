#pragma once
// The device's interface language, as the system reports it.

#include <optional>
#include <string_view>

namespace Platform::Os {

enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Hindi,
    Unknown
};

class SystemLanguages {
public:
    // The first preferred language of the user, Unknown when the system names none.
    static SystemLanguage Current();

    // A locale name such as "pt-BR", "zh_TW" or "nb": the language it names. A
    // Chinese locale with a script or region gives the simplified or traditional
    // form, a bare "zh" the generic one.
    static SystemLanguage FromLocaleName(std::string_view locale);

    // Tests fix the answer of Current; none restores the system's.
    static void SetForTesting(std::optional<SystemLanguage> language);
};

} // namespace Platform::Os
