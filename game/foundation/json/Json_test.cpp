/*
 * Checks the JSON reader and writer through Json::Deserialize and Json::Serialize, largely with
 * tables of input and expected result. Many read cases write the value back through Compact, so
 * they depend on the writer as well. A read reports its outcome in three ways: the returned value,
 * the error queries, and exceptions for malformed or overflowing numbers. The queries describe the
 * latest read, so each test asks them before the next Deserialize. The log and locale tests change
 * process-wide state and put it back at their end.
 */
#include "game/foundation/json/Json.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <random>
#include <string>
#include <vector>

namespace {

using Mirabon::Zovudedu::Json::Json;
using Mirabon::Zovudedu::Json::JsonArray;
using Mirabon::Zovudedu::Json::JsonFormatException;
using Mirabon::Zovudedu::Json::JsonObject;
using Mirabon::Zovudedu::Json::JsonOverflowException;
using Mirabon::Zovudedu::Json::JsonValue;
using Kind = JsonValue::Kind;

// Serialize gives an empty optional for a value it refuses. The marker text matches no expected
// text in the tables, so a refusal shows up as a readable mismatch instead of a dereference of an
// empty optional.
std::string Compact(const JsonValue& v)
{
    const auto text = Json::Serialize(v, false);
    return text ? *text : std::string("<unwritable>");
}

// ---------------------------------------------------------------------------
// Reading

struct ReadCase {
    const char* text;
    const char* compact; // the result written back without layout
};

TEST(JsonRead, TolerantSyntaxReadsInFull)
{
    // Inside a container, commas separate no more than whitespace does: they may be missing,
    // doubled, leading or trailing. At the top level the read ends with the first value, so "0x10"
    // gives 0 and leaves "x10" unread.
    const ReadCase cases[] = {
        {"[1 2 3]", "[1,2,3]"},
        {"[,1,,2,3,]", "[1,2,3]"},
        {"{\"a\":1 \"b\":[true false null]}", "{\"a\":1,\"b\":[true,false,null]}"},
        {"{,\"a\":1,,}", "{\"a\":1}"},
        {" \t\r\n{ \"a\" : 1 }", "{\"a\":1}"},
        {"{\"a\":1,\"a\":2,\"b\":3}", "{\"a\":2,\"b\":3}"}, // the last value, at the first place
        {"{\"b\":1,\"a\":2,\"b\":3}", "{\"b\":3,\"a\":2}"},
        {"[1] and text after", "[1]"}, // only the first value is read
        {"[1,]]", "[1]"},
        {"truex", "true"},
        {"{}", "{}"},
        {"[]", "[]"},
        {"\"\"", "\"\""},
        {"0x10", "0"},
    };
    for (const ReadCase& c : cases) {
        const JsonValue v = Json::Deserialize(c.text);
        EXPECT_TRUE(Json::LastDecodeSuccessful()) << c.text;
        // -1 stands for "no error", because 0 is a real failure position, as for an empty text.
        EXPECT_EQ(Json::GetLastErrorIndex(), -1) << c.text;
        EXPECT_EQ(Compact(v), c.compact) << c.text;
    }
}

TEST(JsonRead, NumbersWithoutPointOrExponentAreInts)
{
    struct Case {
        const char* text;
        Kind kind;
        // One double column serves both kinds: a double holds every 32-bit integer exactly, so the
        // cast back to int32 below loses nothing.
        double value;
    };
    // The value decides between the kinds, not the number of digits: a long run of leading zeros
    // before 1 is still an Int, while 2147483648, one past the 32-bit maximum, becomes a Double.
    // As an Int, "-0" has no sign left.
    const Case cases[] = {
        {"5", Kind::Int, 5},
        {"-0", Kind::Int, 0},
        {"007", Kind::Int, 7},
        {"2147483647", Kind::Int, 2147483647.0},
        {"-2147483648", Kind::Int, -2147483648.0},
        {"00000000000000000000001", Kind::Int, 1},
        {"5.0", Kind::Double, 5},
        {"1.5e3", Kind::Double, 1500},
        {"-.5", Kind::Double, -0.5},
        {"1.", Kind::Double, 1},
        {"0.1", Kind::Double, 0.1},
        {"-1.25E-2", Kind::Double, -0.0125},
        // Exponents and 32-bit overflow read as doubles, so that what the writer
        // writes (1E-05, 1E+20, 3000000000) loads back.
        {"1e3", Kind::Double, 1000},
        {"1E-05", Kind::Double, 1e-5},
        {"1E+20", Kind::Double, 1e20},
        {"2147483648", Kind::Double, 2147483648.0},
        {"-2147483649", Kind::Double, -2147483649.0},
        {"3000000000", Kind::Double, 3e9},
        {"1e-400", Kind::Double, 0}, // below the range: zero
    };
    for (const Case& c : cases) {
        const JsonValue v = Json::Deserialize(c.text);
        ASSERT_TRUE(Json::LastDecodeSuccessful()) << c.text;
        // This must stop the test on a mismatch, because TryGet gives a null pointer for any other
        // kind and is dereferenced just below.
        ASSERT_EQ(v.GetKind(), c.kind) << c.text;
        if (c.kind == Kind::Int) {
            EXPECT_EQ(*v.TryGet<std::int32_t>(), static_cast<std::int32_t>(c.value)) << c.text;
        } else {
            EXPECT_EQ(*v.TryGet<double>(), c.value) << c.text;
        }
    }
}

// Every decimal text must read as the correctly rounded double, whichever way the
// reader takes it.
TEST(JsonRead, DecimalsReadCorrectlyRounded)
{
    // The fixed seed gives the same sequence of texts on every run, so a failure can be repeated.
    std::mt19937_64 random(12345);
    for (int i = 0; i < 20000; ++i) {
        // One to nineteen digits. Short mantissas are exact as doubles, while those above 2^53
        // (about 9.0e15) may need rounding, so both sorts are exercised.
        const int digits = 1 + static_cast<int>(random() % 19);
        std::string mantissa;
        for (int d = 0; d < digits; ++d) {
            mantissa += static_cast<char>('0' + random() % 10);
        }
        // The point may land before the first digit or after the last one, which yields forms such
        // as ".25" and "25." besides "2.5".
        const std::size_t point = random() % (mantissa.size() + 1);
        std::string text = (random() % 2 ? "-" : "") + mantissa.substr(0, point) + "." + mantissa.substr(point);
        if (text == "." || text == "-.") {
            continue;
        }
        // Only the unsigned form gets a zero. "-.5" stays as it is, since a minus does start a
        // number.
        if (text[0] == '.') {
            text.insert(0, "0"); // "." does not start a number
        }
        if (random() % 3 == 0) {
            // Exponents run from -30 to 29. With at most nineteen digits the magnitude stays below
            // 1e48, far inside the range of a double, so no text here can raise the overflow
            // exception.
            text += "e" + std::to_string(static_cast<int>(random() % 60) - 30);
        }
        double expected = 0;
        // std::from_chars rounds correctly and ignores the locale, which makes it the reference.
        // The comparison below is exact on purpose: a result one unit off in the last place is a
        // failure.
        std::from_chars(text.data(), text.data() + text.size(), expected);
        const JsonValue v = Json::Deserialize(text);
        ASSERT_NE(v.TryGet<double>(), nullptr) << text;
        ASSERT_EQ(*v.TryGet<double>(), expected) << text;
    }
}

TEST(JsonRead, MalformedNumbersThrow)
{
    // A number takes in every following sign, digit, point and exponent letter, so "1-2" is one
    // bad number and not 1 followed by -2. Bad numbers throw, unlike the syntax errors further
    // down, which return null.
    const char* format[] = {"-",  "1-2", "--1",       "1e",           "1.2.3", "1e+",
                            "5+", "-e5", "[1, 2, -]", "{\"a\":1..2}", "1.5e3e"};
    for (const char* text : format) {
        EXPECT_THROW(Json::Deserialize(text), JsonFormatException) << text;
    }
    // Too large a magnitude has its own exception type, also when the number sits inside an array.
    // Too small a magnitude is no error: "1e-400" reads as zero in the table of kinds.
    const char* overflow[] = {"1e400", "-1.5e309", "[1e999]"};
    for (const char* text : overflow) {
        EXPECT_THROW(Json::Deserialize(text), JsonOverflowException) << text;
    }
    // A hostile number is quoted by a short prefix and its length.
    const std::string huge = "1" + std::string(1'000'000, '0');
    // The first text has 1000001 digits and four more characters, so its message must contain
    // "(1000005 characters)" while staying under 100 bytes in total.
    for (const std::string& text : {huge + "e999", huge + "-"}) {
        try {
            Json::Deserialize(text);
            // Reached only when the read returned without throwing.
            ADD_FAILURE() << "read";
        } catch (const JsonFormatException& e) {
            const std::string message = e.what();
            EXPECT_LT(message.size(), 100u) << message.substr(0, 200);
            EXPECT_NE(message.find("(" + std::to_string(text.size()) + " characters)"), std::string::npos)
                << message.substr(0, 200);
        }
    }
    // The failure point is kept for the error queries.
    EXPECT_THROW(Json::Deserialize("[1, 2, 3-4]"), JsonFormatException);
    // The index is that of the number's first character: in "[1, 2, 3-4]" the 3 stands at 7 and
    // the offending minus at 8.
    EXPECT_EQ(Json::GetLastErrorIndex(), 7);
}

TEST(JsonRead, SyntaxErrorsFailTheWholeRead)
{
    struct Case {
        const char* text;
        int errorIndex;
    };
    const Case cases[] = {
        {"", 0},
        {"   ", 0},
        {"]", 0},
        {":", 0},
        {",", 0},
        {"x", 0},
        {"True", 0},
        {"NULL", 0},
        {"nul", 0},
        {"{\"a\" 1}", 4},                 // missing colon
        {"{\"a\":1", 6},                  // unterminated object
        {"[1,2", 4},                      // unterminated array
        {"\"abc", 4},                     // unterminated string
        {"\"abc\\", 5},                   // backslash at the end
        {"{a:1}", 1},                     // key without quotes
        {"{1\":2}", 1},                   // a key must open with its quote
        {"[1,{\"a\"}]", 7},               // nested: member without value
        {"{\"a\":{\"b\" 1},\"c\":2}", 9}, // nested error does not leave a partial object
        {"[1,:]", 3},
        {"{\"a\":}", 5},
        {"[\"\\u12\"]", 4}, // too short an escape
        {"\"\\uzz00\"", 3}, // not hexadecimal
    };
    for (const Case& c : cases) {
        const JsonValue v = Json::Deserialize(c.text);
        // Null alone proves nothing, as null is also a legal literal, so the flag and the index
        // are checked with it.
        EXPECT_TRUE(v.IsNull()) << c.text;
        EXPECT_FALSE(Json::LastDecodeSuccessful()) << c.text;
        EXPECT_EQ(Json::GetLastErrorIndex(), c.errorIndex) << c.text;
    }
}

// Objects past a few members switch to a hash index; order and replacement must not change.
TEST(JsonRead, LargeObjectsKeepOrderAndReplaceRepeatedKeys)
{
    // Sixty members are well past JsonObject's linear limit of 16. Keys whose number is a multiple
    // of 7 are sent again with the negated value, so "k7" must end up as -7 in its original eighth
    // place.
    std::string text = "{";
    std::string expected = "{";
    for (int i = 0; i < 60; ++i) {
        text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
        expected += "\"k" + std::to_string(i) + "\":" + std::to_string(i % 7 == 0 ? -i : i) + ",";
    }
    for (int i = 0; i < 60; i += 7) {
        text += "\"k" + std::to_string(i) + "\":" + std::to_string(-i) + ",";
    }
    // The comma left before the brace is accepted by the reader. The expected text, which must
    // match the writer exactly, has its last comma overwritten instead.
    text += "}";
    expected.back() = '}';
    const JsonValue v = Json::Deserialize(text);
    ASSERT_TRUE(Json::LastDecodeSuccessful());
    EXPECT_EQ(Compact(v), expected);

    // AsObject gives a const pointer, so the changes are made on a copy. The copy must also answer
    // lookups by itself, which the search for "k59" checks.
    JsonObject copy = *v.AsObject();
    EXPECT_EQ(copy.size(), 60u);
    EXPECT_EQ(*copy.Find("k59")->TryGet<std::int32_t>(), 59);
    EXPECT_TRUE(copy.Remove("k10"));
    EXPECT_FALSE(copy.Contains("k10"));
    // Removing "k10" moves every later entry down by one. "k11" goes from position 11 to 10, and a
    // lookup that kept the old positions would return its neighbour.
    EXPECT_EQ(*copy.Find("k11")->TryGet<std::int32_t>(), 11);
    // A removed key has lost its place: setting it again appends it at the end.
    copy.Set("k10", "back");
    EXPECT_EQ((copy.end() - 1)->first, "k10");
    EXPECT_EQ(copy.Find("missing"), nullptr);
}

TEST(JsonRead, NestingDeeperThanTheLimitFails)
{
    // Exactly MAX_DEPTH levels are still accepted; the limit is inclusive.
    const std::string ok = std::string(Json::MAX_DEPTH, '[') + std::string(Json::MAX_DEPTH, ']');
    Json::Deserialize(ok);
    EXPECT_TRUE(Json::LastDecodeSuccessful());

    const std::string deep(100000, '[');
    EXPECT_TRUE(Json::Deserialize(deep).IsNull());
    EXPECT_FALSE(Json::LastDecodeSuccessful());
    // Each bracket is one character, so the first one too deep, number MAX_DEPTH + 1, stands at
    // index MAX_DEPTH.
    EXPECT_EQ(Json::GetLastErrorIndex(), Json::MAX_DEPTH);

    std::string objects;
    // The loop runs MAX_DEPTH + 1 times, one object more than the limit allows.
    for (int i = 0; i <= Json::MAX_DEPTH; ++i) {
        objects += "{\"a\":";
    }
    EXPECT_TRUE(Json::Deserialize(objects).IsNull());
    EXPECT_FALSE(Json::LastDecodeSuccessful());
}

TEST(JsonRead, StringEscapes)
{
    struct Case {
        const char* text;
        std::string value;
    };
    const Case cases[] = {
        {R"("a\/b")", "a/b"},
        {R"("a\qb")", "ab"}, // an unknown escape is dropped with its backslash
        {R"("\"\\\b\f\n\r\t")", "\"\\\b\f\n\r\t"},
        {R"("\u00e9t\u00C9")", "\xC3\xA9t\xC3\x89"},
        {R"("\u0041\u0000z")", std::string("A\0z", 3)},
        {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},
        {R"("\ud800")", "\xEF\xBF\xBD"}, // a lone surrogate becomes U+FFFD
        {R"("\udc00x")", "\xEF\xBF\xBDx"},
        {R"("\ud800\u0041")", "\xEF\xBF\xBD"
                              "A"},
        {"\"raw\ttab\x01and\nline\"", "raw\ttab\x01and\nline"},
        {"\"caf\xC3\xA9\"", "caf\xC3\xA9"}, // UTF-8 text goes through as it is
        {R"("&#x00e9;")", "&#x00e9;"},
    };
    for (const Case& c : cases) {
        const JsonValue v = Json::Deserialize(c.text);
        ASSERT_TRUE(Json::LastDecodeSuccessful()) << c.text;
        ASSERT_NE(v.AsText(), nullptr) << c.text;
        EXPECT_EQ(*v.AsText(), c.value) << c.text;
    }
}

// Strings are scanned a word of eight bytes at a time: a stop (the quote, an
// escape) and a byte beyond ASCII at each place in a word, and both in one word.
TEST(JsonRead, StopsAndWideBytesAtEveryPlaceInAWord)
{
    // Lengths 0 to 16 carry the interesting byte through all eight places of two successive words
    // and on into a third.
    for (std::size_t at = 0; at < 17; ++at) {
        const std::string lead(at, 'a');
        struct Case {
            std::string text;
            std::string value;
        };
        const Case cases[] = {
            {"\"" + lead + "\"", lead},
            {"\"" + lead + "\\nz\"", lead + "\nz"},
            {"\"" + lead + "\xC3\xA9\\tz\"", lead + "\xC3\xA9\tz"},
            {"\"" + lead + "\xFF\\\"\"", lead + "\xEF\xBF\xBD\""}, // a bad byte just before an escape
            {"\"" + lead +
                 "\xFF"
                 "bcdefghij\"",
             lead + "\xEF\xBF\xBD"
                    "bcdefghij"},
        };
        for (const Case& c : cases) {
            const JsonValue v = Json::Deserialize(c.text);
            ASSERT_NE(v.AsText(), nullptr) << c.text;
            EXPECT_EQ(*v.AsText(), c.value) << c.text;
        }
    }
}

TEST(JsonRead, ErrorSnippetShowsTheFailurePoint)
{
    Json::Deserialize("{\"a\":1, \"b\" 2, \"c\":3}");
    EXPECT_EQ(Json::GetLastErrorIndex(), 11);
    // The snippet starts five characters before the failure: index 11 minus 5 is 6, the comma
    // after the first member.
    EXPECT_EQ(Json::GetLastErrorSnippet(), ", \"b\" 2, \"c\":3}");

    Json::Deserialize("[1,2,3,4,5,6,7,8,9,10,11,12,13,14 :]");
    EXPECT_EQ(Json::GetLastErrorIndex(), 34);
    EXPECT_EQ(Json::GetLastErrorSnippet(), "3,14 :]"); // clipped at the end of the text

    Json::Deserialize("");
    // An empty snippet does not mean success: the failed read of an empty text has nothing to
    // quote, while the successful read that follows clears the snippet.
    EXPECT_EQ(Json::GetLastErrorSnippet(), "");
    Json::Deserialize("[1]");
    EXPECT_EQ(Json::GetLastErrorSnippet(), "");

    // A read that throws leaves its snippet too, and the snippet outlives the text.
    std::string text = "[1, 2, 1-2]";
    EXPECT_THROW(Json::Deserialize(text), JsonFormatException);
    // Overwrites the characters in place. A snippet that merely pointed into the text would now
    // show x's.
    text.assign(text.size(), 'x');
    EXPECT_EQ(Json::GetLastErrorIndex(), 7);
    EXPECT_EQ(Json::GetLastErrorSnippet(), ", 2, 1-2]");
    Json::Deserialize("{}");
    EXPECT_EQ(Json::GetLastErrorSnippet(), "");
}

// ---------------------------------------------------------------------------
// Writing

TEST(JsonWrite, NumberTexts)
{
    struct Case {
        JsonValue value;
        const char* text;
    };
    // Floating values carry 15 significant digits, so 0.1 + 0.2 comes out as 0.3. The exponent
    // form starts at 1E+15 upwards and below 0.0001 downwards, with at least two exponent digits.
    // A float is widened first, which exposes 0.100000001490116. A 64-bit integer also takes this
    // form and loses its low digits, while narrower integers are exact. The casts matter, since
    // the C++ type selects the JsonValue kind.
    const Case cases[] = {
        {2.0, "2"},
        {-1.5, "-1.5"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {0.000015, "1.5E-05"},
        {1e20, "1E+20"},
        {1e15, "1E+15"},
        {999999999999999.0, "999999999999999"},
        {123456789012345678.0, "1.23456789012346E+17"},
        {1e100, "1E+100"},
        {1e-300, "1E-300"},
        {1.0 / 3.0, "0.333333333333333"},
        {0.1 + 0.2, "0.3"},
        {123.456, "123.456"},
        {3e9, "3000000000"},
        {-0.0, "0"},
        {0.1f, "0.100000001490116"},
        {2.5f, "2.5"},
        {42, "42"},
        {static_cast<std::int64_t>(9223372036854775807LL), "9.22337203685478E+18"},
        {static_cast<std::uint8_t>(255), "255"},
        {static_cast<std::int16_t>(-7), "-7"},
        {0, "0"},
        {std::numeric_limits<std::int32_t>::min(), "-2147483648"},
        {std::numeric_limits<std::int32_t>::max(), "2147483647"},
        {std::numeric_limits<std::uint32_t>::max(), "4294967295"},
        {static_cast<std::int8_t>(-128), "-128"},
        {static_cast<std::uint16_t>(65535), "65535"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Compact(c.value), c.text);
    }
}

TEST(JsonWrite, StringTexts)
{
    struct Case {
        std::string value;
        const char* text;
    };
    const Case cases[] = {
        {"a\nb\xC3\xA9", R"("a\nb\u00e9")"},
        {"\"\\/", R"("\"\\/")"},
        {"\b\f\r\t", R"("\b\f\r\t")"},
        {std::string("\x01\x1f\x7f\0", 4), R"("\u0001\u001f\u007f\u0000")"},
        {"\xF0\x9F\x98\x80", R"("\ud83d\ude00")"},
        {"\xE2\x82\xAC", R"("\u20ac")"},
        {"\xFF"
         "a\xC3",
         R"("\ufffda\ufffd")"},                      // bytes that are not UTF-8
        {"\xED\xA0\x80", R"("\ufffd\ufffd\ufffd")"}, // an encoded surrogate is not UTF-8
        {" ~", R"(" ~")"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Compact(JsonValue(c.value)), c.text);
    }
}

// The writer copies plain text eight bytes at a time: an escape and a byte
// beyond ASCII at each place in a word.
TEST(JsonWrite, EscapesAtEveryPlaceInAWord)
{
    for (std::size_t at = 0; at < 17; ++at) {
        const std::string lead(at, 'a');
        const std::string tail = "bcdefghijk";
        EXPECT_EQ(Compact(JsonValue(lead + "\"" + tail)), "\"" + lead + "\\\"" + tail + "\"");
        EXPECT_EQ(Compact(JsonValue(lead + "\xC3\xA9" + tail)), "\"" + lead + "\\u00e9" + tail + "\"");
        EXPECT_EQ(Compact(JsonValue(lead + "\x7f\n")), "\"" + lead + "\\u007f\\n\"");
        EXPECT_EQ(Compact(JsonValue(lead)), "\"" + lead + "\"");
    }
}

TEST(JsonWrite, TextReadsBackAsItWas)
{
    // All of these are valid UTF-8. Malformed bytes would come back as U+FFFD and not as they
    // were.
    const std::string texts[] = {"a\nb\xC3\xA9", std::string("nul\0byte", 8), "\xF0\x9F\x98\x80 smile", "tab\tq\"\\"};
    for (const std::string& t : texts) {
        const JsonValue back = Json::Deserialize(*Json::Serialize(JsonValue(t), true));
        ASSERT_NE(back.AsText(), nullptr);
        EXPECT_EQ(*back.AsText(), t);
    }
}

TEST(JsonWrite, PrettyLayout)
{
    struct Case {
        JsonValue value;
        const char* pretty;
    };
    // An empty container still gets its line break, the indentation of a member and a second break
    // before the closing bracket. No space follows the colon, and a bare scalar has no layout at
    // all.
    const Case cases[] = {
        {JsonObject{{"x", 1.0f}, {"y", 2.5f}}, "{\n\t\"x\":1,\n\t\"y\":2.5\n}"},
        {JsonObject{}, "{\n\t\n}"},
        {JsonArray{}, "[\n\t\n]"},
        {JsonObject{{"a", JsonArray{}}}, "{\n\t\"a\":[\n\t\t\n\t]\n}"},
        {JsonArray{1, JsonArray{true, nullptr}, "s"}, "[\n\t1,\n\t[\n\t\ttrue,\n\t\tnull\n\t],\n\t\"s\"\n]"},
        {JsonObject{{"m_L", JsonArray{JsonObject{{"m_Id", "P1"}}}}},
         "{\n\t\"m_L\":[\n\t\t{\n\t\t\t\"m_Id\":\"P1\"\n\t\t}\n\t]\n}"},
        {JsonValue(5), "5"},
        {JsonValue("s"), "\"s\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(*Json::Serialize(c.value, true), c.pretty);
    }
    EXPECT_EQ(*Json::Serialize(JsonObject{{"a", JsonArray{1, 2}}, {"b", JsonObject{}}}, false),
              "{\"a\":[1,2],\"b\":{}}");
}

TEST(JsonWrite, TextsLongerThanTheFirstRoomAreWrittenWhole)
{
    // Past the builder's first capacity, in one long string and over many
    // small values, and indented deeper than the usual depths.
    const std::string plain(2500, 'a');
    // Long plain runs on both sides of the escapes make the output grow in the middle of a string
    // as well as at its end.
    EXPECT_EQ(Compact(JsonValue(plain + "\n" + plain + "\xC3\xA9")), "\"" + plain + "\\n" + plain + "\\u00e9\"");

    JsonArray numbers;
    std::string expected = "[";
    for (int i = 0; i < 3000; ++i) {
        // Even positions hold an Int and odd ones a Double, so the text runs 0,1.5,2,3.5 and so
        // on.
        numbers.emplace_back(i % 2 == 0 ? JsonValue(i) : JsonValue(i + 0.5));
        expected += (i > 0 ? "," : "") + (i % 2 == 0 ? std::to_string(i) : std::to_string(i) + ".5");
    }
    EXPECT_EQ(Compact(JsonValue(std::move(numbers))), expected + "]");

    constexpr int kDepth = 24;
    JsonValue deep = 7;
    for (int i = 0; i < kDepth; ++i) {
        deep = JsonValue(JsonArray{std::move(deep)});
    }
    std::string layout;
    // The line after the bracket of level i is indented by i + 1 tabs. The closing loop runs
    // backwards, from 23 tabs for the innermost bracket to none for the outermost.
    for (int i = 0; i < kDepth; ++i) {
        layout += "[\n" + std::string(static_cast<std::size_t>(i + 1), '\t');
    }
    layout += "7";
    for (int i = kDepth - 1; i >= 0; --i) {
        layout += "\n" + std::string(static_cast<std::size_t>(i), '\t') + "]";
    }
    EXPECT_EQ(*Json::Serialize(deep, true), layout);
}

TEST(JsonWrite, UnwritableValuesGiveNone)
{
    // One unwritable value at any depth voids the whole result: the valid members before it are
    // not returned as partial text.
    const JsonValue cases[] = {
        JsonObject{{"a", 1}, {"p", Platform::Core::Vector2{1, 2}}},
        JsonArray{1, JsonArray{Platform::Core::Color{}}},
        JsonValue(Platform::Core::Vector3{}),
        JsonArray{std::numeric_limits<double>::quiet_NaN()},
        JsonObject{{"inf", std::numeric_limits<double>::infinity()}},
        JsonValue(-std::numeric_limits<float>::infinity()),
    };
    for (const JsonValue& v : cases) {
        EXPECT_FALSE(Json::Serialize(v, true).has_value());
        EXPECT_FALSE(Json::Serialize(v, false).has_value());
    }
    // A failed write leaves nothing behind for the next one.
    EXPECT_EQ(*Json::Serialize(JsonObject{{"a", 1}}, true), "{\n\t\"a\":1\n}");

    JsonValue deep = 1;
    for (int i = 0; i <= Json::MAX_DEPTH; ++i) {
        JsonArray wrapper;
        // Moving the tree into the wrapper keeps each step cheap. The elements of an initializer
        // list are const, so that form would copy everything built so far at every level.
        wrapper.push_back(std::move(deep));
        deep = JsonValue(std::move(wrapper));
    }
    EXPECT_FALSE(Json::Serialize(deep, false).has_value());
}

TEST(JsonWrite, CharIsAOneCharacterStringWithALogLine)
{
    std::vector<std::string> lines;
    const bool echo = Platform::Core::LogHub::ConsoleEcho();
    Platform::Core::LogHub::SetConsoleEcho(false);
    // The listener captures the local vector by reference, so it must be removed before the vector
    // goes out of scope.
    const auto token = Platform::Core::LogHub::OnMessage().Add(
        [&](const std::string& m, const std::string&, Platform::Core::LogType) { lines.push_back(m); });
    EXPECT_EQ(Compact(JsonArray{'c', '"'}), R"(["c","\""])");
    Platform::Core::LogHub::OnMessage().Remove(token);
    Platform::Core::LogHub::SetConsoleEcho(echo);
    // One line per character, with the raw character: the quote is escaped in the JSON but not in
    // the log.
    EXPECT_EQ(lines, (std::vector<std::string>{"Serialize Char c", "Serialize Char \""}));
}

TEST(JsonWrite, WrittenNumbersReadBackToTheSameText)
{
    // The text is what must be stable, not the value or its kind. 1.0 / 3.0 returns as
    // 0.333333333333333, a slightly different double, and 2.0 is written as "2" and returns as an
    // Int, yet both write the same text again.
    const double values[] = {0.00001, 1e20, 3e9, -2147483649.0, 1.0 / 3.0, 0.1, 1e-300, 123456789.125, 2.0, -0.5};
    for (double d : values) {
        const std::string first = *Json::Serialize(JsonArray{d}, false);
        const JsonValue back = Json::Deserialize(first);
        ASSERT_TRUE(Json::LastDecodeSuccessful()) << first;
        EXPECT_EQ(*Json::Serialize(back, false), first);
    }
}

// Number texts must not follow the machine's locale.
TEST(JsonWrite, NumbersIgnoreTheLocale)
{
    struct CommaPoint : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The locale takes ownership of the facet and deletes it, so the bare new needs no matching
    // delete.
    const std::locale saved = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    // The C library has a locale of its own, apart from the C++ one. setlocale returns null where
    // the German locale is not installed; the test then covers the C++ locale alone and has
    // nothing to undo for C.
    const char* cLocale = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_EQ(Compact(JsonArray{0.5, 1e-7}), "[0.5,1E-07]");
    EXPECT_EQ(*Json::Deserialize("0.25").TryGet<double>(), 0.25);
    if (cLocale != nullptr) {
        std::setlocale(LC_NUMERIC, "C");
    }
    std::locale::global(saved);
}

} // namespace

TEST(JsonReaderUtf8, MalformedBytesReadAsTheReplacementCharacterSoRoundTripsKeepOrder)
{
    using Mirabon::Zovudedu::Json::Json;
    // Two keys that differ only in malformed bytes are one key once read.
    const std::string text = "{\"a\xff\":1,\"b\":2,\"a\xfe\":3}";
    const auto first = Json::Serialize(Json::Deserialize(text), false);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(*first, "{\"a\\ufffd\":3,\"b\":2}");
    const auto second = Json::Serialize(Json::Deserialize(*first), false);
    EXPECT_EQ(second, first);
}
