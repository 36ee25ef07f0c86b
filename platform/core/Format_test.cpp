/*
 * Pins down the formatter's exact output, mostly through tables of one format, one argument and
 * the expected text. ExpectAll sends each row through FormatChecked and wants the text and an
 * outcome without error, while the tests of bad input want a fallback text together with a
 * reported error. The general form with a digit count is also compared with a second rounding,
 * done here on the C library's long scientific text. The locale test changes state of the whole
 * process and puts it back.
 */
#include "platform/core/Format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace Platform::Core {
namespace {

// One row with a single argument. The C++ type of the literal is part of the case, since the value
// becomes a FormatArg directly: 0.1f and 0.1, or int and int64 -1, are different inputs.
struct Case {
    std::string format;
    FormatArg value;
    std::string expected;
};

// Checks ok() besides the text because a rejected format also yields text, so a matching string
// alone could hide a reported error.
void ExpectAll(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        const std::array<FormatArg, 1> args{c.value};
        const FormatOutcome r = FormatChecked(c.format, args);
        EXPECT_EQ(r.text, c.expected) << "format " << c.format;
        EXPECT_TRUE(r.ok()) << "format " << c.format << ": " << r.error;
    }
}

TEST(Format, ItemsBracesAndAlignment)
{
    EXPECT_EQ(Format("{0}.{1}\t{2}:\t{3}: {4}", 12, 5, "ERROR", "ScTower", "msg"), "12.5\tERROR:\tScTower: msg");
    EXPECT_EQ(Format("{1}{0}{1}", "a", "b"), "bab");
    EXPECT_EQ(Format("{{0}} is {0}", 7), "{0} is 7");
    EXPECT_EQ(Format("}}{{"), "}{");
    EXPECT_EQ(Format("[{0,5}]", 42), "[   42]");
    EXPECT_EQ(Format("[{0,-5}]", 42), "[42   ]");
    EXPECT_EQ(Format("[{0,6:F2}]", 3.14159), "[  3.14]");
    // The width is a minimum: four letters in a field of two stay whole.
    EXPECT_EQ(Format("[{0,2}]", "long"), "[long]");
    EXPECT_EQ(Format("[{0 , 4}]", 1), "[   1]");
    EXPECT_EQ(Format("no items"), "no items");
    EXPECT_EQ(Format(""), "");
}

