/*
 * Looks up the game's texts in per-language dictionaries and answers questions about languages
 * from one constant table. A text request goes from Get through GetWithArguments to
 * GetParametrisedWord, which creates the instance if needed and searches the current language's
 * dictionary. Dictionaries are filled on demand under a mutex, with an atomic flag for each
 * language telling readers when its dictionary is complete. Creating the instance also compares
 * the keys of all languages, unless the debug switch says no. Problems with keys are remembered in
 * static lists so that each is logged once.
 */
#include "game/foundation/text/TextManager.h"

#include "game/foundation/text/TranslationParser.h"
#include "platform/core/Log.h"
#include "platform/core/StateReset.h"
#include "platform/engine/Resources.h"

#include <algorithm>

namespace Mirabon::Zovudedu::Localization {

namespace {

struct LanguageRow {
    TextManager::Language language;
    std::string_view name;
    std::string_view culture;
    bool latin;
};

// Rows must stand in the order of the enumeration's values, because Row uses the value as the
// index. The order also matters to IsSupportedLocale, which takes the first match. The latin flag
// does not follow the alphabet alone: it is false for Turkish, Czech, Lithuanian and Romanian too.
constexpr std::array<LanguageRow, TextManager::LanguageCount> kLanguages = {{
    {TextManager::Language::English, "English", "en-US", true},
    {TextManager::Language::French, "French", "fr-FR", true},
    {TextManager::Language::Norwegian, "Norwegian", "nb-NO", true},
    {TextManager::Language::Swedish, "Swedish", "sv-SE", true},
    {TextManager::Language::Spanish, "Spanish", "es-ES", true},
    {TextManager::Language::Korean, "Korean", "ko-KR", false},
    {TextManager::Language::Italian, "Italian", "it-IT", true},
    {TextManager::Language::Danish, "Danish", "da-DK", true},
    {TextManager::Language::German, "German", "de-DE", true},
    {TextManager::Language::Russian, "Russian", "ru-RU", false},
    {TextManager::Language::ChineseTraditional, "ChineseTraditional", "zh-TW", false},
    {TextManager::Language::Finnish, "Finnish", "fi-FI", true},
    {TextManager::Language::Dutch, "Dutch", "nl-NL", true},
    {TextManager::Language::Basque, "Basque", "eu-ES", true},
    {TextManager::Language::Estonian, "Estonian", "et-EE", true},
    {TextManager::Language::Turkish, "Turkish", "tr-TR", false},
    {TextManager::Language::Czech, "Czech", "cs-CZ", false},
    {TextManager::Language::Lithuanian, "Lithuanian", "lt-LT", false},
    {TextManager::Language::Hungarian, "Hungarian", "hu-HU", true},
    {TextManager::Language::Japanese, "Japanese", "ja-JP", false},
    {TextManager::Language::Galego, "Galego", "gl-ES", true},
    {TextManager::Language::Romanian, "Romanian", "ro-RO", false},
    {TextManager::Language::BrazilianPortuguese, "BrazilianPortuguese", "pt-BR", true},
    {TextManager::Language::Polish, "Polish", "pl-PL", true},
    {TextManager::Language::Ukrainian, "Ukrainian", "uk-UA", false},
}};

// Null for Language::Max and for values cast from outside the range; callers turn that into an
// empty or false answer.
const LanguageRow* Row(TextManager::Language language)
{
    const int i = static_cast<int>(language);
    return i >= 0 && i < TextManager::LanguageCount ? &kLanguages[static_cast<std::size_t>(i)] : nullptr;
}

// Changes ASCII letters only, whatever the C locale, so culture codes compare the same on every
// device.
std::string Lower(std::string_view s)
{
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : static_cast<char>(c);
    });
    return out;
}

// A translation names itself under the key "LanguageName"; an empty dictionary is reported as
// "Unknown Dico".
std::string ReportName(const TextManager::Dictionary& dictionary)
{
    const auto it = dictionary.find("LanguageName");
    return it != dictionary.end() ? it->second : "Unknown Dico";
}

} // namespace

const std::map<TextManager::Language, std::string>& TextManager::allPossibleExtensions()
{
    static const std::map<Language, std::string> extensions = [] {
        std::map<Language, std::string> m;
        for (const LanguageRow& row : kLanguages) {
            m.emplace(row.language, std::string(row.culture));
        }
        return m;
    }();
    return extensions;
}

// Both written forms of Norwegian, nb-NO and nn-NO, lead to the one Norwegian translation.
const std::map<std::string, TextManager::Language>& TextManager::cultureToLanguageMap()
{
    static const std::map<std::string, Language> map = {
        {"fr-FR", Language::French},  {"nb-NO", Language::Norwegian}, {"nn-NO", Language::Norwegian},
        {"fi-FI", Language::Finnish}, {"en-US", Language::English},
    };
    return map;
}

