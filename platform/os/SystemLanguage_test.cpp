/*
 * Checks the locale parser against a table of names, and the forced answer of Current, without
 * depending on the language of the machine that runs the tests.
 */
#include "platform/os/SystemLanguage.h"

#include <gtest/gtest.h>

namespace Platform::Os {
namespace {

TEST(SystemLanguage, FromLocaleNames)
{
    struct Case {
        const char* locale;
        SystemLanguage expected;
    };
    // "zh-Hant-HK" puts a script before the region, and "EU-es" shows that case is ignored and
    // that the region does not decide. "gl" and "c" have no table entry, so they end as Unknown.
    const Case cases[] = {
        {"en-US", SystemLanguage::English},
        {"fr_FR.UTF-8", SystemLanguage::French},
        {"pt-BR", SystemLanguage::Portuguese},
        {"nb", SystemLanguage::Norwegian},
        {"nn-NO", SystemLanguage::Norwegian},
        {"zh", SystemLanguage::Chinese},
        {"zh-TW", SystemLanguage::ChineseTraditional},
        {"zh-Hant-HK", SystemLanguage::ChineseTraditional},
        {"zh-CN", SystemLanguage::ChineseSimplified},
        {"zh_Hans", SystemLanguage::ChineseSimplified},
        {"EU-es", SystemLanguage::Basque},
        {"gl-ES", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
        {"C", SystemLanguage::Unknown},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SystemLanguages::FromLocaleName(c.locale), c.expected) << c.locale;
    }
}

TEST(SystemLanguage, TestsFixTheCurrentLanguage)
{
    SystemLanguages::SetForTesting(SystemLanguage::Korean);
    EXPECT_EQ(SystemLanguages::Current(), SystemLanguage::Korean);
    // The forced value is static and would otherwise reach later tests in the same process.
    SystemLanguages::SetForTesting(std::nullopt);
}

} // namespace
} // namespace Platform::Os