TEST(Format, PlainValues)
{
    // Plain doubles turn scientific from 1E+15 and plain floats from 1E+07; small values do so
    // below 0.0001. Negative zero loses its sign, null gives empty text, and infinity stays a word
    // even under F2.
    ExpectAll({
        {"{0}", true, "True"},
        {"{0}", false, "False"},
        {"{0}", 'x', "x"},
        {"{0}", nullptr, ""},
        {"{0}", static_cast<const char*>(nullptr), ""},
        {"{0}", std::string("text"), "text"},
        {"{0}", -17, "-17"},
        {"{0}", std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
        {"{0}", std::numeric_limits<std::uint64_t>::max(), "18446744073709551615"},
        {"{0}", 0.1f, "0.1"},
        {"{0}", 1.0f / 3.0f, "0.33333334"},
        {"{0}", 0.1, "0.1"},
        {"{0}", 2.5, "2.5"},
        {"{0}", -0.0, "0"},
        {"{0}", 100.0, "100"},
        {"{0}", 1e15, "1E+15"},
        {"{0}", 1e14, "100000000000000"},
        {"{0}", 1e7f, "1E+07"},
        {"{0}", 0.0001, "0.0001"},
        {"{0}", 0.00001, "1E-05"},
        {"{0}", 1.5e-10, "1.5E-10"},
        {"{0}", std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {"{0}", -std::numeric_limits<double>::infinity(), "-Infinity"},
        {"{0:F2}", std::numeric_limits<float>::infinity(), "Infinity"},
    });
}

TEST(Format, StandardIntegerFormats)
{
    // Hex width follows the argument's type: -1 gives eight digits as int, sixteen as int64 and
    // two as int8. For D and X the number is a least digit count that leaves out the sign, so -7
    // under D3 is -007.
    ExpectAll({
        {"{0:X2}", 10, "0A"},
        {"{0:x2}", 255, "ff"},
        {"{0:X}", 0, "0"},
        {"{0:X4}", 0x1F, "001F"},
        {"{0:X}", -1, "FFFFFFFF"},
        {"{0:X}", std::int64_t{-1}, "FFFFFFFFFFFFFFFF"},
        {"{0:X2}", static_cast<std::uint8_t>(200), "C8"},
        {"{0:X}", static_cast<std::int8_t>(-1), "FF"},
        {"{0:D3}", 7, "007"},
        {"{0:D3}", -7, "-007"},
        {"{0:D}", 1234, "1234"},
        {"{0:d1}", 1234, "1234"},
        {"{0:N0}", 1234567, "1,234,567"},
        {"{0:N}", -1234, "-1,234.00"},
        {"{0:F}", 5, "5.00"},
        {"{0:F1}", 5, "5.0"},
        {"{0:E2}", 12345, "1.23E+004"},
        {"{0:G}", 12345, "12345"},
        {"{0:P0}", 1, "100 %"},
    });
}

TEST(Format, StandardFloatingFormatsRoundHalfAwayFromZero)
{
    // Ties are judged on the shortest decimal text here: the double 2.675 lies slightly below that
    // number, yet F2 gives 2.68. A result that rounds to zero drops its minus, as -0.001 does
    // under F2. Exponents have at least three digits under E but two under G.
    ExpectAll({
        {"{0:F2}", 3.14159, "3.14"},
        {"{0:F2}", 2.675, "2.68"},
        {"{0:F2}", 0.125, "0.13"},
        {"{0:F2}", -0.125, "-0.13"},
        {"{0:F0}", 2.5, "3"},
        {"{0:F0}", -2.5, "-3"},
        {"{0:F2}", -0.001, "0.00"},
        {"{0:F3}", 0.1f, "0.100"},
        {"{0:F1}", 9.96, "10.0"},
        {"{0:F0}", 0.4, "0"},
        {"{0:f2}", 1e20, "100000000000000000000.00"},
        {"{0:N2}", 1234567.891, "1,234,567.89"},
        {"{0:N1}", 999.96, "1,000.0"},
        {"{0:E}", 1234.5678, "1.234568E+003"},
        {"{0:e2}", 0.000123, "1.23e-004"},
        {"{0:E0}", 0.0, "0E+000"},
        {"{0:G3}", 3.14159, "3.14"},
        {"{0:G2}", 12345.0, "1.2E+04"},
        {"{0:G}", 0.5, "0.5"},
        {"{0:R}", 0.1f, "0.1"},
        {"{0:P}", 0.1234, "12.34 %"},
        {"{0:P1}", -0.5, "-50.0 %"},
    });
}

// A float is widened to double first, so 0.1f shows its binary tail under G15 although its plain
// text is 0.1. At one digit, 9.5 carries to 10; that exponent of 1 reaches the digit count, which
// selects the scientific form 1E+01.
TEST(Format, GeneralFormWithDigitsRoundsOnceFromTheExactValue)
{
    // Rounding the shortest text again would give ...5156, ...3019, ... for these.
    ExpectAll({
        {"{0:G15}", -80887708.31451555, "-80887708.3145155"},
        {"{0:G15}", 7368909157.301905, "7368909157.3019"},
        {"{0:G15}", 55120.60293979905, "55120.602939799"},
        {"{0:G15}", -455379731726.9615, "-455379731726.961"},
        {"{0:G15}", 78847216.67618275, "78847216.6761827"},
        {"{0:G15}", -6413.592229607285, "-6413.59222960728"},
        {"{0:G15}", 0.1f, "0.100000001490116"},
        {"{0:G15}", 1e15, "1E+15"},
        {"{0:g15}", -1.23e-7, "-1.23e-07"},
        // Exact ties round away from zero, as the other forms do.
        {"{0:G2}", 0.125, "0.13"},
        {"{0:G2}", -0.125, "-0.13"},
        {"{0:G15}", 1234567890123455.0, "1.23456789012346E+15"},
        {"{0:G15}", 1234567890123465.0, "1.23456789012347E+15"},
        {"{0:G1}", 9.5, "1E+01"},
    });
}

// The general form against the C library's exact scientific text rounded here,
// over many magnitudes, for doubles and for floats widened to double.
TEST(Format, GeneralFormMatchesCorrectlyRoundedDigits)
{
    // The exact expansion (every value here has fewer than 250 digits), rounded
    // half away from zero.
    const auto reference = [](double value, int digits) {
        // Sign, leading digit, point, 250 decimals and the exponent need fewer than 260
        // characters, so nothing is cut off.
        char text[300];
        std::snprintf(text, sizeof text, "%.250E", value);
        const std::string s(text);
        // Holds just the sign at first, so its length is also the index of the first digit in s.
        std::string out = s[0] == '-' ? "-" : "";
        const std::size_t e = s.find('E');
        std::string exact;
        // Without the point, exact[0] is the leading digit and exact[digits] the first one
        // dropped.
        for (std::size_t i = out.size(); i < e; ++i) {
            if (s[i] != '.') {
                exact += s[i];
            }
        }
        int exponent = std::stoi(s.substr(e + 1));
        std::string mantissa = exact.substr(0, static_cast<std::size_t>(digits));
        // This one digit decides the rounding: the sign is kept apart, so going up from 5 means
        // away from zero.
        if (exact[static_cast<std::size_t>(digits)] >= '5') {
            int i = digits - 1;
            // The carry runs left through nines. With 9.96 at two digits, "99" is followed by 6,
            // both nines become zeros, and the mantissa restarts as "1" with the exponent raised
            // to 1, which reads as 10.
            while (i >= 0 && mantissa[static_cast<std::size_t>(i)] == '9') {
                mantissa[static_cast<std::size_t>(i--)] = '0';
            }
            if (i < 0) {
                mantissa = "1";
                ++exponent;
            } else {
                ++mantissa[static_cast<std::size_t>(i)];
            }
        }
        // The general form shows no trailing zeros, but one digit has to remain for the layouts
        // below.
        while (mantissa.size() > 1 && mantissa.back() == '0') {
            mantissa.pop_back();
        }
        // The exponent after rounding picks the layout: 12345 at two digits has exponent 4, so it
        // becomes 1.2E+04.
        if (exponent <= -5 || exponent >= digits) {
            out += mantissa.substr(0, 1);
            if (mantissa.size() > 1) {
                out += "." + mantissa.substr(1);
            }
            const int a = std::abs(exponent);
            return out + (exponent < 0 ? "E-" : "E+") + (a < 10 ? "0" : "") + std::to_string(a);
        }
        if (exponent < 0) {
            // Exponent -3 with mantissa "123" puts two zeros after the point: 0.00123.
            return out + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
        }
        // Puts back zeros trimmed above when they belong to the whole part: 1200 at seven digits
        // has mantissa "12" and exponent 3, so it is padded to four digits and gets no point.
        const auto whole = static_cast<std::size_t>(exponent + 1);
        mantissa.resize(std::max(mantissa.size(), whole), '0');
        out += mantissa.substr(0, whole);
        return mantissa.size() > whole ? out + "." + mantissa.substr(whole) : out;
    };
    // The fixed seed repeats the same engine sequence in each run, so a failure can be reproduced.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> unit(1.0, 10.0);
    // Within the range of floats.
    std::uniform_int_distribution<int> power(-36, 36);
    int checked = 0;
    for (int i = 0; i < 20000; ++i) {
        const double d = (i % 2 == 0 ? 1.0 : -1.0) * unit(random) * std::pow(10.0, power(random));
        // The second value went through float, which rounds it to fewer bits, so both kinds of
        // input meet the same reference.
        for (const double value : {d, static_cast<double>(static_cast<float>(d))}) {
            for (const int digits : {1, 2, 7, 15}) {
                std::string out;
                AppendGeneral(out, value, digits);
                // ASSERT stops at the first mismatch, where EXPECT could print thousands.
                ASSERT_EQ(out, reference(value, digits)) << "value " << value << " digits " << digits;
                ++checked;
            }
        }
    }
    // 20000 rounds, two values each, four digit counts each: shows that no combination was
    // skipped.
    EXPECT_EQ(checked, 160000);
}

TEST(Format, CustomPatterns)
{
    // A 0 forces a digit and a # shows only one that counts, so zero under ## is empty. A comma
    // between digit places groups, while one at the end divides by a thousand (12345 gives 12).
    // Sections stand for positive, negative and zero, and the rounded value has the last word:
    // -0.01 under 0.0 rounds to zero and takes the third. An empty second section falls back to
    // the first with a minus.
    ExpectAll({
        {"{0:0.00}", 3.14159, "3.14"},
        {"{0:0.00}", 3.0, "3.00"},
        {"{0:0.00}", -1.005, "-1.01"},
        {"{0:0.00}", 0.0, "0.00"},
        {"{0:0.##}", 1.5, "1.5"},
        {"{0:0.##}", 2.0, "2"},
        {"{0:#.##}", 0.5, ".5"},
        {"{0:00}", 7, "07"},
        {"{0:00}", 123, "123"},
        {"{0:000.0}", 3.25, "003.3"},
        {"{0:#,##0}", 1234567, "1,234,567"},
        {"{0:#,##0.0}", 999.95, "1,000.0"},
        {"{0:#,0}", 12, "12"},
        {"{0:0%}", 0.25, "25%"},
        {"{0:0.0%}", 0.0, "0.0%"},
        {"{0:0,}", 12345, "12"},
        {"{0:0.0 'cm'}", 2.0, "2.0 cm"},
        {"{0:\\#0}", 5, "#5"},
        {"{0:0;(0);zero}", -5, "(5)"},
        {"{0:0;(0);zero}", 5, "5"},
        {"{0:0;(0);zero}", 0, "zero"},
        {"{0:0.0;(0.0);zero}", -0.01, "zero"},
        {"{0:0;}", -5, "-5"},
        {"{0:x=0}", 3, "x=3"},
        {"{0:##}", 0, ""},
    });
}

TEST(Format, StringsAndBooleansIgnoreTheirFormat)
{
    // The ignored format is no error, as ExpectAll also wants ok(). Alignment still applies to the
    // text.
    ExpectAll({
        {"{0:F2}", "abc", "abc"},
        {"{0:X2}", true, "True"},
        {"{0,4:0.0}", "ab", "  ab"},
    });
}

// Like Case, but the expected text has to come with a reported error; the argument is fixed in the
// test.
struct Bad {
    std::string format;
    std::string expected;
};

TEST(Format, BadItemsAreKeptAsWrittenAndReported)
{
    const std::vector<Bad> cases = {
        {"a {1} b", "a {1} b"}, // too few arguments
        {"{0} {2}", "x {2}"},   // one missing among several
        {"{x}", "{x}"},         // not an index
        {"{}", "{}"},           // empty item
        {"{-1}", "{-1}"},       // negative index
        {"open {0", "open {0"}, // never closed
        {"lone } brace", "lone } brace"},
        {"{0:{1}}", "{0:{1}}"}, // brace inside a format string
        {"{0,}", "{0,}"},       // alignment without a number
        {"{99999999999}", "{99999999999}"},
        {"{0,9999999}", "{0,9999999}"}, // absurd padding
    };
    // A bad item costs only itself: with the one argument x, "{0} {2}" still fills the first item
    // and keeps the second as written.
    for (const Bad& c : cases) {
        const std::array<FormatArg, 1> args{FormatArg("x")};
        const FormatOutcome r = FormatChecked(c.format, args);
        EXPECT_EQ(r.text, c.expected) << c.format;
        EXPECT_FALSE(r.ok()) << c.format;
    }
    EXPECT_EQ(Format("{0} and {1}", 1), "1 and {1}");
}

// Unlike a malformed item, a valid item with a format its value can't take is replaced by the
// value's plain text. X and D need an integer, so 2.5 stays 2.5.
TEST(Format, UnsuitableFormatStringGivesPlainTextAndIsReported)
{
    const std::array<FormatArg, 1> args{FormatArg(2.5)};
    for (const char* f : {"{0:X2}", "{0:D3}", "{0:Q}", "{0:F99999}"}) {
        const FormatOutcome r = FormatChecked(f, args);
        EXPECT_EQ(r.text, "2.5") << f;
        EXPECT_FALSE(r.ok()) << f;
    }
    // FormatValue takes the bare format, without braces or index, and hands back only the text.
    EXPECT_EQ(FormatValue(FormatArg(255), "X2"), "FF");
    EXPECT_EQ(FormatValue(FormatArg(1.0f), "D2"), "1");
}

struct Named {
    std::string ToString() const { return "named"; }
};
// Enums format as their underlying number, so Red under D2 is 03.
enum class Colour { Red = 3 };

TEST(Format, ObjectsWithToStringAndEnums)
{
    EXPECT_EQ(Format("<{0}>", Named{}), "<named>");
    EXPECT_EQ(Format("{0:D2}", Colour::Red), "03");
}

TEST(Format, IndependentOfTheProcessLocale)
{
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // Copied because a later setlocale call may overwrite the string that the returned pointer
    // refers to.
    const std::string saved = previous ? previous : "C";
    // Any installed locale with a decimal comma proves the point; skip quietly if none is.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "fr_FR.UTF-8")) {
        EXPECT_EQ(Format("{0:F2} {1} {2:N0}", 1.5, 0.25, 12345), "1.50 0.25 12,345");
    }
    // The locale belongs to the process, so tests that run afterwards would inherit the changed
    // one.
    std::setlocale(LC_ALL, saved.c_str());
}

} // namespace
} // namespace Platform::Core
