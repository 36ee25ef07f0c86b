/*
 * Feeds whole texts to the key=value parser and compares the resulting dictionaries, with log
 * output captured to show which lines raise a complaint. Inputs that must pass silently share one
 * table, while a malformed line and a repeated key have tests of their own that also fix the exact
 * message. SplitLine is called directly too, because the number of parts it returns does not show
 * in a dictionary.
 */
#include "game/foundation/text/TranslationParser.h"

#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

namespace Mirabon::Zovudedu::Localization {
namespace {

using Dictionary = std::map<std::string, std::string>;

TEST(TranslationParser, SplitsAtTheFirstEqualsAndTrimsNothing)
{
    struct Case {
        std::string text;
        Dictionary expected;
    };
    const Case cases[] = {
        {"Key=line one\\nline two", {{"Key", "line one\nline two"}}},
        {"a=b=c", {{"a", "b=c"}}},
        {" key=value", {{" key", "value"}}},
        {"k = v ", {{"k ", " v "}}},
        {"=value", {{"", "value"}}},
        {"empty=", {{"empty", ""}}},
        {"slash=a\\b\\\\n", {{"slash", "a\\b\\\n"}}}, // only backslash-n is an escape
        {"#comment\n//x=y\nk=v", {{"k", "v"}}},
        {"a=1\nb=2\r\nc=3\rd=4", {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}},
        {"\n   \n\t\na=1\n\n", {{"a", "1"}}},
        {"\xEF\xBB\xBFLanguageName=English\nk=v", {{"LanguageName", "English"}, {"k", "v"}}},
        {"\xEF\xBB\xBF# comment\r\nk=v", {{"k", "v"}}}, // a byte-order mark is no part of the first line
        {"", {}},
    };
    // One capture spans all the cases, so the check after the loop shows that comments, blank
    // lines and empty values raise no message.
    Platform::Testing::LogCapture log;
    for (const Case& c : cases) {
        // The input is streamed because the table has no other label to tell a failing case by.
        EXPECT_EQ(TranslationParser::parse(c.text), c.expected) << c.text;
    }
    EXPECT_TRUE(log.lines().empty());
}

TEST(TranslationParser, CommentMarkersCountOnlyAtTheStartOfTheLine)
{
    Platform::Testing::LogCapture log;
    // The leading spaces keep "  #word" from being a comment, and without "=" it becomes the one
    // logged failure; in the last line the marker is simply part of the key.
    const Dictionary d = TranslationParser::parse("  #word\n#word\n//word\n x // y=z");
    EXPECT_EQ(d, (Dictionary{{" x // y", "z"}}));
    // An ASSERT, since indexing an empty list on the next line would be undefined.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].message, "Failed to parse <  #word>");
}

TEST(TranslationParser, FirstValueOfARepeatedKeyStays)
{
    Platform::Testing::LogCapture log;
    const Dictionary d = TranslationParser::parse("k=first\nk=second\nother=x");
    EXPECT_EQ(d, (Dictionary{{"k", "first"}, {"other", "x"}}));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].message, "Key already in dictionnary : k");
}

TEST(TranslationParser, SplitLineGivesAtMostTwoParts)
{
    EXPECT_EQ(TranslationParser::SplitLine("a=b=c"), (std::vector<std::string>{"a", "b=c"}));
    EXPECT_EQ(TranslationParser::SplitLine("no equals"), (std::vector<std::string>{"no equals"}));
    // A lone "=" gives two empty parts, whereas text without "=" gives one part.
    EXPECT_EQ(TranslationParser::SplitLine("="), (std::vector<std::string>{"", ""}));
}

} // namespace
} // namespace Mirabon::Zovudedu::Localization
