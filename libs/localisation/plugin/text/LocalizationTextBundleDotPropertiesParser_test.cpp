/*
 * Checks the text parser both on strings in memory and on resource files. RecordsOf flattens a
 * bundle into key and text pairs, so a single comparison covers content, order and count. The
 * fixture supplies a fresh resource root for the file tests and a log capture for the reported
 * lines.
 */
#include "libs/localisation/plugin/text/LocalizationTextBundleDotPropertiesParser.h"

#include "libs/localisation/testing/ResourceRoot.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace HLDN::Zezireduzoziz::Plugin {
namespace {

using Records = std::vector<std::pair<std::string, std::string>>;

Records RecordsOf(const ILocalizationBundleT<TextKind>& bundle)
{
    Records out;
    for (const auto& r : bundle.Localizations()) {
        out.emplace_back(r->Key(), r->Resource());
    }
    return out;
}

using Parser = LocalizationTextBundleDotPropertiesParser;

struct ParserTest : Testing::ResourceRoot {};

TEST_F(ParserTest, LinesAreCutAtTheFirstEqualsWithNothingTrimmed)
{
    struct Case {
        const char* name;
        std::string text;
        Records records;
    };
    // Each expected list is in line order. For "a=b=c" the cut falls at index 1, leaving "b=c" as
    // the value; the backslash-n case holds two characters in the input and one line break in the
    // result.
    const std::vector<Case> cases = {
        {"plain", "a=b\nc=d", {{"a", "b"}, {"c", "d"}}},
        {"spaces belong to key and value", "key = value", {{"key ", " value"}}},
        {"further equals belong to the value", "a=b=c", {{"a", "b=c"}}},
        {"a leading equals gives an empty key", "=x", {{"", "x"}}},
        {"a comment marker after spaces is a key", "  #a=b", {{"  #a", "b"}}},
        {"comments and blank lines", "#c=1\n//d=2\n   \n\t\na=1", {{"a", "1"}}},
        {"backslash-n is a line break, backslash-t is not", "a=x\\ny\\tz", {{"a", "x\ny\\tz"}}},
        {"the first of a repeated key wins", "k=1\nk=2", {{"k", "1"}}},
        {"CR LF breaks", "a=1\r\nb=2\r\n", {{"a", "1"}, {"b", "2"}}},
        {"CR-only breaks", "a=1\rb=2\r", {{"a", "1"}, {"b", "2"}}},
        {"a byte-order mark is dropped",
         "\xEF\xBB\xBF"
         "first=1",
         {{"first", "1"}}},
        {"only comments", "# nothing\n// here\n", {}},
        {"colon and tab are ordinary", "a:b\t=c\\", {{"a:b\t", "c\\"}}},
    };
    for (const Case& c : cases) {
        // Names the failing case, since all of them share the one expectation below.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RecordsOf(*Parser::ParseText(c.text)), c.records);
    }
}

TEST_F(ParserTest, ASpreadsheetQuotedFileGivesTheSameRecords)
{
    const std::string plain = "title=Le \"grand\" jeu\nhint=Tape \"\"deux\"\" fois\nend=ok";
    // The wrapped form of plain: every inner quote is written twice, so the pair around deux
    // appears here as four quotes and comes back as two.
    const std::string quoted = "\"title=Le \"\"grand\"\" jeu\nhint=Tape \"\"\"\"deux\"\"\"\" fois\nend=ok\"";
    EXPECT_EQ(RecordsOf(*Parser::ParseText(quoted)),
              (Records{{"title", "Le \"grand\" jeu"}, {"hint", "Tape \"\"deux\"\" fois"}, {"end", "ok"}}));
    // Doubled quotes are undone in every text, quoted or not: three in a row become two.
    EXPECT_EQ(Parser::CleanXlsmFileContent("a\"\"\"b"), "a\"\"b");
    // The opening quote is also the last one, so nothing lies between them.
    EXPECT_EQ(Parser::CleanXlsmFileContent("\"only"), "");
    // Single quotes inside an unwrapped text stay. Only the first record is compared, because the
    // doubled quotes around deux in plain would themselves collapse to single ones.
    EXPECT_EQ(RecordsOf(*Parser::ParseText(plain))[0].second, "Le \"grand\" jeu");
}

TEST_F(ParserTest, UnparsableAndRepeatedLinesAreReportedAndSkipped)
{
    // The indented marker does not make a comment, and the line has no equals sign, so it fails to
    // split. The second k is dropped and parsing goes on to ok.
    const auto bundle = Parser::ParseText("  #comment\nk=1\nk=2\nok=yes");
    EXPECT_EQ(RecordsOf(*bundle), (Records{{"k", "1"}, {"ok", "yes"}}));
    EXPECT_TRUE(log.Contains("Failed to parse <  #comment>"));
    EXPECT_TRUE(log.Contains("Key already in dictionary : k"));
}

TEST_F(ParserTest, ResourcesAreReadByPathAndAMissingOneGivesAnEmptyBundle)
{
    // The file is written with its extension but loaded by a path without it.
    Write("Locales/fr/Menus.txt", "play=Jouer\nquit=Quitter\n");
    Parser parser;
    const auto bundle = std::dynamic_pointer_cast<LocalizationTextBundle>(parser.Parse("Locales/fr/Menus"));
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(RecordsOf(*bundle), (Records{{"play", "Jouer"}, {"quit", "Quitter"}}));
    EXPECT_TRUE(bundle->ContainsKey("play"));
    // Keys differ by case.
    EXPECT_FALSE(bundle->ContainsKey("Play"));
    EXPECT_EQ(&bundle->LocalizationType(), &LocalizationTypeInfo::Of<TextKind>());

    const auto missing = parser.ParseGeneric("Locales/fr/None");
    EXPECT_TRUE(missing->Localizations().empty());
    EXPECT_TRUE(log.Contains("No text found for resource: Locales/fr/None"));
    // A file that exists but holds no text takes the same path as a missing one: an error line and
    // an empty bundle, not null.
    Write("Locales/fr/Empty.txt", "");
    EXPECT_TRUE(parser.ParseGeneric("Locales/fr/Empty")->Localizations().empty());
    EXPECT_TRUE(log.Contains("No text found for resource: Locales/fr/Empty"));
}

} // namespace
} // namespace HLDN::Zezireduzoziz::Plugin