TextManager::TextManager() = default;

TextManager& TextManager::m_Inst()
{
    if (!_Inst) {
        // The constructor is private, so std::make_unique could not call it.
        _Inst.reset(new TextManager());
        _Inst->Load();
    }
    return *_Inst;
}

void TextManager::Load()
{
    for (const LanguageRow& row : kLanguages) {
        // Creates an empty entry for each language up front. Later reads assign to an existing
        // entry and never insert, so references to other languages' dictionaries stay valid and
        // the map's structure does not change under a reader.
        m_Dictionaries[row.language];
        m_DictExtension[row.language] = std::string(row.culture);
        m_DictIsLatin[row.language] = row.latin;
    }
    // The language in use is kept, so the comparison does not read it twice.
    EnsureRead(CurrentLanguage());
    CrossCompare();
}

namespace {

std::optional<TextManager::Dictionary> ReadTranslation(std::string_view culture)
{
    // French, for example, is read from "Std/Text/Trad_fr-FR".
    const std::string path = "Std/Text/Trad_" + std::string(culture);
    const std::optional<Platform::Engine::TextAsset> asset = Platform::Engine::Resources::LoadText(path);
    // An empty file counts as a missing one, so it is logged and not tried again.
    if (!asset || asset->text.empty()) {
        Platform::Core::LogError("No text found for resource: " + path);
        return std::nullopt;
    }
    return TranslationParser::parse(asset->text);
}

} // namespace

void TextManager::EnsureRead(Language language) const
{
    const LanguageRow* row = Row(language);
    if (row == nullptr) {
        return;
    }
    const auto i = static_cast<std::size_t>(language);
    // The acquire pairs with the release store below: a thread that sees the flag set also sees
    // the finished dictionary, and can skip the mutex.
    if (m_Read[i].load(std::memory_order_acquire)) {
        return;
    }
    const std::lock_guard lock(m_ReadMutex);
    // Checked again under the lock, as another thread may have read the translation while this one
    // waited. The mutex already orders the two, so relaxed is enough.
    if (m_Read[i].load(std::memory_order_relaxed)) {
        return;
    }
    if (std::optional<Dictionary> read = ReadUnlessMissing(language, row->culture)) {
        m_Dictionaries.at(language) = std::move(*read);
    }
    // Set even when no file was found: the entry stays empty and later calls return early. It must
    // come after the assignment, or a reader without the lock could see a half-filled dictionary.
    m_Read[i].store(true, std::memory_order_release);
}

std::optional<TextManager::Dictionary> TextManager::ReadUnlessMissing(Language language, std::string_view culture) const
{
    // A reference into m_Missing, so the result of the read below is recorded for both callers,
    // EnsureRead and CrossCompare. Both hold m_ReadMutex here.
    bool& missing = m_Missing[static_cast<std::size_t>(language)];
    if (missing) {
        return std::nullopt;
    }
    std::optional<Dictionary> read = ReadTranslation(culture);
    missing = !read;
    return read;
}

void TextManager::CrossCompare() const
{
    // An unhooked switch lets the comparison run; a hooked one has to return true.
    if (m_DebugTextSource && !m_DebugTextSource()) {
        return;
    }
    // Fetched through GetDictionary, so English is loaded and kept even when the game runs in
    // another language.
    const Dictionary& english = GetDictionary(Language::English);
    auto reportMissing = [](const Dictionary& from, const Dictionary& lacking) {
        for (const auto& [key, value] : from) {
            if (!lacking.contains(key)) {
                Platform::Core::LogError("Dictionary " + ReportName(lacking) + " missing key " + key);
            }
        }
    };
    for (const LanguageRow& row : kLanguages) {
        if (row.language == Language::English) {
            continue;
        }
        const auto i = static_cast<std::size_t>(row.language);
        std::optional<Dictionary> scratch;
        if (!m_Read[i].load(std::memory_order_acquire)) {
            // Covers the second look at the flag and the update of m_Missing, and is released
            // before the comparison starts.
            const std::lock_guard lock(m_ReadMutex);
            if (!m_Read[i].load(std::memory_order_relaxed)) {
                scratch = ReadUnlessMissing(row.language, row.culture);
            }
        }
        // Without a scratch copy this is the kept dictionary, or the empty entry when the file is
        // missing. In the latter case each English key is reported as missing.
        const Dictionary& other = scratch ? *scratch : m_Dictionaries.at(row.language);
        // Run both ways, to find keys that lack a translation as well as keys that English does
        // not have.
        reportMissing(english, other);
        reportMissing(other, english);
    }
}

const TextManager::Dictionary& TextManager::GetDictionary(Language language) const
{
    static const Dictionary empty;
    EnsureRead(language);
    const auto it = m_Dictionaries.find(language);
    // Language::Max has no entry and gets the shared empty dictionary, so a reference can be
    // returned in any case.
    return it != m_Dictionaries.end() ? it->second : empty;
}

