#pragma once
// Every text the game shows is a key looked up in the translation of the current
// game language. All 25 translations are loaded on first use and cross-checked
// against English; a missing key shows as the key itself and is logged once.

#include "platform/core/Format.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <atomic>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Mirabon::Zovudedu::Localization {

class TextManager {
public:
    enum class Language {
        English = 0,
        French = 1,
        Norwegian = 2,
        Swedish = 3,
        Spanish = 4,
        Korean = 5,
        Italian = 6,
        Danish = 7,
        German = 8,
        Russian = 9,
        ChineseTraditional = 10,
        Finnish = 11,
        Dutch = 12,
        Basque = 13,
        Estonian = 14,
        Turkish = 15,
        Czech = 16,
        Lithuanian = 17,
        Hungarian = 18,
        Japanese = 19,
        Galego = 20,
        Romanian = 21,
        BrazilianPortuguese = 22,
        Polish = 23,
        Ukrainian = 24,
        Max = 25
    };
    static constexpr int LanguageCount = static_cast<int>(Language::Max);

    using Dictionary = std::map<std::string, std::string>;

    static constexpr std::array<Language, 3> LanguagesWithForceSplitLines = {Language::Japanese, Language::Korean,
                                                                             Language::ChineseTraditional};

    // The culture names that name each language's resource, in language order.
    static const std::map<Language, std::string>& allPossibleExtensions();
    static const std::map<std::string, Language>& cultureToLanguageMap();

    // The translation of `key` in the current game language, used as a composite
    // format with the arguments. A placeholder without its argument stays as
    // written ("{1}") and is logged once per key.
    template <typename... Args>
    static std::string Get(std::string_view key, const Args&... args)
    {
        const std::array<Platform::Core::FormatArg, sizeof...(Args)> list{Platform::Core::FormatArg(args)...};
        return GetWithArguments(key, list);
    }
    static std::string GetWithArguments(std::string_view key, std::span<const Platform::Core::FormatArg> args);

    // The raw translation, or the key itself when the current language lacks it.
    static std::string GetParametrisedWord(std::string_view key);

    static std::string GetExtension(Language language);
    static bool IsLatinLanguage(Language language);
    static bool IsLanguageWithRequiresForceSplitLine();
    static Language GetLanguageFromCultureInfo(std::string_view cultureName);
    // `locale` is a locale identifier ("pt-BR", "nn"): supported when the
    // lower-case culture name of a language contains its language code.
    static bool IsSupportedLocale(std::string_view locale, Language& language);

    // The enumeration name ("English", ..., "Max"); empty for other values.
    static std::string_view LanguageName(Language language);

    // Where the current game language and the missing-key switch are kept: the
    // game's settings, which the composition root hooks in when the game starts.
    // Unhooked, the language is English and missing keys are reported.
    static inline std::function<Language()> m_CurrentLanguageSource;
    static inline std::function<bool()> m_DebugTextSource;
    static Language CurrentLanguage();

    // The single instance. A language's translation is read when it is first
    // asked for; all of them at once when the comparison of their keys runs.
    static TextManager& m_Inst();

    const Dictionary& GetDictionary(Language language) const;

    // Tests load again after changing the resources and forget reported keys.
    static void ResetForTesting();

private:
    TextManager();
    void Load();
    // Reads the language's translation once, whichever thread asks first.
    void EnsureRead(Language language) const;
    // Under m_ReadMutex: the language's translation, none when its file is
    // missing (found so now or before).
    std::optional<Dictionary> ReadUnlessMissing(Language language, std::string_view culture) const;
    // The comparison reads the languages nobody asked for into a dictionary of
    // its own that goes when it is done: only those in use are kept.
    void CrossCompare() const;

    static inline std::unique_ptr<TextManager> _Inst;
    static inline std::vector<std::string> m_LUnknownKey;
    static inline std::set<std::string, std::less<>> m_BadFormatKeys;

    // Every language's entry is made by Load, so finding one never races with
    // the reading that fills another.
    mutable std::map<Language, Dictionary> m_Dictionaries;
    mutable std::array<std::atomic<bool>, LanguageCount> m_Read{};
    // Languages whose file was found missing: not looked for, nor reported, again.
    mutable std::array<bool, LanguageCount> m_Missing{};
    mutable std::mutex m_ReadMutex;
    std::map<Language, std::string> m_DictExtension;
    std::map<Language, bool> m_DictIsLatin;
};

} // namespace Mirabon::Zovudedu::Localization
