/*
 * Checks text lookup, the dictionary comparison at start-up, culture and locale matching, and the
 * mapping of system languages and names to a Language. The fixture points Resources at testdata;
 * its tests then call Load, which reaches m_Inst under a log capture, so a switch that affects
 * loading has to be set before it. The current language travels from AppStatusManager through a
 * source pointer in TextManager and may change after loading. The plain tests load no
 * dictionaries, and those that change shared state put it back themselves.
 */
#include "game/foundation/text/TextManager.h"

#include "game/composition/AppContextScriptableInstaller.h"
#include "game/foundation/text/GeometryLocaleFilter.h"
#include "game/foundation/text/LanguageUtility.h"
#include "game/scenes/AppStatusManager.h"
#include "game/testing/GameState.h"
#include "platform/core/Log.h"
#include "platform/engine/Resources.h"
#include "platform/os/SystemLanguage.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace Mirabon::Zovudedu::Localization {
namespace {

using Language = TextManager::Language;
using Platform::Engine::Resources;
using Scenes::AppStatusManager;

// Loads the translations of testdata/: English, French, a little Japanese, an
// empty Korean file and nothing for the other 21 languages.
class TextManagerTest : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        // The game's settings hold the language and the switch, as at the game's start.
        App::AppContextScriptableInstaller::HookFoundation();
        // The roots are process-wide, so the old list is kept for TearDown; otherwise later tests
        // would read testdata too.
        savedRoots = Resources::Roots();
        Resources::SetRoots({(std::filesystem::path(__FILE__).parent_path() / "testdata").string()});
        // Most languages have no file here, so the resource layer's own messages about misses are
        // turned off and the captured log holds what the text code reports.
        Resources::SetLogMisses(false);
    }
    void TearDown() override
    {
        Resources::SetRoots(savedRoots);
        Resources::SetLogMisses(true);
        GameStateTest::TearDown();
    }
    // Loads with the log captured.
    std::unique_ptr<Platform::Testing::LogCapture> Load()
    {
        // The capture has to exist before m_Inst runs, or the messages of the load would be
        // missed. A test that ignores the returned pointer ends the capture with that statement,
        // so a second LogCapture in the same test starts empty.
        auto log = std::make_unique<Platform::Testing::LogCapture>();
        TextManager::m_Inst();
        return log;
    }
    static int Count(const Platform::Testing::LogCapture& log, const std::string& message)
    {
        // Whole messages are compared, so a longer message that merely contains the text is not
        // counted. LogCapture::Contains serves for fragments such as "missing key".
        return static_cast<int>(
            std::count_if(log.lines().begin(), log.lines().end(), [&](const auto& l) { return l.message == message; }));
    }
    std::vector<std::string> savedRoots;
};

TEST_F(TextManagerTest, LooksUpTheCurrentLanguage)
{
    Load();
    EXPECT_EQ(TextManager::Get("Hello"), "Hello");
    EXPECT_EQ(TextManager::Get("Long"), "First line\nSecond line");
    // The language changes after the load and no reload follows: each lookup goes by the language
    // current at the time of the call.
    AppStatusManager::SetCurrentLanguage(Language::French);
    EXPECT_EQ(TextManager::Get("Hello"), "Bonjour");
    EXPECT_EQ(TextManager::Get("Score", 3, 5), "Score : 3 sur 5");
    // GetParametrisedWord hands back the text with {0} and {1} still in it, where Get with 3 and 5
    // fills them in.
    EXPECT_EQ(TextManager::GetParametrisedWord("Score"), "Score : {0} sur {1}");
    AppStatusManager::SetCurrentLanguage(Language::Japanese);
    EXPECT_EQ(TextManager::Get("Hello"), "\xE3\x81\x93\xE3\x82\x93\xE3\x81\xAB\xE3\x81\xA1\xE3\x81\xAF");
}