TextManager::Language TextManager::CurrentLanguage()
{
    return m_CurrentLanguageSource ? m_CurrentLanguageSource() : Language::English;
}

std::string TextManager::GetParametrisedWord(std::string_view key)
{
    const Dictionary& dictionary = m_Inst().GetDictionary(CurrentLanguage());
    if (const auto it = dictionary.find(std::string(key)); it != dictionary.end()) {
        return it->second;
    }
    // The list is not kept per language: a key reported in French is not reported again after a
    // switch to German.
    if (std::find(m_LUnknownKey.begin(), m_LUnknownKey.end(), key) == m_LUnknownKey.end()) {
        m_LUnknownKey.emplace_back(key);
        Platform::Core::Log("Localization : Key unknown : " + std::string(key));
    }
    return std::string(key);
}

std::string TextManager::GetWithArguments(std::string_view key, std::span<const Platform::Core::FormatArg> args)
{
    // For an unknown key the word is the key itself, which is then used as the format.
    const std::string word = GetParametrisedWord(key);
    Platform::Core::FormatOutcome outcome = Platform::Core::FormatChecked(word, args);
    // Bad formats are remembered by key, so the same key is not logged again even if its next
    // error differs. The text is returned either way.
    if (!outcome.ok() && !m_BadFormatKeys.contains(key)) {
        m_BadFormatKeys.emplace(key);
        Platform::Core::LogWarning("Localization : Bad format for key " + std::string(key) + " : " + outcome.error);
    }
    // The move is spelled out because a member of a local object is not moved implicitly on
    // return.
    return std::move(outcome.text);
}

std::string TextManager::GetExtension(Language language)
{
    const LanguageRow* row = Row(language);
    return row ? std::string(row->culture) : std::string();
}

bool TextManager::IsLatinLanguage(Language language)
{
    const LanguageRow* row = Row(language);
    return row && row->latin;
}

bool TextManager::IsLanguageWithRequiresForceSplitLine()
{
    const Language current = CurrentLanguage();
    return std::find(LanguagesWithForceSplitLines.begin(), LanguagesWithForceSplitLines.end(), current) !=
           LanguagesWithForceSplitLines.end();
}

// Exact names come first. "nn" has no separator, becomes the prefix "nn-" and finds "nn-NO"; the
// added hyphen keeps a shorter string such as "f" from matching "fr-FR". A full name outside the
// map, such as "de-DE", gives English.
TextManager::Language TextManager::GetLanguageFromCultureInfo(std::string_view cultureName)
{
    const auto& map = cultureToLanguageMap();
    const auto it = map.find(std::string(cultureName));
    if (it != map.end()) {
        return it->second;
    }
    // A neutral culture ("fr") speaks the language of its specific culture in the
    // table ("fr-FR"); without this it fell back to English.
    if (!cultureName.empty() && cultureName.find_first_of("-_") == std::string_view::npos) {
        const std::string prefix = std::string(cultureName) + "-";
        for (const auto& [name, language] : map) {
            if (name.starts_with(prefix)) {
                return language;
            }
        }
    }
    return Language::English;
}

bool TextManager::IsSupportedLocale(std::string_view locale, Language& language)
{
    // The locale's two-letter language code: its first subtag.
    const std::string code = Lower(locale.substr(0, locale.find_first_of("-_")));
    if (!code.empty()) {
        for (const LanguageRow& row : kLanguages) {
            // The code is sought in the whole culture name, region included, and the first row
            // wins: "no" is found in "nb-no" and gives Norwegian.
            if (Lower(row.culture).find(code) != std::string::npos) {
                language = row.language;
                return true;
            }
        }
    }
    // The output is written on failure too, so callers have a usable language whatever the result.
    language = Language::English;
    return false;
}

std::string_view TextManager::LanguageName(Language language)
{
    if (language == Language::Max) {
        return "Max";
    }
    const LanguageRow* row = Row(language);
    return row ? row->name : std::string_view();
}

// Destroys the instance, so references obtained from GetDictionary must not be used afterwards.
// The hooked sources are left alone; the state reset below clears those as well.
void TextManager::ResetForTesting()
{
    _Inst.reset();
    m_LUnknownKey.clear();
    m_BadFormatKeys.clear();
}

} // namespace Mirabon::Zovudedu::Localization

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Mirabon::Zovudedu::Localization::TextManager", Platform::Core::StateReset::Stage::Game, [] {
        using Mirabon::Zovudedu::Localization::TextManager;
        TextManager::ResetForTesting();
        TextManager::m_CurrentLanguageSource = nullptr;
        TextManager::m_DebugTextSource = nullptr;
    });
} // namespace
