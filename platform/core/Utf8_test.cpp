/*
 * Runs the decoder over a table of single sequences, valid and malformed, and then over a short
 * mixed text, checking both the code point and how far the index moved.
 */
#include "platform/core/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using Platform::Core::DecodeUtf8;
using Platform::Core::kReplacementCharacter;

TEST(Utf8, EachSequenceDecodesToItsCodePointAndMalformedBytesOneByOne)
{
    struct Case {
        std::string_view text;
        std::uint32_t first;
        std::size_t length;
    };
    // The NUL case states its length, since a view made from the literal alone would be empty.
    // Malformed cases expect a length of 1 however many bytes they hold.
    const Case cases[] = {
        {"a", 'a', 1},
        {std::string_view("\0", 1), 0, 1},
        {"\x7F", 0x7F, 1},
        {"\xC3\xA9", 0xE9, 2},
        {"\xE2\x82\xAC", 0x20AC, 3},
        {"\xF0\x9F\x98\x80", 0x1F600, 4},
        // Malformed: a lone continuation byte, an overlong form, a surrogate, a cut sequence.
        {"\x80", kReplacementCharacter, 1},
        {"\xC0\xAF", kReplacementCharacter, 1},
        {"\xED\xA0\x80", kReplacementCharacter, 1},
        {"\xE2\x82", kReplacementCharacter, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        std::size_t i = 0;
        EXPECT_EQ(DecodeUtf8(c.text, i), c.first);
        EXPECT_EQ(i, c.length);
    }
    // A mixed text walks character by character.
    const std::string_view mixed = "x\xC3\xA9y";
    // The index carries over between the calls: 0, 1, 3 and finally 4.
    std::size_t i = 0;
    EXPECT_EQ(DecodeUtf8(mixed, i), static_cast<std::uint32_t>('x'));
    EXPECT_EQ(DecodeUtf8(mixed, i), 0xE9u);
    EXPECT_EQ(DecodeUtf8(mixed, i), static_cast<std::uint32_t>('y'));
    EXPECT_EQ(i, mixed.size());
}

} // namespace
