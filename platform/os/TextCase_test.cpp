/*
 * Checks upper-casing and the search for upper-case letters on ASCII, accented and Greek text, and
 * on the empty string.
 */
#include "platform/os/TextCase.h"

#include <gtest/gtest.h>

TEST(TextCase, UpperCasesAccentedLettersAndKeepsTheRest)
{
    EXPECT_EQ(Platform::Os::ToUpperInvariant("Triangle isocèle"), "TRIANGLE ISOCÈLE");
    EXPECT_EQ(Platform::Os::ToUpperInvariant("équilatéral 3 : x"), "ÉQUILATÉRAL 3 : X");
    EXPECT_EQ(Platform::Os::ToUpperInvariant(""), "");
}

TEST(TextCase, FindsAnUpperCaseLetterOfAnyScriptButNoTitleCaseOrOtherCharacter)
{
    // "ß" is a lower-case letter, and U+0394 is the Greek capital delta. "verSion" and the "x"
    // before the delta show that the search goes on past the first character.
    const std::pair<const char*, bool> cases[] = {
        {"app_version", false},
        {"last-modified 3", false},
        {"clé ß", false},
        {"", false},
        {"App", true},
        {"verSion", true},
        {"É", true},
        {"x\u0394", true},
        // Title-case "ǅ" (Lt) and a modifier letter are not upper case.
        {"\u01c5", false},
        {"\u02b0", false},
    };
    for (const auto& [text, upper] : cases) {
        EXPECT_EQ(Platform::Os::ContainsUpperCaseLetter(text), upper) << text;
    }
}