TEST_F(TextManagerTest, MissingKeyIsTheKeyLoggedOnceWithoutFallback)
{
    Load();
    AppStatusManager::SetCurrentLanguage(Language::Japanese);
    // Started after Load and after the language change, so the two lines counted at the end come
    // from the lookups alone.
    Platform::Testing::LogCapture log;
    EXPECT_EQ(TextManager::Get("Title"), "Title"); // English has it; no fallback
    EXPECT_EQ(TextManager::Get("Title"), "Title");
    EXPECT_EQ(TextManager::Get("Nowhere"), "Nowhere");
    EXPECT_EQ(Count(log, "Localization : Key unknown : Title"), 1);
    EXPECT_EQ(Count(log, "Localization : Key unknown : Nowhere"), 1);
    // Three lookups but two lines: Title is reported the first time and stays quiet the second,
    // Nowhere is reported once. The total also rules out any other message.
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(TextManagerTest, TooFewArgumentsKeepThePlaceholderAndLogOnce)
{
    Load();
    Platform::Testing::LogCapture log;
    // One argument covers index 0 only. Item {3} would need four, so it stays in the text as
    // written and the rest is still filled in.
    EXPECT_EQ(TextManager::Get("Broken", "one"), "Only one and {3}");
    EXPECT_EQ(TextManager::Get("Score"), "Score: {0} of {1}");
    // The same key with another argument gives a new text but no new message: the report is made
    // once per key, not once per call.
    EXPECT_EQ(TextManager::Get("Broken", 1), "Only 1 and {3}");
    EXPECT_EQ(Count(log, "Localization : Bad format for key Broken : Format item {3} has no argument (1 given)"), 1);
    EXPECT_EQ(log.lines().size(), 2u); // Broken once, Score once
}

TEST_F(TextManagerTest, StartUpReportsMissingResourcesAndKeys)
{
    const auto log = Load();
    EXPECT_EQ(Count(*log, "No text found for resource: Std/Text/Trad_nb-NO"), 1);
    EXPECT_EQ(Count(*log, "No text found for resource: Std/Text/Trad_ko-KR"), 1); // empty file
    EXPECT_EQ(Count(*log, "No text found for resource: Std/Text/Trad_fr-FR"), 0);
    // The literal is split because a hex escape takes in every hex digit that follows: without the
    // break, the "a" of "ais" would be read as part of \xA7.
    EXPECT_EQ(Count(*log, "Dictionary Fran\xC3\xA7"
                          "ais missing key OnlyEnglish"),
              1);
    // The comparison works both ways: English is also reported for a key that only French has, so
    // it is not a fixed reference list.
    EXPECT_EQ(Count(*log, "Dictionary English missing key OnlyFrench"), 1);
    EXPECT_EQ(Count(*log, "Dictionary \xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E missing key Title"), 1);
    // A language without a file has no name of its own: 21 of them plus Korean.
    EXPECT_EQ(Count(*log, "Dictionary Unknown Dico missing key Hello"), 22);
    // This request comes after the start-up already looked for the file. A second look would log
    // again and raise the count below from 1 to 2.
    EXPECT_TRUE(TextManager::m_Inst().GetDictionary(Language::Norwegian).empty());
    EXPECT_EQ(TextManager::m_Inst().GetDictionary(Language::French).size(), 7u) << "read again when asked for";
    EXPECT_EQ(Count(*log, "No text found for resource: Std/Text/Trad_nb-NO"), 1)
        << "a missing file is not looked for again";
    for (const auto& line : log->lines()) {
        EXPECT_EQ(line.type, static_cast<int>(Platform::Core::LogType::Error)) << line.message;
    }
}

TEST_F(TextManagerTest, DebugTextSwitchSilencesTheComparison)
{
    // Set before Load, since the comparison runs during the load and a later change would come too
    // late to silence it.
    AppStatusManager::m_DebugText = false;
    const auto log = Load();
    EXPECT_FALSE(log->Contains("missing key"));
    EXPECT_FALSE(log->Contains("No text found for resource")) << "nothing is read before it is asked for";
    EXPECT_TRUE(TextManager::m_Inst().GetDictionary(Language::Norwegian).empty());
    EXPECT_TRUE(log->Contains("No text found for resource: Std/Text/Trad_nb-NO"));
    EXPECT_EQ(TextManager::m_Inst().GetDictionary(Language::French).size(), 7u);
    // French was read in between, so the missing Norwegian file has to stay remembered after
    // another language was used.
    EXPECT_TRUE(TextManager::m_Inst().GetDictionary(Language::Norwegian).empty());
    EXPECT_EQ(Count(*log, "No text found for resource: Std/Text/Trad_nb-NO"), 1) << "read once";
}

TEST_F(TextManagerTest, UnhookedTheTextIsEnglishAndMissingKeysAreReported)
{
    // Undoes the hooks that SetUp installed. The French language and the false switch set next
    // must then have no effect: the text is English and the comparison still runs.
    TextManager::m_CurrentLanguageSource = nullptr;
    TextManager::m_DebugTextSource = nullptr;
    AppStatusManager::SetCurrentLanguage(Language::French);
    AppStatusManager::m_DebugText = false;
    const auto log = Load();
    EXPECT_TRUE(log->Contains("missing key"));
    EXPECT_EQ(TextManager::CurrentLanguage(), Language::English);
    EXPECT_EQ(TextManager::GetParametrisedWord("LanguageName"), "English");
}

TEST_F(TextManagerTest, LanguageOutsideTheTableReadsAnEmptyDictionary)
{
    Load();
    // Max is no real language and has no entry in the table of 25 extensions. A lookup under it
    // must still return a text.
    AppStatusManager::SetCurrentLanguage(Language::Max);
    Platform::Testing::LogCapture log;
    EXPECT_EQ(TextManager::Get("Hello"), "Hello");
}

TEST(TextManagerTables, ExtensionsLatinFlagsAndCultures)
{
    EXPECT_EQ(TextManager::GetExtension(Language::French), "fr-FR");
    EXPECT_EQ(TextManager::GetExtension(Language::BrazilianPortuguese), "pt-BR");
    EXPECT_EQ(TextManager::GetExtension(Language::Ukrainian), "uk-UA");
    EXPECT_EQ(TextManager::GetExtension(Language::Max), "");
    EXPECT_EQ(TextManager::allPossibleExtensions().size(), 25u);
    EXPECT_TRUE(TextManager::IsLatinLanguage(Language::English));
    EXPECT_TRUE(TextManager::IsLatinLanguage(Language::Polish));
    EXPECT_FALSE(TextManager::IsLatinLanguage(Language::Korean));
    // Turkish counts as non-Latin here although its alphabet is a Latin one, so the flag must not
    // be read as a statement about the script.
    EXPECT_FALSE(TextManager::IsLatinLanguage(Language::Turkish));
    EXPECT_FALSE(TextManager::IsLatinLanguage(Language::Max));

    struct Case {
        const char* culture;
        Language language;
    };
    // A culture matches as a whole or as a bare language code. So "fr-FR" and "fr" give French,
    // while "fr-CA" is not shortened to "fr" and ends at English, as do the fragments "f" and
    // "fr-".
    const Case cultures[] = {{"fr-FR", Language::French},
                             {"nb-NO", Language::Norwegian},
                             {"nn-NO", Language::Norwegian},
                             {"fi-FI", Language::Finnish},
                             {"en-US", Language::English},
                             {"de-DE", Language::English},
                             {"fr-CA", Language::English},
                             {"", Language::English},
                             // A neutral culture is the language of its specific culture in the table.
                             {"fr", Language::French},
                             {"nb", Language::Norwegian},
                             {"nn", Language::Norwegian},
                             {"fi", Language::Finnish},
                             {"en", Language::English},
                             {"de", Language::English},
                             {"f", Language::English},
                             {"fr-", Language::English}};
    for (const Case& c : cultures) {
        EXPECT_EQ(TextManager::GetLanguageFromCultureInfo(c.culture), c.language) << c.culture;
    }
}

TEST(TextManagerTables, ForcedSplitFollowsTheCurrentLanguage)
{
    AppStatusManager::ResetForTesting();
    // Without the fixture nothing has hooked the language source, so the test connects it by hand
    // and clears it at the end. The EXPECT checks do not leave the test on failure, so that
    // cleanup still runs.
    TextManager::m_CurrentLanguageSource = &AppStatusManager::GetCurrentLanguage;
    EXPECT_FALSE(TextManager::IsLanguageWithRequiresForceSplitLine());
    for (Language l : {Language::Japanese, Language::Korean, Language::ChineseTraditional}) {
        AppStatusManager::SetCurrentLanguage(l);
        EXPECT_TRUE(TextManager::IsLanguageWithRequiresForceSplitLine());
    }
    AppStatusManager::SetCurrentLanguage(Language::Russian);
    EXPECT_FALSE(TextManager::IsLanguageWithRequiresForceSplitLine());
    TextManager::m_CurrentLanguageSource = nullptr;
    AppStatusManager::ResetForTesting();
}

TEST(TextManagerLocales, MatchByLanguageCodeInsideTheCultureName)
{
    struct Case {
        const char* locale;
        bool supported;
        Language language;
    };
    // Only the part before the hyphen counts, in any letter case, and it may match either half of
    // a culture name: "kr" is found in ko-KR and "no" in nb-NO. "nn-NO" is refused because "nn" is
    // in neither half, although GetLanguageFromCultureInfo accepts it as Norwegian.
    const Case cases[] = {
        {"es", true, Language::Spanish},
        {"es-MX", true, Language::Spanish},
        {"kr", true, Language::Korean},
        {"nn", false, Language::English},
        {"nn-NO", false, Language::English},
        {"no", true, Language::Norwegian},
        {"nb", true, Language::Norwegian},
        {"pt-PT", true, Language::BrazilianPortuguese},
        {"zh-Hans", true, Language::ChineseTraditional},
        {"se", true, Language::Swedish},
        {"EN-gb", true, Language::English},
        {"fr", true, Language::French},
        {"xx", false, Language::English},
        {"", false, Language::English},
    };
    for (const Case& c : cases) {
        // No row expects Galego, so a call that left the output untouched would fail. Even a
        // refused locale has to write English.
        Language language = Language::Galego;
        EXPECT_EQ(TextManager::IsSupportedLocale(c.locale, language), c.supported) << c.locale;
        EXPECT_EQ(language, c.language) << c.locale;
    }
    const GeometryLocaleFilter filter;
    // Asked through the base reference, as a caller that knows only the interface would do; the
    // answers must follow the same matching as IsSupportedLocale.
    const QuilletFamily::ProjectLocaleFilter& shellView = filter;
    EXPECT_TRUE(shellView.IsSupportedLocale("de-AT"));
    EXPECT_FALSE(shellView.IsSupportedLocale("nn"));
}

TEST(LanguageUtility, SystemLanguageTable)
{
    using Platform::Os::SystemLanguage;
    struct Case {
        SystemLanguage system;
        Language language;
    };
    // System languages without a counterpart end at English. Only the plain Chinese value leads to
    // ChineseTraditional; the two separate variants give English.
    const Case cases[] = {
        {SystemLanguage::Basque, Language::Basque},
        {SystemLanguage::Chinese, Language::ChineseTraditional},
        {SystemLanguage::ChineseSimplified, Language::English},
        {SystemLanguage::ChineseTraditional, Language::English},
        {SystemLanguage::Portuguese, Language::BrazilianPortuguese},
        {SystemLanguage::Norwegian, Language::Norwegian},
        {SystemLanguage::Ukrainian, Language::Ukrainian},
        {SystemLanguage::English, Language::English},
        {SystemLanguage::Arabic, Language::English},
        {SystemLanguage::Unknown, Language::English},
    };
    for (const Case& c : cases) {
        Platform::Os::SystemLanguages::SetForTesting(c.system);
        EXPECT_EQ(LanguageUtility::DefaultSystemLanguage(), c.language) << static_cast<int>(c.system);
    }
    // Ends the override, so later tests do not see the last row's language.
    Platform::Os::SystemLanguages::SetForTesting(std::nullopt);
}

TEST(LanguageUtility, StringToLanguageIsExactOrTheDefault)
{
    EXPECT_EQ(LanguageUtility::StringToLanguage("French", Language::Polish), Language::French);
    EXPECT_EQ(LanguageUtility::StringToLanguage("BrazilianPortuguese", Language::Polish),
              Language::BrazilianPortuguese);
    // Max is accepted like any other name, so a caller can get back the value that stands outside
    // the language table.
    EXPECT_EQ(LanguageUtility::StringToLanguage("Max", Language::Polish), Language::Max);
    EXPECT_EQ(LanguageUtility::StringToLanguage("french", Language::Polish), Language::Polish);
    EXPECT_EQ(LanguageUtility::StringToLanguage("", Language::Polish), Language::Polish);
    EXPECT_EQ(LanguageUtility::StringToLanguage(" French", Language::Polish), Language::Polish);
    // A different default from the rows above shows that the fallback is the caller's choice and
    // not a fixed language.
    EXPECT_EQ(LanguageUtility::StringToLanguage(std::nullopt, Language::Danish), Language::Danish);
}

} // namespace
} // namespace Mirabon::Zovudedu::Localization
