// The shipped translations against the one list of keys (Std/Text/Keys): every
// language carries every key and no other, each file parses cleanly, and a
// translation uses the same placeholders as English.

#include "game/foundation/text/TextManager.h"
#include "game/foundation/text/TranslationParser.h"
#include "game/scenes/AppStatusManager.h"
#include "platform/engine/Resources.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace Mirabon::Zovudedu::Localization {
namespace {

using Platform::Engine::Resources;

// Reads one key per line, skipping empty lines and those that start with #. A missing resource
// gives an empty set, which the caller has to check, and a key listed twice counts once.
std::set<std::string> KeyList()
{
    const auto asset = Resources::LoadText("Std/Text/Keys");
    std::set<std::string> keys;
    if (!asset) {
        return keys;
    }
    std::istringstream in(asset->text);
    std::string line;
    while (std::getline(in, line)) {
        // getline cuts at the line feed only. A carriage return left at the end would become part
        // of the key, and no parsed key would match it.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!line.empty() && line[0] != '#') {
            keys.insert(line);
        }
    }
    return keys;
}

// The argument indices a value's placeholders use.
std::set<int> Placeholders(const std::string& value)
{
    // A set ignores order and repetition, so a translation may move its placeholders: "{1} of {0}"
    // equals "{0} of {1}".
    std::set<int> out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A doubled brace is a literal one, and both are skipped: "{{0}}" yields no index.
        if (value[i] == '{' && i + 1 < value.size() && value[i + 1] == '{') {
            ++i;
        } else if (value[i] == '{') {
            int n = 0;
            std::size_t j = i + 1;
            while (j < value.size() && value[j] >= '0' && value[j] <= '9') {
                n = n * 10 + (value[j++] - '0');
            }
            // A brace without digits is recorded as -1, so a damaged placeholder differs from a
            // sound English text instead of vanishing.
            out.insert(j > i + 1 ? n : -1);
        }
    }
    return out;
}

TEST(TranslationFiles, EveryFileAgainstTheKeyList)
{
    const std::set<std::string> keys = KeyList();
    ASSERT_FALSE(keys.empty()) << "Std/Text/Keys is missing";
    ASSERT_TRUE(keys.contains("LanguageName"));

    std::map<std::string, std::string> english;
    for (const auto& [language, culture] : TextManager::allPossibleExtensions()) {
        SCOPED_TRACE(culture);
        const auto asset = Resources::LoadText("Std/Text/Trad_" + culture);
        // An ASSERT leaves the whole test, so the languages after a missing file are not checked
        // in that run.
        ASSERT_TRUE(asset.has_value());
        // Catches what parse logs: lines without an equals sign and repeated keys, neither of
        // which shows in the returned map.
        Platform::Testing::LogCapture log;
        const auto dictionary = TranslationParser::parse(asset->text);
        // The streamed part is evaluated only on failure, when there is at least one line, so
        // front is not called on an empty list.
        EXPECT_TRUE(log.lines().empty()) << log.lines().front().message;

        std::set<std::string> present;
        for (const auto& [key, value] : dictionary) {
            present.insert(key);
            EXPECT_TRUE(keys.contains(key)) << "not in the key list: " << key;
        }
        EXPECT_TRUE(present.contains("LanguageName"));
        // The loop above names each surplus key; this comparison also finds the absent ones.
        EXPECT_EQ(present, keys);
        if (english.empty()) {
            const auto englishAsset = Resources::LoadText("Std/Text/Trad_en-US");
            ASSERT_TRUE(englishAsset.has_value());
            english = TranslationParser::parse(englishAsset->text);
        }
        for (const auto& [key, value] : dictionary) {
            // The check keeps english[key] from inserting an empty text for a key that English
            // lacks.
            if (english.contains(key)) {
                EXPECT_EQ(Placeholders(value), Placeholders(english[key])) << key;
            }
        }
    }
}

TEST(TranslationFiles, EveryLanguageLoadsWithoutComplaint)
{
    // Drops dictionaries loaded by earlier tests, so the load below happens under this capture.
    TextManager::ResetForTesting();
    Scenes::AppStatusManager::ResetForTesting();
    Platform::Testing::LogCapture log;
    TextManager::m_Inst();
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.message.find("No text found"), std::string::npos) << line.message;
        EXPECT_EQ(line.message.find("missing key"), std::string::npos) << line.message;
    }
    // Hooked only for the lookup that follows and cleared afterwards, so later tests do not
    // inherit it.
    TextManager::m_CurrentLanguageSource = &Scenes::AppStatusManager::GetCurrentLanguage;
    Scenes::AppStatusManager::SetCurrentLanguage(TextManager::Language::French);
    EXPECT_EQ(TextManager::Get("LanguageName"), "Fran\xC3\xA7"
                                                "ais");
    TextManager::m_CurrentLanguageSource = nullptr;
    TextManager::ResetForTesting();
    Scenes::AppStatusManager::ResetForTesting();
}

} // namespace
} // namespace Mirabon::Zovudedu::Localization
